// The items of a system list box or combo box, which differ only in the numbers of their messages.
#pragma once

#include "platform/window.h"

namespace corl {

struct ListMessages {
    UINT count, add, insert, remove, clear, reserve, textLength, text, value, setValue, current, setCurrent,
        selectByPrefix, top, setTop;
};

inline constexpr ListMessages kListBoxMessages{LB_GETCOUNT,     LB_ADDSTRING,   LB_INSERTSTRING, LB_DELETESTRING,
                                               LB_RESETCONTENT, LB_INITSTORAGE, LB_GETTEXTLEN,   LB_GETTEXT,
                                               LB_GETITEMDATA,  LB_SETITEMDATA, LB_GETCURSEL,    LB_SETCURSEL,
                                               LB_SELECTSTRING, LB_GETTOPINDEX, LB_SETTOPINDEX};
inline constexpr ListMessages kComboBoxMessages{CB_GETCOUNT,     CB_ADDSTRING,   CB_INSERTSTRING, CB_DELETESTRING,
                                                CB_RESETCONTENT, CB_INITSTORAGE, CB_GETLBTEXTLEN, CB_GETLBTEXT,
                                                CB_GETITEMDATA,  CB_SETITEMDATA, CB_GETCURSEL,    CB_SETCURSEL,
                                                CB_SELECTSTRING, CB_GETTOPINDEX, CB_SETTOPINDEX};

// A combo box's height includes its dropped list.
inline constexpr int kLeastComboBoxHeight = 50;

// What a combo box's inner windows ask it before they draw.
inline bool IsInnerColourRequest(const Message& message) {
    return message.id == WM_CTLCOLOREDIT || message.id == WM_CTLCOLORLISTBOX || message.id == WM_CTLCOLORSTATIC;
}

// Keeps a control from drawing while it is being filled.
class [[nodiscard]] RedrawPaused {
public:
    explicit RedrawPaused(HWND control);
    RedrawPaused(const RedrawPaused&) = delete;
    ~RedrawPaused();

private:
    HWND control_;
    bool wasShown_;
};

// Items count from 0, and -1 stands for none or for a failure.
class ListControl {
public:
    explicit ListControl(HWND handle, const ListMessages& messages = kListBoxMessages)
        : handle_(handle), messages_(messages) {}

    int Count() const { return Send(messages_.count); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    std::string Text(int index) const;
    int Value(int index) const { return Has(index) ? Send(messages_.value, index) : -1; }
    bool SetValue(int index, int value) const { return Send(messages_.setValue, index, value) != LB_ERR; }
    // The first item with exactly this text.
    int Find(std::string_view text) const;

    // Answer the new item's index. Only Add sorts.
    int Add(const char* text, int value = 0) const;
    int Insert(int index, const char* text, int value = 0) const;
    // The item keeps its place, its value and its selection.
    void Retitle(int index, const char* text) const;
    bool Remove(int index) const { return Send(messages_.remove, index) != LB_ERR; }
    // Removes every item and makes room for new ones.
    void Clear(int expectedCount = 0) const;
    bool AddsItem(const Message& message) const {
        return message.id == messages_.add || message.id == messages_.insert;
    }
    bool ChangesItems(const Message& message) const;
    // True when the message neither draws nor depends on what is drawn.
    bool IsAboutItemData(const Message& message) const;

    int Current() const { return Send(messages_.current); }
    // False also when that cleared the selection.
    bool SetCurrent(int index) const { return Send(messages_.setCurrent, index) != LB_ERR; }
    int SelectByPrefix(const char* prefix) const;
    int Top() const { return Send(messages_.top); }
    bool SetTop(int index) const { return Send(messages_.setTop, index) != LB_ERR; }

    bool IsSorted() const { return HasStyle(IsListBox() ? LBS_SORT : CBS_SORT); }
    bool SelectsMany() const { return IsListBox() && HasStyle(LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

    // These are for list boxes, with either kind of selection.
    bool IsSelected(int index) const { return Has(index) && Send(LB_GETSEL, index) > 0; }
    bool Select(int index, bool selected = true) const;
    std::vector<int> Selection() const;

private:
    int Send(UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const { return SendMessageA(handle_, id, wParam, lParam); }
    bool IsListBox() const { return messages_.count == LB_GETCOUNT; }
    bool HasStyle(DWORD bits) const { return GetWindowLongA(handle_, GWL_STYLE) & bits; }
    int Valued(int newIndex, int value) const;

    HWND handle_;
    const ListMessages& messages_;
};

}  // namespace corl
