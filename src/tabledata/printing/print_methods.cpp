// The methods of 表格 and 数据源 that need a printer or a dialog.
#include "frame/command.h"
#include "tabledata/grid/grid_unit.h"
#include "tabledata/printing/preview_dialog.h"
#include "tabledata/printing/print_dialog.h"
#include "tabledata/printing/setup_dialog.h"
#include "tabledata/printing/table_printer.h"
#include "tabledata/units/data_src_unit.h"

namespace corl {
namespace {

// A method holds its unit until it returns.
PrintedGrid Watching(const CGridUnit& grid) {
    // The function refers to the unit itself, so it must not outlive the method that made it.
    // Printing and previewing both finish before they return. Each call reads the grid anew, and
    // therefore sees a source that was exchanged or removed meanwhile.
    return [&grid] {
        CDataSource* source = grid.GetDataSource();
        // The printer's look is used for the preview too, so both get the same colours.
        const CellLook look = grid.GetLook(DrawMode::Printer);
        // The shared pointer lets the caller go on using the source after the grid has dropped it.
        return PrintedTable{source ? source->KeepAlive() : nullptr, look.lineColour, look.backColour};
    };
}

std::string Print(CGridUnit& grid, std::optional<bool> showProgress, std::optional<const char*> jobName) {
    return PrintTable(Watching(grid), jobName.value_or(kDefaultJobName), showProgress.value_or(true));
}

void Preview(CGridUnit& grid) { PrintPreview(Watching(grid)); }

// Uses the same calculation as Paginate, so programs get the body size that the pages really have.
// It can be zero or negative when the margins are too large.
BodySize GetPageSize(const CDataSource& table) {
    return GetBodySize(GetPrinterPageMetrics(CreatePrinterDC(table)), table.GetPrintSetup());
}

int GetPageWidth(CDataSource& table) { return GetPageSize(table).width; }
int GetPageHeight(CDataSource& table) { return GetPageSize(table).height; }

// clang-format off
const CommandSet kGridMethods{MethodsOf{kGridTypeIndex}, {
    {537, "打印", "Print", "按数据源的打印设置打印表格。返回错误信息；成功或被中止时返回空文本。", Implemented<Print>,
     {{"是否显示进度框", "省略时为真。"}, {"打印作业标题", "在打印队列中显示；省略时为“报表”。"}}},
    {538, "打印预览", "PrintPreview", "逐页显示表格打印出来的样子，操作者退出后才返回。", Implemented<Preview>},
}};

const CommandSet kSourceMethods{MethodsOf{kDataSrcTypeIndex}, {
    {520, "打印设置", "SetupPrinter", "让操作者在对话框中修改表格的打印设置。确认后返回真。", Implemented<PrintSetupDialog>},
    {523, "取打印页宽", "GetPageWidth", "返回可打印区域除去左右边距后的宽度，单位为 0.1 毫米。", Implemented<GetPageWidth>},
    {524, "取打印页高", "GetPageHeight", "返回可打印区域除去上下边距后的高度，单位为 0.1 毫米。", Implemented<GetPageHeight>},
}};
// clang-format on

}  // namespace
}  // namespace corl
