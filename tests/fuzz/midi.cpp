// sources: src/graphics/midi/song.cpp src/graphics/midi/sequencer.cpp
#include <array>
#include <cassert>

#include "graphics/midi/sequencer.h"

using namespace corl;

namespace {

std::size_t PlayThrough(MidiSequencer& sequencer, std::uint32_t tempoPercent) {
    std::size_t total = 0;
    while (!sequencer.IsDone()) {
        std::array<StreamEvent, 4> buffer;
        const std::size_t count = sequencer.ConvertToBuffer(buffer, tempoPercent);
        // A call may come back empty only if it also finished the song; anything else would keep
        // this loop running for ever.
        assert(count > 0 || sequencer.IsDone());
        for (const StreamEvent& event : std::span(buffer).first(count)) {
            assert((event.event & ~StreamEvent::kAsksForCallback) <= StreamEvent::kRest);
        }
        total += count;
    }
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<MidiSequencer> sequencer;
    try {
        sequencer.emplace(ByteView(data, size));
    } catch (const DamagedData&) {
        return 0;
    }
    const std::size_t events = PlayThrough(*sequencer, 1);
    // The first pass leaves the sequencer done, so it has to go back to the start. The tempo must
    // not change the number of events, be it 1 or 1000 percent.
    sequencer->Restart();
    assert(events > 0 && PlayThrough(*sequencer, 1000) == events);
    return 0;
}
