#include "frame/unit_type.h"
#include "units/edit_parts.h"
#include "units/lists/list_unit.h"
#include "units/predecessor.h"

namespace corl {
namespace {

constexpr int kTypeIndex = 13, kMaxTextLimit = 32767, kToTheEnd = -1;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr DWORD kFormStyles[] = {CBS_SIMPLE, CBS_DROPDOWN, CBS_DROPDOWNLIST};
enum Form { kAlwaysOpen, kDropDown, kPickOnly };
enum { kItemSelected, kTextEdited, kAboutToDrop, kClosed, kDoubleClicked };

struct CComboBoxProperties : ListProperties {
    void Serialize(Archive& archive) override {
        const std::uint32_t version = archive.Version(3);
        archive(style, textLimit, selStart, selLength, sort, rowExtra, textColour, backColour, curSel, font, itemData,
                context);
        SerializeItems(archive, version);
    }

    int style = kDropDown, textLimit = 0, selStart = 0, selLength = 0;
    COLORREF textColour = 0, backColour = kWhite;
    std::string context;
};

class CComboBoxUnit : public UnitWith<CComboBoxProperties, ListUnit> {
public:
    bool IsEditable() const { return props.style < kPickOnly; }

    // An open list lies on the window's face, so the default background goes with the form.
    bool ChangeForm() {
        if (props.style == kAlwaysOpen && props.backColour == kWhite) props.backColour = kDefaultColour;
        if (props.style != kAlwaysOpen && props.backColour == kDefaultColour) props.backColour = kWhite;
        return true;
    }

    void ApplyContext() {
        if (IsEditable()) SetText(props.context);
    }

    void ApplyTextLimit() {
        if (IsEditable()) Send(CB_LIMITTEXT, props.textLimit);
    }

    void RepaintParts() { RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN); }

    int LiveSelStart() const { return EditSelection().start; }
    int LiveSelLength() const { return EditSelection().end - EditSelection().start; }

    void SetSelStart(int start) {
        start == kToTheEnd ? StoreSelection(TextLength(), 0) : StoreSelection(start, props.selLength);
    }

    void SetSelLength(int length) {
        length == kToTheEnd ? StoreSelection(0, TextLength()) : StoreSelection(props.selStart, length);
    }

    std::string GetSelText() const { return HasForm(kPickOnly) ? "" : SelectedTextOf(Parts().hwndItem); }

    void SetSelText(std::string_view replacement) {
        if (LiveSelLength() == 0) return;
        const SelectedBytes selected = SelectedBytesOf(Parts().hwndItem);
        const int positionsAfter = EndPosition() - EditSelection().end;
        SetText(Text().replace(selected.offset, selected.size, replacement));
        const int caret = EndPosition() - positionsAfter;
        SelectInEdit({caret, caret});
    }

private:
    struct Span {
        int start, end;
    };

    const ListMessages& Messages() const override { return kComboBoxMessages; }
    // Of the window, which lags behind the record until the unit is made anew.
    bool HasForm(Form form) const { return (Style() & CBS_DROPDOWNLIST) == kFormStyles[form]; }
    int TextLength() const { return IsEditable() ? Text().size() : 0; }

    Span EditSelection() const {
        Span span{};
        if (!HasForm(kPickOnly)) Send(CB_GETEDITSEL, &span.start, &span.end);
        return span;
    }

    void SelectInEdit(Span span) { Send(CB_SETEDITSEL, 0, MAKELPARAM(span.start, span.end)); }

    void StoreSelection(int start, int length) {
        props.selStart = std::max(start, 0);
        props.selLength = std::max(length, 0);
        const int first = std::min(props.selStart, kMaxTextLimit);
        if (IsEditable()) SelectInEdit({first, first + std::min(props.selLength, kMaxTextLimit - first)});
    }

    // Positions count bytes on some systems and characters on others.
    int EndPosition() const { return SendMessageA(Parts().hwndItem, EM_LINELENGTH, 0, 0); }

    void ApplyEditField() {
        ApplyContext();
        StoreSelection(props.selStart, props.selLength);
    }

    bool CreateUnit(const UnitCreation& creation) override {
        UnitCreation placed = creation;
        int height = std::max(Height(creation.rect), kLeastComboBoxHeight);
        if (const CComboBoxUnit* predecessor = PredecessorOf(*this)) {
            // A host sees only the closed box, and would make the list shrink.
            RECT dropped{};
            predecessor->Send(CB_GETDROPPEDCONTROLRECT, 0, &dropped);
            if (!predecessor->HasForm(kAlwaysOpen)) height = std::max(height, Height(dropped));
            keepsEditField_ = NamesSource();
        }
        placed.rect.bottom = placed.rect.top + height;
        const DWORD style = WS_VSCROLL | CBS_AUTOHSCROLL | Pick(kFormStyles, props.style) | (props.sort ? CBS_SORT : 0);
        if (!CreateControl(placed, "COMBOBOX", style, props.context)) return false;
        FillNewControl();
        ApplyEditField();
        return true;
    }

    void RefreshFromSource() override {
        ListUnit::RefreshFromSource();
        if (std::exchange(keepsEditField_, false)) ApplyEditField();
    }

    HWND RowWindow() const override { return Parts().hwndList; }

    COMBOBOXINFO Parts() const {
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        GetComboBoxInfo(Handle(), &parts);
        return parts;
    }

    std::optional<ControlColours> Colours() override { return {{props.textColour, props.backColour}}; }

    LRESULT OnMessage(const Message& message) override {
        const HDC dc = reinterpret_cast<HDC>(message.wParam);
        if (IsInnerColourRequest(message)) return *AnswerColours(dc);
        if (message.id == WM_ERASEBKGND && HasForm(kAlwaysOpen)) {
            const RECT client = ClientRect();
            FillRect(dc, &client, BackBrush(props.backColour));
        }
        return ListUnit::OnMessage(message);
    }

    void OnControlCommand(int code) override {
        if (code == CBN_SELENDOK) Raise(kItemSelected);
        if (code == CBN_EDITCHANGE) Raise(kTextEdited);
        if (code == CBN_DROPDOWN) Raise(kAboutToDrop);
        if (code == CBN_CLOSEUP) Raise(kClosed);
        if (code == CBN_DBLCLK) Raise(kDoubleClicked);
        if (code == CBN_SETFOCUS) Raise(kEventGotFocus);
        if (code == CBN_KILLFOCUS) Raise(kEventLostFocus);
    }

    bool keepsEditField_ = false;  // through the refill that follows a re-creation
};

using P = CComboBoxProperties;
using U = CComboBoxUnit;

Property OfEditField(Property row) { return row.When(&U::IsEditable).Indented(); }

// clang-format off
const UnitType kComboBox{Of<U>, {kTypeIndex, "组合框", "ComboBox", "编辑框与列表的组合，可以输入文本或者从列表中选择。",
                                 kTypeUnit | kTypeComboBox, 268}, {
    Property{"类型", "style", "列表是否下拉，以及能否输入文本。",
             kind::OneOf({"可编辑列表式", "可编辑下拉式", "不可编辑下拉式"}), &P::style}
        .Then(&U::ChangeForm).IfChanged(),
    OfEditField(Property{"内容", "context", "编辑部分中的文本。", kind::Text, &P::context}
        .Then(&U::ApplyContext).Live(&Window::Text)),
    OfEditField(Property{"最大文本长度", "TextLimit", "最多可以输入的长度；0 表示不限。", kind::Between(0, kMaxTextLimit),
                         &P::textLimit}
        .Then(&U::ApplyTextLimit).AlsoAtCreation()),
    OfEditField(Property{"起始选择位置", "SelStart", "被选择文本的起点，从 0 开始；置为 -1 时移到末尾。", kind::Int,
                         &P::selStart}
        .Set(&U::SetSelStart).Live(&U::LiveSelStart)),
    OfEditField(Property{"被选择字符数", "SelLength", "被选择文本的长度；置为 -1 时选择全部。", kind::Int, &P::selLength}
        .Set(&U::SetSelLength).Live(&U::LiveSelLength)),
    OfEditField(Property{"被选择文本", "SelText", "编辑部分中被选择的文本；赋值时替换它。", kind::Text}
        .Get(&U::GetSelText).Set(&U::SetSelText).Flags(kPropertyRunTimeOnly)),
    SortProperty(),
    RowExtraProperty(),
    TextColourProperty(&P::textColour).Then(&U::RepaintParts),
    BackColourProperty(&P::backColour).Then(&U::RepaintParts),
    ListFontProperty(),
    CurSelProperty(),
    ItemsProperty(),
    ItemDataProperty(),
    DataSourceProperty(),
    DataColumnProperty(),
    NoDuplicatesProperty(),
}, {
    {"列表项被选择", "用户从列表中选择了一个项目。"},
    {"编辑内容被改变", "用户改变了编辑部分中的文本。"},
    {"将弹出列表", "下拉列表即将打开。"},
    {"列表被关闭", "下拉列表已经关闭。"},
    {"双击选择", "用户在可编辑列表式的列表中双击了一个项目。"},
}};
// clang-format on

const ListMethods kListMethods{{kTypeIndex}, 234, 241};

}  // namespace
}  // namespace corl
