/*
 * Plays MIDI events through a system stream, filling two buffers in turn. The owner writes into
 * the free buffer and Queue gives it to the device; the driver later calls OnDriverMessage on its
 * own thread, which frees the buffer and tells the listener. The two threads share the queued
 * flags and the signal that Stop waits on.
 */
#include "graphics/midi/stream.h"

namespace corl {
namespace {

constexpr DWORD kStopTimeLimit = 2000;

static_assert(sizeof(StreamEvent) == offsetof(MIDIEVENT, dwParms));
static_assert(StreamEvent::kTempo == MEVT_TEMPO << 24 && StreamEvent::kRest == MEVT_NOP << 24);
static_assert(StreamEvent::kAsksForCallback == MEVT_F_CALLBACK);

}  // namespace

std::unique_ptr<MidiStream> MidiStream::Open(MidiStreamListener& listener, std::uint16_t division) {
    auto stream = std::make_unique<MidiStream>(listener);
    return stream->Connect(division) ? std::move(stream) : nullptr;
}

MidiStream::~MidiStream() {
    if (!handle_) return;
    // The order matters: the device must have given the headers back before they are unprepared,
    // and they are unprepared while the handle is still open. A header that Connect never reached
    // does no harm here.
    Stop();
    for (Buffer& buffer : buffers_) midiOutUnprepareHeader(Output(), &buffer.header, sizeof buffer.header);
    midiStreamClose(handle_);
}

bool MidiStream::Connect(std::uint16_t division) {
    UINT device = MIDI_MAPPER;
    HMIDISTRM opened = nullptr;
    const auto callback = reinterpret_cast<DWORD_PTR>(OnDriverMessage);
    if (midiStreamOpen(&opened, &device, 1, callback, reinterpret_cast<DWORD_PTR>(this), CALLBACK_FUNCTION))
        return false;
    handle_ = opened;

    MIDIPROPTIMEDIV property{sizeof property, division};
    if (midiStreamProperty(handle_, reinterpret_cast<BYTE*>(&property), MIDIPROP_SET | MIDIPROP_TIMEDIV)) return false;
    for (Buffer& buffer : buffers_) {
        buffer.header.lpData = reinterpret_cast<char*>(buffer.events.data());
        buffer.header.dwBufferLength = sizeof buffer.events;
        // Lets the callback, which is given only the header, find the buffer around it.
        buffer.header.dwUser = reinterpret_cast<DWORD_PTR>(&buffer);
        if (midiOutPrepareHeader(Output(), &buffer.header, sizeof buffer.header)) return false;
    }
    return true;
}

bool MidiStream::Queue(std::size_t eventCount) {
    Buffer& buffer = buffers_[nextBuffer_];
    buffer.header.dwBytesRecorded = eventCount * sizeof(StreamEvent);
    buffer.queued = true;  // first, since the buffer may be back before the call is
    if (midiStreamOut(handle_, &buffer.header, sizeof buffer.header)) {
        buffer.queued = false;
        return false;
    }
    // Moves on only after success, so that a refused buffer stays the free one.
    nextBuffer_ = (nextBuffer_ + 1) % buffers_.size();
    return true;
}

void MidiStream::Stop() {
    // Cleared before the reset, or the signal of a buffer that the reset returns could be lost.
    bufferReturned_.Reset();
    midiStreamStop(handle_);
    midiOutReset(Output());
    while (!IsDrained() && bufferReturned_.Wait(kStopTimeLimit)) continue;
}

void CALLBACK MidiStream::OnDriverMessage(HMIDIOUT, UINT message, DWORD_PTR self, DWORD_PTR header, DWORD_PTR) {
    // Other messages, such as the one for opening, bring no header to read.
    if (message != MOM_DONE && message != MOM_POSITIONCB) return;
    auto& stream = *reinterpret_cast<MidiStream*>(self);
    auto& buffer = *reinterpret_cast<Buffer*>(reinterpret_cast<MIDIHDR*>(header)->dwUser);
    if (message == MOM_DONE) {
        buffer.queued = false;
        stream.bufferReturned_.Set();
        stream.listener_.OnDone();
    } else if (const std::size_t index = buffer.header.dwOffset / sizeof(StreamEvent); index < buffer.events.size()) {
        // The offset counts bytes: 24 is event 2, at 12 bytes each.
        stream.listener_.OnPositionCB(buffer.events[index].event & ~StreamEvent::kAsksForCallback);
    }
}

}  // namespace corl
