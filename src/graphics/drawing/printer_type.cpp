// The printer's properties, and the methods that only it has.
#include "frame/unit_type.h"
#include "graphics/drawing/canvas_methods.h"
#include "graphics/drawing/printer.h"

namespace corl {
namespace {

using U = CPrinterUnit;
using P = CPrinterProperties;

bool StartDocument(U& printer, Call& call, std::optional<bool> asksUser, std::optional<bool> showsStatus,
                   std::optional<int> paper, std::optional<int> orientation) {
    constexpr int kLandscape = 1, kCountWithPaper = 5;
    if (printer.IsPrinting()) return false;
    PrinterSettings& settings = PrinterSettings::OfRun();
    // Omitted arguments count; only a host that passes none at all leaves the paper as it is.
    if (call.Count() >= kCountWithPaper && settings.EnsurePrinter()) {
        settings.SetPaper(paper.value_or(0), orientation == kLandscape);
    }
    return printer.StartPrinting(asksUser.value_or(true), showsStatus.value_or(true));
}

void DrawRoundCorners(U& printer, int left, int top, int right, int bottom, int corner) {
    DrawRoundRect(printer, left, top, right, bottom, corner, corner);
}

// clang-format off
const CommandSet kSharedMethods = CanvasMethods(kPrinterType);

const CommandSet kMethods{MethodsOf{kPrinterType}, {
    {306, "取设备句柄", "GetHDC", "打印期间返回打印机的设备句柄，其他时候返回 0。", Implemented<&U::DeviceHandle>, {}, {.level = 3}},
    {307, "开始打印", "StartDoc", "开始一个打印作业；失败或被用户取消时返回假。", Implemented<StartDocument>,
     {{"是否显示打印设置对话框", "为假时直接使用上次的或默认的打印机。省略时为真。"},
      {"是否显示打印状态对话框", "用户可在其中中止打印。省略时为真。"},
      {"纸张", "“默认纸”“A4纸”等常量之一。省略时为默认纸。"}, {"纸张方向", "0 纵向，1 横向。省略时为纵向。"}}},
    {308, "结束打印", "EndDoc", "结束作业，把它交给打印机。", Implemented<&U::EndPrinting>},
    {309, "取消打印", "AbortDoc", "提前结束作业；已画好的页仍会打印。", Implemented<&U::EndPrinting>},
    {310, "换页", "NewPage", "结束本页并转到下一页；失败时作业随之结束并返回假。", Implemented<&U::NewPage>},
    {311, "开始下一份", "NewCopy", "结束本页，从首页页号起打印下一份；失败时作业随之结束并返回假。", Implemented<&U::NewCopy>},
    {321, "画圆角矩形", "RoundRect", "用画笔画出圆角矩形，并用刷子填充。", Implemented<DrawRoundCorners>,
     {kLeftSide, kTopSide, kRightSide, kBottomSide, {"圆角宽度", "圆角所在圆的直径。"}}},
}};

const UnitType kPrinter{Of<U>, {kPrinterType, "打印机", "printer", "把程序画出的图形、文字和图片打印到纸上。", kTypeUnit | kTypeNonVisual, 1035}, {
    CanvasPropertyRows(),
    Property{"打印作业名", "title", "作业在打印队列中的名称；为空时是“未命名打印作业”。", kind::Text, &P::jobName},
    Property{"打印份数", "PrintCopies", "打印对话框中的份数；-1 表示由打印机自行打印多份。", kind::Between(P::kUnset, P::kMostCopies), &P::copies},
    Property{"多份打印方式", "Collate", "为真时逐份打印。", kind::Logical, &P::collates},
    Property{"最小页号", "MinPage", "用户可选的最小页号；-1 表示不能选择页码范围。", kind::Between(P::kUnset, P::kHighestPage), &P::minPage},
    Property{"最大页号", "MaxPage", "用户可选的最大页号；初始的 -1 表示不限。", kind::Between(1, P::kHighestPage), &P::maxPage},
    Property{"首页页号", "FromPage", "要打印的第一页；用户没有选择页码范围时变为 -1。", kind::Between(1, P::kHighestPage), &P::firstPage},
    Property{"末页页号", "ToPage", "要打印的最后一页；-1 表示不限。", kind::Between(1, P::kHighestPage), &P::lastPage},
    Property{"打印选择区", "PrintSel", "1 只打印选定的内容，0 不是，-1 表示对话框不提供此项。", kind::Between(P::kUnset, 1), &P::selection}
        .Flags(kPropertyEndsGroup),
    Property{"左边空", "LeftSpace", "可打印区左侧留出的宽度，以绘画单位计。", kind::Int, &P::leftMargin},
    Property{"顶边空", "TopSpace", "可打印区顶部留出的高度，以绘画单位计。", kind::Int, &P::topMargin},
    Property{"右边空", "RightSpace", "可打印区右侧留出的宽度，以绘画单位计。", kind::Int, &P::rightMargin},
    Property{"底边空", "BottomSpace", "可打印区底部留出的高度，以绘画单位计。", kind::Int, &P::bottomMargin},
    Property{"当前页号", "page", "正在打印的页的页号。", kind::Int}.Get(&U::CurrentPage).Flags(kPropertyReadOnly),
    Property{"已打印份数", "copies", "正在打印第几份。", kind::Int}.Get(&U::CurrentCopy).Flags(kPropertyReadOnly),
    Property{"打印区宽度", "width", "打印期间除去边空后的宽度，以绘画单位计。", kind::Int}
        .Get([](U& printer) { return printer.BodySize().cx; }).Flags(kPropertyReadOnly),
    Property{"打印区高度", "height", "打印期间除去边空后的高度，以绘画单位计。", kind::Int}
        .Get([](U& printer) { return printer.BodySize().cy; }).Flags(kPropertyReadOnly),
    Property{"打印被中止", "abort", "用户是否中止了最近的作业。", kind::Logical}.Get(&U::WasAborted).Flags(kPropertyReadOnly),
}};
// clang-format on

}  // namespace
}  // namespace corl
