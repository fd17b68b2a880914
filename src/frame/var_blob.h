// The packed list: the form in which an array of texts, byte sets or records crosses the interface.
// It holds the count, the size of the last element, the offset of each element, and the elements.
// A text element ends with its NUL; a byte set element begins with its 32-bit length.
#pragma once

#include "platform/bytes.h"

namespace corl {

// Both throw DamagedData for what is not a packed list. No bytes at all count as an empty one.
std::uint32_t VarBlobGetCount(ByteView list);
ByteView VarBlobElementAt(ByteView list, std::uint32_t index);

// The size of the list that the bytes begin with.
std::size_t VarBlobTotalSize(ByteView bytes);

class VarBlobWriter {
public:
    // Starts an element and answers the bytes to which it is to be appended.
    Bytes& NewElement();
    void AppendText(std::string_view text) { AppendTextWithNul(NewElement(), text); }
    void AppendByteSet(ByteView bytes);

    Bytes Finish() const;

private:
    std::vector<std::uint32_t> offsets_;
    Bytes elements_;
};

}  // namespace corl
