// Creating, opening and closing tables, and asking about their fields.
#include "database/commands/frame.h"
#include "frame/var_blob.h"

namespace corl {
namespace {

constexpr TypeCode kFieldInfType = 34;

struct FieldDefinitions {
    std::vector<DbFieldDef> items;
};

}  // namespace

template <>
struct Parameter<FieldDefinitions> {
    static constexpr ValueShape kShape{kFieldInfType, kArgArray};

    static FieldDefinitions Fetch(const Call& call, int index) {
        const ByteView list = call[index].AsBytes();
        FieldDefinitions definitions;
        for (std::uint32_t i = 0; i < VarBlobGetCount(list); ++i) {
            ByteReader members(VarBlobElementAt(list, i));
            definitions.items.push_back(
                {std::string(members.TakeText()), members.Read<DbFieldType>(), members.Read<int>()});
        }
        return definitions;
    }
};

namespace {

using OptionalText = std::optional<std::string_view>;
using Reserved = std::optional<std::int64_t>;

bool SupportsManyUsers() { return true; }
int ErrorCode() { return CurrentRun().LastDbError; }
const char* ErrorText() { return DbErrorText(ErrorCode()); }

bool Create(const char* path, const FieldDefinitions& fields) {
    return ReturnDbSuccess([&] { return CDbTable::Create(path, fields.items); });
}

FileShare ToFileShare(int mode) {
    switch (mode) {
    case 1: return FileShare::DenyNone;
    case 2: return FileShare::DenyRead;
    case 3: return FileShare::DenyWrite;
    default: return FileShare::Exclusive;
    }
}

template <bool kClosesCurrent>
bool Open(const char* path, OptionalText alias, std::optional<bool> readOnly, std::optional<int> share, Reserved,
          Reserved, Rest<std::optional<Texts>> indexArguments) {
    std::vector<std::string> indexFiles;
    for (const std::optional<Texts>& argument : indexArguments) {
        if (argument) indexFiles.insert(indexFiles.end(), argument->items.begin(), argument->items.end());
    }
    std::erase(indexFiles, "");
    return ReturnDbSuccess([&] {
        const CDbTableList::Table previous = OpenTables().Current();
        const int code = OpenTables().Open(path, readOnly.value_or(false), ToFileShare(share.value_or(1)),
                                           std::string(alias.value_or("")), indexFiles);
        if (kClosesCurrent && code == kDbOk) OpenTables().Close(previous);
        return code;
    });
}

bool Select(std::string_view name) {
    const CDbTableList::Table table = OpenTables().FindTable(name);
    if (table) OpenTables().SetCurrent(table);
    return ReturnDbSuccess([&] { return table ? kDbOk : kDbTableNotOpen; });
}

std::string CurrentName() {
    return AskCurrentTable([](CDbTable& table) { return table.Alias().empty() ? table.Name() : table.Alias(); });
}

void Close(OptionalText name) {
    OpenTables().Close(name.value_or("").empty() ? OpenTables().Current() : OpenTables().FindTable(*name));
}

void CloseAll() { OpenTables().CloseAll(); }
std::string FileName() { return AskCurrentTable(&CDbTable::FullPath); }
bool IsOpen(const char* path) { return OpenTables().IsOpen(path); }

int RecordCount() {
    int count = 0;
    OnCurrentTable([&](CDbTable& table) { return table.ReadRecordCount(count); });
    return count;
}

DateTime CreationTime() { return AskCurrentTable(&CDbTable::CreationTime); }
int FieldCount() { return AskCurrentTable(&CDbTable::FieldCount); }

// A field that does not exist has neither name, type nor size.
std::optional<DbFieldDesc> FindField(const AnyValue& argument) {
    return AskCurrentTable([&](CDbTable& table) {
        const DbFieldDesc* field = table.GetField(ResolveFieldArg(table, argument));
        return field ? std::optional(*field) : std::nullopt;
    });
}

std::string FieldName(AnyValue argument) {
    const auto field = FindField(argument);
    return std::string(field ? field->Name() : "");
}

int FieldType(AnyValue argument) {
    const auto field = FindField(argument);
    return field ? static_cast<int>(field->type) : 0;
}

int FieldSize(AnyValue argument) {
    const auto field = FindField(argument);
    return field ? field->GetSize() : 0;
}

bool RenameField(AnyValue field, std::string_view name) {
    return OnCurrentTable([&](CDbTable& table) { return table.RenameField(ResolveFieldArg(table, field), name); });
}

void Flush() {
    if (OpenTables().Current()) OpenTables().Current()->Flush();
}

void FlushAll() { OpenTables().FlushAll(); }

const std::initializer_list<ArgumentRow> kOpenRows{
    {"欲打开数据库的文件名", "没有扩展名时加上“HDB”。"},
    {"在程序中使用的别名", "此后可以用它代替数据库的名称。"},
    {"是否只读", "为真时不能改动任何记录；省略则为假。"},
    {"共享方式", "对其他用户的限制：#无限制、#禁止读、#禁止写 或 #禁止读写；省略则无限制。"},
    {"用户代码", "保留。数据库文件不存放它，它不起任何保护作用。"},
    {"用户密码", "保留。数据库文件不存放它，它不起任何保护作用。"},
    {"索引文件表", "同时打开的索引文件的名称或名称数组，最多 10 个，第一个成为当前索引。未打开的索引不会随记录更新。"},
};

// clang-format off
const CommandSet kCommands{Category::Database, {
    {336, "是否支持多用户", "MutiUser", "数据库总是可以由多个用户共用，所以返回真。", Implemented<SupportsManyUsers>},
    {337, "取错误码", "GetErrCode", "返回上一条数据库命令的错误码，成功时为 0。", Implemented<ErrorCode>, {},
        {.kind = BuiltIn::DbErrorCode, .flags = kCommandPerRecord}},
    {338, "取错误信息", "GetErrMsg", "返回上一条数据库命令的错误说明，成功时为空文本。", Implemented<ErrorText>, {},
        {.kind = BuiltIn::DbErrorText, .flags = kCommandPerRecord}},
    {339, "创建", "create", "创建一个空数据库，但不打开它。同名的文件被覆盖。", Implemented<Create>,
        {{"欲创建数据库的文件名", "没有扩展名时加上“HDB”。"},
         {"字段信息表", "依次给出各字段；名称为空的成员及其后的成员被忽略。"}}},
    {340, "打开", "use", "打开一个数据库，使它成为当前数据库。", Implemented<Open<false>>, kOpenRows},
    {341, "替换打开", "ruse", "打开一个数据库，成功后关闭原来的当前数据库。", Implemented<Open<true>>, kOpenRows},
    {342, "置当前库", "select", "使一个已打开的数据库成为当前数据库。", Implemented<Select>,
        {{"数据库别名或名称", "先按别名查找，再按名称和全路径查找。"}}},
    {343, "取当前库", "dbf", "返回当前数据库的别名；没有别名则返回名称。", Implemented<CurrentName>},
    {344, "关闭", "CloseDBF", "关闭一个数据库及其索引，并解除它的所有锁。", Implemented<Close>,
        {{"数据库别名或名称", "省略则为当前数据库。"}}},
    {345, "全部关闭", "CloseAll", "关闭所有已打开的数据库。", Implemented<CloseAll>},
    {346, "取库文件名", "GetDBF", "返回当前数据库文件的全路径。", Implemented<FileName>},
    {347, "是否已打开", "used", "本程序已打开该数据库时返回真。", Implemented<IsOpen>,
        {{"欲测试的数据库文件名", "没有扩展名时加上“HDB”。"}}},
    {348, "取记录数", "RecCount", "返回当前数据库的记录数，包括带删除标记的记录。", Implemented<RecordCount>},
    {349, "取创建时间", "DateCreated", "返回当前数据库被创建的时间。", Implemented<CreationTime>},
    {350, "取字段数", "FCount", "返回当前数据库的字段数。", Implemented<FieldCount>},
    {351, "取字段名", "GetFieldName", "返回字段的名称；字段不存在时返回空文本。", Implemented<FieldName>, {kFieldRow}},
    {352, "改字段名", "ModiFieldName", "更改字段的名称。数据库须以 #禁止读写 或 #禁止读 方式打开；用到该字段的索引须重新建立。",
        Implemented<RenameField>, {kFieldRow, {"字段的新名称", "最长 16 个字节，不能与其他字段重名。"}}},
    {353, "取字段类型", "GetFieldType", "返回字段的类型常量；字段不存在时返回 0。", Implemented<FieldType>, {kFieldRow}},
    {354, "取字段尺寸", "FSize", "返回字段在记录中所占的字节数；字段不存在时返回 0。", Implemented<FieldSize>, {kFieldRow}},
    {410, "写出缓存", "flush", "让系统把当前数据库的改动立即写到磁盘上。", Implemented<Flush>},
    {411, "写出所有缓存", "FlushAll", "让系统把所有已打开数据库的改动立即写到磁盘上。", Implemented<FlushAll>},
}};
// clang-format on

}  // namespace
}  // namespace corl
