// 媒体播放. Every command returns at once, and the music plays in the background.
#include <algorithm>

#include "frame/command.h"
#include "frame/var_blob.h"
#include "platform/file.h"
#include "runtime/run_context.h"
#include "runtime/run_music.h"

namespace corl {
namespace {

bool PlayData(ByteView data, bool loop) {
    const PlayMusicRequest request{data.data(), static_cast<int>(data.size()), loop};
    return !data.empty() && NotifySys(SvcPlayMusic, &request) != 0;
}

bool PlayMusic(AnyValue music, std::optional<bool> loop) {
    if (music.Is(kByteSetType)) return PlayData(music.AsBytes(), loop.value_or(false));
    const std::optional<Bytes> file = LoadFile(std::string(music.AsText()));
    return file && PlayData(*file, loop.value_or(false));
}

void PlayStop() { NotifySys(SvcStopMusic); }

int Passes(std::optional<int> count) { return std::max(count.value_or(1), kPlayForever); }

DWORD IntervalMilliseconds(std::optional<int> tenths) {
    return std::clamp<std::int64_t>(tenths.value_or(0) * 100LL, 0, kMaxSize);
}

// One byte set, or those of an array.
std::vector<ByteView> ByteSetsOf(const AnyValue& value) {
    if (value.type != kByteSetType) return {};
    if (!value.isArray) return {value.AsBytes()};
    std::vector<ByteView> byteSets(VarBlobGetCount(value.AsBytes()));
    for (std::size_t i = 0; i < byteSets.size(); ++i) {
        ByteReader element(VarBlobElementAt(value.AsBytes(), i));
        if (!element.AtEnd()) byteSets[i] = element.TakeBlock();
    }
    return byteSets;
}

void PlayMid(std::optional<int> count, std::optional<int> interval, Rest<AnyValue> pieces) {
    if (count == 0) return;
    std::vector<Playlist::Item> items;
    for (const AnyValue piece : pieces) {
        for (const std::string_view fileName : piece.AsTexts()) items.emplace_back(std::string(fileName));
        for (const ByteView data : ByteSetsOf(piece)) {
            if (IsMidiHeader(data)) items.emplace_back(ToBytes(data));
        }
    }
    if (items.empty()) return;
    CurrentRun().Resource<RunMusic>().PlayMidiList(std::move(items), Passes(count), IntervalMilliseconds(interval));
}

void PlayMp3(std::optional<int> count, Rest<AnyValue> fileNames) {
    if (count == 0) return;
    std::vector<std::string_view> files;
    for (const AnyValue names : fileNames) std::ranges::remove_copy(names.AsTexts(), std::back_inserter(files), "");
    if (files.empty()) return;
    CRunContext& run = CurrentRun();
    run.Resource<RunMusic>().PlayMp3List(run.musicModule, files, Passes(count));
}

constexpr ArgumentRow kPasses{"播放次数", "整个列表播放几遍，-1 表示一直循环。省略时为 1。"};

// clang-format off
const CommandSet kCommands{Category::Media, {
    {195, "播放音乐", "PlayMusic", "开始播放 WAV 声音或 MIDI 音乐，成功时返回真。", Implemented<PlayMusic>,
     {{"欲播放的音乐", "文件名，或者存有声音数据的字节集。"}, {"是否循环播放", "省略时只播放一遍。"}}},
    {196, "停止播放", "PlayStop", "停止本类命令正在播放的所有声音和音乐。", Implemented<PlayStop>},
    {416, "播放MID", "PlayMID", "在后台依次播放多首 MIDI 音乐，无法播放的被跳过。", Implemented<PlayMid>,
     {kPasses, {"间隔时间", "两首之间的停顿，以十分之一秒计。省略时为 0。"},
      {"欲播放的 MIDI 音乐", "文件名、字节集，或者它们的数组。", Takes{kArgArrayOrNot}}}},
    {431, "播放MP3", "PlayMP3", "在后台依次播放多个 MP3 文件，需要有 tunemod.run 模块。", Implemented<PlayMp3>,
     {kPasses, {"欲播放的 MP3 文件名", "文本或文本数组。", Declared{kTextType}, Takes{kArgArrayOrNot}}},
     {.kind = BuiltIn::PlayMp3}},
}};
// clang-format on

}  // namespace
}  // namespace corl
