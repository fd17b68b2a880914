// The methods of 表格 and 数据源 that need a printer or a dialog.
#include "frame/command.h"
#include "tabledata/printing/preview_dialog.h"
#include "tabledata/printing/print_dialog.h"
#include "tabledata/printing/setup_dialog.h"
#include "tabledata/printing/table_printer.h"
#include "tabledata/units/data_src_unit.h"

namespace corl {
namespace {

BodySize GetPageSize(const CDataSource& table) {
    return GetBodySize(GetPrinterPageMetrics(CreatePrinterDC(table)), table.GetPrintSetup());
}

int GetPageWidth(CDataSource& table) { return GetPageSize(table).width; }
int GetPageHeight(CDataSource& table) { return GetPageSize(table).height; }

// clang-format off
const CommandSet kSourceMethods{MethodsOf{kDataSrcTypeIndex}, {
    {520, "打印设置", "SetupPrinter", "让操作者在对话框中修改表格的打印设置。确认后返回真。", Implemented<PrintSetupDialog>},
    {523, "取打印页宽", "GetPageWidth", "返回可打印区域除去左右边距后的宽度，单位为 0.1 毫米。", Implemented<GetPageWidth>},
    {524, "取打印页高", "GetPageHeight", "返回可打印区域除去上下边距后的高度，单位为 0.1 毫米。", Implemented<GetPageHeight>},
}};
// clang-format on

}  // namespace
}  // namespace corl
