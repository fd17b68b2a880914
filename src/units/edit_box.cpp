#include "frame/command.h"
#include "frame/conversions.h"
#include "frame/unit_type.h"
#include "platform/scope.h"
#include "tabledata/bound_unit.h"
#include "units/edit_parts.h"

namespace corl {
namespace {

enum SpinMode { kNoSpin, kAutomaticSpin, kManualSpin };

constexpr int kWholeText = -1;

struct CEditBoxProperties : BoundProperties {
    void Serialize(Archive& archive) override {
        const std::uint32_t version = archive.Version(2);
        archive(border, textColour, backColour, hidesSelection, maxLength, isMultiLine, scrollBars, alignment,
                inputMode, passwordChar, convertMode, spinMode, spinMin, spinMax, selStart, selLength, font, text);
        if (version >= 2) archive(dataSource, dataCol);
    }

    int border = 1, maxLength = 0, scrollBars = 0, alignment = 0, convertMode = 0;
    COLORREF textColour = 0, backColour = 0xFFFFFF;
    BOOL hidesSelection = TRUE, isMultiLine = FALSE;
    InputMode inputMode = InputMode::Normal;
    std::uint16_t passwordChar = '*';
    int spinMode = kNoSpin, spinMin = 0, spinMax = 100, selStart = 0, selLength = 0;
    Bytes font;
    std::string text;
};

class CEditBoxUnit : public UnitWith<CEditBoxProperties, BoundUnit> {
public:
    bool WantsKey(WORD key) const {
        return key == VK_RETURN && props.isMultiLine && props.inputMode != InputMode::ReadOnly;
    }
    bool IsPassword() const { return props.inputMode == InputMode::Password; }
    bool SpinsItself() const { return !props.isMultiLine && props.spinMode == kAutomaticSpin; }

    void ApplyBorder() {
        constexpr int kNone = 0, kSunken = 1, kShallow = 3;
        ApplyUnitBorder(props.border);
        const bool hasEdge = props.border == kNone || props.border == kSunken || props.border == kShallow;
        if (CEditSpinButton* spin = Spin()) spin->ModifyStyleEx(WS_EX_STATICEDGE, hasEdge ? WS_EX_STATICEDGE : 0);
    }

    void ApplyMaxLength() { Send(EM_LIMITTEXT, props.maxLength); }
    void ApplyScrollBars() { ModifyStyle(WS_HSCROLL | WS_VSCROLL, ScrollBarStyle()); }

    void ApplyInputMode() {
        Send(EM_SETPASSWORDCHAR, IsPassword() ? props.passwordChar : 0);
        UpdateReadOnlyState();
        Repaint();
    }

    void SetPasswordChar(std::string_view text) {
        props.passwordChar = text.empty() ? 0 : static_cast<std::uint8_t>(text[0]);
        ApplyInputMode();
    }

    void ApplySpinRange() {
        if (CEditSpinButton* spin = Spin()) spin->SetRange(props.spinMin, props.spinMax);
    }

    int SelectionStart() const { return Selection().first; }
    int SelectionLength() const { return Selection().second - Selection().first; }
    void SetSelectionStart(int start) {
        start == kWholeText ? Select(TextLength(), 0) : Select(std::max(start, 0), askedLength_);
    }
    void SetSelectionLength(int length) {
        length == kWholeText ? Select(0, TextLength()) : Select(askedStart_, std::max(length, 0));
    }
    void ReplaceSelection(const std::string& text) { Send(EM_REPLACESEL, FALSE, text.c_str()); }

    void AddText(Rest<const char*> texts) {
        for (const char* text : texts) {
            Send(EM_SETSEL, TextLength(), TextLength());
            Send(EM_REPLACESEL, FALSE, text);
        }
    }

private:
    enum { kChanged, kSpinPressed };

    CEditSpinButton* Spin() const { return dynamic_cast<CEditSpinButton*>(FromHandle(spin_)); }
    int TextLength() const { return GetWindowTextLengthA(Handle()); }

    std::pair<int, int> Selection() const {
        std::pair<int, int> selection;
        Send(EM_GETSEL, &selection.first, &selection.second);
        return selection;
    }

    void Select(int start, int length) {
        props.selStart = askedStart_ = start;
        props.selLength = askedLength_ = length;
        Send(EM_SETSEL, start, std::min(std::int64_t{start} + length, kMaxSize));
    }

    DWORD ScrollBarStyle() const {
        return props.isMultiLine ? Pick<DWORD>({0, WS_HSCROLL, WS_VSCROLL, WS_HSCROLL | WS_VSCROLL}, props.scrollBars)
                                 : 0;
    }

    DWORD OwnStyle() const {
        const bool wraps = props.isMultiLine && !(ScrollBarStyle() & WS_HSCROLL);
        return (props.hidesSelection ? 0 : ES_NOHIDESEL) |
               (props.isMultiLine ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN : 0) | (wraps ? 0 : ES_AUTOHSCROLL) |
               ScrollBarStyle() | Pick<DWORD>({ES_LEFT, ES_CENTER, ES_RIGHT}, props.alignment) |
               (props.inputMode == InputMode::ReadOnly ? ES_READONLY : 0) | (IsPassword() ? ES_PASSWORD : 0) |
               Pick<DWORD>({0, ES_LOWERCASE, ES_UPPERCASE}, props.convertMode);
    }

    bool CreateUnit(const UnitCreation& creation) override {
        if (!CreateControl(creation, "EDIT", OwnStyle(), props.text)) return false;
        if (IsPassword()) ApplyInputMode();
        if (!props.isMultiLine && props.spinMode != kNoSpin) CreateSpin();
        Select(props.selStart, props.selLength);
        ApplyBorder();
        return true;
    }

    void CreateSpin() {
        auto spin = std::make_unique<CEditSpinButton>(*this, [this](bool up) { OnSpin(up); });
        if (!spin->CreateBesideEdit()) {
            props.spinMode = kNoSpin;
            return;
        }
        spin_ = OwnedByWindow(std::move(spin))->Handle();
        ApplySpinRange();
    }

    void OnSpin(bool up) {
        const Hold hold(*this);
        if (!SpinsItself()) {
            Raise(kSpinPressed, up ? 1 : -1);
            return;
        }
        SetText(IntToText(Spin()->Stepped(ParseInt(Text()), up)));
        Send(EM_SETSEL, 0, kWholeText);
        if (IsAlive()) SetFocus(Handle());
    }

    void Normalise() {
        const std::string text = Text(), normal = Normalised(props.inputMode, text);
        if (normal == text) return;
        const int caret = SelectionStart();
        SetText(normal);
        Send(EM_SETSEL, caret, caret);
    }

    void OnControlCommand(int code) override {
        if (code == EN_KILLFOCUS) Normalise();
        if (code == EN_KILLFOCUS && IsAlive()) Raise(kEventLostFocus);
        if (code == EN_SETFOCUS) Raise(kEventGotFocus);
        if (code == EN_CHANGE && !isRefreshing_) Raise(kChanged);
    }

    std::optional<ControlColours> Colours() override { return {{props.textColour, props.backColour}}; }

    LRESULT OnMessage(const Message& message) override {
        if (message.id == WM_CHAR && !AcceptsCharacter(props.inputMode, message.wParam)) return 0;
        const LRESULT result = BoundUnit::OnMessage(message);
        if (CEditSpinButton* spin = Spin()) {
            const Hold hold(*spin);
            spin->Follow(message);
        }
        return result;
    }

    void RefreshFromSource() override {
        const ScopedValue refreshing(isRefreshing_, true);
        SetText(props.text = BoundText());
        Send(EM_SETSEL, 0, kWholeText);
    }

    void UpdateReadOnlyState() override {
        Send(EM_SETREADONLY, props.inputMode == InputMode::ReadOnly || IsSourceReadOnly());
    }
    void WriteBack() override { StoreBoundText(Text()); }

    HWND spin_ = nullptr;
    int askedStart_ = 0, askedLength_ = 0;  // what the program last set, whatever the user has selected since
    bool isRefreshing_ = false;
};

using U = CEditBoxUnit;
using P = CEditBoxProperties;

constexpr int kTypeIndex = 4;

// clang-format off
const UnitType kEditBox{Of<U>, {kTypeIndex, "编辑框", "EditBox", "供用户输入和修改文字。", kTypeUnit, 261}, {
    Property{"内容", "context", "编辑框中的文字。", kind::Text, &P::text}.Then(&U::SetText).Live(&U::Text),
    BorderProperty(&P::border).Then(&U::ApplyBorder),
    TextColourProperty(&P::textColour),
    BackColourProperty(&P::backColour),
    FontProperty(&P::font),
    Property{"隐藏选择", "HideSel", "没有焦点时是否不再标出被选择的文字。", kind::Logical, &P::hidesSelection}
        .IfChanged().Then([](U& edit) { return !edit.IsDesignMode(); }),
    Property{"最大允许长度", "MaxAllowLength", "用户最多能输入的字符数；0 表示不限。", kind::AtLeast(0), &P::maxLength}
        .Then(&U::ApplyMaxLength).AlsoAtCreation(),
    Property{"是否允许多行", "AllowMultiLines", "能否输入多行文字。", kind::Logical, &P::isMultiLine}.IfChanged().Recreates(),
    Property{"滚动条", "ScrollBar", "多行时带哪些滚动条。", kind::OneOf({"无", "横向滚动条", "纵向滚动条", "横向及纵向滚动条"}), &P::scrollBars}
        .Then(&U::ApplyScrollBars).When([](U& edit) { return edit.props.isMultiLine; }),
    Property{"对齐方式", "AlignMode", "文字的左右位置。", kind::OneOf({"左对齐", "居中", "右对齐"}), &P::alignment}.IfChanged().Recreates(),
    Property{"输入方式", "InputMode", "允许输入什么；后七种方式在失去焦点时整理文字。",
             kind::OneOf({"通常方式", "只读方式", "密码输入", "整数文本输入", "小数文本输入", "输入字节", "输入短整数", "输入整数", "输入长整数",
                          "输入小数", "输入双精度小数", "输入日期时间"}), &P::inputMode}.Then(&U::ApplyInputMode),
    Property{"密码遮盖字符", "PasswordChar", "密码输入时代替每个字符显示的字符。", kind::Text}
        .Get([](U& edit) { return std::string(TextUpToNul(BytesOf(edit.props.passwordChar))); })
        .Set(&U::SetPasswordChar).When(&U::IsPassword).Indented(),
    Property{"转换方式", "ConvertMode", "是否改变输入字母的大小写。", kind::OneOf({"无", "大写->小写", "小写->大写"}), &P::convertMode}
        .IfChanged().Recreates(),
    Property{"调节器方式", "spin", "右侧是否带调节器，以及它是否自行增减数值。", kind::OneOf({"无调节器", "自动调节器", "手动调节器"}), &P::spinMode}
        .IfChanged().Recreates().When([](U& edit) { return !edit.props.isMultiLine; }),
    Property{"调节器底限值", "SpinMin", "自动调节器的最小值。", kind::Int, &P::spinMin}.Then(&U::ApplySpinRange).When(&U::SpinsItself).Indented(),
    Property{"调节器上限值", "SpinMax", "自动调节器的最大值。", kind::Int, &P::spinMax}.Then(&U::ApplySpinRange).When(&U::SpinsItself).Indented(),
    Property{"起始选择位置", "SelStart", "从 0 数起；置为 -1 时光标移到末尾。", kind::Int, &P::selStart}
        .Set(&U::SetSelectionStart).Live(&U::SelectionStart),
    Property{"被选择字符数", "SelLength", "置为 -1 时选择全部文字。", kind::Int, &P::selLength}
        .Set(&U::SetSelectionLength).Live(&U::SelectionLength),
    Property{"被选择文本", "SelText", "被选择的文字；赋值则替换它。", kind::Text}
        .Get([](U& edit) { return SelectedTextOf(edit.Handle()); }).Set(&U::ReplaceSelection).Flags(kPropertyRunTimeOnly),
    DataSourceProperty(),
    DataColumnProperty(),
}, {
    {"内容被改变", "编辑框中的文字变了。"},
    {"调节钮被按下", "手动调节器被按下了。", {{"按钮值", "向上为 1，向下为 -1。"}}},
}};

const CommandSet kMethods{MethodsOf{kTypeIndex}, {
    {332, "加入文本", "AddText", "把文字依次加到末尾。", Implemented<&U::AddText>, {{"欲加入文本", "可以再加。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
