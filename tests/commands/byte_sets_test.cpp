#include "support/value_cases.h"

namespace corl::test::values {
namespace {

TEST(ByteSetCommands, ValuesBecomeBytesAndBack) {
    ExpectValues({
        {Do("转换为字节集", "abc"), Bytes{'a', 'b', 'c', 0}},
        {Do("转换为字节集", 0x01020304), Bytes{4, 3, 2, 1}},
        {Do("转换为字节集", true), Bytes{0xFF, 0xFF}},
        {Do("转换为字节集", Bytes{7}), Bytes{7}},
        {Do("从字节集转换", Bytes{200, 1}, 0), Byte(200)},
        {Do("从字节集转换", Bytes{0xFE, 0xFF, 9}, 2), Short(-2)},
        {Do("从字节集转换", Bytes{4, 3, 2, 1}, 3), 0x01020304},
        {Do("从字节集转换", Bytes{0, 0, 0, 0, 1, 0, 0, 0}, 4), Long(1LL << 32)},
        {Do("从字节集转换", Bytes{0, 0, 0xC0, 0x3F}, 5), Float(1.5f)},
        {Do("从字节集转换", Do("转换为字节集", 0.1), 6), 0.1},
        {Do("从字节集转换", Bytes{0, 1}, 7), true},
        {Do("从字节集转换", Do("转换为字节集", 1e9), 8), DateTime{kLastDate}},
        {Do("转换为字节集", Do("从字节集转换", Bytes{1, 0, 0, 4}, 9)), Bytes{1, 0, 0, 4}},
        {Do("转换为字节集", Do("从字节集转换", Bytes{1, 0, 0, 5}, 9)), Bytes(4)},
        {Do("从字节集转换", Bytes{'a', 0, 'b'}, 10), "a"},
        {Do("从字节集转换", Bytes{'a', 'b'}, 11), "ab"},
        {Do("从字节集转换", Bytes{}, 10), ""},
        {Do("从字节集转换", Bytes{1, 2}, 3), LibError::ByteSetTooShort},
        {Do("转换为字节集", OwnedValue::Of(kWindowType, UnitRef{})), LibError::RecordNotAllowed},
    });
}

TEST(ByteSetCommands, CuttingAndSearching) {
    const Bytes bytes{1, 0x82, 1, 0x82, 1};
    ExpectValues({
        {Do("取字节集长度", bytes), 5},
        {Do("取字节集左边", bytes, 2), Bytes{1, 0x82}},
        {Do("取字节集右边", bytes, 2), Bytes{0x82, 1}},
        {Do("取字节集中间", bytes, 4, 9), Bytes{0x82, 1}},
        {Do("取字节集中间", bytes, 2, -1), Bytes{}},
        {Do("寻找字节集", bytes, Bytes{0x82, 1}), 2},
        {Do("寻找字节集", bytes, Bytes{1, 0}), -1},
        {Do("寻找字节集", Bytes{}, Bytes{}), 1},
        {Do("倒找字节集", bytes, Bytes{1, 0x82, 1}), 3},
        {Do("倒找字节集", bytes, Bytes{}), 1},
    });
}

TEST(ByteSetCommands, BuildingAndSplitting) {
    ExpectValues({
        {Do("字节集替换", Bytes{1, 2}, 2, 0, Bytes{0, 9}), Bytes{1, 0, 9, 2}},
        {Do("字节集替换", Bytes{1, 2, 3}, 2, 1), Bytes{1, 3}},
        {Do("子字节集替换", Bytes{0x81, 0, 0, 0}, Bytes{0, 0}), Bytes{0x81, 0}},
        {Do("子字节集替换", Bytes{1, 1, 1, 1}, Bytes{1}, Bytes{0, 2}, 2, 2), Bytes{1, 0, 2, 0, 2, 1}},
        {Do("取空白字节集", 3), Bytes(3)},
        {Do("取空白字节集", INT_MAX), Bytes{}},
        {Do("取重复字节集", 3, Bytes{1, 0}), Bytes{1, 0, 1, 0, 1, 0}},
        {Do("取重复字节集", 0x40000001, Bytes(4)), Bytes{}},
        {Do("分割字节集", Bytes{0, 1, 0, 2, 0}), ByteSets({Bytes{}, Bytes{1}, Bytes{2}})},
        {Do("分割字节集", Bytes{1, 0, 200, 2}, 200, 1), ByteSets({Bytes{1, 0}})},
    });
}

}  // namespace
}  // namespace corl::test::values
