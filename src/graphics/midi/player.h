// Plays a standard MIDI file from memory. One thread at a time may call it. From the first Play until Empty it has
// a thread of its own, which feeds the device and, at the end of the song, makes it ready to play from the start.
#pragma once

#include "graphics/midi/stream.h"

namespace corl {

// Posted to a player's owner when the song sets a volume: wParam is the player, lParam channel | percent << 16.
inline constexpr UINT kMidiVolumeChanged = 0x417;

class CMidiPlayer final : private MidiStreamListener {
public:
    // The event, if any, is set whenever a stream has been closed, as it is at the end of a song.
    explicit CMidiPlayer(HANDLE closeEvent = nullptr);
    ~CMidiPlayer() { Empty(); }

    // The bytes are read in place and must stay while they are loaded. False for damaged data, or without a device.
    bool LoadFromMemory(ByteView data, HWND owner = nullptr);
    // Stops, forgets the song, and restores loop, tempo and volumes.
    void Empty();

    // Continues a paused song, and otherwise starts one.
    bool Play(bool loop);
    // Without reopening, nothing plays until the next load. A looping song reopens where it stopped.
    bool Stop(bool reopen);
    void Pause();
    void Continue();
    bool Rewind();
    void SetLoop(bool loop) { loop_ = loop; }
    bool IsPlaying() const;
    bool IsPaused() const;

    // These work only while playing. A percent outside 0 to 100 counts as 100.
    void SetVolume(int percent);
    void SetChannelVolume(int channel, int percent);
    // The average over the channels.
    int GetVolume() const;

    // The speed in percent, at least 1, of what is not yet at the device.
    void SetTempo(int percent);
    int GetTempo() const { return tempoPercent_; }

private:
    static constexpr int kChannelCount = 16, kFullPercent = 100;

    bool SetupStream();
    bool HasMoreToQueue(bool loop) const;
    bool QueueBuffers(bool loop);
    bool Reopen(bool fromStart);
    void CloseStream();
    void OnClose() const;
    void Feed();
    void EndFeeder();
    void OnDone() override { work_.Set(); }
    void OnPositionCB(std::uint32_t event) override;

    const HANDLE closeEvent_;
    HWND owner_ = nullptr;
    std::atomic<bool> loop_ = false;
    std::array<std::atomic<int>, kChannelCount> channelVolumes_;

    mutable Mutex mutex_;  // guards this group against the feeder
    std::optional<MidiSequencer> sequencer_;
    std::unique_ptr<MidiStream> stream_;
    int tempoPercent_ = kFullPercent;
    bool playing_ = false;
    bool paused_ = false;

    Signal work_;
    std::atomic<bool> feederWanted_ = false;
    std::optional<Thread> feeder_;
};

}  // namespace corl
