#include "frame/unit_type.h"
#include "library/tables.h"

namespace corl {
namespace {

constexpr MemberDesc Member(TypeCode type, const char* name, const char* englishName, const char* explanation,
                            std::optional<std::intptr_t> initial = std::nullopt) {
    return {type, nullptr, name, englishName, explanation, initial ? kMemberHasDefault : 0, initial.value_or(0)};
}

const MemberDesc kFontMembers[] = {
    Member(kIntType, "角度", "orient", "文字的倾斜角度，以十分之一度计。"),
    Member(kLogicalType, "加粗", "FontBold", "是否为粗体。"),
    Member(kLogicalType, "倾斜", "FontItalic", "是否为斜体。"),
    Member(kLogicalType, "删除线", "StrikeOut", "是否带删除线。"),
    Member(kLogicalType, "下划线", "UnderLine", "是否带下划线。"),
    Member(kIntType, "字体大小", "FontSize", "以磅计的字号。", 9),
    Member(kTextType, "字体名称", "FontName", "字体的名字。", reinterpret_cast<std::intptr_t>("宋体")),
};

constexpr MemberDesc kFieldMembers[] = {
    Member(kTextType, "名称", "name", "字段的名字，至多 16 个字符。"),
    Member(kIntType, "类型", "type", "从“#字节型”到“#备注型”的类型常量之一。"),
    Member(kIntType, "最大文本长度", "StrDataLen", "文本型字段最多能存的字节数。", 20),
};

constexpr MemberDesc kPrintMembers[] = {
    Member(kIntType, "纸张类型", "PaperSize", "“#默认纸”等纸张常量之一。", 0),
    Member(kIntType, "纸张方向", "PaperOrient", "“#纵向”或“#横向”。", 0),
    Member(kIntType, "左边距", "LeftMargin", "以 0.1 毫米计。", 230),
    Member(kIntType, "上边距", "TopMargin", "以 0.1 毫米计。", 230),
    Member(kIntType, "右边距", "RightMargin", "以 0.1 毫米计。", 230),
    Member(kIntType, "下边距", "BottomMargin", "以 0.1 毫米计。", 230),
    Member(kIntType, "页号位置", "PageNumberPos", "“#无页号”等页号位置常量之一。", 0),
    Member(kIntType, "打印份数", "copies", "整份内容打印几遍。", 1),
    Member(kIntType, "首页打印页号", "FirstPageNumber", "印在第一页上的页号。", 1),
    Member(kLogicalType, "是否打印到文件", "PrintIntoFile", "为真时输出到文件而不是打印机。", false),
    Member(kTextType, "打印文件名", "PrintFileName", "打印到文件时所用的文件。"),
    Member(kLogicalType, "自动填充", "AutoFill", "是否用空行填满最后一页。", false),
    Member(kLogicalType, "自动添加表格线", "AutoAddLines", "是否给每个单元格都印上边线。", false),
    Member(kIntType, "奇偶页方式", "OddEvenMode", "“#全部页”、“#仅打印奇数页”或“#仅打印偶数页”。", 0),
    Member(kIntType, "打印范围方式", "RangeMode", "“#全部页”、“#页范围”或“#行范围”。", 0),
    Member(kIntType, "起始打印位置", "RangeBegin", "范围的第一页或第一行。", 1),
    Member(kIntType, "结束打印位置", "RangeEnd", "范围的最后一页或最后一行，0 表示直到末尾。", 0),
    Member(kIntType, "每页打印行数", "RowsPerPage", "0 表示能印多少就印多少。", 0),
    Member(kIntType, "打印缩放比", "PrintScale", "百分比，或“#缩放到纸宽”、“#限定到纸宽”；0 表示不缩放。", 0),
};

constexpr PropertyDesc kMenuProperties[] = {
    {"标题", "caption", "菜单项的文字；“-”表示分隔线。", kind::Text, 0, nullptr},
    {"选中", "checked", "是否在菜单项前打勾。", kind::Logical, 0, nullptr},
    {"禁止", "disable", "为真时菜单项变灰，不能选择。", kind::Logical, 0, nullptr},
    {"可视", "visible", "是否出现在菜单里。", kind::Logical, 0, nullptr},
};

constexpr EventDesc kMenuEvents[] = {{"被选择", "用户选择了这个菜单项。", 0, 0, nullptr}};

void EnterRecordType(const TypeInfo& info, std::span<const MemberDesc> members) {
    DataTypeDesc& type = EnterDataType(info);
    type.memberCount = members.size();
    type.members = members.data();
}

}  // namespace

void EnterPlainTypes() {
    EnterDataType(
        {1, "报表", "rpt", "程序中的一份报表。", kTypeHidden | kTypeReport | kTypeReportUnit | kTypeContainer});

    DataTypeDesc& menu = EnterDataType({2, "菜单", "menu", "窗口菜单中的一项。", kTypeMenu});
    menu.propertyCount = std::size(kMenuProperties);
    menu.properties = kMenuProperties;
    menu.eventCount = std::size(kMenuEvents);
    menu.events = kMenuEvents;

    EnterRecordType({3, "字体", "font", "文字的字形、大小和效果。", 0}, kFontMembers);
    EnterRecordType({33, "字段信息", "FieldInf", "数据库中一个字段的定义。", 0}, kFieldMembers);
    EnterRecordType({39, "打印设置信息", "PrintInf", "打印表格时的纸张、边距和范围。", 0}, kPrintMembers);
}

}  // namespace corl
