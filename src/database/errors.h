// The engine's error codes. Inside the engine a failure is thrown; what programs call answers 0 or a code.
#pragma once

#include "platform/file.h"

namespace corl {

enum DbError : int {
    kDbOk = 0,
    kDbUnknown = -1,
    kDbCreateFailed = -2,
    kDbFileNotFound = -3,
    kDbBadPath = -4,
    kDbTooManyFiles = -5,
    kDbAccessDenied = -6,
    kDbInvalidFile = -7,
    kDbRemoveCurrentDir = -8,
    kDbDirectoryFull = -9,
    kDbBadSeek = -10,
    kDbHardIo = -11,
    kDbSharingViolation = -12,
    kDbLockViolation = -13,
    kDbDiskFull = -14,
    kDbEndOfFile = -15,
    kDbNoFields = -16,
    kDbBadFieldType = -17,
    kDbBadFieldName = -18,
    kDbBadFieldSize = -19,
    kDbDuplicateField = -20,
    kDbOpenFailed = -21,
    kDbNotATable = -22,
    kDbVersionTooHigh = -23,
    kDbBadAlias = -24,
    kDbPastFirst = -25,
    kDbPastLast = -26,
    kDbNotOpen = -27,
    kDbLockFailed = -28,
    kDbUnlockFailed = -29,
    kDbIndexOpenFailed = -30,
    kDbIndexDamaged = -31,
    kDbIndexVersion = -32,
    kDbIndexAlreadyOpen = -33,
    kDbTooManyIndexes = -34,
    kDbAuxOpenFailed = -35,
    kDbAuxVersion = -36,
    kDbAuxTooShort = -37,
    kDbAlreadyOpen = -38,
    kDbTooManyKeyFields = -39,
    kDbFieldNotFound = -40,
    kDbIndexCreateFailed = -41,
    kDbChainAsKey = -42,
    kDbKeyFieldMissing = -43,
    kDbNoSuchRecord = -44,
    kDbNoMemory = -45,
    kDbFieldReadFailed = -46,
    kDbFieldWriteFailed = -47,
    kDbTableTooShort = -48,
    kDbIndexTooShort = -49,
    kDbAuxCreateFailed = -50,
    kDbIndexInsertFailed = -51,
    kDbIndexAccessFailed = -52,
    kDbKeySizeDiffers = -53,
    kDbKeyTypeDiffers = -54,
    kDbLowMemory = -55,
    kDbKeyTooLong = -56,
    kDbEndOfIndex = -57,
    kDbNoIndexEntry = -58,
    kDbAuxAccessFailed = -59,
    kDbNoCurrentRecord = -60,
    kDbNoSuchField = -61,
    kDbRecordReadFailed = -62,
    kDbRecordWriteFailed = -63,
    kDbIndexUpdateFailed = -64,
    kDbCountReadFailed = -65,
    kDbTableNotOpen = -66,
    kDbNoCurrentTable = -67,
    kDbNoSuchIndex = -68,
    kDbNoCurrentIndex = -69,
    kDbWrongFieldType = -70,
    kDbBadSortField = -71,
    kDbTypeMismatch = -72,
    kDbKeyCountDiffers = -73,
    kDbNotExclusive = -74,
    kDbExpressionFailed = -75,
    kDbExpressionType = -76,
};

// Empty for 0; the text of kDbUnknown for what is no code.
const char* DbErrorText(int code);

inline int FileExceptionToDbError(const FileError& error) {
    return error.cause == FileCause::Generic ? kDbUnknown : -static_cast<int>(error.cause) - 1;
}

struct DbFailure {
    int code;
};

inline void DbRequire(bool condition, DbError otherwise) {
    if (!condition) throw DbFailure{otherwise};
}

inline void DbCheck(int code) {
    if (code != kDbOk) throw DbFailure{code};
}

// For work that goes on after a failure: a later success does not clear the code.
inline void KeepFailure(int& kept, int code) {
    if (code != kDbOk) kept = code;
}

// Answers the code that the work throws or answers. A fault that names no cause gives otherFault.
template <class Work>
int DbAttempt(DbError otherFault, Work&& work) try {
    if constexpr (std::is_void_v<decltype(work())>) {
        work();
        return kDbOk;
    } else {
        return work();
    }
} catch (const DbFailure& failure) {
    return failure.code;
} catch (const FileError& error) {
    return FileExceptionToDbError(error);
} catch (const std::bad_alloc&) {
    return kDbNoMemory;
} catch (const std::exception&) {
    return otherFault;
}

// Gives every failure of the work one code.
template <class Work>
void DbFailAs(DbError code, Work&& work) {
    DbRequire(DbAttempt(code, work) == kDbOk, code);
}

}  // namespace corl
