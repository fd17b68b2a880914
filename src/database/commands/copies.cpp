// Copying records from one table into another.
#include <algorithm>

#include "database/commands/frame.h"
#include "database/copying.h"
#include "platform/scope.h"

namespace corl {
namespace {

using Filter = std::optional<Condition>;

// The filter keeps a pointer to evaluation, and path is not copied. Both must outlive the request,
// which is why each caller creates its evaluation first, in the same scope.
DbCopyRequest Request(const CDbTable& table, const char* path, RecordEvaluation& evaluation, const FieldRange& range) {
    return {path, CollectCopyFields(table, range), evaluation.Filter()};
}

// The directions are one logical or an array of them; a field without one ascends.
std::vector<DbSortField> ResolveSortFields(const CDbTable& table, const Texts& names, ByteView directions = {}) {
    std::vector<DbSortField> order;
    // Directions are consumed in step with the names, as 16-bit flags. Three fields with the flags
    // 1, 0 sort ascending, descending and, as the flags have run out, ascending. Surplus flags are
    // ignored.
    ByteReader flags(directions);
    for (const std::string_view name : names.items) {
        const int field = table.FindFieldIndex(name);
        // The index is tested first, so that an unknown name never reaches Fields() with a
        // negative subscript. Chained fields are refused as sort keys.
        DbRequire(field >= 0 && !table.Fields()[field].IsChained(), kDbBadSortField);
        order.push_back({field, flags.AtEnd() || flags.Read<std::int16_t>() != 0});
    }
    // An empty array of names gets the same error as an unknown name.
    DbRequire(!order.empty(), kDbBadSortField);
    return order;
}

// These two look at the path before they look for the table.
template <int (*Copy)(CDbTable&, const DbCopyRequest&)>
bool CopyTo(const char* path, Filter filter, FieldRange range) {
    // With an empty path and no open table, the error is therefore kDbFileNotFound and not
    // kDbNoCurrentTable.
    if (!*path) return ReturnDbSuccess([] { return kDbFileNotFound; });
    return OnCurrentTable([&](CDbTable& table) {
        RecordEvaluation evaluation(filter);
        return Copy(table, Request(table, path, evaluation, range));
    });
}

bool CopyStructureTo(const char* path, FieldRange range) { return CopyTo<CopyStructure>(path, std::nullopt, range); }

bool SortComputed(const char* path, Expression value, std::optional<bool> isAscending, Filter filter,
                  FieldRange range) {
    return OnCurrentTable([&](CDbTable& table) {
        RecordEvaluation evaluation(filter, {value});
        // Expression 0 is the sort value. It is computed from the record presented at the moment
        // of the call, so SortByValue has to call this while it stands on the record in question.
        const auto evaluate = [&] { return evaluation.Number(0); };
        return SortByValue(table, Request(table, path, evaluation, range), evaluate, isAscending.value_or(true));
    });
}

bool Sort(const char* path, const Texts& fields, std::optional<AnyValue> directions, Filter filter, FieldRange range) {
    return OnCurrentTable([&](CDbTable& table) {
        // Omitted directions become an empty view, which makes each field ascend. Names are
        // resolved before the request is built, so a bad one ends the command before SortByFields
        // is called.
        const auto order = ResolveSortFields(table, fields, directions ? directions->AsBytes() : ByteView());
        RecordEvaluation evaluation(filter);
        return SortByFields(table, Request(table, path, evaluation, range), order);
    });
}

bool Total(const char* path, const Texts& fields, std::optional<int> number, Filter filter, FieldRange range) {
    // The number is converted as it is; the clamp below brings it into range. Anything under
    // Average counts as Average and anything over Smallest as Smallest, so no number is refused.
    const DbTotalMethod method = number ? DbTotalMethod{*number} : DbTotalMethod::Sum;
    return OnCurrentTable([&](CDbTable& table) {
        // No directions are passed, so the groups are formed on ascending fields.
        const std::vector<DbSortField> groups = ResolveSortFields(table, fields);
        RecordEvaluation evaluation(filter);
        return TotalGroups(table, Request(table, path, evaluation, range), groups,
                           std::clamp(method, DbTotalMethod::Average, DbTotalMethod::Smallest));
    });
}

bool AppendFrom(std::string_view sourceName, Filter filter, FieldRange range) {
    CDbTableList& tables = OpenTables();
    // Both tables are held here for the whole command. A source that was not found is reported
    // only inside OnCurrentTable, so a missing current table is the error that comes first.
    const CDbTableList::Table target = tables.Current(), source = tables.FindTable(sourceName);
    return OnCurrentTable([&](CDbTable& table) {
        DbRequire(source != nullptr, kDbTableNotOpen);
        // The condition reads the source's fields.
        tables.SetCurrent(source);
        // Runs on a throw as well, so a failing condition cannot leave the program with the source
        // as its current table.
        const OnExit restore([&] { tables.SetCurrent(target); });
        // Must be built after the switch, because the constructor takes whichever table is current
        // as the one its formulas read.
        RecordEvaluation evaluation(filter);
        // table is still the target, although the source is current now. The field range is looked
        // up in the source.
        return table.AppendFrom(*source, evaluation.Filter(), CollectCopyFields(*source, range));
    });
}

constexpr ArgumentRow kPathRow{"数据库文件名", "新数据库的文件名，没有扩展名时加上“HDB”。同名的文件被覆盖。"};

// clang-format off
const CommandSet kCommands{Category::Database, {
    {377, "复制结构", "CopyStructTo", "用当前数据库的字段创建一个空数据库。", Implemented<CopyStructureTo>, {kPathRow, kFieldRangeRow}},
    {378, "复制记录", "CopyTo", "把当前数据库的记录连同删除标记复制到一个新数据库中。", Implemented<CopyTo<CopyRecords>>,
        {kPathRow, kConditionRow, kFieldRangeRow}},
    {379, "计算排序", "csort", "按表达式的值把记录依次复制到一个新数据库中。值相等的记录保持原来的先后。", Implemented<SortComputed>,
        {kPathRow, {"排序表达式", "对每条记录计算一次，结果须为数值。"}, {"排序方向", "真或省略为从小到大，假为从大到小。"},
         kConditionRow, kFieldRangeRow}},
    {380, "排序", "sort", "按字段的值把记录依次复制到一个新数据库中。值相等的记录保持原来的先后。", Implemented<Sort>,
        {kPathRow, {"排序字段", "名称或名称数组，不能是备注型或字节集型字段。"},
         {"排序方向", "逻辑值或其数组，依次对应各排序字段：真或没有给出为从小到大，假为从大到小。",
          Declared{kLogicalType}, Takes{kArgArrayOrNot}},
         kConditionRow, kFieldRangeRow}},
    {381, "分类计算", "total", "把分类字段相同的记录合并成一条，写入一个新数据库。数值字段按计算方法合并，备注型和字节集型字段留空。",
        Implemented<Total>,
        {kPathRow, {"分类字段", "名称或名称数组，不能是备注型或字节集型字段。"},
         {"计算方法", "#取平均值、#求和、#取最大值 或 #取最小值；省略则求和。和超出字段的范围时回绕。"},
         kConditionRow, kFieldRangeRow}},
    {382, "添加", "AppendFrom", "把另一个已打开数据库的记录添加到当前数据库的末尾。只复制名称相同、类型相容的字段。", Implemented<AppendFrom>,
        {{"数据库别名或名称", "提供记录的数据库；记录条件和字段范围都针对它。"}, kConditionRow, kFieldRangeRow}},
}};
// clang-format on

}  // namespace
}  // namespace corl
