#include "database/files/region_locks.h"

#include <algorithm>

namespace corl {

int DbRegionLocks::Lock(std::int64_t region) {
    if (IsAlone()) return kDbOk;
    if (!depths_.contains(region) && !HoldsWholeFile()) {
        if (const int code = region == kWholeTable ? LockWholeFile() : file_.Lock({region})) return code;
    }
    ++depths_[region];
    return kDbOk;
}

int DbRegionLocks::Unlock(std::int64_t region) {
    if (IsAlone()) return kDbOk;
    const auto held = depths_.find(region);
    if (held == depths_.end()) return kDbUnlockFailed;
    if (--held->second > 0) return kDbOk;

    depths_.erase(held);
    if (region == kWholeTable) {
        file_.Unlock(kWholeFile);
        return RetakeBytes();
    }
    if (!HoldsWholeFile()) file_.Unlock({region});
    return kDbOk;
}

void DbRegionLocks::UnlockAll() {
    if (IsAlone()) return;
    if (HoldsWholeFile()) {
        file_.Unlock(kWholeFile);
    } else {
        UnlockBytes();
    }
    depths_.clear();
}

int DbRegionLocks::LockWholeFile() {
    UnlockBytes();
    const int code = file_.Lock(kWholeFile);
    if (code != kDbOk) RetakeBytes();
    return code;
}

void DbRegionLocks::UnlockBytes() {
    for (const auto& [region, depth] : depths_) file_.Unlock({region});
}

int DbRegionLocks::RetakeBytes() {
    int failure = kDbOk;
    std::erase_if(depths_, [&](const auto& held) {
        const int code = file_.Lock({held.first});
        KeepFailure(failure, code);
        return code != kDbOk;
    });
    return failure;
}

int DbRegionLocks::BeginUpdate() {
    const bool holdsAll = IsAlone() || HoldsWholeFile();
    ++updateLevel_;
    if (holdsAll) return kDbOk;

    std::int64_t first = 0;
    for (const auto& [region, depth] : depths_) {
        if (const int code = LockForUpdate(first, std::min(region, kMaxSize))) return code;
        first = region + 1;
    }
    return LockForUpdate(first, kMaxSize);
}

int DbRegionLocks::LockForUpdate(std::int64_t first, std::int64_t end) {
    if (first >= end) return kDbOk;
    const DbRange range{first, static_cast<std::uint32_t>(end - first)};
    const int code = file_.Lock(range);
    if (code == kDbOk) {
        updateRanges_.push_back(range);
    } else {
        EndUpdate();
    }
    return code;
}

void DbRegionLocks::EndUpdate() {
    if (updateLevel_ == 0 || --updateLevel_ > 0) return;
    for (const DbRange& range : updateRanges_) file_.Unlock(range);
    updateRanges_.clear();
}

void DbRegionLocks::Reset() {
    while (updateLevel_ > 0) EndUpdate();
    UnlockAll();
}

}  // namespace corl
