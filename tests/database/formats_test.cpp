/*
 * Pins down the bytes of the table, memo and index files, and the codes given when they are wrong.
 * One image written by hand serves three ways: the engine must produce it, must read it back, and
 * must refuse it once a single word is changed. Further tests damage files under an open table,
 * where errors appear only when an operation reaches the bad place. The last ones check which
 * definitions are accepted and how keys compare. A change of format therefore has to be made in
 * the image and in the offsets of the damage tables together.
 */
#include <cmath>

#include "database/fixture.h"

namespace corl::test {
namespace {

using namespace std::string_view_literals;
using enum DbFieldType;

// Zeros, but for the given pieces.
Bytes Spelled(std::size_t size, std::initializer_list<std::pair<int, std::string_view>> pieces) {
    Bytes bytes(size);
    // A piece without the sv suffix ends at its first NUL, so pieces with zeros inside need it.
    // Each piece must fit into size.
    for (const auto& [at, piece] : pieces) std::copy(piece.begin(), piece.end(), &bytes[at]);
    return bytes;
}

std::map<std::string, Bytes> HandWrittenFiles() {
    // A memo block holds 500 bytes after its three words, so the memo of 501 fills block 1 and
    // puts one byte into block 2.
    const std::string full(500, 'm');
    // The table file has two records of 13 bytes: a leading word, 2 for id, 3 for the text and 4
    // for the memo's first block. The leading word is 1 in the first record and -2 in the second.
    // In the index the second record comes first, because its id is -1 and the other's is 263, and
    // the letters of the keys are in upper case.
    return {
        {"t.HDB", Spelled(116 + 3 * 72 + 2 * 13, {{0, "KHDB\0\0\1\0"sv},
                                                  {16, "\2\0\0\0\3\0\0\0\x0D"sv},
                                                  {112, "\3"},
                                                  {116, "id"},
                                                  {136, "\2\0\0\0\4"sv},
                                                  {188, "\xC3\xFB"},
                                                  {208, "\x0A\0\0\0\6\0\0\0\3"sv},
                                                  {260, "m"},
                                                  {280, "\x0C\0\0\0\x09"sv},
                                                  {332,
                                                   "\1\0\0\0"
                                                   "\7\1"
                                                   "abc"
                                                   "\1\0\0\0"sv},
                                                  {345,
                                                   "\xFE\xFF\xFF\xFF"
                                                   "\xFF\xFF"
                                                   "z\0\0"
                                                   "\0\0\0\0"sv}})},
        {"t.HDT", Spelled(3 * 512, {{0, "KHDT\0\0\1\0"sv},
                                    {16, "\3"},
                                    {512, "\0\0\0\0\2\0\0\0\xF4\1"sv},
                                    {524, full},
                                    {1024, "\1\0\0\0\0\0\0\0\1\0\0\0m"sv}})},
        {"i.HNX", Spelled(2 * 512, {{0, "KHNX\0\0\1\0"sv},
                                    {20, "\1\0\0\0\2"sv},
                                    {36, "\1\0\0\0\0\2\0\0\5\0\0\0\2"sv},
                                    {52, "id"},
                                    {69, "\xC3\xFB"},
                                    {188, "\2\0\0\0\xFD\xFF\xFF\xFF"sv},
                                    {512,
                                     "\0\0\2\0"
                                     "\1\0\0\0\xFF\xFFZ\0\0"
                                     "\0\0\0\0\7\1ABC"sv}})},
    };
}

TEST(DbFormats, WritesTheHandWrittenBytes) {
    MemoryStorage storage;
    // The size of 9 does not matter for a Short, which takes 2 bytes. The empty name ends the
    // list, so "ignored" does not become a field.
    const DbFieldDef fields[] = {{"id", Short, 9}, {"名", Text, 3}, {"m", Memo}, {"", Int}, {"ignored", Int}};
    ASSERT_EQ(CDbTable::Create("t", fields, storage), 0);
    CDbTable table(storage);
    ASSERT_EQ(table.Open("t"), 0);
    ASSERT_EQ(table.CreateIndex("i", Names{"ID", "名"}, DbSortMode::Plain, kIndexIgnoresCase), 0);
    const std::string memo(495, 'm');
    // The text is cut to the three bytes of its field.
    const DbFieldValue first[] = {{0, AsBytes("\7\1")}, {1, AsBytes("abcdef")}, {2, AsBytes(memo)}};
    const DbFieldValue second[] = {{0, AsBytes("\xFF\xFF")}, {1, AsBytes("z")}};
    EXPECT_EQ(table.AppendRecord(first), 0);
    // 495 and 6 bytes make 501, which carries the memo over into a second block.
    EXPECT_EQ(table.AppendToField(2, AsBytes("mmmmmm")), 0);
    // The third write starts with a full record and then changes it, so the old key has to leave
    // the index. Emptying the memo gives back its block, and the file must shrink to the three
    // blocks of the image.
    EXPECT_EQ(table.AppendRecord(first), 0);
    EXPECT_EQ(table.ModifyRecord(second, true), 0);
    EXPECT_EQ(table.WriteField(2, {}), 0);

    for (auto& [name, bytes] : storage.files) {
        // The time of the last change is a number of days, and 0.01 of a day is about 14 minutes.
        // It is then set to zero, as in the image.
        EXPECT_NEAR(LoadAs<double>(&bytes[8]), CurrentDateTime().days, 0.01);
        StoreAs(&bytes[8], 0.0);
    }
    EXPECT_EQ(storage.files, HandWrittenFiles());
}

TEST(DbFormats, ReadsTheHandWrittenBytes) {
    MemoryStorage storage;
    storage.files = HandWrittenFiles();
    // Record 1 starts at 345 and its text at 351, so this is the byte after the NUL, which must
    // not show up in the value.
    storage.files["t.HDB"][353] = 'x';  // left over after a text's NUL
    // One byte more than two whole records. Opening for reading leaves it, while opening for
    // writing cuts the file back to 358.
    storage.files["t.HDB"].push_back(1);
    CDbTable table(storage);
    ASSERT_EQ(table.Open("t", true), 0);
    EXPECT_EQ(storage.files["t.HDB"].size(), 359u);
    // An empty index name is skipped.
    ASSERT_EQ(table.Open("t", false, FileShare::DenyNone, "", Names{"", "i"}), 0);
    EXPECT_EQ(storage.files["t.HDB"].size(), 358u);

    const auto read = [&](int field) {
        Bytes value;
        EXPECT_EQ(table.ReadField(field, value), 0);
        return std::string(AsChars(value));
    };
    EXPECT_EQ(read(1), "abc\0"sv);
    EXPECT_EQ(read(2), std::string(501, 'm') + '\0');
    // The lower case z finds the key stored as Z, since this index ignores case.
    const ByteView key[] = {AsBytes("\xFF\xFF"), AsBytes("z")};
    int record, bookmark;
    EXPECT_EQ(table.Seek(key, record), 0);
    ASSERT_EQ(record, 1);
    table.SetCurrentRecord(record);
    EXPECT_EQ(read(1), "z\0"sv);
    EXPECT_EQ(table.GetBookmark(bookmark), 0);
    EXPECT_EQ(bookmark, 2);
}

// The word is written over the four bytes at offset, and code is the error expected afterwards.
struct Damage {
    const char* file;
    int offset, word, code;
};

TEST(DbFormats, DamagedFilesDoNotOpenAndAreLeftAsTheyWere) {
    // Some words are wrong in themselves and others only against the rest. Four blocks at offset
    // 16 of the memo file, for example, do not fit its three blocks of 512 bytes.
    const Damage cases[] = {
        {"t.HDB", 0, 0, -22},         {"t.HDB", 4, 0x10001, -23},
        {"t.HDB", 16, -1, -22},       {"t.HDB", 16, 3, -48},
        {"t.HDB", 20, 0, -22},        {"t.HDB", 24, 0, -22},
        {"t.HDB", 24, 12, -22},       {"t.HDB", 112, 0x7FFFFFFF, -22},
        {"t.HDB", 136, 13, -22},      {"t.HDB", 140, 12, -22},
        {"t.HDB", 216, INT_MAX, -22}, {"t.HDT", 0, 0, -35},
        {"t.HDT", 4, 1, -36},         {"t.HDT", 16, 4, -37},
        {"t.HDT", 20, 3, -35},        {"t.HDT", 24, -1, -35},
        {"i.HNX", 0, 0, -31},         {"i.HNX", 4, 1, -32},
        {"i.HNX", 24, 3, -49},        {"i.HNX", 36, 2, -31},
        {"i.HNX", 44, 6, -31},        {"i.HNX", 52, 'q', -43},
        {"i.HNX", 188, 3, -54},       {"i.HNX", 192, -4, -53},
        {"i.HNX", 192, 10, -31},
    };
    for (const auto& [file, offset, word, code] : cases) {
        SCOPED_TRACE(testing::Message() << file << " " << offset);
        MemoryStorage storage;
        storage.files = HandWrittenFiles();
        // A successful open would cut off this extra byte, so equal files afterwards show that
        // nothing is repaired before the checks have passed.
        storage.files["t.HDB"].push_back(1);
        StoreAs(&storage.files[file][offset], word);
        const auto before = storage.files;
        CDbTable table(storage);
        EXPECT_EQ(table.Open("t", false, FileShare::DenyNone, "", Names{"i"}), code);
        EXPECT_FALSE(table.IsOpen());
        EXPECT_EQ(storage.files, before);
    }
}

using DbDamage = TableInMemory;

TEST_F(DbDamage, BrokenChainsAndTreesGiveTheirCodeAndAreLeftAsTheyWere) {
    // The memo takes blocks 1 to 3, with 500, 500 and 1 bytes. Seven keys are one too many for a
    // node, so nodes 1 and 2 are leaves and node 3, at 1536, is the root.
    Fill({{0, std::string(1001, 'a')}, {1}, {2}, {3}, {4}, {5}, {6}});
    const auto sound = storage.files;
    // The memo cases are a link back to block 1, a link past the end and a length above 500. The
    // index cases are an unknown kind, seven keys, a negative count, and a root whose first child
    // is past the end, the header or the root itself.
    const Damage cases[] = {
        {"t.HDT", 1536 + 4, 1, -59},  {"t.HDT", 1024 + 4, 4, -59},  {"t.HDT", 1024 + 8, 501, -59},
        {"i.HNX", 512, 0x30002, -31}, {"i.HNX", 512, 0x70000, -31}, {"i.HNX", 512, -0x10000, -31},
        {"i.HNX", 1536 + 4, 4, -31},  {"i.HNX", 1536 + 4, 0, -31},  {"i.HNX", 1536 + 4, 3, -31},
    };
    for (const auto& [file, offset, word, code] : cases) {
        SCOPED_TRACE(testing::Message() << file << " " << offset << " " << word);
        // The table stays open through the cases, so the good bytes are put back underneath it.
        for (const auto& [name, bytes] : sound) storage.files[name] = bytes;
        StoreAs(&storage.files[file][offset], word);
        const Bytes before = storage.files[file];
        if (code == -59) {
            Bytes value;
            EXPECT_EQ(Write(0, kMemo, AsBytes("short")), code);
            EXPECT_EQ(table.AppendToField(kMemo, AsBytes("more")), code);
            EXPECT_EQ(table.ReadField(kMemo, value), code);
            // The record must keep its memo link when the chain cannot be followed.
            EXPECT_EQ(storage.files["t.HDB"], sound.at("t.HDB"));
        } else {
            EXPECT_EQ(Seek(0), code - 1000);
            EXPECT_EQ(Write(0, kNumber, BytesOf(9)), code);  // the deletion fails, so nothing is inserted
        }
        EXPECT_EQ(storage.files[file], before);
    }
}

// An exclusive table reads its index in runs of nodes, but refuses a damaged one only when a search reaches it.
TEST_F(DbDamage, AnExclusiveTableRefusesOnlyTheDamagedNodeThatItReaches) {
    Rows rows;
    for (int i = 0; i < 40; ++i) rows.push_back({i});
    Fill(rows);
    Bytes& file = storage.files["i.HNX"];
    int lastLeaf = 0, itsFirstKey = -1;
    // Looks for the leaf with the largest first key, which is where 39 must be. Empty nodes are
    // passed over.
    for (int node = 1; node < WordAt(file, 24); ++node) {
        const int head = WordAt(file, node * 512), firstKey = WordAt(file, node * 512 + 8);
        if ((head & 0xFFFF) == 0 && head >> 16 > 0 && firstKey > itsFirstKey) lastLeaf = node, itsFirstKey = firstKey;
    }
    // Makes sure that there is more than one leaf, so that a search for 0 does not touch the
    // damaged one.
    ASSERT_GT(itsFirstKey, 0);
    StoreAs(&file[lastLeaf * 512], 0x70000);
    ASSERT_EQ(Open(table, FileShare::Exclusive), 0);
    EXPECT_EQ(Seek(0), 0);
    EXPECT_EQ(Seek(39), -1031);
    // An error in one search does not spoil the next.
    EXPECT_EQ(Seek(1), 1);
}

TEST_F(DbDamage, AFreeCountWithoutAFirstBlockMeansNoFreeBlocks) {
    Fill({{1, "one"}});
    // Claims one free block while the word for the first free one stays 0. Block 0 is the header,
    // so the new memo must go to the end of the file instead, and the last check also wants the
    // count put right.
    StoreAs(&storage.files["t.HDT"][20], 1);
    Fill({{2, "two"}});
    EXPECT_EQ(AllRows(), (Rows{{1, "one"}, {2, "two"}}));
    ExpectNoBlockLost();
}

TEST_F(DbDamage, LooseSeparatorsAndMissingEntriesAreBorne) {
    Fill({{1}, {2}, {3}, {5}, {6}, {7}, {8}});
    // A search for 5 is now sent to the first leaf, which ends at 3, and has to go on to the next
    // leaf to find record 3.
    StoreAs(&storage.files["i.HNX"][1536 + 8], 5);  // was 3, the first leaf's largest key
    EXPECT_EQ(Seek(5), 3);
    EXPECT_EQ(Seek(4), -1);
    // Removing the old key 5 has to cope with the same detour.
    EXPECT_EQ(Write(3, kNumber, BytesOf(9)), 0);
    EXPECT_EQ(Seek(5), -1);

    ASSERT_EQ(other.Open("t"), 0);  // without the index, which goes stale
    ASSERT_EQ(other.AppendBlank(), 0);
    // Record 7 has no entry in the index. Its old key is therefore not found, and the new one must
    // be inserted all the same.
    EXPECT_EQ(Write(7, kNumber, BytesOf(20)), 0);
    EXPECT_EQ(Seek(20), 7);
}

TEST(DbFormats, DefinitionsAreChecked) {
    MemoryStorage storage;
    // The last definition is the one that succeeds, and the checks below use its table. Names may
    // have 16 characters and texts 1024 bytes, and names that differ only in case are duplicates.
    const std::pair<std::vector<DbFieldDef>, int> tables[] = {
        {{}, -16},
        {{{"", Int}}, -16},
        {{{"1a", Int}}, -18},
        {{{"a2345678901234567", Int}}, -18},
        {{{"a", DbFieldType{13}}}, -17},
        {{{"a", Text, 1025}}, -19},
        {{{"a", Int}, {"A", Int}}, -20},
        {{{"a234567890123456", Text, 1024}, {"b", Text, 80}, {"c", Byte}, {"d", ByteSet}}, 0},
    };
    for (const auto& [fields, code] : tables) EXPECT_EQ(CDbTable::Create("t", fields, storage), code);

    CDbTable table(storage);
    EXPECT_EQ(table.CreateIndex("i", Names{"b"}), -27);
    EXPECT_EQ(table.Open("t", false, FileShare::DenyNone, "1"), -24);
    // Eleven names are too many even though they are empty.
    EXPECT_EQ(table.Open("t", false, FileShare::DenyNone, "", Names(11)), -34);
    EXPECT_EQ(table.Open("t", false, FileShare::DenyNone, "", Names{"i"}), -30);
    ASSERT_EQ(table.Open("t"), 0);
    // A key may have 80 bytes: b alone fits, but b with the one byte of c makes 81. The failing
    // lists come first, so that only the last one adds an index.
    const std::pair<Names, int> indexes[] = {{{}, -16},    {Names(9, "c"), -39}, {{""}, -18},       {{"d"}, -42},
                                             {{"x"}, -40}, {{"c", "C"}, -20},    {{"b", "c"}, -56}, {{"b"}, 0}};
    for (const auto& [names, code] : indexes) EXPECT_EQ(table.CreateIndex("i", names), code);
    // The name with its extension counts as the same index. The failed call leaves the earlier
    // table open with its one index.
    EXPECT_EQ(table.Open("t", false, FileShare::DenyNone, "", Names{"i", "i.HNX"}), -33);
    EXPECT_EQ(table.IndexCount(), 1);
    EXPECT_STREQ(DbErrorText(-16), "字段数目必须大于 0 ");
    EXPECT_STREQ(DbErrorText(-77), "未知错误");
}

TEST(DbFormats, KeysAreOrderedAsTheirIndexAsks) {
    struct Case {
        DbSortMode mode;
        std::uint32_t options;
        std::string_view a, b;
        int order;
    };
    constexpr auto kPlain = DbSortMode::Plain, kPinyin = DbSortMode::Pinyin, kFuzzy = DbSortMode::FuzzyPinyin;
    // Keys are cut to six bytes, so "abcde啊" loses the half character at its end and equals
    // "abcde". Option 1 folds only ASCII letters: it leaves full-width ones alone, and also a
    // second byte that looks like a letter. Option 2 skips spaces, full-width ones included.
    // Pinyin makes 长 and 常 equal by sound, and the fuzzy mode also joins zh with z.
    const Case cases[] = {
        {kPlain, 0, "ab", "abc", -1},       {kPlain, 0, "z", "啊", -1},   {kPlain, 0, "a\0x"sv, "a\0y"sv, 0},
        {kPlain, 0, "abcde啊", "abcde", 0}, {kPlain, 0, "5\x80", "5", 1}, {kPlain, 0, "\xFFz", "啊", -1},
        {kPlain, 1, "abc", "ABC", 0},       {kPlain, 1, "ａ", "Ａ", 1},   {kPlain, 1, "\x81\x61", "\x81\x41", 1},
        {kPlain, 2, "a　b", " a b", 0},     {kPinyin, 0, "张", "八", -1}, {kPinyin, 0, "八", "啊", -1},
        {kPinyin, 0, "长", "常", 0},        {kPinyin, 0, "张", "脏", -1}, {kFuzzy, 0, "张", "脏", 0},
        {kFuzzy, 0, "根林", "更您", 0},
    };
    const auto keyOf = [](DbIndexDesc& desc, std::string_view text) {
        // One text field at the start of the record, six bytes long.
        desc.fields = {{0, Text, 0, 6}};
        return desc.NormalizeKey(desc.RawKey(Spelled(8, {{0, text}})));
    };
    for (const auto& [mode, options, a, b, order] : cases) {
        DbIndexDesc desc{mode, options};
        EXPECT_EQ(desc.CompareKey(keyOf(desc, a).data(), keyOf(desc, b).data()), order) << a << " " << b;
    }
    DbIndexDesc pinyin{kPinyin};
    EXPECT_EQ(TextUpToNul(keyOf(pinyin, "张啊")), "\xB1\xC8\xD1\xB0");

    const auto compare = [](DbFieldType type, auto a, auto b) {
        // Passes the size of the C++ value, so plain integers can stand for the smaller types: on
        // a little-endian machine their low byte comes first.
        return CompareFieldValues(type, sizeof a, BytesOf(a).data(), BytesOf(b).data());
    };
    // In a negative date the fraction still counts forward from midnight. So -1.25 is six in the
    // morning and -1.75 is six in the evening of the same day.
    EXPECT_EQ(compare(DateTime, -1.25, -1.75), -1);
    // NaN sorts before every number and equals itself, which gives the index a fixed order for it.
    EXPECT_EQ(compare(Double, std::nan(""), -HUGE_VAL), -1);
    EXPECT_EQ(compare(Float, NAN, NAN), 0);
    EXPECT_EQ(compare(Byte, 200, 100), 1);
    EXPECT_EQ(compare(Logical, 1, 255), 0);
    EXPECT_EQ(compare(Long, -1LL, 1LL), -1);
    // Pointers compare as unsigned, so -1 is the largest.
    EXPECT_EQ(compare(SubPointer, -1, 1), 1);
}

}  // namespace
}  // namespace corl::test
