/*
 * Offers the MIDI player as plain functions on a pointer that CreateMIDI hands out and FreeMIDI
 * deletes. The functions that work on a loaded or playing song go through Ask, which checks the
 * pointer, turns the answer into an int and answers 0 on failure.
 */
#include "corl/midi.h"
#include "graphics/midi/player.h"
#include "platform/file.h"
#include "platform/scope.h"

namespace corl {
namespace {

// Answers what the operation does, or 0 when it has no answer, fails or has no player.
template <class Operation, class... Arguments>
int Ask(CMidiPlayer* player, Operation operation, Arguments... arguments) {
    if (!player) return 0;
    return Guarded(0, [&]() -> int {
        // A void call cannot be returned as an int, so the two cases need separate branches.
        if constexpr (std::is_void_v<decltype((player->*operation)(arguments...))>) {
            (player->*operation)(arguments...);
            return 0;
        } else {
            return (player->*operation)(arguments...);
        }
    });
}

}  // namespace

CMidiPlayer* CORL_CALL CreateMIDI() {
    return Guarded<CMidiPlayer*>(nullptr, [] { return std::make_unique<CMidiPlayer>().release(); });
}

// Deleting the player also empties it, which ends its thread and closes its stream. A null pointer
// is ignored.
void CORL_CALL FreeMIDI(CMidiPlayer* player) { const std::unique_ptr<CMidiPlayer> owner(player); }

int CORL_CALL IsMIDIData(const std::uint8_t* data, std::uint32_t size) { return IsMidiHeader(ViewBytes(data, size)); }

int CORL_CALL IsMIDIFile(const char* path) {
    return path && Guarded(false, [path] {
               // Starts as zeros, so that bytes which were not read cannot match the magic.
               std::array<std::uint8_t, kMidiMagic.size()> start{};
               OpenDiskFile(path, FileAccess::Read, FileShare::Exclusive)->Read(0, start);
               return AsChars(start) == kMidiMagic;
           });
}

int CORL_CALL PutMIDIData(CMidiPlayer* player, const std::uint8_t* data, std::uint32_t size) {
    // The song is read in place, so data must stay until it is emptied, replaced or freed.
    // Defaults do not apply through a member pointer, hence the explicit null owner.
    return Ask(player, &CMidiPlayer::LoadFromMemory, ViewBytes(data, size), nullptr);
}

void CORL_CALL EmptyMIDIData(CMidiPlayer* player) { Ask(player, &CMidiPlayer::Empty); }
// For a paused song loop is ignored: it goes on with the setting it had.
int CORL_CALL PlayMIDI(CMidiPlayer* player, int loop) { return Ask(player, &CMidiPlayer::Play, loop != 0); }
int CORL_CALL StopMIDI(CMidiPlayer* player, int reopen) { return Ask(player, &CMidiPlayer::Stop, reopen != 0); }
int CORL_CALL IsMIDIPlaying(CMidiPlayer* player) { return Ask(player, &CMidiPlayer::IsPlaying); }
int CORL_CALL PauseMIDI(CMidiPlayer* player) { return Ask(player, &CMidiPlayer::Pause); }
int CORL_CALL ContinueMIDI(CMidiPlayer* player) { return Ask(player, &CMidiPlayer::Continue); }
int CORL_CALL IsMIDIPaused(CMidiPlayer* player) { return Ask(player, &CMidiPlayer::IsPaused); }
int CORL_CALL ReStart(CMidiPlayer* player) { return Ask(player, &CMidiPlayer::Rewind); }
void CORL_CALL SetVolume(CMidiPlayer* player, int percent) { Ask(player, &CMidiPlayer::SetVolume, percent); }
int CORL_CALL GetVolume(CMidiPlayer* player) { return Ask(player, &CMidiPlayer::GetVolume); }
void CORL_CALL SetTempo(CMidiPlayer* player, int percent) { Ask(player, &CMidiPlayer::SetTempo, percent); }
int CORL_CALL GetTempo(CMidiPlayer* player) { return Ask(player, &CMidiPlayer::GetTempo); }
void CORL_CALL SetInfinitePlay(CMidiPlayer* player, int loop) { Ask(player, &CMidiPlayer::SetLoop, loop != 0); }

}  // namespace corl
