// Numbered files. A failure shows in a command's result and is never a run-time error.
#include <windows.h>

#include <exception>

#include "commands/numbered_file.h"
#include "frame/command.h"
#include "frame/handouts.h"
#include "frame/var_blob.h"

namespace corl {
namespace {

enum FileFlag { kNotRegistered = -1, kDiskFile = 1, kMemoryFile = 2 };
enum Origin { kFromStart = 1, kFromEnd, kFromPosition };

// Answers the fallback for a number that is none of our open files, and when the work fails.
template <class Result, class Work>
Result WithFile(int number, Result fallback, Work work) try {
    NumberedFile* file = FindHandout<NumberedFile>(number);
    if (!file || NotifySys(SvcGetFileFlag, number) == kNotRegistered) return fallback;
    return work(*file);
} catch (const std::exception&) {
    return fallback;
}

template <class Work>
bool Attempt(int number, Work work) {
    return WithFile(number, false, [&](NumberedFile& file) { return work(file), true; });
}

// Puts the position back when the work fails.
template <class Work>
bool AttemptInPlace(int number, Work work) {
    return Attempt(number, [&](NumberedFile& file) {
        const std::int64_t start = file.Position();
        try {
            work(file);
        } catch (const std::exception&) {
            file.Seek(start);
            throw;
        }
    });
}

// A failure skips to the end, so that a loop which reads up to the end does end.
template <class Result, class Work>
Result ReadOrSkip(int number, Work work) {
    return WithFile(number, Result(), [&](NumberedFile& file) {
        try {
            return work(file);
        } catch (const std::exception&) {
            file.Seek(file.Storage().Length());
            throw;
        }
    });
}

int Register(std::unique_ptr<File> file, FileFlag flag) {
    const auto number = reinterpret_cast<Word>(HandOut(std::make_unique<NumberedFile>(std::move(file))));
    NotifySys(SvcAddFile, number, flag);
    return number;
}

int Open(const char* path, std::optional<int> givenMode, std::optional<int> givenShare) try {
    using enum FileAccess;
    using enum FileCreation;
    constexpr std::pair<FileAccess, FileCreation> kModes[] = {{Read, OpenExisting},      {Write, OpenExisting},
                                                              {ReadWrite, OpenExisting}, {Write, CreateEmpty},
                                                              {Write, OpenOrCreate},     {ReadWrite, OpenOrCreate}};
    constexpr FileShare kShares[] = {FileShare::DenyNone, FileShare::DenyRead, FileShare::DenyWrite,
                                     FileShare::Exclusive};
    const unsigned mode = givenMode.value_or(3) - 1u, share = givenShare.value_or(1) - 1u;
    if (!*path || mode >= std::size(kModes) || share >= std::size(kShares)) return 0;
    return Register(OpenDiskFile(path, kModes[mode].first, kShares[share], kModes[mode].second), kDiskFile);
} catch (const FileError&) {
    return 0;
}

int OpenInMemory() { return Register(std::make_unique<MemoryFile>(), kMemoryFile); }

void Close(int number) {
    if (FindHandout<NumberedFile>(number) && NotifySys(SvcRemoveFile, number)) EndHandout(number);
}

void CloseAll() { NotifySys(SvcCloseAllFiles); }

bool NeedsLock(int number, int length) { return length > 0 && NotifySys(SvcGetFileFlag, number) != kMemoryFile; }

void LockWithin(File& file, int position, int length, int retryTime) {
    for (const DWORD start = GetTickCount();; RetryPause()) {
        try {
            return file.Lock(position, length);
        } catch (const FileError& error) {
            const bool timeLeft =
                retryTime < 0 || (retryTime > 0 && GetTickCount() - start <= static_cast<DWORD>(retryTime));
            if (!IsShareViolation(error) || !timeLeft) throw;
        }
    }
}

bool Lock(int number, int position, int length, std::optional<int> retryTime) {
    return Attempt(number, [&](NumberedFile& file) {
        if (NeedsLock(number, length)) LockWithin(file.Storage(), position, length, retryTime.value_or(0));
    });
}

bool Unlock(int number, int position, int length) {
    return Attempt(number, [&](NumberedFile& file) {
        if (NeedsLock(number, length)) file.Storage().Unlock(position, length);
    });
}

bool Seek(int number, std::optional<int> givenOrigin, int distance) {
    const int origin = givenOrigin.value_or(kFromStart);
    return origin >= kFromStart && origin <= kFromPosition && Attempt(number, [&](NumberedFile& file) {
               file.Seek(distance + (origin == kFromStart ? 0
                                     : origin == kFromEnd ? file.Storage().Length()
                                                          : file.Position()));
           });
}

bool SeekToStart(int number) { return Seek(number, kFromStart, 0); }
bool SeekToEnd(int number) { return Seek(number, kFromEnd, 0); }
int Position(int number) {
    return WithFile(number, -1, [](NumberedFile& file) { return file.Position(); });
}
int Length(int number) {
    return WithFile(number, -1, [](NumberedFile& file) { return file.Storage().Length(); });
}

bool AtEnd(int number, std::optional<bool> asText) {
    return WithFile(number, true, [&](NumberedFile& file) {
        return file.Remaining() == 0 || (asText.value_or(false) && file.AtTextEnd());
    });
}

Bytes ReadBytes(int number, int length) {
    return ReadOrSkip<Bytes>(number, [&](NumberedFile& file) { return file.Read(std::max(length, 0)); });
}

std::string ReadText(int number, std::optional<int> length) {
    return ReadOrSkip<std::string>(
        number, [&](NumberedFile& file) { return file.ReadText(std::max(length.value_or(kMaxSize), 0)); });
}

std::string ReadLine(int number) {
    return ReadOrSkip<std::string>(number, [](NumberedFile& file) { return file.ReadLine(); });
}

void AppendText(Bytes& out, AnyValue value) { AppendBytes(out, AsBytes(value.ToText().value_or(""))); }

void AppendLine(Bytes& out, AnyValue value) {
    if (const auto text = value.ToText()) AppendBytes(out, AsBytes(*text + "\r\n"));
}

// Numbers and the like stand as they lie in memory, a text with its NUL, a byte set behind its length.
void AppendTyped(Bytes& out, AnyValue value) {
    RequireIntact(TypeDataSize(value.type) > 0 || value.type == kTextType || value.type == kByteSetType);
    const ByteView bytes = value.AsBytes();
    if (value.isArray && IsReferenceType(value.type)) {
        for (std::uint32_t i = 0, count = VarBlobGetCount(bytes); i < count; ++i)
            AppendBytes(out, VarBlobElementAt(bytes, i));
        return;
    }
    if (value.type == kByteSetType) AppendAs<std::uint32_t>(out, bytes.size());
    AppendBytes(out, bytes);
}

// Gathers all values first, so that one which cannot be written leaves the file as it was.
template <auto Put, class T, void (*Append)(Bytes&, T)>
bool Output(int number, Rest<T> values) {
    return Attempt(number, [&](NumberedFile& file) {
        Bytes bytes;
        for (const T value : values) Append(bytes, value);
        (file.*Put)(bytes);
    });
}

template <class T, void (*Append)(Bytes&, T)>
constexpr const Implementation* Writes = Implemented<Output<&NumberedFile::Write, T, Append>>;
template <class T, void (*Append)(Bytes&, T)>
constexpr const Implementation* Inserts = Implemented<Output<&NumberedFile::Insert, T, Append>>;

Bytes ReadCounted(NumberedFile& file) {
    return file.ReadExactly(LoadAs<std::uint32_t>(file.ReadExactly(sizeof(std::uint32_t)).data()));
}

Bytes ReadList(NumberedFile& file, TypeCode type, std::int64_t count) {
    VarBlobWriter list;
    while (count-- > 0)
        type == kTextType ? list.AppendText(file.ReadTerminated()) : list.AppendByteSet(ReadCounted(file));
    return list.Finish();
}

OwnedValue ReadTyped(NumberedFile& file, const Variable& variable) {
    const VarRefRequest described = variable.Describe();
    const TypeCode type = described.type;
    const bool isArray = described.dimensions && described.dimensions[0] != 0;
    const std::int64_t count = isArray ? std::max(NotifySys(SvcGetArraySize, variable.designation), 0) : 1;
    if (TypeDataSize(type) > 0) return {type, file.ReadExactly(count * TypeDataSize(type)), isArray};
    RequireIntact(type == kTextType || type == kByteSetType);
    if (isArray) return {type, ReadList(file, type, count), true};
    return type == kTextType ? OwnedValue::Text(file.ReadTerminated()) : OwnedValue{type, ReadCounted(file)};
}

bool ReadData(int number, Rest<Variable> variables) {
    return AttemptInPlace(number, [&](NumberedFile& file) {
        for (const Variable variable : variables) variable.Store(ReadTyped(file, variable).View());
    });
}

bool Remove(int number, int count) {
    return Attempt(number, [&](NumberedFile& file) { file.Remove(count); });
}

constexpr ArgumentRow kFile{"文件号", "由“打开文件”或“打开内存文件”返回。"};
constexpr ArgumentRow kRangeStart{"起始位置", "从 0 算起。"};
constexpr ArgumentRow kRangeLength{"长度", "字节数。解锁的范围须与加锁时相同。"};
constexpr ArgumentRow kBytes{"字节集数据", "依次写入。"};
constexpr ArgumentRow kText{"文本", "数值、逻辑值和日期时间先转换为文本，其它类型被忽略。"};

// clang-format off
const CommandSet kCommands{Category::Files, {
    {156, "打开文件", "open", "打开文件并返回文件号，失败时返回 0。", Implemented<Open>,
     {{"文件名", "绝对路径或相对于当前目录的路径。"},
      {"打开方式", "1 读入，2 写出，3 读写，4 重写，5 改写，6 改读；后三种会创建缺少的文件。省略时为 3。"},
      {"共享方式", "1 无限制，2 禁止读，3 禁止写，4 禁止读写。省略时为 1。"}}},
    {157, "打开内存文件", "OpenMemFile", "在内存中建立空文件并返回文件号。", Implemented<OpenInMemory>},
    {158, "关闭文件", "close", "关闭一个文件。", Implemented<Close>, {kFile}},
    {159, "关闭所有文件", "reset", "关闭程序打开的所有文件。", Implemented<CloseAll>},
    {160, "锁住文件", "lock", "禁止他人读写文件的一段，成功时返回真。", Implemented<Lock>,
     {kFile, kRangeStart, kRangeLength, {"加锁重试时间", "毫秒数，负数表示不限时。省略时不重试。"}}},
    {161, "解锁文件", "Unlock", "解除一段的锁定，成功时返回真。", Implemented<Unlock>, {kFile, kRangeStart, kRangeLength}},
    {162, "移动读写位置", "FSeek", "改变读写位置，成功时返回真。", Implemented<Seek>,
     {kFile, {"起始移动位置", "1 文件首，2 文件尾，3 现行位置。省略时为 1。"}, {"移动距离", "字节数，负数表示向文件首移动。"}}},
    {163, "移到文件首", "SeekToBegin", "把读写位置移到开头，成功时返回真。", Implemented<SeekToStart>, {kFile}},
    {164, "移到文件尾", "SeekToEnd", "把读写位置移到末尾，成功时返回真。", Implemented<SeekToEnd>, {kFile}},
    {165, "读入字节集", "ReadBin", "从读写位置读入数据，失败时返回空字节集。", Implemented<ReadBytes>,
     {kFile, {"欲读入的长度", "最多读入的字节数。"}}},
    {166, "写出字节集", "WriteBin", "在读写位置写出数据，成功时返回真。", Writes<ByteView, AppendBytes>, {kFile, kBytes}},
    {167, "读入文本", "ReadText", "读入文本，遇到字节 0 或 26 即停止。", Implemented<ReadText>,
     {kFile, {"欲读入的长度", "最多读入的字节数，省略时读到文件尾。"}}},
    {168, "写出文本", "WriteText", "在读写位置写出文本，成功时返回真。", Writes<AnyValue, AppendText>, {kFile, kText}},
    {169, "读入一行", "ReadLine", "读入一行文本，不含回车换行符。", Implemented<ReadLine>, {kFile}},
    {170, "写文本行", "WriteLine", "把每个文本写成一行，成功时返回真。", Writes<AnyValue, AppendLine>, {kFile, kText}},
    {171, "读入数据", "read", "读回“写出数据”所写的内容，成功时返回真。", Implemented<ReadData>,
     {kFile, {"存放数据的容器", "类型须与写出时相同，数组按现有的成员数读入。", Takes{kArgAnyVariable}}}, {.level = 2}},
    {172, "写出数据", "write", "按二进制形式写出数据，成功时返回真。", Writes<AnyValue, AppendTyped>,
     {kFile, {"欲写出的数据", "基本类型的值或数组。", Takes{kArgArrayOrNot}}}, {.level = 2}},
    {173, "是否在文件尾", "feof", "读写位置已到文件尾时返回真。", Implemented<AtEnd>,
     {kFile, {"是否判断文本已读完", "为真时，字节 0 和 26 也算作文件尾。省略时为假。"}}},
    {174, "取读写位置", "loc", "返回从 0 算起的读写位置，文件号无效时返回 -1。", Implemented<Position>, {kFile}},
    {175, "取文件长度", "lof", "返回文件的字节数，文件号无效时返回 -1。", Implemented<Length>, {kFile}},
    {418, "插入字节集", "InsBin", "在读写位置插入数据，成功时返回真。", Inserts<ByteView, AppendBytes>, {kFile, kBytes}},
    {419, "插入文本", "InsText", "在读写位置插入文本，成功时返回真。", Inserts<AnyValue, AppendText>, {kFile, kText}},
    {420, "插入文本行", "InsLine", "把每个文本插入为一行，成功时返回真。", Inserts<AnyValue, AppendLine>, {kFile, kText}},
    {421, "删除数据", "RemoveData", "删除读写位置处的数据，成功时返回真。", Implemented<Remove>,
     {kFile, {"欲删除的字节数", "其后的数据向前移动。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
