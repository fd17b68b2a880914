#include "support/expression_cases.h"

namespace corl::test {
namespace {

TEST(ByteSetCommands, ValuesBecomeBytesAndBack) {
    ExpectValues({
        {Cmd("转换为字节集", "abc"), Bytes{'a', 'b', 'c', 0}},
        {Cmd("转换为字节集", Short(0x0102)), Bytes{2, 1}},
        {Cmd("转换为字节集", true), Bytes{0xFF, 0xFF}},
        {Cmd("转换为字节集", Bytes{7}), Bytes{7}},
        {Cmd("从字节集转换", Bytes{200, 1}, 0), Byte(200)},
        {Cmd("从字节集转换", Bytes{0xFE, 0xFF, 9}, 2), Short(-2)},
        {Cmd("从字节集转换", Bytes{4, 3, 2, 1}, 3), 0x01020304},
        {Cmd("从字节集转换", Bytes{0, 0, 0, 0, 1, 0, 0, 0}, 4), Long(1LL << 32)},
        {Cmd("从字节集转换", Bytes{0, 0, 0xC0, 0x3F}, 5), Float(1.5f)},
        {Cmd("从字节集转换", Cmd("转换为字节集", 0.1), 6), 0.1},
        {Cmd("从字节集转换", Bytes{0, 1}, 7), true},
        {Cmd("从字节集转换", Cmd("转换为字节集", Double(1e9)), 8), Date(2958465)},
        {Cmd("转换为字节集", Cmd("从字节集转换", Bytes{1, 0, 0, 4}, 9)), Bytes{1, 0, 0, 4}},
        {Cmd("转换为字节集", Cmd("从字节集转换", Bytes{1, 0, 0, 5}, 9)), Bytes(4)},
        {Cmd("从字节集转换", Bytes{'a', 0, 'b'}, 10), "a"},
        {Cmd("从字节集转换", Bytes{'a', 'b'}, 11), "ab"},
        {Cmd("从字节集转换", Bytes{}, 10), ""},
    });
}

TEST(ByteSetCommands, ConversionsThatFail) {
    EXPECT_EQ(Eval(Cmd("从字节集转换", Bytes{1, 2}, 3)), "error: 待转换字节集数据尺寸小于欲转换到数据类型尺寸");
    Program program;
    EXPECT_EQ(Summary(program.Run({Print(Cmd("转换为字节集", program.Global(kFontType)))}, {.mayFail = true})),
              "error: 不能为用户自定义或库定义数据类型");
}

TEST(ByteSetCommands, CuttingAndSearching) {
    const Bytes bytes{1, 0x82, 1, 0x82, 1};
    ExpectValues({
        {Cmd("取字节集长度", bytes), 5},
        {Cmd("取字节集左边", bytes, 2), Bytes{1, 0x82}},
        {Cmd("取字节集右边", bytes, 2), Bytes{0x82, 1}},
        {Cmd("取字节集中间", bytes, 4, 9), Bytes{0x82, 1}},
        {Cmd("取字节集中间", bytes, 2, -1), Bytes{}},
        {Cmd("寻找字节集", bytes, Bytes{0x82, 1}), 2},
        {Cmd("寻找字节集", bytes, Bytes{1, 0}), -1},
        {Cmd("寻找字节集", Bytes{}, Bytes{}), 1},
        {Cmd("倒找字节集", bytes, Bytes{1, 0x82, 1}), 3},
        {Cmd("倒找字节集", bytes, Bytes{}), 1},
    });
}

TEST(ByteSetCommands, BuildingAndSplitting) {
    ExpectValues({
        {Cmd("字节集替换", Bytes{1, 2}, 2, 0, Bytes{0, 9}), Bytes{1, 0, 9, 2}},
        {Cmd("字节集替换", Bytes{1, 2, 3}, 2, 1), Bytes{1, 3}},
        {Cmd("子字节集替换", Bytes{0x81, 0, 0, 0}, Bytes{0, 0}), Bytes{0x81, 0}},
        {Cmd("子字节集替换", Bytes{1, 1, 1, 1}, Bytes{1}, Bytes{0, 2}, 2, 2), Bytes{1, 0, 2, 0, 2, 1}},
        {Cmd("取空白字节集", 3), Bytes(3)},
        {Cmd("取空白字节集", INT_MAX), Bytes{}},
        {Cmd("取重复字节集", 3, Bytes{1, 0}), Bytes{1, 0, 1, 0, 1, 0}},
        {Cmd("取重复字节集", 0x40000001, Bytes(4)), Bytes{}},
        {Cmd("分割字节集", Bytes{0, 1, 0, 2, 0}), ArrayOf({Bytes{}, Bytes{1}, Bytes{2}})},
        {Cmd("分割字节集", Bytes{1, 0, 200, 2}, 200, 1), ArrayOf({Bytes{1, 0}})},
    });
}

}  // namespace
}  // namespace corl::test
