#include "database/editor/cell_text.h"

#include <algorithm>
#include <limits>

#include "frame/conversions.h"

namespace corl {
namespace {

using Field = DbFieldType;

template <class T>
T ParseClamped(std::string_view text) {
    return std::clamp<std::int64_t>(ParseLong(text), std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

}  // namespace

std::string CellTextOf(DbFieldType type, ByteView stored) {
    if (type == Field::Text) return std::string(TextUpToNul(stored));
    if (type == Field::DateTime) {
        const DateTime date = MakeDateTime(LoadAs<double>(stored.data()));
        return date.days == 0 ? "" : DateTimeToText(date);
    }
    const TypeCode numberType = type == Field::SubPointer ? kIntType : DbFieldTypeToDataType(type);
    const std::string number = NumberToText(numberType, stored.data());
    return number == "0" ? "" : number;
}

Bytes ParseCellText(const DbFieldDesc& field, std::string_view text) {
    Bytes stored(field.GetSize());
    const auto store = [&](auto value) { StoreAs(stored.data(), value); };
    switch (field.type) {
    case Field::Byte: store(ParseClamped<std::uint8_t>(text)); break;
    case Field::Short: store(ParseClamped<std::int16_t>(text)); break;
    case Field::Int:
    case Field::SubPointer: store(ParseClamped<std::int32_t>(text)); break;
    case Field::Long: store(ParseLong(text)); break;
    case Field::Float: store(static_cast<float>(ParseDouble(text))); break;
    case Field::Double: store(ParseDouble(text)); break;
    case Field::DateTime: store(TextToDateTime(text).value_or(DateTime())); break;
    default: StoreFieldValue(field.type, AsBytes(text), stored);
    }
    return stored;
}

int CellCharacters(const DbFieldDesc& field) {
    switch (field.type) {
    case Field::Byte: return 3;
    case Field::Short: return 6;
    case Field::Long:
    case Field::Double: return 21;
    case Field::DateTime: return 26;
    case Field::Text: return field.textLength;
    default: return 11;
    }
}

}  // namespace corl
