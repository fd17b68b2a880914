/*
 * Merges the tracks of a MIDI file into one series through a queue that holds at most one turn per
 * track. Schedule reads the delta time before an event and queues the track for that moment; Next
 * takes the earliest turn, reads the event and schedules the track again. Between calls, the
 * reader of a queued track therefore stands at the start of its event.
 */
#include "graphics/midi/song.h"

namespace corl {
namespace {

constexpr std::string_view kTrackMagic = "MTrk";
constexpr std::uint32_t kHeaderLength = 6;
constexpr std::uint16_t kDivisionInFrames = 0x8000;

constexpr std::uint8_t kHighBit = 0x80;  // marks a status byte, and a number that goes on
constexpr std::uint8_t kProgramChange = 0xC0, kChannelPressure = 0xD0;
constexpr std::uint8_t kSystemExclusive = 0xF0, kSystemEscape = 0xF7, kMeta = 0xFF;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F, kMetaTempo = 0x51;
constexpr std::size_t kTempoSize = 3;

std::uint32_t BigEndian(ByteView bytes) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : bytes) number = number << 8 | byte;
    return number;
}

// Seven bits per byte, the highest first: 0x81 0x48 gives 1 * 128 + 72 = 200.
std::uint32_t ReadVariableLength(ByteReader& bytes) {
    for (std::uint32_t number = 0;;) {
        const auto byte = bytes.Read<std::uint8_t>();
        number = number << 7 | (byte & ~kHighBit);
        if (!(byte & kHighBit)) return number;
    }
}

ByteView TakeChunk(ByteReader& file, std::string_view magic) {
    RequireIntact(AsChars(file.Take(magic.size())) == magic);
    return file.Take(BigEndian(file.Take(4)));
}

// A device divides by the ticks.
bool HasTicks(std::uint16_t division) { return (division & kDivisionInFrames ? division & 0xFF : division) != 0; }

std::uint32_t ReadMessage(ByteReader& bytes, std::uint8_t status) {
    const std::uint8_t command = status & 0xF0;
    const std::uint32_t message = status | bytes.Read<std::uint8_t>() << 8;
    // These two commands have a single data byte; reading a second would swallow the start of the
    // next delta time.
    if (command == kProgramChange || command == kChannelPressure) return message;
    return message | bytes.Read<std::uint8_t>() << 16;
}

// Answers the tempo that the event sets, or 0.
std::uint32_t ReadMeta(ByteReader& bytes) {
    const auto type = bytes.Read<std::uint8_t>();
    const ByteView data = bytes.Take(ReadVariableLength(bytes));
    // Skipping the rest puts the track at its end, so Schedule gives it no further turn.
    if (type == kMetaEndOfTrack) bytes.Take(bytes.Remaining());
    // The bytes 07 A1 20 give 500000. A tempo of 0 counts as none.
    return type == kMetaTempo && data.size() >= kTempoSize ? BigEndian(data.first(kTempoSize)) : 0;
}

}  // namespace

MidiSong::MidiSong(ByteView file) {
    ByteReader chunks(file);
    const ByteView header = TakeChunk(chunks, kMidiMagic);
    RequireIntact(header.size() == kHeaderLength);
    const std::size_t trackCount = BigEndian(header.subspan(2, 2));  // the format before it makes no difference
    division_ = BigEndian(header.subspan(4, 2));
    RequireIntact(HasTicks(division_));
    while (tracks_.size() < trackCount) tracks_.push_back({ByteReader(TakeChunk(chunks, kTrackMagic))});
    Rewind();
}

void MidiSong::Rewind() {
    turns_ = {};
    for (std::size_t track = 0; track < tracks_.size(); ++track) {
        tracks_[track].bytes.Seek(0);
        tracks_[track].runningStatus = 0;
        Schedule(track, 0);
    }
}

std::optional<MidiEvent> MidiSong::Next() {
    while (!turns_.empty()) {
        const auto [time, track] = turns_.top();
        turns_.pop();
        const std::optional<MidiEvent> event = ReadEvent(tracks_[track], time);
        // Comes before the check, because events that are passed over take time too: after a
        // skipped event at 10, a delta of 20 leads to 30.
        Schedule(track, time);
        if (event) return event;
    }
    return std::nullopt;
}

std::optional<MidiEvent> MidiSong::ReadEvent(Track& track, std::uint64_t time) {
    ByteReader& bytes = track.bytes;
    // A byte without the high bit is already data, and the track's last status holds on. After 90
    // 3C 40, the bytes 3E 40 make the message 0x403E90.
    const std::uint8_t status = bytes.Peek() & kHighBit ? bytes.Read<std::uint8_t>() : track.runningStatus;
    if (status == kMeta) {
        if (const std::uint32_t tempo = ReadMeta(bytes)) return MidiEvent{MidiEvent::Tempo, time, tempo};
        return std::nullopt;
    }
    if (status == kSystemExclusive || status == kSystemEscape) {
        bytes.Take(ReadVariableLength(bytes));
        return std::nullopt;
    }
    // A status of 0 means that data came before any status in this track.
    RequireIntact(status != 0 && status < kSystemExclusive);
    track.runningStatus = status;
    return MidiEvent{MidiEvent::Message, time, ReadMessage(bytes, status)};
}

void MidiSong::Schedule(std::size_t track, std::uint64_t now) {
    ByteReader& bytes = tracks_[track].bytes;
    if (!bytes.AtEnd()) turns_.emplace(now + ReadVariableLength(bytes), track);
}

}  // namespace corl
