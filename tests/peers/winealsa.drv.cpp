// A MIDI output that appends a line "TICK MESSAGE" for each short message to the file named by MIDI_LOG.
// It takes the place of Wine's sound driver, so it also has to say that it knows no wave device.
#include <windows.h>
// clang-format off
#include <mmsystem.h>
#include <mmddk.h>
// clang-format on

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define DRIVER_EXPORT(Result) extern "C" __declspec(dllexport) Result WINAPI

namespace {

constexpr int kPreferredDriver = 3;

void Record(DWORD message) {
    if (std::FILE* log = std::fopen(std::getenv("MIDI_LOG"), "a")) {
        std::fprintf(log, "%lu %06lx\n", GetTickCount(), message);
        std::fclose(log);
    }
}

void Describe(void* record, std::size_t size) {
    const MIDIOUTCAPSW capabilities{1, 1, 1, L"Recorder", MOD_MIDIPORT, 0, 0, 0xFFFF, 0};
    std::memcpy(record, &capabilities, std::min(size, sizeof capabilities));
}

}  // namespace

DRIVER_EXPORT(int) GetPriority() { return kPreferredDriver; }
DRIVER_EXPORT(HRESULT) GetAudioEndpoint(void*, void*, void*) { return E_NOTIMPL; }
DRIVER_EXPORT(HRESULT) GetAudioSessionManager(void*, void*) { return E_NOTIMPL; }
DRIVER_EXPORT(LRESULT) DriverProc(DWORD_PTR, HDRVR, UINT, LPARAM, LPARAM) { return 1; }

DRIVER_EXPORT(HRESULT) GetEndpointIDs(int, void** ids, void** guids, UINT* count, UINT* preferred) {
    *ids = *guids = nullptr;
    *count = *preferred = 0;
    return S_OK;
}

DRIVER_EXPORT(DWORD) modMessage(UINT, UINT message, DWORD_PTR, DWORD_PTR first, DWORD_PTR second) {
    switch (message) {
    case MODM_GETNUMDEVS: return 1;
    case MODM_GETDEVCAPS: Describe(reinterpret_cast<void*>(first), second); break;
    case MODM_DATA: Record(first); break;
    case MODM_PREPARE:
    case MODM_UNPREPARE: return MMSYSERR_NOTSUPPORTED;  // leaves the work to the system
    }
    return MMSYSERR_NOERROR;
}
