// H向导. A wizard collects changes to a template program and hands both to the development environment.
#include <algorithm>

#include "corl/debugger.h"
#include "frame/command.h"
#include "platform/shared_mem.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

constexpr char kRequestEvent[] = "H_WEVT1", kReplyEvent[] = "H_WEVT2";
constexpr char kRequestBlock[] = "H_WIZ1", kSizeBlock[] = "H_WIZ2";
constexpr std::size_t kSmallestRequest = 512;  // the reply is written over the request

struct WizardBuffer {
    Bytes changes;  // each is a kind, a name, a type, a size and the data
};

Bytes& Changes() { return CurrentRun().Resource<WizardBuffer>().changes; }

void ModiPrg(int kind, std::string_view name, AnyValue value) {
    constexpr int kNumbersAsDoubles = 0, kAsGiven = 1;
    if (kind != kNumbersAsDoubles && kind != kAsGiven) return;
    const AnyNumber asDouble(kDoubleType, value.AsDouble());
    if (kind == kNumbersAsDoubles && value.IsNumber()) value = asDouble.View();
    Bytes change;
    AppendAs(change, kind);
    AppendTextWithNul(change, name);
    AppendAs(change, value.type);
    AppendAs<std::uint32_t>(change, value.AsBytes().size());
    AppendBytes(change, value.AsBytes());
    AppendBytes(Changes(), change);
}

void ClearRec() { Changes() = Bytes(); }

// Null when there is no environment, or it may not be watched.
KernelHandle EnvironmentProcess() {
    DWORD id = 0;
    GetWindowThreadProcessId(FindWindowA(kEnvironmentWindowClass, nullptr), &id);
    return KernelHandle(id ? OpenProcess(SYNCHRONIZE, FALSE, id) : nullptr);
}

// Nothing when the environment cannot be reached, or ends without a reply.
std::optional<std::string> AskEnvironment(ByteView request) {
    const KernelHandle asked(OpenEventA(EVENT_ALL_ACCESS, FALSE, kRequestEvent));
    const KernelHandle replied(OpenEventA(EVENT_ALL_ACCESS, FALSE, kReplyEvent));
    const std::uint32_t size = std::max(request.size(), kSmallestRequest);
    CSharedMem block, sizeBlock;
    if (!asked || !replied || !block.Create(size, kRequestBlock) || !sizeBlock.Create(sizeof size, kSizeBlock)) {
        return std::nullopt;
    }
    std::ranges::copy(request, block.GetView().begin());
    StoreAs(sizeBlock.GetView().data(), size);

    const KernelHandle environment = EnvironmentProcess();
    const HANDLE ends[] = {replied, environment};
    SetEvent(asked);
    if (WaitForMultipleObjects(environment ? 2 : 1, ends, FALSE, INFINITE) != WAIT_OBJECT_0) return std::nullopt;
    return std::string(TextUpToNul(block.GetView()));
}

std::string WritePrg(ByteView program) {
    Bytes request;
    AppendAs<std::uint32_t>(request, program.size());
    AppendBytes(request, program);
    AppendBytes(request, std::exchange(Changes(), {}));
    return AskEnvironment(request).value_or("与H系统通讯失败！");
}

// clang-format off
const CommandSet kCommands{Category::Wizard, {
    {556, "修改程序", "ModiPrg", "记下对模板程序的一项修改，留待“写出程序”交给开发环境。", Implemented<ModiPrg>,
     {{"欲修改项目类型", "0 或 1，其它值不起作用。为 0 时数值按双精度小数记下。"},
      {"欲修改项目名称", "该项目在模板程序中的名称。"}, {"数据", "该项目的新内容。"}}},
    {557, "清除记录", "ClearRec", "丢弃已经记下的所有修改。", Implemented<ClearRec>},
    {558, "写出程序", "WritePrg", "把模板程序和记下的修改交给开发环境，等待并返回它的答复，然后丢弃这些修改。",
     Implemented<WritePrg>, {{"模板程序数据", "作为模板的程序。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
