// Dragging the edge of a row or a column in its ruler.
#include "tabledata/grid/grid_wnd.h"

namespace corl {
namespace {

constexpr int kGripPixels = 2;
constexpr int kLeastSize = 20;  // in tenths of a millimetre

Axis Across(Axis axis) { return axis == Axis::Rows ? Axis::Columns : Axis::Rows; }

// A dotted line that follows the mouse. It inverts the window, so drawing it again removes it.
class TrackLine {
public:
    // The line is on the screen for as long as the object lives: the constructor draws it and the
    // destructor removes it. Each further call of Invert must therefore come in pairs.
    TrackLine(HWND window, Axis axis, int length, int at) : window_(window), axis_(axis), length_(length), at_(at) {
        Invert();
    }
    // A copy would invert once more on its destruction and leave a stray line behind.
    TrackLine(const TrackLine&) = delete;
    ~TrackLine() { Invert(); }

    void MoveTo(int at) {
        // The old line has to go before at_ changes, or its place would be lost.
        Invert();
        at_ = at;
        Invert();
    }

private:
    void Invert() const {
        // The window may be destroyed during the drag, and the destructor still comes here.
        if (!IsWindow(window_)) return;
        const ClientDc dc(window_);
        const SavedDc saved(dc);
        SelectObject(dc, pen_);
        // XOR with white flips every bit of a pixel, and a second pass restores it. The
        // transparent mode keeps the gaps between the dots untouched.
        SetROP2(dc, R2_XORPEN);
        SetBkMode(dc, TRANSPARENT);
        const POINT across[] = {{0, at_}, {length_, at_}}, down[] = {{at_, 0}, {at_, length_}};
        Polyline(dc, axis_ == Axis::Rows ? across : down, std::size(across));
    }

    HWND window_;
    Axis axis_;
    int length_, at_;
    Pen pen_{CreatePen(PS_DOT, 0, RGB(255, 255, 255))};
};

}  // namespace

std::optional<CGridWnd::ResizeEdge> CGridWnd::HitTestResizeEdge(POINT point) const {
    if (!IsEditable() || !HasStyle(kGridShowRuler)) return std::nullopt;
    for (const Axis axis : {Axis::Rows, Axis::Columns}) {
        if (HasStyle(axis == Axis::Rows ? kGridDisableResizeRow : kGridDisableResizeCol)) continue;
        // Row edges are gripped in the ruler beside the rows, so the test is on the other
        // coordinate: x against the end of the column layout's ruler.
        if (Along(Across(axis), point) >= Layout(Across(axis)).RulerEnd()) continue;
        const int at = Along(axis, point);
        const std::vector<Band> bands = Layout(axis).Bands(at - kGripPixels, at + kGripPixels);
        // The grip resizes the band that ends at the edge. With an end at 80, a point at 79
        // reaches to 81 and hits; a point at 70 reaches only 72 and does not.
        if (!bands.empty() && bands.front().end <= at + kGripPixels) return ResizeEdge{axis, bands.front()};
        break;
    }
    return std::nullopt;
}

bool CGridWnd::ShowResizeCursor() const {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(Handle(), &point);
    const std::optional<ResizeEdge> edge = HitTestResizeEdge(point);
    if (edge) SetCursor(LoadCursorA(nullptr, edge->axis == Axis::Rows ? IDC_SIZENS : IDC_SIZEWE));
    return edge.has_value();
}

void CGridWnd::TrackResize(const ResizeEdge& edge, POINT pressed) {
    // A capture already held belongs to another mouse action, and no drag starts during it.
    if (GetCapture()) return;
    // Pending painting is done before the line appears. Painting over the line later would remove
    // it, and the next inversion would draw it instead of erasing it.
    UpdateWindow(Handle());
    SetCapture(Handle());
    const int from = Along(edge.axis, pressed);
    const std::optional<int> released = FollowDrag(edge.axis, from);
    if (IsAlive() && GetCapture() == Handle()) ReleaseCapture();
    // A release at the starting point or exactly on the old edge changes nothing.
    if (released && released != from && released != edge.band.end) ApplySize(edge, *released);
}

// Answers where the button was released; nothing when the drag was given up.
std::optional<int> CGridWnd::FollowDrag(Axis axis, int at) {
    const GridAxis across = Layout(Across(axis));
    // Whichever way the loop is left, the destructor removes the line.
    TrackLine line(Handle(), axis, across.ShownStart(across.Count()), at);
    // The drag runs its own message loop, which also ends when the grid is destroyed or loses the
    // capture.
    while (IsAlive() && GetCapture() == Handle()) {
        MSG message{};
        if (GetMessageA(&message, nullptr, 0, 0) == FALSE) {
            // This loop has taken WM_QUIT out of the queue, so it is posted again for the loop
            // outside.
            PostQuitMessage(message.wParam);
            break;
        }
        if (message.message == WM_RBUTTONDOWN || (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE)) break;
        if (message.hwnd != Handle() || (message.message != WM_MOUSEMOVE && message.message != WM_LBUTTONUP)) {
            // Painting, timers and other windows go on during the drag. Keys are not translated,
            // so they produce no characters.
            DispatchMessageA(&message);
            continue;
        }
        // The point in MSG is in screen coordinates.
        ScreenToClient(Handle(), &message.pt);
        if (message.message == WM_LBUTTONUP) return Along(axis, message.pt);
        line.MoveTo(Along(axis, message.pt));
    }
    return std::nullopt;
}

void CGridWnd::ApplySize(const ResizeEdge& edge, int end) {
    const auto [index, start, oldEnd] = edge.band;
    const PixelScale scale = scales_.Along(edge.axis);
    // A drag to or beyond the start of the band gives zero or less, and the least size, 2
    // millimetres, takes its place.
    const int size = std::max(scale.ToUnits(end - start), kLeastSize);
    // Messages were dispatched during the drag, so the table may have become read-only or shorter
    // since the press. A size that comes to the same pixels is not stored, which keeps rounding
    // from altering it.
    if (!IsEditable() || index >= Table().GetCount(edge.axis) || scale.ToPixels(size) == oldEnd - start) return;
    const bool isRow = edge.axis == Axis::Rows;
    isRow ? GetDataSource()->SetRowHeights(index, 1, size) : GetDataSource()->SetColWidths(index, 1, size);
    if (IsAlive()) Raise(isRow ? kGridRowHeightChanged : kGridColWidthChanged, index + 1);
}

}  // namespace corl
