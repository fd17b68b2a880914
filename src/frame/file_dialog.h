// The system's dialogs that ask for one file. They answer its path, or nothing when the user cancels, and leave the
// current directory as it is.
#pragma once

#include <windows.h>

#include <string>

namespace corl {

struct FileQuestion {
    std::string filter;  // descriptions and patterns in turn, each followed by "|"; an empty one ends the list
    const char* defaultExtension = nullptr;
    const char* title = nullptr;
    std::string initialName = {};
};

// The file must exist.
std::string AskFileToOpen(HWND owner, const FileQuestion& question);
// Overwriting must be confirmed, and a read-only file is refused.
std::string AskFileToSave(HWND owner, const FileQuestion& question);

}  // namespace corl
