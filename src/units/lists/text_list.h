// A property that is a list of texts: how it travels, and how it is edited at design time.
#pragma once

#include <optional>
#include <string>

#include "platform/bytes.h"

namespace corl {

using TextList = std::vector<std::string>;

Bytes EncodeTextList(TextList texts);
// No bytes are no texts. Throws DamagedData.
TextList DecodeTextList(ByteView bytes);

struct ListEditing {
    const char* title;
    bool keepOne = false;  // the list never comes back empty
    bool numeric = false;  // only digits and "-" can be typed
};

struct EditedList {
    TextList items;
    // Entries of {u16 kind, u32 index, text, NUL}: the deleted items (kind 2) by their old index, the last one
    // first, and then the inserted ones (kind 1) by their new index.
    Bytes editLog;
};

// Runs the list-items dialog. Nothing when the user cancelled or changed nothing.
std::optional<EditedList> EditTextList(const ListEditing& how, TextList items);

}  // namespace corl
