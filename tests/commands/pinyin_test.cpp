#include "support/expression_cases.h"

namespace corl::test {
namespace {

TEST(PinyinCommands, Readings) {
    ExpectValues({
        {Cmd("取所有发音", "行人"), ArrayOf({"xing", "hang", "heng"})},
        {Cmd("取发音数目", "了"), 2},
        {Cmd("取发音数目", "丄"), 0},
        {Cmd("取发音数目", "\xD6"), 0},
        {Cmd("取拼音", "长", -5), "chang"},
        {Cmd("取拼音", "长", 2), "zhang"},
        {Cmd("取拼音", "长", 3), ""},
        {Cmd("取拼音", "行", 4), ""},
        {Cmd("取拼音", "绿", 1), "lu"},
        {Cmd("取声母", "中", 1), "zh"},
        {Cmd("取韵母", "中", 1), "ong"},
        {Cmd("取声母", "啊", 1), "a"},
        {Cmd("取韵母", "啊", 1), ""},
    });
    EXPECT_EQ(Eval(Cmd("取所有发音", "a行")), "[]");
}

TEST(PinyinCommands, Comparisons) {
    ExpectValues({
        {Cmd("发音比较", "a，长", "a，张", false), true},
        {Cmd("发音比较", "是", "四", true), true},
        {Cmd("发音比较", "是", "四", false), false},
        {Cmd("发音比较", "之", "知道", true), false},
        {Cmd("发音比较", "之", "知道", true, true), true},
        {Cmd("发音比较", "知道", "知", true, true), false},
        {Cmd("发音比较", "zhang", "ZHANG", true), false},
        {Cmd("发音比较", "\xD7\xFA", "中", true), false},
        {Cmd("发音比较", "\xD7\xFA", "\xD7\xFB", true), false},
        {Cmd("发音比较", "\xD7\xFA", "\xD7\xFA", true), true},
        {Cmd("输入字比较", "zg", "中国", true), true},
        {Cmd("输入字比较", ";zongguo", "中国", true, 9), true},
        {Cmd("输入字比较", "zongguo", "中国", false), false},
        {Cmd("输入字比较", ":vsgo", "中国", true), true},
        {Cmd("输入字比较", ":vsgo", "中国", true, 2), false},
        {Cmd("输入字比较", "vsgo", "中国", true, 2), true},
        {Cmd("输入字比较", ";zg", "中国", true, 0), false},
        {Cmd("输入字比较", ";", "", true), false},
    });
}

}  // namespace
}  // namespace corl::test
