// 程序调试. A release run skips all but the last of these.
#include "frame/command.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

void OutputDebugText(Rest<const char*> texts) {
    for (const char* text : texts) OutputDebugStringA(text);
}

void BreakBecause(const char* reason) {
    OutputDebugStringA(reason);
    NotifySys(SvcBreak);
}

void Pause() { BreakBecause("程序执行被“暂停”命令所中断"); }

void Assert(bool condition) {
    if (!condition) BreakBecause("执行“检查”命令时不能满足检查条件");
}

bool IsDebugVer() { return CurrentRun().image.kind == ImageKind::Debug; }

constexpr CommandTraits kDebugOnly{.flags = kCommandDebugOnly};

// clang-format off
const CommandSet kCommands{Category::Debugging, {
    {197, "输出调试文本", "OutputDebugText", "把文本写到系统的调试输出。只在调试版中执行。", Implemented<OutputDebugText>,
     {{"准备输出的调试文本信息", "不附加换行符。可以再加。"}}, kDebugOnly},
    {198, "暂停", "stop", "让程序停在调试器中。只在调试版中执行。", Implemented<Pause>, {}, kDebugOnly},
    {199, "检查", "assert", "条件不成立时让程序停在调试器中。只在调试版中执行。", Implemented<Assert>,
     {{"被校验的条件", "此处应当为真的条件。"}}, kDebugOnly},
    {417, "是否为调试版", "IsDebugVer", "正在运行的是调试版时为真。", Implemented<IsDebugVer>},
}};
// clang-format on

}  // namespace
}  // namespace corl
