#include <windows.h>

#include <commctrl.h>

#include "frame/command.h"
#include "frame/unit_type.h"
#include "runtime/hosting/live_units.h"
#include "runtime/run_context.h"
#include "units/lists/text_list.h"

namespace corl {
namespace {

constexpr int kTypeIndex = 20;
// Asks the designer to show the units of a tab's current page. wParam: the tab's window.
constexpr UINT kMessageTabPageChanged = 0x83F2;
constexpr DWORD kHeaderStyles[] = {0, TCS_BOTTOM, TCS_VERTICAL, TCS_VERTICAL | TCS_RIGHT};
enum { kClicked, kAboutToChange, kChanged };

struct CTabProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        const std::uint32_t version = archive.Version(2);
        archive(headerWay, allowMultiLines, curTab);
        if (version >= 2) archive(hideMe);
        archive(font, pages);
        KeepOnePage();
    }

    void KeepOnePage() {
        if (pages.empty()) pages.emplace_back();
    }

    int headerWay = 0, allowMultiLines = 0, curTab = 0, hideMe = 0;
    Bytes font;
    TextList pages{""};
};

class CTabUnit : public UnitWith<CTabProperties> {
public:
    bool ShowsItself() const { return !props.hideMe; }

    void ApplyHeaderWay() {
        if (!isPlaceholder_) ModifyStyle(TCS_VERTICAL | TCS_RIGHT, HeaderStyle());
    }

    void ApplyMultiLines() {
        if (!isPlaceholder_) ModifyStyle(TCS_MULTILINE, MultiLineStyle());
    }

    Bytes GetPages() const { return EncodeTextList(props.pages); }

    bool SetPages(ByteView encoded) {
        props.pages = DecodeTextList(encoded);
        props.KeepOnePage();
        return true;
    }

    bool EditPages(MemBuffer& editLog) {
        std::optional<EditedList> edited = EditTextList({.title = "子夹管理对话框", .keepOne = true}, props.pages);
        if (!edited || !editLog.SetData(edited->editLog)) return false;
        props.pages = std::move(edited->items);
        return true;
    }

    int GetCurSel() const { return isPlaceholder_ ? props.curTab : Send(TCM_GETCURSEL); }

    void SetCurSel(int page) {
        SelectPage(page);
        ShowPageUnits();
    }

    int GetCount() const { return props.pages.size(); }
    std::string GetName(int number) const { return HasPageNumber(number) ? props.pages[number - 1] : ""; }

    bool SetName(int number, std::string_view name) {
        if (!HasPageNumber(number)) return false;
        props.pages[number - 1] = name;
        Repaint();
        return isPlaceholder_ || SendPageName(TCM_SETITEMA, number - 1);
    }

private:
    bool HasPageNumber(int number) const { return number >= 1 && number <= GetCount(); }
    DWORD HeaderStyle() const { return props.hideMe ? TCS_BOTTOM : Pick(kHeaderStyles, props.headerWay); }
    DWORD MultiLineStyle() const { return props.allowMultiLines ? TCS_MULTILINE : 0; }

    // At run time the units of the page are not shown here: the host does that, once it knows the new window.
    bool CreateUnit(const UnitCreation& creation) override {
        isPlaceholder_ = props.hideMe && !IsDesignMode();
        const bool created = isPlaceholder_ ? CreateControl(creation, PlainWindowClass(), 0, "", WS_EX_TRANSPARENT)
                                            : CreateTabControl(creation);
        if (!created) return false;
        SelectPage(props.curTab);
        if (IsDesignMode()) AskDesignerToShowPage();
        return true;
    }

    bool CreateTabControl(const UnitCreation& creation) {
        const DWORD style = creation.style | WS_CHILD | HeaderStyle() | MultiLineStyle();
        if (!Create({WC_TABCONTROLA, "", style, 0, creation.rect, creation.parent, creation.ctrlId})) return false;
        ApplyAtCreation();
        for (int page = 0; page < GetCount(); ++page) SendPageName(TCM_INSERTITEMA, page);
        return true;
    }

    LRESULT SendPageName(UINT id, int page) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = props.pages[page].data();
        return Send(id, page, &item);
    }

    void SelectPage(int page) {
        props.curTab = std::clamp(page, 0, GetCount() - 1);
        if (!isPlaceholder_) Send(TCM_SETCURSEL, props.curTab);
    }

    void AskDesignerToShowPage() const {
        if (IsWindow(Designer())) SendMessageA(Designer(), kMessageTabPageChanged, WPARAM(Handle()), 0);
    }

    void ShowPageUnits() {
        if (IsDesignMode()) {
            AskDesignerToShowPage();
        } else if (theApp.run) {
            const bool movesFocus = !isPlaceholder_ && !props.hideMe;
            ShowTabPage(theApp.run->image, Ref(), true, movesFocus ? kCurrentTabPage : GetCurSel());
        }
    }

    Answer OnControlNotify(NMHDR& notice) override {
        switch (notice.code) {
        case NM_CLICK: Raise(kClicked); return 0;
        case TCN_SELCHANGING: return Raise(kAboutToChange) == 0 || !IsAlive();
        case TCN_SELCHANGE:
            Raise(kChanged);
            if (IsAlive()) ShowPageUnits();
            return 0;
        default: return std::nullopt;
        }
    }

    bool isPlaceholder_ = false;  // the window is no tab control, whatever 隐藏自身 has become since
};

using P = CTabProperties;
using U = CTabUnit;

constexpr ArgumentRow kPageNumber{"子夹索引", "子夹的序号，从 1 开始。"};

// clang-format off
const UnitType kTab{Of<U>, {kTypeIndex, "选择夹", "Tab", "把单元分放在几个子夹中，每次显示其中一个。",
                            kTypeUnit | kTypeContainer | kTypeTab | kTypeNoFocus, 1004}, {
    Property{"表头方向", "HeaderWay", "表头位于哪一边。", kind::OneOf({"上", "下", "左", "右"}), &P::headerWay}
        .Then(&U::ApplyHeaderWay).When(&U::ShowsItself),
    Property{"允许多行表头", "AllowMultiLines", "一行放不下时表头是否折行。", kind::Logical, &P::allowMultiLines}
        .Then(&U::ApplyMultiLines),
    FontProperty(&P::font),
    Property{"子夹管理", "", "各个子夹及其名称。", kind::Dialog}
        .Get(&U::GetPages).Set(&U::SetPages).EditedBy(&U::EditPages),
    Property{"现行子夹", "CurTab", "正在显示的子夹，从 0 开始。", kind::Int, &P::curTab}
        .Set(&U::SetCurSel).Live(&U::GetCurSel).Get(&U::GetCurSel).Flags(kPropertyRunTimeOnly),
    Property{"隐藏自身", "HideMe", "运行时是否只显示子夹中的单元，而不显示选择夹本身。", kind::Logical, &P::hideMe}
        .Then(&U::ApplyHeaderWay),
}, {
    {"被单击", "用户单击了选择夹。"},
    {"将改变子夹", "用户即将换到另一个子夹；返回假可以阻止。", {}, kEventAnswersLogical},
    {"子夹被改变", "用户换到了另一个子夹。"},
}};

const CommandSet kMethods{MethodsOf{kTypeIndex}, {
    {230, "取子夹数目", "GetCount", "返回子夹的个数。", Implemented<&U::GetCount>},
    {231, "取子夹名称", "GetName", "返回子夹的名称；没有该子夹时返回空文本。", Implemented<&U::GetName>, {kPageNumber}},
    {232, "置子夹名称", "SetName", "改变子夹的名称。成功时返回真。", Implemented<&U::SetName>,
     {kPageNumber, {"子夹名称", "新的名称。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
