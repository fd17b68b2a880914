// Cuts a song into the short runs of stream events that a MIDI device is fed with.
#pragma once

#include "graphics/midi/song.h"

namespace corl {

// The system's MIDIEVENT, without parameters.
struct StreamEvent {
    static constexpr std::uint32_t kTempo = 0x01000000, kRest = 0x02000000, kAsksForCallback = 0x40000000;

    std::uint32_t deltaTicks;
    std::uint32_t streamId;
    std::uint32_t event;
};

// A controller message that sets the volume of a channel.
inline constexpr std::uint32_t kVolumeMessage = 0x07B0;
constexpr bool IsVolumeMessage(std::uint32_t message) { return (message & 0xFFF0) == kVolumeMessage; }

class MidiSequencer {
public:
    // Throws DamagedData as MidiSong does. The bytes must outlive the sequencer.
    explicit MidiSequencer(ByteView file) : song_(file) {}

    std::uint16_t Division() const { return song_.Division(); }
    bool IsDone() const { return done_; }
    // The song is done because a track turned out to be corrupt.
    bool IsDamaged() const { return damaged_; }

    // For a stream that goes on: the tempo reached so far holds until the song sets one.
    void Rewind();
    // For a new stream.
    void Restart();
    // Has the tempo reached so far written again before the next event.
    void RepeatTempo() { tempoPending_ = true; }

    // Writes about 60 ms of music and answers the number of events, which is 0 only when the song is done.
    // The buffer has room for two events at least, and the percent is above 0.
    std::size_t ConvertToBuffer(std::span<StreamEvent> buffer, std::uint32_t tempoPercent);

private:
    bool FetchEvent();
    StreamEvent TakeEvent(std::uint32_t tempoPercent);
    std::uint64_t BufferSpan() const;

    MidiSong song_;
    std::optional<MidiEvent> pending_;  // read, but not yet written
    std::uint64_t lastEventTime_ = 0;
    std::uint32_t tempo_ = 0;  // 0 until the song sets one
    bool tempoPending_ = false;
    bool done_ = false;
    bool damaged_ = false;
};

}  // namespace corl
