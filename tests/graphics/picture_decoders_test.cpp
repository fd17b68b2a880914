// Block layouts, and odd or damaged files, from bytes written by hand.
#include <gtest/gtest.h>

#include "graphics/decoders/decoders.h"
#include "graphics/decoders/gif.h"
#include "graphics/picture.h"
#include "support/pictures.h"

namespace corl::test {
namespace {

// These are byte offsets from the start of the file, so the BMP ones include the 14-byte file
// header: the width is the second field of the DIB header, at 14 + 4 = 18.
enum BmpField { kDataOffset = 10, kHeaderSize = 14, kBmpWidth = 18, kBmpHeight = 22, kBits = 28, kCompression = 30 };
enum PcxField { kPlanes = 65, kLineSize = 66 };
// The screen header of 13 bytes and a table of four colours put the first image at 13 + 12 = 25.
// Its code size follows the ten bytes of the image descriptor.
constexpr int kColoursUsed = 46, kGifFlags = 10, kGifCodeSize = 25 + 10;

// 2 x 1 with 8 bits: a blue pixel, and one past its table of two colours, behind a gap of two bytes.
Bytes IndexedBmp() {
    // Cutting the eight bytes of pixels leaves the 54 bytes of headers. Two table entries of four
    // bytes reach 62, and the gap puts the data at 64. Neither entry is pure black, so the black
    // expected for index 7 is not taken from the table.
    const Bytes head = Patched(Patched(Cut(BmpFileOf("KK"), 8), kDataOffset, 64), kColoursUsed, 2);
    return Join({Patched<WORD>(head, kBits, 8), {1, 1, 1, 0, 255, 0, 0, 0}, {9, 9}, {1, 7, 0, 0}});
}

Bytes PcxFile(int bits, int width, int height, int lineSize, const Bytes& data) {
    Bytes head{10, 3, 1, static_cast<BYTE>(bits), 0, 0, 0, 0};
    // PCX stores the last column and row instead of a size, so a width of 3 is written as 2.
    AppendAs(head, MAKELONG(width - 1, height - 1));
    head.resize(128);
    return Join({Patched<WORD>(Patched<BYTE>(head, kPlanes, 1), kLineSize, lineSize), data});
}

Bytes GifFile(int width, int height, const Bytes& codes, bool interlaced = false) {
    return Join({GifHead(width, height), GifImage({0, 0, width, height}, codes, interlaced), kGifTrailer});
}

// One image of 2 x 1 pixels in 32 bits, blue and red, without a mask.
Bytes IconFile(int claimedSize = 48) {
    // The directory takes 6 + 16 = 22 bytes, which is the offset written behind the claimed size.
    // The DIB header gives height 2 for a single row because an icon's height counts colours and
    // mask together. Its 40 bytes and 8 of pixels make 48, so a claim of 47 or 49 is wrong by one
    // byte.
    Bytes file{0, 0, 1, 0, 1, 0, 2, 1, 0, 0, 1, 0, 32, 0};
    AppendAs(file, std::array{claimedSize, 22});
    AppendAs(file, DibHeader{.width = 2, .height = 2, .bitCount = 32});
    return Join({file, {255, 0, 0, 255, 0, 0, 255, 255}});
}

Drawing Drawn(const Bytes& file) {
    const Picture picture(file);
    // This word takes the place of a drawing, so one comparison serves refused files too.
    if (!picture) return "refused";
    const Surface surface(picture.width, picture.height);
    DrawPicRop(picture, surface, 0, 0);
    return surface.Read();
}

TEST(PictureDecoders, KindsAreToldByTheFirstSixBytes) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at which a plain C string would end. Escapes are octal,
    // so \10 is 8 bits per pixel. The icon count is little-endian: "\0\1" means 256 images and is
    // accepted, while a count of 0 is not. "BM..." fails because it has five bytes. One bit per
    // pixel is accepted with PCX version 3 but not with version 5.
    const std::pair<std::string_view, int> cases[] = {
        {"\xFF\xD8...."sv, 1}, {"BM...."sv, 2},       {"\0\0\1\0\0\1"sv, 3}, {"\0\0\2\0\1\0"sv, 4}, {"GIF87a"sv, 5},
        {"\n\5\1\10.."sv, 6},  {"\n\3\1\1.."sv, 7},   {"BM..."sv, 0},        {"BA...."sv, 0},       {"GIF88a"sv, 0},
        {"\n\6\1\10.."sv, 0},  {"\0\0\1\0\0\0"sv, 0}, {"\n\5\1\1.."sv, 0}};
    for (const auto& [head, kind] : cases) {
        EXPECT_EQ(GetPicDataType(AsBytes(head).data(), head.size()), PicKind(kind)) << testing::PrintToString(head);
    }
}

TEST(PictureDecoders, BlocksHaveTheLayoutsThatHostsRead) {
    // Rows go from the bottom up, in blue, green, red order and without the file's padding: 2 * 2
    // * 3 = 12 bytes, where the file holds 16.
    EXPECT_EQ(DecodeBmp(BmpFileOf("RG/BW")).block, (Bytes{255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 255, 0}));

    const Bytes gif = DecodeGif(GifFile(1, 2, {kGifClear, 1, 2, kGifEnd})).block;
    ASSERT_EQ(gif.size(), 4 * 2 + 25640u);
    // A DIB header of ten ints comes first. The height -2 means top-down rows, and 0x80001 is one
    // plane in the low word and 8 bits in the high one. Behind it, colours 0 to 2 are black, red
    // and green.
    EXPECT_EQ((LoadAs<std::array<int, 13>>(gif.data())),
              (std::array{40, 1, -2, 0x80001, 0, 0, 0, 0, 256, 256, 0, 0xFF0000, 0xFF00}));
    // Pixels start at 40 + 256 * 4 = 1064. Each row of one pixel is padded to four bytes, so it
    // reads as an int that equals its index.
    EXPECT_EQ((LoadAs<std::array<int, 2>>(&gif[1064])), (std::array{1, 2}));

    // 0xC0 is a pixel, and a run ends with its line.
    const Bytes pcx = DecodePcx(PcxFile(8, 3, 2, 3, {0xC0, 0xC5, 7, 1, 2, 3, 12, 0x11, 0x22, 0x33})).block;
    ASSERT_EQ(pcx.size(), 4 * 2 + 1064u);
    EXPECT_EQ((LoadAs<std::array<int, 11>>(pcx.data())), (std::array{40, 3, -2, 0x80001, 0, 0, 0, 0, 0, 0, 0x112233}));
    // 0xC5 asks for five sevens, but after 0xC0 the line of three has room for two. The next line
    // then starts at 1, and both rows are padded to four bytes.
    EXPECT_EQ(Bytes(pcx.begin() + 1064, pcx.end()), (Bytes{0xC0, 7, 7, 0, 1, 2, 3, 0}));

    // The monochrome block has no header, and its rows are padded to an even number of bytes: 20
    // pixels need 3 bytes and take 4. In the next check 9 pixels need 2, so the last two bytes of
    // each stored line are dropped.
    EXPECT_EQ(DecodePcx(PcxFile(1, 20, 2, 3, {1, 2, 3, 4, 5, 6})).block, (Bytes{1, 2, 3, 0, 4, 5, 6, 0}));
    EXPECT_EQ(DecodePcx(PcxFile(1, 9, 2, 4, {1, 2, 3, 4, 5, 6, 7, 8})).block, (Bytes{1, 2, 5, 6}));
}

TEST(PictureDecoders, OddFilesAreDrawnSoundly) {
    const Bytes twoReds{kGifClear, 1, 1, kGifEnd};
    // Without a palette PCX indexes are greys, so 128 is drawn as the dot. Four interlaced rows
    // are stored in the order 0, 2, 1, 3, which turns the indexes 1, 0, 2, 1 into R, G, K, R.
    // kGifEnd + 1 is the first free code: used before it is defined, it means the previous string
    // plus its own first pixel, here GG. In the offset case the image lands at the top left and
    // its transparent index 1 is still drawn red.
    const std::tuple<const char*, Bytes, Drawing> cases[] = {
        {"gap, and index past the table", IndexedBmp(), "BK"},
        {"last row without padding", Cut(BmpFileOf("R/G"), 1), "R/G"},
        {"long lines, no palette", PcxFile(8, 2, 2, 10, {0, 0xC9, 255, 128, 0xC9, 0}), "KW/.K"},
        {"cut within a run", PcxFile(8, 2, 2, 2, {0xC2, 255, 128, 0xC1}), "WW/.K"},
        {"2 interlaced rows", GifFile(1, 2, {kGifClear, 1, 2, kGifEnd}, true), "R/G"},
        {"4 interlaced rows", GifFile(1, 4, {kGifClear, 1, 0, 2, 1, kGifEnd}, true), "R/G/K/R"},
        {"second clear", GifFile(2, 1, {kGifClear, kGifClear, 1, 2, kGifEnd}), "RG"},
        {"end behind a clear", GifFile(3, 1, {2, kGifClear, kGifEnd, 1}), "GKK"},
        {"code not yet in the table", GifFile(4, 1, {kGifClear, 2, kGifEnd + 1, 1, kGifEnd}), "GGGR"},
        {"index past the table", GifFile(2, 1, {kGifClear, 99, 1, kGifEnd}), "KR"},
        {"too many pixels, no end", Cut(GifFile(2, 1, {kGifClear, 1, 2, 2, 2}), 2), "RG"},
        {"offset and transparency", Join({GifHead(3, 2), GifExtension(0, 0, 1), GifImage({1, 1, 3, 2}, twoReds)}),
         "RRK/KKK"},
        {"icon without a mask", IconFile(), "BR"},
    };
    for (const auto& [what, file, drawing] : cases) EXPECT_EQ(Drawn(file), drawing) << what;
}

TEST(PictureDecoders, DamagedAndUnsupportedFilesGiveNoPicture) {
    const Bytes bmp = BmpFileOf("RG/BW"), pcx = PcxFile(8, 2, 1, 2, {1, 2});
    const Bytes codes{kGifClear, 1, kGifEnd}, gif = GifFile(1, 1, codes), image = GifImage({0, 0, 1, 1}, codes);
    // Each file breaks one rule. 0x55555556 * 3 is 0x100000002, which is 2 in 32 bits and would
    // pass a careless size check. With 257 colours the table ends at 54 + 1028 = 1082, so data at
    // 1100 is clear of it and the count alone is at fault. Directly behind a clear there is no
    // previous string that kGifEnd + 1 could extend. 65535 * 65535 is 4294836225, beyond a signed
    // 32-bit int.
    const std::pair<const char*, Bytes> cases[] = {
        {"no width", Patched(bmp, kBmpWidth, 0)},
        {"no height", Patched(bmp, kBmpHeight, 0)},
        {"top-down", Patched(bmp, kBmpHeight, -2)},
        {"a row size that wraps", Patched(bmp, kBmpWidth, 0x55555556)},
        {"more rows than bytes", Patched(bmp, kBmpHeight, 3)},
        {"short header", Patched(bmp, kHeaderSize, 12)},
        {"header past the file", Patched(bmp, kHeaderSize, -10)},
        {"data within the table", Patched(IndexedBmp(), kDataOffset, 60)},
        {"16 bits", Patched<WORD>(bmp, kBits, 16)},
        {"32 bits", Patched<WORD>(bmp, kBits, 32)},
        {"RLE", Patched(IndexedBmp(), kCompression, BI_RLE8)},
        {"257 colours", Join({Patched(Patched(IndexedBmp(), kColoursUsed, 257), kDataOffset, 1100), Bytes(1100)})},
        {"3 planes", Patched<BYTE>(pcx, kPlanes, 3)},
        {"short lines", Patched<WORD>(pcx, kLineSize, 1)},
        {"short monochrome lines", PcxFile(1, 9, 1, 1, {1, 2})},
        {"a PCX header alone", Cut(pcx, 2)},
        {"a trailer alone", Join({GifHead(1, 1), kGifTrailer})},
        {"unknown extension", Join({GifHead(1, 1), {0x21, 0x55, 0}, image})},
        {"no colours", Join({Patched<BYTE>(Cut(GifHead(1, 1), 12), kGifFlags, 0), image})},
        {"code size 0", Patched<BYTE>(gif, kGifCodeSize, 0)},
        {"code size 12", Patched<BYTE>(gif, kGifCodeSize, 12)},
        {"unknown code behind a clear", GifFile(1, 1, {kGifClear, 200, kGifEnd})},
        {"a code that is its own prefix", GifFile(9, 1, {kGifClear, kGifEnd + 1, 1, kGifEnd + 1, kGifEnd})},
        {"data that runs out", GifFile(9, 1, {kGifClear, 1})},
        {"4 GB of pixels", GifFile(65535, 65535, codes)},
        {"a JPEG without image", {0xFF, 0xD8, 0xFF, 0xD9, 0, 0}},
        {"icon under 40 bytes", IconFile(39)},
        {"icon without its pixels", IconFile(47)},
        {"icon past the file", IconFile(49)},
    };
    for (const auto& [what, file] : cases) EXPECT_EQ(Drawn(file), "refused") << what;
    // The unpatched files must load, or the refusals above would prove nothing about the patches.
    for (const Bytes& file : {bmp, pcx, gif}) EXPECT_TRUE(Picture(file));
}

TEST(PictureDecoders, AnimationsComposeByIndexAndDisposalAndGoRound) {
    // Bytes behind the end code and a further data block have to be skipped, or the next image
    // would be looked for in the wrong place. The cut removes the closing zero so that the block
    // of two nines can follow.
    const Bytes padded = Join({Cut(GifImage({0, 0, 3, 1}, {kGifClear, 2, 2, 2, kGifEnd, 0, 0}), 1), {2, 9, 9, 0}});
    // The flag 0x80 announces a local table of two colours, so index 0 is blue here and black
    // elsewhere. Code size 7 makes codes 8 bits wide at first, which lets them be written as whole
    // bytes.
    const Bytes localBlue = Join({{0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x80}, {0, 0, 255, 0, 0, 0}, {7, 2, 0, kGifEnd, 0}});
    const Bytes file = Join({GifHead(4, 1), padded,                                           //
                             GifExtension(3, 7, 1), GifImage({0, 0, 2, 1}, {1, 3, kGifEnd}),  // both indexes are red
                             GifExtension(2, 0, 1), localBlue,                                //
                             GifImage({2, 0, 5, 1}, {1, 0, 0, kGifEnd}),                      // still transparent
                             kGifTrailer});
    GifReader reader(file);
    GifCanvas canvas(4, 1, 0xFFFFFF);
    // Index 1 is transparent and index 3 is not, though both are red, so the second step changes
    // one pixel. Its red goes again before the blue pixel is drawn, and the blue gives way to the
    // green beneath it. The fourth image reaches past the canvas and is clipped. The fifth step is
    // the first image again, drawn without clearing the black pixel. A delay of 7 is in hundredths
    // of a second, hence 70.
    const std::pair<Drawing, int> steps[] = {{"GGGW", 0}, {"GRGW", 70}, {"BGGW", 0},
                                             {"GGGK", 0}, {"GGGK", 0},  {"GRGK", 70}};
    for (const auto& [drawing, delay] : steps) {
        const auto frame = reader.NextFrame();
        ASSERT_TRUE(frame);
        // The control values belong to the image just read, so they are fetched after NextFrame.
        canvas.Compose(frame, reader.Control());
        const Surface surface(4, 1);
        for (int x = 0; x < 4; ++x) SetPixel(surface, x, 0, ToDibColour(canvas.Pixels()[x]));
        EXPECT_EQ(surface.Read(), drawing);
        EXPECT_EQ(reader.Control().delay, delay);
    }
}

TEST(PictureDecoders, MousePointerRecordsNameASystemCursorOrHoldAFile) {
    // A record is an int, followed by a file when that int is -1; otherwise the int is the
    // identifier of a system cursor, such as 32514 for IDC_WAIT.
    const auto record = [](int kind, const Bytes& file = {}) { return Join({ToBytes(BytesOf(kind)), file}); };
    EXPECT_EQ(HCURSOR(CursorFromRecord(record(32514))), LoadCursorA(nullptr, IDC_WAIT));
    EXPECT_TRUE(CursorFromRecord(record(-1, Patched<WORD>(IconFile(), 2, 2))).own);
    // These are a record shorter than its int, no cursor, -1 without a file, -1 with an icon in
    // place of a cursor, and an identifier that the system does not have.
    for (const Bytes& none : {Bytes{1}, record(0), record(-1), record(-1, IconFile()), record(0x12345678)}) {
        EXPECT_FALSE(CursorFromRecord(none));
    }
    EXPECT_TRUE(IconFromData(IconFile(), true));
    EXPECT_FALSE(IconFromData(BmpFileOf("R"), true) || PicDataToBitmap(IconFile()));
}

}  // namespace
}  // namespace corl::test
