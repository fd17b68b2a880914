/*
 * Shows the records of a table file as rows of cells and writes edited cells back. Open picks the
 * fields that become columns and notes their indices in columnFields_, through which later reads
 * and writes find their field. Values shown as text pass from the field's bytes through TextOf;
 * text that is entered goes through ValueOf back to bytes. The table has one current record, so
 * GetCell and Write both move it before they touch a field.
 */
#include "tabledata/model/db_provider.h"

#include <algorithm>

#include "frame/conversions.h"

namespace corl {
namespace {

using Field = DbFieldType;

// A column has to hold both its values and its heading: a text field of length 10 whose name has
// 12 characters gets max(10, 13) = 13.
int CharactersOf(const DbFieldDesc& field) {
    // Indexed by the number of the field type, so the order must follow DbFieldType.
    constexpr int kByType[] = {0, 4, 7, 11, 16, 10, 16, 3, 26, 4, 0, 4, 40};
    const int forValues = field.type == Field::Text ? field.textLength : kByType[static_cast<int>(field.type)];
    return std::max<int>(forValues, field.Name().size() + 1);
}

// Up to the date, field types and value types are numbered alike.
ValueType ValueTypeOf(Field type) { return type <= Field::DateTime ? static_cast<ValueType>(type) : ValueType::Plain; }

std::string TextOf(Field type, ByteView value) {
    if (IsNumericFieldType(type)) return NumberToText(DbFieldTypeToDataType(type), value.data());
    if (type == Field::Logical) return BoolToText(LoadAs<std::int16_t>(value.data()) != 0);
    if (type == Field::DateTime) {
        const auto date = LoadAs<DateTime>(value.data());
        // Only the day is compared, so any time on kFirstDate shows as empty too.
        return date.days == kFirstDate ? "" : DateTimeToText(date);
    }
    return type == Field::SubPointer ? "" : std::string(TextUpToNul(value));
}

Bytes ValueOf(Field type, std::string_view text) {
    const auto bytes = [](auto value) { return ToBytes(BytesOf(value)); };
    switch (type) {
    case Field::Byte: return bytes(static_cast<std::uint8_t>(ParseInt(text)));
    case Field::Short: return bytes(static_cast<std::int16_t>(ParseInt(text)));
    case Field::Int: return bytes(ParseInt(text));
    case Field::Long: return bytes(ParseLong(text));
    case Field::Float: return bytes(static_cast<float>(ParseDouble(text)));
    case Field::Double: return bytes(ParseDouble(text));
    case Field::Logical: return bytes(ToLogical(IsTrueText(text)));
    // Text that yields no date is stored as kFirstDate, which TextOf shows as empty.
    case Field::DateTime: return bytes(TextToDateTime(text).value_or(DateTime{kFirstDate}));
    default: return ToBytes(AsBytes(text));
    }
}

}  // namespace

bool CDbTableProvider::Open(const std::string& path, ByteSetMode mode, int characterWidth) {
    // Empties columnFields_, to which the loop below only appends, and lets a failed open leave no
    // columns of the former table.
    Close();
    if (path.empty() || table_.Open(path) != kDbOk) return false;
    mode_ = mode;
    std::vector<int> widths;
    for (int index = 0; index < table_.FieldCount(); ++index) {
        const DbFieldDesc& field = table_.Fields()[index];
        if (field.type == Field::ByteSet && mode == ByteSetMode::Hidden) continue;
        // With fields 0 to 2 and field 1 a hidden byte set, this becomes {0, 2}: column 1 is field
        // 2.
        columnFields_.push_back(index);
        widths.push_back(WidthFor(CharactersOf(field), characterWidth));
    }
    ResetColumns(std::move(widths));
    return true;
}

void CDbTableProvider::Close() {
    table_.Close();
    columnFields_.clear();
    RecordProvider::Close();
}

std::optional<CTableCell> CDbTableProvider::GetCell(int row, int col, bool withData) {
    const Field type = FieldOf(col).type;
    CTableCell cell;
    cell.SetValueType(ValueTypeOf(type));
    if (type == Field::ByteSet) {
        cell.SetContentKind(mode_ == ByteSetMode::AsPictures ? ContentKind::PictureData : ContentKind::ByteSet);
    }
    // Leaves before the table is touched, as the field's type alone settles the format.
    if (!withData) return cell;

    Bytes value;
    table_.SetCurrentRecord(row);
    if (table_.ReadField(columnFields_[col], value) != kDbOk) return std::nullopt;
    cell.HoldsData() ? cell.SetData(value) : cell.SetText(TextOf(type, value));
    return cell;
}

bool CDbTableProvider::SetText(int row, int col, std::string_view text) {
    const Field type = FieldOf(col).type;
    return type != Field::SubPointer && Write(row, col, ValueOf(type, text));
}

bool CDbTableProvider::SetData(int row, int col, ByteView bytes) {
    return FieldOf(col).type == Field::ByteSet && Write(row, col, bytes);
}

bool CDbTableProvider::Write(int row, int col, ByteView value) {
    table_.SetCurrentRecord(row);
    return table_.WriteField(columnFields_[col], value) == kDbOk;
}

}  // namespace corl
