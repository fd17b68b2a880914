#include "tabledata/external/odbc_provider.h"

#include <oleauto.h>
#include <sqlext.h>

#include <algorithm>

#include "frame/conversions.h"
#include "frame/gbk.h"

namespace corl {
namespace {

ValueType ValueTypeOfSqlType(int sqlType) {
    switch (sqlType) {
    case SQL_BIT: return ValueType::Logical;
    case SQL_TINYINT: return ValueType::Byte;
    case SQL_SMALLINT: return ValueType::Short;
    case SQL_INTEGER: return ValueType::Int;
    case SQL_BIGINT: return ValueType::Long;
    case SQL_REAL: return ValueType::Float;
    case SQL_FLOAT:
    case SQL_DOUBLE: return ValueType::Double;
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP: return ValueType::DateTime;
    default: return ValueType::Plain;
    }
}

std::optional<DateTime> ParseOleDate(const std::string& text) {
    constexpr UINT kGbkCodePage = 936;
    std::wstring wide(text.size(), L'\0');
    MultiByteToWideChar(kGbkCodePage, 0, text.data(), text.size(), wide.data(), wide.size());
    DATE days = 0;
    if (FAILED(VarDateFromStr(wide.data(), LOCALE_USER_DEFAULT, 0, &days))) return std::nullopt;
    return MakeDateTime(days);
}

std::string CellTextOf(ValueType type, const std::string& field) {
    if (type == ValueType::Logical) return BoolToText(!field.empty() && field[0] != '0');
    if (type != ValueType::DateTime) return field;
    const std::optional<DateTime> date = ParseOleDate(field);
    return date ? DateTimeToText(*date) : "";
}

std::string SqlDateText(std::string_view text) {
    const DateParts date = SplitDate(TextToDateTime(text).value_or(DateTime{kFirstDate}));
    return Format("%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day, date.hour, date.minute,
                  date.second);
}

std::string FieldTextOf(ValueType type, std::string_view text) {
    switch (type) {
    case ValueType::Logical: return IsTrueText(text) ? "1" : "0";
    case ValueType::Byte: return IntToText(std::clamp<std::int64_t>(ParseLong(text), 0, UINT8_MAX));
    case ValueType::Short: return IntToText(std::clamp<std::int64_t>(ParseLong(text), INT16_MIN, INT16_MAX));
    case ValueType::Int: return IntToText(ParseInt(text));
    case ValueType::DateTime: return SqlDateText(text);
    default: return std::string(text);
    }
}

}  // namespace

bool CODBCTableProvider::Open(const std::string& connectText, const std::string& source, int characterWidth) {
    Close();
    if (connectText.empty() || source.empty()) return false;
    const bool opened = database_.Open(connectText.c_str(), /*readOnly=*/false) && OpenRecordset(source) &&
                        MeasureColumns(characterWidth);
    if (!opened) Close();
    return opened;
}

bool CODBCTableProvider::OpenRecordset(const std::string& source) {
    constexpr std::string_view kSelect = "select ";
    const bool isQuery = EqualsNoCase(source.substr(0, kSelect.size()), kSelect);
    const std::string query = isQuery ? source : "select * from " + source;
    recordset_ = database_.Ask("OpenTableToModi", query.c_str()).value_or(0);
    return recordset_ != 0;
}

bool CODBCTableProvider::MeasureColumns(int characterWidth) {
    constexpr int kFewestCharacters = 3;
    const int count = database_.Ask("BDGetColCount", recordset_).value_or(0);
    std::vector<int> widths;
    for (int col = 0; col < count; ++col) {
        const std::optional<int> characters = database_.Ask("BDGetColWidth", recordset_, col);
        if (!characters) return false;
        widths.push_back(WidthFor(std::max(*characters, kFewestCharacters), characterWidth));
    }
    ResetColumns(std::move(widths));
    return count > 0;
}

void CODBCTableProvider::Close() {
    database_.Close();
    recordset_ = 0;
    RecordProvider::Close();
}

int CODBCTableProvider::GetRowCount() { return std::max(database_.Ask("BDGetRecCount", recordset_).value_or(0), 0); }

std::string CODBCTableProvider::GetColumnName(int col) {
    return database_.AskText("BDGetColName", recordset_, col).value_or("");
}

std::optional<ValueType> CODBCTableProvider::ValueTypeOf(int col) const {
    const std::optional<int> sqlType = database_.Ask("BDGetColSQLType", recordset_, col);
    return sqlType ? std::optional(ValueTypeOfSqlType(*sqlType)) : std::nullopt;
}

std::optional<CTableCell> CODBCTableProvider::GetCell(int row, int col, bool withData) {
    const std::optional<ValueType> type = ValueTypeOf(col);
    if (!type) return std::nullopt;
    CTableCell cell;
    cell.SetValueType(*type);
    if (!withData) return cell;

    const std::optional<std::string> field = database_.AskText("BDGetColText", recordset_, row, col);
    if (!field) return std::nullopt;
    cell.SetText(CellTextOf(*type, *field));
    return cell;
}

bool CODBCTableProvider::SetCell(int row, int col, const CTableCell& cell) {
    return cell.GetContentKind() == ContentKind::Text && SetText(row, col, cell.GetText());
}

bool CODBCTableProvider::SetText(int row, int col, std::string_view text) {
    const std::optional<ValueType> type = ValueTypeOf(col);
    return type && database_.Try("BDSetColText", recordset_, row, col, FieldTextOf(*type, text).c_str());
}

bool CODBCTableProvider::RemoveRows(int at, int count) {
    return count == 0 || database_.Try("BDRemove", recordset_, at, count);
}

}  // namespace corl
