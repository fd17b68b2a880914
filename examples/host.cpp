// The smallest host: loads the library beside it and runs the image in a file. Usage: host IMAGE
#include <windows.h>

#include <cstdio>

#include "corl/run.h"

int main(int argc, char** argv) {
    const HMODULE library = LoadLibraryA("corl.hlb");
    if (argc != 2 || !library) {
        std::fputs(library ? "usage: host IMAGE\n" : "corl.hlb does not load\n", stderr);
        return 2;
    }
    const auto getLibSock =
        reinterpret_cast<decltype(&corl::GetLibSock)>(reinterpret_cast<void*>(GetProcAddress(library, "GetLibSock")));
    const auto runProgram = reinterpret_cast<corl::RunProgramFunc>(getLibSock(corl::kSockRunProgram));
    const int result = runProgram(argv[1], 0, corl::kImageInFile, GetModuleHandleA(nullptr), "", SW_SHOWNORMAL);
    std::printf("The program answered %d\n", result);
    return result == -1;
}
