// A built program as a process of its own: runs the image in the file that its first argument names. A second argument
// is the program's command line.
#include <windows.h>

#include "corl/run.h"

int main(int count, char** arguments) {
    const auto entry = reinterpret_cast<void*>(GetProcAddress(LoadLibraryA("corl.hlb"), "GetLibSock"));
    const auto run = reinterpret_cast<decltype(&corl::GetLibSock)>(entry)(corl::kSockRunProgram);
    return reinterpret_cast<corl::RunProgramFunc>(run)(arguments[1], 0, corl::kImageInFile, GetModuleHandleA(nullptr),
                                                       count > 2 ? arguments[2] : "", SW_SHOWNORMAL);
}
