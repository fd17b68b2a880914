// Stands in for the companion module of external databases. Every connection but "bad" reaches one table, "people".
// The calls that change something are logged, and so is every bad handle; a test reads the log with TakeLog.
// A test that follows a program in another process names a file in CORL_BRIDGE_LOG, and the log is appended to it.
#include <windows.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#define EXPORT(type) extern "C" __declspec(dllexport) type __stdcall

namespace {

// kind selects the member of Value's union that Fill writes, while sqlType and width are only
// reported to the caller.
struct Column {
    const char* name;
    int sqlType, kind, width;
};

// A column's place here is also its index in a Row, so the rows in TakeLog must list their fields
// in this order.
constexpr Column kColumns[] = {{"name", 12, 8, 250}, {"age", 5, 2, 1},    {"vip", -7, 7, 3},  {"born", 11, 9, 19},
                               {"rank", -6, 1, 3},   {"id", 4, 3, 10},    {"big", -5, 4, 20}, {"real", 7, 5, 7},
                               {"sum", 8, 6, 15},    {"photo", -4, 10, 9}};
constexpr int kColumnCount = std::size(kColumns), kRecordset = 77;

// kind tells which union member holds the data. For an empty text or byte set Fill leaves block
// untouched, so the caller must clear the Value beforehand for EmptyVar to find a null pointer.
struct Value {
    int own[2], kind, reserved;
    union {
        int number;
        float single;
        double real;
        struct {
            char* data;
            int size;
        } block;
    };
};

// A negative size means that data ends with a zero byte; otherwise size counts the bytes, which
// may include zeros.
struct Parameter {
    const char* data;
    int size;
};

using Row = std::vector<std::string>;

// rows is the live table; committed is the copy that RollbackTrans restores.
std::vector<Row> rows, committed;
// Entries are not removed on closing, so handle n keeps its text at index n - 1.
std::vector<std::string> connectTexts;
std::set<int> connections;
std::string calls, taken;
// position may be -1 or Count(), which is how the ends of the table are represented.
int position, unreleased;

void Log(const std::string& call) {
    calls += call + ";";
    char path[MAX_PATH];
    if (!GetEnvironmentVariableA("CORL_BRIDGE_LOG", path, sizeof path)) return;
    // Opened for appending and closed again on each call, so another process can read the entry at
    // once.
    const HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, call.data(), call.size(), &written, nullptr);
    WriteFile(file, ";", 1, &written, nullptr);
    CloseHandle(file);
}

// Only an unknown database is logged; a wrong records handle just gives false.
bool IsOpen(int database, int records = kRecordset) {
    if (!connections.contains(database)) Log("BAD HANDLE");
    return connections.contains(database) && records == kRecordset;
}

// Returns int so that comparing it with a position of -1 stays signed.
int Count() { return rows.size(); }

// Stores the row even when it is out of range. With two rows, MoveNext from row 1 sets position to
// 2 and returns false, and IsEOF then holds.
bool MoveTo(int row) { return (position = row) >= 0 && row < Count(); }

int Query(int database, const std::string& query) {
    position = 0;
    return IsOpen(database) && query.ends_with(" from people") ? kRecordset : 0;
}

// An empty text or byte set has no data at all.
void Fill(Value& value, int kind, const std::string& text) {
    static const HANDLE heap = HeapCreate(0, 0, 0);
    value.kind = kind;
    if (kind == 5) {
        value.single = atof(text.c_str());
    } else if (kind == 6 || kind == 9) {
        value.real = atof(text.c_str());
    } else if (kind != 8 && kind != 10) {
        value.number = atoi(text.c_str());
    } else if (!text.empty()) {
        // The extra zeroed byte ends the text, though size does not count it.
        value.block = {static_cast<char*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, text.size() + 1)), int(text.size())};
        text.copy(value.block.data, text.size());
        ++unreleased;
    }
}

}  // namespace

// Also starts the table anew.
EXPORT(const char*) TakeLog() {
    // Must come before calls is taken, so that LEAK appears in the log being returned.
    if (std::exchange(unreleased, 0) != 0) Log("LEAK");
    rows = {{"张三", "30", "256", "2005-03-01 12:30:00", "200", "-7", "5000000000", "1.5", "2.25", "ab"},
            {"", "0", "0", "never", "", "", "", "", "", ""}};
    // taken keeps the returned text alive until the next TakeLog.
    taken = std::exchange(calls, "");
    return taken.c_str();
}

EXPORT(int) OpenDatabase(const char* text, BOOL readOnly) {
    connectTexts.push_back(text ? text : "DSN=chosen");
    Log("open " + connectTexts.back() + (readOnly ? " read-only" : ""));
    // The handle is the number of texts so far, so the first is 1. A "bad" connection returns 0
    // but still uses up a number: opening "bad" and then another gives 0 and 2.
    return connectTexts.back() == "bad" ? 0 : *connections.insert(connectTexts.size()).first;
}

EXPORT(void) CloseDatabase(int database) {
    if (IsOpen(database)) Log("close " + connectTexts[database - 1]);
    connections.erase(database);
}

EXPORT(const char*) GetConnectString(int database) {
    return IsOpen(database) && connectTexts[database - 1] != "nameless" ? connectTexts[database - 1].c_str() : nullptr;
}

EXPORT(void) GetTabList(const char* text, char* buffer, int size) {
    lstrcpynA(buffer, (std::string("tables of ") + text).c_str(), size);
}

EXPORT(BOOL) BeginTrans(int database) { return committed = rows, IsOpen(database); }
// Makes the current rows the new restore point, so a later rollback undoes only what came after
// this commit.
EXPORT(void) CommitTrans(int database) { committed = IsOpen(database) ? rows : committed; }
EXPORT(void) RollbackTrans(int database) { rows = IsOpen(database) ? committed : rows; }

EXPORT(int) OpenTable(int database, const char* query) { return Query(database, query); }
EXPORT(int) OpenTableToModi(int database, const char* query) { return Log(query), Query(database, query); }
EXPORT(void) CloseTable(int database, int records) { Log(IsOpen(database, records) ? "close records" : "close none"); }
EXPORT(BOOL) Requery(int database, int records) { return IsOpen(database, records) && MoveTo(0); }
EXPORT(BOOL) IsBOF(int database, int records) { return IsOpen(database, records) && position < 0; }
EXPORT(BOOL) IsEOF(int database, int records) { return IsOpen(database, records) && position >= Count(); }
EXPORT(BOOL) MoveNext(int database, int records) { return IsOpen(database, records) && MoveTo(position + 1); }
EXPORT(BOOL) MoveLast(int database, int records) { return IsOpen(database, records) && MoveTo(Count() - 1); }
// The bool counts as 1 or 0, so a bad handle leaves position alone. From row 0 it moves to -1,
// where IsBOF holds.
EXPORT(void) MovePrev(int database, int records) { MoveTo(position - IsOpen(database, records)); }
EXPORT(void) MoveFirst(int database, int records) { MoveTo(IsOpen(database, records) ? 0 : position); }

EXPORT(BOOL) ReadColByIndex(int database, int records, int col, Value* value) {
    if (!IsOpen(database, records) || col < 0 || col >= kColumnCount) return FALSE;
    // MoveTo(position) moves nothing and only tests whether a row is there. Off the table, the
    // value is filled as if from an empty text and the call returns FALSE.
    Fill(*value, kColumns[col].kind, MoveTo(position) ? rows[position][col] : "");
    return MoveTo(position);
}

EXPORT(BOOL) ReadColByName(int database, int records, const char* name, Value* value) {
    // An unknown name leaves col at kColumnCount, which ReadColByIndex refuses.
    int col = 0;
    while (col < kColumnCount && lstrcmpA(kColumns[col].name, name) != 0) ++col;
    return ReadColByIndex(database, records, col, value);
}

EXPORT(void) EmptyVar(Value* value) {
    if ((value->kind == 8 || value->kind == 10) && value->block.data) {
        // Marks the released data instead of freeing it, so a text still used after its release
        // shows a changed first character.
        value->block.data[0] = '!';
        --unreleased;
    }
    // A second call on the same value then does nothing, which keeps unreleased from being lowered
    // twice.
    value->kind = 0;
}

// "insert" appends a record of its parameters.
EXPORT(BOOL) ExecuteSql(int database, const char* statement, const Parameter* parameters, int count) {
    std::string call = statement + std::string(parameters ? "" : " alone");
    // Columns without a parameter stay empty; count must not exceed kColumnCount.
    Row row(kColumnCount);
    for (int i = 0; i < count; ++i) {
        const auto [data, size] = parameters[i];
        row[i] = size < 0 ? std::string(data) : std::string(data, size);
        call += " " + row[i] + ":" + std::to_string(size);
    }
    Log(call);
    // push_back returns nothing, so the comma supplies true. Other statements are logged but
    // return FALSE.
    return IsOpen(database) && call.starts_with("insert") && (rows.push_back(row), true);
}

EXPORT(int) BDGetColCount(int database, int records) { return IsOpen(database, records) ? kColumnCount : 0; }
EXPORT(int) BDGetRecCount(int database, int records) { return IsOpen(database, records) ? Count() : 0; }
EXPORT(int) BDGetColWidth(int, int, int col) { return kColumns[col].width; }
EXPORT(int) BDGetColSQLType(int, int, int col) { return kColumns[col].sqlType; }
EXPORT(const char*) BDGetColName(int, int, int col) { return kColumns[col].name; }

EXPORT(const char*) BDGetColText(int, int, int row, int col) {
    // at() throws for a row outside the table, and an empty field gives null. The pointer holds
    // only until the field or the rows change.
    return rows.at(row)[col].empty() ? nullptr : rows[row][col].c_str();
}

EXPORT(BOOL) BDSetColText(int, int, int row, int col, const char* text) {
    // The assignment happens inside the logged expression: setting column 1 to "31" stores it and
    // logs "age=31".
    Log(kColumns[col].name + ("=" + (rows.at(row)[col] = text)));
    return TRUE;
}

EXPORT(BOOL) BDZap(int database, int records) { return rows.clear(), IsOpen(database, records); }
EXPORT(BOOL) BDAppendBlank(int database, int records) {
    return rows.emplace_back(kColumnCount), IsOpen(database, records);
}

EXPORT(BOOL) BDRemove(int database, int records, int first, int count) {
    // first counts from 0, and the whole range must lie within rows. position is not adjusted, so
    // after removing row 0 it names the row that followed.
    rows.erase(rows.begin() + first, rows.begin() + first + count);
    return IsOpen(database, records);
}
