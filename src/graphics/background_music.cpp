/*
 * Plays wave data or MIDI data, one piece at a time, telling them apart by their content.
 */
#include "graphics/background_music.h"

#include "frame/display.h"

namespace corl {

void BackgroundMusic::Start(ByteView music, bool loop) {
    Stop();
    if (IsWaveData(music)) {
        wave_.Play(music, loop);
    } else if (IsMidiHeader(music)) {
        midiData_ = ToBytes(music);
        if (player_.LoadFromMemory(midiData_)) player_.Play(loop);
    }
}

void BackgroundMusic::Stop() {
    wave_.Stop();
    // The player lets go of the data before its bytes are freed.
    player_.Empty();
    midiData_ = Bytes();
}

}  // namespace corl
