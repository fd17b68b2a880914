#include <gtest/gtest.h>

#include "frame/pinyin/readings.h"

namespace corl {
namespace {

// A different digest means that the index files of existing databases no longer match their tables.
TEST(PinyinTable, ReadingsAndTheirFoldingAreFrozen) {
    int characters = 0, polyphones = 0;
    std::uint32_t digest = 0;
    for (int code = 0x8000; code <= 0xFFFF; ++code) {
        const PinyinReadings readings = PinyinReadingsOf(std::string{char(code >> 8), char(code)});
        characters += !readings.empty();
        polyphones += readings.count > 1;
        for (const PinyinReading reading : readings) {
            const PinyinReading folded = reading.Folded(true);
            for (const int part : {code, +reading.first, +reading.second, +folded.first, +folded.second}) {
                digest = digest * 31 + part;
            }
        }
    }
    EXPECT_EQ(characters, 6763);
    EXPECT_EQ(polyphones, 376);
    EXPECT_EQ(digest, 2804360067u);
    EXPECT_EQ(PinyinReadingsOf("啊").items[0], (PinyinReading{0x21, 0}));
    EXPECT_EQ(PinyinReadingsOf("中").items[0], (PinyinReading{0x01, 0x28}));
    EXPECT_EQ(PinyinReadingsOf("绿").items[0], (PinyinReading{0x0B, 0x37}));
}

}  // namespace
}  // namespace corl
