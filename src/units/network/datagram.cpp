#include "frame/command.h"
#include "frame/unit_type.h"
#include "units/network/socket_unit.h"

namespace corl {
namespace {

class CUDPUnit : public UnitWith<PortProperties, CSocketWnd> {
public:
    void Open() {
        if (IsDesignMode()) return;
        CloseSockets();
        socket_ = Socket::BoundTo(SOCK_DGRAM, std::max(props.port, 1));
        if (!socket_.Select(Handle(), kMessageSocket, FD_READ)) CloseSockets();
    }

    bool SendTo(std::optional<const char*> host, int port, AnyValue data) {
        if (!socket_ || data.AsBytes().empty()) return static_cast<bool>(socket_);
        port = std::max(port, 1);
        if (host && **host) return SendDatagram(ResolveAddress(*host, port), data.AsBytes());

        const BOOL on = TRUE;
        if (setsockopt(socket_.Get(), SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on) != 0)
            return false;
        sockaddr_in everyone{AF_INET, htons(port), {}, {}};
        everyone.sin_addr.s_addr = INADDR_BROADCAST;
        const bool sent = SendDatagram(everyone, data.AsBytes());
        Open();
        return sent;
    }

private:
    bool CreateUnit(const UnitCreation& creation) override { return CreateNonVisual(creation); }
    void CloseSockets() override { socket_ = Socket(); }

    bool SendDatagram(const std::optional<sockaddr_in>& address, ByteView bytes) {
        return address && sendto(socket_.Get(), AsChars(bytes).data(), bytes.size(), 0,
                                 reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == std::ssize(bytes);
    }

    void OnReadable(SOCKET socket, std::size_t) override {
        constexpr int kLargestDatagram = 0x10000;
        if (socket != socket_.Get()) return;
        Bytes bytes(kLargestDatagram);
        bytes.resize(std::max(recv(socket, reinterpret_cast<char*>(bytes.data()), bytes.size(), 0), 0));
        OnData(std::move(bytes));
    }

    Socket socket_;
};

constexpr int kTypeIndex = 35;

// clang-format off
const UnitType kDatagram{Of<CUDPUnit>, {kTypeIndex, "数据报", "UDP", "不建立连接，也不保证送达地收发数据。", kTypeUnit | kTypeNonVisual, 1080}, {
    PortProperty<CUDPUnit>(),
}, {
    {"数据到达", "收到了一个数据报，可以用“取回数据”得到它。"},
}};

const CommandSet kMethods{MethodsOf{kTypeIndex}, {
    {436, "发送数据", "send", "发出一个数据报；成功时为真。", Implemented<&CUDPUnit::SendTo>,
     {{"接收主机地址", "主机名或 IP 地址；省略或为空时广播。"}, {"接收主机端口号", "对方的端口。"}, {"欲发送数据", "文本连同结束符一起发出。"}}},
    {437, "取回数据", "recv", "在“数据到达”事件中取得收到的数据。", Implemented<&CSocketWnd::ArrivedBytes>},
}};
// clang-format on

}  // namespace
}  // namespace corl
