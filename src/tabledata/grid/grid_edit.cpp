#include "tabledata/grid/grid_edit.h"

#include <algorithm>

#include "frame/gbk.h"

namespace corl {
namespace {

// Lengthens a span to what is wanted, then moves it back as far as it passes the limit and can go.
void Grow(LONG& start, LONG& end, LONG wanted, LONG limit) {
    end = std::max(end, start + wanted);
    if (end <= limit) return;
    start = std::max(start - (end - limit), 0L);
    end = limit;
}

SIZE CharacterSize(HWND window, HFONT font) {
    const ClientDc dc(window);
    const Selected selected(dc, font);
    SIZE size{};
    GetTextExtentPoint32A(dc, "A", 1, &size);
    return {std::max(size.cx, 1L), size.cy};
}

}  // namespace

TextShape WrapText(std::string_view text, int limit) {
    TextShape shape;
    int length = 0, afterSpace = 0;
    const auto endLineAt = [&](int cut) {
        shape = {shape.lines + 1, std::max(shape.longest, cut)};
        length -= cut;
        afterSpace = 0;
    };
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const int size = CharSize(text, at);
        if (text[at] == '\n') {
            endLineAt(length);
        } else if (text[at] != '\r') {
            while (length > 0 && length + size > limit) endLineAt(afterSpace ? afterSpace : length);
            length += size;
            if (text[at] == ' ') afterSpace = length;
        }
    }
    shape.longest = std::max(shape.longest, length);
    return shape;
}

CGridEdit::CGridEdit(Start start) : start_(std::move(start)), background_(CreateSolidBrush(start_.colours.back)) {}

HWND CGridEdit::Open(HWND grid, Start start) {
    auto editor = std::make_unique<CGridEdit>(std::move(start));
    const Start& kept = editor->start_;
    // Only a control of one line masks its text.
    const DWORD kind = kept.isPassword ? ES_PASSWORD | ES_AUTOHSCROLL : ES_MULTILINE | ES_AUTOVSCROLL;
    if (!editor->Create({"EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | kind, 0, kept.rect, grid, kGridEditId})) {
        return nullptr;
    }
    if (kept.isPassword) editor->Send(EM_SETPASSWORDCHAR, '*');
    editor->Send(WM_SETFONT, kept.font.Get(), FALSE);
    editor->SetText(kept.text);
    editor->AdjustSize();
    if (kept.isTyped) editor->Send(EM_SETSEL, kept.text.size(), kept.text.size());
    return OwnedByWindow(std::move(editor))->Handle();
}

void CGridEdit::AdjustSize() {
    constexpr int kWidthStep = 8;
    constexpr SIZE kPadding{5, 8};
    RECT room{};
    if (!GetClientRect(GetParent(Handle()), &room)) return;
    const SIZE character = CharacterSize(Handle(), start_.font);
    const int limit = std::max(room.right / character.cx - 2, 1L);
    const TextShape shape = WrapText(Text(), limit);
    const int across = std::min(limit, shape.longest | (kWidthStep - 1));
    const int lines = start_.isPassword ? 1 : std::min<LONG>(shape.lines, room.bottom);

    RECT rect = start_.rect;
    Grow(rect.left, rect.right, character.cx * (across + 1) + kPadding.cx, room.right);
    Grow(rect.top, rect.bottom, character.cy * lines + kPadding.cy, room.bottom);
    const RECT present = RectInParent(Handle());
    if (EqualRect(&rect, &present)) return;
    MoveWindow(Handle(), rect.left, rect.top, Width(rect), Height(rect), TRUE);
    // The control has scrolled to make room for a line that now fits.
    if (Height(rect) > Height(present)) {
        Send(EM_LINESCROLL, 0, -lines);
        Send(EM_SCROLLCARET);
    }
}

void CGridEdit::EndNow() {
    if (!IsAlive()) return;
    if (std::exchange(mayReport_, false)) {
        const std::string text = Text();
        const GridEditNotify notice{{Handle(), kGridEditId, GridEditNotify::kCode}, start_.cell, text.c_str()};
        SendMessageA(GetParent(Handle()), WM_NOTIFY, kGridEditId, reinterpret_cast<LPARAM>(&notice));
    }
    Close();
}

// Destroying the window takes the focus away, which would end the edit once more.
void CGridEdit::Close() {
    mayReport_ = false;
    if (!std::exchange(isClosing_, true)) Destroy();
}

void CGridEdit::ReturnToGrid() {
    SetFocus(GetParent(Handle()));
    EndNow();  // in case the editor had no focus to lose
}

// No accelerator or dialog key may take what is typed here.
bool CGridEdit::PreTranslateMessage(MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return message.message == WM_SYSCHAR;
    TranslateMessage(&message);
    DispatchMessageA(&message);
    return true;
}

LRESULT CGridEdit::OnMessage(const Message& message) {
    const WPARAM key = message.wParam;
    switch (message.id) {
    case WM_KEYDOWN:
        if (key != VK_ESCAPE && (key != VK_RETURN || IsKeyDown(VK_CONTROL))) break;
        if (key == VK_ESCAPE) mayReport_ = false;
        ReturnToGrid();
        return 0;
    case WM_CHAR:
        if (key == VK_TAB || key == VK_ESCAPE || key == VK_RETURN) return 0;
        break;
    case kMessageCommitEdit: EndNow(); return 0;
    case WM_CLOSE: Close(); return 0;
    case WM_DESTROY: mayReport_ = false, isClosing_ = true; break;
    }
    const LRESULT result = Default(message);
    if (message.id == WM_KILLFOCUS) EndNow();
    if (message.id == WM_CHAR || message.id == WM_IME_CHAR || (message.id == WM_KEYUP && key == VK_DELETE))
        AdjustSize();
    return result;
}

Answer CGridEdit::OnReflected(const Message& message) {
    if (message.id != WM_CTLCOLOREDIT) return std::nullopt;
    const auto dc = reinterpret_cast<HDC>(message.wParam);
    SetTextColor(dc, start_.colours.text);
    SetBkColor(dc, start_.colours.back);
    return reinterpret_cast<LRESULT>(background_.Get());
}

}  // namespace corl
