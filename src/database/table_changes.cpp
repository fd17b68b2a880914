// Changing a table's records. Every change takes its locks first, those of the table before those of the indexes.
// It then writes in an order that an interruption cannot harm: chains, the record, the count, and the indexes.
// A chain is freed only when no record names it any more.
#include <algorithm>

#include "database/table.h"

namespace corl {
namespace {

// Pairs a field number of the source with one of the target. The buffer belongs to the pair
// because a chained value is only a view of it, and all values of a record must stay readable
// until Append has stored them.
struct FieldPair {
    int source, target;
    Bytes buffer = {};
};

// The numbers in sourceFields index the source's descriptors directly, so they must be valid
// there. A source field without a partner of the same name and a fitting type is passed over.
std::vector<FieldPair> PairFields(const CDbTable& source, std::span<const int> sourceFields, const CDbTable& target) {
    std::vector<FieldPair> pairs;
    for (const int field : sourceFields) {
        const DbFieldDesc& from = source.Fields()[field];
        const int partner = target.FindFieldIndex(from.Name());
        const DbFieldDesc* to = target.GetField(partner);
        // Numeric types pair with one another, since ConvertForField gets both types later; any
        // other type must be the same on both sides.
        if (!to || (from.type != to->type && !(IsNumericFieldType(from.type) && IsNumericFieldType(to->type))))
            continue;
        // A target may be named only once among a record's values, so the last source field to
        // claim it wins. A list that names field 2 twice leaves one pair.
        std::erase_if(pairs, [&](const FieldPair& pair) { return pair.target == partner; });
        pairs.push_back({field, partner});
    }
    return pairs;
}

int FirstFailure(int first, int second) { return first != kDbOk ? first : second; }

}  // namespace

// The field number is checked before chained fields are skipped, so this must run ahead of
// StoreChains and of the loops in Rewrite, which index the fields with no check of their own.
void CDbTable::PutPlainValues(std::span<std::uint8_t> record, DbFieldValues values) const {
    for (const DbFieldValue& value : values) {
        const DbFieldDesc* field = GetField(value.field);
        DbRequire(field, kDbNoSuchField);
        if (field->IsChained()) continue;
        StoreFieldValue(field->type, value.data, std::span(record).subspan(field->offset, field->GetSize()));
    }
}

// An empty value only takes its chain out of the record.
int CDbTable::StoreChains(std::span<std::uint8_t> record, DbFieldValues values) {
    int failure = kDbOk;
    for (const DbFieldValue& value : values) {
        const DbFieldDesc& field = layout_.fields[value.field];
        if (!field.IsChained()) continue;
        // A memo ends at its first NUL, so the five bytes "ab", NUL, "cd" are stored as two. A
        // byte set keeps all its bytes.
        const ByteView data = field.type == DbFieldType::Memo ? AsBytes(TextUpToNul(value.data)) : value.data;
        const auto store = [&] {
            // The number is put into the record only after Write has returned. If Write throws,
            // the field still names its earlier chain, and the loop goes on with the next value.
            StoreAs(&record[field.offset], data.empty() ? 0 : aux_.Write(data, field.FirstBlockIn(record)));
        };
        KeepFailure(failure, DbAttempt(kDbAuxAccessFailed, store));
    }
    return failure;
}

// Each chain is attempted by itself, so one that cannot be freed does not keep the others from
// being freed.
int CDbTable::FreeChains(std::span<const std::uint32_t> chains) {
    int failure = kDbOk;
    for (const std::uint32_t first : chains)
        KeepFailure(failure, DbAttempt(kDbAuxAccessFailed, [&] { aux_.Free(first); }));
    return failure;
}

// The caller holds the record's lock.
int CDbTable::Rewrite(int number, ByteView before, DbFieldValues values, std::optional<bool> deleted) {
    // The copy starts out equal to the old record but lies in other memory. The old bytes are
    // needed to the end, for the comparison, the emptied chains and the old index keys.
    const std::span<std::uint8_t> after = RecordToChange(number, before);
    // The mark shares its bytes with the bookmark, so the bookmark is read from the old record and
    // put back with the new mark.
    if (deleted) SetRecordId(after, BookmarkOf(before), *deleted);
    PutPlainValues(after, values);
    DbIndexBatch indexes;
    for (const auto& index : indexes_) {
        // Only an index whose key bytes change joins the batch. Replacing a field that no index
        // uses leaves the batch empty.
        if (index->Desc().RawKey(before) != index->Desc().RawKey(after)) indexes.Add(index);
    }

    int chainFailure = StoreChains(after, values);
    // A longer memo may keep its first block, and then the record's bytes are the same and need no
    // write.
    if (!std::equal(after.begin(), after.end(), before.begin())) WriteRecordBytes(number, 0, after);
    std::vector<std::uint32_t> emptied;
    for (const DbFieldValue& value : values) {
        const DbFieldDesc& field = layout_.fields[value.field];
        // A zero in the new record means that the value was emptied. The chain's number then
        // survives only in the old bytes.
        if (field.IsChained() && field.FirstBlockIn(after) == 0) emptied.push_back(field.FirstBlockIn(before));
    }
    // No record may name a chain that is free.
    if (!emptied.empty()) WriteChangedChunk();
    // While a scan gathers its changes, the file may still hold the old number, which is why the
    // chunk goes out before this.
    KeepFailure(chainFailure, FreeChains(emptied));

    int indexFailure = indexes.ForEach(
        [&](CDbIndex& index) { return index.Update(index.Desc().RawKey(before), index.Desc().RawKey(after), number); });
    KeepFailure(indexFailure, indexes.Finish());
    // If both went wrong, the failure of the chains is the one answered.
    return FirstFailure(chainFailure, indexFailure);
}

// The braces build the lock directly in the caller's variable, as it cannot be copied. Only a
// negative position is refused here; one past the last record is noticed when ReadWholeRecord gets
// no bytes.
CDbTable::RegionLock CDbTable::LockCurrentForChange() {
    RequireWritable();
    DbRequire(current_ >= 0, kDbNoCurrentRecord);
    return {*this, layout_.RecordOffset(current_)};
}

int CDbTable::WriteField(int field, ByteView value) {
    return DbAttempt(kDbFieldWriteFailed, [&] {
        // Asked first, so that a closed table answers kDbNotOpen and not that the field is
        // missing.
        RequireOpen();
        DbRequire(GetField(field), kDbNoSuchField);
        const RegionLock lock = LockCurrentForChange();
        const DbFieldValue values[] = {{field, value}};
        // The record is read under the lock, and the temporary that holds it lives until Rewrite
        // returns, so the view of the old bytes stays valid throughout.
        return Rewrite(current_, ReadWholeRecord(current_, kDbFieldReadFailed), values, std::nullopt);
    });
}

int CDbTable::ModifyRecord(DbFieldValues values, std::optional<bool> deleted) {
    return DbAttempt(kDbUnknown, [&] {
        const RegionLock lock = LockCurrentForChange();
        return Rewrite(current_, ReadWholeRecord(current_, kDbRecordReadFailed), values, deleted);
    });
}

int CDbTable::AppendToField(int field, ByteView more) {
    return DbAttempt(kDbUnknown, [&] {
        const DbFieldDesc* desc = GetField(field);
        DbRequire(desc && desc->IsChained(), kDbWrongFieldType);
        const RegionLock lock = LockCurrentForChange();
        const std::uint32_t oldFirst = desc->FirstBlockIn(ReadWholeRecord(current_, kDbRecordReadFailed));
        const std::uint32_t first = aux_.Append(more, oldFirst);
        // The record holds only the number of the first block. It is written when that number
        // changes, as when a field without a chain gets its first one.
        if (first != oldFirst) file_.Write(layout_.RecordOffset(current_) + desc->offset, BytesOf(first));
    });
}

// A copy of another table's record is not written without all of its chains, and does not become current.
int CDbTable::Append(DbFieldValues values, bool deleted, bool isCopy) {
    // Held until the end, so that no other process can take the same record number or id between
    // the reading and the writing of the counters.
    const RegionLock countLock(*this, kCountersOffset);
    const auto [number, id] = ReadCounters();
    const std::int64_t offset = layout_.RecordOffset(number);
    const RegionLock recordLock(*this, offset);
    // In a shared file, the stored count must agree with the length: the file has to reach the
    // place where the new record begins.
    DbRequire(locks_.IsAlone() || file_.Length() >= offset, kDbBadSeek);
    DbRequire(offset + RecordLength() <= kMaxSize, kDbDiskFull);
    DbIndexBatch indexes;
    LockAllIndexes(indexes);

    Bytes record(RecordLength());
    SetRecordId(record, id, deleted);
    PutPlainValues(record, values);
    const int chainFailure = StoreChains(record, values);
    // Thrown before the record and the count are written, so the table's count does not include
    // the failed copy.
    if (isCopy) DbCheck(chainFailure);
    file_.Write(offset, record);
    // With 5 records, the new one is written as number 5 and only then does the count become 6. An
    // interruption in between leaves bytes past the end that nobody counts. The id stops at
    // kMaxSize instead of growing past it.
    WriteCounters({number + 1, id < kMaxSize ? id + 1 : id});
    if (!isCopy) current_ = number;

    int indexFailure = indexes.ForEach(
        [&, number = number](CDbIndex& index) { return index.Insert(index.Desc().RawKey(record), number); });
    KeepFailure(indexFailure, indexes.Finish());
    return FirstFailure(chainFailure, indexFailure);
}

int CDbTable::AppendRecord(DbFieldValues values) {
    return DbAttempt(kDbRecordWriteFailed, [&] {
        RequireWritable();
        return Append(values, false, false);
    });
}

int CDbTable::MarkDeleted(const DbCondition& condition, bool deleted, bool runsNoCode) {
    if (!condition) return ModifyRecord({}, deleted);
    // Answered before the scan, so a read-only table refuses even when no record would meet the
    // condition.
    if (IsOpen() && isReadOnly_) return kDbAccessDenied;
    return DbAttempt(kDbUnknown, [&] {
        ScanRecords(
            condition,
            [&](ByteView record) {
                // A record that already has the wanted mark is not written again.
                if (IsMarkedDeleted(record) == deleted) return;
                std::uint8_t id[kRecordIdSize];
                SetRecordId(id, BookmarkOf(record), deleted);
                // Only the id bytes are written, and they carry the same bookmark as before.
                WriteRecordBytes(current_, 0, id);
            },
            runsNoCode);
    });
}

int CDbTable::Replace(const DbCondition& condition, std::span<const int> fields,
                      const std::function<DbFieldValues()>& values, bool runsNoCode) {
    int failure = kDbOk;
    const DbRecordVisitor replace = [&](ByteView record) {
        // Taken before the values are asked for, because their callback may move the current
        // record.
        const int number = current_;
        const DbFieldValues newValues = values();
        RequireOpen();
        // A failure that Rewrite answers is noted and the scan goes on with the next record; one
        // that it throws ends the scan.
        KeepFailure(failure, Rewrite(number, record, newValues, std::nullopt));
    };
    // Holds the indexes that use one of the named fields in a single batch over all records, and
    // finishes them once at the end. The fields serve only this choice; what is written comes from
    // the values.
    const auto withIndexes = [&](auto visitRecords) {
        DbIndexBatch indexes;
        for (const auto& index : indexes_) {
            const auto isKeyField = [&](int field) { return index->Desc().UsesField(field); };
            if (std::any_of(fields.begin(), fields.end(), isKeyField)) indexes.Add(index);
        }
        const int code = visitRecords();
        KeepFailure(failure, indexes.Finish());
        return FirstFailure(code, failure);
    };
    return DbAttempt(kDbUnknown, [&] {
        if (!condition) {
            const RegionLock lock = LockCurrentForChange();
            // VisitRecord locks the record a second time, which works because locks nest.
            return withIndexes([&] { return VisitRecord(current_, replace); });
        }
        RequireWritable();
        const Update update(*this);
        // The inner attempt turns a thrown failure into a code, so that the batch is still
        // finished after a scan that broke off.
        return withIndexes([&] { return DbAttempt(kDbUnknown, [&] { ScanRecords(condition, replace, runsNoCode); }); });
    });
}

int CDbTable::AppendFrom(CDbTable& source, const DbCondition& condition, std::span<const int> sourceFields) {
    return DbAttempt(kDbUnknown, [&] {
        RequireWritable();
        std::vector<FieldPair> pairs = PairFields(source, sourceFields, *this);
        // Both tables stay in their brackets for the whole copy, and the index locks come after
        // them.
        const Update sourceUpdate(source), update(*this);
        DbIndexBatch indexes;
        LockAllIndexes(indexes);

        int failure = kDbOk;
        std::vector<DbFieldValue> values;
        const int code = source.Scan(condition, [&](ByteView record) {
            // The scan itself checks only that the source is still open; the condition may have
            // closed this table.
            RequireOpen();
            values.clear();
            for (FieldPair& pair : pairs) {
                const TypeCode from = DbFieldTypeToDataType(source.Fields()[pair.source].type);
                const TypeCode to = DbFieldTypeToDataType(Fields()[pair.target].type);
                values.push_back(
                    {pair.target,
                     ConvertForField(from, to, source.StoredValue(pair.source, record, pair.buffer), pair.buffer)});
            }
            // A copy whose chains cannot all be stored throws and so ends the scan. A failure in
            // an index is only noted, and copying goes on.
            KeepFailure(failure, Append(values, IsMarkedDeleted(record), true));
        });
        KeepFailure(failure, indexes.Finish());
        return FirstFailure(code, failure);
    });
}

// Moves the kept records down over the others, in one pass. Answers the new count, and the chains that are left over.
int CDbTable::CloseGaps(int first, const std::function<bool(int, ByteView)>& isRemoved,
                        std::vector<std::uint32_t>& chains) {
    // The next free place. With records 0 to 5, of which 1 and 3 are removed, record 0 stays, 2, 4
    // and 5 move to places 1, 2 and 3, and the answer is 4.
    int kept = first;
    Bytes moving;
    const auto write = [&] {
        // The gathered records end just before the next free place, so their start is found by
        // going back by their size. In the example above, three records before place 4 begin at
        // place 1.
        if (!moving.empty()) file_.Write(layout_.RecordOffset(kept) - moving.size(), moving);
        moving.clear();
    };
    ReadRecords(first, ReadCounters().recordCount, [&](int number, ByteView record) {
        if (isRemoved(number, record)) {
            for (const DbFieldDesc& field : Fields()) {
                // Chains are only collected here, since the stored count still covers the records
                // that name them.
                if (field.IsChained() && field.FirstBlockIn(record) != 0) chains.push_back(field.FirstBlockIn(record));
            }
        } else if (kept++ != number) {
            AppendBytes(moving, record);
            if (std::ssize(moving) / RecordLength() == layout_.ChunkRecords()) write();
        }
        return true;
    });
    write();
    return kept;
}

int CDbTable::Pack(int first, int count) {
    return DbAttempt(kDbUnknown, [&]() -> int {
        RequireWritable();
        DbRequire(first >= -1, kDbBadSeek);
        const Update update(*this);
        const DbCounters counters = ReadCounters();
        // An empty range removes nothing, and leaves the current record where it is.
        if (first >= 0 && count < 1) return kDbOk;
        DbIndexBatch indexes;
        LockAllIndexes(indexes);

        current_ = 0;
        const auto isRemoved = [&](int number, ByteView record) {
            // Numbers begin at the range's first record, so a difference suffices and no sum can
            // overflow. Pack(2, 3) removes records 2, 3 and 4.
            return first < 0 ? IsMarkedDeleted(record) : number - first < count;
        };
        std::vector<std::uint32_t> chains;
        const int kept = CloseGaps(std::max(first, 0), isRemoved, chains);
        // Also the way out for a range that begins past the last record: with 5 records and a
        // first of 10, nothing is read and 10 comes back.
        if (kept >= counters.recordCount) return kDbOk;
        // The next id is kept, so new records do not take the bookmarks of removed ones. The count
        // must be written before the rebuild, which reads it through AllRecords.
        WriteCounters({kept, counters.nextId});
        int failure = FreeChains(chains);
        KeepFailure(failure, indexes.ForEach([&](CDbIndex& index) { return index.Rebuild(AllRecords()); }));
        // The file is cut last, and also when a chain or an index has answered a failure.
        file_.SetLength(layout_.RecordOffset(kept));
        return failure;
    });
}

int CDbTable::Zap() {
    return DbAttempt(kDbUnknown, [&] {
        RequireWritable();
        const Update update(*this);
        DbIndexBatch indexes;
        LockAllIndexes(indexes);

        WriteCounters({0, ReadCounters().nextId});
        current_ = 0;
        // The count is already 0, so each index is rebuilt from no records at all.
        const int failure = indexes.ForEach([&](CDbIndex& index) { return index.Rebuild(AllRecords()); });
        if (layout_.HasChains()) aux_.FreeAll();
        file_.SetLength(layout_.RecordOffset(0));
        return failure;
    });
}

}  // namespace corl
