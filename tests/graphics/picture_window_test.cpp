// The exported picture window, under a parent that is not the library's.
#include <gtest/gtest.h>

#include "graphics/picture_view.h"
#include "platform/file.h"
#include "platform/scope.h"
#include "support/library.h"
#include "support/pictures.h"

// The test program's own import of that function.
extern decltype(&CreateThread) importedCreateThread asm("__imp__CreateThread@24");

namespace corl::test {
namespace {

// 2 x 1: a red pixel on the left, then a green one on the right that takes its place.
Bytes Blinker(int delay) {
    // Disposal 3 puts back what was there before an image, so red vanishes when green appears. The
    // delay is in hundredths of a second: 5 means 50 ms for each image.
    return Join({GifHead(2, 1), GifExtension(3, delay), GifImage({0, 0, 1, 1}, {1, kGifEnd}), GifExtension(3, delay),
                 GifImage({1, 0, 2, 1}, {2, kGifEnd}), kGifTrailer});
}

class PictureWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent_.Create({PlainWindowClass(), "", WS_POPUP | WS_VISIBLE, 0, {10, 10, 110, 110}}));
        const PicParent parent{parent_.Handle()};
        // The rectangle is 4 x 3 pixels, the size of the drawings that Shown reads. The call
        // returns the window's handle and stores the object in window_, and the tests use both.
        const RECT rect{5, 5, 9, 8};
        handle_ = EXPORTED(CreatePicWnd)(&window_, WS_CHILD | WS_VISIBLE, &rect, &parent, 7, kWhite);
        ASSERT_TRUE(handle_ && window_);
    }

    bool Put(const Bytes& file) { return EXPORTED(PutData)(window_, file.data(), file.size()); }
    Drawing Shown() const { return ReadDrawing(ClientDc(handle_), {0, 0, 4, 3}); }
    // Painting is forced first, since Shown by itself reads whatever is on the window at that
    // moment.
    Drawing Painted() const { return UpdateWindow(handle_), Shown(); }

    // Without pumping messages: the animation needs none.
    bool ComesToShow(const Drawing& drawing) const {
        // Subtracting the unsigned tick counts stays right when the counter wraps. Looking about
        // every 2 ms is frequent enough to catch an image shown for 50 ms.
        for (const DWORD start = GetTickCount(); GetTickCount() - start < 10000; Sleep(2)) {
            if (Shown() == drawing) return true;
        }
        return false;
    }

    bool StandsStill() const {
        const Drawing drawing = Shown();
        // At least 150 ms pass, long enough for several images of Blinker(5), so a running
        // animation would be seen.
        for (int i = 0; i < 15; ++i) {
            Sleep(10);
            if (Shown() != drawing) return false;
        }
        return true;
    }

    // In place of the library's window, one of the same code in this program, whose view can be reached.
    PictureView& UseOwnWindow() {
        // The new window gets the same rectangle, so Shown still fits once handle_ is replaced.
        // Its blue background distinguishes its drawings from the white ones. window_ still refers
        // to the library's object, whose window is gone, so tests go through the returned view.
        DestroyWindow(handle_);
        own_.Create(WS_VISIBLE, {5, 5, 9, 8}, parent_.Handle(), 8, kBlue);
        handle_ = own_.Handle();
        return own_.View();
    }

    Window parent_;
    CPicWnd own_;
    HWND handle_ = nullptr;
    CPicWnd* window_ = nullptr;
};

TEST_F(PictureWindow, PlacesStillPicturesAndGifsByTheDrawWay) {
    const Bytes gif = Join({GifHead(2, 1), GifImage({0, 0, 2, 1}, {1, 2, kGifEnd}), kGifTrailer});
    // Way 0 keeps the top left corner, 1 stretches and 2 centres: (4 - 2) / 2 and (3 - 1) / 2 both
    // give 1. The values 4 and -1 are drawn like 2.
    const std::pair<int, Drawing> ways[] = {{0, "RGWW/WWWW/WWWW"},
                                            {1, "RRGG/RRGG/RRGG"},
                                            {2, "WWWW/WRGW/WWWW"},
                                            {4, "WWWW/WRGW/WWWW"},
                                            {-1, "WWWW/WRGW/WWWW"}};
    for (const Bytes& file : {BmpFileOf("RG"), gif}) {
        ASSERT_TRUE(Put(file));
        EXPECT_EQ(EXPORTED(IsGif)(window_), file == gif);
        // The width is in the low 32 bits and the height in the high ones, so this is 2 x 1.
        EXPECT_EQ(EXPORTED(GetPicSize)(window_), 0x100000002u);
        // An animated GIF has no block in its record, while the BMP has 2 * 3 bytes.
        EXPECT_EQ(EXPORTED(GetPicInfo)(window_)->size, file == gif ? 0u : 6u);
        for (const auto& [way, drawing] : ways) {
            EXPORTED(SetDrawWay)(window_, way);
            EXPECT_EQ(Painted(), drawing) << way;
        }
    }
    // Way 3 fits the window to its picture, and the border adds a pixel on each side. It applies
    // again to each picture put in later, as the change from 2 + 2 to 6 + 2 shows.
    SetWindowLongA(handle_, GWL_STYLE, WS_CHILD | WS_VISIBLE | WS_BORDER);
    EXPORTED(SetDrawWay)(window_, 3);
    EXPECT_EQ(Width(WindowRect(handle_)), 2 + 2);
    Put(BmpFileOf("RGBRGB"));
    EXPECT_EQ(Width(WindowRect(handle_)), 6 + 2);
}

TEST_F(PictureWindow, AFailedLoadEmptiesItButAnEmptyPathDoesNot) {
    const ScratchFolder folder;
    SaveFile("red.bmp", BmpFileOf("R"));
    const auto put = EXPORTED(PutFileName);
    // Loads that fail answer FALSE, while putting no bytes is a valid way to empty the window and
    // answers TRUE. Either way the old picture goes.
    const std::pair<std::function<int()>, int> emptiers[] = {
        {[&] { return put(window_, "missing"); }, FALSE},
        {[&] {
             return Put(Join({GifHead(1, 1), kGifTrailer}));
         },
         FALSE},
        {[&] { return Put({}); }, TRUE},
        {[&] { return EXPORTED(EmptyData)(window_), TRUE; }, TRUE}};
    for (const auto& [empty, answer] : emptiers) {
        EXPECT_TRUE(put(window_, "red.bmp"));
        // An empty or null path also answers FALSE, but the red picture stays, as the painting
        // below shows.
        EXPECT_FALSE(put(window_, "") || put(window_, nullptr));
        EXPECT_EQ(Painted(), "RWWW/WWWW/WWWW");
        EXPECT_EQ(empty(), answer);
        EXPECT_EQ(Painted(), "WWWW/WWWW/WWWW");
        EXPECT_FALSE(EXPORTED(GetPicInfo)(window_) || EXPORTED(GetPicSize)(window_));
    }
}

TEST_F(PictureWindow, AnAnimationStartsWithTheFirstPaintingAndStopsAndPlaysOnRequest) {
    const Drawing first = "RWWW/WWWW/WWWW", second = "WGWW/WWWW/WWWW";
    // The painting due since creation is done first. Otherwise it could not be told that loading
    // alone does not start the animation.
    UpdateWindow(handle_);
    ASSERT_TRUE(Put(Blinker(5)));
    EXPECT_TRUE(StandsStill());
    UpdateWindow(handle_);
    EXPECT_TRUE(ComesToShow(second) && ComesToShow(first) && ComesToShow(second));

    EXPORTED(Stop)(window_);
    EXPECT_TRUE(StandsStill());
    const Drawing stopped = Shown();
    // Blue is drawn over the window without its knowledge. The repaint has to restore the stopped
    // image from memory, and without the background being erased first.
    FillSolid(ClientDc(handle_), {0, 0, 4, 3}, kBlue);
    InvalidateRect(handle_, nullptr, FALSE);
    EXPECT_EQ(Painted(), stopped);

    EXPORTED(Play)(window_);
    // Whichever image it stopped at, the other is added to it, so both pixels show and the result
    // does not depend on timing.
    EXPECT_TRUE(ComesToShow("RGWW/WWWW/WWWW"));  // it draws over the image at which it stopped
}

TEST_F(PictureWindow, ReplacingOrDestroyingItEndsAnAnimationWithinItsDelay) {
    for (int i = 0; i < 20; ++i) {
        // 65535 hundredths of a second are almost eleven minutes, so the test would hang if
        // replacing a picture waited for the delay to pass.
        Put(Blinker(i % 2 ? 1 : 65535));
        UpdateWindow(handle_);
    }
    DestroyWindow(handle_);
    // The pointer outlives its window here, and calls with it must be answered like those with
    // null.
    for (CPicWnd* gone : {window_, static_cast<CPicWnd*>(nullptr)}) {
        EXPORTED(Play)(gone);
        EXPECT_FALSE(EXPORTED(IsGif)(gone) || EXPORTED(PutData)(gone, nullptr, 0));
    }
    const PicParent none{};
    const RECT rect{};
    // A child window without a parent cannot be created, and the failure must also reset window_,
    // which still held the old pointer.
    EXPECT_FALSE(EXPORTED(CreatePicWnd)(&window_, WS_CHILD, &rect, &none, 1, 0) || window_);
}

TEST_F(PictureWindow, AViewThatDoesNotAnimateShowsTheFirstImage) {
    PictureView& view = UseOwnWindow();
    view.SetAnimated(false);
    ASSERT_TRUE(view.PutData(Blinker(1)));
    // The still image covers the whole 2 x 1 screen, so the pixel that the first image leaves out
    // is black. In an animation the background would show there.
    EXPECT_EQ(Painted(), "RKBB/BBBB/BBBB");
    EXPECT_TRUE(view.IsGif() && view.GetPicInfo()->data && StandsStill());
}

// The six parameters and the calling convention must match CreateThread exactly, because callers
// reach this through the pointer meant for it.
HANDLE WINAPI RefuseThread(SECURITY_ATTRIBUTES*, SIZE_T, LPTHREAD_START_ROUTINE, void*, DWORD, DWORD*) {
    return nullptr;
}

TEST_F(PictureWindow, AnAnimationThatGetsNoThreadStaysIdle) {
    PictureView& view = UseOwnWindow();
    ASSERT_TRUE(view.PutData(Blinker(5)));
    {
        // The import is swapped just while the window paints, since the first painting is what
        // starts the animation. At the end of the block it is restored, so the later Play can get
        // its thread.
        const ScopedValue refusing(importedCreateThread, RefuseThread);
        UpdateWindow(handle_);
    }
    EXPECT_TRUE(StandsStill());
    view.Stop();
    view.Play();
    // Green without red can only be the second image, so the animation really ran on after the
    // refusal.
    EXPECT_TRUE(ComesToShow("BGBB/BBBB/BBBB"));
}

}  // namespace
}  // namespace corl::test
