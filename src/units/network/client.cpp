#include "frame/command.h"
#include "frame/unit_type.h"
#include "units/network/socket_unit.h"

namespace corl {
namespace {

struct CClientProperties : CUnitProperties {
    void Serialize(Archive& archive) override { archive.Version(1); }
};

class CClientUnit : public UnitWith<CClientProperties, CSocketWnd> {
public:
    bool Connect(const char* host, int port) {
        Disconnect();
        const std::optional<sockaddr_in> address = ResolveAddress(host, std::max(port, 1));
        Socket made(socket(AF_INET, SOCK_STREAM, 0));
        if (!address || connect(made.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
            !made.Select(Handle(), kMessageSocket, kStreamEvents)) {
            return false;
        }
        connection_ = std::make_shared<Connection>(std::move(made));
        return true;
    }

    void Disconnect() { connection_.reset(); }
    bool SendData(AnyValue data) { return connection_ && connection_->SendAll(data.AsBytes()); }

private:
    enum { kClosed = 1 };

    bool CreateUnit(const UnitCreation& creation) override { return CreateNonVisual(creation); }
    void CloseSockets() override { Disconnect(); }
    bool Holds(SOCKET socket) const { return connection_ && connection_->Handle() == socket; }

    void OnWritable(SOCKET socket) override {
        if (Holds(socket)) connection_->Flush();
    }

    void OnReadable(SOCKET socket, std::size_t most) override {
        if (!Holds(socket)) return;
        const std::weak_ptr<Connection> read = connection_;
        auto [bytes, hasEnded] = connection_->Receive(most);
        OnData(std::move(bytes));
        if (!hasEnded || read.expired()) return;
        Disconnect();
        Raise(kClosed);
    }

    std::shared_ptr<Connection> connection_;
};

constexpr int kTypeIndex = 36;

// clang-format off
const UnitType kClient{Of<CClientUnit>, {kTypeIndex, "客户", "Client", "连接到一个服务器并与它交换数据。", kTypeUnit | kTypeNonVisual, 1081}, {}, {
    {"数据到达", "服务器发来了数据，可以用“取回数据”得到它。"},
    {"连接断开", "服务器结束了连接。"},
}};

const CommandSet kMethods{MethodsOf{kTypeIndex}, {
    {438, "连接", "connect", "连接到服务器；成功时为真。", Implemented<&CClientUnit::Connect>,
     {{"服务器地址", "主机名或 IP 地址。"}, {"服务器端口号", "服务器监听的端口。"}}},
    {439, "断开连接", "CloseConnect", "结束连接，不产生事件。", Implemented<&CClientUnit::Disconnect>},
    {440, "发送数据", "send", "向服务器发送数据；成功时为真。", Implemented<&CClientUnit::SendData>, {{"欲发送数据", "文本连同结束符一起发出。"}}},
    {449, "取回数据", "recv", "在“数据到达”事件中取得收到的数据。", Implemented<&CSocketWnd::ArrivedBytes>},
}};
// clang-format on

}  // namespace
}  // namespace corl
