// Our side runs as programs, through the interpreter, which open the table and start with nothing cached. So SQLite's
// timed work opens the database too. It gets exclusive locking, no journal, no syncing and prepared statements, but no
// enclosing transaction, since each of our commands writes its changes too.
#include <sqlite3.h>

#include <atomic>

#include "bench.h"
#include "database/table.h"
#include "support/program.h"

namespace corl::bench {
namespace {

using namespace test;

constexpr int kRecords = 100'000, kSeeks = 20'000, kRuns = 5;
constexpr int kStride = 7919;  // shares no factor with kRecords, so its multiples scatter over all keys

// For i from 1 to 100,000 this gives each number from 0 to 99,999 once: 1 gives 7,919, 13 gives
// 102,947 % 100,000 = 2,947, and 100,000 gives 0. The largest product, 791,900,000, still fits in
// an int.
int KeyOf(int i) { return i * kStride % kRecords; }

void Require(bool condition) {
    if (!condition) throw std::logic_error("a wrong result");
}

class Sqlite {
public:
    explicit Sqlite(std::string path) : path_(std::move(path)) { Reopen(); }

    // A new connection, whose cache is empty.
    void Reopen() {
        // The old connection must close first, because under exclusive locking it holds its lock
        // on the file until then. sqlite3_close refuses while a statement is not finalized, which
        // is why Repeat finalizes its own.
        connection_.reset();
        sqlite3* opened;
        Require(sqlite3_open(path_.c_str(), &opened) == SQLITE_OK);
        connection_.reset(opened);
        // These settings belong to the connection, not to the file, so each new connection needs
        // them again.
        Execute("pragma locking_mode = exclusive; pragma journal_mode = off; pragma synchronous = off");
    }

    // The median time of work that begins with opening the database.
    double TimeOf(const std::function<void()>& work, const std::function<void()>& prepare = {}) {
        // `prepare` works on the connection that the previous run left open; the timed part then
        // replaces it.
        return MedianTime(
            [&] {
                Reopen();
                work();
            },
            kRuns, prepare);
    }

    void Execute(const char* sql) {
        // Without a callback the rows of a select are dropped, but it is still stepped to its end,
        // so its whole work is timed.
        Require(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
    }

    // Steps a statement once for each number from 1 to the count.
    template <class Bind>
    void Repeat(const char* sql, int count, int expected, Bind bind) {
        sqlite3_stmt* statement;
        Require(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
        // One prepared statement serves all turns, and the reset makes it ready to run again. An
        // insert is expected to give SQLITE_DONE, and a select SQLITE_ROW, of which only the first
        // row is fetched.
        for (int i = 1; i <= count; ++i) {
            bind(statement, i);
            Require(sqlite3_step(statement) == expected);
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    }

private:
    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_{nullptr, sqlite3_close};
};

// Times a program on the table, which it finds open and exclusive. Any failed command spoils the result.
double TimeOf(const std::string& path, const char* index, const std::function<Block(const Expr& i)>& body,
              const std::function<void()>& prepare = {}) {
    Program program;
    const Expr none = Omitted();
    program.Main().Body({Cmd("打开", path, none, none, Const("禁止读写"), none, none, index),
                         body(program.Main().Local(kIntType)), Return(Cmd("取错误码"))});
    const Bytes image = program.Image();
    // The exit value is 0 only if no Must in the body returned 1 and the closing error code is 0
    // too.
    return MedianTime([&] { Require(RunImage(image.data(), image.size()).exitValue == 0); }, kRuns, prepare);
}

Block Must(const Expr& succeeds) { return If(!succeeds, Return(1)); }

// Must come first: `create` and `createPeer` empty the tables before each run, and the last run
// leaves the 100,000 records that the other comparisons read. Report's arguments are evaluated
// before it looks at the row filter, so the records are made even when another row is chosen.
void CompareAppending(const std::string& path, Sqlite& peer) {
    const auto create = [&] {
        const DbFieldDef fields[] = {{"key", DbFieldType::Int},
                                     {"flag", DbFieldType::Int},
                                     {"amount", DbFieldType::Double},
                                     {"name", DbFieldType::Text, 20}};
        // A local, so that it is gone before the timed program opens the table exclusively.
        CDbTable table;
        Require(!CDbTable::Create(path, fields) && !table.Open(path) && !table.CreateIndex("key", {{"key"}}));
    };
    const auto append = [](const Expr& i) {
        return Count(kRecords, i, Must(Cmd("加记录", i * kStride % kRecords, i % 2, i, "some name")));
    };
    const auto createPeer = [&] {
        peer.Execute(
            "drop table if exists t; vacuum; create table t(key int, flag int, amount real, name text);"
            "create index by_key on t(key)");
    };
    const auto insert = [&] {
        peer.Repeat("insert into t values(?, ?, ?, ?)", kRecords, SQLITE_DONE, [](sqlite3_stmt* statement, int i) {
            sqlite3_bind_int(statement, 1, KeyOf(i));
            sqlite3_bind_int(statement, 2, i % 2);
            sqlite3_bind_double(statement, 3, i);
            sqlite3_bind_text(statement, 4, "some name", -1, SQLITE_STATIC);
        });
    };
    Report("appending 100,000 records with one index", TimeOf(path, "key", append, create), "SQLite",
           peer.TimeOf(insert, createPeer), 1);
}

// The table holds every key that KeyOf can give, so each seek on either side must find its record,
// and a miss is an error.
void CompareSeeking(const std::string& path, Sqlite& peer) {
    const auto seek = [](const Expr& i) {
        return Count(kSeeks, i, {Cmd("到首记录"), Must(Cmd("索引查找", i * kStride % kRecords))});
    };
    const auto select = [&] {
        peer.Repeat("select rowid from t where key = ?", kSeeks, SQLITE_ROW,
                    [](sqlite3_stmt* statement, int i) { sqlite3_bind_int(statement, 1, KeyOf(i)); });
    };
    Report("20,000 seeks", TimeOf(path, "key", seek), "SQLite", peer.TimeOf(select), 3);
}

void CompareSumming(const std::string& path, Sqlite& peer) {
    const auto sum = [](const Expr&) {
        // The records with flag 1 are those with odd i, and the amounts 1, 3, ..., 99,999 add up
        // to 50,000 squared, 2.5e9, which a double holds exactly. This needs the amounts as they
        // were appended, so it must run before CompareScanning raises them.
        return Must(Cmd("求和", Cmd("读", "amount"), Cmd("读", "flag") == 1) == 2.5e9);
    };
    Report("a conditional sum over 100,000 records", TimeOf(path, "", sum), "SQLite",
           peer.TimeOf([&] { peer.Execute("select sum(amount) from t where flag = 1"); }), 1);
}

// Conditions over two fields that no index serves, a search that ends at the last record, and a change of every
// other record.
void CompareScanning(const std::string& path, Sqlite& peer) {
    const auto count = [](const Expr&) {
        // Flag 0 marks the even amounts, and 15,000 of them are at most 30,000.
        return Must(Cmd("计算数目", Cmd("读", "flag") == 0 && Cmd("读", "amount") <= 30000) == 15000);
    };
    Report("a conditional count over two fields", TimeOf(path, "", count), "SQLite",
           peer.TimeOf([&] { peer.Execute("select count(*) from t where flag = 0 and amount <= 30000"); }), 1);

    // Must run before the replace below, which turns the amount 99,999 into 100,000: the search
    // would then stop one record before the last.
    const auto locate = [](const Expr&) { return Must(Cmd("查找", Cmd("读", "amount") == kRecords)); };
    Report("a locate of the last matching record", TimeOf(path, "", locate), "SQLite",
           peer.TimeOf([&] { peer.Execute("select rowid from t where amount = 100000 limit 1"); }), 1);

    // Nothing restores the amounts between runs, so each run raises them by 1 again. The flag
    // stays as it is, so each run changes the same 50,000 records.
    const auto replace = [](const Expr&) {
        return Must(Cmd("替换", Cmd("读", "flag") == 1, "name", "odd", "amount", Cmd("读", "amount") + 1));
    };
    Report("a replace under a condition over 100,000 records", TimeOf(path, "", replace), "SQLite",
           peer.TimeOf([&] { peer.Execute("update t set name = 'odd', amount = amount + 1 where flag = 1"); }), 1);
}

void CompareIndexing(const std::string& path, Sqlite& peer, const std::string& field, const char* work) {
    const auto build = [&](const Expr&) {
        return Must(Cmd("新建索引", "built", Omitted(), Omitted(), Omitted(), field));
    };
    const std::string sql = "create index built on t(" + field + ")";
    // SQLite refuses to create an index under a name in use, so the one from the run before is
    // dropped first, untimed. "if exists" covers the very first run.
    Report(work, TimeOf(path, "", build), "SQLite",
           peer.TimeOf([&] { peer.Execute(sql.c_str()); }, [&] { peer.Execute("drop index if exists built"); }), 2);
}

double CommittedMegabytes() {
    double bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    // Steps from region to region through the address space until VirtualQuery returns 0 past its
    // end. Reserved memory, mapped files and loaded modules are left out of the sum.
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region); at += region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += region.RegionSize;
    }
    return bytes / (1 << 20);
}

// Both threads use isOver, hence the atomic. Only the watching thread writes `peak`, and the other
// reads it after that thread has ended, so it needs no lock.
struct Watch {
    std::atomic<bool> isOver = false;
    double peak = 0;
};

// Samples about every 2 ms, so a shorter peak can go unseen.
DWORD WINAPI WatchMemory(void* shared) {
    for (auto& watch = *static_cast<Watch*>(shared); !watch.isOver; Sleep(2)) {
        watch.peak = std::max(watch.peak, CommittedMegabytes());
    }
    return 0;
}

// A thread watches all of the process's private memory while the hungriest commands run.
void MeasureMemory(const std::string& path) {
    Watch watch;
    const KernelHandle thread(CreateThread(nullptr, 0, WatchMemory, &watch, 0, nullptr));
    // The time is not used; only the memory taken on the way counts. Each run deletes record 1 and
    // packs the table, so this has to follow the comparisons that count on all the records.
    TimeOf(path, "key", [&](const Expr&) -> Block {
        return {Must(Cmd("新建索引", "wide", Omitted(), Omitted(), Omitted(), "name", "amount", "key")),
                Must(Cmd("排序", path + "-sorted", ArrayOf({"name", "key"}))), Must(Cmd("删除", Cmd("取记录号") == 1)),
                Must(Cmd("彻底删除"))};
    });
    watch.isOver = true;
    // The thread points into this function's stack, so it must end before the function returns.
    WaitForSingleObject(thread, INFINITE);
    Report("MB of memory while indexing, sorting and packing", watch.peak, "the limit", 64, 1);
}

void CompareWithSqlite() {
    // Declared before `peer` and so destroyed after it, once the connection to the file inside has
    // closed.
    const ScratchFolder folder;
    const std::string path = folder / "table";
    Sqlite peer(folder / "peer");
    CompareAppending(path, peer);
    CompareSeeking(path, peer);
    CompareSumming(path, peer);
    CompareScanning(path, peer);
    CompareIndexing(path, peer, "key", "building an index of 100,000 keys");
    CompareIndexing(path, peer, "flag", "building an index over two values");
    MeasureMemory(path);
}

const Benchmark kDatabase{"database", CompareWithSqlite};

}  // namespace
}  // namespace corl::bench
