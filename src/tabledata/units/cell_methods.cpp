// The methods of 数据源 that concern its cells: formatting, content, merged blocks and lines.
#include "tabledata/units/method_arguments.h"

namespace corl::table_methods {
namespace {

int WithinOr(int value, int least, int most, int otherwise) {
    return value >= least && value <= most ? value : otherwise;
}

// Each attribute of a cell as programs see it: how to read it, how to set it, and what a missing cell answers.

struct Attribute {
    using Argument = OptionalInt;
    static constexpr int kWithoutCell = 0;
};

struct Kind : Attribute {
    static constexpr int kText = 1, kByteSet = 4, kWithoutCell = kText;
    static int Get(const CTableCell& cell) { return static_cast<int>(cell.GetContentKind()) + kText; }
    static void Set(CTableCell& cell, Argument kind) {
        cell.SetContentKind(static_cast<ContentKind>(WithinOr(kind.value_or(kText), kText, kByteSet, kText) - kText));
    }
};

struct TextColour : Attribute {
    static int Get(const CTableCell& cell) { return cell.textColour; }
    static void Set(CTableCell& cell, Argument colour) { cell.textColour = colour.value_or(0); }
};

struct BackColour : Attribute {
    static constexpr int kWithoutCell = RGB(255, 255, 255);
    static int Get(const CTableCell& cell) { return cell.backColour; }
    static void Set(CTableCell& cell, Argument colour) { cell.backColour = colour.value_or(kDefaultColour); }
};

struct FontName {
    using Argument = std::optional<std::string_view>;
    static constexpr const char* kWithoutCell = "宋体";
    static std::string Get(const CTableCell& cell) { return cell.GetFontName(); }
    static void Set(CTableCell& cell, Argument name) { cell.SetFontName(name.value_or("")); }
};

struct FontSize : Attribute {
    static int Get(const CTableCell& cell) { return cell.fontSize; }
    static void Set(CTableCell& cell, Argument size) { cell.fontSize = size.value_or(CTableCell::kDefaultFontSize); }
};

struct FontStyle : Attribute {
    static int Get(const CTableCell& cell) { return cell.GetField(kCellFontStyle); }
    static void Set(CTableCell& cell, Argument style) { cell.SetField(kCellFontStyle, style.value_or(0)); }
};

struct Margin : Attribute {
    static int Get(const CTableCell& cell) { return cell.GetMargin(); }
    static void Set(CTableCell& cell, Argument margin) { cell.SetMargin(margin.value_or(CTableCell::kDefaultMargin)); }
};

// A field of the flags in which any number that is no choice counts as the first.
template <CellFlags kField, auto kFirst, auto kLast>
struct Choice : Attribute {
    static constexpr int kWithoutCell = static_cast<int>(kFirst);
    static int Valid(int value) { return WithinOr(value, kWithoutCell, static_cast<int>(kLast), kWithoutCell); }
    static int Get(const CTableCell& cell) { return Valid(cell.GetField(kField)); }
    static void Set(CTableCell& cell, Argument value) { cell.SetField(kField, Valid(value.value_or(kWithoutCell))); }
};

using InputFormat = Choice<kCellValueType, ValueType::Plain, ValueType::DateTime>;
using Alignment = Choice<kCellAlignment, CellAlignment::TopLeft, CellAlignment::ScaledAndTiled>;

struct Password {
    using Argument = bool;
    static constexpr bool kWithoutCell = false;
    static bool Get(const CTableCell& cell) { return cell.flags & kCellPassword; }
    static void Set(CTableCell& cell, Argument isHidden) { cell.SetField(kCellPassword, isHidden); }
};

template <class A>
auto Get(CDataSource& table, int row, int col) -> decltype(A::Get({})) {
    const std::optional<CTableCell> cell = table.GetCell(IndexOf(row), IndexOf(col), false);
    return cell ? A::Get(*cell) : A::kWithoutCell;
}

template <class A>
void Set(CDataSource& table, int row, int col, OptionalInt rows, OptionalInt cols, typename A::Argument value) {
    table.FormatRange(RangeOf(row, col, rows, cols), [&](CTableCell& cell) { A::Set(cell, value); });
}

void SetInitData(CDataSource& table, OptionalInt kind, OptionalInt textColour, OptionalInt backColour,
                 FontName::Argument fontName, OptionalInt fontSize, OptionalInt fontStyle, OptionalInt margin,
                 OptionalInt alignment, OptionalInt inputFormat, std::optional<bool> hasBorders) {
    CTableCell cell;
    Kind::Set(cell, kind);
    TextColour::Set(cell, textColour);
    BackColour::Set(cell, backColour);
    FontName::Set(cell, fontName);
    FontSize::Set(cell, fontSize);
    FontStyle::Set(cell, fontStyle);
    Margin::Set(cell, margin);
    Alignment::Set(cell, alignment);
    InputFormat::Set(cell, inputFormat);
    if (hasBorders.value_or(false)) cell.flags |= kCellBorders;
    table.SetDefaultCell(cell);
}

std::string GetText(CDataSource& table, int row, int col) { return table.GetCellText(IndexOf(row), IndexOf(col)); }

bool SetText(CDataSource& table, int row, int col, std::string_view text) {
    return table.SetCellText(IndexOf(row), IndexOf(col), text);
}

Bytes GetData(CDataSource& table, int row, int col) {
    return ToBytes(table.GetCell(IndexOf(row), IndexOf(col)).value_or(CTableCell()).GetPictureData());
}

bool SetData(CDataSource& table, int row, int col, ByteView data) {
    return table.SetCellData(IndexOf(row), IndexOf(col), data);
}

template <auto Change>
void OverRange(CDataSource& table, int row, int col, OptionalInt rows, OptionalInt cols) {
    (table.*Change)(RangeOf(row, col, rows, cols));
}

void Split(CDataSource& table, int row, int col) { table.Unmerge(IndexOf(row), IndexOf(col)); }

bool HasCmb(CDataSource& table, int row, int col, int side) {
    constexpr CellFlags kJoins[] = {kCellJoinedLeft, kCellJoinedAbove, kCellJoinedRight, kCellJoinedBelow};
    return side >= 1 && side <= std::ssize(kJoins) && table.GetCellFlags(IndexOf(row), IndexOf(col)) & kJoins[side - 1];
}

template <bool kRemove>
void ChangeLines(CDataSource& table, int row, int col, OptionalInt rows, OptionalInt cols, OptionalInt lines) {
    table.SetBorders(RangeOf(row, col, rows, cols), lines.value_or(kLineBox), kRemove);
}

bool HasLine(CDataSource& table, int row, int col, int lines) {
    const std::uint32_t wanted = CellFlagsOfLines(lines);
    return (table.GetCellFlags(IndexOf(row), IndexOf(col)) & wanted) == wanted;
}

constexpr ArgumentRow kKind{"类型", "1 文本，2 图片文件名，3 图片数据，4 字节集数据；省略时为文本。"};
constexpr ArgumentRow kTextColour{"文本色", "省略时为黑色。"};
constexpr ArgumentRow kBackColour{"背景色", "省略时为默认底色。"};
constexpr ArgumentRow kFontName{"字体名", "省略或超过 30 个字节时为宋体。"};
constexpr ArgumentRow kFontSize{"字体尺寸", "单位为 0.1 毫米；省略时为 40。"};
constexpr ArgumentRow kFontStyle{"字体属性", "1 粗体、2 斜体、4 下划线、8 删除线之和；省略时为 0。"};
constexpr ArgumentRow kMargin{"边距", "单位为 0.1 毫米；省略或为负时为 9。"};
constexpr ArgumentRow kInputFormat{"文本输入格式",
                                   "0 通常型，1 至 6 各种数值，7 逻辑型，8 日期时间型；省略时为通常型。"};
constexpr ArgumentRow kAlignment{"对齐方式", "1 上左至 9 下右，10 至 14 为图片的缩放和平铺方式；省略时为上左。"};
constexpr ArgumentRow kLines{
    "线条类型",
    "1 左、2 上、4 右、8 下边框、16 水平线、32 垂直线、64 单斜线、128 双斜线、256 交叉线之和；省略时为四条边框。"};

// clang-format off
const CommandSet kMethods{MethodsOf{kDataSrcTypeIndex}, {
    {469, "取类型", "GetType", "返回单元格存放哪一类内容。", Implemented<Get<Kind>>, {kRow, kCol}},
    {470, "置类型", "SetType", "设置单元格存放哪一类内容。", Implemented<Set<Kind>>, {kRow, kCol, kRows, kCols, kKind}},
    {471, "取文本色", "GetTextColor", "返回单元格文字的颜色。", Implemented<Get<TextColour>>, {kRow, kCol}},
    {472, "置文本色", "SetTextColor", "设置单元格文字的颜色。", Implemented<Set<TextColour>>,
     {kRow, kCol, kRows, kCols, kTextColour}},
    {473, "取背景色", "GetBackground", "返回单元格背景的颜色。", Implemented<Get<BackColour>>, {kRow, kCol}},
    {474, "置背景色", "SetBackground", "设置单元格背景的颜色。", Implemented<Set<BackColour>>,
     {kRow, kCol, kRows, kCols, kBackColour}},
    {475, "取字体名", "GetFontName", "返回单元格的字体名称。", Implemented<Get<FontName>>, {kRow, kCol}},
    {476, "置字体名", "SetFontName", "设置单元格的字体名称。", Implemented<Set<FontName>>,
     {kRow, kCol, kRows, kCols, kFontName}},
    {477, "取字体尺寸", "GetFontSize", "返回单元格的字高，单位为 0.1 毫米。", Implemented<Get<FontSize>>, {kRow, kCol}},
    {478, "置字体尺寸", "SetFontSize", "设置单元格的字高。", Implemented<Set<FontSize>>,
     {kRow, kCol, kRows, kCols, kFontSize}},
    {479, "取字体属性", "GetFontAttr", "返回单元格的粗体、斜体、下划线和删除线属性。", Implemented<Get<FontStyle>>,
     {kRow, kCol}},
    {480, "置字体属性", "SetFontAttr", "设置单元格的粗体、斜体、下划线和删除线属性。", Implemented<Set<FontStyle>>,
     {kRow, kCol, kRows, kCols, kFontStyle}},
    {481, "取边距", "GetExtra", "返回单元格内容四周的空白，单位为 0.1 毫米。", Implemented<Get<Margin>>, {kRow, kCol}},
    {482, "置边距", "SetExtra", "设置单元格内容四周的空白。", Implemented<Set<Margin>>,
     {kRow, kCol, kRows, kCols, kMargin}},
    {483, "取文本输入格式", "GetInputType", "返回存入单元格的文本按哪种类型整理。", Implemented<Get<InputFormat>>,
     {kRow, kCol}},
    {484, "置文本输入格式", "SetInputType", "设置以后存入单元格的文本按哪种类型整理。", Implemented<Set<InputFormat>>,
     {kRow, kCol, kRows, kCols, kInputFormat}},
    {485, "取对齐方式", "GetAlignMode", "返回内容在单元格中的位置。", Implemented<Get<Alignment>>, {kRow, kCol}},
    {486, "置对齐方式", "SetAlignMode", "设置内容在单元格中的位置。", Implemented<Set<Alignment>>,
     {kRow, kCol, kRows, kCols, kAlignment}},
    {487, "取密码方式", "GetPwdMode", "单元格的文本显示为星号时返回真。", Implemented<Get<Password>>, {kRow, kCol}},
    {488, "置密码方式", "SetPwdMode", "设置单元格的文本是否显示为星号。", Implemented<Set<Password>>,
     {kRow, kCol, kRows, kCols, {"密码方式", "为真时显示星号。"}}},
    {489, "取文本", "GetText", "返回单元格的文本或图片文件名。", Implemented<GetText>, {kRow, kCol}},
    {490, "置文本", "SetText", "把文本存入单元格。成功返回真。", Implemented<SetText>,
     {kRow, kCol, {"文本或图片文件名", "文本按单元格的输入格式整理。"}}},
    {491, "取数据", "GetData", "返回单元格的图片数据或字节集数据。", Implemented<GetData>, {kRow, kCol}},
    {492, "置数据", "SetData", "把数据存入图片数据或字节集数据类型的单元格。成功返回真。", Implemented<SetData>,
     {kRow, kCol, {"数据", "要存入的字节。"}}},
    {493, "合并", "Cmb", "把一块单元格合为一个，与它重叠的旧合并先被分解。",
     Implemented<OverRange<&CDataSource::Merge>>, {kRow, kCol, kRows, kCols}},
    {494, "分解", "Split", "分解单元格所在的合并。", Implemented<Split>, {kRow, kCol}},
    {495, "是否被合并", "HasCmb", "单元格与某一侧的邻格合并在一起时返回真。", Implemented<HasCmb>,
     {kRow, kCol, {"方向", "1 左，2 上，3 右，4 下单元格。"}}},
    {496, "加线条", "AddLine", "给一块单元格画上线条；斜线只画在第一格。", Implemented<ChangeLines<false>>,
     {kRow, kCol, kRows, kCols, kLines}},
    {497, "删线条", "RemoveLine", "去掉一块单元格的线条。", Implemented<ChangeLines<true>>,
     {kRow, kCol, kRows, kCols, kLines}},
    {498, "是否有线条", "HasLine", "单元格具有所问的全部线条时返回真。", Implemented<HasLine>,
     {kRow, kCol, {"线条类型", "与“加线条”相同，但水平线和垂直线不予检查。"}}},
    {499, "清除", "EmptyCell", "清除单元格的内容，保留格式。", Implemented<OverRange<&CDataSource::ClearRange>>,
     {kRow, kCol, kRows, kCols}},
    {500, "置初始属性", "SetInitData", "设置以后新增的单元格的格式。", Implemented<SetInitData>,
     {kKind, kTextColour, kBackColour, kFontName, kFontSize, kFontStyle, kMargin, kAlignment, kInputFormat,
      {"添加边框线", "为真时新单元格带有四条边框。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl::table_methods
