// Database files in memory. Unlike Wine's, these locks bar other handles from reading and writing, as on Windows.
#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "database/files/db_file.h"

namespace corl::test {

// Each open Handle refers to the bytes in `files` itself, so handles on one path see each other's
// changes at once. The locks of all handles stand in one list, where each handle can check those
// of the others. The storage must outlive its handles, and a path must not be erased from `files`
// while a handle on it is open.
class MemoryStorage : public DbStorage {
public:
    std::map<std::string, Bytes> files;
    // Called before each write or cut, with the file's path. It may throw.
    std::function<void(const std::string&)> beforeChange = [](const std::string&) {};
    // Moves only when Pause adds 30 or a test sets it, so waiting takes no real time: three pauses
    // from 0 give 90.
    std::uint32_t clock = 0;

    std::unique_ptr<File> Open(const std::string& path, FileAccess access, FileShare, FileCreation creation) override {
        // The index operator makes a missing file and clear() empties an existing one, so
        // CreateEmpty never reaches the throw below. The share mode is ignored.
        if (creation == FileCreation::CreateEmpty) files[path].clear();
        if (!files.contains(path)) throw FileError(FileCause::FileNotFound);
        return std::make_unique<Handle>(*this, path, access != FileAccess::Read);
    }

    std::string FullPath(const std::string& path) override { return path; }
    std::uint32_t Milliseconds() override { return clock; }
    void Pause() override { clock += 30; }

    // As pairs of a first byte and a count, in order.
    std::vector<std::pair<std::int64_t, std::int64_t>> LocksOn(const std::string& path) const {
        std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
        for (const HeldLock& lock : locks_) {
            if (lock.path == path) ranges.emplace_back(lock.first, lock.count);
        }
        std::sort(ranges.begin(), ranges.end());
        return ranges;
    }

private:
    struct HeldLock {
        friend bool operator==(const HeldLock&, const HeldLock&) = default;

        const File* owner;
        std::string path;
        std::int64_t first, count;
    };

    class Handle : public File {
    public:
        Handle(MemoryStorage& storage, const std::string& path, bool isWritable)
            : storage_(storage), path_(path), bytes_(storage.files[path]), isWritable_(isWritable) {}
        ~Handle() override {
            // Without this, a handle closed with locks in place would go on barring the others.
            std::erase_if(storage_.locks_, [&](const HeldLock& lock) { return lock.owner == this; });
        }

        std::size_t Read(std::int64_t position, std::span<std::uint8_t> into) override {
            RequireFree(position, into.size(), this);
            // A read across the end is cut short: with 10 bytes, 4 wanted at position 8 give 2,
            // and at position 12 the difference of -2 becomes 0.
            const std::size_t count = std::clamp<std::int64_t>(Length() - position, 0, into.size());
            if (count > 0) std::memcpy(into.data(), &bytes_[position], count);
            return count;
        }

        void Write(std::int64_t position, ByteView bytes) override {
            RequireFree(position, bytes.size(), this);
            // Called even when the file does not grow, because it makes the checks for access and
            // space and calls beforeChange. If it throws, no byte has changed.
            SetLength(std::max<std::int64_t>(Length(), position + bytes.size()));
            std::copy(bytes.begin(), bytes.end(), bytes_.begin() + position);
        }

        std::int64_t Length() override { return bytes_.size(); }

        void SetLength(std::int64_t length) override {
            constexpr std::int64_t kDiskSize = 64 << 20;
            if (!isWritable_) throw FileError(FileCause::AccessDenied);
            if (length > kDiskSize) throw FileError(FileCause::DiskFull);
            storage_.beforeChange(path_);
            bytes_.resize(length);
        }

        void Lock(std::uint32_t position, std::uint32_t count) override {
            // No owner is exempt here, so a handle cannot lock a range that overlaps its own lock
            // either.
            RequireFree(position, count, nullptr);
            storage_.locks_.push_back({this, path_, position, count});
        }

        void Unlock(std::uint32_t position, std::uint32_t count) override {
            // Only the exact range goes: a lock of 10 bytes at 100 is not released by unlocking 5
            // at 100.
            if (!std::erase(storage_.locks_, HeldLock{this, path_, position, count}))
                throw FileError(FileCause::LockViolation);
        }

        void Flush() override {}

    private:
        void RequireFree(std::int64_t first, std::int64_t count, const File* exceptFor) const {
            for (const HeldLock& lock : storage_.locks_) {
                // Ranges exclude their end: a lock of 10 bytes at 100 bars byte 109 but not byte
                // 110.
                const bool overlaps = lock.first < first + count && first < lock.first + lock.count;
                if (overlaps && lock.owner != exceptFor && lock.path == path_)
                    throw FileError(FileCause::LockViolation);
            }
        }

        MemoryStorage& storage_;
        std::string path_;
        Bytes& bytes_;
        bool isWritable_;
    };

    std::vector<HeldLock> locks_;
};

}  // namespace corl::test
