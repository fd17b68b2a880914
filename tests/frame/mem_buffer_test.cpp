#include "frame/mem_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace corl {
namespace {

TEST(Buffers, EditsKeepTheirNeighboursAndZeroTheGap) {
    MemBuffer buffer;
    buffer.SetData(AsBytes("abcdef"));
    buffer.Replace(1, 2, AsBytes("XYZ"));
    buffer.Remove(5, 100);
    buffer.Insert(7, AsBytes("!"));
    EXPECT_EQ(AsChars(buffer.View()), std::string_view("aXYZd\0\0!", 8));

    EXPECT_FALSE(buffer.Insert(0x7FFFFFFF, AsBytes("ab")));
    EXPECT_FALSE(buffer.Realloc(0x7FFF0000));
    EXPECT_EQ(buffer.GetSize(), 8);
}

TEST(Buffers, GrowthIsAmortised) {
    DwordArray array;
    int moves = 0;
    for (int i = 0; i < 200'000; ++i) {
        const void* before = array.GetData();
        array.Add(i);
        moves += array.GetData() != before;
    }
    EXPECT_LT(moves, 30);
    EXPECT_EQ(array.ElementAt(123'456), 123'456u);
}

TEST(Buffers, OnlyTheGuiThreadTakesPoolBlocks) {
    SmallBlockPool& pool = SmallBlockPool::Instance();
    pool.ServeThisThread();
    const auto isPooled = [&](int size) {
        MemBuffer buffer;
        return buffer.Realloc(size) && pool.Holds(buffer.GetData());
    };
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(isPooled(512));
    EXPECT_FALSE(isPooled(513));
    std::thread([&] { EXPECT_FALSE(isPooled(1)); }).join();
}

// A pool as every library lays it out.
struct PoolLayout {
    std::int32_t used;
    std::uint8_t inUse[SmallBlockPool::kBlockCount];
    std::uint8_t blocks[SmallBlockPool::kBlockCount][SmallBlockPool::kBlockSize];
};

bool IsConsistent(const PoolLayout& layout) {
    return std::count(std::begin(layout.inUse), std::end(layout.inUse), 1) == layout.used;
}

// A library that receives one of our buffers finds our pool through it, and may give the block back itself.
TEST(Buffers, AnotherLibraryMayGiveBackAPoolBlock) {
    SmallBlockPool& pool = SmallBlockPool::Instance();
    pool.ServeThisThread();
    MemBuffer handedOut, next;
    ASSERT_TRUE(handedOut.Realloc(10));
    auto& fields = reinterpret_cast<BufferLayout&>(handedOut);
    auto& layout = *static_cast<PoolLayout*>(fields.pool);
    ASSERT_TRUE(pool.Holds(fields.data) && IsConsistent(layout));

    const std::uint8_t* block = fields.data;
    layout.inUse[(block - layout.blocks[0]) / SmallBlockPool::kBlockSize] = 0;
    --layout.used;
    fields = {fields.operations, fields.pool, nullptr, 0, 0};
    ASSERT_TRUE(next.Realloc(10));
    EXPECT_EQ(next.GetData(), block);
    EXPECT_TRUE(IsConsistent(layout));
}

// And a buffer that another library hands us gives its block back to the pool that it names.
TEST(Buffers, ABlockGoesBackToThePoolThatItsBufferNames) {
    static PoolLayout theirs{};
    theirs.used = 2, theirs.inUse[3] = theirs.inUse[4] = 1;
    std::memcpy(theirs.blocks[3], "hello", 5);
    BufferLayout foreign{nullptr, &theirs, theirs.blocks[3], SmallBlockPool::kBlockSize, 5};
    MemBuffer& buffer = MemBuffer::Of(foreign);
    ASSERT_TRUE(buffer.Realloc(600));
    EXPECT_EQ(AsChars(buffer.View().first(5)), "hello");
    EXPECT_FALSE(theirs.inUse[3]);
    EXPECT_TRUE(theirs.inUse[4] && IsConsistent(theirs));
    buffer.Free();
    EXPECT_EQ(foreign.data, nullptr);
}

}  // namespace
}  // namespace corl
