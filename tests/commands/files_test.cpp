#include <algorithm>

#include "support/value_cases.h"

namespace corl::test::values {
namespace {

class FileCommands : public testing::TestWithParam<bool> {
protected:
    void TearDown() override { Do("关闭文件", file); }

    void Holding(std::string_view contents) {
        file = GetParam() ? Do("打开内存文件") : Do("打开文件", "data", 6);
        Do("写出字节集", file, ToBytes(AsBytes(contents)));
        Do("移到文件首", file);
    }

    ScratchFolder folder;
    Value file = 0;
};
INSTANTIATE_TEST_SUITE_P(, FileCommands, testing::Bool());

TEST_P(FileCommands, TextsEndAtStopBytes) {
    const std::string line = std::string(511, 'x') + "中";
    Holding(line + "\r\nAB\x1A" + std::string("C\xD6\0D\xD6", 5));
    ExpectValues({
        {Do("读入一行", file), line.c_str()},
        {Do("读入文本", file, INT_MAX), "AB"},
        {Do("是否在文件尾", file, true), true},
        {Do("是否在文件尾", file), false},
        {Do("读入字节集", file, 1), Bytes{26}},
        {Do("读入一行", file), "C"},
        {Do("读入字节集", file, 1), Bytes{0}},
        {Do("读入文本", file), "D\xD6"},
        {Do("是否在文件尾", file), true},
    });
}

TEST_P(FileCommands, InsertAndRemoveMoveTheTail) {
    Holding("abc");
    ExpectValues({
        {Do("移动读写位置", file, 3, -1), false},
        {Do("移动读写位置", file, kOmitted, 1), true},
        {Do("插入文本行", file, 12, Bytes{1}, true), true},
        {Do("取读写位置", file), 9},
        {Do("移到文件首", file), true},
        {Do("删除数据", file, 2), true},
        {Do("取读写位置", file), 9},
        {Do("移动读写位置", file, 2, 1), true},
        {Do("删除数据", file, 1), true},
        {Do("取文件长度", file), 9},
        {Do("写出文本", file, "z"), true},
        {Do("移到文件首", file), true},
        {Do("读入文本", file), "2\r\n真\r\nbc"},
        {Do("读入字节集", file, INT_MAX), Bytes{0, 'z'}},
        {Do("锁住文件", file, 0, 1), true},
    });
}

TEST_P(FileCommands, TypedDataReadsBackOrLeavesThePosition) {
    Holding("");
    Value number = 0, texts = Texts({"", ""}), bytes = Bytes{}, sets = ByteSets({{}});
    ExpectValues({
        {Do("写出数据", file, 1, OwnedValue::Of(kFontType, 0)), false},
        {Do("取文件长度", file), 0},
        {Do("写出数据", file, 500, Texts({"a", ""}), Bytes{7}, ByteSets({{8}})), true},
        {Do("移到文件首", file), true},
        {Do("读入字节集", file, 99), Bytes{244, 1, 0, 0, 'a', 0, 0, 1, 0, 0, 0, 7, 1, 0, 0, 0, 8}},
        {Do("移到文件首", file), true},
        {Do("读入数据", file, Into(bytes)), false},
        {Do("读入数据", file, Into(number), Into(texts), Into(bytes), Into(sets)), true},
        {number, 500},
        {texts, Texts({"a", ""})},
        {bytes, Bytes{7}},
        {sets, ByteSets({{8}})},
    });
}

TEST(FileSharing, ModesLocksAndStaleNumbers) {
    const ScratchFolder folder;
    const Value first = Do("打开文件", "f", 6), second = Do("打开文件", "f");
    ExpectValues({
        {Do("打开文件", "missing", 2), 0},
        {Do("打开文件", "f", 7), 0},
        {Do("打开文件", "f", 1, 3), 0},
        {Do("锁住文件", first, 0, 4), true},
        {Do("锁住文件", second, 2, 4, 50), false},
        {Do("解锁文件", first, 0, 4), true},
        {Do("锁住文件", second, 2, 4), true},
        {Do("关闭文件", first), {}},
        {Do("关闭文件", second), {}},
        {Do("取读写位置", first), -1},
        {Do("是否在文件尾", 12345), true},
    });
}

TEST(DiskCommands, WholeFilesAndSearches) {
    const ScratchFolder folder;
    ExpectValues({
        {Do("写到文件", "a.txt", Bytes{1, 2}, Bytes{}, Bytes{3}), true},
        {Do("移动文件", "missing", "a.txt"), false},
        {Do("写到文件", "b.txt", Bytes{9}), true},
        {Do("移动文件", "a.txt", "b.txt"), true},
        {Do("移动文件", "b.txt", "b.txt"), true},
        {Do("读入文件", "b.txt"), Bytes{1, 2, 3}},
        {Do("取文件尺寸", "b.txt"), 3},
        {Do("取文件尺寸", "a.txt"), -1},
        {Do("取文件时间", "a.txt"), DateTime{kFirstDate}},
        {Do("创建目录", "d.txt"), true},
        {Do("文件是否存在", "d.txt"), false},
        {Do("取文件属性", "d.txt"), 16},
        {Do("寻找文件", "*.txt"), "b.txt"},
        {Do("寻找文件"), ""},
        {Do("寻找文件", "*.txt", 16), "d.txt"},
        {Do("寻找文件", kOmitted, 16), ""},
        {Do("改变驱动器", "*"), true},
        {Do("取磁盘总空间", "q"), -1},
    });
}

// Every name that one search finds, sorted and joined by "|".
std::string Found(const char* pattern, const Value& filter) {
    std::vector<std::string> names;
    for (Value name = Do("寻找文件", pattern, filter); !name.View().AsText().empty();
         name = Do("寻找文件", kOmitted, filter)) {
        names.emplace_back(name.View().AsText());
    }
    std::ranges::sort(names);
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : "|") + name;
    return joined;
}

TEST(DiskCommands, SearchesFilterByAttributes) {
    const ScratchFolder folder;
    const std::pair<const char*, int> files[] = {{"plain", 0}, {"read", 1}, {"hidden", 2}, {"system", 4}};
    for (const auto& [name, attributes] : files) {
        ASSERT_TRUE(Do("写到文件", name, Bytes{1}).View().AsBool());
        ASSERT_TRUE(Do("置文件属性", name, attributes).View().AsBool());
    }
    Do("创建目录", "dir");
    const std::pair<Value, const char*> cases[] = {
        {kOmitted, "hidden|plain|read|system"},
        {0, ""},  // every file here carries the archive bit, even once it was cleared
        {128, ""},
        {1, "read"},
        {2, "hidden"},
        {32, "hidden|plain|read|system"},
        {1 | 4, "read|system"},
        {16, ".|..|dir"},
        {-1, ".|..|dir|hidden|plain|read|system"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Found("*", cases[i].first), cases[i].second) << i;
    for (const auto& [name, attributes] : files) Do("置文件属性", name, 0);
}

}  // namespace
}  // namespace corl::test::values
