/*
 * Compares a table, its index and its memo blocks with plain rows kept in the test, through long
 * random runs, on trees of chosen shapes and after failing writes. The files live in storage in
 * memory, so a test can read their words, restore a copy or have the beforeChange hook throw at a
 * chosen write. The rows read back and the index are then set against the expected rows; the
 * interruption tests repeat a change once for each write it makes and rebuild the index before
 * they compare.
 */
#include <random>

#include "database/fixture.h"

namespace corl::test {
namespace {

// distinctKeys sets how many keys a band holds: 2 puts about 150 of 300 rows under one key, 5000
// leaves few rows that share one.
struct Scenario {
    FileShare share;
    int distinctKeys;
};

class DbModel : public TableInMemory, public testing::WithParamInterface<Scenario> {
protected:
    int Below(int limit) { return random_() % limit; }
    std::string AnyMemo() { return Below(3) ? "" : std::string(Below(1700), 'a' + Below(26)); }

    void AppendOne(int number) {
        rows.push_back({number, AnyMemo()});
        ASSERT_EQ(Append(rows.back()), 0);
    }

    // Write moves the table to the record, and the memo call after it acts on that current record,
    // so the number has to be written first. One time in four the text is appended, which must
    // keep the old part.
    void ChangeOne(int number) {
        const int record = Below(rows.size());
        Row& row = rows[record];
        const std::string memo = AnyMemo();
        ASSERT_EQ(Write(record, kNumber, BytesOf(row.number = number)), 0);
        if (Below(4) == 0) {
            row.memo += memo;
            ASSERT_EQ(table.AppendToField(kMemo, AsBytes(memo)), 0);
        } else {
            ASSERT_EQ(table.WriteField(kMemo, AsBytes(row.memo = memo)), 0);
        }
    }

    // The expected answer is the first matching row from the starting record on, found by a plain
    // scan. With numbers 5, 7, 5 a search for 5 from record 1 has to give 2, so among equal keys
    // the record decides.
    void SeekOne(int number) {
        const int from = Below(rows.size());
        const auto found =
            std::find_if(rows.begin() + from, rows.end(), [&](const Row& row) { return row.number == number; });
        ASSERT_EQ(Seek(number, from), found == rows.end() ? -1 : found - rows.begin());
    }

    void ExpectAgreement() {
        ExpectIndexOf(rows);
        ExpectNoBlockLost();
    }

    Rows rows;

private:
    std::mt19937 random_{7};
};

// Keys wander from one band to another, so that whole subtrees empty while others split.
TEST_P(DbModel, RandomOperationsAgreeWithAVectorOfRows) {
    ASSERT_EQ(Open(table, GetParam().share), 0);
    for (const int band : {0, 2, 1, -1, 1}) {
        const auto anyKey = [&] { return band * 10'000 + Below(GetParam().distinctKeys); };
        while (rows.size() < 300) AppendOne(anyKey());
        // 1200 random changes miss a given one of 300 rows with a chance of about e^-4, so some
        // five rows keep a key of an earlier band while the rest move to the new one.
        for (int step = 0; step < 1200 && !HasFailure(); ++step) {
            ChangeOne(anyKey());
            SeekOne(anyKey());
            if (step % 40 == 0) ExpectAgreement();
        }
        ASSERT_EQ(AllRows(), rows);

        const int first = Below(200), count = Below(40);
        ASSERT_EQ(table.Pack(first, count), 0);
        rows.erase(rows.begin() + first, rows.begin() + first + count);
        ASSERT_EQ(table.MarkDeleted([&] { return Current().memo.size() % 7 == 1; }, true), 0);
        ASSERT_EQ(table.Pack(), 0);
        std::erase_if(rows, [](const Row& row) { return row.memo.size() % 7 == 1; });
        ASSERT_EQ(AllRows(), rows);
        ExpectAgreement();
    }
    ASSERT_EQ(table.Zap(), 0);
    rows.clear();
    ExpectAgreement();
}

INSTANTIATE_TEST_SUITE_P(Db, DbModel,
                         testing::Values(Scenario{FileShare::DenyNone, 2}, Scenario{FileShare::Exclusive, 30},
                                         Scenario{FileShare::Exclusive, 5000}));

using DbTree = TableInMemory;

TEST_F(DbTree, SplitsAtTheSeventhKeyAndShrinksBackToALeaf) {
    Fill({{1}, {2}, {3}, {4}, {5}, {6}, {7}});
    const Bytes& file = storage.files["i.HNX"];
    // Word 36 names the root, and a node starts at 512 times its number, so root 3 lies at 1536.
    // The upper halves of the nodes' first words are 3, 4 and 1: two leaves share the seven keys
    // below a root with one.
    const int words[] = {WordAt(file, 36), WordAt(file, 512), WordAt(file, 1024), WordAt(file, 1536),
                         WordAt(file, 1544)};
    EXPECT_EQ(std::vector(words, words + 5), (std::vector{3, 0x30000, 0x40000, 0x10001, 3}));

    DbFile records(storage, "t.HDB", FileAccess::Read, FileShare::DenyNone);
    const auto index = CDbIndex::Open(storage, "i.HNX", DbTableLayout::Read(records));
    const auto keyOf = [](int number) {
        return DbKey{static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8)};
    };
    // The first seven pairs are in the tree already. Insert answers 0 without doubling them, or
    // the 700 deletions below would not empty it.
    for (int record = 0; record < 700; ++record) ASSERT_EQ(index->Insert(keyOf(record + 1), record), 0);
    EXPECT_EQ(index->Delete(keyOf(1), 5), -58);
    // 3 and 700 have no common factor, so i * 3 % 700 meets each record once, in the order 0, 3 up
    // to 699, then 2, 5 and so on, which thins the leaves everywhere instead of emptying them from
    // one end.
    for (int i = 0; i < 700; ++i) ASSERT_EQ(index->Delete(keyOf(i * 3 % 700 + 1), i * 3 % 700), 0);
    EXPECT_EQ(WordAt(file, WordAt(file, 36) * 512), 0);
    ExpectIndexOf({});
}

TEST_F(DbTree, AnInnerNodeBetweenFullOnesBorrowsFromThem) {
    // Six keys fill a leaf and seven children an inner node: 42 records lie under a lowest inner
    // node and 294 under the next, so the 588 rows make two such subtrees.
    constexpr int kUnderLowestInner = 6 * 7, kUnderNext = kUnderLowestInner * 7;
    Rows rows;
    for (int i = 0; i < 2 * kUnderNext; ++i) rows.push_back({i});
    Fill(rows);
    ASSERT_EQ(table.Reindex(), 0);  // which fills every node
    // A first child borrows from the right; a last one from the left, and then its bound lies further up.
    for (const int first : {0, kUnderNext - kUnderLowestInner}) {
        // Adding 1000 moves a key past the largest original one, 587, so the 42 records of one
        // inner node leave it one by one. In the second round these are 293 down to 252, those of
        // the last child.
        for (int record = first + kUnderLowestInner - 1; record >= first && !HasFailure(); --record) {
            ASSERT_EQ(Write(record, kNumber, BytesOf(rows[record].number += 1000)), 0);
            ExpectIndexOf(rows);
        }
    }
}

TEST_F(DbTree, KeysBeyondWhatIsSortedInMemoryAreInsertedAfterwards) {
    constexpr int kCount = 192'000;
    Bytes& file = storage.files["t.HDB"];
    // The records are written straight into the file's bytes, so the count at 16 has to be set to
    // match; the number field starts 4 bytes into a record.
    file.resize(kDataStart + kCount * kRecordLength);
    StoreAs(&file[16], kCount);
    // Numbers repeat after 191,000: the last thousand records hold 0 to 999 again. Thus 999 is
    // found first at record 999 and, from record 1000 on, at 191,999.
    for (int record = 0; record < kCount; ++record)
        StoreAs(&file[kDataStart + record * kRecordLength + 4], record % 191'000);
    ASSERT_EQ(table.Reindex(), 0);
    for (const int number : {0, 999, 190'600, 190'999}) EXPECT_EQ(Seek(number), number);
    EXPECT_EQ(Seek(999, 1000), kCount - 1);
}

// The promise: whichever write fails, and whether or not any after it succeeds.
class DbInterruption : public TableInMemory {
protected:
    using Change = std::function<int()>;

    void ExpectPromiseKept(const Change& change, const std::set<int>& mayChange) {
        for (const bool isKill : {false, true}) {
            // Ends when the change gets through with fewer writes than failing, so each write has
            // had its turn, whatever their number.
            for (int failing = 1; !HasFailure(); ++failing) {
                SCOPED_TRACE(testing::Message() << "write " << failing << (isKill ? " and all later ones" : ""));
                if (!Interrupt(change, failing, isKill)) break;
                ExpectSurvival(mayChange);
            }
        }
    }

    void SetUp() override {
        // Memo lengths run 0, 400, 800, 1200. Emptying 2, 14 and 6, of 800 each, leaves freed
        // blocks in the starting files, so the changes meet reused space too.
        for (int i = 0; i < 18; ++i) Fill({{i, std::string(i % 4 * 400, 'a' + i)}});
        for (const int record : {2, 14, 6}) ASSERT_EQ(Write(record, kMemo, {}), 0);
        rows_ = AllRows();
        start_ = storage.files;
    }

private:
    bool Interrupt(const Change& change, int failing, bool isKill) {
        table.Close();
        storage.files = start_;
        EXPECT_EQ(Open(table, isKill ? FileShare::DenyNone : FileShare::Exclusive), 0);
        int writes = 0;
        storage.beforeChange = [&](const std::string&) {
            if (++writes == failing || (isKill && writes > failing)) throw FileError(FileCause::DiskFull);
        };
        const int code = change();
        // The hook is still set while the table closes, so a write put off until then would fail
        // after code was already 0 and break the check below. The hook is replaced before writes,
        // which it holds by reference, goes out of scope.
        table.Close();
        storage.beforeChange = [](const std::string&) {};
        EXPECT_EQ(code != 0, writes >= failing);
        return writes >= failing;
    }

    void ExpectSurvival(const std::set<int>& mayChange) {
        const int code = Open(table);
        // An interrupted change may leave the index marked unfinished by a 0 in its first word.
        // The table is then opened without it, and the index is built anew from the records.
        ASSERT_TRUE(code == 0 || (code == -31 && WordAt(storage.files["i.HNX"], 0) == 0)) << code;
        ASSERT_EQ(table.Open("t"), 0);
        ASSERT_EQ(table.CreateIndex("i", Names{"n", "pad"}), 0);
        Rows rows = AllRows();
        ExpectIndexOf(rows);
        for (const Row& row : rows_) {
            EXPECT_TRUE(mayChange.contains(row.number) || std::count(rows.begin(), rows.end(), row)) << row.number;
        }
        // No block is handed out twice afterwards, even after more freeing and trimming.
        Fill({rows.emplace_back(Row{99})});
        for (const int size : {5000, 0, 600, 9000}) {
            rows.back().memo.assign(size, 'z');
            ASSERT_EQ(Write(rows.size() - 1, kMemo, AsBytes(rows.back().memo)), 0);
            ASSERT_EQ(AllRows(), rows);
        }
    }

    Rows rows_;
    std::map<std::string, Bytes> start_;
};

TEST_F(DbInterruption, RecordsSurviveEveryFailedWrite) {
    const std::string big(4200, 'B');
    const auto all = [] { return true; };
    const int pad[] = {kPad};
    const DbFieldValue blank[] = {{kPad, AsBytes("\xFF")}};
    ExpectPromiseKept([&] { return Append({50, big}); }, {});
    ExpectPromiseKept([&] { return Write(3, kMemo, AsBytes(big)); }, {3});
    ExpectPromiseKept([&] { return Write(15, kMemo, AsBytes("small")); }, {15});
    // a ?: b gives the first code unless it is 0, so the second change runs only after a success.
    ExpectPromiseKept([&] { return Write(17, kMemo, {}) ?: Write(15, kMemo, {}); }, {15, 17});
    ExpectPromiseKept([&] { return table.Goto(5), table.AppendToField(kMemo, AsBytes(big)); }, {5});
    ExpectPromiseKept([&] { return table.Replace(all, pad, [&] { return DbFieldValues(blank); }) ?: table.Zap(); },
                      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    // Writes gathered for a chunk: a chain is freed only once no record on the disk names it.
    const int padAndMemo[] = {kPad, kMemo};
    const DbFieldValue emptied[] = {{kPad, AsBytes("\xFE")}, {kMemo, {}}};
    const auto some = [&] { return Current().number % 3 != 0; };
    ExpectPromiseKept(
        [&] {
            return table.Replace(
                some, padAndMemo, [&] { return DbFieldValues(emptied); }, true);
        },
        {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17});
    ExpectPromiseKept([&] { return table.MarkDeleted(some, true, true) ?: table.Pack(); },
                      {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17});
    ExpectPromiseKept([&] { return Write(0, kNumber, BytesOf(70)); }, {0});
    ExpectPromiseKept(
        [&] {
            return table.AppendFrom(table, [&] { return Current().number > 14; }, {{kNumber, kMemo}});
        },
        {});
    ExpectPromiseKept([&] { return table.Pack(3, 5); }, {3, 4, 5, 6, 7});
    ExpectPromiseKept([&] { return table.Reindex(); }, {});
}

using DbFailures = TableInMemory;

TEST_F(DbFailures, AFieldWhoseChainCannotBeStoredKeepsItsValue) {
    Fill({{1, "old"}});
    storage.beforeChange = [](const std::string& path) {
        if (path == "t.HDT") throw FileError(FileCause::DiskFull);
    };
    const std::string big(900, 'b');
    const int two = 2;
    // The fields are stored one by one: the memo fails and keeps "old", yet the number after it
    // becomes 2, and the code still reports the failure.
    const DbFieldValue values[] = {{kMemo, AsBytes(big)}, {kNumber, BytesOf(two)}};
    EXPECT_EQ(table.ModifyRecord(values), -14);
    EXPECT_EQ(Append({3, "new"}), -14);
    EXPECT_EQ(AllRows(), (Rows{{2, "old"}, {3, ""}}));
    ExpectIndexOf(AllRows());
}

TEST_F(DbFailures, AnUnfinishedIndexIsNoIndex) {
    Fill(Rows(20, {1}));
    for (int failing = 1;; ++failing) {
        ASSERT_EQ(table.Open("t"), 0);
        storage.beforeChange = [left = failing](const std::string&) mutable {
            if (--left == 0) throw FileError(FileCause::HardIo);
        };
        const int code = table.CreateIndex("i", Names{"n", "pad"});
        ASSERT_EQ(Open(other), code == 0 ? 0 : -31);
        if (code == 0) break;
        EXPECT_EQ(code, -11);
    }
}

TEST_F(DbFailures, AReadOnlyTableChangesNoFile) {
    Fill({{1, "one"}, {2, "two"}});
    ASSERT_EQ(Open(table, FileShare::Exclusive, true), 0);
    storage.beforeChange = [](const std::string& path) { ADD_FAILURE() << path; };
    const auto all = [] { return true; };
    const DbFieldValue values[] = {{kMemo, AsBytes("changed")}};
    const auto same = [&] { return DbFieldValues(values); };
    for (const int code :
         {table.WriteField(kMemo, {}), table.ModifyRecord(values), table.AppendToField(kMemo, AsBytes("x")),
          table.AppendRecord(values), table.MarkDeleted({}, true), table.MarkDeleted(all, true),
          table.Replace({}, {{kMemo}}, same), table.Replace(all, {{kMemo}}, same), table.Pack(0, 1), table.Zap(),
          table.AppendFrom(table, {}, {{kMemo}}), table.RenameField(0, "x")}) {
        EXPECT_EQ(code, -6);
    }
}

TEST_F(DbFailures, NothingWrapsAtThirtyTwoBits) {
    Fill({{1}, {2}, {3}});
    // A skip stops one past the end, here at 3, or before the first record, and answers 0; only a
    // further step in the same direction is an error.
    EXPECT_EQ(table.Skip(INT_MAX), 0);
    EXPECT_EQ(table.CurrentRecord(), 3);
    EXPECT_EQ(table.Skip(1), -26);
    EXPECT_EQ(table.Skip(INT_MIN), 0);
    EXPECT_EQ(table.Skip(-1), -25);
    // Cut to 32 bits, the offset would fall on record 0 and overwrite it.
    EXPECT_EQ(Write(1 << 29, kNumber, BytesOf(9)), -60);  // 88 times that is a multiple of 2^32
    DbFile file(storage, "t.HDB", FileAccess::ReadWrite, FileShare::DenyNone);
    storage.beforeChange = [](const std::string& path) { ADD_FAILURE() << path; };
    EXPECT_EQ(DbAttempt(kDbUnknown, [&] { file.Write(kMaxSize - 1, AsBytes("ab")); }), -14);
}

TEST_F(DbFailures, ATableClosedInMidScanEndsIt) {
    Fill({{1}, {2}, {3}});
    const int nine = 9;
    const DbFieldValue values[] = {{kNumber, BytesOf(nine)}};
    // Closes the table while its second record is being tested; the change to the first is kept
    // and indexed, the other two stay as they were.
    const auto closesAtSecond = [&] { return table.CurrentRecord() == 1 ? table.Close() : void(), true; };
    EXPECT_EQ(table.Replace(closesAtSecond, {{kNumber}}, [&] { return DbFieldValues(values); }), -27);
    ASSERT_EQ(Open(table), 0);
    EXPECT_EQ(AllRows(), (Rows{{9}, {2}, {3}}));
    ExpectIndexOf(AllRows());
}

}  // namespace
}  // namespace corl::test
