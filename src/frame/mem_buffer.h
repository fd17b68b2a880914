// The byte buffer whose fields other libraries and hosts can see (BufferLayout). Inside the library use Bytes.
#pragma once

#include "corl/base.h"
#include "platform/bytes.h"

namespace corl {

// Small blocks for the buffers of the GUI thread; every other buffer takes its block from the process heap.
class SmallBlockPool {
public:
    static constexpr int kBlockSize = 512, kBlockCount = 96;

    static SmallBlockPool& Instance();

    // Makes the calling thread the one that the pool serves.
    void ServeThisThread();
    // The lowest free block, or null.
    std::uint8_t* Take();
    void Release(const std::uint8_t* block);
    bool Holds(const std::uint8_t* block) const;

private:
    // The count, the flags and the blocks lie as other libraries expect: a buffer that we hand out names the pool, and
    // its receiver may give the block back itself.
    std::int32_t used_ = 0;
    bool inUse_[kBlockCount] = {};
    std::uint8_t blocks_[kBlockCount][kBlockSize] = {};
    unsigned long thread_ = 0;
};

// An operation that answers false has run out of memory, or of 31-bit sizes, and has changed nothing.
class MemBuffer {
public:
    MemBuffer() = default;
    MemBuffer(const MemBuffer&) = delete;
    ~MemBuffer() { Free(); }

    // Works on a buffer that belongs to a caller outside the library.
    static MemBuffer& Of(BufferLayout& foreign) { return reinterpret_cast<MemBuffer&>(foreign); }

    std::uint8_t* GetData() const { return fields_.length ? fields_.data : nullptr; }
    int GetSize() const { return fields_.length; }
    bool IsEmpty() const { return fields_.length == 0; }
    ByteView View() const { return ViewBytes(fields_.data, fields_.length); }

    // Sets the length, keeping the contents. Growth is amortised.
    bool Realloc(std::int64_t size);
    void SetEmpty() { fields_.length = 0; }
    void Free();

    bool Append(ByteView bytes) { return Replace(fields_.length, 0, bytes); }
    bool SetData(ByteView bytes) { return Replace(0, fields_.length, bytes); }
    // A position past the end leaves zeros in the gap.
    bool Insert(int position, ByteView bytes) { return Replace(position, 0, bytes); }
    bool Remove(int position, int count) { return position < fields_.length && Replace(position, count, {}); }
    bool Replace(int position, int count, ByteView bytes);

    // The buffer as a stack of pairs.
    struct Pair {
        std::int32_t first, second;
    };
    // Where the block has room, the pair is written in place, without the general road of Replace.
    bool PushPair(Pair pair) {
        if (fields_.capacity - fields_.length < kPairSize) [[unlikely]]
            return Append(BytesOf(pair));
        *reinterpret_cast<Pair*>(fields_.data + fields_.length) = pair;
        fields_.length += kPairSize;
        return true;
    }
    Pair* PeekPair() const {
        if (fields_.length < kPairSize) return nullptr;
        Pair* const top = reinterpret_cast<Pair*>(fields_.data + fields_.length) - 1;
        if (!top) __builtin_unreachable();  // so that a caller's test of it goes with the length's
        return top;
    }
    void PopPair() { fields_.length -= PeekPair() ? kPairSize : 0; }

private:
    static constexpr int kPairSize = sizeof(Pair);
    static const void* Operations();
    void ReleaseBlock();

    BufferLayout fields_{Operations(), &SmallBlockPool::Instance(), nullptr, 0, 0};
};

// A buffer of 32-bit items.
class DwordArray : public MemBuffer {
public:
    static DwordArray& Of(BufferLayout& foreign) { return reinterpret_cast<DwordArray&>(foreign); }

    int GetCount() const { return GetSize() / sizeof(std::uint32_t); }
    std::uint32_t& ElementAt(int index) const { return reinterpret_cast<std::uint32_t*>(GetData())[index]; }
    bool Add(std::uint32_t item) { return Append(BytesOf(item)); }
};

}  // namespace corl
