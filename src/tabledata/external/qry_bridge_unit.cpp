// 外部数据库: one connection to an external database. Programs hold the handles of its recordsets themselves.
#include "frame/command.h"
#include "frame/unit_type.h"
#include "platform/scope.h"
#include "runtime/debugger/stoppable.h"
#include "tabledata/external/bridge.h"

namespace corl {
namespace {

constexpr int kTypeIndex = 45;

struct CQryBridgeProperties : CUnitProperties {
    void Serialize(Archive& archive) override { archive.Version(1); }
};

class CQryBridgeUnit : public UnitWith<CQryBridgeProperties>, public Stoppable {
public:
    bool OpenDatabase(std::optional<const char*> connectText, std::optional<bool> readOnly) {
        return database_.Open(connectText.value_or(nullptr), readOnly.value_or(false));
    }
    void CloseDatabase() { database_.Close(); }
    std::string GetConnectString() const { return database_.ConnectText(); }

    bool BeginTrans() { return database_.Try("BeginTrans"); }
    void RollbackTrans() { database_.Tell("RollbackTrans"); }
    void CommitTrans() { database_.Tell("CommitTrans"); }

    RecordsetHandle OpenTable(const char* query) { return database_.Ask("OpenTable", query).value_or(0); }
    bool Requery(RecordsetHandle records) { return database_.Try("Requery", records); }
    void CloseTable(std::optional<RecordsetHandle> records) { database_.Tell("CloseTable", records.value_or(0)); }

    // True when nobody can say, so that a program's loop ends.
    bool IsBOF(RecordsetHandle records) const { return database_.Ask("IsBOF", records) != FALSE; }
    bool IsEOF(RecordsetHandle records) const { return database_.Ask("IsEOF", records) != FALSE; }
    void MoveFirst(RecordsetHandle records) { database_.Tell("MoveFirst", records); }
    bool MoveLast(RecordsetHandle records) { return database_.Try("MoveLast", records); }
    void MovePrev(RecordsetHandle records) { database_.Tell("MovePrev", records); }
    bool MoveNext(RecordsetHandle records) { return database_.Try("MoveNext", records); }

    OwnedValue ReadField(RecordsetHandle records, const AnyValue& field) const;
    bool ExecuteSql(const char* statement, const Rest<std::optional<AnyValue>>& values);

private:
    bool CreateUnit(const UnitCreation& creation) override { return CreateNonVisual(creation); }
    void OnDebuggerStop() override { CloseDatabase(); }

    ExternalConnection database_;
};

OwnedValue CopyOf(const ExternalValue& value) {
    const auto scalar = [&](TypeCode type) {
        return OwnedValue{type, ToBytes(ViewBytes(value.scalar, TypeDataSize(type)))};
    };
    switch (value.kind) {
    case ExternalValue::Byte: return scalar(kByteType);
    case ExternalValue::Short: return scalar(kShortType);
    case ExternalValue::Int: return scalar(kIntType);
    case ExternalValue::Float: return scalar(kFloatType);
    case ExternalValue::Double: return scalar(kDoubleType);
    case ExternalValue::Date: return scalar(kDateTimeType);
    case ExternalValue::Logical: return OwnedValue::Of(kLogicalType, ToLogical(LoadAs<BOOL>(value.scalar)));
    case ExternalValue::Text: return OwnedValue::Text(TextOrEmpty(value.block.data));
    case ExternalValue::ByteSet: return {kByteSetType, ToBytes(ViewBytes(value.block.data, value.block.size))};
    default: return OwnedValue::Text("");
    }
}

// The module leaves an empty value of the right kind after a failure, so its answer is not needed.
OwnedValue CQryBridgeUnit::ReadField(RecordsetHandle records, const AnyValue& field) const {
    ExternalValue value{};
    const OnExit release([&] { TellBridge("EmptyVar", &value); });
    if (field.Is(kTextType)) database_.Ask("ReadColByName", records, std::string(field.AsText()).c_str(), &value);
    if (field.IsNumber()) database_.Ask("ReadColByIndex", records, field.AsInt() - 1u, &value);
    return CopyOf(value);
}

// The empty value of "any type" would be no value at all; a unit that has gone reads a text.
OwnedValue Read(Self self, RecordsetHandle records, AnyValue field) {
    auto* const unit = dynamic_cast<CQryBridgeUnit*>(Unit::Find(self));
    if (!unit) return OwnedValue::Text("");
    const Window::Hold hold(*unit);
    return unit->ReadField(records, field);
}

bool CQryBridgeUnit::ExecuteSql(const char* statement, const Rest<std::optional<AnyValue>>& values) {
    std::vector<SqlParameter> parameters;
    std::vector<std::string> texts;  // the module reads each up to its nul
    texts.reserve(values.size());
    for (const std::optional<AnyValue>& value : values) {
        if (!value) continue;
        if (value->Is(kTextType)) {
            parameters.push_back({texts.emplace_back(value->AsText()).c_str(), SqlParameter::kTextSize});
        } else if (value->Is(kByteSetType)) {
            parameters.push_back({value->data, value->size});
        } else {
            return false;
        }
    }
    return database_.Try("ExecuteSql", statement, parameters.empty() ? nullptr : parameters.data(), parameters.size());
}

// Alone among the units, this one offers programs not even the common properties.
const struct QryBridgeType : UnitType {
    QryBridgeType()
        : UnitType(Of<CQryBridgeUnit>,
                   {kTypeIndex, "外部数据库", "QryBridge",
                    "通过 ODBC 连接一个外部数据库，执行 SQL 语句并读取结果。需要有 qrybridge.run 模块。",
                    kTypeUnit | kTypeNonVisual, 272},
                   {}) {
        Description().propertyCount = 0;
        Description().properties = nullptr;
    }
} kQryBridge;

using Bridge = CQryBridgeUnit;
constexpr ArgumentRow kRecordset{"记录集句柄", "“查询”返回的句柄。"};

// clang-format off
const CommandSet kMethods{MethodsOf{kTypeIndex}, {
    {539, "打开", "open", "连接一个数据库，成功则返回真并关闭原来的连接；失败时原来的连接不变。", Implemented<&Bridge::OpenDatabase>,
        {{"ODBC数据源连接文本", "省略则由操作者选择数据源。"}, {"是否只读", "省略时为假。"}}},
    {540, "关闭", "close", "关闭连接及其所有记录集。", Implemented<&Bridge::CloseDatabase>},
    {541, "取连接文本", "GetConnect", "返回现在所用的连接文本；没有连接时返回空文本。", Implemented<&Bridge::GetConnectString>},
    {542, "启动事务", "BeginTrans", "开始一个事务，此后的修改可以一并提交或回滚。成功返回真。", Implemented<&Bridge::BeginTrans>},
    {543, "回滚事务", "RollbackTrans", "撤销事务中的全部修改，并结束事务。", Implemented<&Bridge::RollbackTrans>},
    {544, "提交事务", "CommitTrans", "保存事务中的全部修改，并结束事务。", Implemented<&Bridge::CommitTrans>},
    {545, "查询", "query", "执行查询并返回只读记录集的句柄，失败返回 0。用完后应关闭记录集。", Implemented<&Bridge::OpenTable>,
        {{"查询类SQL语句", "一条 select 语句。"}}},
    {546, "重新查询", "Requery", "再次执行记录集的查询，并回到首记录。成功返回真。", Implemented<&Bridge::Requery>, {kRecordset}},
    {547, "关闭记录集", "CloseRecordset", "关闭记录集，其句柄不再可用。", Implemented<&Bridge::CloseTable>,
        {{"记录集句柄", "“查询”返回的句柄；省略时为 0。"}}},
    {548, "首记录前", "bof", "当前位置在首记录之前，或者没有连接时返回真。", Implemented<&Bridge::IsBOF>, {kRecordset}},
    {549, "尾记录后", "eof", "当前位置在尾记录之后，或者没有连接时返回真。", Implemented<&Bridge::IsEOF>, {kRecordset}},
    {550, "到首记录", "GoTop", "移到记录集的第一条记录。", Implemented<&Bridge::MoveFirst>, {kRecordset}},
    {551, "到尾记录", "GoBottom", "移到记录集的最后一条记录。成功返回真。", Implemented<&Bridge::MoveLast>, {kRecordset}},
    {552, "到前一记录", "GoPrev", "在记录集中后退一条记录。", Implemented<&Bridge::MovePrev>, {kRecordset}},
    {553, "到后一记录", "GoNext", "在记录集中前进一条记录。成功返回真。", Implemented<&Bridge::MoveNext>, {kRecordset}},
    {554, "读", "r", "返回当前记录中一个字段的值，类型与字段相应。字段不存在时返回空文本，其他失败返回该类型的空值。", Implemented<Read>,
        {kRecordset, {"字段名称或位置", "文本表示字段的名称，数值表示字段从 1 开始的位置。"}}},
    {555, "执行", "ExecuteSql", "执行一条不返回记录的 SQL 语句。成功返回真。", Implemented<&Bridge::ExecuteSql>,
        {{"非查询类SQL语句", "其中的“?”依次由后面的参数代替。"}, {"文本或字节集", "省略的参数被跳过；其他类型的值使命令返回假。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
