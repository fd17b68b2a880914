// A wave sound on the system's sound player, of which a process has one.
#pragma once

#include <atomic>

#include "platform/bytes.h"

namespace corl {

class WaveSound {
public:
    WaveSound() = default;
    WaveSound(const WaveSound&) = delete;
    ~WaveSound() { Stop(); }

    // Copies the data and returns at once.
    void Play(ByteView wave, bool loop);
    // Silences the system's player while it still plays this sound; another one's sound plays on.
    void Stop();

private:
    static inline std::atomic<const WaveSound*> lastPlayed_ = nullptr;

    Bytes data_;  // the system reads it in place
};

}  // namespace corl
