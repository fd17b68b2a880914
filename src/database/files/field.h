// The fields of a table: their types, their descriptors in the table file, and the order of their values.
#pragma once

#include <string>

#include "frame/types.h"

namespace corl {

// clang-format off
enum class DbFieldType : std::int32_t {
    Byte = 1, Short, Int, Long, Float, Double, Logical, DateTime, SubPointer, Text, ByteSet, Memo,
};
// clang-format on

constexpr bool IsNumericFieldType(DbFieldType type) { return type >= DbFieldType::Byte && type <= DbFieldType::Double; }

// The size in a record: 0 for a text, whose field declares it, and -1 for what is no type.
int DbFieldSize(DbFieldType type);

// The type of the field's values in the language.
TypeCode DbFieldTypeToDataType(DbFieldType type);

// A name as the files hold it: at most 16 bytes, then zeros.
struct DbName {
    static constexpr std::size_t kLongest = 16;

    static DbName Of(std::string_view text);
    std::string_view Text() const { return TextUpToNul(BytesOf(bytes)); }
    bool IsTerminated() const { return Text().size() <= kLongest; }

    char bytes[kLongest + 1];
};

bool IsValidFieldName(std::string_view name);

struct DbFieldDesc {
    std::string_view Name() const { return name.Text(); }
    int GetSize() const { return type == DbFieldType::Text ? textLength : DbFieldSize(type); }
    // True when the record holds only the number of the value's first block in the auxiliary file.
    bool IsChained() const { return type == DbFieldType::ByteSet || type == DbFieldType::Memo; }

    ByteView In(ByteView record) const { return record.subspan(offset, GetSize()); }
    std::uint32_t FirstBlockIn(ByteView record) const { return LoadAs<std::uint32_t>(&record[offset]); }

    DbName name;
    std::uint8_t padding[3];
    DbFieldType type;
    std::int32_t offset;      // in the record
    std::int32_t textLength;  // 0 for other types
    std::uint8_t reserved[40];
};
static_assert(sizeof(DbFieldDesc) == 72);

// What a table is created from.
struct DbFieldDef {
    std::string name;
    DbFieldType type;
    int textSize = 0;
};

// A value of the wanted type as it is; a number of another type converted into the buffer. Throws DbFailure with
// kDbTypeMismatch for anything else.
ByteView ConvertForField(TypeCode type, TypeCode wanted, ByteView value, Bytes& buffer);

// Puts a value in the language's form into the stored bytes of a field that is not chained, cut or padded to fit.
void StoreFieldValue(DbFieldType type, ByteView value, std::span<std::uint8_t> stored);

// Turns a field's stored bytes, or those of its chain, into the language's form.
void ToLanguageForm(DbFieldType type, Bytes& value);

// Answers -1, 0 or 1 for two stored values of one size. NaNs are equal and come first.
int CompareFieldValues(DbFieldType type, int size, const std::uint8_t* a, const std::uint8_t* b);

}  // namespace corl
