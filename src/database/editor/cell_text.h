// How the fields that are edited as text are shown and read back.
#pragma once

#include "database/files/field.h"

namespace corl {

// From a field's stored bytes. A zero, and a date of 0.0, show as nothing.
std::string CellTextOf(DbFieldType type, ByteView stored);

// The field's stored bytes for a text. Integers are clamped; what is no date counts as 0.0.
Bytes ParseCellText(const DbFieldDesc& field, std::string_view text);

// The most characters that a value needs.
int CellCharacters(const DbFieldDesc& field);

}  // namespace corl
