// An output stream on the MIDI mapper, with its two buffers. It opens paused.
#pragma once

#include <windows.h>
// clang-format off
#include <mmsystem.h>
// clang-format on

#include <array>
#include <atomic>
#include <memory>

#include "graphics/midi/sequencer.h"
#include "platform/thread.h"

namespace corl {

// Told on the driver's thread, where nothing may wait, take a lock or call the multimedia system.
class MidiStreamListener {
public:
    // A buffer has come back.
    virtual void OnDone() = 0;
    // An event that asked for a callback has been played.
    virtual void OnPositionCB(std::uint32_t event) = 0;

protected:
    ~MidiStreamListener() = default;
};

class MidiStream {
public:
    // Null when the device refuses.
    static std::unique_ptr<MidiStream> Open(MidiStreamListener& listener, std::uint16_t division);

    explicit MidiStream(MidiStreamListener& listener) : listener_(listener) {}
    MidiStream(const MidiStream&) = delete;
    // Silences the device and waits for the buffers, unless it keeps one for two seconds.
    ~MidiStream();

    bool HasFreeBuffer() const { return !buffers_[nextBuffer_].queued; }
    bool IsDrained() const { return !buffers_[0].queued && !buffers_[1].queued; }

    // The free buffer, and handing the first events of it to the device.
    std::span<StreamEvent> FreeBuffer() { return buffers_[nextBuffer_].events; }
    bool Queue(std::size_t eventCount);

    bool Restart() { return midiStreamRestart(handle_) == MMSYSERR_NOERROR; }
    void Pause() { midiStreamPause(handle_); }
    void Send(std::uint32_t message) { midiOutShortMsg(Output(), message); }

private:
    static constexpr std::size_t kBufferSize = 1024;

    struct Buffer {
        MIDIHDR header{};
        std::array<StreamEvent, kBufferSize / sizeof(StreamEvent)> events{};
        std::atomic<bool> queued = false;
    };

    static void CALLBACK OnDriverMessage(HMIDIOUT, UINT message, DWORD_PTR self, DWORD_PTR header, DWORD_PTR);
    HMIDIOUT Output() const { return reinterpret_cast<HMIDIOUT>(handle_); }
    bool Connect(std::uint16_t division);
    void Stop();

    MidiStreamListener& listener_;
    HMIDISTRM handle_ = nullptr;
    std::array<Buffer, 2> buffers_;
    std::size_t nextBuffer_ = 0;
    Signal bufferReturned_;
};

}  // namespace corl
