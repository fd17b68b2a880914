/*
 * Keeps a MIDI stream supplied with buffers that the sequencer fills. Loading opens the stream and
 * queues the opening, Play starts it, and from then on the feeder thread queues more each time
 * work_ wakes it. When the song is over and the stream drained, the feeder reopens it from the
 * start. Methods that hold mutex_ call others that lock it again, so the mutex must allow the same
 * thread to do so.
 */
#include "graphics/midi/player.h"

#include <numeric>

namespace corl {
namespace {

constexpr int kLoudestValue = 127;

}  // namespace

CMidiPlayer::CMidiPlayer(HANDLE closeEvent) : closeEvent_(closeEvent) {
    std::fill(channelVolumes_.begin(), channelVolumes_.end(), kFullPercent);
}

bool CMidiPlayer::LoadFromMemory(ByteView data, HWND owner) {
    if (sequencer_) Empty();
    try {
        sequencer_.emplace(data);
    } catch (const DamagedData&) {
        return false;
    }
    owner_ = owner;
    return SetupStream();
}

void CMidiPlayer::Empty() {
    // Done before anything is torn down and without holding mutex_, which the feeder may need to
    // finish its current pass.
    EndFeeder();
    Stop(false);
    sequencer_.reset();
    owner_ = nullptr;
    loop_ = false;
    tempoPercent_ = kFullPercent;
    std::fill(channelVolumes_.begin(), channelVolumes_.end(), kFullPercent);
}

bool CMidiPlayer::Play(bool loop) {
    const Lock lock(mutex_);
    if (paused_) {
        Continue();
        return true;
    }
    if (playing_) Stop(true);
    if (!stream_) return false;
    if (!feeder_) {
        // Set before the thread starts, or Feed would end at its first wake.
        feederWanted_ = true;
        feeder_.emplace([this] { Feed(); }, THREAD_PRIORITY_HIGHEST);
    }
    if (!loop_) sequencer_->RepeatTempo();
    if (!stream_->Restart()) return false;
    playing_ = true;
    loop_ = loop;
    // The opening was queued without looping. A short song may fit in it whole, so the feeder is
    // woken at once to add the repeats.
    work_.Set();
    return true;
}

bool CMidiPlayer::Stop(bool reopen) {
    const Lock lock(mutex_);
    if (!stream_) return false;
    if (reopen) return Reopen(!loop_ || sequencer_->IsDone());
    CloseStream();
    OnClose();
    return true;
}

void CMidiPlayer::Pause() {
    const Lock lock(mutex_);
    // A paused song still counts as playing, and pausing twice does nothing.
    if (playing_ && !std::exchange(paused_, true)) stream_->Pause();
}

void CMidiPlayer::Continue() {
    const Lock lock(mutex_);
    if (std::exchange(paused_, false)) stream_->Restart();
    // Feed skips its work while paused, so buffers that came back meanwhile need a new wake.
    work_.Set();
}

bool CMidiPlayer::Rewind() {
    const Lock lock(mutex_);
    if (!sequencer_) return false;
    // A stream that waits to be played holds the opening already, which would be heard twice.
    if (stream_ && !playing_) return Reopen(true);
    sequencer_->Rewind();
    return true;
}

bool CMidiPlayer::IsPlaying() const {
    const Lock lock(mutex_);
    return playing_;
}

bool CMidiPlayer::IsPaused() const {
    const Lock lock(mutex_);
    return paused_;
}

void CMidiPlayer::SetVolume(int percent) {
    for (int channel = 0; channel < kChannelCount; ++channel) SetChannelVolume(channel, percent);
}

void CMidiPlayer::SetChannelVolume(int channel, int percent) {
    const Lock lock(mutex_);
    if (!playing_) return;
    if (percent < 0 || percent > kFullPercent) percent = kFullPercent;
    channelVolumes_.at(channel) = percent;
    // 50 percent on channel 2 gives the value 50 * 127 / 100 = 63 and the message 0x3F07B2.
    stream_->Send(kVolumeMessage | channel | (percent * kLoudestValue / kFullPercent) << 16);
}

int CMidiPlayer::GetVolume() const {
    return std::accumulate(channelVolumes_.begin(), channelVolumes_.end(), 0) / kChannelCount;
}

void CMidiPlayer::SetTempo(int percent) {
    const Lock lock(mutex_);
    tempoPercent_ = std::max(percent, 1);
    if (sequencer_) sequencer_->RepeatTempo();
}

bool CMidiPlayer::SetupStream() {
    stream_ = MidiStream::Open(*this, sequencer_->Division());
    // Damage found in the opening makes the load fail; damage further on ends the song there.
    if (stream_ && (!QueueBuffers(false) || sequencer_->IsDamaged())) stream_.reset();
    return stream_ != nullptr;
}

bool CMidiPlayer::HasMoreToQueue(bool loop) const {
    return !sequencer_->IsDone() || (loop && !sequencer_->IsDamaged());
}

bool CMidiPlayer::QueueBuffers(bool loop) {
    while (stream_->HasFreeBuffer() && HasMoreToQueue(loop)) {
        if (sequencer_->IsDone()) sequencer_->Rewind();
        const std::size_t count = sequencer_->ConvertToBuffer(stream_->FreeBuffer(), tempoPercent_);
        // The count is 0 when the buffer before was filled up by the song's last event. The next
        // round then rewinds or ends.
        if (count > 0 && !stream_->Queue(count)) return false;
    }
    return true;
}

bool CMidiPlayer::Reopen(bool fromStart) {
    CloseStream();  // first, since many devices serve one stream at a time
    // A new stream knows no tempo, so a song that goes on midway has to write its own again.
    fromStart ? sequencer_->Restart() : sequencer_->RepeatTempo();
    const bool ready = SetupStream();
    // Signalled last, so that whoever waits for the event finds the new stream ready, or its
    // opening failed.
    OnClose();
    return ready;
}

void CMidiPlayer::CloseStream() {
    playing_ = paused_ = false;
    stream_.reset();
}

void CMidiPlayer::OnClose() const {
    if (closeEvent_) SetEvent(closeEvent_);
}

void CMidiPlayer::Feed() {
    while (work_.Wait() && feederWanted_) {
        const Lock lock(mutex_);
        if (!playing_ || paused_) continue;
        if (!QueueBuffers(loop_) || (!HasMoreToQueue(loop_) && stream_->IsDrained())) Reopen(true);
    }
}

void CMidiPlayer::EndFeeder() {
    feederWanted_ = false;
    work_.Set();
    feeder_.reset();
}

void CMidiPlayer::OnPositionCB(std::uint32_t event) {
    if (!IsVolumeMessage(event)) return;
    const int channel = event % kChannelCount;
    // The value is in bits 16 to 23, clear of the callback flag above them: 100 becomes 78
    // percent.
    const int percent = LOBYTE(HIWORD(event)) * kFullPercent / kLoudestValue;
    channelVolumes_[channel] = percent;
    if (owner_) PostMessageA(owner_, kMidiVolumeChanged, reinterpret_cast<WPARAM>(this), MAKELPARAM(channel, percent));
}

}  // namespace corl
