#include "graphics/wave_sound.h"

#include <windows.h>
// clang-format off
#include <mmsystem.h>
// clang-format on

namespace corl {
namespace {

constexpr std::size_t kRiffHeaderSize = 12, kChunkHeaderSize = 8, kChunkLengthOffset = 4;

// The system's player is given no size and believes the lengths in the data, so none may reach past the end.
void CutLengthsToFit(Bytes& wave) {
    const auto cutChunkAt = [&](std::size_t start) {
        std::uint8_t* const field = &wave[start + kChunkLengthOffset];
        const auto length =
            std::min<std::uint32_t>(LoadAs<std::uint32_t>(field), wave.size() - start - kChunkHeaderSize);
        StoreAs(field, length);
        return start + kChunkHeaderSize + length + length % 2;
    };
    if (wave.size() >= kRiffHeaderSize) cutChunkAt(0);
    for (std::size_t start = kRiffHeaderSize; start + kChunkHeaderSize <= wave.size();) start = cutChunkAt(start);
}

}  // namespace

void WaveSound::Play(ByteView wave, bool loop) {
    Stop();
    data_ = ToBytes(wave);
    CutLengthsToFit(data_);
    lastPlayed_ = this;
    PlaySoundA(AsChars(data_).data(), nullptr, SND_MEMORY | SND_ASYNC | (loop ? SND_LOOP : 0));
}

// A later sound has already taken the player from this one, so its data is free once it is not the last.
void WaveSound::Stop() {
    const WaveSound* self = this;
    if (lastPlayed_.compare_exchange_strong(self, nullptr)) PlaySoundA(nullptr, nullptr, 0);
    data_ = Bytes();
}

}  // namespace corl
