// The program's command line, its own place, and the environment variables.
#include <cstdlib>

#include "frame/command.h"
#include "frame/gbk.h"

namespace corl {
namespace {

bool IsSeparator(char byte) { return static_cast<std::uint8_t>(byte) <= ' '; }

// Takes one plain or quoted word from the front of the line.
std::string TakeWord(std::string_view& line) {
    const bool quoted = line.front() == '"';
    line.remove_prefix(quoted);
    std::string word;
    while (!line.empty() && line.front() != '"' && (quoted || !IsSeparator(line.front()))) {
        const std::size_t size = CharSize(line, 0);
        if (size == 2 || !IsLeadByte(line.front())) word += line.substr(0, size);
        line.remove_prefix(size);
    }
    line.remove_prefix(quoted && !line.empty());
    return word;
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    while (!line.empty()) {
        if (IsSeparator(line.front())) {
            line.remove_prefix(1);
        } else {
            words.push_back(TakeWord(line));
        }
    }
    return words;
}

template <RunServiceCode kService>
std::string_view HostText() {
    return TextOrEmpty(AskHostFor<const char*>(kService));
}

void StoreCommandLine(Variable array) {
    const std::vector<std::string> words = SplitCommandLine(HostText<SvcGetCommandLine>());
    Bytes dimensions{1};
    AppendAs<std::uint32_t>(dimensions, words.size());
    const RedimRequest request{array.designation, dimensions.data()};
    RequireService(SvcRedimArray, &request);
    array.Store(PackArray(words).View());
}

std::string_view ReadVariable(const char* name) { return TextOrEmpty(std::getenv(name)); }

bool WriteVariable(const char* name, const char* value) {
    return _putenv((std::string(name) + "=" + value).c_str()) == 0;
}

constexpr ArgumentRow kName{"环境变量名称", "不区分大小写。"};

// clang-format off
const CommandSet kCommands{Category::Environment, {
    {64, "取命令行", "GetCmdLine", "把启动程序时的命令行拆成若干段，双引号内的内容算作一段。", Implemented<StoreCommandLine>,
     {{"存放被取回命令行文本的数组容器", "被重定义为一维数组，每个成员存放一段。", Declared{kTextType}, Takes{kArgArrayVariable}}}},
    {65, "取运行目录", "GetRunPath", "返回程序文件所在的目录。", Implemented<HostText<SvcGetRunDir>>},
    {66, "取执行文件名", "GetRunFileName", "返回程序文件的名称。", Implemented<HostText<SvcGetExeName>>},
    {67, "读环境变量", "GetEnv", "返回环境变量的内容，不存在时返回空文本。", Implemented<ReadVariable>, {kName}},
    {68, "写环境变量", "PutEnv", "设置本进程的环境变量，成功时返回真。", Implemented<WriteVariable>,
     {kName, {"欲写入内容", "空文本表示删除该变量。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
