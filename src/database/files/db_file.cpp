/*
 * Wraps a shared file so that opening and locking are repeated while another process is in the
 * way, for as long as DbLockRetryTime allows. Opening throws when the time is up, while Lock and
 * Unlock answer a code.
 */
#include "database/files/db_file.h"

namespace corl {
namespace {

bool ShouldRetryLock(const FileError& error, std::uint32_t elapsed) {
    return IsShareViolation(error) && DbLockRetryTime != 0 &&
           (DbLockRetryTime == kRetryForever || elapsed <= DbLockRetryTime);
}

template <class Attempt>
void WithRetry(DbStorage& storage, Attempt attempt) {
    // The unsigned difference from start stays right when the millisecond counter wraps round. The
    // first attempt is made even with a retry time of 0.
    for (const std::uint32_t start = storage.Milliseconds();; storage.Pause()) {
        try {
            return attempt();
        } catch (const FileError& error) {
            if (!ShouldRetryLock(error, storage.Milliseconds() - start)) throw;
        }
    }
}

}  // namespace

DbFile::DbFile(DbStorage& storage, const std::string& path, FileAccess access, FileShare share, FileCreation creation)
    : storage_(&storage) {
    WithRetry(storage, [&] { file_ = storage.Open(path, access, share, creation); });
}

void DbFile::Write(std::int64_t position, ByteView bytes) {
    DbRequire(position + std::ssize(bytes) <= kMaxSize, kDbDiskFull);
    file_->Write(position, bytes);
}

int DbFile::Lock(DbRange range) {
    if (!NeedsLock(range)) return kDbOk;
    // The retry sits inside DbAttempt because it needs the thrown FileError to decide whether to
    // go on.
    return DbAttempt(kDbLockFailed, [&] { WithRetry(*storage_, [&] { file_->Lock(range.first, range.count); }); });
}

int DbFile::Unlock(DbRange range) {
    if (!NeedsLock(range)) return kDbOk;
    return DbAttempt(kDbUnlockFailed, [&] { file_->Unlock(range.first, range.count); });
}

}  // namespace corl
