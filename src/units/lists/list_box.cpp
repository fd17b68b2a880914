#include "frame/unit_type.h"
#include "units/lists/list_unit.h"

namespace corl {
namespace {

constexpr int kTypeIndex = 14;
enum { kItemSelected, kDoubleClicked };

struct CListBoxProperties : ListProperties {
    void Serialize(Archive& archive) override {
        const std::uint32_t version = archive.Version(3);
        archive(border, sort, multiCol, rowExtra, textColour, backColour, allowMultiSel, curSel, font, itemData);
        SerializeItems(archive, version);
    }

    int border = 1, multiCol = 0, allowMultiSel = 0;
    COLORREF textColour = 0, backColour = RGB(255, 255, 255);
};

class CListBoxUnit : public UnitWith<CListBoxProperties, ListUnit> {
public:
    bool SelectsOne() const { return !props.allowMultiSel; }
    int GetCurSel() const { return List().SelectsMany() && !IsDesignMode() ? -1 : props.curSel; }

    int GetSelCount() const { return GetSelItems().size(); }
    std::vector<int> GetSelItems() const { return List().Selection(); }
    bool IsSelected(int index) const { return List().IsSelected(index); }
    bool Select(int index, std::optional<bool> state) { return List().Select(index, state.value_or(true)); }
    int GetCaretIndex() const { return Send(LB_GETCARETINDEX); }
    bool SetCaretIndex(int index) {
        return List().SelectsMany() ? Send(LB_SETCARETINDEX, index, TRUE) != LB_ERR : List().SetCurrent(index);
    }

private:
    bool CreateUnit(const UnitCreation& creation) override {
        return CreateListBox(creation, props.allowMultiSel ? LBS_EXTENDEDSEL : 0, props.multiCol);
    }

    std::optional<ControlColours> Colours() override { return {{props.textColour, props.backColour}}; }

    void OnControlCommand(int code) override {
        if (code == LBN_SELCHANGE) Raise(kItemSelected);
        if (code == LBN_DBLCLK) Raise(kDoubleClicked);
        if (code == LBN_SETFOCUS) Raise(kEventGotFocus);
        if (code == LBN_KILLFOCUS) Raise(kEventLostFocus);
    }
};

using P = CListBoxProperties;
using U = CListBoxUnit;

// clang-format off
const UnitType kListBox{Of<U>, {kTypeIndex, "列表框", "ListBox", "列出一组项目，供选择其中的一项或多项。", kTypeUnit, 269}, {
    BorderProperty(&P::border),
    SortProperty(),
    MultiColumnProperty(&P::multiCol),
    RowExtraProperty(),
    TextColourProperty(&P::textColour),
    BackColourProperty(&P::backColour),
    ListFontProperty(),
    Property{"允许选择多项", "AllowMutiSel", "是否可以同时选择多个项目。", kind::Logical, &P::allowMultiSel}
        .Recreates().IfChanged(),
    CurSelProperty().Get(&U::GetCurSel).When(&U::SelectsOne),
    ItemsProperty(),
    ItemDataProperty(),
    DataSourceProperty(),
    DataColumnProperty(),
    NoDuplicatesProperty(),
}, {
    {"列表项被选择", "用户改变了所选择的项目。"},
    {"双击选择", "用户双击了一个项目。"},
}};

const ListMethods kListMethods{{kTypeIndex}, 246, 259};

const CommandSet kSelectionMethods{MethodsOf{kTypeIndex}, {
    {253, "取已选择项目数", "GetSelCount", "返回被选择项目的个数。", Implemented<&U::GetSelCount>},
    {254, "取所有被选择项目", "GetSelItems", "返回一个数组，依次是各个被选择项目的位置。", Implemented<&U::GetSelItems>},
    {255, "是否被选择", "IsSelected", "项目被选择时返回真。", Implemented<&U::IsSelected>, {kItemIndex}},
    {256, "选择项目", "select", "选择一个项目，或者取消对它的选择。成功时返回真。", Implemented<&U::Select>,
     {kItemIndex, kItemState}},
    {257, "取焦点项目", "GetCaretIndex", "返回带有焦点框的项目的位置。", Implemented<&U::GetCaretIndex>},
    {258, "置焦点项目", "SetCaretIndex", "把焦点框移到一个项目上；只能选择一项时也选择它。成功时返回真。",
     Implemented<&U::SetCaretIndex>, {kItemIndex}},
}};
// clang-format on

}  // namespace
}  // namespace corl
