// Functions for a program to declare as DLL commands.
#include <cstdint>
#include <cstdio>
#include <cstring>

#define NATIVE extern "C" __declspec(dllexport)

// Each call overwrites the same static buffer, so a caller must copy the text before calling
// again.
NATIVE const char* Describe(int byte, int small, int truth, std::int64_t big, double real) {
    static char text[100];
    std::snprintf(text, sizeof text, "%d %d %d %lld %.1f", byte, small, truth, static_cast<long long>(big), real);
    return text;
}

#pragma pack(push, 1)
// Packed to single bytes, so name starts at offset 2, right after number, with no padding.
struct Record {
    std::int16_t number;
    const char* name;
    int truth;
    std::uint8_t* bytes;
};
#pragma pack(pop)

NATIVE int __stdcall Change(Record* records, char* text, int* number) {
    records[1].number = records[0].truth + std::strlen(records[0].name);
    records[1].name = "new";
    records[1].truth = 7;
    // Reads four bytes before the pointer, so bytes must point at least that far into its block.
    records[0].bytes[0] = records[0].bytes[-4];
    std::strcpy(text, "ab");
    return ++*number;
}

NATIVE double Half() { return 0.5; }
