// The methods of 数据源 that concern its table as a whole: the current record, sizes, structure and saved forms.
#include "platform/scope.h"
#include "tabledata/units/method_arguments.h"
#include "tabledata/units/provider_unit.h"

namespace corl::table_methods {
namespace {

constexpr TypeCode kPrintInfType = LibraryType(0, 39);

void GoTop(CDataSource& table) { table.SetCurrentRow(0); }
// An empty table makes this -1, which is left to SetCurrentRow to deal with.
void GoBottom(CDataSource& table) { table.SetCurrentRow(table.GetRowCount() - 1); }
void Skip(CDataSource& table, OptionalInt count) {
    // The sum is made in 64 bits, since a large count would overflow an int: row 5 plus 2147483647
    // does not fit. A negative count moves towards the first row.
    table.SetCurrentRow(std::int64_t{table.GetCurrentRow()} + count.value_or(1));
}
// IndexOf turns 1 into 0, and turns 0 and all negative numbers into -1, so a wrong number never
// reaches the table as a lower index than that.
void Goto(CDataSource& table, int number) { table.SetCurrentRow(IndexOf(number)); }
// Programs count from 1, which leaves 0 free to mean that there is no current record. Index 4 is
// answered as 5, and an index that is not a valid row, as in an empty table, as 0.
int RecNO(CDataSource& table) { return table.IsValidRow(table.GetCurrentRow()) ? table.GetCurrentRow() + 1 : 0; }

// The setter is a template argument, so one function serves the fixed rows and the fixed columns.
// An omitted count is passed on as -1, by which the setter is to keep the present number; a
// program that passes -1 itself gets the same effect.
template <auto Set>
void SetFixedCount(CDataSource& table, OptionalInt count) {
    (table.*Set)(count.value_or(-1));
}

// Serves row heights and column widths alike. Number 1 asks for index 0, while 0 and negative
// numbers ask for index -1, whose answer is up to the getter.
template <auto Get>
int GetExtent(CDataSource& table, int number) {
    return (table.*Get)(IndexOf(number));
}

// Only the first number is converted to an index; the count and the extent go through as they are.
// Row 3 with no count and a height of 80 becomes the call (2, 1, 80).
template <auto Set>
void SetExtents(CDataSource& table, int first, OptionalInt count, int extent) {
    (table.*Set)(IndexOf(first), count.value_or(1), extent);
}

// Serves the insertion and the removal of rows and columns, which share the form of first index
// and count. Row 3 with the count omitted becomes (2, 1), that is one row at index 2.
template <auto Change>
bool Restructure(CDataSource& table, int first, OptionalInt count) {
    return (table.*Change)(IndexOf(first), count.value_or(1));
}

// Each omitted size is 1 on its own, so a call without arguments leaves a table of one cell, not
// an empty one.
bool InitSize(CDataSource& table, OptionalInt rows, OptionalInt cols) {
    return table.SetSize(rows.value_or(1), cols.value_or(1));
}

bool AppendRow(CDataSource& table, OptionalInt count) { return table.AppendRows(count.value_or(1)); }

// Accepts a data source, whose current provider is taken, or a provider unit itself. The result is
// null if the value holds no unit, the unit no longer exists, it is of another kind, or the data
// source has no provider. A null unit needs no test of its own, since dynamic_cast passes null
// through.
std::shared_ptr<CTableProvider> ProviderOf(const AnyValue& value) {
    const std::optional<UnitRef> ref = value.AsUnit();
    Unit* unit = ref ? Unit::Find(*ref) : nullptr;
    if (const auto* source = dynamic_cast<CDataSrcUnit*>(unit)) return source->Source()->GetProvider();
    const auto* provider = dynamic_cast<CProviderUnit*>(unit);
    return provider ? provider->Provider() : nullptr;
}

// The two defaults together mean the whole table: the omitted first row becomes number 1 and so
// index 0, and the omitted count becomes -1, which stands for all rows up to the last.
bool Append(CDataSource& table, AnyValue from, OptionalInt first, OptionalInt count) {
    return table.AppendFrom(ProviderOf(from), IndexOf(first.value_or(1)), count.value_or(-1));
}

bool SaveDSFile(CDataSource& table, const char* path) { return table.SaveTableToFile(path); }
bool LoadDSFile(CDataSource& table, const char* path) { return table.LoadTableFromFile(path); }

// Row 2, column 3 and 4 rows with the columns omitted give the range {1, 2, 4, 1}: index of the
// row, index of the column, height, width.
Bytes SaveDSCell(CDataSource& table, int row, int col, OptionalInt rows, OptionalInt cols) {
    return table.SaveRangeToBytes(RangeOf(row, col, rows, cols));
}

bool LoadDSCell(CDataSource& table, int row, int col, AnyValue stored) {
    // The type is tested first, so that AsBytes is reached only for a byte set; other values make
    // the method answer false. The final true lets the table grow, which the program cannot turn
    // off here, unlike in LoadDSCellFile.
    return stored.Is(kByteSetType) && table.LoadRangeFromBytes(stored.AsBytes(), IndexOf(row), IndexOf(col), true);
}

bool SaveDSCellFile(CDataSource& table, int row, int col, OptionalInt rows, OptionalInt cols, const char* path) {
    return table.SaveRangeToFile(path, RangeOf(row, col, rows, cols));
}

bool LoadDSCellFile(CDataSource& table, int row, int col, const char* path, std::optional<bool> mayGrow) {
    // The table answers an optional, of which the program learns only whether it holds a value.
    return table.LoadRangeFromFile(path, IndexOf(row), IndexOf(col), mayGrow.value_or(true)).has_value();
}

// A record has no empty value, so a unit that has gone answers the defaults.
OwnedValue GetPrintInf(Self self) {
    const auto* unit = dynamic_cast<CDataSrcUnit*>(Unit::Find(self));
    // The tag on the value must stay the same type that the command table gives as declaredResult
    // for this method.
    return {kPrintInfType, (unit ? unit->Source()->GetPrintSetup() : CPrintSetup()).ToPrintInf()};
}

bool SetPrintInf(CDataSource& table, AnyValue value) {
    // Works on a copy, so that a record that cannot be read leaves the settings of the table as
    // they were.
    CPrintSetup setup = table.GetPrintSetup();
    // The comma makes the lambda answer true once FromPrintInf has returned, whatever that returns
    // itself. If the guard answers false, SetPrintSetup is not reached.
    return Guarded(false, [&] { return setup.FromPrintInf(value.AsBytes()), true; }) && table.SetPrintSetup(setup);
}

// Shared by the four methods that take a path.
constexpr ArgumentRow kFileName{"文件名", "文件的路径和名称。"};

// clang-format off
const CommandSet kMethods{MethodsOf{kDataSrcTypeIndex}, {
    {456, "到首记录", "GoTop", "使第一行成为当前记录。", Implemented<GoTop>},
    {457, "到尾记录", "GoBottom", "使最后一行成为当前记录。", Implemented<GoBottom>},
    {458, "跳过", "skip", "前后移动当前记录，不超出首尾。", Implemented<Skip>, {{"记录数", "负数向前；省略时为 1。"}}},
    {459, "跳到", "goto", "使指定的行成为当前记录，不超出首尾。", Implemented<Goto>, {{"记录号", "从 1 开始。"}}},
    {460, "取记录号", "RecNO", "返回当前记录的行号，没有当前记录时返回 0。", Implemented<RecNO>},
    {461, "取表头行数", "GetFixedRowCount", "返回不随滚动的行数。", Implemented<&CDataSource::GetFixedRowCount>},
    {462, "置表头行数", "SetFixedRowCount", "设置不随滚动的行数；表头会扩大到不切开合并的单元格。",
     Implemented<SetFixedCount<&CDataSource::SetFixedRowCount>>, {{"表头行数", "省略时沿用现有的行数。"}}},
    {463, "取表头列数", "GetFixedColCount", "返回不随滚动的列数。", Implemented<&CDataSource::GetFixedColCount>},
    {464, "置表头列数", "SetFixedColCount", "设置不随滚动的列数；表头会扩大到不切开合并的单元格。",
     Implemented<SetFixedCount<&CDataSource::SetFixedColCount>>, {{"表头列数", "省略时沿用现有的列数。"}}},
    {465, "取行高", "GetRowHeight", "返回一行的高度，单位为 0.1 毫米。",
     Implemented<GetExtent<&CDataSource::GetRowHeight>>, {kRow}},
    {466, "置行高", "SetRowHeight", "设置若干行的高度。",
     Implemented<SetExtents<&CDataSource::SetRowHeights>>, {kRow, kRows, {"高度", "单位为 0.1 毫米。"}}},
    {467, "取列宽", "GetColWidth", "返回一列的宽度，单位为 0.1 毫米。",
     Implemented<GetExtent<&CDataSource::GetColWidth>>, {kCol}},
    {468, "置列宽", "SetColWidth", "设置若干列的宽度。",
     Implemented<SetExtents<&CDataSource::SetColWidths>>, {kCol, kCols, {"宽度", "单位为 0.1 毫米。"}}},
    {501, "初始尺寸", "InitSize", "清除全部数据，换成指定大小的空表格。成功返回真。", Implemented<InitSize>, {kRows, kCols}},
    {502, "取行数", "GetRowCount", "返回表格的行数。", Implemented<&CDataSource::GetRowCount>},
    {503, "取列数", "GetColCount", "返回表格的列数。", Implemented<&CDataSource::GetColCount>},
    {504, "插入行", "InsertRow", "在指定的行之前插入空行。成功返回真。",
     Implemented<Restructure<&CDataSource::InsertRows>>, {kRow, kRows}},
    {505, "添加行", "AppendRow", "在末尾添加空行。成功返回真。", Implemented<AppendRow>, {kRows}},
    {506, "删除行", "RemoveRow", "从指定的行起删除若干行。成功返回真。",
     Implemented<Restructure<&CDataSource::RemoveRows>>, {kRow, kRows}},
    {507, "插入列", "InsertCol", "在指定的列之前插入空列。成功返回真。",
     Implemented<Restructure<&CDataSource::InsertColumns>>, {kCol, kCols}},
    {508, "删除列", "RemoveCol", "从指定的列起删除若干列。成功返回真。",
     Implemented<Restructure<&CDataSource::RemoveColumns>>, {kCol, kCols}},
    {509, "添加", "Append", "把另一个表格的若干行复制到末尾，列不够时补足。成功返回真。", Implemented<Append>,
     {{"数据源或数据提供者", "从中复制的单元。"}, {"起始行号", "省略时为 1。"}, {"行数", "省略时直到最后一行。"}}},
    {510, "存到字节集", "SaveDS", "返回整个表格连同格式和打印设置的存盘形式，失败时返回空字节集。",
     Implemented<&CDataSource::SaveTableToBytes>},
    {511, "从字节集读", "LoadDS", "用存盘的表格取代现有的表格。成功返回真。",
     Implemented<&CDataSource::LoadTableFromBytes>, {{"字节集数据", "“存到字节集”的结果。"}}},
    {512, "存到文件", "SaveDSFile", "把整个表格存入文件。成功返回真。", Implemented<SaveDSFile>, {kFileName}},
    {513, "从文件读", "LoadDSFile", "用文件中的表格取代现有的表格。成功返回真。", Implemented<LoadDSFile>, {kFileName}},
    {514, "单元格到字节集", "SaveDSCell", "返回一块单元格的存盘形式，失败时返回空字节集。", Implemented<SaveDSCell>,
     {kRow, kCol, kRows, kCols}},
    {515, "字节集到单元格", "LoadDSCell", "把存盘的一块单元格放到指定位置，必要时扩大表格。成功返回真。",
     Implemented<LoadDSCell>, {kRow, kCol, {"自动扩展", "“单元格到字节集”的结果；其他类型的数据使命令返回假。"}}},
    {516, "单元格到文件", "SaveDSCellFile", "把一块单元格存入文件。成功返回真。", Implemented<SaveDSCellFile>,
     {kRow, kCol, kRows, kCols, kFileName}},
    {517, "文件到单元格", "LoadDSCellFile", "把文件中的一块单元格放到指定位置。成功返回真。", Implemented<LoadDSCellFile>,
     {kRow, kCol, kFileName, {"自动扩展", "放不下时是否扩大表格；省略时为真。"}}},
    {518, "刷新显示", "Refrush", "让使用本数据源的单元重新读取数据。", Implemented<&CDataSource::Refresh>},
    {519, "保存更改", "SaveChange", "让使用本数据源的单元立即写回操作者的修改。", Implemented<&CDataSource::CommitEdits>},
    {521, "取打印设置", "GetPrintInf", "返回表格的打印设置。", Implemented<GetPrintInf>, {},
     {.declaredResult = kPrintInfType}},
    {522, "置打印设置", "SetPrintInf", "更改表格的打印设置。成功返回真。", Implemented<SetPrintInf>,
     {{"打印设置", "超出范围的成员取最接近的有效值。", Declared{kPrintInfType}}}},
}};
// clang-format on

}  // namespace
}  // namespace corl::table_methods
