// Reads a standard MIDI file in place, as one series of events in time order.
#pragma once

#include <optional>
#include <queue>

#include "platform/bytes.h"

namespace corl {

inline constexpr std::string_view kMidiMagic = "MThd";

inline bool IsMidiHeader(ByteView data) {
    return data.size() > kMidiMagic.size() && AsChars(data).starts_with(kMidiMagic);
}

struct MidiEvent {
    enum Kind { Message, Tempo };

    Kind kind;
    std::uint64_t time;   // in ticks from the start of the song
    std::uint32_t value;  // status | data 1 << 8 | data 2 << 16, or microseconds per quarter note (never 0)
};

class MidiSong {
public:
    // Throws DamagedData unless the header is sound and every track lies within the file.
    explicit MidiSong(ByteView file);

    // Ticks per quarter note, or with the top bit set the frames per second and the ticks per frame.
    std::uint16_t Division() const { return division_; }

    void Rewind();

    // Nothing at the end of the song. Of events at one time, those of the lower track come first. System-exclusive
    // events and all meta events but usable tempos are passed over. After DamagedData only Rewind may follow.
    std::optional<MidiEvent> Next();

private:
    struct Track {
        ByteReader bytes;
        std::uint8_t runningStatus = 0;
    };

    // When a track's next event is due, and the number of that track.
    using Turn = std::pair<std::uint64_t, std::size_t>;

    static std::optional<MidiEvent> ReadEvent(Track& track, std::uint64_t time);
    void Schedule(std::size_t track, std::uint64_t now);

    std::uint16_t division_ = 0;
    std::vector<Track> tracks_;
    std::priority_queue<Turn, std::vector<Turn>, std::greater<>> turns_;
};

}  // namespace corl
