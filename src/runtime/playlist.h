// MIDI pieces that a thread plays one after the other, from the playlist's construction to its destruction at most.
#pragma once

#include <string>
#include <variant>

#include "graphics/midi/player.h"

namespace corl {

inline constexpr int kPlayForever = -1;

class Playlist {
public:
    // The name of a file, which is read each time its turn comes, or the piece itself.
    using Item = std::variant<std::string, Bytes>;

    // The passes are above 0, or kPlayForever.
    Playlist(std::vector<Item> items, int passes, DWORD intervalMilliseconds);
    ~Playlist() { stopAsked_.Set(); }

private:
    void PlayPasses(std::vector<Item>& items, int passes);
    // Answers when the piece and the interval are over; false at once for an unusable item.
    bool PlayItem(const Item& item);

    const DWORD interval_;
    Signal stopAsked_{Signal::ManualReset};
    Thread thread_;  // last, so that it has ended before the rest goes
};

}  // namespace corl
