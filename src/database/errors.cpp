/*
 * Maps a result code to a message for the user through a single switch that keeps no state. The
 * texts are string literals, so the pointer stays valid for the whole run and must not be freed or
 * written to. Codes arrive from thrown DbFailure values and from DbAttempt, which also turns file
 * errors and other exceptions into codes.
 */
#include "database/errors.h"

namespace corl {

const char* DbErrorText(int code) {
    switch (code) {
    case kDbOk: return "";
    case kDbCreateFailed: return "创建数据库失败";
    // A FileError gets its code by arithmetic in FileExceptionToDbError: a cause numbered 2 gives
    // -2 - 1 = -3, which is this case. Renumbering the codes would therefore pair file faults with
    // the wrong text.
    case kDbFileNotFound: return "指定文件未找到";
    case kDbBadPath: return "无效的路径";
    case kDbTooManyFiles: return "打开文件过多";
    case kDbAccessDenied: return "指定文件不能被访问";
    case kDbInvalidFile: return "无效的文件号";
    case kDbRemoveCurrentDir: return "不能删除现行工作目录";
    case kDbDirectoryFull: return "创建目录过多";
    case kDbBadSeek: return "文件指针定位失败";
    case kDbHardIo: return "访问文件时硬件产生故障";
    case kDbSharingViolation: return "访问文件时产生共享冲突";
    case kDbLockViolation: return "加锁文件失败";
    // DbFile::Write also throws this code when a write would end past kMaxSize, so it can appear
    // while the disk still has room.
    case kDbDiskFull: return "磁盘空间不够";
    case kDbEndOfFile: return "已经到达文件尾";
    case kDbNoFields: return "字段数目必须大于 0 ";
    case kDbBadFieldType: return "无效的字段类型";
    case kDbBadFieldName:
        return "无效的字段名称。名称首字符必须为全半角字母或汉字，其他字符必须为全半角字母、全半角数字或汉字。名称长度必须小于 16 字符";
    case kDbBadFieldSize: return "无效的字段尺寸";
    case kDbDuplicateField: return "存在重复的字段名称";
    case kDbOpenFailed: return "打开指定数据库失败";
    case kDbNotATable: return "指定文件不是数据库文件";
    case kDbVersionTooHigh: return "指定数据库文件版本太高，无法读入，请升级系统软件";
    case kDbBadAlias: return "无效的别名。别名首字符必须为全半角字母或汉字，其他字符必须为全半角字母、全半角数字或汉字";
    case kDbPastFirst: return "已经越过数据库的首记录";
    case kDbPastLast: return "已经越过数据库的末记录";
    case kDbNotOpen: return "当前未打开数据库";
    // DbFile::Lock names this code as its fallback for a fault without a cause. A FileError, such
    // as a range still held by another process, keeps the code made from its own cause.
    case kDbLockFailed: return "加锁失败";
    case kDbUnlockFailed: return "解锁失败";
    case kDbIndexOpenFailed: return "打开指定索引文件失败";
    case kDbIndexDamaged: return "指定文件不是数据库索引文件或已被损坏";
    case kDbIndexVersion: return "索引文件的版本与数据库本身不一致";
    case kDbIndexAlreadyOpen: return "索引文件已经被打开";
    case kDbTooManyIndexes: return "为同一数据库打开索引文件过多";
    case kDbAuxOpenFailed: return "读入数据库辅助文件失败";
    case kDbAuxVersion: return "数据库辅助文件的版本与数据库本身不一致";
    case kDbAuxTooShort: return "指定文件不是数据库辅助文件或已被损坏";
    case kDbAlreadyOpen: return "指定数据库已经被打开";
    case kDbTooManyKeyFields: return "索引所使用的字段太多";
    case kDbFieldNotFound: return "未找到指定字段";
    case kDbIndexCreateFailed: return "创建数据库索引文件失败";
    case kDbChainAsKey: return "索引所使用的字段不能为备注或者字节集类型";
    case kDbKeyFieldMissing: return "不能找到索引所使用的字段";
    case kDbNoSuchRecord: return "指定记录不存在";
    // DbAttempt answers this for std::bad_alloc whatever fallback it was given, but work run under
    // DbFailAs reports that function's code instead.
    case kDbNoMemory: return "分配内存空间失败";
    case kDbFieldReadFailed: return "读指定字段失败";
    case kDbFieldWriteFailed: return "写指定字段失败";
    case kDbTableTooShort: return "数据库文件尺寸错误";
    case kDbIndexTooShort: return "数据库索引文件尺寸错误";
    case kDbAuxCreateFailed: return "创建数据库辅助文件失败";
    case kDbIndexInsertFailed: return "加入索引项目失败";
    case kDbIndexAccessFailed: return "访问索引项目失败";
    case kDbKeySizeDiffers: return "索引所使用字段的尺寸与数据库内的字段不一致";
    case kDbKeyTypeDiffers: return "索引所使用字段的类型与数据库内的字段不一致";
    case kDbLowMemory: return "内存不足";
    case kDbKeyTooLong: return "索引字段的尺寸过大";
    case kDbEndOfIndex: return "已到最后一个索引项";
    case kDbNoIndexEntry: return "找不到指定记录的索引项";
    // The auxiliary file throws this for a damaged chain too: a block number out of range, a loop,
    // or a free block within a value.
    case kDbAuxAccessFailed: return "访问数据库的辅助文件失败";
    case kDbNoCurrentRecord: return "现行记录不存在";
    case kDbNoSuchField: return "指定字段不存在";
    case kDbRecordReadFailed: return "读记录失败";
    case kDbRecordWriteFailed: return "写记录失败";
    case kDbIndexUpdateFailed: return "更改索引失败";
    case kDbCountReadFailed: return "取数据库记录数失败";
    case kDbTableNotOpen: return "未打开指定数据库";
    case kDbNoCurrentTable: return "未设置当前数据库";
    case kDbNoSuchIndex: return "找不到指定的索引";
    case kDbNoCurrentIndex: return "未设置当前索引";
    case kDbWrongFieldType: return "字段类型错误";
    case kDbBadSortField: return "未指定字段或者字段类型错误";
    case kDbTypeMismatch: return "所提供数据的类型与字段类型不匹配";
    case kDbKeyCountDiffers: return "所提供欲查找数据的数目与当前索引的索引字段数不相等";
    case kDbNotExclusive: return "数据库的共享打开方式不是“#禁止读写”";
    case kDbExpressionFailed: return "计算表达式出错";
    case kDbExpressionType: return "表达式类型错误";
    // Takes kDbUnknown and every number without a case, so the result is never null.
    default: return "未知错误";
    }
}

}  // namespace corl
