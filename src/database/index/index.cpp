#include "database/index/index.h"

#include "database/index/loader.h"
#include "frame/gbk.h"

namespace corl {
namespace {

std::int32_t StoredType(const DbFieldDesc& field) {
    return field.type == DbFieldType::Text ? -field.textLength : static_cast<std::int32_t>(field.type);
}

DbIndexDesc Describe(const DbIndexHeader& header, const DbTableLayout& table) {
    DbIndexDesc desc{header.sortMode, header.options, header.nodeSize};
    for (int i = 0; i < header.fieldCount; ++i) {
        const std::string_view name = header.fieldNames[i].Text();
        const DbFieldType type = header.fieldTypes[i] < 0 ? DbFieldType::Text : DbFieldType{header.fieldTypes[i]};
        const DbFieldType stored{header.fieldTypes[i]};
        DbRequire(!name.empty() && (stored < DbFieldType::Text || stored > DbFieldType::Memo), kDbIndexDamaged);
        const int number = table.FindField(name);
        DbRequire(number >= 0, kDbKeyFieldMissing);
        DbRequire(table.fields[number].type == type, kDbKeyTypeDiffers);
        DbRequire(StoredType(table.fields[number]) == header.fieldTypes[i], kDbKeySizeDiffers);
        DbRequire(!desc.UsesField(number), kDbIndexDamaged);
        desc.AddField(number, table.fields[number]);
    }
    DbRequire(desc.keyLength == header.keyLength, kDbIndexDamaged);
    return desc;
}

DbIndexDesc ReadDescription(DbFile& file, const DbTableLayout& table) {
    const DbFileLock lock(file, kWholeFile);
    const auto header = file.ReadAs<DbIndexHeader>(0, kDbIndexDamaged);
    DbRequire(header.IsValid(), kDbIndexDamaged);
    DbRequire(file.Length() / header.nodeSize >= header.counts.nodes, kDbIndexTooShort);
    DbRequire(header.version == table.header.version, kDbIndexVersion);
    return Describe(header, table);
}

DbIndexHeader NewHeader(const DbIndexDesc& desc, const DbTableLayout& table) {
    DbIndexHeader header{};
    header.version = table.header.version;
    header.created = CurrentDateTime();
    header.sortMode = desc.sortMode;
    header.options = desc.options;
    header.nodeSize = desc.nodeSize;
    header.keyLength = desc.keyLength;
    for (const DbKeyField& key : desc.fields) {
        header.fieldNames[header.fieldCount] = DbName::Of(table.fields[key.number].Name());
        header.fieldTypes[header.fieldCount++] = StoredType(table.fields[key.number]);
    }
    return header;
}

}  // namespace

CDbIndex::CDbIndex(DbFile file, DbIndexDesc desc, std::string path)
    : file_(std::move(file)), desc_(std::move(desc)), path_(std::move(path)) {}

std::shared_ptr<CDbIndex> CDbIndex::Open(DbStorage& storage, const std::string& path, const DbTableLayout& table) {
    DbFile file;
    DbFailAs(kDbIndexOpenFailed, [&] { file = DbFile(storage, path, FileAccess::ReadWrite, FileShare::DenyNone); });
    DbIndexDesc desc = ReadDescription(file, table);
    return std::make_shared<CDbIndex>(std::move(file), std::move(desc), path);
}

void CDbIndex::Create(DbStorage& storage, const std::string& path, const DbIndexDesc& desc, const DbTableLayout& table,
                      const DbRecordSource& records) {
    DbFile file(storage, path, FileAccess::ReadWrite, FileShare::Exclusive, FileCreation::CreateEmpty);
    CDbIndex(std::move(file), desc, path).Build(NewHeader(desc, table), records);
}

std::string CDbIndex::Name() const { return StripExtension(StripDirectory(path_)); }

int CDbIndex::BeginOp() {
    if (!file_.IsOpen()) return kDbNotOpen;
    const int code = level_ == 0 ? file_.Lock(kWholeFile) : kDbOk;
    level_ += code == kDbOk;
    return code;
}

int CDbIndex::EndOp() {
    if (level_ == 0 || --level_ > 0) return kDbOk;
    const int code = DbAttempt(kDbIndexAccessFailed, [&] { store_.Commit(); });
    if (code != kDbOk || !file_.IsPrivate()) store_.Forget();
    file_.Unlock(kWholeFile);
    return code;
}

void CDbIndex::Close() {
    while (level_ > 0) EndOp();
    file_ = {};
}

template <class Work>
int CDbIndex::Operate(Work work) {
    if (const int code = BeginOp()) return code;
    const int code = DbAttempt(kDbIndexAccessFailed, [&] {
        store_.MakeRoom();
        work();
    });
    if (code != kDbOk) store_.Forget();
    const int endCode = EndOp();
    return code != kDbOk ? code : endCode;
}

int CDbIndex::Find(const DbKey& key, int& record, int fromRecord) {
    record = -1;
    return Operate([&] { record = tree_.Find(desc_.NormalizeKey(key), fromRecord); });
}

int CDbIndex::Insert(const DbKey& key, int record) {
    return Operate([&] { tree_.Insert(desc_.NormalizeKey(key), record); });
}

int CDbIndex::Delete(const DbKey& key, int record) {
    bool wasThere = false;
    const int code = Operate([&] { wasThere = tree_.Delete(desc_.NormalizeKey(key), record); });
    return code != kDbOk || wasThere ? code : kDbNoIndexEntry;
}

int CDbIndex::Update(const DbKey& oldKey, const DbKey& newKey, int record) {
    const DbKey from = desc_.NormalizeKey(oldKey), to = desc_.NormalizeKey(newKey);
    if (from == to) return kDbOk;
    return Operate([&] {
        tree_.Delete(from, record);
        tree_.Insert(to, record);
    });
}

int CDbIndex::Rebuild(const DbRecordSource& records) {
    return Operate([&] { Build(file_.ReadAs<DbIndexHeader>(0, kDbIndexAccessFailed), records); });
}

void CDbIndex::Build(DbIndexHeader header, const DbRecordSource& records) {
    store_.Forget();
    header.magic = 0;
    Bytes headerNode(desc_.nodeSize);
    StoreAs(headerNode.data(), header);
    file_.Write(0, headerNode);

    // As many entries as fit in memory are sorted and loaded at once; any others are inserted one by one.
    std::optional<DbIndexLoader> loader(std::in_place, desc_);
    const auto load = [&] {
        store_.Adopt(loader->WriteTree(file_));
        loader.reset();
    };
    int number = 0;
    records([&](ByteView record) {
        const DbKey key = desc_.NormalizeKey(desc_.RawKey(record));
        if (loader) {
            loader->Add(key);
            if (loader->IsFull()) load();
        } else {
            store_.MakeRoom();
            tree_.Insert(key, number);
        }
        ++number;
    });
    if (loader) load();
    store_.Commit();
    file_.Write(0, BytesOf(DbIndexHeader::kMagic));
}

void DbIndexBatch::Add(const std::shared_ptr<CDbIndex>& index) {
    indexes_.reserve(indexes_.size() + 1);
    DbCheck(index->BeginOp());
    indexes_.push_back(index);
}

int DbIndexBatch::Finish() {
    const int failure = ForEach([](CDbIndex& index) { return index.EndOp(); });
    indexes_.clear();
    return failure;
}

}  // namespace corl
