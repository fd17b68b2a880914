/*
 * Manages a growing block that comes from the pool or from the process heap. Replace has Realloc
 * find room before it moves a byte, so a failed request leaves the buffer as it was. ReleaseBlock
 * tells by the block's address whether it goes back to the pool or to the heap.
 */
#include "frame/mem_buffer.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <memory>

namespace corl {
namespace {

constexpr int kSpareBytes = 128;

SmallBlockPool pool;

// The one virtual operation of a buffer, as a caller outside the library sees it.
void* __thiscall DeletingDestructor(MemBuffer* buffer, unsigned flags) {
    constexpr unsigned kReleasesObject = 1;
    // The contents are freed either way. With the flag set, owner then also deletes the object,
    // whose own Free finds nothing left.
    const std::unique_ptr<MemBuffer> owner(flags & kReleasesObject ? buffer : nullptr);
    buffer->Free();
    return buffer;  // NOLINT(clang-analyzer-cplusplus.NewDelete): the address is copied out before the owner ends
}

const decltype(&DeletingDestructor) kOperations[] = {DeletingDestructor};

}  // namespace

SmallBlockPool& SmallBlockPool::Instance() {
    static_assert(offsetof(SmallBlockPool, inUse_) == 4 && offsetof(SmallBlockPool, blocks_) == 4 + kBlockCount);
    return pool;
}

void SmallBlockPool::ServeThisThread() { thread_ = GetCurrentThreadId(); }

std::uint8_t* SmallBlockPool::Take() {
    // The flags have no lock, so other threads get null and use the heap.
    if (thread_ != GetCurrentThreadId()) return nullptr;
    bool* flag = std::ranges::find(inUse_, false);
    if (flag == std::end(inUse_)) return nullptr;
    *flag = true;
    ++used_;
    return blocks_[flag - inUse_];
}

void SmallBlockPool::Release(const std::uint8_t* block) {
    inUse_[(block - blocks_[0]) / kBlockSize] = false;
    --used_;
}

bool SmallBlockPool::Holds(const std::uint8_t* block) const {
    // An address below the blocks wraps to a large number, so one comparison tests both ends.
    return reinterpret_cast<Word>(block) - reinterpret_cast<Word>(blocks_) < sizeof blocks_;
}

const void* MemBuffer::Operations() { return static_cast<const void*>(kOperations); }

void MemBuffer::ReleaseBlock() {
    if (!fields_.data) return;
    // A buffer from another library names that library's pool, which lies as ours does.
    auto* owner = static_cast<SmallBlockPool*>(fields_.pool);
    if (owner && owner->Holds(fields_.data)) {
        owner->Release(fields_.data);
    } else {
        HeapFree(GetProcessHeap(), 0, fields_.data);
    }
}

void MemBuffer::Free() {
    ReleaseBlock();
    fields_.data = nullptr;
    fields_.capacity = fields_.length = 0;
}

bool MemBuffer::Realloc(std::int64_t size) {
    if (size < 0 || size > kMaxSize - kSpareBytes) return false;
    if (size > fields_.capacity) {
        std::int64_t capacity = SmallBlockPool::kBlockSize;
        // A pool block serves only as a buffer's first block, and only if the buffer names this
        // library's pool.
        std::uint8_t* block = !fields_.data && size <= capacity && fields_.pool == &pool ? pool.Take() : nullptr;
        if (!block) {
            // Growing by half keeps repeated appends cheap: from 1000 to 1001 bytes the capacity
            // becomes 1500.
            capacity = std::min(std::max<std::int64_t>(size + kSpareBytes, fields_.capacity * 3LL / 2), kMaxSize);
            // A first heap block for 384 bytes would have 384 + 128 = 512, and gets 513.
            capacity += capacity == SmallBlockPool::kBlockSize;  // never to be taken for a pool block
            block = static_cast<std::uint8_t*>(HeapAlloc(GetProcessHeap(), 0, capacity));
            if (!block) return false;
        }
        std::copy_n(fields_.data, fields_.length, block);
        ReleaseBlock();
        fields_.data = block;
        fields_.capacity = capacity;
    }
    fields_.length = size;
    return true;
}

bool MemBuffer::Replace(int position, int count, ByteView bytes) {
    if (position < 0 || count < 0) return false;
    const int oldLength = fields_.length;
    if (bytes.empty() && position >= oldLength) return true;
    count = std::min(count, std::max(oldLength - position, 0));
    // For length 10, position 4, count 3 and 5 new bytes, the tail is 3 and the new length 12; the
    // tail moves from 7 to 9.
    const int tail = std::max(oldLength - position - count, 0);
    if (!Realloc(static_cast<std::int64_t>(position) + bytes.size() + tail)) return false;

    std::uint8_t* at = fields_.data + position;
    if (position > oldLength) std::fill(fields_.data + oldLength, at, 0);
    // Realloc never cuts the block, so the tail is still there when the length has shrunk. It must
    // move before the new bytes are written over it.
    std::memmove(at + bytes.size(), at + count, tail);
    std::ranges::copy(bytes, at);
    if (IsEmpty()) Free();
    return true;
}

}  // namespace corl
