#include "runtime/run_music.h"

#include <gtest/gtest.h>

#include "graphics/background_music.h"
#include "platform/file.h"
#include "support/library.h"
#include "support/sound.h"

namespace corl::test {
namespace {

TEST(MidiMusic, APlaylistSkipsWhatItCannotPlayAndPausesBetweenPieces) {
    const ScratchFolder folder;
    SaveFile("b.mid", Melody("B"));
    const MidiRecorder recorder;
    RunMusic music;
    music.PlayMidiList({"missing.mid", Melody("A"), MidiFile({{0, 0xF1}}), "b.mid"}, 2, 200);
    EXPECT_TRUE(recorder.Hears("ABAB"));
    EXPECT_TRUE(recorder.StaysSilent() && recorder.StaysSilent());
    EXPECT_EQ(recorder.Notes(), "ABAB");
    EXPECT_GE(recorder.MillisecondsBetween('A', 'B'), 200);
}

TEST(MidiMusic, NewMusicEndsThePlaylistButOtherDataDoesNot) {
    const MidiRecorder recorder;
    RunMusic music;
    music.PlayMidiList({Melody("a"), Melody("b")}, kPlayForever, 0);
    EXPECT_FALSE(music.PlayMusic(AsBytes("ID3 and so forth"), false));
    EXPECT_TRUE(recorder.Hears("ababa"));
    music.PlayMidiList({Melody("c")}, kPlayForever, 0);
    EXPECT_TRUE(recorder.Hears("ccc"));
    EXPECT_TRUE(music.PlayMusic(Melody("d"), true));
    EXPECT_TRUE(recorder.Hears("ddddd"));
    EXPECT_TRUE(std::ranges::is_sorted(recorder.Notes().substr(recorder.Notes().find('c'))));
    EXPECT_FALSE(music.PlayMusic(AsBytes("MThd?"), false));
    EXPECT_TRUE(recorder.StaysSilent());
}

TEST(MidiMusic, AStopIsPromptInAPieceInAnIntervalAndAfterTheEnd) {
    const std::pair<std::string, DWORD> cases[] = {{std::string(100, 'a'), 0}, {"b", 60'000}, {"c", 0}};
    for (const auto& [notes, interval] : cases) {
        const MidiRecorder recorder;
        RunMusic music;
        music.PlayMidiList({Melody(notes, 20)}, 1, interval);
        ASSERT_TRUE(recorder.Hears(notes.substr(0, 1)));
        Sleep(150);
        const DWORD start = GetTickCount();
        music.StopMusic();
        music.StopMusic();
        EXPECT_LT(GetTickCount() - start, 1500u);
        EXPECT_TRUE(recorder.StaysSilent());
    }
}

TEST(MidiMusic, AnEndlessPlaylistOfNothingUsableGivesUp) {
    const ScratchFolder folder;
    const MidiRecorder recorder;
    RunMusic music;
    music.PlayMidiList({"late.mid"}, kPlayForever, 0);
    Sleep(500);
    SaveFile("late.mid", Melody("a"));
    EXPECT_TRUE(recorder.StaysSilent());
    EXPECT_EQ(recorder.Notes(), "");
}

TEST(MidiMusic, TheEndOfAWindowsMusicDoesNotCutAPieceShort) {
    const MidiRecorder recorder;
    RunMusic music;
    music.PlayMidiList({Melody("a" + std::string(100, 'b'), 20), Melody("Z")}, 1, 0);
    ASSERT_TRUE(recorder.Hears("a"));
    BackgroundMusic().Start(Melody("w"), false);
    Sleep(500);
    EXPECT_EQ(recorder.Notes().find('Z'), std::string::npos);
}

TEST(WaveMusic, AWaveReplacesTheLastAndOutlivesMidi) {
    const WaveRecorder recorder;
    RunMusic music;
    EXPECT_TRUE(music.PlayMusic(WaveFile(3000), true));
    music.PlayMusic(Melody("a"), false);
    const double before = recorder.Plays(3000);
    EXPECT_TRUE(Eventually([&] { return recorder.Plays(3000) > before + 2; }));
    EXPECT_TRUE(music.PlayMusic(WaveFile(4000), false));
    EXPECT_TRUE(recorder.StaysSilent(3000));
    Eventually([&] { return recorder.Plays(4000) >= 1; });
    EXPECT_EQ(recorder.Plays(4000), 1);
}

TEST(Mp3Music, EveryPlayerOfTheCompanionIsRemovedOnce) {
    const ScratchFolder folder;
    CModuleLoader module, missing;
    module.Init("tunemod");
    missing.Init("absent");
    {
        RunMusic music;
        music.PlayMp3List(missing, {"x"}, 1);
        music.PlayMp3List(module, {"一.mp3", "b"}, kPlayForever);
        music.PlayMp3List(module, {"bad"}, 1);
        music.PlayMp3List(module, {"c"}, 3);
        music.StopMusic();
        music.StopMusic();
        music.PlayMp3List(module, {"d"}, 1);
    }
    EXPECT_EQ(
        AsChars(LoadFile("calls.txt").value()),
        "create 一.mp3 b x0;play 1;remove 1;create bad x1;create c x3;play 2;remove 2;create d x1;play 3;remove 3;");
}

}  // namespace
}  // namespace corl::test
