// One open index file.
#pragma once

#include <functional>

#include "database/files/table_file.h"
#include "database/index/tree.h"

namespace corl {

// Hands every record of a table to a visitor, in order.
using DbRecordVisitor = std::function<void(ByteView record)>;
using DbRecordSource = std::function<void(const DbRecordVisitor&)>;

// Every operation locks the whole file, and has written its changes when it unlocks it. Operations nest.
// Only a private file's nodes are remembered from one operation to the next.
// When one fails, the changes not yet written are dropped, so that the file keeps a whole tree.
class CDbIndex {
public:
    static constexpr const char* kExtension = "HNX";

    // These two throw their failures. A new file is marked as an index only once it is complete.
    static std::shared_ptr<CDbIndex> Open(DbStorage& storage, const std::string& path, const DbTableLayout& table);
    static void Create(DbStorage& storage, const std::string& path, const DbIndexDesc& desc, const DbTableLayout& table,
                       const DbRecordSource& records);

    CDbIndex(DbFile file, DbIndexDesc desc, std::string path);
    CDbIndex(const CDbIndex&) = delete;

    const std::string& Path() const { return path_; }
    std::string Name() const;
    const DbIndexDesc& Desc() const { return desc_; }
    DbFile& GetFile() { return file_; }

    // A failed beginning needs no end.
    int BeginOp();
    int EndOp();
    // Ends the operations that are still open.
    void Close();

    // Keys are raw. Find gives the first record from fromRecord on that has the key, or -1.
    int Find(const DbKey& key, int& record, int fromRecord);
    int Insert(const DbKey& key, int record);
    int Delete(const DbKey& key, int record);
    // The old pair need not be there.
    int Update(const DbKey& oldKey, const DbKey& newKey, int record);
    int Rebuild(const DbRecordSource& records);

private:
    template <class Work>
    int Operate(Work work);
    void Build(DbIndexHeader header, const DbRecordSource& records);

    DbFile file_;
    DbIndexDesc desc_;
    std::string path_;
    DbNodeStore store_{file_, desc_};
    DbIndexTree tree_{store_, desc_};
    int level_ = 0;
};

// One operation on several indexes, begun before a table is changed so that none can be left behind.
class DbIndexBatch {
public:
    DbIndexBatch() = default;
    DbIndexBatch(const DbIndexBatch&) = delete;
    ~DbIndexBatch() { Finish(); }

    // Throws when the index cannot be locked.
    void Add(const std::shared_ptr<CDbIndex>& index);

    // Goes on after a failure, and answers the last one.
    template <class Work>
    int ForEach(Work work) {
        int failure = kDbOk;
        for (const auto& index : indexes_) KeepFailure(failure, work(*index));
        return failure;
    }

    int Finish();

private:
    std::vector<std::shared_ptr<CDbIndex>> indexes_;
};

}  // namespace corl
