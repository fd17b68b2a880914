#include <gtest/gtest.h>

#include "corl/pinyin.h"
#include "platform/bytes.h"
#include "support/library.h"

namespace corl::test {
namespace {

// The development environment's array, which starts out in a block of its own pool.
class Alternatives {
public:
    Alternatives() = default;
    Alternatives(const Alternatives&) = delete;

    ~Alternatives() {
        using DeletingDestructor = void*(__thiscall*)(BufferLayout*, unsigned);
        for (BufferLayout* item : Items()) (*static_cast<const DeletingDestructor*>(item->operations))(item, 1);
        if (!IsInPool()) {
            EXPECT_TRUE(HeapFree(GetProcessHeap(), 0, array_.data));
        }
    }

    int Prepare(const std::string& query, char mode = ';', int fuzzy = 0) {
        return EXPORTED(PrepareComparePYQuickStr)(query.c_str(), &array_, mode, fuzzy);
    }
    int Match(const std::string& text, int fuzzy = 0) {
        return EXPORTED(ComparePYQuickStr)(text.c_str(), &array_, fuzzy);
    }

    bool IsInPool() const { return array_.data == poolBlock_; }
    std::span<BufferLayout*> Items() const {
        return {reinterpret_cast<BufferLayout**>(array_.data), array_.length / sizeof(void*)};
    }
    std::vector<Bytes> Contents() const {
        std::vector<Bytes> contents;
        for (const BufferLayout* item : Items()) contents.push_back(ToBytes(ViewBytes(item->data, item->length)));
        return contents;
    }

private:
    alignas(void*) std::uint8_t poolBlock_[512];
    BufferLayout array_{nullptr, poolBlock_, poolBlock_, sizeof poolBlock_, 0};
};

std::string Times(int count, std::string_view text) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

TEST(PinyinExports, QueriesSelectTexts) {
    const struct {
        const char* query;
        char mode;
        int fuzzy;
        std::vector<const char*> matching, others;
    } cases[] = {
        {"zhongguo", ';', 0, {"中国", "种过"}, {"中", "总国", "zhongguo", ""}},
        {"zg", ';', 0, {"中国", "祖国"}, {"中国人", "美国", "zg"}},
        {"zhg", ';', 0, {"中国", "祖国", "这很高"}, {"中"}},
        {"zongguo", ';', 0, {}, {"中国"}},
        {"zongguo", ';', 1, {"中国"}, {}},
        {"zongguo", ';', 2, {}, {"中国"}},
        {"lan", ';', 1, {"男", "蓝"}, {"狼"}},
        {"lan", ';', 0, {"蓝"}, {"男"}},
        {"xian", ';', 0, {"先", "西安"}, {"香"}},
        {"yan", ';', 1, {"延安", "言", "元"}, {}},
        {"yinhang", ';', 0, {"银行"}, {}},
        {"lv", ';', 0, {"绿", "路"}, {}},
        {"ae", ';', 0, {"啊鹅"}, {"爱鹅"}},
        {"ZHONG", ';', 0, {"zhong", "ZHong"}, {"中"}},
        {"z1_A国", ';', 0, {"中1_a国"}, {"中B_a国", "中1_a过"}},
        {"zh ong", ';', 0, {}, {"中", "zh ong"}},
        {"z，", ';', 0, {}, {"中，"}},
        {"vsgo", ':', 0, {"中国"}, {"总国"}},
        {"x;xd", ':', 0, {"形象"}, {}},
        {"hgv1", ':', 0, {}, {"恒中1"}},
        {"jvs1", ':', 0, {"安中1"}, {}},
        {"a", ':', 0, {}, {"啊"}},
        {"zg", '?', 0, {}, {"中国"}},
    };
    for (const auto& c : cases) {
        Alternatives alternatives;
        alternatives.Prepare(c.query, c.mode, c.fuzzy);
        for (const char* text : c.matching) EXPECT_EQ(alternatives.Match(text, c.fuzzy), 1) << c.query << text;
        for (const char* text : c.others) EXPECT_EQ(alternatives.Match(text, c.fuzzy), 0) << c.query << text;
    }
}

TEST(PinyinExports, SelectionNumberFollowsTheApostrophe) {
    const std::pair<const char*, int> cases[] = {{"zg", -1},   {"zg'1", 0},  {"zg'2", 1}, {"zg'9x", 8}, {"zg'a", 9},
                                                 {"zg'Z", 34}, {"zg''3", 0}, {"zg'0", 0}, {"zg'", 0}};
    for (const auto& [query, selection] : cases) {
        Alternatives alternatives;
        EXPECT_EQ(alternatives.Prepare(query), selection) << query;
        EXPECT_TRUE(alternatives.Match("中国")) << query;
    }
    EXPECT_EQ(Alternatives().Prepare("zg'2", '?'), -1);
}

TEST(PinyinExports, AlternativesHaveTheirLayoutAndEarlierOnesStayIntact) {
    Alternatives alternatives;
    alternatives.Prepare("ba7中");
    alternatives.Prepare("vs", ':');
    const std::vector<Bytes> expected = {{1, 5, 0, 0, 0, 4, 33, 'H', 0, 0xD6, 0xD0, 0},
                                         {2, 7, 0, 0, 0, 4, 33, 'H', 0, 0xD6, 0xD0, 0},
                                         {1, 2, 0, 0, 0, 1, 38},
                                         {1, 2, 0, 0, 0, 1, 40}};
    EXPECT_EQ(alternatives.Contents(), expected);
}

TEST(PinyinExports, LongQueriesEndAndOutgrowTheCallersPoolBlock) {
    Alternatives alternatives;
    alternatives.Prepare(Times(40, "xian") + "!");
    alternatives.Prepare(Times(5000, "xian") + "!");
    EXPECT_TRUE(alternatives.Items().empty());

    alternatives.Prepare(Times(40, "xian"));
    alternatives.Prepare("zhongguo");
    for (int i = 0; i < 128; ++i) alternatives.Prepare("A");
    EXPECT_FALSE(alternatives.IsInPool());
    EXPECT_TRUE(alternatives.Match(Times(40, "先")));
    EXPECT_TRUE(alternatives.Match("中国"));
}

// Each d after the initial d is uang or iang. The branches come first and their first reading last, and once a
// hundred readings are done, the forks on the way still branch, but no new fork does.
TEST(PinyinExports, BranchingStopsAfterAHundredReadings) {
    Alternatives alternatives;
    alternatives.Prepare(std::string(30, 'd'), ':');
    const auto spelled = [](std::uint8_t final) {
        Bytes alternative{1, 30, 0, 0, 0};
        for (int i = 0; i < 15; ++i) AppendBytes(alternative, Bytes{8, final});
        return alternative;
    };
    const std::vector<Bytes> contents = alternatives.Contents();
    ASSERT_EQ(contents.size(), 111u);
    EXPECT_EQ(contents.front(), spelled(37));
    EXPECT_EQ(contents.back(), spelled(36));
}

TEST(PinyinExports, TruthsAreSpelledInBothModes) {
    constexpr int kUntouched = 7;
    const struct {
        char mode;
        const char* text;
        int fuzzy, value;
    } cases[] = {{';', "jia", 0, 0},          {';', "zhen", 0, 1},
                 {';', "zeng", 1, 1},         {';', "zeng", 0, kUntouched},
                 {';', "Jia", 1, kUntouched}, {';', "jw", 0, kUntouched},
                 {':', "jw", 0, 0},           {':', "vf", 0, 1},
                 {':', "zg", 1, 1},           {':', "vg", 0, kUntouched},
                 {'?', "jia", 0, kUntouched}};
    for (const auto& c : cases) {
        std::int32_t value = kUntouched;
        EXPECT_EQ(EXPORTED(PYToBool)(c.mode, c.text, &value, c.fuzzy), c.value != kUntouched) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

}  // namespace
}  // namespace corl::test
