#include "support/value_cases.h"

namespace corl::test::values {
namespace {

TEST(PinyinCommands, Readings) {
    ExpectValues({
        {Do("取所有发音", "行人"), Texts({"xing", "hang", "heng"})},
        {Do("取所有发音", "a行"), Texts({})},
        {Do("取发音数目", "了"), 2},
        {Do("取发音数目", "丄"), 0},
        {Do("取发音数目", "\xD6"), 0},
        {Do("取拼音", "长", -5), "chang"},
        {Do("取拼音", "长", 2), "zhang"},
        {Do("取拼音", "长", 3), ""},
        {Do("取拼音", "行", 4), ""},
        {Do("取拼音", "绿", 1), "lu"},
        {Do("取声母", "中", 1), "zh"},
        {Do("取韵母", "中", 1), "ong"},
        {Do("取声母", "啊", 1), "a"},
        {Do("取韵母", "啊", 1), ""},
    });
}

TEST(PinyinCommands, Comparisons) {
    ExpectValues({
        {Do("发音比较", "a，长", "a，张", false), true},
        {Do("发音比较", "是", "四", true), true},
        {Do("发音比较", "是", "四", false), false},
        {Do("发音比较", "之", "知道", true), false},
        {Do("发音比较", "之", "知道", true, true), true},
        {Do("发音比较", "知道", "知", true, true), false},
        {Do("发音比较", "zhang", "ZHANG", true), false},
        {Do("发音比较", "\xD7\xFA", "中", true), false},
        {Do("发音比较", "\xD7\xFA", "\xD7\xFB", true), false},
        {Do("发音比较", "\xD7\xFA", "\xD7\xFA", true), true},
        {Do("输入字比较", "zg", "中国", true), true},
        {Do("输入字比较", ";zongguo", "中国", true, 9), true},
        {Do("输入字比较", "zongguo", "中国", false), false},
        {Do("输入字比较", ":vsgo", "中国", true), true},
        {Do("输入字比较", ":vsgo", "中国", true, 2), false},
        {Do("输入字比较", "vsgo", "中国", true, 2), true},
        {Do("输入字比较", ";zg", "中国", true, 0), false},
        {Do("输入字比较", ";", "", true), false},
    });
}

}  // namespace
}  // namespace corl::test::values
