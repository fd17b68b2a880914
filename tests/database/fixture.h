// A small table in memory, and judges of its files that share no code with the engine.
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "database/table.h"
#include "support/memory_storage.h"

namespace corl::test {

using Names = std::vector<std::string>;

// Checks the last of the four bytes with at(), then steps back to the first, so a word that runs
// past the end throws instead of being read.
inline int WordAt(const Bytes& file, std::size_t offset) { return LoadAs<int>(&file.at(offset + 3) - 3); }

struct Row {
    friend bool operator==(const Row&, const Row&) = default;
    // Prints only the size of the memo, as some are long.
    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.number << "/" << row.memo.size(); }

    int number;
    std::string memo = "";
};
using Rows = std::vector<Row>;

// The table "t" has the fields n (an integer), pad (76 bytes of text) and memo. Its index "i" is over n and pad,
// which leaves room for only six keys in a node.
class TableInMemory : public testing::Test {
protected:
    static constexpr int kNumber = 0, kPad = 1, kMemo = 2;
    // 116 bytes of header and 72 for each field come before the records. A record is a leading
    // word of 4 bytes, then 4 for n, 76 for pad and 4 for the memo's first block.
    static constexpr int kDataStart = 116 + 3 * 72, kRecordLength = 88;

    TableInMemory() {
        const DbFieldDef fields[] = {
            {"n", DbFieldType::Int}, {"pad", DbFieldType::Text, 76}, {"memo", DbFieldType::Memo}};
        EXPECT_EQ(CDbTable::Create("t", fields, storage), 0);
        EXPECT_EQ(table.Open("t"), 0);
        EXPECT_EQ(table.CreateIndex("i", Names{"n", "pad"}), 0);
    }
    // The timeout is set by a free function and so outlives the tables; this stops one test's
    // value from reaching the next.
    ~TableInMemory() override { SetDbLockTimeout(0); }

    static int Open(CDbTable& which, FileShare share = FileShare::DenyNone, bool readOnly = false) {
        return which.Open("t", readOnly, share, "", Names{"i"});
    }

    int Append(const Row& row) {
        // Leaves pad out, so keys differ only in n.
        const DbFieldValue values[] = {{kNumber, BytesOf(row.number)}, {kMemo, AsBytes(row.memo)}};
        return table.AppendRecord(values);
    }

    void Fill(const Rows& rows) {
        for (const Row& row : rows) ASSERT_EQ(Append(row), 0);
    }

    int Write(int record, int field, ByteView value) {
        table.SetCurrentRecord(record);
        return table.WriteField(field, value);
    }

    Row Current() {
        Bytes number(4), memo;
        EXPECT_EQ(table.ReadField(kNumber, number), 0);
        EXPECT_EQ(table.ReadField(kMemo, memo), 0);
        return {LoadAs<int>(number.data()), std::string(TextUpToNul(memo))};
    }

    Rows AllRows() {
        Rows rows;
        // Relies on Scan making each record current before it calls back.
        EXPECT_EQ(table.Scan({}, [&](ByteView) { rows.push_back(Current()); }), 0);
        return rows;
    }

    // The record, or the error code less 1000.
    int Seek(int number, int from = 0) {
        // The empty second part stands for the pad that Append leaves blank. A search that finds
        // nothing gives -1, while error -31 becomes -1031, so the two cannot be confused.
        const ByteView key[] = {BytesOf(number), {}};
        table.SetCurrentRecord(from);
        int record;
        const int code = table.Seek(key, record);
        return code == 0 ? record : code - 1000;
    }

    // Checks the whole index file, and that it holds just these rows.
    void ExpectIndexOf(const Rows& rows) {
        // The rows must be in record order, since a row's position is taken as its record number.
        const Bytes& file = storage.files["i.HNX"];
        std::set<int> seen;
        std::vector<std::pair<int, int>> entries, expected;
        std::set<int> leafDepths;
        const std::function<void(int, int)> walk = [&](int node, int depth) {
            // A node reached twice means a loop or a shared child, and stopping here also keeps
            // the walk finite.
            ASSERT_TRUE(seen.insert(node).second);
            // The first word holds the kind in its low half, 0 for a leaf and 1 for an inner node,
            // and the number of keys in its high half.
            const int at = node * 512, kind = WordAt(file, at) & 0xFFFF, count = WordAt(file, at) >> 16;
            // Only a root that is itself a leaf may be empty.
            ASSERT_TRUE(kind <= 1 && count <= 6 && (count > 0 || depth + kind == 0)) << "node " << node;
            // An inner node has one child more than it has keys. With six keys that is 4 + 504 +
            // 4, exactly 512. The bytes after the used part must be zero.
            const int used = 4 + count * 84 + kind * 4;
            ASSERT_EQ(std::count(&file[at] + used, &file[at] + 512, 0), 512 - used);
            if (kind == 0) leafDepths.insert(depth);
            for (int i = 0, slot = at + 4; i < count + kind; ++i, slot += 84) {
                if (kind == 0) entries.emplace_back(WordAt(file, slot + 4), WordAt(file, slot));
                if (kind == 1) walk(WordAt(file, slot), depth + 1);
                // A separator must equal the largest key below the child before it, which is the
                // last entry collected so far. The last child has none.
                ASSERT_TRUE(i == count || WordAt(file, slot + 4) == entries.back().first) << "separator in " << node;
            }
        };
        walk(WordAt(file, 36), 0);
        // Sorting pairs puts equal numbers in order of their records.
        for (int record = 0; record < std::ssize(rows); ++record) expected.emplace_back(rows[record].number, record);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entries, expected);
        EXPECT_EQ(leafDepths.size(), 1u);
        ExpectRestFree(file, seen, 24, 4);
    }

    // Checks that every block is in one chain or in the free list, with its link back.
    void ExpectNoBlockLost() {
        const Bytes &file = storage.files["t.HDT"], &records = storage.files["t.HDB"];
        std::set<int> seen;
        for (std::size_t at = kDataStart + 84; at < records.size(); at += kRecordLength) {
            // Starts at the record's memo word. In a block the first word links back, with 0 in
            // the first block, and the second links on.
            for (int block = WordAt(records, at), previous = 0; block != 0;) {
                ASSERT_TRUE(seen.insert(block).second);
                ASSERT_EQ(WordAt(file, block * 512), previous);
                previous = std::exchange(block, WordAt(file, block * 512 + 4));
            }
        }
        ExpectRestFree(file, seen, 16, 0);
    }

    // Declared before the tables so that it outlives them; both work on the same files.
    MemoryStorage storage;
    CDbTable table{storage}, other{storage};

private:
    // Takes seen by value, as it adds the free units to its own copy. From countsAt on, the header
    // holds the total, the number of free units and the first free one.
    static void ExpectRestFree(const Bytes& file, std::set<int> seen, int countsAt, int linksAt) {
        const int total = WordAt(file, countsAt), inUse = seen.size();
        EXPECT_EQ(file.size(), total * 512u);
        // The last unit must be in use, unless only the header is left.
        EXPECT_TRUE(total == 1 || seen.contains(total - 1)) << "the file was not trimmed";
        for (int unit = WordAt(file, countsAt + 8), previous = 0; unit != 0;) {
            ASSERT_TRUE(seen.insert(unit).second);
            ASSERT_TRUE(previous == 0 || WordAt(file, unit * 512 + linksAt) == previous);
            previous = std::exchange(unit, WordAt(file, unit * 512 + linksAt + 4));
        }
        // Unit 0 is the header, so used and free units together are one fewer than the total.
        EXPECT_EQ(std::ssize(seen), total - 1);
        EXPECT_EQ(std::ssize(seen) - inUse, WordAt(file, countsAt + 4));
    }
};

}  // namespace corl::test
