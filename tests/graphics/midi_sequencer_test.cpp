/*
 * Feeds small handmade MIDI files to the sequencer and compares the stream events with expected
 * pairs of delay and event. One helper fetches a single buffer, the other repeats it until the
 * song is done, so the same cases run with different buffer sizes. The later tests damage the
 * files: a broken outline is refused by the constructor, while a broken track shows only during
 * conversion.
 */
#include <gtest/gtest.h>

#include "graphics/midi/sequencer.h"
#include "support/sound.h"

namespace corl::test {
namespace {

using Events = std::vector<std::pair<std::uint32_t, std::uint32_t>>;  // delta ticks and event

Events NextBuffer(MidiSequencer& sequencer, int percent = 100, std::size_t room = 85) {
    std::vector<StreamEvent> buffer(room);
    buffer.resize(sequencer.ConvertToBuffer(buffer, percent));
    Events events;
    for (const StreamEvent& event : buffer) events.emplace_back(event.deltaTicks, event.event);
    return events;
}

Events ToTheEnd(MidiSequencer& sequencer, int percent = 100, std::size_t room = 85) {
    Events events;
    while (!sequencer.IsDone()) std::ranges::copy(NextBuffer(sequencer, percent, room), std::back_inserter(events));
    return events;
}

TEST(MidiSequencer, WritesEveryEventAtItsTimeWhateverTheBufferSize) {
    // An event has its status in the lowest byte and the data above: 0x90, 1, 9 becomes 0x090190.
    // A tempo of 0x080000 is halved to 0x040000 at 200 percent, and at 1 percent its hundredfold
    // is held to 24 bits. Delays of dropped events add up: 10 + 20 + 30 + 40 = 100.
    const struct {
        const char* what;
        std::vector<Bytes> tracks;
        Events expected;
        int percent = 100;
    } cases[] = {
        {"tracks merge, the lower first",
         {{5, 0x90, 1, 9, 10, 0x90, 4, 9}, {}, {5, 0x91, 2, 9, 3, 0x91, 3, 9}},
         {{5, 0x090190}, {0, 0x090291}, {3, 0x090391}, {7, 0x090490}}},
        {"running status outlives a meta event",
         {{1, 0x90, 1, 9, 0, 0xFF, 1, 0, 0x81, 0x00, 2, 0, 1, 0xC3, 5, 1, 6, 1, 0xD0, 7}},
         {{1, 0x090190}, {128, 0x000290}, {1, 0x05C3}, {1, 0x06C3}, {1, 0x07D0}}},
        {"dropped events keep their time",
         {{10, 0xFF, 1, 2, 'h', 'i', 20, 0xF0, 2, 1, 0xF7, 30, 0xF7, 0, 40, 0x90, 1, 9}},
         {{100, 0x090190}}},
        {"nothing follows the end of a track", {{1, 0x90, 1, 9, 50, 0xFF, 0x2F, 0, 1, 0xF1}}, {{1, 0x090190}}},
        {"volume asks for a callback", {{1, 0xB2, 7, 64, 0, 8, 64}}, {{1, 0x404007B2}, {0, 0x4008B2}}},
        {"tempo is scaled", {{2, 0xFF, 0x51, 3, 0x08, 0, 0}}, {{2, 0x01040000}}, 200},
        {"tempo has a ceiling", {{2, 0xFF, 0x51, 3, 0x08, 0, 0}}, {{2, 0x01FFFFFF}}, 1},
        {"tempo has a floor", {{2, 0xFF, 0x51, 3, 0, 0, 1}}, {{2, 0x01000001}}, 200},
        {"tempos of 0 or of two bytes are dropped",
         {{1, 0xFF, 0x51, 3, 0, 0, 0, 1, 0xFF, 0x51, 2, 1, 1, 1, 0x90, 1, 9}},
         {{3, 0x090190}}},
        {"a song without time gets a rest",
         {{0, 0x90, 1, 9, 0, 2, 9}},
         {{0, 0x090190}, {0, 0x090290}, {24, 0x02000000}}},
    };
    for (const auto& [what, tracks, expected, percent] : cases) {
        // Room for 2 events makes the longer songs break off and resume between calls.
        for (const std::size_t room : {2, 85}) {
            const Bytes file = MidiFile(tracks);
            MidiSequencer sequencer(file);
            EXPECT_EQ(ToTheEnd(sequencer, percent, room), expected) << what;
            EXPECT_FALSE(sequencer.IsDamaged()) << what;
        }
    }
}

TEST(MidiSequencer, ABufferCoversSixtyMillisecondsAndANewTempoLeadsTheNext) {
    const Bytes file = Melody("abcdefgh", 5);
    MidiSequencer sequencer(file);
    EXPECT_EQ(NextBuffer(sequencer),
              (Events{{0, 0x0107A120}, {5, 0x646190}, {5, 0x646290}, {5, 0x646390}, {5, 0x646490}}));
    // The next buffer opens with the tempo again, now at 200 percent: 500000 / 2 = 250000, or
    // 0x03D090. With room for 2, one note fits behind it.
    sequencer.RepeatTempo();
    EXPECT_EQ(NextBuffer(sequencer, 200, 2), (Events{{0, 0x0103D090}, {5, 0x646590}}));
}

TEST(MidiSequencer, RefusesADamagedOutline) {
    const Bytes whole = MidiFile({MelodyTrack("a"), MelodyTrack("b")});
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(MidiSequencer(ByteView(whole).first(size)), DamagedData) << size;
    }
    // One more at 11 claims a third track where two exist; 18 is the highest byte of a length, so
    // one more there adds 16 MB.
    for (const int offset : {0, 7, 11, 14, 18}) {  // magic, header length, track count, track magic, track length
        Bytes file = whole;
        ++file[offset];
        EXPECT_THROW(MidiSequencer{file}, DamagedData) << offset;
    }
    for (const Bytes& file : {MidiFile({{0x80}}), MidiFile({}, 0), MidiFile({}, 0xE700)}) {
        EXPECT_THROW(MidiSequencer{file}, DamagedData);
    }
}

TEST(MidiSequencer, ACorruptTrackEndsTheSong) {
    // In turn: data without a status, a status that is not accepted, missing data, a text shorter
    // than its length, a length that runs on too far, and a delay without an event.
    const Bytes corruptTracks[] = {
        {2, 1, 9}, {2, 0xF1, 0}, {2, 0x90, 1}, {2, 0xFF, 1, 5, 'x'}, {2, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, {2}};
    for (const Bytes& corrupt : corruptTracks) {
        const Bytes file = MidiFile({{1, 0x90, 1, 9, 5, 2, 9}, corrupt});
        MidiSequencer sequencer(file);
        // The damage lies at tick 2, so the note at 1 is kept and the one at 6 is lost.
        EXPECT_EQ(ToTheEnd(sequencer), (Events{{1, 0x090190}}));
        EXPECT_TRUE(sequencer.IsDamaged());
    }
}

}  // namespace
}  // namespace corl::test
