// A file of the database, which other processes may share: opening and locking wait for them.
#pragma once

#include <utility>

#include "database/errors.h"

namespace corl {

// All that the engine needs of the system.
class DbStorage {
public:
    virtual ~DbStorage() = default;

    virtual std::unique_ptr<File> Open(const std::string& path, FileAccess, FileShare, FileCreation) = 0;
    virtual std::string FullPath(const std::string& path) = 0;
    virtual std::uint32_t Milliseconds() = 0;
    virtual void Pause() = 0;
};

DbStorage& DiskStorage();

inline constexpr std::uint32_t kDbVersion = 0x10000;

// How long an attempt that meets another process is repeated, in milliseconds. It holds for the whole process.
inline constexpr std::int64_t kRetryForever = -1;
inline std::int64_t DbLockRetryTime = 0;

inline void SetDbLockTimeout(int seconds) { DbLockRetryTime = seconds < 0 ? kRetryForever : seconds * 1000LL; }
inline int GetDbLockTimeout() { return DbLockRetryTime == kRetryForever ? -1 : DbLockRetryTime / 1000; }

struct DbRange {
    std::int64_t first;
    std::uint32_t count = 1;

    friend bool operator==(const DbRange&, const DbRange&) = default;
};

inline constexpr DbRange kWholeFile{0, kMaxSize};

// Failures are thrown, except by the locks.
class DbFile {
public:
    DbFile() = default;
    DbFile(DbStorage& storage, const std::string& path, FileAccess access, FileShare share,
           FileCreation creation = FileCreation::OpenExisting);

    bool IsOpen() const { return file_ != nullptr; }

    // For a file that no other process can come to use: from now on locking does nothing.
    void MakePrivate() { isPrivate_ = true; }
    bool IsPrivate() const { return isPrivate_; }

    std::size_t Read(std::int64_t position, std::span<std::uint8_t> into) { return file_->Read(position, into); }
    void ReadExact(std::int64_t position, std::span<std::uint8_t> into, DbError whenShort) {
        DbRequire(Read(position, into) == into.size(), whenShort);
    }

    template <class T>
    T ReadAs(std::int64_t position, DbError whenShort) {
        std::uint8_t bytes[sizeof(T)];
        ReadExact(position, bytes, whenShort);
        return LoadAs<T>(bytes);
    }

    // No file grows past the range of the whole-file lock.
    void Write(std::int64_t position, ByteView bytes);
    std::int64_t Length() { return file_->Length(); }
    void SetLength(std::int64_t length) { file_->SetLength(length); }
    void Flush() { file_->Flush(); }

    int Lock(DbRange range);
    int Unlock(DbRange range);

private:
    bool NeedsLock(DbRange range) const { return file_ && !isPrivate_ && range.first <= UINT32_MAX; }

    DbStorage* storage_ = nullptr;
    std::unique_ptr<File> file_;
    bool isPrivate_ = false;
};

// Holds a lock, or throws. Assigning to one locks hand over hand: the new range before the old one is given up.
class [[nodiscard]] DbFileLock {
public:
    DbFileLock() = default;
    DbFileLock(DbFile& file, DbRange range) : file_(&file), range_(range) { DbCheck(file.Lock(range)); }
    DbFileLock& operator=(DbFileLock&& other) noexcept {
        std::swap(file_, other.file_);
        std::swap(range_, other.range_);
        return *this;
    }
    ~DbFileLock() {
        if (file_) file_->Unlock(range_);
    }

    bool Holds(DbRange range) const { return file_ && range_ == range; }

private:
    DbFile* file_ = nullptr;
    DbRange range_{};
};

}  // namespace corl
