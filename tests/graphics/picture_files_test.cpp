// The exported loaders and drawing functions, on files that other tools made and by the verdict of their decoders.
#include <gtest/gtest.h>

#include "corl/pictures.h"
#include "platform/file.h"
#include "support/library.h"
#include "support/pictures.h"

namespace corl::test {
namespace {

// The size is repeated as text in the script of SetUpTestSuite, and the two must agree.
constexpr int kWidth = 157, kHeight = 83;  // large enough to fill a GIF's code table

// Both commands run in a shell where $f is the sample's name. The judge writes its reading of the
// file to standard output, and [0] picks the first image of an animation. The tolerance is the
// difference allowed in each colour byte.
struct Sample {
    const char* name;
    PicKind kind;
    const char* maker;  // writes $f from source.ppm
    const char* judge = "convert $f[0] -depth 8 ppm:-";
    int tolerance = 0;
};

const Sample kSamples[] = {
    {"24.bmp", PicKind::Bmp, "ppmtobmp -bpp 24 source.ppm >$f"},
    {"8.bmp", PicKind::Bmp, "convert source.ppm -colors 200 -compress none bmp3:$f"},
    {"4.bmp", PicKind::Bmp, "convert source.ppm -colors 16 ppm:- | ppmtobmp -bpp 4 >$f"},
    {"1.bmp", PicKind::Bmp, "convert source.ppm -colors 2 ppm:- | ppmtobmp -bpp 1 >$f"},
    {"long-header.bmp", PicKind::Bmp, "convert source.ppm -colors 200 -compress none bmp:$f"},
    {"plain.gif", PicKind::Gif, "convert source.ppm $f"},
    {"interlaced.gif", PicKind::Gif, "convert source.ppm -colors 16 ppm:- | pamtogif -interlace >$f"},
    {"never-cleared.gif", PicKind::Gif, "convert source.ppm -colors 256 ppm:- | pamtogif -noclear >$f"},
    {"two-colours.gif", PicKind::Gif, "convert source.ppm -colors 2 ppm:- | pamtogif -comment hello >$f"},
    {"animated.gif", PicKind::Gif, "convert source.ppm \\( +clone -negate \\) -loop 0 $f"},
    {"8.pcx", PicKind::Pcx, "convert source.ppm -colors 200 ppm:- | ppmtopcx -8bit >$f", "pcxtoppm $f"},
    {"baseline.jpg", PicKind::Jpeg, "cjpeg source.ppm >$f", "djpeg $f"},
    {"progressive.jpg", PicKind::Jpeg, "cjpeg -progressive source.ppm >$f", "djpeg $f"},
    {"grey.jpg", PicKind::Jpeg, "cjpeg -grayscale source.ppm >$f", "djpeg $f"},
    {"cut.jpg", PicKind::Jpeg, "cjpeg source.ppm | head -c 2000 >$f", "djpeg $f"},
    {"inks.jpg", PicKind::Jpeg, "convert source.ppm -colorspace cmyk $f", "djpeg $f", 1},
    // Version 3 marks the monochrome kind, whose set bits are white whatever its palette says.
    {"1.pcx", PicKind::MonoPcx,
     "convert source.ppm -monochrome pbm:- | ppmtopcx -stdpalette -planes 1 >p; (printf '\\n\\3'; tail -c +3 p) >$f",
     "convert source.ppm -monochrome ppm:-"},
};

// A file that delivers its bytes in small pieces, and fails at a position.
struct PieceFile : PicFile {
    // The base holds the two function pointers through which the library reads. They receive a
    // PicFile pointer, and the casts back are valid because it is the base of this object.
    explicit PieceFile(Bytes contents) : PicFile{Read, Rewind}, bytes(std::move(contents)) {}

    static int CORL_CALL Read(PicFile* file, void* buffer, int count) {
        auto& self = *static_cast<PieceFile*>(file);
        // The limit is tested before a read, not within it. With failsAt at 2000, the pieces from
        // 0 and 1000 are delivered and the third call returns -1.
        if (self.position >= self.failsAt) return -1;
        // At the end of the bytes the count becomes 0, which tells the end of the file apart from
        // the error -1.
        count = std::min<int>({count, 1000, static_cast<int>(self.bytes.size() - self.position)});
        std::memcpy(buffer, self.bytes.data() + self.position, count);
        self.position += count;
        return count;
    }
    static void CORL_CALL Rewind(PicFile* file) { static_cast<PieceFile*>(file)->position = 0; }

    Bytes bytes;
    // SIZE_MAX is never reached, so by default no read fails.
    std::size_t position = 0, failsAt = SIZE_MAX;
};

class PictureFiles : public testing::Test {
protected:
    // Making the samples runs many outside programs, so it is done once for the whole suite. The
    // folder comes first because the script and the tests use bare file names.
    static void SetUpTestSuite() {
        folder_.emplace();
        // Messages of the tools go to the file "errors", which a test prints when a sample does
        // not load. The fixed seed makes the random source picture repeatable.
        std::string script = "exec 2>errors; convert -seed 1 -size 157x83 plasma: +noise poisson -depth 8 source.ppm\n";
        for (const Sample& sample : kSamples) {
            // For 8.pcx this becomes: f=8.pcx; the maker; pcxtoppm $f | convert - -depth 8
            // bgr:$f.expected. The result has no header, just three bytes per pixel, blue first.
            // Semicolons let the script go on to the next sample when one command fails.
            script += std::string("f=") + sample.name + "; " + sample.maker + "; " + sample.judge +
                      " | convert - -depth 8 bgr:$f.expected\n";
        }
        // The order 16, 32, 48 matters, since the icon and cursor tests address images by
        // position. The icon built by hand has one directory entry: its width and height bytes are
        // 0, which stands for 256, the size is written as four bytes with the lowest first, and
        // the octal 026 is the offset 22, just behind the directory.
        script +=
            "convert source.ppm -resize 32x32! -colors 15 32.png; convert 32.png -sample 16x16 16.png\n"
            "convert source.ppm -resize 48x48! 48.png; convert 16.png 32.png 48.png three.ico\n"
            "convert 32.png -depth 8 bgr:three.ico.expected\n"
            // An icon whose one image is a PNG file, put together here since convert may store it as a bitmap.
            R"sh(convert source.ppm -resize 256x256! 256.png; n=$(stat -c %s 256.png)
            { printf '\000\000\001\000\001\000\000\000\000\000\001\000\040\000'
              printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((n % 256)) $((n / 256 % 256)) $((n / 65536 % 256)) \
                $((n / 16777216)))"
              printf '\026\000\000\000'; cat 256.png; } >png.ico)sh";
        ASSERT_TRUE(RunShell(script));
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static Bytes Drawn(const PicInfo& picture) {
        const Surface surface(picture.width, picture.height);
        const PicDevice device{surface};
        EXPORTED(Draw)(&picture, &device, 0, 0, kNaturalSize, kNaturalSize);
        return surface.Pixels();
    }

    static void ExpectPixels(const PicInfo& picture, const std::string& name, int tolerance = 0) {
        const auto isNear = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
        // Lengths have to match as well: a full sample is 157 * 83 * 3 = 39093 bytes. If the
        // expected file is missing, value() throws, so the test fails instead of comparing with
        // nothing.
        EXPECT_TRUE(std::ranges::equal(Drawn(picture), LoadFile(name + ".expected").value(), isNear));
    }

    // The folder lives from the suite's setup to its teardown, shared by the tests, which
    // therefore must not change the samples.
    static inline std::optional<ScratchFolder> folder_;
};

TEST_F(PictureFiles, EveryFormatIsDrawnAsAnOutsideDecoderReadsIt) {
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.name);
        const PicInfo* picture = EXPORTED(LoadPicFile)(sample.name);
        EXPECT_TRUE(picture) << AsChars(LoadFile("errors").value());
        // Skipping just this sample lets the remaining formats still be checked.
        if (!picture) continue;
        EXPECT_EQ(std::tuple(picture->kind, picture->width, picture->height), std::tuple(sample.kind, kWidth, kHeight));
        ExpectPixels(*picture, sample.name, sample.tolerance);
    }
}

TEST_F(PictureFiles, EachLoaderReadsItsOwnFormatFromPathsFilesAndBytes) {
    const struct {
        const char* name;
        decltype(LoadJPGFile)* fromPath;
        decltype(LoadJPG)* fromFile;
    } loaders[] = {{"baseline.jpg", EXPORTED(LoadJPGFile), EXPORTED(LoadJPG)},
                   {"8.bmp", EXPORTED(LoadBMPFile), EXPORTED(LoadBMP)},
                   {"plain.gif", EXPORTED(LoadGifFile), EXPORTED(LoadGif)},
                   {"8.pcx", EXPORTED(LoadPcxFile), EXPORTED(LoadPcx)}};
    for (const auto& [name, fromPath, fromFile] : loaders) {
        SCOPED_TRACE(name);
        PieceFile file(LoadFile(name).value());
        const PicKind kind = EXPORTED(GetPicFileType)(name);
        EXPECT_EQ(EXPORTED(GetPicType)(&file), kind);
        // The position is not reset after GetPicType, so asking for the kind must not spoil a load
        // that follows. The load itself uses up the bytes, hence the reset below.
        const PicInfo* fromStart = fromFile(&file);
        file.position = 0;
        for (const PicInfo* picture :
             std::initializer_list<const PicInfo*>{fromStart, EXPORTED(LoadPic)(&file), fromPath(name),
                                                   EXPORTED(LoadPicData)(file.bytes.data(), file.bytes.size())}) {
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->kind, kind);
            ExpectPixels(*picture, name);
        }
        file.position = 0;
        // An error while reading is not the same as an early end: cut.jpg merely stops after 2000
        // bytes and still gives a picture, while this must give none.
        file.failsAt = 2000;
        EXPECT_FALSE(fromFile(&file));
        // The icon is a valid file, so its refusal shows that a loader for one format does not
        // fall back on another.
        for (const char* other : {"three.ico", "missing", ""}) EXPECT_FALSE(fromPath(other)) << other;
        EXPECT_FALSE(fromPath(nullptr) || fromFile(nullptr));
    }
}

TEST_F(PictureFiles, AnIconFileGivesTheImageOfTheWantedWidthOrItsLast) {
    const PicInfo* large = EXPORTED(LoadPicFile)("three.ico");
    // An icon is carried as a handle, with no block of pixels beside it.
    ASSERT_TRUE(large && large->icon && !large->data);
    EXPECT_EQ(std::tuple(large->kind, large->width, large->height), std::tuple(PicKind::Icon, 32, 32));
    ExpectPixels(*large, "three.ico");
    EXPECT_EQ(EXPORTED(LoadIcoFile)("three.ico", FALSE)->width, 16);

    // Behind the directory's 6 bytes and the first entry's 16, the colour count is the third byte
    // of the second entry. Set to 0, it stops the 32-pixel image from being chosen, and the last
    // image, 48 wide, is taken instead.
    constexpr int kColoursOfSecondEntry = 6 + 16 + 2;
    PieceFile file(Patched<BYTE>(LoadFile("three.ico").value(), kColoursOfSecondEntry, 0));
    EXPECT_EQ(EXPORTED(LoadIco)(&file, TRUE)->width, 48);

    // This makes sure that the image is really stored as PNG, so that the load below tests that
    // path.
    ASSERT_NE(AsChars(LoadFile("png.ico").value()).find("PNG"), std::string_view::npos);
    const PicInfo* png = EXPORTED(LoadPicFile)("png.ico");
    ASSERT_TRUE(png);
    EXPECT_EQ(std::pair(png->width, png->height), std::pair(256, 256));
}

TEST_F(PictureFiles, AColourCursorKeepsItsImageAndHotSpot) {
    // In a cursor file, the two words that hold planes and bits in an icon's entry are the hot
    // spot. They lie 4 bytes into the entry, at 6 + 16 + 4 = 26, and MAKELONG(5, 9) writes x as 5
    // and then y as 9.
    constexpr int kType = 2, kSecondHotSpot = 6 + 16 + 4;
    const Bytes icons = LoadFile("three.ico").value();
    const Bytes file = Patched(Patched<WORD>(icons, kType, 2), kSecondHotSpot, MAKELONG(5, 9));
    const auto make = [](const Bytes& bytes, int index) {
        return Cursor(EXPORTED(CreateCursorFromData)(bytes.data(), bytes.size(), index));
    };
    const auto describe = [](HCURSOR cursor) {
        ICONINFO info{};
        GetIconInfo(cursor, &info);
        // GetIconInfo creates both bitmaps for its caller, so they are given owners here and do
        // not leak. fIcon is FALSE for a cursor.
        const Bitmap mask(info.hbmMask), colours(info.hbmColor);
        return std::array<long, 4>{info.fIcon, BitmapSize(colours).cx, long(info.xHotspot), long(info.yHotspot)};
    };
    const Cursor second = make(file, 1);
    EXPECT_EQ(describe(second), (std::array<long, 4>{FALSE, 32, 5, 9}));
    ExpectPixels({PicKind::Cursor, 32, 32, second}, "three.ico");
    // An index outside the file is brought to the nearest image: -1 gives the first, 16 wide, and
    // 7 the last, 48 wide.
    EXPECT_EQ(describe(make(file, -1))[1], 16);
    EXPECT_EQ(describe(make(file, 7))[1], 48);
    // The unpatched file is marked as icons, not cursors. The other lacks the final byte of its
    // last image.
    EXPECT_FALSE(make(icons, 0) || make(Cut(file, 1), 2));
    EXPECT_EQ(EXPORTED(LoadPicData)(file.data(), file.size())->kind, PicKind::Cursor);
}

TEST(PictureTexts, NameTheKinds) {
    EXPECT_STREQ(EXPORTED(GetPicTypeStr)(PicKind{6}), "256色PCX图片");
    EXPECT_STREQ(EXPORTED(GetPicTypeStr)(PicKind{8}), "无效图片");
    EXPECT_TRUE(std::string_view(EXPORTED(GetSupportPicNameStr)()).starts_with("JPG图片、"));
    // Each of seven entries has two bars, one behind its name and one behind its pattern, and a
    // final bar closes the list.
    EXPECT_EQ(std::ranges::count(std::string_view(EXPORTED(GetFileFilterStr)()), '|'), 7 * 2 + 1);
}

}  // namespace
}  // namespace corl::test
