/*
 * Converts field values between the form stored in a record and the form the language uses, and
 * compares stored values. Incoming data goes through ConvertForField to get the right type and
 * then StoreFieldValue to fit the field's bytes; ToLanguageForm goes the other way. Sizes and data
 * types come from one table indexed by the field type.
 */
#include "database/files/field.h"

#include <algorithm>
#include <cmath>

#include "database/errors.h"
#include "frame/gbk.h"
#include "platform/ole_date.h"

namespace corl {
namespace {

struct TypeRow {
    int size;
    TypeCode dataType;
};

// The rows must keep the order of the DbFieldType numbers. A number outside the table, negative
// ones included after the cast, gets row 0 with size -1 and no type.
const TypeRow& RowOf(DbFieldType type) {
    static constexpr TypeRow kRows[] = {
        {-1, kNoType},   {1, kByteType},    {2, kShortType},   {4, kIntType},      {8, kLongType},
        {4, kFloatType}, {8, kDoubleType},  {1, kLogicalType}, {8, kDateTimeType}, {4, kSubPointerType},
        {0, kTextType},  {4, kByteSetType}, {4, kTextType},
    };
    const auto number = static_cast<std::uint32_t>(type);
    return kRows[number < std::size(kRows) ? number : 0];
}

template <class T>
int Compare(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
        // Gives NaN a fixed place below every number and makes two NaNs equal, as an ordering
        // needs; plain comparisons would call NaN equal to everything.
        if (std::isunordered(a, b)) return std::isnan(b) - std::isnan(a);
    }
    return (a > b) - (a < b);
}

template <class T>
int CompareAs(const std::uint8_t* a, const std::uint8_t* b) {
    return Compare(LoadAs<T>(a), LoadAs<T>(b));
}

double PointInTime(const std::uint8_t* stored) {
    const double days = LoadAs<double>(stored);
    return std::isnan(days) ? days : ToLinearDays(MakeDateTime(days));
}

// The code page has no pairs that begin with 0x80 (the euro sign) or 0xFF.
bool BeginsPair(std::uint8_t byte) { return byte > 0x80 && byte < 0xFF; }

// A lead byte without its trail counts as the end of the text.
int CharacterAt(const std::uint8_t* text, int at, int size) {
    if (!BeginsPair(text[at])) return text[at];
    // The bytes 0xB0 0xA1 become 0xB0A1, so each pair ranks above every single byte.
    return at + 1 < size && text[at + 1] != 0 ? text[at] << 8 | text[at + 1] : 0;
}

int CompareTexts(int size, const std::uint8_t* a, const std::uint8_t* b) {
    // Stepping by the width of a's character is enough, because the loop goes on only while both
    // characters are equal.
    for (int at = 0; at < size; at += BeginsPair(a[at]) ? 2 : 1) {
        const int x = CharacterAt(a, at, size), y = CharacterAt(b, at, size);
        if (x != y || x == 0) return Compare(x, y);
    }
    return 0;
}

}  // namespace

int DbFieldSize(DbFieldType type) { return RowOf(type).size; }
TypeCode DbFieldTypeToDataType(DbFieldType type) { return RowOf(type).dataType; }

DbName DbName::Of(std::string_view text) {
    DbName name{};
    text.copy(name.bytes, kLongest);
    return name;
}

bool IsValidFieldName(std::string_view name) { return IsValidName(name) && name.size() <= DbName::kLongest; }

// The result refers either to value itself or to buffer, so both must outlive it.
ByteView ConvertForField(TypeCode type, TypeCode wanted, ByteView value, Bytes& buffer) {
    if (type == wanted) return value;
    DbRequire(IsNumericType(type) && IsNumericType(wanted) && std::ssize(value) >= TypeDataSize(type), kDbTypeMismatch);
    buffer.resize(TypeDataSize(wanted));
    ConvertNumber(type, wanted, value.data(), buffer.data());
    return buffer;
}

void StoreFieldValue(DbFieldType type, ByteView value, std::span<std::uint8_t> stored) {
    if (type == DbFieldType::Logical) {
        stored[0] = std::any_of(value.begin(), value.end(), [](std::uint8_t byte) { return byte != 0; });
        return;
    }
    if (type == DbFieldType::Text) value = AsBytes(TextUpToNul(value));
    // A longer value is cut and a shorter one padded with zeros. Text that fills the field has no
    // final NUL in the record.
    std::fill(std::copy_n(value.begin(), std::min(value.size(), stored.size()), stored.begin()), stored.end(), 0);
}

void ToLanguageForm(DbFieldType type, Bytes& value) {
    if (type == DbFieldType::Text || type == DbFieldType::Memo) {
        // Cuts off the padding but keeps one NUL, or adds it when the text fills its field: 4
        // characters in a field of 4 give 5 bytes.
        value.resize(TextUpToNul(value).size() + 1);
    } else if (type == DbFieldType::Logical) {
        value.assign(TypeDataSize(kLogicalType), static_cast<std::uint8_t>(ToLogical(value[0] != 0)));
    } else if (type == DbFieldType::DateTime) {
        StoreAs(value.data(), MakeDateTime(LoadAs<double>(value.data())));
    }
}

int CompareFieldValues(DbFieldType type, int size, const std::uint8_t* a, const std::uint8_t* b) {
    switch (type) {
    case DbFieldType::Byte: return Compare(*a, *b);
    case DbFieldType::Short: return CompareAs<std::int16_t>(a, b);
    case DbFieldType::Int: return CompareAs<std::int32_t>(a, b);
    case DbFieldType::Long: return CompareAs<std::int64_t>(a, b);
    case DbFieldType::Float: return CompareAs<float>(a, b);
    case DbFieldType::Double: return CompareAs<double>(a, b);
    case DbFieldType::Logical: return Compare(*a != 0, *b != 0);
    case DbFieldType::DateTime: return Compare(PointInTime(a), PointInTime(b));
    case DbFieldType::SubPointer: return CompareAs<std::uint32_t>(a, b);
    case DbFieldType::Text: return CompareTexts(size, a, b);
    // The remaining types have no order here, and any two of their values count as equal.
    default: return 0;
    }
}

}  // namespace corl
