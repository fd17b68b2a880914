// 颜色选择器: a button that shows a colour and drops a palette.
#include "frame/unit_type.h"
#include "units/controls/colour_popup.h"

namespace corl {
namespace {

constexpr int kColourChanged = 0;
// A lower bound for the arrow's width, counted in widths of a 3-D edge.
constexpr int kLeastArrowInEdges = 5;
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

struct CColorPickerProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(colour, allowTransparent);
    }

    COLORREF colour = kBlack;
    int allowTransparent = false;
};

// Disabled text is drawn twice for an engraved look: a light copy one pixel down and to the right,
// then the dark one over it. The other order would let the light copy cover the dark one.
void DrawCaption(HDC dc, RECT rect, const std::string& text, bool isDisabled) {
    const auto draw = [&](int offset, int systemColour) {
        RECT place = RectAt(rect.left + offset, rect.top + offset, Width(rect), Height(rect));
        SetTextColor(dc, GetSysColor(systemColour));
        DrawTextA(dc, text.c_str(), -1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    };
    const Selected withFont(dc, DefaultGuiFont());
    SetBkMode(dc, TRANSPARENT);
    if (isDisabled) draw(1, COLOR_3DHILIGHT);
    draw(0, isDisabled ? COLOR_3DSHADOW : COLOR_BTNTEXT);
}

// Keeps two colours: props.colour is the stored property, shown_ is what the button paints and
// hands to the palette. The palette reports back through messages to this button, and each report
// is passed on to the parent window.
class CColorPickerUnit : public UnitWith<CColorPickerProperties> {
public:
    void ApplyColour() { SetColour(AllowedColour()); }

private:
    // kDefaultColour stands for transparent. While that is not allowed black replaces it; every
    // other colour passes unchanged.
    COLORREF AllowedColour() const {
        return props.colour == kDefaultColour && !props.allowTransparent ? kBlack : props.colour;
    }

    void SetColour(COLORREF colour) {
        shown_ = colour;
        // Before the window exists just shown_ changes. Afterwards the repaint happens at once,
        // without waiting for the next WM_PAINT.
        if (IsAlive()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }

    bool CreateUnit(const UnitCreation& creation) override {
        shown_ = props.colour = AllowedColour();
        return CreateControl(creation, "BUTTON", BS_OWNERDRAW);
    }

    bool RaisesFocusEvents() const override { return true; }

    void TellParent(UINT id, COLORREF colour) {
        // The parent's code runs inside this call and may destroy the button, so the check is made
        // anew for each message.
        if (IsAlive()) SendMessageA(GetParent(Handle()), id, colour, GetDlgCtrlID(Handle()));
    }

    void OpenPopup() {
        // At most one palette is open per button.
        DestroyPopup();
        if (!IsAlive()) return;
        popup_ = OpenColourPopup(Handle(), shown_, props.allowTransparent);
        // popup_ now makes DrawButton show the arrow pressed.
        RepaintWithoutErasing();
        if (popup_) TellParent(kColourPopupOpened, shown_);
    }

    void DestroyPopup() {
        // popup_ is cleared before the window goes, so nothing that runs during the destruction
        // can try to destroy it again. A palette closed this way sends no final message, so
        // OnPopupEnded does not run.
        if (popup_) DestroyWindow(std::exchange(popup_, nullptr));
    }

    void OnPopupEnded(UINT how, COLORREF colour) {
        // The palette destroys itself after this message, so it is only forgotten here. Doing so
        // first also lets the repaint in SetColour draw the arrow released.
        popup_ = nullptr;
        SetColour(colour);
        // The parent hears first that the palette has closed and then how. After a cancel, colour
        // is the one the palette was opened with, so the button returns to it.
        TellParent(kColourPopupClosed, colour);
        TellParent(how, colour);
        if (how != kColourChosen || !IsAlive()) return;
        // The record is written before the event, so a handler reads the new colour. In design
        // mode only the shown colour changes here.
        if (!IsDesignMode()) props.colour = shown_;
        Raise(kColourChanged);
    }

    LRESULT OnMessage(const Message& message) override {
        // The base class has the message first, so the button has dealt with the release of the
        // mouse before the palette captures it.
        const LRESULT result = Unit::OnMessage(message);
        switch (message.id) {
        case WM_LBUTTONUP: OpenPopup(); break;
        case WM_DESTROY: DestroyPopup(); break;
        // A preview while the user moves over the palette: the parent is told, but neither shown_
        // nor the record changes.
        case kColourChanging: TellParent(message.id, message.wParam); break;
        case kColourChosen:
        case kColourCancelled: OnPopupEnded(message.id, message.wParam); break;
        }
        return result;
    }

    Answer OnReflected(const Message& message) override {
        if (message.id != WM_DRAWITEM) return Unit::OnReflected(message);
        const auto& item = message.Record<DRAWITEMSTRUCT>();
        // Gives the device context back as it came, since the drawing below changes its text
        // colour and background mode.
        const SavedDc saved(item.hDC);
        DrawButton(item.hDC, item.rcItem, item.itemState);
        return TRUE;
    }

    void DrawButton(HDC dc, RECT rect, UINT state) const {
        const SIZE edge{GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE)};
        const int arrowWidth = std::max<int>({GetSystemMetrics(SM_CXHTHUMB), GetSystemMetrics(SM_CYVTHUMB),
                                              kLeastArrowInEdges * static_cast<int>(std::max(edge.cx, edge.cy))});
        // The arrow stays pressed as long as the palette is open, not just while the mouse button
        // is down.
        const bool isDisabled = state & ODS_DISABLED, isPressed = popup_ || state & ODS_SELECTED;
        FillSolid(dc, rect, kWhite);
        RECT arrow{rect.right - edge.cx - arrowWidth, rect.top + edge.cy, rect.right - edge.cx, rect.bottom - edge.cy};
        DrawFrameControl(dc, &arrow, DFC_SCROLL,
                         DFCS_SCROLLDOWN | (isPressed ? DFCS_PUSHED : 0) | (isDisabled ? DFCS_INACTIVE : 0));
        DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);

        // With edges of 2 and an arrow of 17, a button 100 wide has its arrow from 81 to 98. The
        // swatch goes from 4 to 96, then gives up 17 and ends at 79, two pixels short of the
        // arrow.
        InflateRect(&rect, -edge.cx - 2, -edge.cy - 1);
        rect.right -= arrowWidth;
        const bool isTransparent = shown_ == kDefaultColour;
        // A disabled button hides its colour behind the face colour; transparent is shown as white
        // with its own text in place of the caption.
        FillSolid(dc, rect, isDisabled ? GetSysColor(COLOR_3DFACE) : isTransparent ? kWhite : shown_);
        FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        DrawCaption(dc, rect, isTransparent ? kTransparentText : Text(), isDisabled);
        InflateRect(&rect, -1, -1);
        if (state & ODS_FOCUS) DrawFocusRect(dc, &rect);
    }

    COLORREF shown_ = kBlack;
    HWND popup_ = nullptr;
};

const UnitType kColorPicker{
    Of<CColorPickerUnit>,
    {27, "颜色选择器", "ColorPicker", "显示一种颜色，并让操作者从调色板中另选一种。", kTypeUnit, 1025},
    {
        Property{"颜色", "color", "当前的颜色。", kind::ColourOrTransparent, &CColorPickerProperties::colour}.Then(
            &CColorPickerUnit::ApplyColour),
        Property{"允许透明", "AllowTransparent", "调色板中是否提供“透明”一项。", kind::Logical,
                 &CColorPickerProperties::allowTransparent},
    },
    {{"颜色被改变", "操作者在调色板中选定了一种颜色。"}}};

}  // namespace
}  // namespace corl
