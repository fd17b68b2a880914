// Making, choosing and describing indexes.
#include <algorithm>

#include "database/commands/frame.h"

namespace corl {
namespace {

constexpr int kMostPages = 10;

// Type 1 and all unknown numbers mean Plain.
DbSortMode ToSortMode(int indexType) {
    switch (indexType) {
    case 2: return DbSortMode::Pinyin;
    case 3: return DbSortMode::FuzzyPinyin;
    default: return DbSortMode::Plain;
    }
}

// Numbers out of range are adjusted, not refused: type 7 becomes Plain, 0 pages become 1 and 25
// become 10, and option bits other than the two known ones are masked off.
bool CreateIndex(const char* path, std::optional<int> type, std::optional<int> options, std::optional<int> pages,
                 Rest<Texts> fieldArguments) {
    std::vector<std::string> fields;
    // Names and arrays of names may be mixed; "a" followed by {"b", "c"} gives a, b, c in that
    // order.
    for (const Texts& argument : fieldArguments)
        fields.insert(fields.end(), argument.items.begin(), argument.items.end());
    return OnCurrentTable([&](CDbTable& table) {
        return table.CreateIndex(path, fields, ToSortMode(type.value_or(1)),
                                 options.value_or(0) & (kIndexIgnoresCase | kIndexIgnoresSpaces),
                                 std::clamp(pages.value_or(1), 1, kMostPages));
    });
}

bool SelectIndex(std::string_view name) {
    // An unknown name is answered as a code, not thrown; OnCurrentTable records either kind as the
    // last database error.
    return OnCurrentTable([&](CDbTable& table) { return table.SetCurrentIndex(name) ? kDbOk : kDbNoSuchIndex; });
}

std::string CurrentIndexName() {
    return AskCurrentTable([](CDbTable& table) {
        // Having no current index is an error here, whereas IndexName treats a position without an
        // index as an ordinary empty text.
        DbRequire(table.CurrentIndex(), kDbNoCurrentIndex);
        return table.CurrentIndex()->Name();
    });
}

// Without a current table the answer is 0, and the last database error tells this from a table
// that has no indexes.
int IndexCount() { return AskCurrentTable(&CDbTable::IndexCount); }

// Turns a position counted from 1 into an index counted from 0. Position 1 gives 0, while 0 and -5
// both give -1; the clamp also keeps the subtraction from overflowing on the smallest int. Callers
// check the result for null.
const CDbIndex* IndexAt(const CDbTable& table, int position) { return table.GetIndex(std::max(position, 0) - 1); }

std::string IndexName(int position) {
    return AskCurrentTable([&](CDbTable& table) {
        const CDbIndex* index = IndexAt(table, position);
        return index ? index->Name() : "";
    });
}

// Lists the names in the order of the index's key fields. A position without an index gives an
// empty array and no error.
std::vector<std::string> IndexFields(int position) {
    return AskCurrentTable([&](CDbTable& table) {
        std::vector<std::string> names;
        if (const CDbIndex* index = IndexAt(table, position)) {
            // field.number is used directly as a subscript of Fields(), so it counts from 0. The
            // names are copied into strings of their own and do not depend on the table
            // afterwards.
            for (const DbKeyField& field : index->Desc().fields)
                names.emplace_back(table.Fields()[field.number].Name());
        }
        return names;
    });
}

constexpr ArgumentRow kPositionRow{"索引位置", "从 1 开始，按打开的顺序。"};

// clang-format off
const CommandSet kCommands{Category::Database, {
    {355, "新建索引", "CreateIndex", "为当前数据库建立并打开一个索引，使它成为当前索引。同名的文件被覆盖。", Implemented<CreateIndex>,
        {{"欲创建索引文件的名称", "没有扩展名时加上“HNX”；没有路径时放在数据库所在的目录。"},
         {"索引类型", "#通常索引 比较文本的编码，#读音索引 比较拼音，#南方读音索引 还不区分相近的音；省略则为通常索引。"},
         {"索引选项", "#不区分大小写 与 #忽略所有空格 之和；省略则为 0。"},
         {"索引块尺寸", "1 到 10，以 512 字节为单位；省略则为 1。"},
         {"被索引字段的名称", "名称或名称数组。最多 8 个字段，共 80 字节，不能是备注型或字节集型。"}}},
    {356, "置当前索引", "SetIndexTo", "选择“索引查找”所用的索引。", Implemented<SelectIndex>,
        {{"索引名称", "索引文件的名称，不含路径和扩展名。"}}},
    {357, "取当前索引", "ndx", "返回当前索引的名称。", Implemented<CurrentIndexName>},
    {358, "更新索引", "reindex", "按现有的记录重建当前索引。", Implemented<TableOperation<&CDbTable::Reindex>>},
    {359, "取索引数", "GetIndexCount", "返回当前数据库已打开的索引数。", Implemented<IndexCount>},
    {360, "取索引名", "GetIndexName", "返回一个已打开索引的名称；索引不存在时返回空文本。", Implemented<IndexName>, {kPositionRow}},
    {361, "取索引字段", "GetIndexField", "返回一个已打开索引所用字段的名称数组。", Implemented<IndexFields>, {kPositionRow}},
}};
// clang-format on

}  // namespace
}  // namespace corl
