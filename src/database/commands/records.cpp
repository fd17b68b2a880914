// Reading and changing records.
#include <algorithm>

#include "database/commands/frame.h"

namespace corl {
namespace {

using TableName = std::optional<std::string_view>;

// The result may be null, so both callers test it before use.
CDbTableList::Table TableNamed(TableName name) { return name ? OpenTables().FindTable(*name) : OpenTables().Current(); }

// A missing table or field throws, while a read that fails gives a zero value of the field's type.
// WriteField reports all of these through its logical answer instead.
OwnedValue ReadField(AnyValue fieldArgument, TableName tableName) {
    const CDbTableList::Table table = TableNamed(tableName);
    if (!table) throw CommandFailure(LibError::NoCurrentTable);
    const int field = ResolveFieldArg(*table, fieldArgument);
    if (field < 0) throw CommandFailure(LibError::NoSuchField);

    // The type is set before the read, so the value has one even when the read fails.
    OwnedValue value{DbFieldTypeToDataType(table->Fields()[field].type)};
    if (!ReturnDbSuccess([&] { return table->ReadField(field, value.bytes); })) {
        // A text becomes a single NUL, thus empty; other types get as many zero bytes as they
        // need. This replaces whatever a failed read has left behind.
        value.bytes.assign(value.type == kTextType ? 1 : TypeDataSize(value.type), 0);
    }
    return value;
}

OwnedValue Read(AnyValue field) { return ReadField(field, std::nullopt); }

// The table and the field are looked up inside the lambda, so that their failures become the
// answer false.
bool WriteField(AnyValue fieldArgument, TableName tableName, std::optional<AnyValue> value) {
    return ReturnDbSuccess([&] {
        const CDbTableList::Table table = TableNamed(tableName);
        DbRequire(table != nullptr, kDbTableNotOpen);
        const int field = ResolveFieldArg(*table, fieldArgument);
        DbRequire(field >= 0, kDbNoSuchField);
        // The converted value may be a view of this buffer, so it must last until the table has
        // written it.
        Bytes buffer;
        return table->WriteField(field, value ? ValueForField(table->Fields()[field], *value, buffer) : ByteView());
    });
}

bool Write(AnyValue field, std::optional<AnyValue> value) { return WriteField(field, std::nullopt, value); }

bool AppendToField(const AnyValue& fieldArgument, DbFieldType type, ByteView more) {
    return OnCurrentTable([&](CDbTable& table) {
        DbRequire(table.CurrentRecord() >= 0, kDbNoCurrentRecord);
        const int field = ResolveFieldArg(table, fieldArgument);
        // Must come before the field's type is looked up, since -1 is no index.
        DbRequire(field >= 0, kDbFieldNotFound);
        DbRequire(table.Fields()[field].type == type, kDbWrongFieldType);
        // Nothing to add counts as success without touching the table, but only after the checks,
        // so a wrong field still fails.
        return more.empty() ? kDbOk : table.AppendToField(field, more);
    });
}

bool AppendByteSet(AnyValue field, Rest<ByteView> pieces) {
    Bytes more;
    // All pieces are joined first, so the table is changed once: two pieces of 3 and 4 bytes make
    // one append of 7.
    for (const ByteView piece : pieces) AppendBytes(more, piece);
    return AppendToField(field, DbFieldType::ByteSet, more);
}

bool AppendMemo(AnyValue field, Rest<std::string_view> pieces) {
    std::string more;
    for (const std::string_view piece : pieces) more += piece;
    return AppendToField(field, DbFieldType::Memo, AsBytes(more));
}

// Values for the fields of one record, converted to their types. A field's last value wins.
class NewValues {
public:
    // One buffer for each field, made at the start: the collected values may be views of them, so
    // the vector must not grow later.
    explicit NewValues(const CDbTable& table) : table_(table), buffers_(table.FieldCount()) {}

    NewValues(const CDbTable& table, const Rest<AnyValue>& arguments) : NewValues(table) {
        // With three fields and five values the last two are ignored; with two values the third
        // field is simply not listed.
        for (int field = 0; field < std::min(arguments.size(), table.FieldCount()); ++field) {
            if (const AnyValue value = arguments[field]; !value.IsOmitted()) Set(field, value);
        }
    }

    void Set(int field, const AnyValue& value) {
        // Tested for each value, because Replace calls this between evaluations of expressions,
        // which may run program code.
        DbRequire(table_.IsOpen(), kDbNotOpen);
        const ByteView data = ValueForField(table_.Fields()[field], value, buffers_[field]);
        const auto earlier = std::ranges::find(values_, field, &DbFieldValue::field);
        if (earlier != values_.end()) {
            // The new value has reused the field's buffer, so the earlier view is replaced, not
            // kept beside the new one.
            earlier->data = data;
        } else {
            values_.push_back({field, data});
        }
    }

    // A view of the list, good until the next Set or the end of this object.
    DbFieldValues All() const { return values_; }

private:
    const CDbTable& table_;
    std::vector<Bytes> buffers_;
    std::vector<DbFieldValue> values_;
};

// The arguments are read as they are, omitted or not; their rows say that they may be omitted.
bool Append(Rest<AnyValue> values) {
    // The temporary NewValues lives until AppendRecord returns, which its views need.
    return OnCurrentTable([&](CDbTable& table) { return table.AppendRecord(NewValues(table, values).All()); });
}

bool Modify(Rest<AnyValue> values) {
    return OnCurrentTable([&](CDbTable& table) {
        DbRequire(table.CurrentRecord() >= 0, kDbNoCurrentRecord);
        // Omitted fields are missing from the list, which is how they stay unchanged.
        return table.ModifyRecord(NewValues(table, values).All());
    });
}

// Collects the pairs first, then lets the table ask for new values at each record that passes the
// filter.
bool Replace(std::optional<Condition> range, Rest<AnyValue> pairs) {
    return OnCurrentTable([&](CDbTable& table) {
        // A range chooses its own records; without one there must be a current record to change.
        DbRequire(range || table.CurrentRecord() >= 0, kDbNoCurrentRecord);
        NewValues values(table);
        std::vector<int> fields;
        std::vector<Expression> expressions;
        // Five entries make two pairs; a last name without a value is ignored.
        for (int i = 0; i + 1 < pairs.size(); i += 2) {
            if (!pairs[i].Is(kTextType)) throw CommandFailure(kErrTypeMismatch);
            const int field = table.FindFieldIndex(pairs[i].AsText());
            if (field < 0) continue;
            // A value of the wrong type is refused before anything is locked.
            if (pairs[i + 1].type != kExpressionType) values.Set(field, pairs[i + 1]);
            // Kept in step with `expressions`, so that evaluation.Value(i) belongs to fields[i].
            fields.push_back(field);
            expressions.emplace_back(pairs[i + 1]);
        }
        // When no name is known, this succeeds without evaluating the range or any value.
        if (fields.empty()) return;

        RecordEvaluation evaluation(range, std::move(expressions));
        DbCheck(table.Replace(
            evaluation.Filter(), fields,
            [&] {
                // Every value is computed before the list is handed over. Setting field a to b and
                // b to a therefore swaps them, since neither expression sees the other's change.
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    const int code = DbAttempt(kDbUnknown, [&] { values.Set(fields[i], evaluation.Value(i)); });
                    // A mismatch found here comes from an evaluated expression, so it gets a code
                    // of its own.
                    DbCheck(code == kDbTypeMismatch ? kDbExpressionType : code);
                }
                return values.All();
            },
            evaluation.RunsNoCode()));
    });
}

// One body for both deleting and recalling; only the mark that it sets differs.
template <bool kDeleted>
bool Mark(std::optional<Condition> range) {
    return OnCurrentTable([&](CDbTable& table) {
        // Must last as long as MarkDeleted runs, which uses its filter for the records.
        RecordEvaluation evaluation(range);
        return table.MarkDeleted(evaluation.Filter(), kDeleted, evaluation.RunsNoCode());
    });
}

bool Pack() {
    return OnCurrentTable([](CDbTable& table) { return table.Pack(); });
}

constexpr ArgumentRow kTableRow{"数据库别名或名称", "省略则为当前数据库。"};
constexpr ArgumentRow kValueRow{"欲写入数据", "类型须与字段相同，各种数值之间自动转换；省略则写入空值。"};
// Shared by commands 385, 387 and 389, which all pass their range to a RecordEvaluation.
constexpr const char* kRangeExplanation =
    "对每条记录计算一次，只处理结果为真的记录，给出真即为全部记录；省略则只处理当前记录。";

// clang-format off
const CommandSet kCommands{Category::Database, {
    {383, "加记录", "Append", "在末尾添加一条记录，并使它成为当前记录。", Implemented<Append>,
        {{"记录数据", "依次为各字段的值；省略的字段为空值。", Takes{kArgOptional}}}},
    {384, "加空记录", "AppendBlank", "在末尾添加一条空记录，并使它成为当前记录。", Implemented<TableOperation<&CDbTable::AppendBlank>>},
    {385, "替换", "replace", "更改记录中指定字段的值。所有表达式都按更改之前的记录计算。", Implemented<Replace>,
        {{"替换范围", kRangeExplanation},
         {"字段名称或替换数据", "成对给出：先是字段名称，再是它的新值或对每条记录计算的表达式。不存在的字段被跳过。"}},
        {.kind = BuiltIn::DbReplace}},
    {386, "修改", "modify", "更改当前记录。", Implemented<Modify>,
        {{"修改数据", "依次为各字段的新值；省略的字段保持不变。", Takes{kArgOptional}}}},
    {387, "删除", "delete", "给记录加上删除标记。在“彻底删除”之前，它们仍被计数和查找。", Implemented<Mark<true>>,
        {{"记录范围", kRangeExplanation}}},
    {389, "恢复删除", "recall", "去掉记录的删除标记。", Implemented<Mark<false>>, {{"记录范围", kRangeExplanation}}},
    {390, "彻底删除", "pack", "从文件中去掉所有带删除标记的记录，重建已打开的索引，并跳到首记录。", Implemented<Pack>},
    {391, "清空", "zap", "去掉当前数据库的全部记录。", Implemented<TableOperation<&CDbTable::Zap>>},
    {392, "读", "r", "返回当前数据库的当前记录中一个字段的值。", Implemented<Read>, {kFieldRow}, {.flags = kCommandPerRecord}},
    {393, "写", "w", "更改当前数据库的当前记录中一个字段的值。", Implemented<Write>, {kFieldRow, kValueRow}},
    {394, "读字段", "ReadField", "返回任一已打开数据库的当前记录中一个字段的值。", Implemented<ReadField>,
        {kFieldRow, kTableRow}, {.flags = kCommandPerRecord}},
    {395, "写字段", "WriteField", "更改任一已打开数据库的当前记录中一个字段的值。", Implemented<WriteField>,
        {kFieldRow, kTableRow, kValueRow}},
    {396, "附加字节集", "AppendBin", "把数据接在当前记录的一个字节集型字段之后。", Implemented<AppendByteSet>,
        {kFieldRow, {"欲添加的字节集数据", "给出多个时依次接上。"}}},
    {397, "附加备注", "AppendMemo", "把文本接在当前记录的一个备注型字段之后。", Implemented<AppendMemo>,
        {kFieldRow, {"欲添加的文本数据", "给出多个时依次接上。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
