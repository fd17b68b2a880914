// Drives, directories and whole files.
#include <direct.h>

#include <algorithm>

#include "frame/command.h"
#include "frame/conversions.h"
#include "frame/gbk.h"
#include "platform/directory.h"
#include "platform/file.h"
#include "platform/handles.h"
#include "platform/scope.h"

namespace corl {
namespace {

using OptionalText = std::optional<const char*>;

constexpr DWORD kSettableAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
constexpr DWORD kKnownAttributes = kSettableAttributes | FILE_ATTRIBUTE_DIRECTORY;

// A is 1.
std::optional<int> DriveNumber(const char* text) {
    const char letter = ToUpperAscii(*text);
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    return letter - 'A' + 1;
}

std::string DriveRoot(OptionalText drive) {
    return Format("%c:\\", 'A' - 1 + DriveNumber(drive.value_or("")).value_or(_getdrive()));
}

template <bool kTotal>
int DiskKilobytes(OptionalText drive) {
    ULARGE_INTEGER available, total;
    if (!GetDiskFreeSpaceExA(DriveRoot(drive).c_str(), &available, &total, nullptr)) return -1;
    return std::min<ULONGLONG>((kTotal ? total : available).QuadPart / 1024, kMaxSize);
}

std::string Label(OptionalText drive) {
    char label[500];
    return GetVolumeInformationA(DriveRoot(drive).c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0)
               ? label
               : "";
}

bool SetLabel(OptionalText drive, const char* label) { return SetVolumeLabelA(DriveRoot(drive).c_str(), label); }

bool ChangeDrive(const char* drive) {
    const std::optional<int> number = DriveNumber(drive);
    return !number || _chdrive(*number) == 0;
}

bool ChangeDirectory(const char* path) { return SetCurrentDirectoryA(path); }
bool MakeDirectory(const char* path) { return CreateDirectoryA(path, nullptr); }
bool DeleteDirectory(const char* path) { return RemoveDirectoryA(path); }
bool Copy(const char* from, const char* to) { return CopyFileA(from, to, FALSE); }
bool Move(const char* from, const char* to) {
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED);
}
bool Delete(const char* path) { return DeleteFileA(path); }
bool Rename(const char* from, const char* to) { return MoveFileA(from, to); }
bool Exists(const char* path) { return FileExists(path); }

bool Matches(DWORD attributes, std::optional<int> filter) {
    if (!filter) return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    const DWORD wanted = *filter & kKnownAttributes;
    return wanted ? attributes & wanted : !(attributes & kKnownAttributes);
}

// Between two uses the search belongs to the running subroutine call, which closes it when it returns.
std::string Search(OptionalText pattern, std::optional<int> filter) {
    FindHandle search(AskHostFor<HANDLE>(SvcGetCallValue));
    WIN32_FIND_DATAA entry;
    const bool starts = pattern && **pattern;
    if (starts) search.Reset(FindFirstFileA(*pattern, &entry));
    bool found = search && (starts || FindNextFileA(search, &entry));
    while (found && !Matches(entry.dwFileAttributes, filter)) found = FindNextFileA(search, &entry);
    NotifySys(SvcSetCallValue, found ? search.Release() : nullptr);
    return found ? entry.cFileName : "";
}

std::optional<WIN32_FIND_DATAA> FirstEntry(const char* path) {
    WIN32_FIND_DATAA entry;
    if (!FindHandle(FindFirstFileA(path, &entry))) return std::nullopt;
    return entry;
}

DateTime WriteTime(const char* path) {
    const auto entry = FirstEntry(path);
    return entry ? LocalWriteTime(*entry) : DateTime{kFirstDate};
}

int Size(const char* path) {
    const auto entry = FirstEntry(path);
    return entry ? static_cast<int>(entry->nFileSizeLow) : -1;
}

int Attributes(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes == INVALID_FILE_ATTRIBUTES ? -1 : static_cast<int>(attributes & kKnownAttributes);
}

bool SetAttributes(const char* path, int attributes) {
    return SetFileAttributesA(path, attributes & kSettableAttributes);
}

std::string TemporaryName(OptionalText directory) {
    static unsigned namesGiven = 0;
    char systemDirectory[MAX_PATH] = "";
    if (!directory) GetTempPathA(MAX_PATH, systemDirectory);
    const std::string prefix = WithBackslash(directory.value_or(systemDirectory));
    for (unsigned number = GetTickCount() + namesGiven++;; ++number) {
        const std::string name = prefix + Format("%x.tmp", number);
        if (!FileExists(name)) return name;
    }
}

Bytes ReadWhole(const char* path) { return LoadFile(path).value_or(Bytes()); }

bool WriteWhole(const char* path, Rest<ByteView> pieces) {
    return Guarded(false, [&] {
        const auto file = OpenDiskFile(path, FileAccess::Write, FileShare::Exclusive, FileCreation::CreateEmpty);
        for (const ByteView piece : pieces) file->Write(file->Length(), piece);
        return true;
    });
}

constexpr ArgumentRow kDrive{"磁盘驱动器字符", "只取第一个字母，省略时为当前驱动器。"};
constexpr ArgumentRow kDirectory{"目录名称", "绝对路径或相对于当前目录的路径。"};
constexpr ArgumentRow kFile{"文件名", "绝对路径或相对于当前目录的路径。"};
constexpr ArgumentRow kTarget{"目标文件名", "已存在的文件将被取代。"};

// clang-format off
const CommandSet kCommands{Category::Disk, {
    {134, "取磁盘总空间", "GetDiskTotalSpace", "返回磁盘的总容量（千字节），失败时返回 -1。", Implemented<DiskKilobytes<true>>, {kDrive}},
    {135, "取磁盘剩余空间", "GetDiskFreeSpace", "返回磁盘的可用容量（千字节），失败时返回 -1。", Implemented<DiskKilobytes<false>>, {kDrive}},
    {136, "取磁盘卷标", "GetDiskLabel", "返回磁盘的卷标，失败时返回空文本。", Implemented<Label>, {kDrive}},
    {137, "置磁盘卷标", "SetDiskLabel", "设置磁盘的卷标，成功时返回真。", Implemented<SetLabel>, {kDrive, {"卷标文本", "新的卷标。"}}},
    {138, "改变驱动器", "ChDrive", "改变当前驱动器，成功时返回真。", Implemented<ChangeDrive>, {{"驱动器字符", "只取第一个字母。"}}},
    {139, "改变目录", "ChDir", "改变当前目录，成功时返回真。", Implemented<ChangeDirectory>, {kDirectory}},
    {140, "取当前目录", "CurDir", "返回当前目录，失败时返回空文本。", Implemented<CurrentDirectory>},
    {141, "创建目录", "MkDir", "创建一级目录，成功时返回真。", Implemented<MakeDirectory>, {kDirectory}},
    {142, "删除目录", "RmDir", "删除空目录，成功时返回真。", Implemented<DeleteDirectory>, {kDirectory}},
    {143, "复制文件", "FileCopy", "复制文件，成功时返回真。", Implemented<Copy>, {kFile, kTarget}},
    {144, "移动文件", "FileMove", "移动文件，成功时返回真。", Implemented<Move>, {kFile, kTarget}},
    {145, "删除文件", "kill", "删除文件，成功时返回真。", Implemented<Delete>, {kFile}},
    {146, "文件更名", "name", "更改文件或目录的名称，成功时返回真。", Implemented<Rename>, {kFile, {"新名称", "不能已经存在。"}}},
    {147, "文件是否存在", "IsFileExist", "文件存在时返回真，目录不算文件。", Implemented<Exists>, {kFile}},
    {148, "寻找文件", "dir", "返回下一个匹配的名称，找完时返回空文本。", Implemented<Search>,
     {{"欲寻找的名称", "可含“*”和“?”。省略时继续本子程序中的上一次寻找。"},
      {"欲寻找的属性", "具有其中任一属性即匹配，0 匹配没有属性的文件。省略时匹配所有文件。"}}},
    {149, "取文件时间", "FileDateTime", "返回最后修改的时间，失败时返回 100年1月1日。", Implemented<WriteTime>, {kFile}},
    {150, "取文件尺寸", "FileLen", "返回文件的字节数，失败时返回 -1。", Implemented<Size>, {kFile}},
    {151, "取文件属性", "GetAttr", "返回 1 只读、2 隐藏、4 系统、16 子目录、32 存档之和，失败时返回 -1。", Implemented<Attributes>, {kFile}},
    {152, "置文件属性", "SetAttr", "设置文件的属性，成功时返回真。", Implemented<SetAttributes>,
     {kFile, {"属性值", "1 只读、2 隐藏、4 系统、32 存档之和。"}}},
    {153, "取临时文件名", "GetTempFileName", "返回一个尚未使用的文件名，但不创建文件。", Implemented<TemporaryName>,
     {{"目录名称", "省略时为系统的临时目录。"}}},
    {154, "读入文件", "ReadFile", "返回文件的全部内容，失败时返回空字节集。", Implemented<ReadWhole>, {kFile}},
    {155, "写到文件", "WriteFile", "用给出的数据取代文件的内容，成功时返回真。", Implemented<WriteWhole>,
     {kFile, {"欲写入文件的数据", "依次写入。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
