// The locks that one table holds on its table file.
#pragma once

#include <map>

#include "database/files/db_file.h"

namespace corl {

// A region is the byte at an offset, or the whole file. Regions nest, which the system's locks don't: so bytes are
// given up while the whole file is held, and the update bracket locks around them.
class DbRegionLocks {
public:
    static constexpr std::int64_t kWholeTable = -1;

    explicit DbRegionLocks(DbFile& file) : file_(file) {}

    // These three do nothing while IsAlone.
    int Lock(std::int64_t region);
    int Unlock(std::int64_t region);
    void UnlockAll();

    // The update bracket holds all of the file. It nests; a failed beginning needs no end.
    int BeginUpdate();
    void EndUpdate();

    // True while no other process can touch the file: it is private, or inside the bracket.
    bool IsAlone() const { return file_.IsPrivate() || updateLevel_ > 0; }

    // Gives up everything, also an open bracket.
    void Reset();

private:
    bool HoldsWholeFile() const { return depths_.contains(kWholeTable); }
    int LockWholeFile();
    void UnlockBytes();
    int RetakeBytes();
    int LockForUpdate(std::int64_t first, std::int64_t end);

    DbFile& file_;
    std::map<std::int64_t, int> depths_;  // by region
    int updateLevel_ = 0;
    std::vector<DbRange> updateRanges_;
};

}  // namespace corl
