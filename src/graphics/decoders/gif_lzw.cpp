/*
 * Expands the LZW data of a GIF image into rows. CodeReader cuts codes of growing size out of the
 * sub-blocks, CodeTable turns each code into its pixels while it learns a new entry, and RowWriter
 * spreads them over the rows. The table decides how many bits the next code has, so each code must
 * be expanded before the next is read.
 */
#include "graphics/decoders/gif_lzw.h"

#include <algorithm>
#include <array>

namespace corl {
namespace {

constexpr int kMaxCodeSize = 12, kTableSize = 1 << kMaxCodeSize;
constexpr int kNoCode = -1;

// Codes lie in a chain of sub-blocks, least significant bit first.
class CodeReader {
public:
    explicit CodeReader(ByteReader& reader) : reader_(reader) {}

    int ReadCode(int size) {
        // New bytes go above the bits that are left over. For a 9-bit code two bytes are read, and
        // 7 bits stay for the next one. At most 11 bits are left before a byte is added, so 32 are
        // enough.
        for (; bitCount_ < size; bitCount_ += 8) bits_ |= ReadDataByte() << bitCount_;
        const int code = bits_ & ((1 << size) - 1);
        bits_ >>= size;
        bitCount_ -= size;
        return code;
    }

    // The image is whole by now, so the file may end here.
    void SkipToTerminator() {
        while (!reader_.AtEnd()) {
            const std::size_t length = reader_.Read<std::uint8_t>();
            if (length == 0) return;
            reader_.Take(std::min(length, reader_.Remaining()));
        }
    }

private:
    std::uint8_t ReadDataByte() {
        // An empty sub-block ends the data. The read below then finds nothing, and fails.
        if (block_.AtEnd()) block_ = ByteReader(reader_.Take(reader_.Read<std::uint8_t>()));
        return block_.Read<std::uint8_t>();
    }

    ByteReader& reader_;
    ByteReader block_;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
};

class RowWriter {
public:
    RowWriter(std::span<std::uint8_t* const> rows, std::size_t width) : rows_(rows), width_(width) {}

    // The test for a zero width also protects the remainder in PutPixels.
    bool IsFull() const { return rows_.empty() || width_ == 0; }

    void PutPixels(ByteView pixels) {
        while (!pixels.empty() && !IsFull()) {
            // A code's pixels may run over the end of a row: with width 5 and column 3, four
            // pixels are split into 2 and 2. Those behind the last row are dropped.
            const std::size_t count = std::min(pixels.size(), width_ - column_);
            std::memcpy(rows_.front() + column_, pixels.data(), count);
            pixels = pixels.subspan(count);
            column_ = (column_ + count) % width_;
            if (column_ == 0) rows_ = rows_.subspan(1);
        }
    }

private:
    std::span<std::uint8_t* const> rows_;
    std::size_t width_, column_ = 0;
};

// Each code from the first free one on stands for the pixels of an earlier code and one more.
class CodeTable {
public:
    explicit CodeTable(int minimumSize) : minimumSize_(minimumSize) { Clear(); }

    // With a minimum size of 8, the clear code is 256, the end code 257, the first free code 258,
    // and codes start at 9 bits.
    int ClearCode() const { return 1 << minimumSize_; }
    int EndCode() const { return ClearCode() + 1; }
    int CodeSize() const { return codeSize_; }

    void Clear() {
        codeSize_ = minimumSize_ + 1;
        nextFree_ = FirstFree();
        previous_ = kNoCode;
    }

    // The view is valid until the next call.
    ByteView Expand(int code) {
        std::size_t first = string_.size();
        // The first code after a clear has no predecessor, so it adds no entry.
        if (previous_ == kNoCode) {
            RequireIntact(code <= FirstFree());
            string_[--first] = code;
        } else if (code < nextFree_) {
            // The new entry is the previous code's pixels and the first pixel of this one.
            first = Spell(code, first);
            Add(string_[first]);
        } else {
            // The code is not in the table yet, so it stands for the previous pixels and their
            // first one again: after 1 2 comes 1 2 1. The last byte of the string is left free for
            // that pixel.
            first = Spell(previous_, first - 1);
            string_.back() = string_[first];
            Add(string_[first]);
        }
        previous_ = code;
        return ByteView(string_).subspan(first);
    }

private:
    struct Entry {
        std::uint16_t prefix;
        std::uint8_t suffix;
    };

    int FirstFree() const { return ClearCode() + 2; }

    // Writes a code's pixels in front of a position of the string, and answers where they begin.
    std::size_t Spell(int code, std::size_t position) {
        for (const int firstFree = FirstFree(); code >= firstFree; code = entries_[code].prefix) {
            // Prefixes must fall from step to step. This ends the loop, and keeps the pixels
            // within the string.
            RequireIntact(entries_[code].prefix < code);
            string_[--position] = entries_[code].suffix;
        }
        string_[--position] = code;
        return position;
    }

    void Add(std::uint8_t suffix) {
        // A full table stays as it is until a clear code comes.
        if (nextFree_ == kTableSize) return;
        entries_[nextFree_++] = {static_cast<std::uint16_t>(previous_), suffix};
        // The size grows as soon as the next free code needs another bit: once entry 511 is made,
        // codes have 10 bits.
        if (nextFree_ >= 1 << codeSize_ && codeSize_ < kMaxCodeSize) ++codeSize_;
    }

    int minimumSize_, codeSize_, nextFree_, previous_;
    std::array<Entry, kTableSize> entries_{};
    std::array<std::uint8_t, kTableSize> string_{};
};

}  // namespace

void ExpandGifData(ByteReader& reader, std::span<std::uint8_t* const> rows, int width) {
    const int minimumSize = reader.Read<std::uint8_t>();
    RequireIntact(minimumSize >= 1 && minimumSize < kMaxCodeSize);
    CodeReader codes(reader);
    CodeTable table(minimumSize);
    // The last pixel ends the loop too, so the end code may be absent. After an early end code the
    // remaining rows stay untouched.
    for (RowWriter writer(rows, width); !writer.IsFull();) {
        const int code = codes.ReadCode(table.CodeSize());
        if (code == table.EndCode()) break;
        if (code == table.ClearCode()) {
            table.Clear();
        } else {
            writer.PutPixels(table.Expand(code));
        }
    }
    codes.SkipToTerminator();
}

}  // namespace corl
