/*
 * Builds small MIDI and wave files byte by byte and reads back the logs in which the sound devices
 * note what was played. The recorders hold no data of their own: constructing one clears the log,
 * and each question reads the whole log afresh. A recorder must therefore be made before the sound
 * starts, and a second one of the same kind wipes what the first would report. MIDI_LOG and
 * WAVE_LOG in the environment give the paths.
 */
#include "support/sound.h"

#include <windows.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/file.h"

namespace corl::test {
namespace {

constexpr DWORD kPatience = 10'000, kSilence = 300;
constexpr std::uint8_t kNoteOn = 0x90;
// The device's own format, so that nothing is resampled.
constexpr std::uint32_t kSampleRate = 48'000, kChannels = 2, kWaveSamples = kSampleRate / 10 * kChannels;

// The highest of the wanted bytes goes first and anything above them is dropped: 0x1234 in 2 bytes
// gives 0x12, 0x34.
void AppendBigEndian(Bytes& out, std::uint32_t number, int size) {
    while (size-- > 0) out.push_back(number >> size * 8);
}

// Sharing is left open because the device may be writing the file meanwhile. A log that can't be
// loaded counts as empty.
Bytes ReadLog(const char* variable) { return LoadFile(std::getenv(variable), FileShare::DenyNone).value_or(Bytes()); }

struct Heard {
    DWORD tick;
    std::uint32_t message;

    // The status is in the lowest byte and the note in the next, so 0x644190 gives 'A' (0x41). The
    // mask ignores the channel; 0 means that no note was struck.
    char Note() const { return (message & 0xF0) == kNoteOn ? message >> 8 : 0; }
};

std::vector<Heard> ReadMidiLog() {
    std::istringstream lines{std::string(AsChars(ReadLog("MIDI_LOG")))};
    std::vector<Heard> all;
    // The base stays set on the stream, so each round has to go back to decimal for the tick.
    for (Heard heard; lines >> std::dec >> heard.tick >> std::hex >> heard.message;) all.push_back(heard);
    return all;
}

}  // namespace

Bytes MidiFile(const std::vector<Bytes>& tracks, std::uint16_t division) {
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    AppendBigEndian(file, tracks.size(), 2);
    AppendBigEndian(file, division, 2);
    for (const Bytes& track : tracks) {
        AppendBytes(file, AsBytes("MTrk"));
        AppendBigEndian(file, track.size(), 4);
        AppendBytes(file, track);
    }
    return file;
}

// Ticks and notes must stay below 128, since MIDI reads a larger byte here as something else. With
// 4 ticks of 5 ms the notes come 20 ms apart.
Bytes MelodyTrack(std::string_view notes, std::uint8_t ticks) {
    Bytes track{0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20};
    for (const std::uint8_t note : notes) AppendBytes(track, Bytes{ticks, kNoteOn, note, 100});
    AppendBytes(track, Bytes{0, 0xFF, 0x2F, 0});
    return track;
}

Bytes WaveFile(std::int16_t level) {
    constexpr std::uint32_t kDataSize = kWaveSamples * 2, kPcm = 1, kFrameSize = kChannels * 2;
    Bytes file = ToBytes(AsBytes("RIFF"));
    AppendAs(file, 36 + kDataSize);
    AppendBytes(file, AsBytes("WAVEfmt "));
    // Some of these words hold two 16-bit fields, the first in the low half: 2 channels of PCM
    // make 0x00020001.
    for (const std::uint32_t word :
         {16u, kPcm | kChannels << 16, kSampleRate, kSampleRate * kFrameSize, kFrameSize | 16 << 16}) {
        AppendAs(file, word);
    }
    AppendBytes(file, AsBytes("data"));
    AppendAs(file, kDataSize);
    for (std::uint32_t i = 0; i < kWaveSamples; ++i) AppendAs(file, level);
    return file;
}

// Tests the condition before the clock, so it is tried at least once. The unsigned difference
// stays right when the tick count wraps round.
bool Eventually(const std::function<bool()>& condition) {
    for (const DWORD start = GetTickCount(); !condition(); Sleep(10)) {
        if (GetTickCount() - start > kPatience) return false;
    }
    return true;
}

MidiRecorder::MidiRecorder() { SaveFile(std::getenv("MIDI_LOG"), {}); }

std::vector<std::uint32_t> MidiRecorder::Messages() const {
    std::vector<std::uint32_t> messages;
    for (const Heard& heard : ReadMidiLog()) messages.push_back(heard.message);
    return messages;
}

std::string MidiRecorder::Notes() const {
    std::string notes;
    for (const Heard& heard : ReadMidiLog()) {
        if (heard.Note()) notes += heard.Note();
    }
    return notes;
}

// emplace keeps the first tick of each note: 'A' at 1000 and 'B' at 1020 and 1040 give 20. A note
// not heard yet makes at() throw, so wait with Hears first.
int MidiRecorder::MillisecondsBetween(char firstNote, char secondNote) const {
    std::map<char, DWORD> firstHeard;
    for (const Heard& heard : ReadMidiLog()) firstHeard.emplace(heard.Note(), heard.tick);
    return firstHeard.at(secondNote) - firstHeard.at(firstNote);
}

bool MidiRecorder::Hears(std::string_view notes) const {
    return Eventually([&] { return Notes().find(notes) != std::string::npos; });
}

bool MidiRecorder::StaysSilent() const {
    const std::string before = Notes();
    Sleep(kSilence);
    return Notes() == before;
}

WaveRecorder::WaveRecorder() { DeleteFileA(std::getenv("WAVE_LOG")); }

// A log with 4,800 samples of this level gives 0.5, as one file has 9,600. Samples of other levels
// aren't counted.
double WaveRecorder::Plays(std::int16_t level) const {
    const Bytes log = ReadLog("WAVE_LOG");
    int samples = 0;
    for (ByteReader reader(log); reader.Remaining() >= sizeof level;) samples += reader.Read<std::int16_t>() == level;
    return static_cast<double>(samples) / kWaveSamples;
}

bool WaveRecorder::StaysSilent(std::int16_t level) const {
    Sleep(kSilence);  // the device writes its file in blocks
    const double before = Plays(level);
    Sleep(kSilence);
    return Plays(level) == before;
}

}  // namespace corl::test
