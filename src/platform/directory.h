// The entries of directories.
#pragma once

#include "platform/handles.h"
#include "platform/ole_date.h"

namespace corl {

// Empty when it cannot be told.
std::string CurrentDirectory();
// Makes a directory the current one. The system opens the directory each time, so one that already is current, by
// the same path, stays as it is.
void EnterDirectory(const std::string& path);

// Calls visit(entry) for everything that matches a path with wildcards.
template <class Visit>
void ForEachEntry(const std::string& pattern, Visit visit) {
    WIN32_FIND_DATAA entry;
    const FindHandle search(FindFirstFileA(pattern.c_str(), &entry));
    for (bool found = search; found; found = FindNextFileA(search, &entry)) visit(entry);
}

// The first of all dates when the entry's time is no date.
DateTime LocalWriteTime(const WIN32_FIND_DATAA& entry);

}  // namespace corl
