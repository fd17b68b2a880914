// The format of the table file, and the writing of a new one.
#pragma once

#include "database/files/aux_file.h"
#include "database/files/field.h"
#include "platform/ole_date.h"

namespace corl {

inline constexpr const char* kTableExtension = "HDB";

// The only words of the header that change.
struct DbCounters {
    std::int32_t recordCount = 0, nextId = 1;
};

struct DbTableHeader {
    std::uint32_t magic, version;
    DateTime created;
    DbCounters counters;
    std::int32_t recordLength;
    std::uint8_t reserved[84];
};
static_assert(sizeof(DbTableHeader) == 112);

inline constexpr std::int64_t kCountersOffset = offsetof(DbTableHeader, counters);

// A record begins with its id, which is negated while the record is marked deleted.
inline constexpr int kRecordIdSize = sizeof(std::int32_t);
inline bool IsMarkedDeleted(ByteView record) { return LoadAs<std::int32_t>(record.data()) < 0; }
std::int32_t BookmarkOf(ByteView record);
void SetRecordId(std::span<std::uint8_t> record, std::int32_t bookmark, bool deleted);

// What stands before the records.
struct DbTableLayout {
    // Lays the fields out one after another.
    static DbTableLayout Of(std::span<const DbFieldDef> fields);
    // Throws unless every field lies inside its record, and every record inside the file.
    static DbTableLayout Read(DbFile& file);

    static std::int64_t DescriptorOffset(std::int64_t field);
    std::int64_t RecordOffset(std::int64_t record) const {
        return DescriptorOffset(fields.size()) + record * header.recordLength;
    }

    // How many records are read or written at once.
    int ChunkRecords() const;
    bool HasChains() const;
    // Compares without case; -1 when there is none.
    int FindField(std::string_view name) const;

    DbTableHeader header{};
    std::vector<DbFieldDesc> fields;
};

// Creates a table and fills it. Its header counts no record until Finish. Failures are thrown.
class DbTableWriter {
public:
    // A failure to write the header is thrown as headerFault, when there is one.
    DbTableWriter(DbStorage& storage, const std::string& path, DbTableLayout layout,
                  std::optional<DbError> headerFault = std::nullopt);

    const DbTableLayout& Layout() const { return layout_; }
    CDbAuxFile& Aux() { return aux_; }

    // Answers a blank record with the next id, which is to be filled before the next call.
    std::span<std::uint8_t> AddRecord(bool deleted);
    void Finish();

private:
    void WritePending();

    DbTableLayout layout_;
    DbFile file_;
    CDbAuxFile aux_;
    int count_ = 0;
    Bytes pending_;
};

}  // namespace corl
