#include <map>

#include "frame/command.h"
#include "frame/conversions.h"
#include "frame/unit_type.h"
#include "platform/scope.h"
#include "units/network/socket_unit.h"

namespace corl {
namespace {

class CServerUnit : public UnitWith<PortProperties, CSocketWnd> {
public:
    // The clients that are connected stay so.
    void Open() {
        if (IsDesignMode()) return;
        listener_ = Socket();
        listener_ = Socket::BoundTo(SOCK_STREAM, std::max(props.port, 1));
        if (listen(listener_.Get(), SOMAXCONN) != 0 || !listener_.Select(Handle(), kMessageListener, FD_ACCEPT))
            listener_ = Socket();
    }

    const std::string& EventClient() const { return eventClient_; }

    bool SendToClient(std::string_view name, AnyValue data, std::optional<int> waitSeconds) {
        const Client* client = ClientNamed(name);
        return client && client->connection->SendAll(data.AsBytes(), waitSeconds.value_or(-1));
    }

    void DisconnectClient(std::string_view name) {
        if (const Client* client = ClientNamed(name)) Drop(client->connection->Handle());
    }

private:
    enum { kClientIn = 1, kClientOut };

    struct Client {
        std::shared_ptr<Connection> connection;
        std::string name;
    };

    bool CreateUnit(const UnitCreation& creation) override { return CreateNonVisual(creation); }

    void CloseSockets() override {
        listener_ = Socket();
        clients_.clear();
        socketsByName_.clear();
    }

    const Client* ClientNamed(std::string_view name) const {
        const auto found = socketsByName_.equal_range(name);
        return found.first == found.second ? nullptr : &clients_.at(found.first->second);
    }

    void RaiseFor(std::string client, int event) {
        const ScopedValue naming(eventClient_, std::move(client));
        Raise(event);
    }

    void Accept() {
        sockaddr_in peer{};
        int size = sizeof peer;
        Socket accepted(accept(listener_.Get(), reinterpret_cast<sockaddr*>(&peer), &size));
        if (!accepted.Select(Handle(), kMessageSocket, kStreamEvents)) return;
        const std::string name = Format("%s:%d", inet_ntoa(peer.sin_addr), ntohs(peer.sin_port));
        const SOCKET socket = accepted.Get();
        socketsByName_.emplace(name, socket);
        clients_[socket] = {std::make_shared<Connection>(std::move(accepted)), name};
        RaiseFor(name, kClientIn);
    }

    void Drop(SOCKET socket) {
        std::string name = clients_.extract(socket).mapped().name;
        auto entry = socketsByName_.lower_bound(name);
        while (entry->second != socket) ++entry;
        socketsByName_.erase(entry);
        RaiseFor(std::move(name), kClientOut);
    }

    void OnWritable(SOCKET socket) override {
        if (clients_.contains(socket)) clients_[socket].connection->Flush();
    }

    void OnReadable(SOCKET socket, std::size_t most) override {
        if (!clients_.contains(socket)) return;
        const std::weak_ptr<Connection> read = clients_[socket].connection;
        auto [bytes, hasEnded] = clients_[socket].connection->Receive(most);
        OnData(std::move(bytes));
        if (hasEnded && !read.expired()) Drop(socket);
    }

    LRESULT OnMessage(const Message& message) override {
        if (message.id == kMessageListener && listener_) Accept();
        return CSocketWnd::OnMessage(message);
    }

    Socket listener_;
    std::map<SOCKET, Client> clients_;
    // A peer may connect from one port to several of this machine's addresses.
    std::multimap<std::string, SOCKET, std::less<>> socketsByName_;
    std::string eventClient_;
};

constexpr int kTypeIndex = 37;

// clang-format off
const UnitType kServer{Of<CServerUnit>, {kTypeIndex, "服务器", "Server", "接受多个客户的连接并与它们交换数据。", kTypeUnit | kTypeNonVisual, 1082}, {
    PortProperty<CServerUnit>(),
}, {
    {"数据到达", "某个客户发来了数据，可以用“取回数据”得到它。"},
    {"客户进入", "一个客户连接上来了，可以用“取回客户”得到它的地址。"},
    {"客户离开", "一个客户的连接结束了，可以用“取回客户”得到它的地址。"},
}};

const CommandSet kMethods{MethodsOf{kTypeIndex}, {
    {441, "取回数据", "recv", "在“数据到达”事件中取得收到的数据。", Implemented<&CSocketWnd::ArrivedBytes>},
    {447, "取回客户", "GetClient", "在“客户进入”或“客户离开”事件中取得客户的“地址:端口”。", Implemented<&CServerUnit::EventClient>},
    {448, "发送数据", "send", "向一个客户发送数据；成功时为真。", Implemented<&CServerUnit::SendToClient>,
     {{"接收客户", "“取回客户”给出的文本。"}, {"欲发送数据", "文本连同结束符一起发出。"}, {"最长等待时间", "等待能够发送的秒数；省略时不等。"}}},
    {452, "断开客户", "CloseClient", "结束一个客户的连接，并产生“客户离开”事件。", Implemented<&CServerUnit::DisconnectClient>,
     {{"欲断开客户", "“取回客户”给出的文本。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
