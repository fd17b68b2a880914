/*
 * Checks how decoded pictures reach a device context, and how pixels are taken back out of one as
 * BMP files or as a region. Small pictures are spelled as letters, drawn on a memory surface and
 * read back as letters, with a dot where nothing was drawn. Prepared drawing depends on order:
 * BeginDrawPic fills a context, DrawPic may use it repeatedly, and EndDrawPic releases it. The
 * snapshot tests compare whole files or their sizes, and use a real window for its frame, its
 * client area and the screen.
 */
#include <gtest/gtest.h>

#include "graphics/picture.h"
#include "graphics/snapshot.h"
#include "platform/window.h"
#include "support/library.h"
#include "support/pictures.h"

namespace corl::test {
namespace {

TEST(PictureDrawing, APreparedPictureIsDrawnStretchedAndCombinedUntilItIsEnded) {
    const Picture picture(BmpFileOf("RG"));
    const Surface surface(4, 3);
    const PicDevice device{surface};
    DrawPicContext context;
    ASSERT_TRUE(EXPORTED(BeginDrawPic)(&device, &picture, &context));
    // A size of -1 means the picture's own, so this gives .RG. in the top row. The second call
    // stretches it to 4 x 2 in the rows below. The third inverts RG over the middle of the last
    // row, where equal colours cancel to black: RRGG becomes RKKG.
    EXPECT_TRUE(EXPORTED(DrawPic)(&context, 1, 0, -1, -1, SRCCOPY));
    EXPORTED(DrawPic)(&context, 0, 1, 4, 2, SRCCOPY);
    EXPORTED(DrawPic)(&context, 1, 2, -1, -1, SRCINVERT);
    EXPECT_EQ(surface.Read(), ".RG./RRGG/RKKG");

    // The handle is copied first because ending clears the context. A size of 0 then shows that
    // the bitmap itself is gone.
    const HBITMAP bitmap = context.bitmap;
    EXPORTED(EndDrawPic)(&context);
    EXPECT_FALSE(context.dc || context.bitmap || BitmapSize(bitmap).cx);
}

TEST(PictureDrawing, RecordsThatPromiseMoreThanTheyHoldAreRefused) {
    std::uint8_t block[12]{};
    const Surface surface(1, 1);
    const PicDevice device{surface};
    // The 12 bytes fall short of 2 * 3 * 3 = 18 for the BMP. 17 monochrome pixels take 4 bytes a
    // row, so four rows need 16. The GIF has no block and the icon no handle.
    for (const PicInfo& record : {PicInfo{}, PicInfo{PicKind::Bmp, 0, 2, nullptr, block, 12},
                                  PicInfo{PicKind::Bmp, 2, 3, nullptr, block, 12}, PicInfo{PicKind::Gif, 2, 2},
                                  PicInfo{PicKind::MonoPcx, 17, 4, nullptr, block, 12}, PicInfo{PicKind::Icon, 2, 2}}) {
        // The context starts with a device context in it, so the check also shows that a refusal
        // clears it.
        DrawPicContext context{surface};
        EXPECT_FALSE(BeginDrawPic(&device, &record, &context) || context.dc);
    }
}

TEST(PictureDrawing, ABackgroundFillsItsRectangleWithinTheClip) {
    const RECT rect{1, 0, 6, 3}, all{0, 0, 7, 3};
    // The clip does not move the tiles: at x = 4, three pixels into the rectangle, the second
    // column of the picture is due, so the row starts with K. A picture of 10 x 2 is too wide for
    // the five columns and is halved to 5 x 1, at the top edge. Without a usable picture the
    // colour alone fills the part shared by rectangle and clip.
    const std::tuple<int, Bytes, RECT, Drawing> cases[] = {
        {kPictureAtTopLeft, BmpFileOf("RG/BK"), all, ".RGWWW./.BKWWW./.WWWWW."},
        {kPictureTiled, BmpFileOf("RG/BK"), all, ".RGRGR./.BKBKB./.RGRGR."},
        {kPictureTiled, BmpFileOf("RG/BK"), {4, 1, 7, 3}, "......./....KB./....GR."},
        {kPictureCentred, BmpFileOf("RG"), all, ".WWWWW./.WRGWW./.WWWWW."},
        {kPictureCentred, BmpFileOf("RRGGGGGGBB/RRGGGGGGBB"), all, ".RGGGB./.WWWWW./.WWWWW."},
        {kPictureTiled, Join({GifHead(0, 0), GifImage({0, 0, 1, 1}, {1})}), all, ".WWWWW./.WWWWW./.WWWWW."},
        {kPictureTiled, {}, {0, 0, 3, 1}, ".WW..../......./......."},
    };
    for (const auto& [mode, file, clip, drawing] : cases) {
        const Surface surface(7, 3);
        PaintPictureBackground(mode, surface, Picture(file), rect, clip, kWhite);
        EXPECT_EQ(surface.Read(), drawing);
    }
}

TEST(PictureDrawing, ARegionCoversWhatIsNotTransparent) {
    Drawing chequered;  // more rectangles in a row than one batch holds
    // Each row has 4100 pixels. Adding the row number shifts the second one by a pixel, so it
    // starts with R, and no two reds touch along a row: 2050 separate rectangles in each.
    for (int i = 0; i < 2 * 4100; ++i) chequered += i == 4100 ? "/R" : (i + i / 4100) % 2 ? "R" : "B";
    for (Drawing drawing : {Drawing("BRRB/BRRB/RBBR/BBBB/RBBR/RRRR"), Drawing("BB"), chequered}) {
        const Picture picture(BmpFileOf(drawing));
        const Region region = PicDataToRegion(BmpFileOf(drawing), kBlue);
        // A picture that is wholly transparent, such as BB, still gives a region, but an empty
        // one.
        ASSERT_TRUE(region);
        const Surface surface(picture.width, picture.height);
        FillRgn(surface, region, Brush(CreateSolidBrush(kRed)));
        std::ranges::replace(drawing, 'B', '.');
        EXPECT_TRUE(surface.Read() == drawing) << drawing.substr(0, 30);
    }
    EXPECT_FALSE(PicDataToRegion(AsBytes("no picture"), kBlue));
}

std::pair<int, int> SizeOfBmp(const Bytes& file) {
    const Picture picture(file);
    return {picture.width, picture.height};
}

TEST(Snapshots, AreBmpFilesOfTheWantedSize) {
    const Bitmap bitmap = PicDataToBitmap(BmpFileOf("RG/BW"));
    constexpr int kImageSizeField = 34;
    // The image size is 2 rows of 6 bytes padded to 8. In the next check 4 pixels need no padding,
    // so it is 2 * 12 = 24, and the height 0 keeps the bitmap's own.
    EXPECT_EQ(BitmapToBmpData(bitmap), Patched(BmpFileOf("RG/BW"), kImageSizeField, 16));
    EXPECT_EQ(BitmapToBmpData(bitmap, 4, 0), Patched(BmpFileOf("RRGG/BBWW"), kImageSizeField, 24));

    const Surface surface(100, 50);
    // Negative sizes are percentages: -50 halves 50 to 25. -5 gives 10 of 100 pixels, so it counts
    // as ten percent.
    EXPECT_EQ(SizeOfBmp(CaptureDcToBmp(surface, {100, 50}, -5, -50)), std::pair(10, 25));
    // Ten percent of two pixels is less than one, which leaves no image. INT_MIN below has no
    // positive counterpart in an int.
    EXPECT_EQ(BitmapToBmpData(bitmap, -10, 0), Bytes());
    EXPECT_EQ(BitmapToBmpData(bitmap, INT_MIN, INT_MAX), Bytes());
    EXPECT_EQ(BitmapToBmpData(nullptr, 5, 5), Bytes());
}

TEST(Snapshots, TakeAWindowItsClientAreaOrTheScreen) {
    Window window;
    ASSERT_TRUE(window.Create({PlainWindowClass(), "", WS_POPUP | WS_BORDER | WS_VISIBLE, 0, {20, 20, 60, 50}}));
    FillSolid(ClientDc(window.Handle()), window.ClientRect(), kGreen);
    const Bytes client = CaptureClientToBmp(window.Handle());
    // The window is 40 x 30, and its border takes one pixel on each side.
    EXPECT_EQ(SizeOfBmp(client), std::pair(38, 28));
    EXPECT_EQ(Bytes(client.begin() + 54, client.begin() + 57), (Bytes{0, 255, 0}));
    EXPECT_EQ(SizeOfBmp(CaptureWindowToBmp(window.Handle())), std::pair(40, 30));
    EXPECT_EQ(SizeOfBmp(CaptureScreenToBmp(0, 10)), std::pair(GetSystemMetrics(SM_CXSCREEN), 10));
    window.Destroy();
    EXPECT_EQ(CaptureWindowToBmp(window.Handle()), Bytes());
}

}  // namespace
}  // namespace corl::test
