/*
 * Plays songs through the library's exported functions and the classes behind them, and checks
 * what a recorder receives. Notes are letters, so the progress of a song reads as text. Playing
 * goes on beside the test, which therefore waits with Eventually, Hears, Ends and StaysSilent
 * instead of looking once. The fixture holds the recorder, the song's bytes and the player, and
 * frees the player while the other two still exist.
 */
#include <gtest/gtest.h>

#include "corl/midi.h"
#include "graphics/background_music.h"
#include "platform/file.h"
#include "support/library.h"
#include "support/sound.h"

namespace corl::test {
namespace {

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";

// A player of the real library.
class MidiPlayer : public testing::Test {
protected:
    ~MidiPlayer() override { EXPORTED(FreeMIDI)(player); }

    bool Load(Bytes file) {
        // The player lets go of the old song before its bytes are replaced. The new bytes stay in
        // the fixture, so they last as long as the player.
        EXPORTED(EmptyMIDIData)(player);
        song = std::move(file);
        return EXPORTED(PutMIDIData)(player, song.data(), song.size());
    }

    bool Play(bool loop = false) { return EXPORTED(PlayMIDI)(player, loop); }
    bool IsPlaying() { return EXPORTED(IsMIDIPlaying)(player); }
    bool Ends() {
        return Eventually([&] { return !IsPlaying(); });
    }

    MidiRecorder recorder;
    Bytes song;
    CMidiPlayer* player = EXPORTED(CreateMIDI)();
};

TEST_F(MidiPlayer, PlaysASongThroughAndThenAgain) {
    ASSERT_TRUE(Load(MidiFile({MelodyTrack("acegikmoqs"), MelodyTrack("bdfhjlnprt")})));
    EXPECT_TRUE(recorder.StaysSilent());
    EXPECT_EQ(recorder.Notes(), "");
    // A song that ended by itself plays from the top again without a ReStart.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(Play());
        ASSERT_TRUE(Ends());
    }
    EXPECT_EQ(recorder.Notes(), "abcdefghijklmnopqrstabcdefghijklmnopqrst");
}

TEST_F(MidiPlayer, LoopsUntilToldOtherwise) {
    ASSERT_TRUE(Load(Melody("abc")) && Play(true));
    EXPECT_TRUE(recorder.Hears("abcabcabcabc"));
    // The pass under way is still finished, so the notes end with a whole "abc".
    EXPORTED(SetInfinitePlay)(player, false);
    ASSERT_TRUE(Ends());
    EXPECT_TRUE(recorder.Notes().ends_with("abc"));
}

TEST_F(MidiPlayer, StartsFromTheBeginningAfterAStop) {
    ASSERT_TRUE(Load(Melody(kAlphabet, 8)) && Play() && recorder.Hears("abc"));
    EXPECT_TRUE(EXPORTED(StopMIDI)(player, true));
    EXPECT_FALSE(IsPlaying());
    EXPECT_TRUE(recorder.StaysSilent());
    const std::string before = recorder.Notes();
    EXPECT_TRUE(EXPORTED(ReStart)(player));
    ASSERT_TRUE(Play() && Ends());
    EXPECT_EQ(recorder.Notes(), before + std::string(kAlphabet));

    // Stopped with true, as above, the player can start again; stopped with false, it refuses to
    // play.
    EXPECT_TRUE(EXPORTED(StopMIDI)(player, false));
    EXPECT_FALSE(Play());
}

TEST_F(MidiPlayer, PausesAndContinuesWithoutLosingANote) {
    ASSERT_TRUE(Load(Melody(kAlphabet, 8)) && Play() && recorder.Hears("ab"));
    EXPECT_EQ(EXPORTED(PauseMIDI)(player), 0);
    EXPECT_TRUE(EXPORTED(IsMIDIPaused)(player) && IsPlaying());
    EXPECT_TRUE(recorder.StaysSilent());
    EXPECT_EQ(EXPORTED(ContinueMIDI)(player), 0);
    EXPECT_FALSE(EXPORTED(IsMIDIPaused)(player));
    // Play on a paused song continues it: in the end each letter has been heard exactly once.
    EXPORTED(PauseMIDI)(player);
    ASSERT_TRUE(Play() && Ends());
    EXPECT_EQ(recorder.Notes(), kAlphabet);
}

TEST_F(MidiPlayer, TempoStretchesTheSong) {
    EXPECT_EQ(EXPORTED(GetTempo)(player), 100);
    for (const int percent : {0, -5}) {
        EXPORTED(SetTempo)(player, percent);
        EXPECT_EQ(EXPORTED(GetTempo)(player), 1);
    }
    ASSERT_TRUE(Load(Melody(kAlphabet)));
    EXPORTED(SetTempo)(player, 25);
    ASSERT_TRUE(Play() && Ends());
    // From p to z are ten steps of 20 ms, and a quarter of the tempo makes them four times as
    // long.
    EXPECT_NEAR(recorder.MillisecondsBetween('p', 'z'), 800, 100) << "the song says 200";
}

TEST_F(MidiPlayer, SetsTheVolumeOnlyWhilePlaying) {
    EXPECT_EQ(EXPORTED(GetVolume)(player), 100);
    ASSERT_TRUE(Load(Melody("a")));
    EXPORTED(SetVolume)(player, 10);
    EXPECT_EQ(EXPORTED(GetVolume)(player), 100);
    ASSERT_TRUE(Play(true));
    EXPORTED(PauseMIDI)(player);
    // More than 100 counts as 100. The value sent is that share of 127, rounded down: 127 * 50 /
    // 100 = 63. The first and the last of the 16 channels must each receive it once.
    for (const auto& [asked, percent, value] : {std::array{50, 50, 63}, {150, 100, 127}, {0, 0, 0}}) {
        EXPORTED(SetVolume)(player, asked);
        EXPECT_EQ(EXPORTED(GetVolume)(player), percent);
        for (const int status : {0xB0, 0xBF})
            EXPECT_EQ(std::ranges::count(recorder.Messages(), status | 7 << 8 | value << 16), 1);
    }
}

TEST_F(MidiPlayer, TellsItsOwnerOfTheSongsVolumes) {
    // Declared before the player, so the window outlives it.
    const Owned<HWND, [](HWND window) { DestroyWindow(window); }> owner(
        CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    const Bytes file = MidiFile({{1, 0x90, 'a', 9, 1, 0xB3, 7, 64}});
    CMidiPlayer owned;
    ASSERT_TRUE(owned.LoadFromMemory(file, owner) && owned.Play(false));
    MSG message;
    ASSERT_TRUE(Eventually([&] { return PeekMessageA(&message, owner, 0x417, 0x417, PM_REMOVE); }));
    EXPECT_EQ(message.wParam, reinterpret_cast<WPARAM>(&owned));
    // Channel 3 is in the low word and its volume in the high one: 64 * 100 / 127 = 50. The other
    // fifteen channels are still at 100, so the average below is 1550 / 16 = 96.
    EXPECT_EQ(message.lParam, 3 | 50 << 16);
    EXPECT_EQ(owned.GetVolume(), (15 * 100 + 50) / 16);
}

TEST_F(MidiPlayer, ACorruptTrackIsRefusedEarlyAndEndsEvenALoopLate) {
    EXPECT_FALSE(Load(MidiFile({{0, 0xF1}})));
    EXPECT_FALSE(Play());
    ASSERT_TRUE(Load(MidiFile({MelodyTrack(kAlphabet), {61, 0xF1}})) && Play(true));
    ASSERT_TRUE(Ends());
    // The event at tick 61 is found corrupt only during playing. The fifteen notes before it are
    // heard, and the loop does not begin again.
    EXPECT_EQ(recorder.Notes(), "abcdefghijklmno");
}

TEST_F(MidiPlayer, BackgroundMusicComesAndGoesBesideAnotherPlayer) {
    ASSERT_TRUE(Load(Melody("ab")) && Play(true));
    // The music is destroyed after 0 to 27 ms, looping in every other round, so the end meets the
    // playing at different stages.
    for (int round = 0; round < 10; ++round) {
        BackgroundMusic music;
        music.Start(Melody("X", 1), round % 2);
        Sleep(round * 3);
    }
    EXPECT_TRUE(IsPlaying());
    // Its notes would otherwise mix with those awaited below.
    EXPORTED(EmptyMIDIData)(player);

    BackgroundMusic music;
    music.Start(Melody("YZ"), true);
    EXPECT_TRUE(recorder.Hears("YZYZYZ"));
    music.Stop();
    EXPECT_TRUE(recorder.StaysSilent());
}

TEST_F(MidiPlayer, RecognisesMidiAndToleratesANullPlayer) {
    const Bytes file = Melody("a");
    // Data must be longer than the four letters that mark it, while a file of just these four is
    // accepted.
    EXPECT_TRUE(EXPORTED(IsMIDIData)(file.data(), 5));
    EXPECT_FALSE(EXPORTED(IsMIDIData)(file.data(), 4) || EXPORTED(IsMIDIData)(file.data() + 1, 9) ||
                 EXPORTED(IsMIDIData)(nullptr, 9));
    const ScratchFolder folder;
    SaveFile("yes.mid", AsBytes("MThd"));
    SaveFile("no.mid", AsBytes("MTh"));
    EXPECT_TRUE(EXPORTED(IsMIDIFile)("yes.mid"));
    for (const char* path : {"no.mid", "missing.mid", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(EXPORTED(IsMIDIFile)(path));

    for (const auto query : {EXPORTED(IsMIDIPlaying), EXPORTED(IsMIDIPaused), EXPORTED(PauseMIDI),
                             EXPORTED(ContinueMIDI), EXPORTED(ReStart), EXPORTED(GetVolume), EXPORTED(GetTempo)}) {
        EXPECT_EQ(query(nullptr), 0);
    }
    for (const auto set : {EXPORTED(SetVolume), EXPORTED(SetTempo), EXPORTED(SetInfinitePlay)}) set(nullptr, 1);
    for (const auto release : {EXPORTED(EmptyMIDIData), EXPORTED(FreeMIDI)}) release(nullptr);
    EXPECT_FALSE(EXPORTED(PlayMIDI)(nullptr, 1) || EXPORTED(StopMIDI)(nullptr, 1) ||
                 EXPORTED(PutMIDIData)(nullptr, file.data(), file.size()));
}

TEST(WaveMusic, BackgroundMusicPlaysItsOwnCopyUntilItIsDestroyed) {
    const WaveRecorder recorder;
    {
        BackgroundMusic music;
        // The bytes passed are a temporary that is gone after this line, so the repeated plays
        // cannot depend on it.
        music.Start(WaveFile(1000), true);
        EXPECT_TRUE(Eventually([&] { return recorder.Plays(1000) > 2; }));
    }
    EXPECT_TRUE(recorder.StaysSilent(1000));
}

TEST(WaveMusic, AWaveThatWasCutShortPlaysWhatItHas) {
    const WaveRecorder recorder;
    Bytes wave = WaveFile(2000);
    // Offsets 4 and 40 hold the sizes of the whole file and of its sound data; both now claim far
    // more than there is.
    for (const int lengthField : {4, 40}) StoreAs(&wave[lengthField], 0x7FFFFF00);
    BackgroundMusic music;
    music.Start(wave, true);
    EXPECT_TRUE(Eventually([&] { return recorder.Plays(2000) > 2; }));
}

}  // namespace
}  // namespace corl::test
