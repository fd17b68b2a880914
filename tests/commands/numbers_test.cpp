#include "support/expression_cases.h"

namespace corl::test {
namespace {

TEST(NumberCommands, ValuesAsText) {
    ExpectValues({
        {Cmd("到文本", Byte(200)), "200"},
        {Cmd("到文本", Long(INT64_MIN)), "-9223372036854775808"},
        {Cmd("到文本", Float(0.1f)), "0.1"},
        {Cmd("到文本", 1e13), "1e+013"},
        {Cmd("到文本", true), "真"},
        {Cmd("到文本", "中"), "中"},
        {Cmd("到文本", Bytes{'a'}), ""},
        {Cmd("取十六进制文本", -2), "FFFFFFFE"},
        {Cmd("取八进制文本", -1), "37777777777"},
        {Cmd("取八进制文本", 0), "0"},
    });
}

TEST(NumberCommands, ChineseNumerals) {
    ExpectValues({
        {Cmd("数值到大写", 1234.5, false), "壹仟贰佰叁拾肆点伍"},
        {Cmd("数值到大写", 1234.56, true), "一千二百三十四点五六"},
        {Cmd("数值到大写", 10005.0, false), "壹万零伍"},
        {Cmd("数值到大写", 110000.0, false), "壹拾壹万"},
        {Cmd("数值到大写", 101000.0, false), "壹拾万零壹仟"},
        {Cmd("数值到大写", 1e8, false), "壹亿"},
        {Cmd("数值到大写", 1e12 + 1, false), "壹万亿零壹"},
        {Cmd("数值到大写", 0.07, false), "零点零柒"},
        {Cmd("数值到大写", -1.996, false), "负贰"},
        {Cmd("数值到大写", 0.001, false), "零"},
        {Cmd("数值到大写", 9999999999999.0, true), "九万九千九百九十九亿九千九百九十九万九千九百九十九"},
        {Cmd("数值到大写", -1e13, false), "溢出"},
        {Cmd("数值到大写", Cmd("求平方根", -1.0), false), "溢出"},
        {Cmd("数值到人民币", 10.0, false), "壹拾元整"},
        {Cmd("数值到人民币", 10.05, false), "壹拾元零伍分"},
        {Cmd("数值到人民币", 100.5, false), "壹佰元零伍角整"},
        {Cmd("数值到人民币", 0.5, false), "伍角整"},
        {Cmd("数值到人民币", 0.05, false), "伍分"},
        {Cmd("数值到人民币", -0.001, false), "零"},
        {Cmd("数值到人民币", -1.005, false), "负壹元零壹分"},
        {Cmd("数值到人民币", 2000300000.0, true), "二十亿零三十万元整"},
        {Cmd("数值到人民币", 1e13, false), "溢出"},
    });
}

TEST(NumberCommands, FixedPlacesAndThousands) {
    ExpectValues({
        {Cmd("数值到格式文本", 1234567.891, 2, true), "1,234,567.89"},
        {Cmd("数值到格式文本", 5.0, 3, false), "5.000"},
        {Cmd("数值到格式文本", -123456.5, Omitted(), true), "-123,456.5"},
        {Cmd("数值到格式文本", 1250.0, -2, false), "1300"},
        {Cmd("数值到格式文本", 1e13, Omitted(), true), "1e+013"},
        {Cmd("数值到格式文本", 1e13, 2, true), "10,000,000,000,000.00"},
        {Cmd("数值到格式文本", 123456789012.34, 2, false), "123456789012.34"},
        {Cmd("数值到格式文本", 0.00001, 6, false), "0.000010"},
        {Cmd("数值到格式文本", 0.1, 20, false), "0.10000000000000000000"},
        {Cmd("数值到格式文本", Cmd("求自然对数", 0.0), 8, true), "-1.#INF"},
    });
}

}  // namespace
}  // namespace corl::test
