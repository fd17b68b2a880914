// Byte strings, and the one bounds-checked way to read those that come from outside. All numbers are little-endian.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace corl {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The largest size or count that the language's 32-bit integers can express.
inline constexpr std::int64_t kMaxSize = 0x7FFFFFFF;

// Views memory handed over as an address and a size; a null address or a size below 1 gives an empty view.
inline ByteView ViewBytes(const void* data, std::int64_t size) {
    return data && size > 0 ? ByteView(static_cast<const std::uint8_t*>(data), size) : ByteView();
}

inline ByteView AsBytes(std::string_view text) { return ViewBytes(text.data(), text.size()); }
inline std::string_view AsChars(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline Bytes ToBytes(ByteView bytes) { return Bytes(bytes.begin(), bytes.end()); }

// The text that ends at the first NUL or with the bytes.
inline std::string_view TextUpToNul(ByteView bytes) {
    const std::string_view chars = AsChars(bytes);
    return chars.substr(0, chars.find('\0'));
}

// Up to this many bytes are copied, searched or compared in a loop of our own, which costs less than calling the C
// library for them.
inline constexpr std::size_t kFewBytes = 16;

// Whether two texts are alike. Texts of other lengths are unequal without a look at their bytes.
inline bool AreAlike(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.size() > kFewBytes) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

template <class T>
ByteView BytesOf(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return ViewBytes(static_cast<const void*>(&value), sizeof value);
}

// The bytes of a contiguous run of plain values, such as a vector's.
template <class Range>
ByteView ElementBytes(const Range& elements) {
    const std::span view(elements);
    static_assert(std::is_trivially_copyable_v<typename decltype(view)::value_type>);
    return ViewBytes(view.data(), view.size_bytes());
}

// Unaligned access.
template <class T>
T LoadAs(const void* address) {
    T value;
    std::memcpy(static_cast<void*>(&value), address, sizeof value);
    return value;
}

template <class T>
void StoreAs(void* address, T value) {
    std::memcpy(address, static_cast<const void*>(&value), sizeof value);
}

inline void AppendBytes(Bytes& out, ByteView bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

template <class T>
void AppendAs(Bytes& out, T value) {
    out.resize(out.size() + sizeof value);
    StoreAs(out.data() + out.size() - sizeof value, value);
}

inline void AppendTextWithNul(Bytes& out, std::string_view text) {
    AppendBytes(out, AsBytes(text));
    out.push_back(0);
}

// Thrown when bytes are not what their format asks for.
struct DamagedData : std::runtime_error {
    DamagedData() : std::runtime_error("damaged data") {}
};

inline void RequireIntact(bool condition) {
    if (!condition) throw DamagedData();
}

// Every read past the end throws DamagedData.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes = {}) : bytes_(bytes) {}

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Remaining() == 0; }
    ByteView Rest() const { return bytes_.subspan(position_); }

    void Seek(std::uint64_t position) {
        RequireIntact(position <= bytes_.size());
        position_ = position;
    }

    ByteView Take(std::uint64_t count) {
        RequireIntact(count <= Remaining());
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    template <class T>
    T Read() {
        return LoadAs<T>(Take(sizeof(T)).data());
    }

    std::uint8_t Peek() const { return ByteReader(*this).Read<std::uint8_t>(); }

    // A 32-bit length, then that many bytes.
    ByteView TakeBlock() { return Take(Read<std::uint32_t>()); }

    // A text and its NUL.
    std::string_view TakeText() {
        const std::string_view text = TextUpToNul(Rest());
        Take(text.size() + 1);
        return text;
    }

private:
    ByteView bytes_;
    std::size_t position_ = 0;
};

}  // namespace corl
