// Music to play, and what the devices of tests/rigs/midi_output.sh and wave_output.sh have heard of it.
#pragma once

#include <functional>
#include <string>

#include "platform/bytes.h"

namespace corl::test {

// A standard MIDI file of these tracks' bytes. At the default tempo a tick lasts 5 ms.
Bytes MidiFile(const std::vector<Bytes>& tracks, std::uint16_t division = 100);

// A track that sets the default tempo and then strikes one note for each letter, each after the given ticks.
Bytes MelodyTrack(std::string_view notes, std::uint8_t ticks = 4);
inline Bytes Melody(std::string_view notes, std::uint8_t ticks = 4) { return MidiFile({MelodyTrack(notes, ticks)}); }

// A tenth of a second of one level.
Bytes WaveFile(std::int16_t level);

// Waits some seconds at most.
bool Eventually(const std::function<bool()>& condition);

// Hears what is played from its construction on.
class MidiRecorder {
public:
    MidiRecorder();

    std::vector<std::uint32_t> Messages() const;
    // The notes struck, as the letters of a melody.
    std::string Notes() const;
    int MillisecondsBetween(char firstNote, char secondNote) const;
    bool Hears(std::string_view notes) const;
    bool StaysSilent() const;
};

class WaveRecorder {
public:
    WaveRecorder();

    // How many times the whole of WaveFile(level) has been played.
    double Plays(std::int16_t level) const;
    bool StaysSilent(std::int16_t level) const;
};

}  // namespace corl::test
