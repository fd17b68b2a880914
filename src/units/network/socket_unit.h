// What the datagram, client and server units share.
#pragma once

#include <set>

#include "frame/property.h"
#include "units/network/sockets.h"

namespace corl {

class CSocketWnd : public Unit {
public:
    // The bytes of the running 数据到达 event.
    ByteView ArrivedBytes() const { return arrived_; }

protected:
    static constexpr UINT kMessageSocket = 0x8078, kMessageListener = 0x8079;
    static constexpr long kStreamEvents = FD_READ | FD_WRITE | FD_CLOSE;

    // For a socket that the unit may no longer hold. Once its peer has closed, all that is left must be read.
    virtual void OnReadable(SOCKET socket, std::size_t most) = 0;
    virtual void OnWritable(SOCKET) {}
    // The sockets end with the window, even while a handler still keeps the object.
    virtual void CloseSockets() = 0;

    void OnData(Bytes bytes);
    LRESULT OnMessage(const Message& message) override;

private:
    void OnSocketEvent(SOCKET socket, int event);
    bool IsFlooded();

    WinSock winSock_;
    Bytes arrived_;
    std::set<SOCKET> postponed_;
    DWORD busySince_ = 0, lastRead_ = 0;
};

struct PortProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(port);
    }

    int port = 19730;
};

// The row of a unit whose Open takes its port.
template <class U>
Property PortProperty() {
    return Property{"端口", "port", "接收数据或连接的端口号。", kind::AtLeast(1), &PortProperties::port}
        .IfChanged()
        .Then(&U::Open)
        .AlsoAtCreation();
}

}  // namespace corl
