#include <windowsx.h>

#include "frame/unit_type.h"
#include "units/lists/list_unit.h"

namespace corl {
namespace {

constexpr int kTypeIndex = 15;
// Each holds its marks side by side, the unchecked one first.
constexpr int kRoundMarks = 1038, kSquareMarks = 1238;
constexpr int kMarkSize = 11, kMarkColumnWidth = kMarkSize + 2, kRowPadding = 2;
enum { kItemSelected, kChecksChanged, kDoubleClicked };

struct CChkListBoxProperties : ListProperties {
    CChkListBoxProperties() { rowExtra = 0; }

    void Serialize(Archive& archive) override {
        const std::uint32_t version = archive.Version(1);
        archive(border, sort, multiCol, rowExtra, onlyPickOne, curSel, font, itemData);
        SerializeItems(archive, version);
    }

    int border = 1, multiCol = 0, onlyPickOne = 0;
};

class CChkListBoxUnit : public UnitWith<CChkListBoxProperties, ListUnit> {
public:
    bool IsChecked(int index) const { return MarksOf(index).checked; }
    bool IsEnabled(int index) const { return HasMarks(index) && marks_[index].enabled; }

    bool SetCheck(int index, std::optional<bool> state) {
        SetMarks(index, {state.value_or(true), IsEnabled(index)});
        return HasMarks(index);
    }

    bool Enable(int index, std::optional<bool> state) {
        SetMarks(index, {IsChecked(index), state.value_or(true)});
        return HasMarks(index);
    }

    void ApplyPickMode() {
        if (props.onlyPickOne) {
            for (int index = FirstChecked() + 1; HasMarks(index); ++index) marks_[index].checked = false;
        }
        Repaint();
    }

private:
    bool CreateUnit(const UnitCreation& creation) override {
        return CreateListBox(creation, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, props.multiCol);
    }

    bool HasMarks(int index) const { return index >= 0 && index < std::ssize(marks_); }
    ItemMarks MarksOf(int index) const override { return HasMarks(index) ? marks_[index] : ItemMarks{}; }

    void SetMarks(int index, ItemMarks marks) override {
        if (!HasMarks(index) || marks_[index] == marks) return;
        marks_[index] = marks;
        NoteEdit();
        const RECT item = ItemRect(index);
        InvalidateRect(Handle(), &item, FALSE);
    }

    RECT ItemRect(int index) const {
        RECT item{};
        Send(LB_GETITEMRECT, index, &item);
        return item;
    }

    std::vector<bool> Checks() const {
        std::vector<bool> checks;
        for (const ItemMarks& marks : marks_) checks.push_back(marks.checked);
        return checks;
    }

    int FirstChecked() const {
        const auto found = std::ranges::find(marks_, true, &ItemMarks::checked);
        return found == marks_.end() ? -1 : found - marks_.begin();
    }

    LRESULT OnMessage(const Message& message) override {
        if (message.id == WM_LBUTTONDOWN || message.id == WM_LBUTTONDBLCLK || message.id == WM_KEYDOWN) {
            OnUserAction(message);
            return 0;
        }
        const LRESULT result = ListUnit::OnMessage(message);
        MoveMarksWithItems(message, result);
        return result;
    }

    void MoveMarksWithItems(const Message& message, int result) {
        switch (message.id) {
        case LB_ADDSTRING:
        case LB_INSERTSTRING:
            if (result >= 0 && result <= std::ssize(marks_)) marks_.emplace(marks_.begin() + result);
            break;
        case LB_DELETESTRING:
            if (result >= 0 && HasMarks(message.wParam)) marks_.erase(marks_.begin() + message.wParam);
            break;
        case LB_RESETCONTENT: marks_.clear();
        }
    }

    void OnUserAction(const Message& message) {
        const std::vector<bool> before = Checks();
        const int previousPick = props.onlyPickOne ? FirstChecked() : -1;
        message.id == WM_KEYDOWN ? OnKey(message) : OnClick(message);
        if (!IsAlive()) return;
        if (previousPick >= 0) {
            SetCheck(previousPick, false);
            if (FirstChecked() < 0) SetCheck(previousPick, true);
        }
        if (Checks() != before) Raise(kChecksChanged);
    }

    void OnKey(const Message& message) {
        if (const int index = List().Current(); message.wParam == VK_SPACE && index >= 0) {
            if (!IsEnabled(index)) return;
            SetCheck(index, !IsChecked(index));
        }
        Default(message);
    }

    // A disabled item ignores the mouse, and a double click on a mark is just a second click.
    void OnClick(Message message) {
        SetFocus(Handle());
        if (!IsAlive()) return;
        const POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        if (const int index = ItemAt(point); index >= 0) {
            if (!IsEnabled(index)) return;
            if (point.x < ItemRect(index).left + kMarkColumnWidth) {
                SetCheck(index, !IsChecked(index));
                message.id = WM_LBUTTONDOWN;
            }
        }
        Default(message);
    }

    // The control's own answer has only 16 bits.
    int ItemAt(POINT point) const {
        for (int index = std::max(List().Top(), 0); HasMarks(index); ++index) {
            const RECT item = ItemRect(index);
            if (PtInRect(&item, point)) return index;
            if (item.left > point.x || item.top > point.y + Height(ClientRect())) break;
        }
        return -1;
    }

    int MeasureRow() const override {
        const ClientDc dc(Handle());
        const Selected font(dc, UnitFont());
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        return std::max<int>(metrics.tmHeight, kMarkSize + 1) + kRowPadding;
    }

    Answer OnReflected(const Message& message) override {
        if (message.id != WM_DRAWITEM) return ListUnit::OnReflected(message);
        DrawItem(message.Record<DRAWITEMSTRUCT>());
        return TRUE;
    }

    void DrawItem(const DRAWITEMSTRUCT& item) {
        const SavedDc saved(item.hDC);
        RECT label = item.rcItem;
        label.left += kMarkColumnWidth;
        if (const int index = item.itemID; index >= 0) {
            const bool enabled = IsWindowEnabled(Handle()) && IsEnabled(index);
            const bool highlighted = enabled && item.itemState & ODS_SELECTED;
            FillRect(item.hDC, &item.rcItem, GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
            DrawMark(item.hDC, item.rcItem, IsChecked(index));
            const int ink = highlighted ? COLOR_HIGHLIGHTTEXT : enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
            DrawLabel(item.hDC, label, List().Text(index), GetSysColor(ink));
        }
        // Drawing an item has wiped its focus rectangle; that of an empty list must be toggled.
        const bool togglesFocus = static_cast<int>(item.itemID) < 0 && item.itemAction == ODA_FOCUS;
        SetTextColor(item.hDC, RGB(0, 0, 0));
        if (togglesFocus || item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &label);
    }

    void DrawMark(HDC dc, const RECT& row, bool checked) const {
        const BitmapDc marks(props.onlyPickOne ? roundMarks_ : squareMarks_, dc);
        const int top = row.top + std::max((Height(row) - kMarkSize) / 2, 0) + (props.onlyPickOne ? 1 : 0);
        BitBlt(dc, row.left + 1, top, kMarkSize, kMarkSize, marks, checked ? kMarkSize : 0, 0, SRCCOPY);
    }

    static void DrawLabel(HDC dc, RECT label, const std::string& text, COLORREF ink) {
        SetTextColor(dc, ink);
        SetBkMode(dc, TRANSPARENT);
        ++label.left;
        DrawTextA(dc, text.data(), text.size(), &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS);
    }

    bool RaisesFocusEvents() const override { return true; }

    void OnControlCommand(int code) override {
        if (code == LBN_SELCHANGE) Raise(kItemSelected);
        if (code == LBN_DBLCLK) Raise(kDoubleClicked);
    }

    std::vector<ItemMarks> marks_;  // one for each item
    Bitmap roundMarks_{LoadBitmapA(ThisModule(), MAKEINTRESOURCEA(kRoundMarks))};
    Bitmap squareMarks_{LoadBitmapA(ThisModule(), MAKEINTRESOURCEA(kSquareMarks))};
};

using P = CChkListBoxProperties;
using U = CChkListBoxUnit;

// clang-format off
const UnitType kChkListBox{Of<U>, {kTypeIndex, "选择列表框", "ChkListBox", "每个项目前面都带有选择标记的列表框。",
                                   kTypeUnit, 1032}, {
    BorderProperty(&P::border),
    SortProperty(),
    MultiColumnProperty(&P::multiCol),
    RowExtraProperty(),
    Property{"单选", "OnlyPickOne", "用户是否只能选中一个项目。", kind::Logical, &P::onlyPickOne}
        .Then(&U::ApplyPickMode).IfChanged(),
    ListFontProperty(),
    CurSelProperty(),
    ItemsProperty(),
    ItemDataProperty(),
}, {
    {"列表项被选择", "用户改变了所选择的项目。"},
    {"选中状态被改变", "用户改变了某个项目的选择标记。"},
    {"双击选择", "用户双击了一个项目。"},
}};

const ListMethods kListMethods{{kTypeIndex}, 264, 271};

const CommandSet kMarkMethods{MethodsOf{kTypeIndex}, {
    {276, "是否被选中", "IsChecked", "项目带有选中标记时返回真。", Implemented<&U::IsChecked>, {kItemIndex}},
    {277, "选中项目", "SetCheck", "加上或去掉项目的选中标记。成功时返回真。", Implemented<&U::SetCheck>,
     {kItemIndex, kItemState}},
    {278, "是否被允许", "IsEnabled", "用户可以操作该项目时返回真。", Implemented<&U::IsEnabled>, {kItemIndex}},
    {279, "允许", "enable", "允许或禁止用户操作一个项目。成功时返回真。", Implemented<&U::Enable>,
     {kItemIndex, kItemState}},
}};
// clang-format on

}  // namespace
}  // namespace corl
