#include "units/lists/list_unit.h"

namespace corl {
namespace {

int GetTopIndex(ListUnit& unit) { return unit.List().Top(); }
bool SetTopIndex(ListUnit& unit, int index) { return unit.List().SetTop(index); }
int GetCount(ListUnit& unit) { return unit.List().Count(); }
int GetItemData(ListUnit& unit, int index) { return unit.List().Value(index); }
bool SetItemData(ListUnit& unit, int index, int value) { return unit.List().SetValue(index, value); }
std::string GetItemText(ListUnit& unit, int index) { return unit.List().Text(index); }

int AddString(ListUnit& unit, const char* text, std::optional<int> value) {
    return unit.List().Add(text, value.value_or(0));
}

int InsertString(ListUnit& unit, int index, const char* text, std::optional<int> value) {
    return unit.List().Insert(index, text, value.value_or(0));
}

bool DeleteString(ListUnit& unit, int index) { return unit.List().Remove(index); }
void Clear(ListUnit& unit) { unit.List().Clear(); }
int SelItem(ListUnit& unit, const char* prefix) { return unit.List().SelectByPrefix(prefix); }

constexpr ArgumentRow kText{"项目文本", "项目显示的文本。"};
constexpr ArgumentRow kOptionalValue{"项目数值", "与项目相联系的整数；省略时为 0。"};

}  // namespace

ListMethods::ListMethods(MethodsOf owner, int getTopIndex, int addString) {
    // clang-format off
    const CommandSet methods{owner, {
        {getTopIndex, "取顶端可见项目", "GetTopIndex", "返回最上面一个可见项目的位置；失败时返回 -1。",
         Implemented<GetTopIndex>},
        {getTopIndex + 1, "置顶端可见项目", "SetTopIndex", "滚动列表，使指定项目位于最上面。成功时返回真。",
         Implemented<SetTopIndex>, {kItemIndex}},
        {getTopIndex + 2, "取项目数", "GetCount", "返回项目的个数。", Implemented<GetCount>},
        {getTopIndex + 3, "取项目数值", "GetItemData", "返回与项目相联系的整数；没有该项目时返回 -1。",
         Implemented<GetItemData>, {kItemIndex}},
        {getTopIndex + 4, "置项目数值", "SetItemData", "改变与项目相联系的整数。成功时返回真。",
         Implemented<SetItemData>, {kItemIndex, {"项目数值", "新的整数。"}}},
        {getTopIndex + 5, "取项目文本", "GetItemText", "返回项目的文本；没有该项目时返回空文本。",
         Implemented<GetItemText>, {kItemIndex}},
        {getTopIndex + 6, "置项目文本", "SetItemtext", "改变项目的文本，其位置不变。成功时返回真。",
         Implemented<&ListUnit::SetItemText>, {kItemIndex, kText}},
        {addString, "加入项目", "AddString", "加入一个项目并返回它的位置；失败时返回 -1。",
         Implemented<AddString>, {kText, kOptionalValue}},
        {addString + 1, "插入项目", "InsertString", "在指定位置插入一个项目并返回它的位置；失败时返回 -1。",
         Implemented<InsertString>, {{"插入位置", "新项目的位置，从 0 开始。"}, kText, kOptionalValue}},
        {addString + 2, "删除项目", "DeleteString", "删除一个项目。成功时返回真。",
         Implemented<DeleteString>, {kItemIndex}},
        {addString + 3, "清空", "clear", "删除所有项目。", Implemented<Clear>},
        {addString + 4, "选择", "SelItem",
         "选择第一个以指定文本开头的项目并返回它的位置；没有找到或允许选择多项时返回 -1。",
         Implemented<SelItem>, {{"开头文本", "项目文本的开头部分。"}}},
    }};
    // clang-format on
}

}  // namespace corl
