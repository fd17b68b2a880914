// Files on disk and in memory behind one interface. Every failure throws FileError.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/bytes.h"

namespace corl {

// clang-format off
enum class FileCause {
    Generic = 1, FileNotFound, BadPath, TooManyOpenFiles, AccessDenied, InvalidFile, RemoveCurrentDir, DirectoryFull,
    BadSeek, HardIo, SharingViolation, LockViolation, DiskFull, EndOfFile,
};
// clang-format on

struct FileError : std::runtime_error {
    explicit FileError(FileCause why) : std::runtime_error("file error"), cause(why) {}
    FileCause cause;
};

inline bool IsShareViolation(const FileError& error) {
    return error.cause == FileCause::SharingViolation || error.cause == FileCause::LockViolation;
}

// Reads and writes name their position, so that neither needs a seek before it.
class File {
public:
    virtual ~File() = default;

    // Answers the number of bytes read, which is short only at the end of the file.
    virtual std::size_t Read(std::int64_t position, std::span<std::uint8_t> into) = 0;
    // Writing past the end fills the gap with zeros.
    virtual void Write(std::int64_t position, ByteView bytes) = 0;
    virtual std::int64_t Length() = 0;
    virtual void SetLength(std::int64_t length) = 0;
    virtual void Lock(std::uint32_t position, std::uint32_t count) = 0;
    virtual void Unlock(std::uint32_t position, std::uint32_t count) = 0;
    virtual void Flush() = 0;
};

class MemoryFile : public File {
public:
    explicit MemoryFile(Bytes contents = {}) : contents_(std::move(contents)) {}

    const Bytes& Contents() const { return contents_; }

    std::size_t Read(std::int64_t position, std::span<std::uint8_t> into) override;
    void Write(std::int64_t position, ByteView bytes) override;
    std::int64_t Length() override { return contents_.size(); }
    void SetLength(std::int64_t length) override;
    void Lock(std::uint32_t, std::uint32_t) override { throw FileError(FileCause::Generic); }
    void Unlock(std::uint32_t, std::uint32_t) override { throw FileError(FileCause::Generic); }
    void Flush() override {}

private:
    Bytes contents_;
};

enum class FileAccess { Read, Write, ReadWrite };
enum class FileShare { DenyNone, DenyRead, DenyWrite, Exclusive };
enum class FileCreation { OpenExisting, OpenOrCreate, CreateEmpty };

std::unique_ptr<File> OpenDiskFile(const std::string& path, FileAccess access, FileShare share,
                                   FileCreation creation = FileCreation::OpenExisting);

// These report failure in their answer instead.
std::optional<Bytes> LoadFile(const std::string& path, FileShare share = FileShare::Exclusive);
bool SaveFile(const std::string& path, ByteView bytes);
bool FileExists(const std::string& path);

// Sleeps 20 to 39 ms between two attempts on a shared file.
void RetryPause();

}  // namespace corl
