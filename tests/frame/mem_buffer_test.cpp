#include "frame/mem_buffer.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace corl
