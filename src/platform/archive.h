// Lets one list of fields both write a stored form and read it back.
#pragma once

#include <string>

#include "platform/bytes.h"

namespace corl {

// Numbers are stored as they lie in memory; texts and byte blocks behind a 32-bit length; a list of texts behind a
// 16-bit count (0xFFFF, then 32 bits, for more). Loading throws DamagedData before it allocates what the input lacks.
class Archive {
public:
    Archive() = default;
    explicit Archive(ByteView stored) : loading_(true), reader_(stored) {}

    bool IsLoading() const { return loading_; }
    ByteReader& Reader() { return reader_; }
    Bytes& Stored() { return stored_; }

    template <class... Fields>
    void operator()(Fields&... fields) {
        (Serialize(fields), ...);
    }

    // Stores the current version, or loads one that is no newer. Answers the version in use.
    std::uint32_t Version(std::uint32_t current);

    // Stores or loads the count in front of a list.
    std::uint32_t Count(std::uint32_t count);

    // Stores bytes behind their length.
    void StoreBlock(ByteView block);

private:
    template <class T>
    void Serialize(T& value) {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool> && !std::is_pointer_v<T>);
        if (loading_) {
            std::memcpy(static_cast<void*>(&value), reader_.Take(sizeof value).data(), sizeof value);
        } else {
            AppendBytes(stored_, BytesOf(value));
        }
    }
    void Serialize(Bytes& block);
    void Serialize(std::string& text) { SerializeString(text); }
    void Serialize(std::vector<std::string>& texts) { SerializeStringArray(texts); }
    void SerializeString(std::string& text);
    void SerializeStringArray(std::vector<std::string>& texts);

    bool loading_ = false;
    ByteReader reader_;
    Bytes stored_;
};

}  // namespace corl
