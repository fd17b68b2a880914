// The media commands and a window's music, in running programs.
#include <gtest/gtest.h>

#include "platform/file.h"
#include "support/form.h"
#include "support/sound.h"

namespace corl::test {
namespace {

Block ExpectToHear(const MidiRecorder& recorder, const char* notes) {
    return Do([&recorder, notes] { EXPECT_TRUE(recorder.Hears(notes)) << notes << " in " << recorder.Notes(); });
}

Block ExpectSilence(const MidiRecorder& recorder) {
    return Do([&recorder] { EXPECT_TRUE(recorder.StaysSilent()); });
}

Block Expect(const std::function<bool()>& condition) {
    return Do([condition] { EXPECT_TRUE(condition()); });
}

// Runs a window that is given `music`, runs `playing`, is destroyed, and runs `closed`; answers what was printed.
std::string RunWindowMusic(const Bytes& music, const std::function<Block(Form&)>& playing, const Block& closed) {
    Program program;
    Form& form = program.AddForm();
    return Summary(program.Run(
        {form.Load(), Set(form["背景音乐"], music), playing(form), form.Call("销毁"), Cmd("处理事件"), closed}));
}

TEST(MidiMusic, AProgramPlaysFilesByteSetsAndArraysUntilItStopsOrEnds) {
    const ScratchFolder folder;
    SaveFile("c.mid", Melody("c"));
    const MidiRecorder recorder;
    const Outcome outcome = Program().Run({
        Cmd("改变目录", folder.Path()),
        Cmd("播放MID", 2, Omitted(), ArrayOf({Melody("a"), Bytes(), Melody("b")}), 5, ArrayOf({"none.mid", "c.mid"})),
        Cmd("播放MID", 0, Omitted(), Melody("x")),
        Print(Cmd("播放音乐", ""), Cmd("播放音乐", 5), Cmd("播放音乐", Bytes{1, 2, 3})),
        ExpectToHear(recorder, "abcabc"),
        Print(Cmd("播放音乐", "c.mid", true)),
        ExpectToHear(recorder, "cccc"),
        Cmd("停止播放"),
        ExpectSilence(recorder),
        Cmd("播放MID", -5, Omitted(), Melody("d")),
        ExpectToHear(recorder, "ddd"),
    });
    EXPECT_EQ(Summary(outcome), "false false false true");
    EXPECT_TRUE(recorder.StaysSilent());
}

TEST(MidiMusic, AWindowLoopsItsMusicUntilItIsToldNotToOrCloses) {
    const MidiRecorder recorder;
    const auto playing = [&](Form& form) {
        return Block{
            ExpectToHear(recorder, "wxwx"),      Set(form["播放次数"], 2), ExpectSilence(recorder),
            Set(form["背景音乐"], Melody("yz")), Set(form["播放次数"], 0), ExpectToHear(recorder, "yzyz"),
        };
    };
    EXPECT_EQ(RunWindowMusic(Melody("wx"), playing, ExpectSilence(recorder)), "");
}

TEST(WaveMusic, AProgramPlaysWaveDataFromBytesAndFilesUntilItStops) {
    const ScratchFolder folder;
    SaveFile("once.wav", WaveFile(4000));
    const WaveRecorder recorder;
    double before = 0;
    const Outcome outcome = Program().Run({
        Cmd("改变目录", folder.Path()),
        Print(Cmd("播放音乐", WaveFile(3000), true)),
        Expect([&] { return Eventually([&] { return recorder.Plays(3000) > 2; }); }),
        Print(Cmd("播放音乐", "once.wav")),
        Expect([&] { return recorder.StaysSilent(3000) && Eventually([&] { return recorder.Plays(4000) >= 1; }); }),
        Expect([&] { return recorder.StaysSilent(4000) && recorder.Plays(4000) == 1; }),
        Do([&] { before = recorder.Plays(3000); }),
        Print(Cmd("播放音乐", WaveFile(3000), true)),
        Expect([&] { return Eventually([&] { return recorder.Plays(3000) > before + 1; }); }),
        Cmd("停止播放"),
        Expect([&] { return recorder.StaysSilent(3000); }),
    });
    EXPECT_EQ(Summary(outcome), "true true true");
}

TEST(WaveMusic, AWindowLoopsWaveDataUntilItCloses) {
    const WaveRecorder recorder;
    const auto playing = [&](Form&) {
        return Expect([&] { return Eventually([&] { return recorder.Plays(5000) > 2; }); });
    };
    EXPECT_EQ(RunWindowMusic(WaveFile(5000), playing, Expect([&] { return recorder.StaysSilent(5000); })), "");
}

// The system plays one wave at a time, so a window's wave that the program's has replaced takes nothing with it.
TEST(WaveMusic, AClosingWindowLeavesTheWaveThatReplacedItsOwn) {
    const WaveRecorder recorder;
    double before = 0;
    const auto playing = [&](Form&) {
        return Block{Expect([&] { return Eventually([&] { return recorder.Plays(5000) > 1; }); }),
                     Cmd("播放音乐", WaveFile(3000), true),
                     Expect([&] { return Eventually([&] { return recorder.Plays(3000) > 1; }); })};
    };
    const Block closed{Do([&] { before = recorder.Plays(3000); }),
                       Expect([&] { return Eventually([&] { return recorder.Plays(3000) > before + 2; }); }),
                       Cmd("停止播放"), Expect([&] { return recorder.StaysSilent(3000); })};
    EXPECT_EQ(RunWindowMusic(WaveFile(5000), playing, closed), "");
}

TEST(Mp3Music, AProgramReachesTheCompanionWhosePlayerEndsWithTheRun) {
    const ScratchFolder folder;
    EXPECT_EQ(Summary(Program().Run({Cmd("改变目录", folder.Path()), Cmd("播放MP3", 0, "x"),
                                     Cmd("播放MP3", -3, ArrayOf({"a", "", "b"}), "c")})),
              "");
    const Bytes calls = LoadFile("calls.txt").value_or(Bytes());
    EXPECT_EQ(AsChars(calls), "create a b c x0;play 1;remove 1;");
}

}  // namespace
}  // namespace corl::test
