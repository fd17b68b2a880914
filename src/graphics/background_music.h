// The music of a window or a dialog, which ends with its owner.
#pragma once

#include "graphics/midi/player.h"
#include "graphics/wave_sound.h"

namespace corl {

class BackgroundMusic {
public:
    // Stops what it played before, then plays a copy of wave or MIDI data. Other data plays nothing.
    void Start(ByteView music, bool loop);
    void Stop();

private:
    WaveSound wave_;
    Bytes midiData_;
    CMidiPlayer player_;  // reads midiData_, so it is destroyed first
};

}  // namespace corl
