#include "units/lists/list_control.h"

namespace corl {

RedrawPaused::RedrawPaused(HWND control)
    : control_(control), wasShown_(GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) {
    SendMessageA(control_, WM_SETREDRAW, FALSE, 0);
}

RedrawPaused::~RedrawPaused() {
    SendMessageA(control_, WM_SETREDRAW, TRUE, 0);
    // Resuming shows some kinds of control.
    if (!wasShown_ && GetWindowLongA(control_, GWL_STYLE) & WS_VISIBLE) ShowWindow(control_, SW_HIDE);
    if (IsWindow(control_))
        RedrawWindow(control_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

std::string ListControl::Text(int index) const {
    const int length = index < 0 ? 0 : Send(messages_.textLength, index);
    if (length <= 0) return "";
    // Some systems count a double-byte character once.
    std::string text(2 * length, '\0');
    Send(messages_.text, index, reinterpret_cast<LPARAM>(text.data()));
    return text.c_str();
}

int ListControl::Find(std::string_view text) const {
    for (int index = 0, count = Count(); index < count; ++index) {
        if (Text(index) == text) return index;
    }
    return -1;
}

int ListControl::Valued(int newIndex, int value) const {
    if (newIndex < 0) return -1;
    if (value != 0) SetValue(newIndex, value);
    return newIndex;
}

int ListControl::Add(const char* text, int value) const {
    return Valued(Send(messages_.add, 0, reinterpret_cast<LPARAM>(text)), value);
}

int ListControl::Insert(int index, const char* text, int value) const {
    return index < 0 ? -1 : Valued(Send(messages_.insert, index, reinterpret_cast<LPARAM>(text)), value);
}

void ListControl::Retitle(int index, const char* text) const {
    if (!Has(index) || Text(index) == text) return;
    const int value = Value(index), current = Current();
    const bool isOneOfMany = SelectsMany() && IsSelected(index);
    Remove(index);
    Insert(index, text, value);
    if (isOneOfMany) Select(index);
    if (current >= 0 && !SelectsMany()) SetCurrent(current);
}

void ListControl::Clear(int expectedCount) const {
    Send(messages_.clear);
    if (expectedCount > 0) Send(messages_.reserve, expectedCount);
}

bool ListControl::ChangesItems(const Message& message) const {
    return AddsItem(message) || message.id == messages_.remove || message.id == messages_.clear ||
           message.id == messages_.setValue;
}

bool ListControl::IsAboutItemData(const Message& message) const {
    const UINT ids[] = {messages_.count, messages_.textLength, messages_.text, messages_.value, messages_.setValue};
    return std::ranges::count(ids, message.id) > 0;
}

int ListControl::SelectByPrefix(const char* prefix) const {
    return SelectsMany() ? -1 : Send(messages_.selectByPrefix, -1, reinterpret_cast<LPARAM>(prefix));
}

bool ListControl::Select(int index, bool selected) const {
    if (!Has(index)) return false;
    return SelectsMany() ? Send(LB_SETSEL, selected, index) != LB_ERR : SetCurrent(selected ? index : -1);
}

std::vector<int> ListControl::Selection() const {
    if (!SelectsMany()) return Current() < 0 ? std::vector<int>() : std::vector{Current()};
    std::vector<int> indexes(std::max(Send(LB_GETSELCOUNT), 0));
    if (!indexes.empty()) Send(LB_GETSELITEMS, indexes.size(), reinterpret_cast<LPARAM>(indexes.data()));
    return indexes;
}

}  // namespace corl
