#include "runtime/playlist.h"

#include "platform/file.h"

namespace corl {

Playlist::Playlist(std::vector<Item> items, int passes, DWORD intervalMilliseconds)
    : interval_(intervalMilliseconds),
      thread_([this, items = std::move(items), passes]() mutable { PlayPasses(items, passes); }) {}

void Playlist::PlayPasses(std::vector<Item>& items, int passes) {
    while (!items.empty() && (passes == kPlayForever || passes-- > 0)) {
        for (auto item = items.begin(); item != items.end();) {
            if (stopAsked_.Wait(0)) return;
            item = PlayItem(*item) ? item + 1 : items.erase(item);
        }
    }
}

bool Playlist::PlayItem(const Item& item) {
    const auto* fileName = std::get_if<std::string>(&item);
    const Bytes fileData = fileName ? LoadFile(*fileName).value_or(Bytes()) : Bytes();
    const Signal pieceEnded;
    CMidiPlayer player(pieceEnded);
    if (!player.LoadFromMemory(fileName ? fileData : std::get<Bytes>(item)) || !player.Play(false)) return false;

    const HANDLE ends[] = {stopAsked_, pieceEnded};
    WaitForMultipleObjects(std::size(ends), ends, FALSE, INFINITE);
    stopAsked_.Wait(interval_);
    return true;
}

}  // namespace corl
