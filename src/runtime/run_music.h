// What a running program plays: one wave sound, one MIDI piece or playlist, and one list of MP3 files, side by side.
// A resource of the run, with which it all falls silent.
#pragma once

#include "frame/module_loader.h"
#include "graphics/wave_sound.h"
#include "runtime/playlist.h"

namespace corl {

class RunMusic {
public:
    ~RunMusic() { StopMusic(); }

    // Plays a copy of wave or MIDI data in place of the last of its kind. Other data stops nothing and answers false.
    bool PlayMusic(ByteView data, bool loop);
    void PlayMidiList(std::vector<Playlist::Item> items, int passes, DWORD intervalMilliseconds);
    // Does nothing without the companion module, which must stay loaded until the music has been stopped.
    void PlayMp3List(CModuleLoader& module, const std::vector<std::string_view>& files, int passes);
    void StopMusic();

private:
    using ExternalPlayer = void*;
    using CreatePlayerFunc = ExternalPlayer(__cdecl*)(const char* files, int passes);
    using PlayerFunc = void(__cdecl*)(ExternalPlayer player);

    void StopPlayerThread();
    void ReleaseExternalPlayer();

    WaveSound wave_;
    Bytes midiData_;
    CMidiPlayer player_;
    std::optional<Playlist> playlist_;
    ExternalPlayer externalPlayer_ = nullptr;
    PlayerFunc removePlayer_ = nullptr;
};

}  // namespace corl
