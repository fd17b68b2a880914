#include "units/edit_parts.h"

#include <commctrl.h>

#include <algorithm>
#include <limits>

#include "frame/conversions.h"
#include "frame/gbk.h"

namespace corl {
namespace {

constexpr int kSpinWidth = 18, kSpinIdOffset = 4;

// Through a double, so that digits beyond 64 bits reach the limit rather than wrap.
template <class T>
std::string Limited(const std::string& text) {
    const std::string digits = text.substr(0, text.find_first_of(".eEdD"));
    return IntToText(
        std::clamp<double>(ParseDouble(digits), std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace

bool AcceptsCharacter(InputMode mode, WPARAM character) {
    if (character < ' ' || (character >= '0' && character <= '9')) return true;
    switch (mode) {
    case InputMode::Byte: return false;
    case InputMode::IntegerText:
    case InputMode::Short:
    case InputMode::Int:
    case InputMode::Long: return character == '-';
    case InputMode::DecimalText:
    case InputMode::Float:
    case InputMode::Double: return character == '-' || character == '.';
    default: return true;
    }
}

std::string Normalised(InputMode mode, const std::string& text) {
    const auto unlessZero = [](std::string number) { return number == "0" ? "" : number; };
    switch (mode) {
    case InputMode::Byte: return unlessZero(Limited<std::uint8_t>(text));
    case InputMode::Short: return unlessZero(Limited<std::int16_t>(text));
    case InputMode::Int: return unlessZero(Limited<std::int32_t>(text));
    case InputMode::Long: return unlessZero(IntToText(ParseLong(text)));
    case InputMode::Float: return unlessZero(FloatToText(ParseDouble(text)));
    case InputMode::Double: return unlessZero(DoubleToText(ParseDouble(text)));
    case InputMode::Date: {
        const DateTime date = TextToDateTime(text).value_or(DateTime());
        return date.days == 0 ? "" : DateTimeToText(date);
    }
    default: return text;
    }
}

SelectedBytes SelectedBytesOf(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::string text = WindowText(edit);
    const LRESULT lastLine = SendMessageA(edit, EM_LINEINDEX, SendMessageA(edit, EM_GETLINECOUNT, 0, 0) - 1, 0);
    const bool countsBytes = std::cmp_equal(lastLine + SendMessageA(edit, EM_LINELENGTH, lastLine, 0), text.size());

    SelectedBytes selected;
    for (std::size_t at = 0, characters = 0; at < text.size(); at += CharSize(text, at), ++characters) {
        const std::size_t position = countsBytes ? at : characters;
        if (position < start) selected.offset += CharSize(text, at);
        if (position >= start && position < end) selected.size += CharSize(text, at);
    }
    return selected;
}

std::string SelectedTextOf(HWND edit) {
    const SelectedBytes selected = SelectedBytesOf(edit);
    return WindowText(edit).substr(selected.offset, selected.size);
}

bool CEditSpinButton::CreateBesideEdit() {
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (edit_.Style() & WS_DISABLED);
    if (!Create({UPDOWN_CLASSA,
                 "",
                 style,
                 0,
                 {},
                 GetParent(edit_.Handle()),
                 0u + GetDlgCtrlID(edit_.Handle()) + kSpinIdOffset})) {
        return false;
    }
    Place();
    return true;
}

void CEditSpinButton::SetRange(int a, int b) { Send(UDM_SETRANGE, 0, MAKELPARAM(std::max(a, b), std::min(a, b))); }

int CEditSpinButton::Stepped(int number, bool up) const {
    const LRESULT range = Send(UDM_GETRANGE);
    const std::int16_t upper = LOWORD(range), lower = HIWORD(range);
    const std::int64_t next = std::int64_t{number} + (up ? 1 : -1);
    return next > upper ? lower : next < lower ? upper : next;
}

void CEditSpinButton::Place() {
    const HWND parent = GetParent(edit_.Handle());
    if (GetParent(Handle()) != parent) SetParent(Handle(), parent);
    const RECT rect = RectInParent(edit_.Handle());
    SetWindowPos(Handle(), edit_.Handle(), rect.right, rect.top, kSpinWidth, Height(rect), SWP_NOACTIVATE);
}

void CEditSpinButton::Follow(const Message& message) {
    if (!IsAlive() || !edit_.IsAlive()) return;
    switch (message.id) {
    case WM_WINDOWPOSCHANGED:
    case WM_SIZE:
    case WM_MOVE: Place(); break;
    case WM_SHOWWINDOW: Place(), ShowWindow(Handle(), message.wParam ? SW_SHOWNA : SW_HIDE); break;
    case WM_ENABLE: EnableWindow(Handle(), message.wParam); break;
    case WM_DESTROY: Destroy(); break;
    }
}

Answer CEditSpinButton::OnReflected(const Message& message) {
    if (message.id != WM_NOTIFY || message.Record<NMHDR>().code != UDN_DELTAPOS) return std::nullopt;
    if (IsWindowEnabled(edit_.Handle()) && IsWindowVisible(edit_.Handle()))
        onClick_(message.Record<NMUPDOWN>().iDelta >= 0);
    return 0;
}

}  // namespace corl
