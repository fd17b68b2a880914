// One open table, with its auxiliary file, its indexes and its current record.
#pragma once

#include "database/files/region_locks.h"
#include "database/index/index.h"

namespace corl {

// A value in the language's form: a logical has 16 bits, a text ends at its NUL or with its bytes, and a number has
// the field's own type. No bytes at all are the field's empty value.
struct DbFieldValue {
    int field;
    ByteView data;
};
using DbFieldValues = std::span<const DbFieldValue>;

// Asked with a record current. Like every callback of a table it may throw DbFailure, and may even close the table.
using DbCondition = std::function<bool()>;

// Records and fields are numbered from 0. Unless it says otherwise, an operation answers 0 or a DbError.
// Each takes the locks that it needs for as long as it runs.
class CDbTable {
public:
    static constexpr int kMostIndexes = 10;

    // A definition without a name ends the list.
    static int Create(const std::string& path, std::span<const DbFieldDef> fields, DbStorage& storage = DiskStorage());

    explicit CDbTable(DbStorage& storage = DiskStorage()) : storage_(storage) {}
    CDbTable(const CDbTable&) = delete;
    ~CDbTable() { Close(); }

    // A failure leaves the object, and the files, as they were.
    int Open(const std::string& path, bool readOnly = false, FileShare share = FileShare::DenyNone,
             const std::string& alias = "", std::span<const std::string> indexFiles = {});
    void Close();
    void Flush();

    bool IsOpen() const { return file_.IsOpen(); }
    DbStorage& Storage() const { return storage_; }
    const std::string& FullPath() const { return path_; }
    std::string Name() const;
    const std::string& Alias() const { return alias_; }
    DateTime CreationTime() const { return layout_.header.created; }
    int RecordLength() const { return layout_.header.recordLength; }

    // Fields. Descriptors stay where they are until the table is closed.
    std::span<const DbFieldDesc> Fields() const { return layout_.fields; }
    int FieldCount() const { return layout_.fields.size(); }
    const DbFieldDesc* GetField(int field) const {
        return field >= 0 && field < FieldCount() ? &Fields()[field] : nullptr;
    }
    int FindFieldIndex(std::string_view name) const { return layout_.FindField(name); }  // -1 when there is none
    int RenameField(int field, std::string_view name);

    // Locks that last until they are given up. They nest.
    int LockTable() { return LockRegion(DbRegionLocks::kWholeTable, true); }
    int UnlockTable() { return LockRegion(DbRegionLocks::kWholeTable, false); }
    int LockCount() { return LockRegion(kCountersOffset, true); }
    int UnlockCount() { return LockRegion(kCountersOffset, false); }
    int LockRecord(int record, bool lock);
    int UnlockAll();
    int BeginUpdate();
    int EndUpdate();

    // The current record: -1 is before the first, the record count after the last.
    int CurrentRecord() const { return current_; }
    void SetCurrentRecord(int record) { current_ = record; }
    int ReadRecordCount(int& count);
    int GetRecordCount();  // the count, or 0 on any failure
    int IsBof(bool& isBof);
    int IsEof(bool& isEof);
    void GoTop() { current_ = 0; }
    int GoBottom() { return Goto(kMaxSize); }
    int Goto(int record);
    int Skip(int distance);
    // These give a record's number, or -1. The last two search from the current record on.
    int FindBookmark(int bookmark, int& record);
    int Locate(const DbCondition& condition, int& record);
    int Seek(std::span<const ByteView> key,
             int& record);  // through the current index; one value for each of its fields, in order

    // Reading the current record. Values come in the language's form, texts with their NUL.
    int GetBookmark(int& bookmark);
    int IsDeleted(bool& isDeleted);
    int ReadField(int field, Bytes& value);
    // The stored bytes of any record, which is current and stays locked while they are visited.
    int VisitRecord(int record, const DbRecordVisitor& visit);
    // Visits every record, marked or not, that meets the condition; an empty one asks nothing.
    // While a record is visited or asked about, reading the current record takes its bytes from memory.
    int Scan(const DbCondition& condition, const DbRecordVisitor& visit);
    // The bytes of the record being visited or asked about; empty at other times.
    ByteView PresentedRecord() const { return recordCache_; }

    // Changes keep the open indexes in step. A value whose chain cannot be stored leaves its field as it was;
    // the rest is written, and the failure answered. No field may be named twice.
    int WriteField(int field, ByteView value);
    int ModifyRecord(DbFieldValues values, std::optional<bool> deleted = std::nullopt);
    int AppendToField(int field, ByteView more);  // a memo or a byte set
    int AppendRecord(DbFieldValues values);       // the new record becomes current
    int AppendBlank() { return AppendRecord({}); }
    // Without a condition these two change the current record. The values are asked for anew for each record.
    // When neither the condition nor the values can run code of the program, which might look at the table or
    // change it meanwhile, the records that a chunk of the scan changes are written together.
    int MarkDeleted(const DbCondition& condition, bool deleted, bool runsNoCode = false);
    int Replace(const DbCondition& condition, std::span<const int> fields, const std::function<DbFieldValues()>& values,
                bool runsNoCode = false);
    // Copies the source's records that meet the condition. Its fields go to those of the same name and a fitting type.
    int AppendFrom(CDbTable& source, const DbCondition& condition, std::span<const int> sourceFields);
    // Removes the marked records, or those of a range whatever their mark.
    int Pack(int first = -1, int count = 0);
    int Zap();

    // Indexes. A name without a directory lies beside the table.
    int IndexCount() const { return indexes_.size(); }
    const CDbIndex* GetIndex(int index) const {
        return index >= 0 && index < IndexCount() ? indexes_[index].get() : nullptr;
    }
    const CDbIndex* CurrentIndex() const { return GetIndex(currentIndex_); }
    bool SetCurrentIndex(std::string_view name);
    int CreateIndex(const std::string& path, std::span<const std::string> fieldNames,
                    DbSortMode sortMode = DbSortMode::Plain, std::uint32_t options = 0, int pages = 1);
    int Reindex();

    // Holds the update bracket, or throws.
    class [[nodiscard]] Update {
    public:
        explicit Update(CDbTable& table) : table_(table) { DbCheck(table.BeginUpdate()); }
        Update(const Update&) = delete;
        ~Update() { table_.EndUpdate(); }

    private:
        CDbTable& table_;
    };

    // The whole value of a field of a stored record, in the form in which it can be written elsewhere. Throws.
    ByteView StoredValue(int field, ByteView record, Bytes& buffer);

private:
    class [[nodiscard]] RegionLock {
    public:
        RegionLock(CDbTable& table, std::int64_t region) : table_(table), region_(region) {
            DbCheck(table.LockRegion(region, true));
        }
        RegionLock(const RegionLock&) = delete;
        ~RegionLock() { table_.LockRegion(region_, false); }

    private:
        CDbTable& table_;
        std::int64_t region_;
    };

    int LockRegion(std::int64_t region, bool lock);

    // These throw their failures; a code in an answer is one that did not stop the work.
    void RequireOpen() const { DbRequire(IsOpen(), kDbNotOpen); }
    void RequireWritable() const;

    DbCounters ReadCounters();
    void WriteCounters(DbCounters counters);
    template <class Work>
    int ReadCurrent(Work work);
    void ReadStored(int offset, std::span<std::uint8_t> into);
    Bytes ReadWholeRecord(int record, DbError whenShort);
    void Present(int number, ByteView record, const DbRecordVisitor& visit);
    void ReadChunks(int first, int end, const std::function<bool(int first, ByteView records)>& visit);
    void ReadRecords(int first, int end, const std::function<bool(int number, ByteView record)>& visit);
    bool Meets(const DbCondition& condition);
    // What a scan that changes records has changed of the chunk in hand: the bytes from `begin` to `end`.
    struct ChangedChunk {
        std::int64_t offset = 0;
        Bytes bytes;
        std::size_t begin = SIZE_MAX, end = 0;
    };
    void ScanRecords(const DbCondition& condition, const DbRecordVisitor& visit, bool isChanging);
    // Writes bytes of a stored record, at once or with the chunk in hand.
    void WriteRecordBytes(int number, int at, ByteView bytes);
    // Where a record that is being changed is put together: its place in the chunk in hand, or a buffer, which start as
    // a copy of it. Only WriteRecordBytes makes the change count.
    std::span<std::uint8_t> RecordToChange(int number, ByteView before);
    void WriteChangedChunk();
    std::int64_t PlaceInChangedChunk(std::int64_t offset, std::size_t size) const;

    RegionLock LockCurrentForChange();
    void PutPlainValues(std::span<std::uint8_t> record, DbFieldValues values) const;
    int StoreChains(std::span<std::uint8_t> record, DbFieldValues values);
    int Rewrite(int number, ByteView before, DbFieldValues values, std::optional<bool> deleted);
    int Append(DbFieldValues values, bool deleted, bool isCopy);
    int CloseGaps(int first, const std::function<bool(int, ByteView)>& isRemoved, std::vector<std::uint32_t>& chains);
    int FreeChains(std::span<const std::uint32_t> chains);

    DbRecordSource AllRecords();
    void LockAllIndexes(DbIndexBatch& batch);

    DbStorage& storage_;
    DbFile file_;
    DbRegionLocks locks_{file_};
    bool isReadOnly_ = false;
    std::string path_, alias_;
    DbTableLayout layout_;
    CDbAuxFile aux_;
    std::vector<std::shared_ptr<CDbIndex>> indexes_;
    int currentIndex_ = -1;
    int current_ = 0;
    ByteView recordCache_;                     // the current record while it is being visited
    ChangedChunk* changedChunk_ = nullptr;     // while a scan changes records
    Bytes rewritten_;                          // RecordToChange's, for Rewrite, which never nests
    std::optional<DbCounters> knownCounters_;  // only while no other process can change them
};

}  // namespace corl
