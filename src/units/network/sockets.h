// Non-blocking sockets that report to a window, host names, and ping. GUI thread only.
#pragma once

#include <winsock2.h>

#include <deque>
#include <optional>
#include <string>

#include "platform/handles.h"

namespace corl {

// Keeps Windows Sockets started while it lives.
class WinSock {
public:
    WinSock() { Start(); }
    WinSock(const WinSock&) = delete;
    ~WinSock();

    // A start that failed is tried again.
    void Start();

private:
    bool started_ = false;
};

class Socket {
public:
    explicit Socket(SOCKET handle = INVALID_SOCKET) : handle_(handle) {}
    Socket(Socket&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_SOCKET)) {}
    Socket& operator=(Socket other) noexcept { return std::swap(handle_, other.handle_), *this; }
    ~Socket();

    // On every local address; empty when that fails.
    static Socket BoundTo(int type, int port);

    explicit operator bool() const { return handle_ != INVALID_SOCKET; }
    SOCKET Get() const { return handle_; }
    bool Select(HWND window, UINT message, long events) const {
        return WSAAsyncSelect(handle_, window, message, events) == 0;
    }

private:
    SOCKET handle_;
};

// A dotted address, or else the first address of a name.
std::optional<sockaddr_in> ResolveAddress(const char* host, int port);

// A stream whose sends are never cut short: what the system does not take at once is kept, and goes out in order.
class Connection {
public:
    explicit Connection(Socket socket) : socket_(std::move(socket)) {}
    // What is still kept goes out from a thread, since the peer may be this very program.
    ~Connection();

    SOCKET Handle() const { return socket_.Get(); }

    // A wait of 0 seconds or more is for room before the first byte.
    bool SendAll(ByteView bytes, int waitSeconds = -1);
    // False when the stream has broken.
    bool Flush();

    struct Received {
        Bytes bytes;
        bool hasEnded = false;
    };
    Received Receive(std::size_t most);

private:
    bool WaitForRoom(int seconds) const;
    void FinishSending();

    WinSock winSock_;
    Socket socket_;
    std::deque<Bytes> unsent_;
    std::size_t sentOfFirst_ = 0;
};

class CIcmpPing {
public:
    // The round trip in milliseconds, or -1.
    int Ping(const char* host, int timeoutMs);

private:
    WinSock winSock_;
    Module icmp_{LoadLibraryA("icmp.dll")};
};

}  // namespace corl
