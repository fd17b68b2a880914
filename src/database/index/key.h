// What an index is made of, and how its keys are built and ordered.
#pragma once

#include <array>

#include "database/files/field.h"

namespace corl {

inline constexpr int kLongestKey = 80;
inline constexpr int kMostKeyFields = 8;

// The key fields' stored bytes, one after another, and zeros after them.
using DbKey = std::array<std::uint8_t, kLongestKey>;

enum class DbSortMode : std::uint32_t { Plain, Pinyin, FuzzyPinyin };

enum DbIndexOptions : std::uint32_t { kIndexIgnoresCase = 1, kIndexIgnoresSpaces = 2 };

struct DbKeyField {
    int number;  // among the table's fields
    DbFieldType type;
    int offset, size;  // in the record
};

struct DbIndexDesc {
    void AddField(int number, const DbFieldDesc& field);
    bool UsesField(int number) const;

    int MaxEntries() const;
    int MinEntries() const { return MaxEntries() / 2; }

    DbKey RawKey(ByteView record) const;
    // The form in which a key is stored and compared: texts are folded as the sort mode and the options ask.
    DbKey NormalizeKey(const DbKey& raw) const;

    int CompareKey(const std::uint8_t* a, const std::uint8_t* b) const {
        for (const DbKeyField& field : fields) {
            if (field.type == DbFieldType::Int) {  // the commonest key, and cheaper to compare than to call for
                if (const int x = LoadAs<int>(a), y = LoadAs<int>(b); x != y) return x < y ? -1 : 1;
            } else if (const int order = CompareFieldValues(field.type, field.size, a, b)) {
                return order;
            }
            a += field.size, b += field.size;
        }
        return 0;
    }

    DbSortMode sortMode = DbSortMode::Plain;
    std::uint32_t options = 0;
    int nodeSize = 0;
    int keyLength = 0;
    std::vector<DbKeyField> fields = {};
};

}  // namespace corl
