// Moving through a table's records, and reading them.
#include <algorithm>

#include "database/table.h"
#include "platform/scope.h"

namespace corl {
namespace {

// Nearly every command needs the count, so its lock is waited for even by a program that asks for no waiting.
constexpr std::int64_t kLeastCountRetryTime = 2000;

// A search that ends early should not pay for a whole chunk, so reads start small and double.
constexpr int kFirstChunkRecords = 16;

}  // namespace

// The caller holds the count lock or the update bracket.
DbCounters CDbTable::ReadCounters() {
    // The counters are remembered only while the table is held alone; otherwise each call reads
    // them from the file.
    if (knownCounters_) return *knownCounters_;
    const auto stored = file_.ReadAs<DbCounters>(kCountersOffset, kDbCountReadFailed);
    // A negative count is taken as 0 and an id below 1 as 1, so the ids given out are positive.
    const DbCounters counters{std::max(stored.recordCount, 0), std::max(stored.nextId, 1)};
    if (locks_.IsAlone()) knownCounters_ = counters;
    return counters;
}

void CDbTable::WriteCounters(DbCounters counters) {
    // Forgotten before the write, so that after a failed write the next reader goes to the file
    // and not to an outdated copy.
    knownCounters_.reset();
    file_.Write(kCountersOffset, BytesOf(counters));
    if (locks_.IsAlone()) knownCounters_ = counters;
}

int CDbTable::ReadRecordCount(int& count) {
    count = 0;
    return DbAttempt(kDbCountReadFailed, [&] {
        // Set before the lock is asked for, and put back on leaving. A retry time of 0 becomes
        // 2000 here, while one of 5000 stays.
        const ScopedValue retryTime(DbLockRetryTime, std::max(DbLockRetryTime, kLeastCountRetryTime));
        const RegionLock lock(*this, kCountersOffset);
        count = ReadCounters().recordCount;
    });
}

int CDbTable::GetRecordCount() {
    int count;
    // The code can be ignored because the count is set to 0 before anything can fail.
    ReadRecordCount(count);
    return count;
}

int CDbTable::IsBof(bool& isBof) {
    int count;
    const int code = ReadRecordCount(count);
    // An empty table is at its beginning and at its end at once. A failed count is 0 too, so the
    // answer is then true beside the code.
    isBof = count == 0 || current_ < 0;
    return code;
}

int CDbTable::IsEof(bool& isEof) {
    int count;
    const int code = ReadRecordCount(count);
    isEof = count == 0 || current_ >= count;
    return code;
}

int CDbTable::Goto(int record) {
    int count;
    if (const int code = ReadRecordCount(count)) return code;
    // With 10 records, a target of 50 gives 9 and one of -3 gives 0. The lower bound is applied
    // last because an empty table has an upper bound of -1, and must still give 0.
    current_ = std::max(std::min(record, count - 1), 0);
    return kDbOk;
}

int CDbTable::Skip(int distance) {
    if (distance == 0) return kDbOk;
    int count;
    if (const int code = ReadRecordCount(count)) return code;
    // Only a skip that starts past the end fails. With 10 records, skipping 5 from record 8 stops
    // at 10 and succeeds; the next skip forward answers kDbPastLast.
    if (distance > 0 && (count == 0 || current_ >= count)) return kDbPastLast;
    if (distance < 0 && (count == 0 || current_ < 0)) return kDbPastFirst;
    // Added in 64 bits, so that a very large distance cannot overflow before it is clamped.
    current_ = std::clamp<std::int64_t>(std::int64_t{current_} + distance, -1, count);
    return kDbOk;
}

int CDbTable::FindBookmark(int bookmark, int& record) {
    record = -1;
    // Ids start at 1, so these values cannot belong to a record and no file access is needed.
    if (bookmark <= 0) return kDbOk;
    return DbAttempt(kDbUnknown, [&] {
        const RegionLock countLock(*this, kCountersOffset);
        // Ids grow with the position, since records are only appended and packing keeps their order.
        for (int low = 0, high = ReadCounters().recordCount - 1; low <= high && record < 0;) {
            const int middle = low + (high - low) / 2;
            // Each probed record is locked only while its id is read; the count lock stays for the
            // whole search.
            const RegionLock lock(*this, layout_.RecordOffset(middle));
            const int found =
                BookmarkOf(BytesOf(file_.ReadAs<std::int32_t>(layout_.RecordOffset(middle), kDbRecordReadFailed)));
            if (found == bookmark) {
                record = middle;
            } else if (found > bookmark) {
                high = middle - 1;
            } else {
                low = middle + 1;
            }
        }
    });
}

int CDbTable::Locate(const DbCondition& condition, int& record) {
    record = -1;
    return DbAttempt(kDbUnknown, [&] {
        const RegionLock countLock(*this, kCountersOffset);
        // The search includes the current record itself, and starts at 0 when the position is
        // before the first.
        const int first = std::max(current_, 0), end = ReadCounters().recordCount;
        const DbRecordVisitor ask = [&](ByteView) {
            // Present makes the record current while it asks, so its number can be taken from
            // there. The position from before the search comes back afterwards.
            if (Meets(condition)) record = current_;
        };
        const auto misses = [&](int number, ByteView bytes) {
            Present(number, bytes, ask);
            return record < 0;
        };
        // A table held alone needs no lock for each record and can be read in chunks.
        if (locks_.IsAlone()) return ReadRecords(first, end, misses);
        // One at a time, since another process may hold the next.
        Bytes bytes(RecordLength());
        for (int number = first; number < end; ++number) {
            const RegionLock lock(*this, layout_.RecordOffset(number));
            file_.ReadExact(layout_.RecordOffset(number), bytes, kDbRecordReadFailed);
            if (!misses(number, bytes)) return;
        }
    });
}

int CDbTable::Seek(std::span<const ByteView> key, int& record) {
    record = -1;
    return DbAttempt(kDbUnknown, [&] {
        DbRequire(CurrentIndex(), kDbNoCurrentIndex);
        CDbIndex& index = *indexes_[currentIndex_];
        DbRequire(key.size() == index.Desc().fields.size(), kDbKeyCountDiffers);
        // The key is put together as an index stores it, each value taking its field's size in
        // order. Fields of 4 and 10 bytes fill bytes 0 to 3 and 4 to 13, and the rest stays zero.
        DbKey raw{};
        std::span<std::uint8_t> rest(raw);
        for (std::size_t i = 0; i < key.size(); ++i) {
            const DbKeyField& field = index.Desc().fields[i];
            StoreFieldValue(field.type, key[i], rest.first(field.size));
            rest = rest.subspan(field.size);
        }
        // Keeps records from being appended while the index is searched.
        const RegionLock countLock(*this, kCountersOffset);
        return index.Find(raw, record, std::max(current_, 0));
    });
}

// Part of the current record; the caller holds its lock.
void CDbTable::ReadStored(int offset, std::span<std::uint8_t> into) {
    // While a record is presented its bytes come from memory, so a condition sees the record as
    // the scan read it.
    if (!recordCache_.empty()) {
        std::memcpy(into.data(), &recordCache_[offset], into.size());
    } else {
        const std::size_t count = file_.Read(layout_.RecordOffset(current_) + offset, into);
        // No bytes at all mean that the record lies past the end of the file; too few mean a
        // damaged or cut record.
        DbRequire(count == into.size(), count == 0 ? kDbBadSeek : kDbFieldReadFailed);
    }
}

template <class Work>
int CDbTable::ReadCurrent(Work work) {
    return DbAttempt(kDbFieldReadFailed, [&] {
        RequireOpen();
        // No lock is taken here, because whoever presents the record already holds one that covers
        // it.
        if (!recordCache_.empty()) return work();
        DbRequire(current_ >= 0, kDbNoCurrentRecord);
        const RegionLock lock(*this, layout_.RecordOffset(current_));
        work();
    });
}

int CDbTable::GetBookmark(int& bookmark) {
    std::uint8_t id[kRecordIdSize] = {};
    const int code = ReadCurrent([&] { ReadStored(0, id); });
    // On failure the bookmark is 0, which FindBookmark answers with no record.
    bookmark = code == kDbOk ? BookmarkOf(id) : 0;
    return code;
}

int CDbTable::IsDeleted(bool& isDeleted) {
    std::uint8_t id[kRecordIdSize] = {};
    const int code = ReadCurrent([&] { ReadStored(0, id); });
    isDeleted = code == kDbOk && IsMarkedDeleted(id);
    return code;
}

int CDbTable::ReadField(int field, Bytes& value) {
    const DbFieldDesc* desc = GetField(field);
    if (!desc) return kDbNoSuchField;
    return ReadCurrent([&] {
        value.resize(desc->GetSize());
        ReadStored(desc->offset, value);
        // The stored bytes of a chained field are its first block's number. It is loaded by value
        // before Read fills the same buffer with the chain's contents.
        if (desc->IsChained()) aux_.Read(LoadAs<std::uint32_t>(value.data()), value);
        ToLanguageForm(desc->type, value);
    });
}

// The view lies in the record for a plain field and in the buffer for a chained one, so both must
// outlive its use.
ByteView CDbTable::StoredValue(int field, ByteView record, Bytes& buffer) {
    const DbFieldDesc& desc = layout_.fields[field];
    if (!desc.IsChained()) return desc.In(record);
    aux_.Read(desc.FirstBlockIn(record), buffer);
    return buffer;
}

// The caller holds the record's lock.
Bytes CDbTable::ReadWholeRecord(int record, DbError whenShort) {
    Bytes bytes(RecordLength());
    const std::size_t count = file_.Read(layout_.RecordOffset(record), bytes);
    // Without any bytes there is no such record, whatever code the caller chose for one that is
    // cut short.
    DbRequire(count == bytes.size(), count == 0 ? kDbNoCurrentRecord : whenShort);
    return bytes;
}

// The two scoped values put the earlier position and cache back even when the visitor throws, so
// presentations can nest.
void CDbTable::Present(int number, ByteView record, const DbRecordVisitor& visit) {
    const ScopedValue current(current_, number);
    const ScopedValue cache(recordCache_, record);
    visit(record);
    // The visitor may have closed the table, and the callers go on using it after this returns.
    RequireOpen();
}

bool CDbTable::Meets(const DbCondition& condition) {
    if (!condition) return true;
    const ScopedValue current(current_, current_);  // an event handler may move it
    const bool meets = condition();
    RequireOpen();
    return meets;
}

// Goes on while the visitor answers true. The caller holds the whole file.
void CDbTable::ReadChunks(int first, int end, const std::function<bool(int first, ByteView records)>& visit) {
    const int most = layout_.ChunkRecords();
    Bytes chunk;
    // If a chunk holds at most 50 records, the reads take 16, 32, 50 and again 50. The last one is
    // cut to what is left.
    for (int wanted = std::min(kFirstChunkRecords, most); first < end; wanted = std::min(2 * wanted, most)) {
        const int count = std::min(wanted, end - first);
        chunk.resize(count * RecordLength());
        file_.ReadExact(layout_.RecordOffset(first), chunk, kDbRecordReadFailed);
        // The buffer is used again for the next chunk, so a visitor must not keep a view of it.
        if (!visit(first, chunk)) return;
        first += count;
    }
}

void CDbTable::ReadRecords(int first, int end, const std::function<bool(int, ByteView)>& visit) {
    const int length = RecordLength();
    ReadChunks(first, end, [&](int number, ByteView chunk) {
        for (std::size_t at = 0; at < chunk.size(); at += length) {
            // A false answer ends this loop and is passed on, which ends the reading of chunks as
            // well.
            if (!visit(number++, chunk.subspan(at, length))) return false;
        }
        return true;
    });
}

DbRecordSource CDbTable::AllRecords() {
    // The count is read when the source runs, not when it is made. Pack and Zap depend on this,
    // since they write the new count before they rebuild.
    return [this](const DbRecordVisitor& visit) {
        ReadRecords(0, ReadCounters().recordCount, [&](int, ByteView record) { return visit(record), true; });
    };
}

int CDbTable::VisitRecord(int record, const DbRecordVisitor& visit) {
    return DbAttempt(kDbUnknown, [&] {
        RequireOpen();
        DbRequire(record >= 0, kDbNoCurrentRecord);
        const RegionLock lock(*this, layout_.RecordOffset(record));
        // The temporary record lives until Present returns, so the visitor's view holds even if
        // the visitor changes the stored record.
        Present(record, ReadWholeRecord(record, kDbRecordReadFailed), visit);
    });
}

int CDbTable::Scan(const DbCondition& condition, const DbRecordVisitor& visit) {
    return DbAttempt(kDbUnknown, [&] { ScanRecords(condition, visit, false); });
}

// Presents each record as Present and Meets do, in one loop over the chunk. A scan that changes records gathers the
// writes of each chunk into one, which the update bracket keeps from everyone else until it is made.
void CDbTable::ScanRecords(const DbCondition& condition, const DbRecordVisitor& visit, bool isChanging) {
    const Update update(*this);
    const int length = RecordLength();
    ChangedChunk changes;
    // A scan that does not gather sets this to null, also inside one that does, so that writes
    // made during it go straight to the file.
    const ScopedValue changing(changedChunk_, isChanging ? &changes : nullptr);
    // The count is read once, before the first chunk. Records that a visitor appends to the same
    // table are not visited.
    ReadChunks(0, ReadCounters().recordCount, [&](int number, ByteView chunk) {
        // The changes go into a copy, so the visitor still sees the old bytes of the record that
        // it rewrites. The assignment also resets the changed range to empty.
        if (isChanging) changes = {layout_.RecordOffset(number), ToBytes(chunk)};
        try {
            for (std::size_t at = 0; at < chunk.size(); at += length) {
                const ByteView record = chunk.subspan(at, length);
                const ScopedValue current(current_, number++);
                const ScopedValue cache(recordCache_, record);
                if (condition) {
                    const bool meets = condition();
                    // The number was already advanced for the next record, hence the one less. The
                    // visitor must find the record that was asked about.
                    current_ = number - 1;  // an event handler may have moved it
                    RequireOpen();
                    if (!meets) continue;
                }
                visit(record);
                RequireOpen();
            }
        } catch (...) {
            // Earlier records of the chunk may already have new chains and index keys, so their
            // bytes must reach the file even though the scan fails.
            WriteChangedChunk();
            throw;
        }
        WriteChangedChunk();
        return true;
    });
}

// The place of a record's bytes in the chunk in hand, or -1.
std::int64_t CDbTable::PlaceInChangedChunk(std::int64_t offset, std::size_t size) const {
    const ChangedChunk* chunk = changedChunk_;
    const std::int64_t place = chunk ? offset - chunk->offset : -1;
    // The whole range must fit. In a chunk of 320 bytes at offset 1000, a record of 20 bytes at
    // 1300 has place 300, while one at 1320 has none.
    return place >= 0 && place + static_cast<std::int64_t>(size) <= std::ssize(chunk->bytes) ? place : -1;
}

std::span<std::uint8_t> CDbTable::RecordToChange(int number, ByteView before) {
    const std::int64_t place = PlaceInChangedChunk(layout_.RecordOffset(number), before.size());
    // The span points into the chunk itself, so bytes changed through it reach the file only if
    // the range noted by WriteRecordBytes covers them.
    if (place >= 0) return std::span(changedChunk_->bytes).subspan(place, before.size());
    rewritten_.assign(before.begin(), before.end());
    return rewritten_;
}

void CDbTable::WriteRecordBytes(int number, int at, ByteView bytes) {
    const std::int64_t offset = layout_.RecordOffset(number) + at;
    const std::int64_t place = PlaceInChangedChunk(offset, bytes.size());
    if (place < 0) return file_.Write(offset, bytes);
    ChangedChunk* chunk = changedChunk_;
    // Rewrite hands back the very bytes that it changed in place, which need no copying;
    // MarkDeleted brings its own.
    if (bytes.data() != &chunk->bytes[place]) std::copy(bytes.begin(), bytes.end(), chunk->bytes.begin() + place);
    // One range covers all changes. Bytes 40 to 60 and 200 to 220 are written as 40 to 220, and
    // those in between are as they were read, since the bracket keeps others from changing them.
    chunk->begin = std::min<std::size_t>(chunk->begin, place);
    chunk->end = std::max<std::size_t>(chunk->end, place + bytes.size());
}

void CDbTable::WriteChangedChunk() {
    ChangedChunk* chunk = changedChunk_;
    if (!chunk || chunk->begin >= chunk->end) return;
    const ByteView changed = ByteView(chunk->bytes).subspan(chunk->begin, chunk->end - chunk->begin);
    // Emptied before the write, so that after a failed write the handler in ScanRecords does not
    // try it again and the first failure is passed on. The chunk stays in hand for later records.
    chunk->begin = SIZE_MAX, chunk->end = 0;
    if (IsOpen()) file_.Write(chunk->offset + (changed.data() - chunk->bytes.data()), changed);
}

}  // namespace corl
