// How a built program runs its image, and the window and menu functions that the development environment calls.
#pragma once

#include "corl/base.h"

namespace corl {

// Where RunProgram finds the image, and what its first argument then is.
enum ImageSource : std::uint32_t {
    kImageInMemory = 1,     // its first byte
    kImageInResource = 2,   // the ID of an RCDATA resource of the module
    kImageInFile = 4,       // a path
    kImageInClipboard = 8,  // nothing; the format is "HClipFormat"
};

// Answers the program's exit value, the first run-time error, or -1 when the image could not be loaded.
using RunProgramFunc = int(CORL_CALL*)(const void* data, int size, std::uint32_t source, HINSTANCE__* module,
                                       const char* commandLine, int showCommand);

inline constexpr int kSockRunProgram = 1000;

// Answers the RunProgramFunc for kSockRunProgram, otherwise null.
CORL_EXPORT void* CORL_CALL GetLibSock(int code);

// Builds and shows a window of the running program.
CORL_EXPORT int CORL_CALL CreateWin(void* definition, int hosted, int startUp, int modal, HWND__* owner);

// Builds a menu bar (firstId -1) or the popup of the first record's items. With flags 1 everything is shown.
CORL_EXPORT HMENU__* CORL_CALL CreateSpecMenu(std::uint8_t* records, int count, int firstId, int flags,
                                              HACCEL__** accelerators);

// The names of the shortcuts that a menu item can have, closed by a null pointer.
CORL_EXPORT const char* const* GetAllQuickKeyStr();

}  // namespace corl
