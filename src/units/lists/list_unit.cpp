#include "units/lists/list_unit.h"

#include "frame/conversions.h"
#include "units/predecessor.h"

namespace corl {
namespace {

constexpr int kMaxRowHeight = 255, kMaxRowExtra = 32767;

}  // namespace

void ListProperties::SerializeItems(Archive& archive, std::uint32_t version) {
    archive(items);
    if (version >= 2) archive(dataSource, dataCol);
    if (version >= 3) archive(nodup);
}

bool ListUnit::CreateListBox(const UnitCreation& creation, DWORD style, bool hasColumns) {
    style |= LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT;
    style |= hasColumns ? LBS_MULTICOLUMN | WS_HSCROLL : WS_VSCROLL;
    if (Properties().sort && !NamesSource()) style |= LBS_SORT;
    if (!CreateControl(creation, "LISTBOX", style)) return false;
    FillNewControl();
    return true;
}

void ListUnit::FillNewControl() {
    const ListProperties& record = Properties();
    const ListUnit* predecessor = PredecessorOf(*this);
    if (predecessor && predecessor->content_ == Content::Edited) {
        TakeOver(*predecessor);
    } else {
        List().Clear(record.items.size());
        for (std::size_t i = 0; i < record.items.size(); ++i) List().Add(record.items[i].c_str(), StoredValue(i));
        content_ = Content::Stored;
    }
    SetCurSel(record.curSel);
    if (!predecessor || predecessor->List().SelectsMany()) return;

    const int current = predecessor->List().Current();
    const Choice choice{current, predecessor->List().Text(current)};
    Restore(choice);
    if (predecessor->content_ == Content::Bound) choiceToRestore_ = choice;
}

void ListUnit::TakeOver(const ListUnit& predecessor) {
    const ListControl from = predecessor.List();
    const int count = from.Count();
    const RedrawPaused paused(Handle());
    List().Clear(count);
    for (int i = 0; i < count; ++i) SetMarks(List().Add(from.Text(i).c_str(), from.Value(i)), predecessor.MarksOf(i));
}

// Sorting may have moved the item.
void ListUnit::Restore(const Choice& choice) {
    if (choice.index < 0) return;
    const int index = List().Text(choice.index) == choice.text ? choice.index : List().Find(choice.text);
    if (index >= 0) SetCurSel(index);
}

void ListUnit::NoteEdit() {
    if (content_ == Content::Stored) content_ = Content::Edited;
}

LRESULT ListUnit::OnMessage(const Message& message) {
    if (List().ChangesItems(message)) NoteEdit();
    DrawAddedItemsTogether(message);
    return BoundUnit::OnMessage(message);
}

// Drawing costs far more than adding, so a run of additions is drawn once, when any other message arrives.
void ListUnit::DrawAddedItemsTogether(const Message& message) {
    if (List().AddsItem(message)) {
        if (isRedrawOff_) return;
        addingItems_ = std::make_unique<RedrawPaused>(Handle());
        PostMessageA(Handle(), WM_NULL, 0, 0);
    } else if (!List().IsAboutItemData(message)) {
        addingItems_.reset();
        if (message.id == WM_SETREDRAW) isRedrawOff_ = !message.wParam;
    }
}

bool ListUnit::SetItemText(int index, const char* text) {
    if (!List().Has(index)) return false;
    const ItemMarks marks = MarksOf(index);
    List().Retitle(index, text);
    SetMarks(index, marks);
    return true;
}

void ListUnit::SetListFont(ByteView font) {
    SetUnitFont(font);
    baseRowHeight_ = MeasureRow();
    ApplyRowHeight();
}

void ListUnit::ApplyRowHeight() {
    const int extra = std::clamp(Properties().rowExtra, 0, kMaxRowExtra);
    SendMessageA(RowWindow(), LB_SETITEMHEIGHT, 0, std::min(baseRowHeight_ + extra, kMaxRowHeight));
    Repaint();
}

void ListUnit::SetCurSel(int index) {
    Properties().curSel = std::max(std::min(index, List().Count() - 1), -1);
    if (!List().SelectsMany()) List().SetCurrent(Properties().curSel);
}

int ListUnit::LiveCurSel() { return List().SelectsMany() ? Properties().curSel : List().Current(); }

int ListUnit::StoredValue(std::size_t index) {
    const Bytes& values = Properties().itemData;
    return index < values.size() / sizeof(int) ? LoadAs<int>(&values[index * sizeof(int)]) : 0;
}

void ListUnit::CaptureItems() {
    if (content_ != Content::Edited || IsDesignMode()) return;
    ListProperties& record = Properties();
    record.items.clear();
    record.itemData.clear();
    for (int index = 0, count = List().Count(); index < count; ++index) {
        record.items.push_back(List().Text(index));
        AppendAs(record.itemData, List().Value(index));
    }
}

Bytes ListUnit::GetItems() {
    CaptureItems();
    return EncodeTextList(Properties().items);
}

bool ListUnit::SetItems(ByteView encoded) {
    Properties().items = DecodeTextList(encoded);
    if (content_ == Content::Edited) content_ = Content::Stored;
    return true;
}

// Brings the texts into the record as well, so that a saved block holds both.
Bytes ListUnit::LiveItemData() {
    CaptureItems();
    return Properties().itemData;
}

bool ListUnit::ApplyItemData() {
    if (content_ == Content::Edited) {
        for (int index = List().Count(); index-- > 0;) List().SetValue(index, StoredValue(index));
    }
    return true;
}

bool ListUnit::EditItems(MemBuffer&) {
    std::optional<EditedList> edited = EditTextList({"列表项管理对话框"}, Properties().items);
    if (edited) Properties().items = std::move(edited->items);
    return edited.has_value();
}

bool ListUnit::EditItemData(MemBuffer&) {
    Bytes& values = Properties().itemData;
    TextList lines;
    for (std::size_t i = 0; i < values.size() / sizeof(int); ++i) lines.push_back(IntToText(StoredValue(i)));
    const std::optional<EditedList> edited = EditTextList({.title = "列表项数据管理对话框", .numeric = true}, lines);
    if (!edited) return false;
    values.clear();
    for (const std::string& line : edited->items) AppendAs(values, ParseInt(line));
    return true;
}

Property SortProperty() {
    return Property{"自动排序", "sort", "是否按文本排列加入的项目。", kind::Logical, &ListProperties::sort}
        .Recreates()
        .IfChanged();
}

Property RowExtraProperty() {
    return Property{"行间距", "RowExtra", "每一行额外加高的像素数。", kind::Between(0, kMaxRowExtra),
                    &ListProperties::rowExtra}
        .Then(&ListUnit::ApplyRowHeight);
}

Property ListFontProperty() { return FontProperty(&ListProperties::font).Then(&ListUnit::SetListFont); }

Property CurSelProperty() {
    return Property{"现行选中项", "CurSel", "被选择项目的位置，从 0 开始；-1 表示没有。", kind::Int,
                    &ListProperties::curSel}
        .Set(&ListUnit::SetCurSel)
        .Live(&ListUnit::LiveCurSel);
}

Property ItemsProperty() {
    return Property{"列表项目", "", "列表中各个项目的文本。", kind::Dialog}
        .Get(&ListUnit::GetItems)
        .Set(&ListUnit::SetItems)
        .EditedBy(&ListUnit::EditItems);
}

Property ItemDataProperty() {
    return Property{"项目数值", "", "依次与各个项目相联系的整数。", kind::Dialog, &ListProperties::itemData}
        .Then(&ListUnit::ApplyItemData)
        .Live(&ListUnit::LiveItemData)
        .EditedBy(&ListUnit::EditItemData);
}

Property NoDuplicatesProperty() {
    return Property{"除去重复", "nodup", "数据列中相同的文本是否只列出一次。", kind::Logical, &ListProperties::nodup}
        .Then(&BoundUnit::Rebind)
        .When(&BoundUnit::NamesSource);
}

}  // namespace corl
