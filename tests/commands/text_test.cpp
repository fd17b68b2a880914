#include "support/value_cases.h"

namespace corl::test::values {
namespace {

// Characters whose second bytes are the letters "A" and "a".
constexpr const char *kUpperTrail = "丄", *kLowerTrail = "乤";

TEST(TextCommands, PositionsCountBytes) {
    ExpectValues({
        {Do("取文本长度", "a中"), 3},
        {Do("取文本左边", "中国", 3), "中\xB9"},
        {Do("取文本左边", "abc", -1), ""},
        {Do("取文本右边", "abc", 2), "bc"},
        {Do("取文本右边", "abc", 9), "abc"},
        {Do("取文本中间", "abcd", INT_MIN, 2), "ab"},
        {Do("取文本中间", "abcd", 3, INT_MAX), "cd"},
        {Do("取文本中间", "abcd", 9, 1), ""},
        {Do("字符", 200), "\xC8"},
        {Do("字符", 0), ""},
        {Do("取代码", "中"), 0xD6},
        {Do("取代码", "中", 2), 0xD0},
        {Do("取代码", "a", 5), 0},
        {Do("文本替换", "abcd", 2, 2, "XYZ"), "aXYZd"},
        {Do("文本替换", "abcd", 2, INT_MAX), "a"},
        {Do("文本替换", "abcd", 9, -1, "X"), "abcdX"},
    });
}

TEST(TextCommands, SearchesStepOverCharacters) {
    ExpectValues({
        {Do("寻找文本", "xxabxxab", "ab", kOmitted, true), 3},
        {Do("寻找文本", "xxabxxab", "ab", 4, true), 7},
        {Do("寻找文本", "xxAB", "ab", kOmitted, true), -1},
        {Do("寻找文本", "x中AB", "中ab", kOmitted, false), 2},
        {Do("寻找文本", "abc", "", 2, true), 1},
        {Do("寻找文本", "abc", "", 4, true), -1},
        {Do("寻找文本", "中国", "\xD0\xB9", kOmitted, true), -1},
        {Do("寻找文本", "中国", "\xD0\xB9", 2, true), 2},
        {Do("寻找文本", kUpperTrail, kLowerTrail, kOmitted, false), -1},
        {Do("倒找文本", "xxabxxAB", "ab", kOmitted, false), 7},
        {Do("倒找文本", "xxabxxab", "ab", 8, true), 3},
        {Do("倒找文本", "aaa", "aa", kOmitted, true), 2},
        {Do("倒找文本", "A丄", "A", kOmitted, true), 1},
        {Do("倒找文本", "abc", "", 1, true), -1},
        {Do("倒找文本", kUpperTrail, kLowerTrail, kOmitted, false), -1},
        {Do("文本比较", "a", "C", true), 1},
        {Do("文本比较", "a", "C", false), -1},
        {Do("文本比较", "aB", "Ab", false), 0},
        {Do("文本比较", "z", "中", true), -1},
        {Do("文本比较", kUpperTrail, kLowerTrail, false), -1},
    });
}

TEST(TextCommands, ConversionsAndTrims) {
    ExpectValues({
        {Do("到大写", "a乤z"), "A乤Z"},
        {Do("到小写", "A丄Z"), "a丄z"},
        {Do("到全角", "a 1丄"), "ａ　１丄"},
        {Do("到半角", "ａ　１中"), "a 1中"},
        {Do("文本到数值", "　－１２．５ｅ１x"), -125.0},
        {Do("文本到数值", "0x10"), 0.0},
        {Do("文本到数值", "inf"), 0.0},
        {Do("到文本", Do("文本到时间", "2004-2-29 13:05")), "2004年2月29日13时5分"},
        {Do("到文本", Do("文本到时间", "2005-2-29")), "100年1月1日"},
        {Do("删首空", " 　a "), "a "},
        {Do("删尾空", " a　 "), " a"},
        {Do("删尾空", "啊\xA1"), "啊"},
        {Do("删尾空", "a \xB0"), "a "},
        {Do("删首尾空", "　 \ta b 　"), "\ta b"},
        {Do("删全部空", " 啊、　b \xB0"), "啊、b"},
    });
}

TEST(TextCommands, ReplacingAndRepeating) {
    ExpectValues({
        {Do("子文本替换", "aaa", "a", "b", kOmitted, 2, true), "bba"},
        {Do("子文本替换", "aaa", "a", "aa", 2, -7, true), "aaaaa"},
        {Do("子文本替换", "aaa", "a", "b", 1, 0, true), "aaa"},
        {Do("子文本替换", "aaa", "", "b", 1, 1, true), "aaa"},
        {Do("子文本替换", "aA丄乤", "a", kOmitted, kOmitted, kOmitted, false), "丄乤"},
        {Do("子文本替换", "丄乤", kLowerTrail, "x", kOmitted, kOmitted, false), "丄x"},
        {Do("子文本替换", "a\xB0", "a", "b", kOmitted, kOmitted, true), "b"},
        {Do("子文本替换", "a\xB0", "a", "b", kOmitted, 1, true), "b\xB0"},
        {Do("取空白文本", 3), "   "},
        {Do("取空白文本", -3), ""},
        {Do("取空白文本", INT_MAX), ""},
        {Do("取重复文本", 5, "a中"), "a中a中a中a中a中"},
        {Do("取重复文本", 0x40000001, "abcd"), ""},
    });
}

TEST(TextCommands, Splitting) {
    ExpectValues({
        {Do("分割文本", ",a,,c"), Texts({"", "a", "", "c"})},
        {Do("分割文本", "a,b,"), Texts({"a", "b"})},
        {Do("分割文本", "a--b--c", "--", 2), Texts({"a", "b"})},
        {Do("分割文本", "a,b", ""), Texts({"a,b"})},
        {Do("分割文本", "丄Ab", "A"), Texts({"丄", "b"})},
        {Do("分割文本", ""), Texts({})},
        {Do("分割文本", "a,b", kOmitted, -1), Texts({})},
    });
}

}  // namespace
}  // namespace corl::test::values
