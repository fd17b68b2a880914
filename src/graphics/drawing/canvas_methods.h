// The methods that the draw panel and the printer share, and the pieces of those that only one of them has.
#pragma once

#include "graphics/drawing/canvas.h"

namespace corl {

// For kDrawPanelType or kPrinterType.
CommandSet CanvasMethods(int type);

// From the language's drawing method, which is a plain copy when omitted.
DWORD RasterOperation(std::optional<int> method);

// The texts of the values that have one. An omitted value, or none at all, is an empty text.
std::vector<std::string> TextsOf(const Rest<std::optional<AnyValue>>& values);

void DrawRoundRect(Canvas& canvas, int left, int top, int right, int bottom, int cornerWidth,
                   std::optional<int> cornerHeight);

inline constexpr ArgumentRow kLeftSide{"左上角横坐标", "矩形左边的位置。"},
    kTopSide{"左上角纵坐标", "矩形顶边的位置。"}, kRightSide{"右下角横坐标", "矩形右边的位置。"},
    kBottomSide{"右下角纵坐标", "矩形底边的位置。"}, kWrittenData{"欲写出数据", "文本、数值、逻辑值或日期时间。"},
    kRasterMethod{"画出方法", "1 拷贝，2 翻转拷贝，3 位异或，4 位或，5 位与；其他值直接用作光栅操作码。省略时为 1。"};

}  // namespace corl
