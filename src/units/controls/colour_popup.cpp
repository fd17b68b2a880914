/*
 * Shows a palette of named colours under a button and reports to that button by messages. Each
 * move of the highlight sends kColourChanging; the end sends one kColourChosen or
 * kColourCancelled, after which the window destroys itself. Mouse and keyboard both work through
 * item numbers, which Highlight and End turn into colours. LayOut must run before anything is
 * drawn, hit-tested or given a tool tip, because it places the two boxes from which the cells are
 * measured.
 */
#include "units/controls/colour_popup.h"

#include <commctrl.h>
#include <commdlg.h>
#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "frame/display.h"

namespace corl {
namespace {

// The name appears as the cell's tool tip. A colour's position in the table is its cell's number,
// counted from the left along the rows.
struct NamedColour {
    const char* name;
    COLORREF colour;
};

// clang-format off
constexpr NamedColour kColours[] = {
    {"黑色", RGB(0, 0, 0)},       {"藏青", RGB(0, 0, 128)},     {"墨绿", RGB(0, 128, 0)},     {"深青", RGB(0, 128, 128)},
    {"红褐", RGB(128, 0, 0)},     {"紫红", RGB(128, 0, 128)},   {"褐绿", RGB(128, 128, 0)},   {"浅灰", RGB(192, 192, 192)},
    {"灰色", RGB(128, 128, 128)}, {"蓝色", RGB(0, 0, 255)},     {"绿色", RGB(0, 255, 0)},     {"艳青", RGB(0, 255, 255)},
    {"红色", RGB(255, 0, 0)},     {"品红", RGB(255, 0, 255)},   {"黄色", RGB(255, 255, 0)},   {"白色", RGB(255, 255, 255)},
    {"蓝灰", RGB(128, 128, 255)}, {"藏蓝", RGB(88, 48, 224)},   {"嫩绿", RGB(128, 224, 0)},   {"青绿", RGB(0, 224, 128)},
    {"黄褐", RGB(192, 96, 0)},    {"粉红", RGB(255, 168, 255)}, {"嫩黄", RGB(216, 216, 0)},   {"银白", RGB(236, 236, 236)},
    {"紫色", RGB(144, 0, 255)},   {"天蓝", RGB(0, 136, 255)},   {"灰绿", RGB(128, 160, 128)}, {"青蓝", RGB(0, 96, 192)},
    {"橙黄", RGB(255, 128, 0)},   {"桃红", RGB(255, 80, 128)},  {"芙红", RGB(255, 128, 192)}, {"深灰", RGB(96, 96, 96)},
};
// clang-format on

constexpr int kCellCount = std::size(kColours), kColumns = 7, kRows = (kCellCount + kColumns - 1) / kColumns;
constexpr int kUsualCellSize = 18, kLeastSwatchWithFrame = 7;
constexpr std::string_view kCustomText = "其它颜色...";

// An item is a cell's index, or one of these. The numbers follow the order in which the arrow keys visit the items.
constexpr int kNoItem = -2, kDefaultBox = -1, kCustomBox = kCellCount;

// Opening with this colour marks no item as chosen.
constexpr COLORREF kNoColour = 0xFFFFFFFF;
// Set in the high byte of a colour, it tells GDI to pick the nearest entry of the selected logical
// palette.
constexpr COLORREF kPaletteRelative = 0x02000000;

bool IsCell(int item) { return item >= 0 && item < kCellCount; }

RECT Deflated(RECT rect, int by) {
    InflateRect(&rect, -by, -by);
    return rect;
}

Font CreateMessageFont() {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return Font(CreateFontIndirectA(&metrics.lfMessageFont));
}

Palette CreateColoursPalette() {
    // LOGPALETTE declares room for one entry only, so this struct repeats its layout with all of
    // them and is passed in its place.
    struct {
        WORD version = 0x300, count = kCellCount;
        PALETTEENTRY entries[kCellCount];
    } palette;
    std::ranges::transform(kColours, palette.entries, [](const NamedColour& entry) {
        return PALETTEENTRY{GetRValue(entry.colour), GetGValue(entry.colour), GetBValue(entry.colour), 0};
    });
    return Palette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

RECT PlaceOnScreen(POINT corner, SIZE size) {
    // Shifts the window left and up where it would cross the edge of the nearest monitor. On a
    // screen of 1920 by 1080, a window of 130 by 152 asked for at (1850, 1000) lands at (1790,
    // 928).
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromPoint(corner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcMonitor;
    return RectAt(std::max(screen.left, std::min(corner.x, screen.right - size.cx)),
                  std::min(corner.y, screen.bottom - size.cy), size.cx, size.cy);
}

std::optional<COLORREF> AskForColour(HWND owner, COLORREF initial) {
    // The dialog needs 16 colours to edit. Being static, they keep what the user mixed for the
    // next time the dialog opens.
    static std::vector<COLORREF> customColours(16, RGB(255, 255, 255));
    CHOOSECOLORA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    // Transparent is no colour the dialog could show, so it starts from black instead.
    request.rgbResult = initial == kDefaultColour ? 0 : initial;
    request.lpCustColors = customColours.data();
    request.Flags = CC_ANYCOLOR | CC_RGBINIT;
    // Empty when the user leaves the dialog without choosing.
    return ChooseColorA(&request) ? std::optional(request.rgbResult) : std::nullopt;
}

// hot_ is the item under the highlight, chosen_ the one that matches the colour at opening.
// currentColour_ follows the highlight and is what accepting returns, except on the custom box,
// which asks the dialog.
class CColourPickerPopup : public Window {
public:
    CColourPickerPopup(HWND button, COLORREF colour, bool hasDefaultBox)
        : button_(button),
          firstItem_(hasDefaultBox ? kDefaultBox : 0),
          initialColour_(colour),
          currentColour_(colour),
          chosen_(ItemOf(colour)) {}

    bool CreateHidden() {
        const RECT button = WindowRect(button_);
        const char* className =
            PlainWindowClass(CS_CLASSDC | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, GetSysColorBrush(COLOR_BTNFACE));
        // LayOut runs here, before the window exists, as its result gives the window's size. The
        // tool tips come afterwards, since they need both the window and the cells' places.
        if (!Create({className, "", WS_POPUP, 0, PlaceOnScreen({button.left, button.bottom}, LayOut()), button_}))
            return false;
        CreateToolTips();
        return true;
    }

private:
    bool HasDefaultBox() const { return firstItem_ == kDefaultBox; }

    int ItemOf(COLORREF colour) const {
        if (colour == kNoColour) return kNoItem;
        if (colour == kDefaultColour && HasDefaultBox()) return kDefaultBox;
        return std::ranges::find(kColours, colour, &NamedColour::colour) - kColours;  // past the table: the custom box
    }

    // Places the two boxes and answers the window's size.
    SIZE LayOut() {
        const ClientDc dc;
        const Selected withFont(dc, font_);
        SIZE text{};  // of the longer of the two
        GetTextExtentPoint32A(dc, kCustomText.data(), kCustomText.size(), &text);
        // With a margin of 2 and text 13 high, a box is 13 + 10 + 2 = 25 high.
        const int boxHeight = text.cy + 5 * margin_ + 2;
        const int width = std::max<int>(kColumns * cellSize_, text.cx) + 2 * margin_;
        // The 32 colours fill five rows of seven, the last with four cells. With cells of 18 and a
        // margin of 2 that makes 94; a default box of 25 raises it to 123, which is where the
        // custom box then starts.
        int height = kRows * cellSize_ + 2 * margin_;
        if (HasDefaultBox()) {
            defaultBox_ = RectAt(margin_, margin_, width - 2 * margin_, boxHeight);
            height += boxHeight + 2 * margin_;
        }
        customBox_ = RectAt(margin_, height, width - 2 * margin_, boxHeight);
        return {width, customBox_.bottom + 2 * margin_};
    }

    RECT CellRect(int cell) const {
        // Without a default box its rectangle is all zero and the cells start one margin from the
        // top. With cells of 18 and a margin of 2, cell 8 (second column, second row) is then at
        // (20, 20).
        return RectAt(margin_ + cell % kColumns * cellSize_, margin_ + defaultBox_.bottom + cell / kColumns * cellSize_,
                      cellSize_, cellSize_);
    }

    int ItemAt(POINT point) const {
        if (PtInRect(&customBox_, point)) return kCustomBox;
        // Never true without a default box, because an empty rectangle contains no point.
        if (PtInRect(&defaultBox_, point)) return kDefaultBox;
        const int column = (point.x - margin_) / cellSize_, row = (point.y - margin_ - Height(defaultBox_)) / cellSize_;
        // The column has its own check: otherwise a point to the right of the first row, in column
        // 7, would count as cell 7, the first of the second row. IsCell refuses the empty places
        // after the last colour.
        return column >= 0 && column < kColumns && IsCell(row * kColumns + column) ? row * kColumns + column : kNoItem;
    }

    void CreateToolTips() {
        // The palette works without tool tips, so a failure here is not passed on.
        if (!toolTips_.Create({TOOLTIPS_CLASSA, "", WS_POPUP, 0, {}, Handle()})) return;
        for (int cell = 0; cell < kCellCount; ++cell) {
            TTTOOLINFOA tool{};
            // The older, shorter size of the structure, which both older and newer common controls
            // accept.
            tool.cbSize = TTTOOLINFOA_V1_SIZE;
            tool.hwnd = Handle();
            tool.uId = cell + 1;
            tool.rect = CellRect(cell);
            // The cast is there for the structure's type; the names are constants and outlive the
            // tool tips.
            tool.lpszText = const_cast<char*>(kColours[cell].name);
            toolTips_.Send(TTM_ADDTOOLA, 0, &tool);
        }
    }

    void RelayToToolTips(const Message& mouse) {
        // The tools are added without TTF_SUBCLASS, so the tool tip window sees mouse messages
        // only if they are relayed, as a complete MSG.
        MSG relayed{Handle(), mouse.id, mouse.wParam, mouse.lParam, static_cast<DWORD>(GetMessageTime()), {}};
        GetCursorPos(&relayed.pt);
        toolTips_.Send(TTM_RELAYEVENT, 0, &relayed);
    }

    void Highlight(int item) {
        // Leaving all items keeps the last highlight, so once an item has been hot there is always
        // one.
        if (item == kNoItem || item == hot_) return;
        // hot_ changes before the drawing, because DrawBackground compares against it: the old
        // item must already count as ordinary when it is redrawn.
        const int old = std::exchange(hot_, item);
        const ClientDc dc(Handle());
        if (old != kNoItem) DrawItem(dc, old);
        DrawItem(dc, item);
        // On the custom box no colour is settled yet, so currentColour_ stays as it was and the
        // button previews the one from the opening.
        if (item != kCustomBox) currentColour_ = item == kDefaultBox ? kDefaultColour : kColours[item].colour;
        SendMessageA(button_, kColourChanging, item == kCustomBox ? initialColour_ : currentColour_, 0);
    }

    // Right and left go round in a ring: the default box if there is one, the cells, the custom
    // box, and back to the start.
    int After(int item) const { return item == kCustomBox || item == kNoItem ? firstItem_ : item + 1; }
    int Before(int item) const { return item <= firstItem_ ? kCustomBox : item - 1; }
    // Below the last row lies the custom box: from cell 27 down, 34 is cut to 32, which is
    // kCustomBox.
    int Below(int item) const { return IsCell(item) ? std::min(item + kColumns, kCustomBox) : After(item); }
    // From cell 10 up is cell 3. Any cell of the top row leads to the default box or, without one,
    // round to the custom box.
    int Above(int item) const { return !IsCell(item) ? Before(item) : item >= kColumns ? item - kColumns : Before(0); }

    bool OnKey(WPARAM key) {
        // Until something is highlighted, the arrow keys start from the chosen item.
        const int from = hot_ == kNoItem ? chosen_ : hot_;
        switch (key) {
        case VK_RIGHT: Highlight(After(from)); return true;
        case VK_LEFT: Highlight(Before(from)); return true;
        case VK_DOWN: Highlight(Below(from)); return true;
        case VK_UP: Highlight(Above(from)); return true;
        case VK_ESCAPE: End(false); return true;
        case VK_RETURN:
        case VK_SPACE: End(true); return true;
        default: return false;
        }
    }

    void End(bool accept) {
        // Lets the ending happen once. The colour dialog and the button's handlers run other code
        // meanwhile, such as a change of application, which calls End again.
        if (std::exchange(isEnding_, true)) return;
        // Has to come before the dialog, which could not use the mouse while the palette holds it.
        ReleaseMouse();
        std::optional<COLORREF> choice;
        if (accept) choice = hot_ == kCustomBox ? AskForColour(Handle(), initialColour_) : currentColour_;
        // The dialog handles messages while it is open, so the palette may be gone by now. Leaving
        // the dialog without a colour counts as a cancel of the whole palette.
        if (IsAlive())
            SendMessageA(button_, choice ? kColourChosen : kColourCancelled, choice.value_or(initialColour_), 0);
        // Last, since the button has by now forgotten the palette and will not destroy it a second
        // time.
        Destroy();
    }

    void ReleaseMouse() const {
        if (GetCapture() == Handle()) ReleaseCapture();
    }

    void DrawBackground(HDC dc, RECT rect, int item, int chosenColour) const {
        // The highlight wins over the choice: an item that is both looks raised on the plain face,
        // while one that is only chosen looks sunken on its own background.
        FillRect(dc, &rect, GetSysColorBrush(item == chosen_ && item != hot_ ? chosenColour : COLOR_3DFACE));
        if (item == hot_ || item == chosen_)
            DrawEdge(dc, &rect, item == hot_ ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
    }

    void DrawBox(HDC dc, RECT rect, int item, std::string_view text) const {
        DrawBackground(dc, rect, item, COLOR_3DLIGHT);
        SelectObject(dc, font_);
        SetBkMode(dc, TRANSPARENT);
        DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

    void DrawDefaultBox(HDC dc) const {
        const RECT box = Deflated(defaultBox_, 1), frame = Deflated(box, 2 * margin_);
        DrawBox(dc, box, kDefaultBox, kTransparentText);
        FrameRect(dc, &frame, GetSysColorBrush(COLOR_3DSHADOW));
    }

    void DrawCustomBox(HDC dc) const {
        RECT box = customBox_;
        // The line takes the top of the custom box and the button part starts two margins lower,
        // so the highlight never paints over it. A click on the line still counts as the custom
        // box.
        RECT separator{box.left + 2 * margin_, box.top, box.right - 2 * margin_, box.bottom};
        DrawEdge(dc, &separator, EDGE_ETCHED, BF_TOP);
        box.top += 2 * margin_;
        DrawBox(dc, Deflated(box, 1), kCustomBox, kCustomText);
    }

    void DrawCell(HDC dc, int cell) const {
        // Matters only on displays with a colour palette, where the entries must be realized
        // before the swatch is filled.
        if (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) {
            SelectPalette(dc, palette_, FALSE);
            RealizePalette(dc);
        }
        DrawBackground(dc, CellRect(cell), cell, COLOR_3DHILIGHT);
        // With a cell of 18 and a margin of 2 the swatch is 12 pixels square; the rim around it
        // shows the state of the cell.
        const RECT swatch = Deflated(CellRect(cell), margin_ + 1);
        FillSolid(dc, swatch, kColours[cell].colour | kPaletteRelative);
        FrameRect(dc, &swatch, GetSysColorBrush(COLOR_3DSHADOW));
    }

    void DrawItem(HDC dc, int item) const {
        // Takes the font and palette out of the device context again after each item.
        const SavedDc saved(dc);
        if (IsCell(item)) return DrawCell(dc, item);
        item == kDefaultBox ? DrawDefaultBox(dc) : DrawCustomBox(dc);
    }

    void Paint() const {
        const PaintDc dc(Handle());
        for (int item = firstItem_; item <= kCustomBox; ++item) DrawItem(dc, item);
        RECT client = ClientRect();
        // Drawn after the items, so that none of them covers the window's edge.
        DrawEdge(dc, &client, EDGE_RAISED, BF_RECT);
    }

    void OnMouse(const Message& mouse) {
        RelayToToolTips(mouse);
        const POINT point{GET_X_LPARAM(mouse.lParam), GET_Y_LPARAM(mouse.lParam)};
        const RECT client = ClientRect();
        if (mouse.id == WM_MOUSEMOVE) Highlight(ItemAt(point));
        if (mouse.id == WM_LBUTTONDOWN) sawButtonDown_ = true;
        // The mouse is captured, so a release outside also arrives here and cancels. A release
        // inside accepts currentColour_, even between the items.
        if (mouse.id == WM_LBUTTONUP && sawButtonDown_) End(PtInRect(&client, point));
    }

    LRESULT OnMessage(const Message& message) override {
        if (message.id >= WM_MOUSEFIRST && message.id <= WM_MOUSELAST) OnMouse(message);
        if (message.id == WM_KEYDOWN && OnKey(message.wParam)) return 0;
        switch (message.id) {
        case WM_PAINT: Paint(); return 0;
        // Gives up the capture but leaves the palette open; while the colour dialog is up, the
        // palette is still needed as its owner.
        case WM_KILLFOCUS: ReleaseMouse(); break;
        case WM_QUERYNEWPALETTE: Repaint(); break;
        case WM_PALETTECHANGED:
            // A change that the palette caused itself must not repaint it, as painting realizes
            // the colours again and could go on without end.
            if (reinterpret_cast<HWND>(message.wParam) != Handle()) Repaint();
            break;
        case WM_ACTIVATEAPP:
            // wParam is zero when another application becomes active, which cancels the palette.
            if (!message.wParam) End(false);
            break;
        }
        return Default(message);
    }

    // Members are set in the order of declaration. chosen_ comes after firstItem_ because ItemOf
    // reads it, and cellSize_ after margin_ for the same reason.
    const HWND button_;
    const int firstItem_;
    const COLORREF initialColour_;
    COLORREF currentColour_;
    const int chosen_;
    int hot_ = kNoItem;
    bool sawButtonDown_ = false;  // the click that opened the palette must not close it
    bool isEnding_ = false;

    const int margin_ = GetSystemMetrics(SM_CXEDGE);
    // With a margin of 2 the minimum is 11 and 18 applies; only a margin of 6 or more, giving 19,
    // enlarges the cells.
    const int cellSize_ = std::max(kUsualCellSize, 2 * margin_ + kLeastSwatchWithFrame);
    RECT defaultBox_{}, customBox_{};
    const Font font_ = CreateMessageFont();
    const Palette palette_ = CreateColoursPalette();
    Window toolTips_;
};

}  // namespace

HWND OpenColourPopup(HWND button, COLORREF colour, bool offersTransparent) {
    auto made = std::make_unique<CColourPickerPopup>(button, colour, offersTransparent);
    // A failure leaves the object with the local pointer, which frees it; on success the window
    // takes over the ownership.
    if (!made->CreateHidden()) return nullptr;
    Window& popup = *Window::OwnedByWindow(std::move(made));
    // Keeps the object valid to the end of this function even if a handler destroys the window
    // while it is being shown.
    const Window::Hold hold(popup);
    ShowWindow(popup.Handle(), SW_SHOW);  // takes the focus from the button, which runs a handler
    if (!IsWindow(button)) popup.Destroy();
    // With the capture the palette also hears of clicks outside its window, which is how they
    // close it.
    if (popup.IsAlive()) SetCapture(popup.Handle());
    return popup.Handle();
}

}  // namespace corl
