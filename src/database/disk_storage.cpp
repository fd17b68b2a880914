// The one place where the engine meets Windows.
#include <windows.h>

#include "database/files/db_file.h"

namespace corl {
namespace {

class Disk : public DbStorage {
public:
    std::unique_ptr<File> Open(const std::string& path, FileAccess access, FileShare share,
                               FileCreation creation) override {
        return OpenDiskFile(path, access, share, creation);
    }

    std::string FullPath(const std::string& path) override {
        char full[MAX_PATH];
        const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
        return length > 0 && length < MAX_PATH ? full : path;
    }

    std::uint32_t Milliseconds() override { return GetTickCount(); }
    void Pause() override { RetryPause(); }
};

}  // namespace

DbStorage& DiskStorage() {
    static Disk disk;
    return disk;
}

}  // namespace corl
