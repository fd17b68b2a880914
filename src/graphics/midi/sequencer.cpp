/*
 * Turns the song's events with absolute times into stream events with delta times, one buffer per
 * call. An event that is read but does not fit stays in pending_ for the next call, so nothing is
 * lost between buffers.
 */
#include "graphics/midi/sequencer.h"

#include <algorithm>
#include <utility>

namespace corl {
namespace {

constexpr std::uint64_t kBufferMicroseconds = 60'000;
constexpr std::uint32_t kSlowestTempo = 0xFFFFFF;
constexpr std::uint32_t kShortRestTicks = 24;

// At 200 percent a tempo of 500000 microseconds per quarter note becomes 250000. The clamp keeps
// the result within 24 bits, below the event type.
std::uint32_t TempoEvent(std::uint32_t tempo, std::uint32_t percent) {
    return StreamEvent::kTempo | std::clamp<std::uint32_t>(tempo * 100 / percent, 1, kSlowestTempo);
}

}  // namespace

void MidiSequencer::Rewind() {
    song_.Rewind();
    pending_.reset();
    lastEventTime_ = 0;
    done_ = damaged_ = false;
}

void MidiSequencer::Restart() {
    Rewind();
    tempo_ = 0;
}

std::size_t MidiSequencer::ConvertToBuffer(std::span<StreamEvent> buffer, std::uint32_t tempoPercent) {
    if (done_) return 0;
    const std::uint64_t startTime = lastEventTime_;
    std::size_t count = 0;
    int eventsPastSpan = 0;
    while (count < buffer.size() && FetchEvent()) {
        // Two events may pass the span. With a span of 57 ticks and events at 0, 40, 80, 120 and
        // 160, the buffer ends after 120.
        if (lastEventTime_ - startTime > BufferSpan() && ++eventsPastSpan > 1) break;
        if (std::exchange(tempoPending_, false) && tempo_) {
            buffer[count++] = {0, 0, TempoEvent(tempo_, tempoPercent)};
        } else {
            buffer[count++] = TakeEvent(tempoPercent);
        }
    }
    // A song that takes no time would keep a processor busy when it is played over and over.
    if (done_ && lastEventTime_ == 0) buffer[count++] = {kShortRestTicks, 0, StreamEvent::kRest};
    return count;
}

bool MidiSequencer::FetchEvent() {
    try {
        if (!pending_) pending_ = song_.Next();
    } catch (const DamagedData&) {
        // pending_ is still empty here, so damage also ends the song, and Next is not called again
        // before a rewind.
        damaged_ = true;
    }
    done_ = !pending_;
    return !done_;
}

StreamEvent MidiSequencer::TakeEvent(std::uint32_t tempoPercent) {
    const MidiEvent event = *std::exchange(pending_, std::nullopt);
    const std::uint32_t delta = std::min<std::uint64_t>(event.time - lastEventTime_, UINT32_MAX);
    lastEventTime_ = event.time;
    if (event.kind == MidiEvent::Tempo) {
        tempo_ = event.value;
        return {delta, 0, TempoEvent(tempo_, tempoPercent)};
    }
    return {delta, 0, event.value | (IsVolumeMessage(event.value) ? StreamEvent::kAsksForCallback : 0)};
}

std::uint64_t MidiSequencer::BufferSpan() const { return tempo_ ? Division() * kBufferMicroseconds / tempo_ : 0; }

}  // namespace corl
