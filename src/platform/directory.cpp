#include "platform/directory.h"

namespace corl {

std::string CurrentDirectory() {
    char path[MAX_PATH] = "";
    return GetCurrentDirectoryA(MAX_PATH, path) < MAX_PATH ? path : "";
}

DateTime LocalWriteTime(const WIN32_FIND_DATAA& entry) {
    FILETIME local;
    SYSTEMTIME time;
    if (!FileTimeToLocalFileTime(&entry.ftLastWriteTime, &local) || !FileTimeToSystemTime(&local, &time))
        return {kFirstDate};
    return JoinDate({time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond});
}

}  // namespace corl
