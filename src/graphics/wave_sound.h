// A wave sound on the system's sound player, of which a process has one.
#pragma once

#include "platform/bytes.h"

namespace corl {

class WaveSound {
public:
    WaveSound() = default;
    WaveSound(const WaveSound&) = delete;
    ~WaveSound() { Stop(); }

    // Copies the data and returns at once.
    void Play(ByteView wave, bool loop);
    // After a Play, silences the system's player, whoever used it last.
    void Stop();

private:
    Bytes data_;  // the system reads it in place
};

}  // namespace corl
