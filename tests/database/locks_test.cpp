/*
 * Checks which bytes of its file a table locks, what it answers when a second table object on the
 * same file is in the way, and what it leaves held afterwards. SetUp fills three records through
 * table and opens other beside it; a test then takes locks through one and acts through the other.
 * The storage in memory lists the ranges held by both and supplies the clock by which waits are
 * measured.
 */
#include "database/fixture.h"

namespace corl::test {
namespace {

class DbLocks : public TableInMemory {
protected:
    using Ranges = std::vector<std::pair<std::int64_t, std::int64_t>>;

    // A record is locked by its first byte alone; records count from 0.
    static constexpr int At(int record) { return kDataStart + record * kRecordLength; }
    Ranges Held() const { return storage.LocksOn("t.HDB"); }

    void SetUp() override {
        Fill({{1, "one"}, {2, "two"}, {3, "three"}});
        ASSERT_EQ(Open(other), 0);
    }
};

TEST_F(DbLocks, RegionsNestAndGiveWayToTheWholeFile) {
    for (const int record : {2, 2, 7}) EXPECT_EQ(table.LockRecord(record, true), 0);
    EXPECT_EQ(table.LockRecord(2, false), 0);
    EXPECT_EQ(table.LockCount(), 0);
    EXPECT_EQ(Held(), (Ranges{{16, 1}, {At(2), 1}, {At(7), 1}}));

    // An update locks just the gaps between the bytes already held; together the seven pieces run
    // without a hole from 0 up to 0x7FFFFFFF.
    EXPECT_EQ(table.BeginUpdate(), 0);
    EXPECT_EQ(Held(), (Ranges{{0, 16},
                              {16, 1},
                              {17, At(2) - 17},
                              {At(2), 1},
                              {At(2) + 1, At(7) - At(2) - 1},
                              {At(7), 1},
                              {At(7) + 1, 0x7FFFFFFF - At(7) - 1}}));
    EXPECT_EQ(table.EndUpdate(), 0);

    EXPECT_EQ(table.LockTable(), 0);
    // Under the table lock this is only noted: the byte itself is taken when UnlockTable gives up
    // the whole range, whereas byte 16 of the count, released meanwhile, is not taken again.
    EXPECT_EQ(table.LockRecord(3, true), 0);
    EXPECT_EQ(table.UnlockCount(), 0);
    EXPECT_EQ(Held(), (Ranges{{0, 0x7FFFFFFF}}));
    EXPECT_EQ(table.UnlockTable(), 0);
    EXPECT_EQ(Held(), (Ranges{{At(2), 1}, {At(3), 1}, {At(7), 1}}));
    EXPECT_EQ(table.UnlockTable(), -29);
    EXPECT_EQ(table.LockRecord(-1, true), -28);

    EXPECT_EQ(other.LockCount(), 0);
    const Ranges before = Held();
    // other holds byte 16, so both attempts fail, and they must leave the ranges as they found
    // them.
    EXPECT_EQ(table.LockTable(), -13);
    EXPECT_EQ(table.BeginUpdate(), -13);
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(table.UnlockAll(), 0);
    EXPECT_EQ(Held(), (Ranges{{16, 1}}));
}

TEST_F(DbLocks, UnlockingTheTableReportsAByteThatItCannotRetake) {
    // At 88 bytes a record this one starts near 2.64e9, beyond 0x7FFFFFFF, so other can lock its
    // byte despite the table lock. At would overflow its int here.
    constexpr int kBeyondTheWholeFile = 30'000'000;
    EXPECT_EQ(table.LockTable(), 0);
    EXPECT_EQ(table.LockRecord(kBeyondTheWholeFile, true), 0);
    EXPECT_EQ(other.LockRecord(kBeyondTheWholeFile, true), 0);
    EXPECT_EQ(table.UnlockTable(), -13);
    EXPECT_EQ(table.LockRecord(kBeyondTheWholeFile, false), -29);
}

TEST_F(DbLocks, WaitingLastsAsLongAsItWasSet) {
    const auto waited = [&](int seconds, auto attempt) {
        SetDbLockTimeout(seconds);
        EXPECT_EQ(GetDbLockTimeout(), std::max(seconds, -1));
        storage.clock = 0;
        EXPECT_EQ(attempt(), -13);
        // Rounds down to a tenth of a second, as the last try may come a little after the limit.
        return storage.clock / 100 * 100;
    };
    ASSERT_EQ(other.LockCount(), 0);
    EXPECT_EQ(waited(0, [&] { return table.AppendBlank(); }), 0u);
    EXPECT_EQ(waited(1, [&] { return table.AppendBlank(); }), 1000u);
    EXPECT_EQ(waited(0, [&] { return table.GoBottom(); }), 2000u);
    EXPECT_EQ(waited(-5, [&] { return table.GoBottom(); }), 2000u);
    EXPECT_EQ(waited(3, [&] { return table.GoBottom(); }), 3000u);
}

TEST_F(DbLocks, NothingIsReadAcrossAnotherProcesssLock) {
    DbFile aux(storage, "t.HDT", FileAccess::ReadWrite, FileShare::DenyNone);
    const DbFileLock header(aux, {0}), neighbour(aux, {1024});
    ASSERT_EQ(other.LockRecord(1, true), 0);
    table.GoTop();
    int record;
    // The match at record 0 ends the search before record 1, which other has locked; the search
    // without a match runs into it.
    EXPECT_EQ(table.Locate([&] { return Current().memo == "one"; }, record), 0);
    EXPECT_EQ(record, 0);
    EXPECT_EQ(table.Locate([] { return false; }, record), -13);
    // The chain keeps its length, so the locked header is not needed; 600 bytes take more blocks
    // and fail.
    EXPECT_EQ(Write(0, kMemo, AsBytes("same number of blocks")), 0);
    EXPECT_EQ(Write(0, kMemo, Bytes(600, 'x')), -13);
    EXPECT_EQ(Write(1, kNumber, BytesOf(5)), -13);
    EXPECT_EQ(table.AppendBlank(), 0);
    EXPECT_EQ(table.Pack(), -13);
    EXPECT_EQ(Held(), (Ranges{{At(1), 1}}));
}

TEST_F(DbLocks, ALockedIndexStopsAChangeBeforeItsFirstWrite) {
    DbFile index(storage, "i.HNX", FileAccess::ReadWrite, FileShare::DenyNone);
    const DbFileLock lock(index, kWholeFile);
    EXPECT_EQ(Write(0, kMemo, AsBytes("in no index")), 0);
    const auto before = storage.files;
    const int five = 5;
    const DbFieldValue values[] = {{kNumber, BytesOf(five)}, {kMemo, AsBytes("new")}};
    const auto same = [&] { return DbFieldValues(values); };
    // The braces evaluate the calls in order before the loop checks their codes. Though the memo
    // is in no index, a change that also touches an indexed field must fail as a whole, before its
    // memo is written.
    for (const int code :
         {table.WriteField(kNumber, BytesOf(five)), table.ModifyRecord(values), table.AppendRecord(values),
          table.Replace({}, {{kNumber}}, same), table.Replace([] { return true; }, {{kNumber}}, same),
          table.AppendFrom(table, {}, {{kNumber}}), table.Pack(0, 1), table.Zap()}) {
        EXPECT_EQ(code, -13);
    }
    EXPECT_EQ(table.Reindex(), -28);
    EXPECT_EQ(storage.files, before);
    EXPECT_EQ(Held(), Ranges{});
}

TEST_F(DbLocks, ASharedTableRemembersNothingAcrossLocks) {
    EXPECT_EQ(AllRows().size(), 3u);
    EXPECT_EQ(Seek(0), -1);
    for (int i = 0; i < 9; ++i) ASSERT_EQ(other.AppendBlank(), 0);
    EXPECT_EQ(table.GetRecordCount(), 12);
    // The nine blank records hold 0 at records 3 to 11, and the last is found although table had
    // read and searched the file before they came.
    EXPECT_EQ(Seek(0, 11), 11);
}

}  // namespace
}  // namespace corl::test
