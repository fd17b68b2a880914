// Damages the three files of a sound table, then opens it and does all that a program can.
// sources: src/database/files/*.cpp src/database/index/*.cpp src/database/table*.cpp src/database/copying.cpp
// sources: src/frame/gbk.cpp src/frame/types.cpp src/frame/pinyin/readings.cpp src/platform/ole_date.cpp
// The input is a byte of options, then patches of four bytes: a file, a 16-bit position and the byte to put there.
#include <cassert>

#include "database/copying.h"
#include "support/memory_storage.h"

using namespace corl;

namespace {

const std::vector<std::string> kIndexes{"i"};
const char* const kFiles[] = {"t.HDB", "t.HDT", "i.HNX"};

void Change(CDbTable& table, int record, int number, std::size_t memoSize) {
    const Bytes memo(memoSize, 'm');
    const DbFieldValue values[] = {{0, BytesOf(number)}, {1, AsBytes("\xD5\xC5 a")}, {2, memo}};
    table.SetCurrentRecord(record);
    record < 0 ? table.AppendRecord(values) : table.ModifyRecord(values);
}

// A tree of three levels, and free lists in both files.
std::map<std::string, Bytes> SoundFiles() {
    test::MemoryStorage storage;
    const DbFieldDef fields[] = {{"n", DbFieldType::Int}, {"s", DbFieldType::Text, 76}, {"m", DbFieldType::Memo}};
    CDbTable::Create("t", fields, storage);
    CDbTable table(storage);
    table.Open("t");
    table.CreateIndex("i", std::vector<std::string>{"n", "s"}, DbSortMode::FuzzyPinyin, kIndexIgnoresSpaces);
    for (int i = 0; i < 30; ++i) Change(table, -1, i / 2, i % 6 == 0 ? 700 : 0);
    for (int i = 6; i < 13; ++i) Change(table, i, 0, 0);
    assert(table.GetRecordCount() == 30);
    return storage.files;
}

void Exercise(CDbTable& table) {
    Bytes value;
    std::vector<int> fields;
    for (int field = 0; field < table.FieldCount(); ++field) fields.push_back(field);
    table.Scan({}, [&](ByteView) {
        for (const int field : fields) table.ReadField(field, value);
    });
    TotalGroups(table, {"total", fields}, {{{0}}}, DbTotalMethod::Average);
    CopyRecords(table, {"copy", fields});
    for (int record = 0, found; record < 30; ++record) {
        const ByteView key[] = {BytesOf(record), {}};
        table.Seek(key, found);
        table.FindBookmark(record, found);
        Change(table, record * 7 % 30, 40 - record, record % 3 * 400);
        table.AppendToField(2, AsBytes("more"));
    }
    table.AppendFrom(
        table, [&] { return table.CurrentRecord() < 8; }, fields);
    table.Pack(2, 9);
    table.Zap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kLongestRecord = 1 << 16;
    static const auto kSound = SoundFiles();
    if (size == 0) return -1;
    test::MemoryStorage storage;
    storage.files = kSound;
    for (ByteReader patches({data + 1, size - 1}); patches.Remaining() >= 4;) {
        const auto which = patches.Read<std::uint8_t>();
        const auto position = patches.Read<std::uint16_t>();
        Bytes& file = storage.files[kFiles[which % 3]];
        // Most of what matters in a block or a node stands at its start.
        file[(which & 0x80 ? position / 16 * 512 + position % 16 : position) % file.size()] =
            patches.Read<std::uint8_t>();
    }
    if (data[0] & 2) storage.files[kFiles[data[0] % 3]].resize(data[0] * 16);

    const auto damaged = storage.files;
    CDbTable table(storage);
    if (table.Open("t", false, data[0] & 1 ? FileShare::Exclusive : FileShare::DenyNone, "", kIndexes) != kDbOk) {
        assert(storage.files == damaged);
    } else if (table.RecordLength() <= kLongestRecord) {
        Exercise(table);
    }
    for (const char* file : kFiles) assert(storage.LocksOn(file).empty());
    return 0;
}
