/*
 * Checks gradient filling pixel by pixel on small surfaces. ColourAt is tested against worked
 * numbers and then serves as the yardstick for rectangles drawn in each direction, while frames
 * and refused arguments are compared as text with one letter a pixel. The last test saves a built
 * fill, damages the bytes and loads them again.
 */
#include "graphics/gradient.h"

#include <gtest/gtest.h>

#include "support/pictures.h"

namespace corl::test {
namespace {

constexpr COLORREF kRedToBlue[] = {kRed, kBlue}, kThree[] = {kRed, kGreen, kBlue};

TEST(Gradients, TheScaledDifferenceIsTruncatedAndThenAdded) {
    EXPECT_EQ(CGradientFill::ColourAt(kRedToBlue, 0, 100), kRed);
    // Half of the way from 255 to 0 is -127.5, cut to -127 and added to 255, which gives 128; blue
    // rises from 0 to 127.
    EXPECT_EQ(CGradientFill::ColourAt(kRedToBlue, 50, 100), RGB(128, 0, 127));
    EXPECT_EQ(CGradientFill::ColourAt(kRedToBlue, 99, 100), RGB(3, 0, 252));
    // With 101 positions the two stretches are 50 long, so 50 is exactly the second colour and the
    // position left over, 100, gets the last.
    EXPECT_EQ(CGradientFill::ColourAt(kThree, 50, 101), kGreen);
    EXPECT_EQ(CGradientFill::ColourAt(kThree, 100, 101), kBlue);
    EXPECT_EQ(CGradientFill::ColourAt(kThree, 1, 1), kRed);
}

TEST(Gradients, EachDirectionColoursEveryPixelOfTheClipAndNoOther) {
    constexpr int w = 120, h = 60;
    // Only columns 5 to 116 and rows 1 to 57 lie in both, yet the gradient is measured from the
    // rectangle's own corner: pixel (5, 1) has x = 8 and y = 3.
    const RECT rect = RectAt(-3, -2, w, h), clip{5, 1, 200, 200};
    for (int direction = 1; direction <= 8; ++direction) {
        const Surface surface(w, h);
        ASSERT_TRUE(CGradientFill::DrawRect(surface, rect, &clip, direction, kThree));
        Bytes expected;
        for (int i = 0; i < w * h; ++i) {
            const POINT at{i % w, i / w};
            const int x = at.x - rect.left, y = at.y - rect.top, fromRight = w - 1 - x, fromBottom = h - 1 - y;
            const int positions[] = {
                y, x, x + y, fromRight + y, fromBottom, fromRight, fromRight + fromBottom, x + fromBottom};
            const int lengths[] = {h, w, 2 * h, 2 * h};
            const COLORREF colour =
                PtInRect(&rect, at) && PtInRect(&clip, at)
                    ? CGradientFill::ColourAt(kThree, positions[direction - 1], lengths[(direction - 1) % 4])
                    : Surface::kBlank;
            expected.insert(expected.end(), {GetBValue(colour), GetGValue(colour), GetRValue(colour)});
        }
        EXPECT_TRUE(surface.Pixels() == expected) << direction;
    }
}

TEST(Gradients, BadArgumentsDrawNothingAndAVastOneCostsOnlyWhatShows) {
    const Surface surface(2, 1);
    EXPECT_FALSE(CGradientFill::DrawRect(surface, {0, 0, 2, 1}, nullptr, 9, kThree));
    EXPECT_FALSE(CGradientFill::DrawRect(surface, {0, 0, 2, 1}, nullptr, 1, std::span(kThree, 1)));
    EXPECT_FALSE(CGradientFill::DrawRect(surface, {0, 0, 0, 1}, nullptr, 1, kThree));
    EXPECT_EQ(surface.Read(), "..");
    EXPECT_TRUE(CGradientFill::DrawRect(surface, {0, 0, INT_MAX, INT_MAX}, nullptr, kFromTopLeft, kThree));
    EXPECT_EQ(surface.Read(), "RR");
    // Exclusive or of red with the red already there gives black.
    CGradientFill::DrawRect(surface, {1, 0, 2, 1}, nullptr, kFromTop, kThree, SRCINVERT);
    EXPECT_EQ(surface.Read(), "RK");
}

TEST(Gradients, AFrameHasMitredCornersAndLeavesTheClippingAsItWas) {
    // With a colour for each pixel of the thickness, and one to spare, no pixel is a blend.
    const auto frame = [](const RECT& rect, int shape, int mode, SIZE thickness = {2, 2}) {
        const Surface surface(6, 5);
        // GetClipRgn copies nothing when no clip region is set, and the comparison below would
        // then hold for two untouched regions.
        IntersectClipRect(surface, 0, 0, 6, 9);
        const Region before(CreateRectRgn(0, 0, 0, 0)), after(CreateRectRgn(0, 0, 0, 0));
        GetClipRgn(surface, before);
        const bool drawn = CGradientFill::DrawShaped(surface, rect, shape, nullptr, thickness, kThree, mode);
        GetClipRgn(surface, after);
        EXPECT_TRUE(EqualRgn(before, after));
        return drawn ? surface.Read() : "refused";
    };
    const Drawing plain = "RRRRRR/RGGGGG/RG..RG/RGRRRG/RGGGGG";
    EXPECT_EQ(frame({0, 0, 6, 5}, kFrameInsideRect, 1), plain);
    // Grown by the thickness of 2 on each side, this is the rectangle of the line above.
    EXPECT_EQ(frame({2, 2, 4, 3}, kFrameAroundRect, 1), plain);
    // The 99 is limited to 2, half of the height of 5. By the same rule a width of 1 leaves no
    // thickness at all and is refused.
    EXPECT_EQ(frame({0, 0, 6, 5}, kFrameInsideRect, 1, {2, 99}), plain);
    EXPECT_EQ(frame({0, 0, 6, 5}, kFrameInsideRect, 11).substr(14, 6), "BG..BG");
    EXPECT_EQ(frame({0, -50, 8, 50}, kFrameInsideRect, 111, {4, 1}).substr(0, 6), "BGRGBG");
    for (const int mode : {0, 1001}) EXPECT_EQ(frame({0, 0, 6, 5}, kFrameInsideRect, mode), "refused");
    EXPECT_EQ(frame({0, 0, 1, 5}, kFrameInsideRect, 1), "refused");
}

TEST(Gradients, TheSavedFormRebuildsItsArea) {
    const auto saved = [](CGradientFill& fill) {
        Archive archive;
        fill.Serialize(archive);
        return archive.Stored();
    };
    CGradientFill fill;
    const auto load = [&](const Bytes& bytes) {
        Archive archive(bytes);
        fill.Serialize(archive);
    };
    const Bytes empty{0x42, 0x4A, 0, 0, 0, 0};
    EXPECT_EQ(saved(fill), empty);

    const RECT area{1, -5, 9, 1};
    ASSERT_TRUE(fill.Build(kFromLeft, 3, 4, kThree, &area));
    // The area is stored as cut to the fill of 3 by 4: {1, -5, 9, 1} becomes {1, 0, 3, 1}.
    const Bytes form =
        Join({{0x42, 0x4A}, ToBytes(BytesOf(std::array{2, 3, 4, 3, 1, 0, 3, 1})), ToBytes(BytesOf(kThree))});
    EXPECT_EQ(saved(fill), form);

    // A wrong first byte, a shortened form and a colour count of -1. Each failed load must leave
    // the fill empty, not half read.
    for (const Bytes& damaged : {Patched<BYTE>(form, 0, 0), Cut(form, 1), Patched(form, 14, -1)}) {
        EXPECT_THROW(load(damaged), DamagedData);
        EXPECT_EQ(saved(fill), empty);
    }
    load(form);
    const Surface surface(4, 1);
    EXPECT_TRUE(fill.Draw(surface, 2, 0));
    // The corner of the area, not of the whole fill, lands at 2, so the fill's columns 1 and 2
    // appear: green and blue.
    EXPECT_EQ(surface.Read(), "..GB");
}

}  // namespace
}  // namespace corl::test
