#include "platform/directory.h"

#include "platform/system_time.h"

namespace corl {

std::string CurrentDirectory() {
    char path[MAX_PATH] = "";
    return GetCurrentDirectoryA(MAX_PATH, path) < MAX_PATH ? path : "";
}

void EnterDirectory(const std::string& path) {
    if (path != CurrentDirectory()) SetCurrentDirectoryA(path.c_str());
}

DateTime LocalWriteTime(const WIN32_FIND_DATAA& entry) {
    FILETIME local;
    SYSTEMTIME time;
    if (!FileTimeToLocalFileTime(&entry.ftLastWriteTime, &local) || !FileTimeToSystemTime(&local, &time))
        return {kFirstDate};
    return FromSystemTime(time);
}

}  // namespace corl
