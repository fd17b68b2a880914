// What the combo box, the list box and the check list box share: their items, rows, binding and methods.
#pragma once

#include "frame/command.h"
#include "tabledata/bound_unit.h"
#include "units/lists/list_control.h"
#include "units/lists/text_list.h"

namespace corl {

struct ListProperties : BoundProperties {
    // The end of every list's block. A source is named from version 2 on, duplicates from version 3 on.
    void SerializeItems(Archive& archive, std::uint32_t version);

    int sort = 0, rowExtra = 1, curSel = -1, nodup = 0;
    Bytes font;
    TextList items;
    Bytes itemData;  // a 32-bit value for each of the first items
};

struct ItemMarks {
    bool checked = false, enabled = true;

    friend bool operator==(ItemMarks, ItemMarks) = default;
};

class ListUnit : public BoundUnit {
public:
    ListProperties& Properties() override = 0;
    ListControl List() const { return ListControl(Handle(), Messages()); }

    bool SetItemText(int index, const char* text);

    // The hooks of the rows below.
    void SetListFont(ByteView font);
    void ApplyRowHeight();
    void SetCurSel(int index);
    int LiveCurSel();
    Bytes GetItems();
    bool SetItems(ByteView encoded);
    bool EditItems(MemBuffer&);
    Bytes LiveItemData();
    bool ApplyItemData();
    bool EditItemData(MemBuffer&);

protected:
    // Gives the new control the record's items, or those of the unit that it replaces.
    void FillNewControl();
    bool CreateListBox(const UnitCreation& creation, DWORD style, bool hasColumns);
    // The control no longer shows just what the record holds.
    void NoteEdit();

    virtual const ListMessages& Messages() const { return kListBoxMessages; }
    // Only a check list has marks.
    virtual ItemMarks MarksOf(int /*index*/) const { return {}; }
    virtual void SetMarks(int /*index*/, ItemMarks) {}
    // The list box that draws the rows, and their height without the spacing.
    virtual HWND RowWindow() const { return Handle(); }
    virtual int MeasureRow() const { return SendMessageA(RowWindow(), LB_GETITEMHEIGHT, 0, 0); }

    void RefreshFromSource() override;
    void OnDataNotice(const Notice& notice) override;
    LRESULT OnMessage(const Message& message) override;

private:
    enum class Content { Stored, Edited, Bound };
    struct Choice {
        int index;
        std::string text;
    };

    int StoredValue(std::size_t index);
    void DrawAddedItemsTogether(const Message& message);
    void CaptureItems();
    void TakeOver(const ListUnit& predecessor);
    void Restore(const Choice& choice);

    // Otherwise the item of a row has the row's index.
    bool FindsRowsByText() { return Properties().nodup || List().IsSorted(); }
    std::string RowText(int row) { return Source() ? Source()->GetCellText(row, BoundColumn()) : std::string(); }
    void FollowRows(const Notice& notice);

    Content content_ = Content::Stored;
    int baseRowHeight_ = 0;
    bool isRedrawOff_ = false;
    std::unique_ptr<RedrawPaused> addingItems_;
    std::optional<Choice> choiceToRestore_;  // after the refill that follows a re-creation
};

Property SortProperty();
Property RowExtraProperty();
Property ListFontProperty();
Property CurSelProperty();
Property ItemsProperty();
Property ItemDataProperty();
Property NoDuplicatesProperty();

template <class Record>
Property MultiColumnProperty(int Record::*field) {
    return Property{"多列", "MultiCol", "是否把项目排成多列，并且横向滚动。", kind::Logical, field}
        .Recreates()
        .IfChanged();
}

inline constexpr ArgumentRow kItemIndex{"项目索引", "项目的位置，从 0 开始。"};
inline constexpr ArgumentRow kItemState{"状态", "省略时为真。"};

// A static object enters the twelve methods of every list: seven from 取顶端可见项目 on, and five from 加入项目 on.
struct ListMethods {
    ListMethods(MethodsOf owner, int getTopIndex, int addString);
};

}  // namespace corl
