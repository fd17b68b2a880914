// The methods that only the draw panel has, and the command that photographs a window.
#include "graphics/drawing/canvas_methods.h"
#include "graphics/drawing/draw_panel.h"
#include "graphics/snapshot.h"

namespace corl {
namespace {

using U = CDrawPanelUnit;

void Invert(U& panel, int left, int top, int right, int bottom) {
    panel.Draw(Purpose::Points, [&](const DrawTarget& target) {
        const RECT box = target.Between(left, top, right, bottom);
        InvertRect(target, &box);
    });
}

void WriteScrolling(U& panel, Rest<std::optional<AnyValue>> values) {
    panel.Write(TextFlow::ScrollingLines, TextsOf(values));
}

void DrawPanelCopy(U& panel, Coordinate left, Coordinate top, Coordinate width, Coordinate height,
                   std::optional<AnyValue> named, Coordinate toLeft, Coordinate toTop, std::optional<int> method) {
    U* destination = named ? dynamic_cast<U*>(Unit::Find(named->AsUnit().value_or(UnitRef{}))) : &panel;
    if (!destination) return;
    panel.CopyTo(*destination, {left.value_or(0), top.value_or(0)}, width, height,
                 {toLeft.value_or(0), toTop.value_or(0)}, RasterOperation(method));
}

Bytes SnapshotOfWindow(std::optional<int> handle, std::optional<int> width, std::optional<int> height) {
    const auto window = reinterpret_cast<HWND>(handle.value_or(0));
    if (!window) return CaptureScreenToBmp(width.value_or(0), height.value_or(0));
    return IsWindow(window) ? CaptureWindowToBmp(window, width.value_or(0), height.value_or(0)) : Bytes();
}

// clang-format off
constexpr ArgumentRow kOutputWidth{"输出宽度", "正数为像素数，负数为原宽度的百分比；0 或省略时不缩放。"},
                      kOutputHeight{"输出高度", "正数为像素数，负数为原高度的百分比；0 或省略时不缩放。"};

const CommandSet kSharedMethods = CanvasMethods(kDrawPanelType);

const CommandSet kMethods{MethodsOf{kDrawPanelType}, {
    {280, "取设备句柄", "GetHDC", "在“绘画”事件中返回画板的设备句柄，其他时候返回 0。", Implemented<&U::PaintHandle>, {}, {.level = 3}},
    {281, "清除", "cls", "把一块区域恢复成背景，并把写出位置移到其左上角。", Implemented<&U::Clear>,
     {{"清除区左上角横坐标", "以像素计；省略时为 0。"}, {"清除区左上角纵坐标", "以像素计；省略时为 0。"},
      {"清除区宽度", "以像素计；省略时直到右边。"}, {"清除区高度", "以像素计；省略时直到底边。"}}},
    {282, "取点", "GetPixel", "返回一个点在屏幕上的颜色；该点不可见时返回 -1。", Implemented<&U::ColourAt>,
     {{"点横坐标", "点的横向位置。"}, {"点纵坐标", "点的纵向位置。"}}},
    {292, "画圆角矩形", "RoundRect", "用画笔画出圆角矩形，并用刷子填充。", Implemented<DrawRoundRect>,
     {kLeftSide, kTopSide, kRightSide, kBottomSide, {"圆角宽度", "圆角所在椭圆的宽度。"}, {"圆角高度", "省略时等于圆角宽度。"}}},
    {293, "翻转矩形区", "InvertRect", "把矩形内的颜色取反。", Implemented<Invert>, {kLeftSide, kTopSide, kRightSide, kBottomSide}},
    {297, "滚动写行", "sprint", "同“写文本行”，但写到底边时把画板的内容向上滚动。", Implemented<WriteScrolling>, {kWrittenData}},
    {305, "复制", "copy", "把一块区域复制到本画板或另一个画板上。", Implemented<DrawPanelCopy>,
     {{"欲复制区域的左边", "省略时为 0。"}, {"欲复制区域的顶边", "省略时为 0。"},
      {"欲复制区域的宽度", "省略时为画板的宽度。"}, {"欲复制区域的高度", "省略时为画板的高度。"},
      {"复制到的目的画板", "省略时为本画板。", Declared{LibraryType(0, kDrawPanelType)}},
      {"复制到位置的左边", "以目的画板的绘画单位计；省略时为 0。"}, {"复制到位置的顶边", "以目的画板的绘画单位计；省略时为 0。"},
      kRasterMethod}},
    {454, "取图片", "GetPic", "以 BMP 文件数据返回画板上的内容；失败时返回空字节集。", Implemented<&U::Snapshot>, {kOutputWidth, kOutputHeight}},
}};

const CommandSet kCommands{Category::System, {
    {455, "快照", "GetWinPic", "以 BMP 文件数据返回窗口或屏幕上的内容；失败时返回空字节集。", Implemented<SnapshotOfWindow>,
     {{"窗口句柄", "0 或省略时为整个屏幕。"}, kOutputWidth, kOutputHeight}, {.level = 3}},
}};
// clang-format on

}  // namespace
}  // namespace corl
