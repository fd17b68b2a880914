// The auxiliary file, which holds memos and byte sets as chains of blocks.
#pragma once

#include "database/files/db_file.h"

namespace corl {

// A chain is named by its first block; 0 is the empty value. The caller holds the lock of the record that names it.
// Failures are thrown. A change first checks all that it will touch, and is ordered so that an interruption can lose
// blocks or leave the value half rewritten, but never gives a block two owners.
class CDbAuxFile {
public:
    static constexpr const char* kExtension = "HDT";

    // A new file, which nobody else can open.
    static CDbAuxFile Create(DbStorage& storage, const std::string& tablePath);
    static CDbAuxFile Open(DbStorage& storage, const std::string& tablePath, std::uint32_t tableVersion);

    DbFile& GetFile() { return file_; }

    void Read(std::uint32_t first, Bytes& out);
    // Both answer the value's first block. Write reuses the old chain and frees what it does not need of it.
    std::uint32_t Write(ByteView value, std::uint32_t oldFirst);
    std::uint32_t Append(ByteView more, std::uint32_t first);
    void Free(std::uint32_t first) { Write({}, first); }
    void FreeAll();

private:
    DbFile file_;
};

}  // namespace corl
