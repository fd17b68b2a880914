// Host names and ping. They block until the answer is there.
#include "frame/command.h"
#include "runtime/run_context.h"
#include "units/network/sockets.h"

namespace corl {
namespace {

void StartWinSock() { CurrentRun().Resource<WinSock>().Start(); }

std::string HostName() {
    StartWinSock();
    char name[256] = "";
    return gethostname(name, sizeof name) == 0 ? name : "";
}

int Ping(const char* host, std::optional<int> timeoutMs) {
    constexpr int kUsualTimeoutMs = 10'000;
    return CurrentRun().Resource<CIcmpPing>().Ping(host, timeoutMs.value_or(kUsualTimeoutMs));
}

std::string NameOfAddress(const char* dotted) {
    StartWinSock();
    const unsigned long address = *dotted ? inet_addr(dotted) : INADDR_NONE;
    const hostent* found =
        address == INADDR_NONE ? nullptr : gethostbyaddr(AsChars(BytesOf(address)).data(), sizeof address, AF_INET);
    return found ? found->h_name : "";
}

std::string AddressOfName(const char* name) {
    StartWinSock();
    const hostent* found = gethostbyname(name);
    return found && found->h_addr_list[0] ? inet_ntoa(LoadAs<in_addr>(found->h_addr_list[0])) : "";
}

// clang-format off
const CommandSet kCommands{Category::Network, {
    {434, "取主机名", "GetHostName", "本机在网络上的名字。", Implemented<HostName>},
    {435, "通信测试", "ping", "到一台主机往返所用的毫秒数；不通时为 -1。", Implemented<Ping>,
     {{"被测试主机地址", "主机名或 IP 地址。"}, {"最长等待时间", "以毫秒计；省略时为 10 秒。"}}},
    {445, "转换为主机名", "IPToHostName", "一个 IP 地址的主机名；查不到时为空文本。", Implemented<NameOfAddress>, {{"欲转换IP地址", "如“127.0.0.1”。"}}},
    {446, "转换为IP地址", "HostNameToIP", "一个主机名的 IP 地址；查不到时为空文本。", Implemented<AddressOfName>, {{"欲转换主机名", "待查的名字。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
