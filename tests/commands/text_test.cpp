#include "support/expression_cases.h"

namespace corl::test {
namespace {

// Characters whose second bytes are the letters "A" and "a".
constexpr const char *kUpperTrail = "丄", *kLowerTrail = "乤";

TEST(TextCommands, PositionsCountBytes) {
    ExpectValues({
        {Cmd("取文本长度", "a中"), 3},
        {Cmd("取文本左边", "中国", 3), "中\xB9"},
        {Cmd("取文本左边", "abc", -1), ""},
        {Cmd("取文本右边", "abc", 2), "bc"},
        {Cmd("取文本右边", "abc", 9), "abc"},
        {Cmd("取文本中间", "abcd", INT_MIN, 2), "ab"},
        {Cmd("取文本中间", "abcd", 3, INT_MAX), "cd"},
        {Cmd("取文本中间", "abcd", 9, 1), ""},
        {Cmd("字符", 200), "\xC8"},
        {Cmd("字符", 0), ""},
        {Cmd("取代码", "中"), 0xD6},
        {Cmd("取代码", "中", 2), 0xD0},
        {Cmd("取代码", "a", 5), 0},
        {Cmd("文本替换", "abcd", 2, 2, "XYZ"), "aXYZd"},
        {Cmd("文本替换", "abcd", 2, INT_MAX), "a"},
        {Cmd("文本替换", "abcd", 9, -1, "X"), "abcdX"},
    });
}

TEST(TextCommands, SearchesStepOverCharacters) {
    ExpectValues({
        {Cmd("寻找文本", "xxabxxab", "ab", Omitted(), true), 3},
        {Cmd("寻找文本", "xxabxxab", "ab", 4, true), 7},
        {Cmd("寻找文本", "xxAB", "ab", Omitted(), true), -1},
        {Cmd("寻找文本", "x中AB", "中ab", Omitted(), false), 2},
        {Cmd("寻找文本", "xxab", "AB", Omitted(), false), 3},
        {Cmd("寻找文本", "`a@A", "@a", Omitted(), false), 3},  // no letters, though they differ in the letters' bit
        {Cmd("寻找文本", "xab", "ab", 3, true), -1},
        {Cmd("寻找文本", "ab", "abc", Omitted(), false), -1},
        {Cmd("寻找文本", "abc", "", 2, true), 1},
        {Cmd("寻找文本", "abc", "", 4, true), -1},
        {Cmd("寻找文本", "中国", "\xD0\xB9", Omitted(), true), -1},
        {Cmd("寻找文本", "中国", "\xD0\xB9", 2, true), 2},
        {Cmd("寻找文本", kUpperTrail, kLowerTrail, Omitted(), false), -1},
        {Cmd("倒找文本", "xxabxxAB", "ab", Omitted(), false), 7},
        {Cmd("倒找文本", "xxabxxab", "ab", 8, true), 3},
        {Cmd("倒找文本", "aaa", "aa", Omitted(), true), 2},
        {Cmd("倒找文本", "A丄", "A", Omitted(), true), 1},
        {Cmd("倒找文本", "abc", "", 1, true), -1},
        {Cmd("倒找文本", kUpperTrail, kLowerTrail, Omitted(), false), -1},
        {Cmd("文本比较", "a", "C", true), 1},
        {Cmd("文本比较", "a", "C", false), -1},
        {Cmd("文本比较", "aB", "Ab", false), 0},
        {Cmd("文本比较", "z", "中", true), -1},
        {Cmd("文本比较", kUpperTrail, kLowerTrail, false), -1},
    });
}

TEST(TextCommands, ConversionsAndTrims) {
    ExpectValues({
        {Cmd("到大写", "a乤z"), "A乤Z"},
        {Cmd("到小写", "A丄Z"), "a丄z"},
        {Cmd("到全角", "a 1丄"), "ａ　１丄"},
        {Cmd("到半角", "ａ　１中"), "a 1中"},
        {Cmd("文本到数值", "　－１２．５ｅ１x"), -125.0},
        {Cmd("文本到数值", "0x10"), 0.0},
        {Cmd("文本到数值", "inf"), 0.0},
        {Cmd("到文本", Cmd("文本到时间", "2004-2-29 13:05")), "2004年2月29日13时5分"},
        {Cmd("到文本", Cmd("文本到时间", "2005-2-29")), "100年1月1日"},
        {Cmd("删首空", " 　a "), "a "},
        {Cmd("删尾空", " a　 "), " a"},
        {Cmd("删尾空", "啊\xA1"), "啊"},
        {Cmd("删尾空", "a \xB0"), "a "},
        {Cmd("删首尾空", "　 \ta b 　"), "\ta b"},
        {Cmd("删全部空", " 啊、　b \xB0"), "啊、b"},
    });
}

TEST(TextCommands, ReplacingAndRepeating) {
    ExpectValues({
        {Cmd("子文本替换", "aaa", "a", "b", Omitted(), 2, true), "bba"},
        {Cmd("子文本替换", "aaa", "a", "aa", 2, -7, true), "aaaaa"},
        {Cmd("子文本替换", "aaa", "a", "b", 1, 0, true), "aaa"},
        {Cmd("子文本替换", "aaa", "", "b", 1, 1, true), "aaa"},
        {Cmd("子文本替换", "aA丄乤", "a", Omitted(), Omitted(), Omitted(), false), "丄乤"},
        {Cmd("子文本替换", "丄乤", kLowerTrail, "x", Omitted(), Omitted(), false), "丄x"},
        {Cmd("子文本替换", "a\xB0", "a", "b", Omitted(), Omitted(), true), "b"},
        {Cmd("子文本替换", "a\xB0", "a", "b", Omitted(), 1, true), "b\xB0"},
        {Cmd("取空白文本", 3), "   "},
        {Cmd("取空白文本", -3), ""},
        {Cmd("取空白文本", INT_MAX), ""},
        {Cmd("取重复文本", 5, "a中"), "a中a中a中a中a中"},
        {Cmd("取重复文本", 0x40000001, "abcd"), ""},
    });
}

TEST(TextCommands, Splitting) {
    ExpectValues({
        {Cmd("分割文本", ",a,,c"), ArrayOf({"", "a", "", "c"})},
        {Cmd("分割文本", "a,b,"), ArrayOf({"a", "b"})},
        {Cmd("分割文本", "a--b--c", "--", 2), ArrayOf({"a", "b"})},
        {Cmd("分割文本", "a,b", ""), ArrayOf({"a,b"})},
        {Cmd("分割文本", "丄Ab", "A"), ArrayOf({"丄", "b"})},
    });
    EXPECT_EQ(Eval(Cmd("分割文本", "a,b", Omitted(), -1)), "[]");
    EXPECT_EQ(Eval(Cmd("分割文本", "")), "[]");
}

}  // namespace
}  // namespace corl::test
