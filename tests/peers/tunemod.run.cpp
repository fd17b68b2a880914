// Stands in for the companion module that plays MP3 files. It appends each call to calls.txt in the current directory.
#include <cstdio>
#include <cstring>
#include <string>

#define MODULE_EXPORT extern "C" __declspec(dllexport)

namespace {

int playersMade = 0;

void Record(const std::string& call) {
    if (std::FILE* log = std::fopen("calls.txt", "a")) {
        std::fprintf(log, "%s;", call.c_str());
        std::fclose(log);
    }
}

}  // namespace

// Refuses a list that begins with "bad".
MODULE_EXPORT int CreatePlayer(const char* files, int passes) {
    std::string call = "create";
    for (const char* file = files; *file; file += std::strlen(file) + 1) call.append(" ").append(file);
    Record(call + " x" + std::to_string(passes));
    return std::strcmp(files, "bad") == 0 ? 0 : ++playersMade;
}

MODULE_EXPORT void Play(int player) { Record("play " + std::to_string(player)); }
MODULE_EXPORT void RemovePlayer(int player) { Record("remove " + std::to_string(player)); }
