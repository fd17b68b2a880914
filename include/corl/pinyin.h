// Pinyin matching for the development environment. A mode is ';' for full pinyin and first letters, or ':' for double
// pinyin. A fuzzy of 1 allows a southern accent.
#pragma once

#include "corl/base.h"

namespace corl {

// Adds the ways of reading a query to an array of BufferLayout addresses. The caller ends each through its deleting
// destructor. Answers the selection number that follows a "'" in the query, or -1.
CORL_EXPORT int CORL_CALL PrepareComparePYQuickStr(const char* query, BufferLayout* alternatives, char mode, int fuzzy);

// Answers 1 when the text matches one of the alternatives.
CORL_EXPORT int CORL_CALL ComparePYQuickStr(const char* text, BufferLayout* alternatives, int fuzzy);

// Answers 1, and sets the value to 1 or 0, when the text is the pinyin of 真 or 假.
CORL_EXPORT int CORL_CALL PYToBool(char mode, const char* text, std::int32_t* value, int fuzzy);

}  // namespace corl
