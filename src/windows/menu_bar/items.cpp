/*
 * Measures and paints the items of a menu bar, and handles the mouse on the caption buttons of a
 * maximised MDI child. A constructor gives its item a size at the origin; the layout moves that
 * rectangle later, and drawing and hit testing work from wherever it then lies. The MDI items
 * refer to the bar's own variable for the maximised child, so they appear, vanish and change
 * target with it and need no rebuilding.
 */
#include "windows/menu_bar/items.h"

#include "frame/gbk.h"

namespace corl {
namespace {

constexpr int kSideMargin = 5;

struct CaptionButton {
    UINT picture, command;
};

// From left to right.
constexpr CaptionButton kCaptionButtons[] = {
    {DFCS_CAPTIONMIN, SC_MINIMIZE}, {DFCS_CAPTIONRESTORE, SC_RESTORE}, {DFCS_CAPTIONCLOSE, SC_CLOSE}};
constexpr int kButtonCount = std::size(kCaptionButtons);

// DT_CALCRECT draws nothing but stretches the rectangle from the origin, so its right and bottom
// are the text's width and height. An access key's '&' adds no width.
SIZE MeasureText(HFONT font, const std::string& text) {
    const ClientDc screen;
    const Selected selected(screen, font);
    RECT rect{};
    DrawTextA(screen, text.c_str(), text.size(), &rect, DT_SINGLELINE | DT_CALCRECT);
    return {rect.right, rect.bottom};
}

void Erase(HDC dc, const RECT& rect) { FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE)); }

}  // namespace

MenuBarLook::MenuBarLook() {
    constexpr int kLeastMargin = 2;
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = offsetof(NONCLIENTMETRICSA, lfMessageFont) + sizeof(LOGFONTA);  // which every system knows
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    font.Reset(CreateFontIndirectA(&metrics.lfMenuFont));
    fontHeight = MeasureText(font, "M").cy;
    // Centres the text in a system menu's height: a height of 25 and a font of 15 give a margin of
    // 5, and so items 25 high. A font as high as the menu still gets the least margin.
    textMargin = std::max((GetSystemMetrics(SM_CYMENU) - fontHeight) / 2, kLeastMargin);
}

CMenuBarTextItem::CMenuBarTextItem(const MenuBarLook& look, HMENU menu, int position)
    : look_(look), popup_(GetSubMenu(menu, position)) {
    // Stays empty for an item that has no string; a title of more than 255 bytes is cut.
    char text[256] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    text_ = text;
    rect = RectAt(0, 0, MeasureText(look.font, text_).cx + 2 * kSideMargin, look.ItemHeight());
}

// Steps over "&&", which shows a plain ampersand: in "A&&B&c" the search goes from 1 to 4 and
// answers 'C'. An '&' at the very end reads the string's closing null.
char CMenuBarTextItem::GetAccessKey() const {
    for (std::size_t at = text_.find('&'); at != kNotFound; at = text_.find('&', at + 2)) {
        if (text_[at + 1] != '&') return ToUpperAscii(text_[at + 1]);
    }
    return 0;
}

void CMenuBarTextItem::Draw(HDC dc) const {
    RECT edge = rect,
         place{rect.left + kSideMargin, rect.top + look_.textMargin, rect.right - kSideMargin, rect.bottom};
    // The text is drawn transparently, so the old text and edge must be wiped first.
    Erase(dc, rect);
    if (state != State::Normal)
        DrawEdge(dc, &edge, state == State::Pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    if (state == State::Pushed) OffsetRect(&place, 1, 1);
    const Selected font(dc, look_.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextA(dc, text_.c_str(), text_.size(), &place, DT_SINGLELINE);
}

CMenuBarMdiIcon::CMenuBarMdiIcon(const HWND& maximisedChild) : CMenuBarMdiItem(maximisedChild) {
    rect = RectAt(0, 0, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
}

void CMenuBarMdiIcon::Draw(HDC dc) const {
    const DWORD smallIcon = GetClassLongA(child_, GCL_HICONSM);
    const auto icon = reinterpret_cast<HICON>(smallIcon ? smallIcon : GetClassLongA(child_, GCL_HICON));
    Erase(dc, rect);
    DrawIconEx(dc, rect.left, rect.top, icon, Width(rect), Height(rect), 0, nullptr, DI_NORMAL);
}

CMenuBarMdiButtons::CMenuBarMdiButtons(const HWND& maximisedChild, int height) : CMenuBarMdiItem(maximisedChild) {
    // The buttons are one pixel narrower than the item is high. For a height of 19 each is 18 by
    // 17 and the item is 55 wide, which leaves a pixel free above, below and at the right.
    rect = RectAt(0, 0, kButtonCount * (height - 1) + 1, height);
}

RECT CMenuBarMdiButtons::RectOfButton(int index) const {
    const int width = Height(rect) - 1;
    return RectAt(rect.left + index * width, rect.top + 1, width, width - 1);
}

// A hidden item still has a rectangle, so visibility is tested too, or it would take presses meant
// for others.
std::optional<int> CMenuBarMdiButtons::ButtonAt(POINT point) const {
    for (int index = 0; index < kButtonCount && IsVisible(); ++index) {
        if (const RECT button = RectOfButton(index); PtInRect(&button, point)) return index;
    }
    return std::nullopt;
}

void CMenuBarMdiButtons::Draw(HDC dc) const {
    for (int index = 0; index < kButtonCount; ++index) {
        RECT button = RectOfButton(index);
        const bool isPushed = pressed_ == index && state == State::Pushed;
        DrawFrameControl(dc, &button, DFC_CAPTION, kCaptionButtons[index].picture | (isPushed ? DFCS_PUSHED : 0));
    }
}

bool CMenuBarMdiButtons::OnMouse(HWND bar, UINT message, POINT point) {
    const std::optional<int> hit = ButtonAt(point);
    // Without the capture the release may never arrive here, so the press is forgotten.
    if (GetCapture() != bar) pressed_.reset();
    if (message == WM_LBUTTONDOWN && hit) {
        pressed_ = hit;
        SetCapture(bar);
    }
    if (!pressed_) return false;
    state = hit == pressed_ ? State::Pushed : State::Normal;
    if (message == WM_LBUTTONUP) {
        // Posted, so that the command does not run inside this handler, which still has its own
        // state to clear.
        if (hit == pressed_) PostMessageA(child_, WM_SYSCOMMAND, kCaptionButtons[*hit].command, 0);
        pressed_.reset();
        ReleaseCapture();
    }
    // `state` may still be Pushed after a release, but with pressed_ empty every button is drawn
    // up.
    if (IsVisible()) Draw(ClientDc(bar));
    return true;
}

}  // namespace corl
