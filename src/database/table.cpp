// A table's files: creating, opening and locking them, and making indexes.
#include "database/table.h"

#include <algorithm>

#include "frame/gbk.h"
#include "platform/scope.h"

namespace corl {
namespace {

constexpr int kLongestText = 1024;

// The list ends at the first definition without a name: of A, B, an empty name and C, only A and B
// are answered and C is not checked. The answer is a view of the caller's definitions, which must
// outlive it.
std::span<const DbFieldDef> CheckedDefinitions(std::span<const DbFieldDef> fields) {
    const auto end = std::find_if(fields.begin(), fields.end(), [](const auto& field) { return field.name.empty(); });
    fields = fields.first(end - fields.begin());
    DbRequire(!fields.empty(), kDbNoFields);
    for (const DbFieldDef& field : fields) {
        DbRequire(IsValidFieldName(field.name), kDbBadFieldName);
        DbRequire(DbFieldSize(field.type) >= 0, kDbBadFieldType);
        // textSize matters for text fields alone; other types may carry any value there.
        DbRequire(field.type != DbFieldType::Text || (field.textSize >= 1 && field.textSize <= kLongestText),
                  kDbBadFieldSize);
    }
    return fields;
}

// A name without a directory of its own is placed beside the table; one that has a directory keeps
// it.
std::string IndexPath(DbStorage& storage, const std::string& tablePath, const std::string& name) {
    const std::string path = AddDefaultExtension(name, CDbIndex::kExtension);
    return storage.FullPath(DirectoryOf(path).empty() ? DirectoryOf(tablePath) + path : path);
}

auto OpenIndexes(DbStorage& storage, const std::string& tablePath, const DbTableLayout& layout,
                 std::span<const std::string> names) {
    // Empty names count towards this limit, although the loop passes over them.
    DbRequire(names.size() <= CDbTable::kMostIndexes, kDbTooManyIndexes);
    std::vector<std::shared_ptr<CDbIndex>> indexes;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        const std::string path = IndexPath(storage, tablePath, name);
        // Completed paths are compared, without regard to case, so two spellings that lead to the
        // same path are refused.
        for (const auto& index : indexes) DbRequire(!EqualsNoCase(index->Path(), path), kDbIndexAlreadyOpen);
        indexes.push_back(CDbIndex::Open(storage, path, layout));
    }
    return indexes;
}

// Adds the named fields to desc in the order given. UsesField sees what earlier rounds added, so a
// field named twice is refused at its second turn.
void AddKeyFields(DbIndexDesc& desc, const DbTableLayout& layout, std::span<const std::string> names) {
    DbRequire(names.size() <= kMostKeyFields, kDbTooManyKeyFields);
    for (const std::string& name : names) {
        DbRequire(!name.empty(), kDbBadFieldName);
        const int number = layout.FindField(name);
        DbRequire(number >= 0, kDbFieldNotFound);
        DbRequire(!layout.fields[number].IsChained(), kDbChainAsKey);
        DbRequire(!desc.UsesField(number), kDbDuplicateField);
        desc.AddField(number, layout.fields[number]);
    }
    // The length is complete only after the last field. The check for zero also catches an empty
    // list of names.
    DbRequire(desc.keyLength <= kLongestKey, kDbKeyTooLong);
    DbRequire(desc.keyLength > 0, kDbNoFields);
}

}  // namespace

int CDbTable::Create(const std::string& path, std::span<const DbFieldDef> fields, DbStorage& storage) {
    return DbAttempt(kDbCreateFailed, [&] {
        DbRequire(!path.empty(), kDbFileNotFound);
        const DbTableLayout layout = DbTableLayout::Of(CheckedDefinitions(fields));
        for (int i = 0; i < std::ssize(layout.fields); ++i) {
            // A name leads to one number, so two fields that share a name cannot both find
            // themselves. For A, B, A the lookup would have to answer both 0 and 2.
            DbRequire(layout.FindField(layout.fields[i].Name()) == i, kDbDuplicateField);
        }
        DbTableWriter(storage, path, layout, kDbCreateFailed).Finish();
    });
}

// Everything is read and opened into locals first. A failure up to that point leaves the table
// that was open before as it was; only then does Close give way to the new state.
int CDbTable::Open(const std::string& path, bool readOnly, FileShare share, const std::string& alias,
                   std::span<const std::string> indexFiles) {
    return DbAttempt(kDbOpenFailed, [&] {
        DbRequire(!path.empty(), kDbFileNotFound);
        DbRequire(alias.empty() || IsValidName(alias), kDbBadAlias);
        const std::string fullPath = storage_.FullPath(AddDefaultExtension(path, kTableExtension));
        DbFile file(storage_, fullPath, readOnly ? FileAccess::Read : FileAccess::ReadWrite, share);
        // Every opening asks to read, so denying that keeps everybody out.
        if (share != FileShare::DenyNone && share != FileShare::DenyWrite) file.MakePrivate();

        // Held from reading the layout until the file has its final length, so that the record
        // count and the length are judged together.
        DbFileLock lock(file, kWholeFile);
        DbTableLayout layout = DbTableLayout::Read(file);
        CDbAuxFile aux =
            layout.HasChains() ? CDbAuxFile::Open(storage_, fullPath, layout.header.version) : CDbAuxFile();
        auto indexes = OpenIndexes(storage_, fullPath, layout, indexFiles);
        const std::int64_t end = layout.RecordOffset(layout.header.counters.recordCount);
        // Bytes past the last counted record are cut off, but only when the table may be written.
        if (!readOnly && file.Length() > end) file.SetLength(end);
        // The lock was taken on the local file, so it is let go before that file is moved into the
        // table.
        lock = {};

        Close();
        file_ = std::move(file);
        isReadOnly_ = readOnly;
        path_ = fullPath;
        alias_ = alias;
        layout_ = std::move(layout);
        aux_ = std::move(aux);
        indexes_ = std::move(indexes);
        // The first index opened becomes the current one; -1 stands for none.
        currentIndex_ = indexes_.empty() ? -1 : 0;
        if (!file_.IsPrivate()) return;
        aux_.GetFile().MakePrivate();
        // The indexes follow the table, and a private index file is also what lets DbNodeStore
        // read nodes in runs.
        for (const auto& index : indexes_) index->GetFile().MakePrivate();
    });
}

void CDbTable::Close() {
    // Indexes are shared pointers that others may still hold, so clearing the list alone might not
    // close them.
    for (const auto& index : indexes_) index->Close();
    indexes_.clear();
    // Comes before file_ is replaced, while the file that the locks belong to is still there.
    locks_.Reset();
    file_ = {};
    aux_ = {};
    path_.clear();
    alias_.clear();
    layout_ = {};
    currentIndex_ = -1;
    current_ = 0;
    recordCache_ = {};
    knownCounters_.reset();
}

void CDbTable::Flush() {
    if (!IsOpen()) return;
    Guarded([&] {
        // A table opened for reading has no changes of its own to flush.
        if (!isReadOnly_) file_.Flush();
        if (aux_.GetFile().IsOpen()) aux_.GetFile().Flush();
        for (const auto& index : indexes_) index->GetFile().Flush();
    });
}

std::string CDbTable::Name() const { return StripExtension(StripDirectory(path_)); }

void CDbTable::RequireWritable() const {
    RequireOpen();
    DbRequire(!isReadOnly_, kDbAccessDenied);
}

// Needs the table to be private, even when the name stays the same. The name is written to the
// file before layout_ changes, so a failed write leaves the old name in memory.
int CDbTable::RenameField(int field, std::string_view name) {
    return DbAttempt(kDbUnknown, [&] {
        DbRequire(GetField(field), kDbNoSuchField);
        DbRequire(file_.IsPrivate(), kDbNotExclusive);
        if (name == GetField(field)->Name()) return;
        DbRequire(IsValidFieldName(name), kDbBadFieldName);
        const int namesake = FindFieldIndex(name);
        // The field may find itself under the new name, as when the lookup takes both spellings
        // for the same.
        DbRequire(namesake < 0 || namesake == field, kDbDuplicateField);
        RequireWritable();
        file_.Write(DbTableLayout::DescriptorOffset(field), BytesOf(DbName::Of(name)));
        layout_.fields[field].name = DbName::Of(name);
    });
}

int CDbTable::LockRegion(std::int64_t region, bool lock) {
    if (!IsOpen()) return kDbNotOpen;
    return lock ? locks_.Lock(region) : locks_.Unlock(region);
}

int CDbTable::LockRecord(int record, bool lock) {
    // Only an open table reports a negative record as a failed lock or unlock. A closed one falls
    // through to LockRegion, which answers kDbNotOpen.
    if (IsOpen() && record < 0) return lock ? kDbLockFailed : kDbUnlockFailed;
    return LockRegion(layout_.RecordOffset(record), lock);
}

int CDbTable::UnlockAll() {
    if (!IsOpen()) return kDbNotOpen;
    locks_.UnlockAll();
    return kDbOk;
}

int CDbTable::BeginUpdate() { return IsOpen() ? locks_.BeginUpdate() : kDbNotOpen; }

int CDbTable::EndUpdate() {
    if (!IsOpen()) return kDbNotOpen;
    locks_.EndUpdate();
    // Once others can write again, the remembered counters may be out of date and must not be used
    // further.
    if (!locks_.IsAlone()) knownCounters_.reset();
    return kDbOk;
}

bool CDbTable::SetCurrentIndex(std::string_view name) {
    // Runs from the newest index to the oldest, so the latest wins if two share a name. An empty
    // or unknown name answers false and leaves the current index alone.
    for (int index = IndexCount() - 1; index >= 0 && !name.empty(); --index) {
        if (!EqualsNoCase(indexes_[index]->Name(), name)) continue;
        currentIndex_ = index;
        return true;
    }
    return false;
}

int CDbTable::CreateIndex(const std::string& path, std::span<const std::string> fieldNames, DbSortMode sortMode,
                          std::uint32_t options, int pages) {
    return DbAttempt(kDbIndexCreateFailed, [&] {
        RequireOpen();
        DbRequire(IndexCount() < kMostIndexes, kDbTooManyIndexes);
        DbRequire(!path.empty(), kDbFileNotFound);
        // Pages are forced into 1 to 100: 0 gives nodes of 512 bytes and 250 gives 51200.
        DbIndexDesc desc{sortMode, options, std::clamp(pages, 1, kMostIndexPages) * kIndexPageSize};
        AddKeyFields(desc, layout_, fieldNames);
        const std::string fullPath = IndexPath(storage_, path_, path);

        DbRequire(BeginUpdate() == kDbOk, kDbLockFailed);
        // Set up only after BeginUpdate has succeeded, so a failed begin is not ended, while any
        // later failure still ends the update.
        const OnExit endUpdate([&] { EndUpdate(); });
        CDbIndex::Create(storage_, fullPath, desc, layout_, AllRecords());
        // The finished file is opened anew in shared mode, then made private if the table is. The
        // new index joins the list and becomes current only after all of this has worked.
        DbFile shared(storage_, fullPath, FileAccess::ReadWrite, FileShare::DenyNone);
        if (file_.IsPrivate()) shared.MakePrivate();
        indexes_.push_back(std::make_shared<CDbIndex>(std::move(shared), desc, fullPath));
        currentIndex_ = IndexCount() - 1;
    });
}

int CDbTable::Reindex() {
    if (!CurrentIndex()) return kDbNoCurrentIndex;
    if (BeginUpdate() != kDbOk) return kDbLockFailed;
    const OnExit endUpdate([&] { EndUpdate(); });
    CDbIndex& index = *indexes_[currentIndex_];
    if (index.BeginOp() != kDbOk) return kDbLockFailed;
    // Guards run in reverse order, so the index operation ends before the table's update does, and
    // both end after Rebuild has given its result.
    const OnExit endOperation([&] { index.EndOp(); });
    return index.Rebuild(AllRecords());
}

// Indexes join the batch in list order: those named at opening first, then those created since.
void CDbTable::LockAllIndexes(DbIndexBatch& batch) {
    for (const auto& index : indexes_) batch.Add(index);
}

}  // namespace corl
