/*
 * Starts and stops a run's music over three separate channels: waves through wave_, MIDI through
 * player_ or playlist_, and MP3 files through functions looked up in a module. A new piece
 * replaces what its own channel holds, and StopMusic ends all three.
 */
#include "runtime/run_music.h"

#include "frame/display.h"

namespace corl {

bool RunMusic::PlayMusic(ByteView data, bool loop) {
    if (IsWaveData(data)) {
        wave_.Play(data, loop);
        return true;
    }
    if (!IsMidiHeader(data)) return false;
    StopPlayerThread();
    midiData_ = ToBytes(data);
    return player_.LoadFromMemory(midiData_) && player_.Play(loop);
}

void RunMusic::PlayMidiList(std::vector<Playlist::Item> items, int passes, DWORD intervalMilliseconds) {
    StopPlayerThread();
    playlist_.emplace(std::move(items), passes, intervalMilliseconds);
}

void RunMusic::PlayMp3List(CModuleLoader& module, const std::vector<std::string_view>& files, int passes) {
    constexpr int kModuleForever = 0;
    const auto createPlayer = module.GetProc<CreatePlayerFunc>("CreatePlayer");
    if (!createPlayer) return;
    std::string list;  // its own NUL closes it
    for (const std::string_view file : files) list.append(file).push_back('\0');

    // The old player goes first, while removePlayer_ still holds the function that was stored with
    // it.
    ReleaseExternalPlayer();
    removePlayer_ = module.GetProc<PlayerFunc>("RemovePlayer");
    externalPlayer_ = createPlayer(list.c_str(), passes == kPlayForever ? kModuleForever : passes);
    if (const auto play = module.GetProc<PlayerFunc>("Play"); play && externalPlayer_) play(externalPlayer_);
}

void RunMusic::StopMusic() {
    ReleaseExternalPlayer();
    StopPlayerThread();
    wave_.Stop();
}

void RunMusic::StopPlayerThread() {
    playlist_.reset();
    player_.Empty();
    midiData_ = Bytes();
}

void RunMusic::ReleaseExternalPlayer() {
    // The handle is cleared before the call, so a second stop, as from the destructor, does not
    // remove it twice.
    const ExternalPlayer player = std::exchange(externalPlayer_, nullptr);
    if (player && removePlayer_) removePlayer_(player);
}

}  // namespace corl
