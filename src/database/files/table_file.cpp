#include "database/files/table_file.h"

#include <algorithm>

#include "frame/gbk.h"

namespace corl {
namespace {

constexpr std::uint32_t kMagic = 0x4244484B;  // "KHDB"
constexpr int kChunkSize = 0x28000;
constexpr std::int64_t kFieldCountOffset = sizeof(DbTableHeader);

std::int32_t Negated(std::int32_t id) { return -static_cast<std::uint32_t>(id); }

bool FitsRecord(const DbFieldDesc& field, int recordLength) {
    return field.name.IsTerminated() && field.offset >= 0 && field.GetSize() >= 1 &&
           field.GetSize() <= recordLength - field.offset;
}

}  // namespace

std::int32_t BookmarkOf(ByteView record) {
    const auto id = LoadAs<std::int32_t>(record.data());
    return id < 0 ? Negated(id) : id;
}

void SetRecordId(std::span<std::uint8_t> record, std::int32_t bookmark, bool deleted) {
    StoreAs(record.data(), deleted ? Negated(bookmark) : bookmark);
}

DbTableLayout DbTableLayout::Of(std::span<const DbFieldDef> fields) {
    DbTableLayout layout{{kMagic, kDbVersion, CurrentDateTime(), {}, kRecordIdSize, {}}, {}};
    for (const DbFieldDef& field : fields) {
        const int textLength = field.type == DbFieldType::Text ? field.textSize : 0;
        layout.fields.push_back({DbName::Of(field.name), {}, field.type, layout.header.recordLength, textLength, {}});
        DbRequire(layout.fields.back().GetSize() <= kMaxSize - layout.header.recordLength, kDbBadFieldSize);
        layout.header.recordLength += layout.fields.back().GetSize();
    }
    return layout;
}

DbTableLayout DbTableLayout::Read(DbFile& file) {
    DbTableLayout layout{file.ReadAs<DbTableHeader>(0, kDbNotATable), {}};
    const DbTableHeader& header = layout.header;
    DbRequire(header.magic == kMagic && header.recordLength >= kRecordIdSize, kDbNotATable);
    DbRequire(header.counters.recordCount >= 0 && header.counters.nextId >= 1, kDbNotATable);
    DbRequire(static_cast<std::int32_t>(header.version) <= static_cast<std::int32_t>(kDbVersion), kDbVersionTooHigh);

    const std::int64_t length = file.Length();
    const int fieldCount = file.ReadAs<std::int32_t>(kFieldCountOffset, kDbNotATable);
    DbRequire(fieldCount > 0 && DescriptorOffset(fieldCount) <= std::min(length, kMaxSize), kDbNotATable);
    layout.fields.resize(fieldCount);
    file.ReadExact(DescriptorOffset(0),
                   {reinterpret_cast<std::uint8_t*>(layout.fields.data()), fieldCount * sizeof(DbFieldDesc)},
                   kDbNotATable);

    DbRequire(layout.RecordOffset(header.counters.recordCount) <= length, kDbTableTooShort);
    for (const DbFieldDesc& field : layout.fields) DbRequire(FitsRecord(field, header.recordLength), kDbNotATable);
    return layout;
}

std::int64_t DbTableLayout::DescriptorOffset(std::int64_t field) {
    return kFieldCountOffset + sizeof(std::int32_t) + field * sizeof(DbFieldDesc);
}

int DbTableLayout::ChunkRecords() const { return std::max(1, kChunkSize / header.recordLength); }

bool DbTableLayout::HasChains() const {
    return std::any_of(fields.begin(), fields.end(), [](const DbFieldDesc& field) { return field.IsChained(); });
}

int DbTableLayout::FindField(std::string_view name) const {
    if (name.size() > DbName::kLongest) return -1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Expressions look a name up for every record; its length rules out most fields at once.
        if (fields[i].name.bytes[name.size()] == '\0' && EqualsNoCase(fields[i].Name(), name)) return i;
    }
    return -1;
}

DbTableWriter::DbTableWriter(DbStorage& storage, const std::string& path, DbTableLayout layout,
                             std::optional<DbError> headerFault)
    : layout_(std::move(layout)) {
    DbRequire(!path.empty(), kDbFileNotFound);
    file_ = DbFile(storage, AddDefaultExtension(path, kTableExtension), FileAccess::Write, FileShare::Exclusive,
                   FileCreation::CreateEmpty);
    Bytes start;
    AppendAs(start, layout_.header);
    AppendAs<std::int32_t>(start, layout_.fields.size());
    for (const DbFieldDesc& field : layout_.fields) AppendAs(start, field);
    const int code = DbAttempt(kDbUnknown, [&] { file_.Write(0, start); });
    DbCheck(code != kDbOk && headerFault ? *headerFault : code);
    if (layout_.HasChains()) aux_ = CDbAuxFile::Create(storage, path);
}

std::span<std::uint8_t> DbTableWriter::AddRecord(bool deleted) {
    if (count_ % layout_.ChunkRecords() == 0) WritePending();
    pending_.resize(pending_.size() + layout_.header.recordLength);
    const auto record = std::span(pending_).last(layout_.header.recordLength);
    SetRecordId(record, ++count_, deleted);
    return record;
}

void DbTableWriter::Finish() {
    WritePending();
    if (count_ > 0) file_.Write(kCountersOffset, BytesOf(DbCounters{count_, count_ + 1}));
}

void DbTableWriter::WritePending() {
    if (!pending_.empty()) file_.Write(layout_.RecordOffset(count_) - pending_.size(), pending_);
    pending_.clear();
}

}  // namespace corl
