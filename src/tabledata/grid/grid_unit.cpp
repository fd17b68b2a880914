/*
 * Describes the grid as a unit with properties, events and numbered methods, and keeps the stored
 * properties in step with the living grid. The property table ties fields of CGridProperties to
 * the setters that run when a value changes. The methods go through small functions that translate
 * between rows and columns counted from 1 and the grid's indexes from 0. Style bits are set before
 * the window is created, and colours and scale are marked to be applied at creation. The data
 * source is looked up by name, again whenever that name changes or a matching bind message
 * arrives.
 */
#include "tabledata/grid/grid_unit.h"

#include <climits>

#include "frame/unit_type.h"
#include "tabledata/units/method_arguments.h"

namespace corl {
namespace {

using namespace table_methods;

// The grid keeps its zoom in finer steps than percent; a scale of 100 stands for the natural zoom.
constexpr int kLeastScale = 20, kMostScale = 1000, kZoomPerPercent = kNaturalZoom / 100;

// Ties a logical property to one style bit. The bit is a template argument, so the lambda can use
// it without a capture. These properties are not marked for creation, because CreateUnit sets
// their bits itself; a new style property needs a line there too.
template <GridStyle Bit>
Property StyleProperty(const char* name, const char* englishName, const char* explanation,
                       int CGridProperties::*field) {
    return Property{name, englishName, explanation, kind::Logical, field}.Then(
        [](CGridUnit& grid, int on) { grid.SetStyle(Bit, on); });
}

// Then names what runs after a property has changed, and AlsoAtCreation marks the setters that are
// to run for a new grid as well. Scale alone has a Get, since the grid's zoom can differ from the
// stored field.
const UnitType kGrid{
    Of<CGridUnit>,
    {kGridTypeIndex, "表格", "Grid", "显示、编辑和打印一个数据源中的表格。", kTypeUnit, 1022},
    {
        Property{"数据源", "DataSource", "同一窗口中为表格提供数据的数据源单元的名称。", kind::DataSource,
                 &CGridProperties::dataSource}
            .Then(&CGridUnit::Rebind),
        Property{"表格线颜色", "LineColor", "边线和斜线的颜色。", kind::Colour, &CGridProperties::lineColour}
            .Then(&CGridWnd::SetLineColor)
            .AlsoAtCreation(),
        Property{"背景颜色", "BackColor", "表格以外的区域和使用默认底色的单元格的颜色。", kind::Colour,
                 &CGridProperties::backColour}
            .Then(&CGridWnd::SetBackColor)
            .AlsoAtCreation(),
        Property{"缩放比", "Scale", "显示比例，从百分之 20 到百分之 1000。", kind::Between(kLeastScale, kMostScale),
                 &CGridProperties::scale}
            .Get(&CGridUnit::GetScale)
            .Then(&CGridUnit::ApplyScale)
            .AlsoAtCreation(),
        StyleProperty<kGridEnableSelection>("允许选择块", "EnableSelection", "操作者能否一次选择多个单元格。",
                                            &CGridProperties::enableSelection),
        StyleProperty<kGridShowRuler>("显示标尺", "ShowRuler", "是否显示行号和列名。", &CGridProperties::showRuler),
        StyleProperty<kGridShowHide>("显示空表格线", "ShowHide", "是否用虚线标出没有边线的单元格。",
                                     &CGridProperties::showHide),
        StyleProperty<kGridDisableResizeRow>("禁止调整行高", "DisableResizeRow", "为真时不能在标尺上拖动行高。",
                                             &CGridProperties::disableResizeRow),
        StyleProperty<kGridDisableResizeCol>("禁止调整列宽", "DisableResizeCol", "为真时不能在标尺上拖动列宽。",
                                             &CGridProperties::disableResizeCol),
        StyleProperty<kGridAutoExtend>("允许粘贴扩展", "AutoExtend", "粘贴的内容放不下时是否扩大表格。",
                                       &CGridProperties::autoExtend),
    },
    {
        {"光标位置改变", "操作者移动了光标。"},
        {"选择行列数改变", "操作者移动了所选区域中与光标相对的一角。"},
        {"内容被改变",
         "操作者输入或粘贴了内容。",
         {{"行号", "改变的第一行。"},
          {"列号", "改变的第一列。"},
          {"行数", "改变了多少行。"},
          {"列数", "改变了多少列。"}}},
        {"行高被改变", "操作者拖动了一行的高度。", {{"行号", "从 1 开始。"}}},
        {"列宽被改变", "操作者拖动了一列的宽度。", {{"列号", "从 1 开始。"}}},
        {"尺寸被扩展", "操作者的粘贴使表格变大了。"},
    }};

// Turns a first number and a count into the index of the last cell. Row 3 with 4 rows gives 3 + 4
// - 2 = 5, the last of the indexes 2 to 5; without a count, it gives 2, the row itself. The sum is
// made in 64 bits, so large arguments cannot overflow before the clamp.
int LastIndexOf(int number, OptionalInt count) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{number} + count.value_or(1) - 2, 0, INT_MAX));
}

void SetCaret(CGridUnit& grid, int row, int col) { grid.SetCaret({IndexOf(row), IndexOf(col)}); }

void Select(CGridUnit& grid, int row, int col, OptionalInt rows, OptionalInt cols) {
    // The first cell becomes the anchor and the last one the corner.
    grid.Select({IndexOf(row), IndexOf(col)}, {LastIndexOf(row, rows), LastIndexOf(col, cols)});
}

// This is the top row of the selected block, which need not be the anchor's. A selection from
// index 5 up to index 2 gives 3.
int CaretRow(CGridUnit& grid) { return grid.GetSelectedBlock().row + 1; }
int CaretCol(CGridUnit& grid) { return grid.GetSelectedBlock().col + 1; }
int SelectRows(CGridUnit& grid) { return grid.GetSelectedBlock().rows; }
int SelectCols(CGridUnit& grid) { return grid.GetSelectedBlock().cols; }

void Copy(CGridUnit& grid, int row, int col, OptionalInt rows, OptionalInt cols) {
    grid.CopyRange(RangeOf(row, col, rows, cols));
}

// A paste made by the program raises no events, while Ctrl+V passes true and does.
void PasteToCaret(CGridUnit& grid) { grid.PasteAtCaret(false); }
void Paste(CGridUnit& grid, int row, int col) { grid.PasteAt({IndexOf(row), IndexOf(col)}, false); }

// clang-format off
const CommandSet kMethods{MethodsOf{kGridTypeIndex}, {
    {525, "置光标", "SetCaret", "把光标移到指定的单元格，并让它显示出来。", Implemented<SetCaret>, {kRow, kCol}},
    {526, "选择", "Select", "选择一块单元格；合并的单元格总是整个选中。", Implemented<Select>, {kRow, kCol, kRows, kCols}},
    {527, "全部选择", "SelectAll", "选择表头以外的所有单元格。", Implemented<&CGridWnd::SelectAll>},
    {528, "取光标行号", "CaretRow", "返回所选区域第一行的行号。", Implemented<CaretRow>},
    {529, "取光标列号", "CaretCol", "返回所选区域第一列的列号。", Implemented<CaretCol>},
    {530, "取选择行数", "SelectRows", "返回所选区域的行数。", Implemented<SelectRows>},
    {531, "取选择列数", "SelectCols", "返回所选区域的列数。", Implemented<SelectCols>},
    {532, "等宽缩放", "InWin", "调整缩放比，使表格恰好占满窗口的宽度。", Implemented<&CGridWnd::ZoomToWidth>},
    {533, "全部复制", "CopyAll", "把所选的全部单元格复制到剪贴板。", Implemented<&CGridWnd::CopyAll>},
    {534, "复制", "Copy", "把一块单元格连同格式复制到剪贴板。", Implemented<Copy>, {kRow, kCol, kRows, kCols}},
    {535, "粘贴到光标处", "PasteToCaret", "把剪贴板中的单元格放到光标处。", Implemented<PasteToCaret>},
    {536, "粘贴", "Paste", "把剪贴板中的单元格放到指定位置。", Implemented<Paste>, {kRow, kCol}},
}};
// clang-format on

}  // namespace

void CGridProperties::Serialize(Archive& archive) {
    archive.Version(1);
    // The order of this list is the order of the saved data. Moving, adding or dropping a field
    // changes the form that version 1 stands for.
    archive(lineColour, backColour, scale, enableSelection, showRuler, showHide, disableResizeRow, disableResizeCol,
            autoExtend, dataSource);
}

bool CGridUnit::CreateUnit(const UnitCreation& creation) {
    // The styles are in place before the base class creates the window, so its creation already
    // finds them. Only the value 1 switches a style on here.
    SetStyle(kGridEnableSelection, props.enableSelection == TRUE);
    SetStyle(kGridShowRuler, props.showRuler == TRUE);
    SetStyle(kGridShowHide, props.showHide == TRUE);
    SetStyle(kGridDisableResizeRow, props.disableResizeRow == TRUE);
    SetStyle(kGridDisableResizeCol, props.disableResizeCol == TRUE);
    SetStyle(kGridAutoExtend, props.autoExtend == TRUE);
    return CGridWnd::CreateUnit(creation);
}

// The name is searched for within the window that the grid belongs to. An edited property and a
// bind message both come through here.
void CGridUnit::Rebind() { AttachDataSource(FindDataSourceByName(Ref().windowId, props.dataSource)); }

void CGridUnit::ApplyScale() {
    // The limited value is written back, so a scale of 5 is stored as 20 and also shown as 20.
    props.scale = std::clamp(props.scale, kLeastScale, kMostScale);
    SetZoom(props.scale * kZoomPerPercent);
}

// At design time the stored field answers. In a running program the zoom does, because fitting the
// grid to the window's width changes it without touching props.scale. The division drops fractions
// of a percent.
int CGridUnit::GetScale() const { return IsDesignMode() ? props.scale : GetZoom() / kZoomPerPercent; }

LRESULT CGridUnit::OnMessage(const Message& message) {
    if (message.id != kMessageBind) return CGridWnd::OnMessage(message);
    // A bind message about another data source is ignored. In either case the message ends here
    // and does not reach CGridWnd.
    if (IsBindingFor(message, props.dataSource)) Rebind();
    return 0;
}

}  // namespace corl
