// The current record: moving it, and asking about it.
#include "database/commands/frame.h"

namespace corl {
namespace {

// What an operation of the current table gives beside its code.
template <class T, int (CDbTable::*Read)(T&)>
T Ask() {
    // Starts as false or 0, so that is the command's answer when the operation is not reached or
    // writes nothing. The outcome of OnCurrentTable is not part of the answer.
    T answer{};
    OnCurrentTable([&](CDbTable& table) { return (table.*Read)(answer); });
    return answer;
}

// The search gives a record, or -1.
template <class Search>
bool GoToFound(Search search) {
    // Starts as not found, so a search that succeeds without writing a record leaves the table
    // where it is.
    int record = -1;
    const bool succeeded = OnCurrentTable([&](CDbTable& table) {
        DbCheck(search(table, record));
        if (record >= 0) table.SetCurrentRecord(record);
    });
    // A search that runs well but finds nothing also gives false.
    return succeeded && record >= 0;
}

void GoTop() { OnCurrentTable(&CDbTable::GoTop); }

bool Skip(std::optional<int> distance) {
    // Only an omitted distance becomes 1; a given 0 is passed on as 0.
    return OnCurrentTable([&](CDbTable& table) { return table.Skip(distance.value_or(1)); });
}

int RecordNumber() {
    // The table counts from 0: its record 0 is number 1, and -1, before the first record, is
    // number 0.
    return AskCurrentTable([](CDbTable& table) { return table.CurrentRecord() + 1; });
}

bool Goto(int number) {
    // Number 5 becomes record 4; 0 and -7 both become record 0. Raising to 1 before subtracting
    // also keeps the lowest int from overflowing. The upper end is left to the table.
    return OnCurrentTable([&](CDbTable& table) { return table.Goto(std::max(number, 1) - 1); });
}

bool BookmarkExists(int bookmark) {
    int record = -1;
    // The call stands left of && because it fills in `record`. Unlike GotoBookmark, this does not
    // move the current record.
    return OnCurrentTable([&](CDbTable& table) { return table.FindBookmark(bookmark, record); }) && record >= 0;
}

bool GotoBookmark(int bookmark) {
    return GoToFound([&](CDbTable& table, int& record) { return table.FindBookmark(bookmark, record); });
}

bool Locate(Condition condition) {
    return GoToFound([&](CDbTable& table, int& record) {
        RecordEvaluation evaluation(condition);
        return table.Locate(evaluation.Filter(), record);
    });
}

bool Seek(Rest<AnyValue> values) {
    return GoToFound([&](CDbTable& table, int& record) {
        // Must come before the index is dereferenced on the next line.
        DbRequire(table.CurrentIndex(), kDbNoCurrentIndex);
        const std::vector<DbKeyField>& fields = table.CurrentIndex()->Desc().fields;
        // With two key fields, one or three values are refused, which also keeps fields[i] in
        // range below.
        DbRequire(values.size() == std::ssize(fields), kDbKeyCountDiffers);
        // A part of the key may be a view of its buffer, so each field has its own and all of them
        // last until Seek returns.
        Bytes buffers[kMostKeyFields];
        ByteView key[kMostKeyFields];
        for (int i = 0; i < values.size(); ++i) {
            key[i] = ValueForField(table.Fields()[fields[i].number], values[i], buffers[i]);
        }
        return table.Seek({key, fields.size()}, record);
    });
}

constexpr ArgumentRow kBookmarkRow{"记录的标签值", "由“取标签”得到的值。"};

// clang-format off
const CommandSet kCommands{Category::Database, {
    {388, "是否已删除", "IsDeleted", "当前记录带有删除标记时返回真。", Implemented<Ask<bool, &CDbTable::IsDeleted>>, {},
        {.flags = kCommandPerRecord}},
    {398, "索引查找", "seek", "用当前索引从当前记录起寻找值相等的记录；找到则跳到它并返回真。", Implemented<Seek>,
        {{"欲搜寻值", "依次为当前索引的每个字段给出一个值。"}}},
    {399, "查找", "locate", "从当前记录起寻找第一条符合条件的记录；找到则跳到它并返回真。", Implemented<Locate>,
        {{"查找条件", "对每条记录计算一次。"}}},
    {400, "到首记录", "GoTop", "跳到第一条记录。", Implemented<GoTop>},
    {401, "到尾记录", "GoBottom", "跳到最后一条记录。", Implemented<TableOperation<&CDbTable::GoBottom>>},
    {402, "跳过", "skip", "向后或向前移动，最远到尾记录之后或首记录之前。", Implemented<Skip>,
        {{"欲跳过的记录数", "负数表示向首记录移动；省略则为 1。"}}},
    {403, "取记录号", "RecNO", "返回当前记录从 1 开始的编号；在首记录之前为 0。", Implemented<RecordNumber>, {},
        {.flags = kCommandPerRecord}},
    {404, "跳到", "goto", "跳到指定的记录。", Implemented<Goto>,
        {{"欲跳到的记录号", "从 1 开始；超出范围则跳到首记录或尾记录。"}}},
    {405, "取标签", "GetBookmark", "返回当前记录的标签。与记录号不同，标签在记录存在期间不会改变。",
        Implemented<Ask<int, &CDbTable::GetBookmark>>, {}, {.flags = kCommandPerRecord}},
    {406, "记录是否存在", "IsRecExist", "具有该标签的记录还在数据库中时返回真。", Implemented<BookmarkExists>, {kBookmarkRow}},
    {407, "标签跳转", "GotoBookmark", "跳到具有该标签的记录；没有这样的记录则返回假。", Implemented<GotoBookmark>, {kBookmarkRow}},
    {408, "首记录前", "bof", "已移到首记录之前或数据库为空时返回真。", Implemented<Ask<bool, &CDbTable::IsBof>>},
    {409, "尾记录后", "eof", "已移到尾记录之后或数据库为空时返回真。", Implemented<Ask<bool, &CDbTable::IsEof>>},
}};
// clang-format on

}  // namespace
}  // namespace corl
