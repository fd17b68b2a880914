/*
 * Shows one page of the table on a drawn sheet of paper and handles its zoom, scrolling and keys.
 * Layout fetches the table and paginates it for its printer; painting then uses that stored layout
 * but asks for the table again each time. Scroll positions count steps of a fixed number of
 * pixels, while the sheet is measured in tenths of a millimetre, so a device context set to the
 * zoom converts between them. Each change of zoom resets both scroll bars and repaints.
 */
#include "tabledata/printing/preview_view.h"

#include <algorithm>

#include "frame/conversions.h"
#include "frame/display.h"
#include "tabledata/printing/table_printer.h"

namespace corl {
namespace {

// In thousandths, so from a fifth to three times.
constexpr int kLeastZoom = 200, kMostZoom = 3000;
// A page step moves 5 * 30 = 150 pixels.
constexpr int kPixelsPerStep = 30, kStepsPerPage = 5;

// In tenths of a millimetre.
constexpr int kSurround = 50, kShadow = 30;

HBRUSH StockBrush(int which) { return static_cast<HBRUSH>(GetStockObject(which)); }

}  // namespace

bool CGridPreviewView::CreateIn(HWND parent, HWND counter, PrintedGrid grid) {
    // The grid and the counter are stored before the window exists because its messages and Layout
    // use them.
    grid_ = std::move(grid);
    counter_ = counter;
    if (!Create({.className = PlainWindowClass(CS_HREDRAW | CS_VREDRAW, StockBrush(LTGRAY_BRUSH)),
                 .style = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                 .parent = parent})) {
        return false;
    }
    Layout();
    return true;
}

void CGridPreviewView::Layout() {
    const std::shared_ptr<CDataSource> source = grid_().source;
    // Without a source the layout has no pages and the default A4 paper. page_ is left alone here,
    // which is why Paint checks it against the page count.
    layout_ = source ? Paginate(*source, GetPrinterPageMetrics(CreatePrinterDC(*source))) : PageLayout();
    ResetScrollBars();
    ShowCounter();
    Repaint();
}

void CGridPreviewView::GoToPage(int page) {
    if (layout_.pages.empty()) return;
    // This clamp lets PrevPage and NextPage pass page_ - 1 and page_ + 1 without checks of their
    // own.
    page = std::clamp(page, 0, PageCount() - 1);
    // Asking for the page already shown keeps the scroll position.
    if (std::exchange(page_, page) == page) return;
    ShowCounter();
    Scroll(SB_HORZ, SB_TOP);
    Scroll(SB_VERT, SB_TOP);
    Repaint();
}

void CGridPreviewView::ShowCounter() { SetWindowTextA(counter_, Format("%d / %d", page_ + 1, PageCount()).c_str()); }

void CGridPreviewView::Zoom(int change) {
    // From here on WM_SIZE no longer changes the zoom.
    isZoomedByUser_ = true;
    SetZoom(std::clamp(zoom_ + change, kLeastZoom, kMostZoom));
}

void CGridPreviewView::FitZoom(Axis axis) {
    isZoomedByUser_ = true;
    SetZoom(FittingZoom(axis));
}

// Measures the paper and the space around it in screen pixels at the given zoom. The result is at
// least 1 each way because FittingZoom divides by it.
SIZE CGridPreviewView::SheetPixels(int zoom, int extraHeight) const {
    const ClientDc screen;
    const SavedDc saved(screen);
    SetDcZoom(screen, zoom, zoom);
    POINT size{layout_.metrics.across.paper + 2 * kSurround, layout_.metrics.down.paper + 2 * kSurround + extraHeight};
    LPtoDP(screen, &size, 1);
    return {std::max(size.x, 1L), std::max(size.y, 1L)};
}

int CGridPreviewView::FittingZoom(Axis axis) const {
    const SIZE sheet = SheetPixels(kNaturalZoom, kSurround);
    const RECT client = ClientRect();
    // Pixels grow in proportion to the zoom, so one measurement at the natural zoom is enough: a
    // sheet of 1200 pixels in a window of 600 gets half the natural zoom.
    const int zoom =
        axis == Axis::Rows ? Height(client) * kNaturalZoom / sheet.cy : Width(client) * kNaturalZoom / sheet.cx;
    return std::max(zoom, kLeastZoom);
}

void CGridPreviewView::SetZoom(int zoom) {
    zoom_ = zoom;
    ResetScrollBars();
    Repaint();
}

// Both bars go back to the start, so a zoom shows the upper left corner again.
void CGridPreviewView::ResetScrollBars() {
    const auto reset = [&](int bar, int hiddenPixels) {
        SetScrollPos(Handle(), bar, 0, FALSE);
        // The extra step covers the remainder: 100 hidden pixels give 100 / 30 + 1 = 4 steps,
        // which reach 120 pixels. A range from 0 to 0 makes Windows hide the bar.
        SetScrollRange(Handle(), bar, 0, std::max(hiddenPixels / kPixelsPerStep + 1, 0), TRUE);
    };
    // A bar that comes or goes changes the client area, and that may change the zoom.
    reset(SB_HORZ, SheetPixels(zoom_, 0).cx - Width(ClientRect()));
    reset(SB_VERT, SheetPixels(zoom_, 0).cy - Height(ClientRect()));
}

// thumb matters only for the two thumb requests. Requests not listed, such as the one that ends a
// scroll, leave the position as it was and so cause no repaint.
void CGridPreviewView::Scroll(int bar, int request, int thumb) {
    int first = 0, last = 0;
    GetScrollRange(Handle(), bar, &first, &last);
    const int old = GetScrollPos(Handle(), bar);
    int position = old;
    switch (request) {
    case SB_LINEUP: --position; break;
    case SB_LINEDOWN: ++position; break;
    case SB_PAGEUP: position -= kStepsPerPage; break;
    case SB_PAGEDOWN: position += kStepsPerPage; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: position = thumb; break;
    case SB_TOP: position = first; break;
    case SB_BOTTOM: position = last; break;
    }
    position = std::clamp(position, first, last);
    if (position == old) return;
    SetScrollPos(Handle(), bar, position, TRUE);
    Repaint();
}

bool CGridPreviewView::PreTranslateMessage(MSG& message) {
    // True means that the key is used up; keys that OnKey does not know go on to normal handling.
    return message.message == WM_KEYDOWN && OnKey(message.wParam, IsKeyDown(VK_CONTROL));
}

bool CGridPreviewView::OnKey(WPARAM key, bool withCtrl) {
    // With Ctrl an arrow key moves five steps instead of one.
    const int back = withCtrl ? SB_PAGEUP : SB_LINEUP, forth = withCtrl ? SB_PAGEDOWN : SB_LINEDOWN;
    switch (key) {
    case VK_PRIOR: withCtrl ? GoToPage(0) : PrevPage(); break;
    case VK_NEXT: withCtrl ? GoToPage(PageCount() - 1) : NextPage(); break;
    case VK_HOME: withCtrl ? GoToPage(0) : Scroll(SB_VERT, SB_TOP); break;
    case VK_END: withCtrl ? GoToPage(PageCount() - 1) : Scroll(SB_VERT, SB_BOTTOM); break;
    case VK_LEFT: Scroll(SB_HORZ, back); break;
    case VK_RIGHT: Scroll(SB_HORZ, forth); break;
    case VK_UP: Scroll(SB_VERT, back); break;
    case VK_DOWN: Scroll(SB_VERT, forth); break;
    default: return false;
    }
    return true;
}

LRESULT CGridPreviewView::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: Paint(); return 0;
    case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(message.wParam), HIWORD(message.wParam)); return 0;
    case WM_VSCROLL: Scroll(SB_VERT, LOWORD(message.wParam), HIWORD(message.wParam)); return 0;
    // Clicking the sheet brings the keys back to the view; the default handling still follows.
    case WM_LBUTTONDOWN: SetFocus(Handle()); break;
    case WM_SIZE:
        // Fits the height only while neither Zoom nor FitZoom has been used.
        if (!isZoomedByUser_) SetZoom(FittingZoom(Axis::Rows));
        break;
    }
    return Default(message);
}

// Works in tenths of a millimetre and expects SetDcZoom to have been applied. The scroll offset is
// in pixels and is converted before it is subtracted.
RECT CGridPreviewView::DrawSheet(HDC dc) const {
    const PixelScales scales = GetPixelScales(dc);
    const int width = layout_.metrics.across.paper, height = layout_.metrics.down.paper;
    // Centres the sheet but keeps the surround: a window 3000 units wide puts a sheet of 2100 at
    // 450, and one 2150 wide would give 25, so 50 is used.
    const int left = std::max((scales.x.ToUnits(Width(ClientRect())) - width) / 2, kSurround);
    const RECT sheet =
        RectAt(left - scales.x.ToUnits(GetScrollPos(Handle(), SB_HORZ) * kPixelsPerStep),
               kSurround - scales.y.ToUnits(GetScrollPos(Handle(), SB_VERT) * kPixelsPerStep), width, height);
    const RECT below = RectAt(sheet.left + kShadow, sheet.bottom, width, kShadow);
    const RECT beside = RectAt(sheet.right, sheet.top + kShadow, kShadow, height);
    FillRect(dc, &below, StockBrush(BLACK_BRUSH));
    FillRect(dc, &beside, StockBrush(BLACK_BRUSH));
    Rectangle(dc, sheet.left, sheet.top, sheet.right, sheet.bottom);  // a new context draws black on white
    return sheet;
}

void CGridPreviewView::Paint() {
    // Created before any return, since a WM_PAINT that is not answered with BeginPaint would come
    // again without end.
    const PaintDc dc(Handle());
    const PrintedTable table = grid_();
    if (!table.source) return;
    SetDcZoom(dc, zoom_, zoom_);
    const RECT sheet = DrawSheet(dc);
    // The table may have become shorter since this page was chosen; then the sheet stays blank.
    if (page_ >= PageCount()) return;
    // The page is placed from the corner of the printable area, as on the printer, whose own
    // origin lies there.
    const POINT corner{sheet.left + layout_.metrics.across.unprintableBefore,
                       sheet.top + layout_.metrics.down.unprintableBefore};
    PrintPage({dc, zoom_, DrawMode::Preview, corner}, table, layout_, page_);
}

}  // namespace corl
