#include "tabledata/grid/cell_painter.h"

#include <cstring>

#include "tabledata/cell_picture.h"
#include "tabledata/metrics.h"

namespace corl {
namespace {

constexpr int kPrintedLineWidth = 3;

// In halves of the free room: 0 at the left or top, 1 centred, 2 at the right or bottom.
struct Placement {
    int across = 0, down = 0;
};

Placement PlacementOf(CellAlignment alignment) {
    if (alignment < CellAlignment::TopLeft || alignment > CellAlignment::BottomRight) return {};
    const int place = static_cast<int>(alignment) - static_cast<int>(CellAlignment::TopLeft);
    return {place % 3, place / 3};
}

LOGFONTA FontRecordOf(const CTableCell& cell, const PixelScales& scales) {
    LOGFONTA record{};
    record.lfHeight = scales.y.ToPixels(cell.fontSize);
    if (record.lfHeight == 0 && cell.fontSize != 0) record.lfHeight = 1;  // 0 would mean the default size
    record.lfWeight = cell.flags & kCellBold ? FW_BOLD : FW_DONTCARE;
    record.lfItalic = (cell.flags & kCellItalic) != 0;
    record.lfUnderline = (cell.flags & kCellUnderline) != 0;
    record.lfStrikeOut = (cell.flags & kCellStrikeOut) != 0;
    record.lfCharSet = DEFAULT_CHARSET;
    record.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    record.lfQuality = PROOF_QUALITY;
    cell.GetFontName().copy(record.lfFaceName, LF_FACESIZE - 1);
    return record;
}

SIZE DrawnSize(const Picture& picture, const RECT& rect, CellAlignment alignment) {
    const SIZE own{picture.width, picture.height};
    const std::int64_t width = Width(rect), height = Height(rect);
    const SIZE fitted = width * own.cy < height * own.cx
                            ? SIZE{Width(rect), static_cast<LONG>(own.cy * width / own.cx)}
                            : SIZE{static_cast<LONG>(own.cx * height / own.cy), Height(rect)};
    switch (alignment) {
    case CellAlignment::Stretched: return {Width(rect), Height(rect)};
    case CellAlignment::ShrunkToFit: return own.cx <= width && own.cy <= height ? own : fitted;
    case CellAlignment::ScaledToFit:
    case CellAlignment::ScaledAndTiled: return fitted;
    default: return own;
    }
}

void DrawTiles(HDC dc, const PreparedPicture& picture, const RECT& rect, SIZE tile) {
    RECT shown{};
    GetClipBox(dc, &shown);
    if (!IntersectRect(&shown, &shown, &rect)) return;
    for (int y = shown.top - (shown.top - rect.top) % tile.cy; y < shown.bottom; y += tile.cy) {
        for (int x = shown.left - (shown.left - rect.left) % tile.cx; x < shown.right; x += tile.cx) {
            picture.Draw(x, y, tile.cx, tile.cy);
        }
    }
}

void DrawCellPicture(HDC dc, const RECT& rect, const CTableCell& cell) {
    const std::shared_ptr<const Picture> picture = IsRectEmpty(&rect) ? nullptr : GetPicture(cell);
    if (!picture || picture->width < 1 || picture->height < 1) return;
    const CellAlignment alignment = cell.GetAlignment();
    const SIZE size = DrawnSize(*picture, rect, alignment);
    if (size.cx < 1 || size.cy < 1) return;

    const SavedDc saved(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    const PreparedPicture prepared(dc, *picture);
    if (!prepared) return;
    if (alignment == CellAlignment::Tiled || alignment == CellAlignment::ScaledAndTiled) {
        return DrawTiles(dc, prepared, rect, size);
    }
    const bool isFitted = alignment == CellAlignment::ShrunkToFit || alignment == CellAlignment::ScaledToFit;
    const Placement place = PlacementOf(isFitted ? CellAlignment::Centre : alignment);
    prepared.Draw(rect.left + (Width(rect) - size.cx) * place.across / 2,
                  rect.top + (Height(rect) - size.cy) * place.down / 2, size.cx, size.cy);
}

}  // namespace

PixelScales GetPixelScales(HDC dc) {
    SIZE units{1, 1}, pixels{1, 1};
    GetWindowExtEx(dc, &units);
    GetViewportExtEx(dc, &pixels);
    return {{static_cast<double>(pixels.cx) / units.cx}, {static_cast<double>(pixels.cy) / units.cy}};
}

PixelScales GetScreenScales(int zoom) {
    const ClientDc screen;
    const SavedDc saved(screen);
    SetDcZoom(screen, zoom, zoom);
    return GetPixelScales(screen);
}

Font CreateCellFont(const CTableCell& cell, const PixelScales& scales) {
    const LOGFONTA record = FontRecordOf(cell, scales);
    return Font(CreateFontIndirectA(&record));
}

CellPainter::CellPainter(HDC dc, const CDataSource& source, const CellLook& look)
    : dc_(dc),
      source_(source),
      look_(look),
      autoLines_(source.GetPrintSetup().AutoAddLine == 1),
      scales_(GetPixelScales(dc)),
      solidPen_(CreatePen(PS_SOLID, look.mode == DrawMode::Printer ? scales_.x.ToPixels(kPrintedLineWidth) : 0,
                          look.lineColour)),
      dottedPen_(look.mode == DrawMode::Screen && look.dottedLines ? CreatePen(PS_DOT, 0, look.lineColour) : nullptr),
      saved_(dc) {
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, &logicalOrigin_);
    SetViewportOrgEx(dc, 0, 0, &pixelOrigin_);
    SetBkMode(dc, TRANSPARENT);
}

void CellPainter::DrawCell(int x, int y, int row, int col, unsigned parts) {
    const POINT corner{pixelOrigin_.x + scales_.x.ToPixels(static_cast<double>(x) - logicalOrigin_.x),
                       pixelOrigin_.y + scales_.y.ToPixels(static_cast<double>(y) - logicalOrigin_.y)};
    if (!(parts & ~kPartEdges)) return DrawCellBorders(RectOf(corner, {row, col}), row, col, parts);
    if (source_.GetCellFlags(row, col) & (kCellJoinedLeft | kCellJoinedAbove)) return;
    const std::optional<CellRange> block = GetMergeArea(source_, row, col);
    if (!block) return;
    const RECT rect = RectOf(corner, *block);
    if (parts & kPartBackground) DrawBackground(rect, row, col);
    if (parts & kPartContent) DrawContent(rect, row, col);
    if (parts & kPartEdges) DrawCellBorders(rect, row, col, parts);
}

RECT CellPainter::RectOf(POINT corner, const CellRange& cells) const {
    return RectAt(corner.x, corner.y, MeasureSpan(source_, Axis::Columns, scales_.x, cells.col, cells.EndCol()),
                  MeasureSpan(source_, Axis::Rows, scales_.y, cells.row, cells.EndRow()));
}

RECT CellPainter::InsideMargin(RECT rect, const CTableCell& cell) const {
    InflateRect(&rect, -scales_.x.ToPixels(cell.GetMargin()), -scales_.y.ToPixels(cell.GetMargin()));
    return rect;
}

void CellPainter::DrawBackground(const RECT& rect, int row, int col) {
    const bool isGrey =
        look_.mode == DrawMode::Screen && (row < source_.GetFixedRowCount() || col < source_.GetFixedColCount());
    const COLORREF own = isGrey ? kFixedCellColour : source_.GetCell(row, col, false).value_or(CTableCell()).backColour;
    SetBkColor(dc_, own == kDefaultColour ? look_.backColour : own);
    ExtTextOutA(dc_, 0, 0, ETO_OPAQUE, &rect, "", 0, nullptr);  // a fill that needs no brush
}

void CellPainter::DrawContent(const RECT& rect, int row, int col) {
    const std::optional<CTableCell> cell = source_.GetCell(row, col);
    if (!cell || cell->GetContentKind() == ContentKind::ByteSet) return;
    if (cell->GetContentKind() != ContentKind::Text) return DrawCellPicture(dc_, InsideMargin(rect, *cell), *cell);
    DrawDiagonals(rect, cell->flags);
    DrawCellText(InsideMargin(rect, *cell), *cell);
}

void CellPainter::DrawLine(HPEN pen, POINT from, POINT to) {
    SelectObject(dc_, pen);
    const POINT ends[] = {from, to};
    Polyline(dc_, ends, std::size(ends));
}

void CellPainter::DrawDiagonals(const RECT& rect, std::uint32_t flags) {
    const auto [left, top, right, bottom] = rect;
    if (flags & (kCellDiagonal | kCellCross)) {
        DrawLine(solidPen_, {left, top}, {right, bottom});
        if (!(flags & kCellDiagonal)) DrawLine(solidPen_, {right, top}, {left, bottom});
    } else if (flags & kCellDoubleDiagonal) {
        DrawLine(solidPen_, {left, top}, {right, top + Height(rect) / 2});
        DrawLine(solidPen_, {left, top}, {left + Width(rect) / 2, bottom});
    }
}

void CellPainter::SelectFontOf(const CTableCell& cell) {
    const LOGFONTA record = FontRecordOf(cell, scales_);
    if (font_ && std::memcmp(&record, &fontRecord_, sizeof record) == 0) return;
    Font font(CreateFontIndirectA(&record));
    SelectObject(dc_, font);
    font_ = std::move(font);
    fontRecord_ = record;
}

void CellPainter::DrawCellText(RECT rect, const CTableCell& cell) {
    const std::string text = cell.GetDisplayText();
    if (text.empty() || IsRectEmpty(&rect)) return;
    SelectFontOf(cell);
    SetTextColor(dc_, cell.textColour);
    SIZE extent{};
    const bool isOneLine = text.find('\r') == text.npos &&
                           GetTextExtentPoint32A(dc_, text.data(), text.size(), &extent) && extent.cx < Width(rect);
    constexpr UINT kAcross[] = {DT_LEFT, DT_CENTER, DT_RIGHT}, kDown[] = {DT_TOP, DT_VCENTER, DT_BOTTOM};
    const Placement place = PlacementOf(cell.GetAlignment());
    DrawTextA(dc_, text.data(), text.size(), &rect,
              kAcross[place.across] | kDown[place.down] | (isOneLine ? DT_SINGLELINE : DT_WORDBREAK));
}

void CellPainter::DrawCellBorders(const RECT& rect, int row, int col, unsigned parts) {
    const std::uint32_t flags = source_.GetCellFlags(row, col);
    const auto edge = [&](CellParts part, CellFlags border, CellFlags join, POINT from, POINT to) {
        const HPEN pen = flags & border || autoLines_ ? solidPen_ : dottedPen_;
        if (parts & part && !(flags & join) && pen) DrawLine(pen, from, to);
    };
    const auto [left, top, right, bottom] = rect;
    if (col == 0) edge(kPartLeftEdge, kCellLeftBorder, kCellJoinedLeft, {left, top}, {left, bottom + 1});
    if (row == 0 || look_.mode != DrawMode::Screen) {
        edge(kPartTopEdge, kCellTopBorder, kCellJoinedAbove, {left, top}, {right + 1, top});
    }
    edge(kPartRightEdge, kCellRightBorder, kCellJoinedRight, {right, top}, {right, bottom + 1});
    edge(kPartBottomEdge, kCellBottomBorder, kCellJoinedBelow, {left, bottom}, {right + 1, bottom});
}

}  // namespace corl
