#include "platform/file.h"

#include <exception>

#include "platform/handles.h"

namespace corl {
namespace {

FileCause CauseOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_HANDLE:
    case ERROR_NO_MORE_FILES:
    case ERROR_DISK_CHANGE: return FileCause::FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE: return FileCause::BadPath;
    case ERROR_TOO_MANY_OPEN_FILES: return FileCause::TooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_ACCESS:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_FILE_EXISTS:
    case ERROR_NOT_READY: return FileCause::AccessDenied;
    case ERROR_BAD_FORMAT:
    case ERROR_FILE_INVALID: return FileCause::InvalidFile;
    case ERROR_CURRENT_DIRECTORY: return FileCause::RemoveCurrentDir;
    case ERROR_CANNOT_MAKE: return FileCause::DirectoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK: return FileCause::BadSeek;
    case ERROR_WRITE_PROTECT:
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE: return FileCause::HardIo;
    case ERROR_SHARING_VIOLATION: return FileCause::SharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_LOCK_FAILED:
    case ERROR_NOT_LOCKED: return FileCause::LockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileCause::DiskFull;
    case ERROR_HANDLE_EOF: return FileCause::EndOfFile;
    default: return FileCause::Generic;
    }
}

void Check(BOOL succeeded) {
    if (!succeeded) throw FileError(CauseOf(GetLastError()));
}

class DiskFile : public File {
public:
    explicit DiskFile(KernelHandle handle) : handle_(std::move(handle)) {}

    // These go through the file pointer: a read or write at a place of its own costs a round trip to the server under
    // Wine. Either way the pointer ends behind what was read or written.
    std::size_t Read(std::int64_t position, std::span<std::uint8_t> into) override {
        DWORD count = 0;
        Check(into.empty() || (MoveTo(position) && (ReadFile(handle_, into.data(), into.size(), &count, nullptr) ||
                                                    GetLastError() == ERROR_HANDLE_EOF)));
        return count;
    }

    void Write(std::int64_t position, ByteView bytes) override {
        DWORD count = 0;
        Check(bytes.empty() || (MoveTo(position) && WriteFile(handle_, bytes.data(), bytes.size(), &count, nullptr)));
        if (count != bytes.size()) throw FileError(FileCause::DiskFull);
    }

    std::int64_t Length() override {
        LARGE_INTEGER length;
        Check(GetFileSizeEx(handle_, &length));
        return length.QuadPart;
    }

    void SetLength(std::int64_t length) override {
        Check(SetFilePointerEx(handle_, {.QuadPart = length}, nullptr, FILE_BEGIN) && SetEndOfFile(handle_));
    }

    void Lock(std::uint32_t position, std::uint32_t count) override { Check(LockFile(handle_, position, 0, count, 0)); }
    void Unlock(std::uint32_t position, std::uint32_t count) override {
        Check(UnlockFile(handle_, position, 0, count, 0));
    }
    void Flush() override { Check(FlushFileBuffers(handle_)); }

private:
    BOOL MoveTo(std::int64_t position) {
        if (position < 0) throw FileError(FileCause::BadSeek);
        return SetFilePointerEx(handle_, {.QuadPart = position}, nullptr, FILE_BEGIN);
    }

    KernelHandle handle_;
};

}  // namespace

std::unique_ptr<File> OpenDiskFile(const std::string& path, FileAccess access, FileShare share, FileCreation creation) {
    constexpr DWORD kAccess[] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};
    constexpr DWORD kShare[] = {FILE_SHARE_READ | FILE_SHARE_WRITE, FILE_SHARE_WRITE, FILE_SHARE_READ, 0};
    constexpr DWORD kCreation[] = {OPEN_EXISTING, OPEN_ALWAYS, CREATE_ALWAYS};
    const HANDLE handle = CreateFileA(path.c_str(), kAccess[static_cast<int>(access)], kShare[static_cast<int>(share)],
                                      nullptr, kCreation[static_cast<int>(creation)], FILE_ATTRIBUTE_NORMAL, nullptr);
    Check(handle != INVALID_HANDLE_VALUE);
    return std::make_unique<DiskFile>(KernelHandle(handle));
}

std::optional<Bytes> LoadFile(const std::string& path, FileShare share) try {
    const auto file = OpenDiskFile(path, FileAccess::Read, share);
    const std::int64_t length = file->Length();
    if (length > kMaxSize) return std::nullopt;
    Bytes bytes(length);
    bytes.resize(file->Read(0, bytes));
    return bytes;
} catch (const std::exception&) {
    return std::nullopt;
}

bool SaveFile(const std::string& path, ByteView bytes) try {
    OpenDiskFile(path, FileAccess::Write, FileShare::Exclusive, FileCreation::CreateEmpty)->Write(0, bytes);
    return true;
} catch (const FileError&) {
    return false;
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void RetryPause() { Sleep(20 + GetTickCount() % 20); }

}  // namespace corl
