// The locks that a program takes for itself.
#include "database/commands/frame.h"

namespace corl {
namespace {

// The time belongs to no table, so this works with none open and leaves the last database error as
// it was.
void SetRetryTime(std::optional<int> seconds) { SetDbLockTimeout(seconds.value_or(0)); }

// Locks or unlocks the records in the order given. Nothing is rolled back: if record 5 fails and 9
// succeeds, 9 stays locked although the command reports failure. An empty list succeeds.
template <bool kLock>
bool LockRecords(Rest<int> numbers) {
    return OnCurrentTable([&](CDbTable& table) {
        int failure = kDbOk;
        // Record 1 becomes index 0, while 0 and negative numbers all become -1 and are still
        // passed on, so that LockRecord decides the error.
        for (const int number : numbers) KeepFailure(failure, table.LockRecord(std::max(number, 0) - 1, kLock));
        return failure;
    });
}

constexpr CommandTraits kLocking{.flags = kCommandLocking};
constexpr ArgumentRow kRecordRow{"记录号", "从 1 开始。其中一个失败时，其余的仍被处理。"};

// clang-format off
const CommandSet kCommands{Category::Database, {
    {362, "置加锁重试时间", "SetLockTimeout", "设置打开或加锁时等待其他用户的最长时间，对所有数据库有效。", Implemented<SetRetryTime>,
        {{"加锁重试时间", "单位为秒；0 或省略表示不等待，负数表示一直等待。"}}, kLocking},
    {363, "锁住数据库", "LockDBF", "使其他用户不能读写当前数据库。加锁几次就须解锁几次。",
        Implemented<TableOperation<&CDbTable::LockTable>>, {}, kLocking},
    {364, "解锁数据库", "UnlockDBF", "解除一次“锁住数据库”。", Implemented<TableOperation<&CDbTable::UnlockTable>>, {}, kLocking},
    {365, "锁住增删", "LockCount", "使其他用户不能改变或读取当前数据库的记录数。加锁几次就须解锁几次。",
        Implemented<TableOperation<&CDbTable::LockCount>>, {}, kLocking},
    {366, "解增删锁", "UnlockCount", "解除一次“锁住增删”。", Implemented<TableOperation<&CDbTable::UnlockCount>>, {}, kLocking},
    {367, "锁住记录", "LockRec", "使其他用户不能读写指定的记录。加锁几次就须解锁几次。", Implemented<LockRecords<true>>,
        {kRecordRow}, kLocking},
    {368, "解锁记录", "UnlockRec", "为指定的记录解除一次“锁住记录”。", Implemented<LockRecords<false>>, {kRecordRow}, kLocking},
    {369, "全部解锁", "UnlockAll", "解除本程序加在当前数据库上的所有锁。", Implemented<TableOperation<&CDbTable::UnlockAll>>, {}, kLocking},
}};
// clang-format on

}  // namespace
}  // namespace corl
