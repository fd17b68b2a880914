// MIDI players for the development environment and other libraries. With a null player, a function answers 0.
#pragma once

#include "corl/base.h"

namespace corl {

class CMidiPlayer;

// Null when memory runs out.
CORL_EXPORT CMidiPlayer* CORL_CALL CreateMIDI();
CORL_EXPORT void CORL_CALL FreeMIDI(CMidiPlayer* player);

// These look at the first bytes only.
CORL_EXPORT int CORL_CALL IsMIDIData(const std::uint8_t* data, std::uint32_t size);
CORL_EXPORT int CORL_CALL IsMIDIFile(const char* path);

// The bytes are not copied, and must stay until the player is emptied, loaded again or freed.
CORL_EXPORT int CORL_CALL PutMIDIData(CMidiPlayer* player, const std::uint8_t* data, std::uint32_t size);
CORL_EXPORT void CORL_CALL EmptyMIDIData(CMidiPlayer* player);

CORL_EXPORT int CORL_CALL PlayMIDI(CMidiPlayer* player, int loop);
// Only a player that reopens can play the song again.
CORL_EXPORT int CORL_CALL StopMIDI(CMidiPlayer* player, int reopen);
CORL_EXPORT int CORL_CALL IsMIDIPlaying(CMidiPlayer* player);
// Goes back to the start of the song.
CORL_EXPORT int CORL_CALL ReStart(CMidiPlayer* player);
CORL_EXPORT void CORL_CALL SetInfinitePlay(CMidiPlayer* player, int loop);

// The first two always answer 0.
CORL_EXPORT int CORL_CALL PauseMIDI(CMidiPlayer* player);
CORL_EXPORT int CORL_CALL ContinueMIDI(CMidiPlayer* player);
CORL_EXPORT int CORL_CALL IsMIDIPaused(CMidiPlayer* player);

// The volume can be set only while the song plays.
CORL_EXPORT void CORL_CALL SetVolume(CMidiPlayer* player, int percent);
CORL_EXPORT int CORL_CALL GetVolume(CMidiPlayer* player);
CORL_EXPORT void CORL_CALL SetTempo(CMidiPlayer* player, int percent);
CORL_EXPORT int CORL_CALL GetTempo(CMidiPlayer* player);

}  // namespace corl
