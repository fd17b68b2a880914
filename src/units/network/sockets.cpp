#include "units/network/sockets.h"

#include <ipexport.h>

#include <list>

#include "platform/scope.h"
#include "platform/thread.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

bool WouldBlock() { return WSAGetLastError() == WSAEWOULDBLOCK; }

// The connections that are closed but for what they still have to send. The run waits for them when it ends.
struct ClosingConnections {
    struct Closing {
        Signal done{Signal::ManualReset};
        std::optional<Thread> thread;
    };

    void Add(std::function<void()> finish) {
        all.remove_if([](const Closing& closing) { return closing.done.Wait(0); });
        Closing& closing = all.emplace_back();
        closing.thread.emplace([&closing, finish] { finish(), closing.done.Set(); });
    }

    std::list<Closing> all;
};

}  // namespace

void WinSock::Start() {
    WSADATA details;
    started_ = started_ || WSAStartup(MAKEWORD(1, 1), &details) == 0;
}

WinSock::~WinSock() {
    if (started_) WSACleanup();
}

Socket::~Socket() {
    if (*this) closesocket(handle_);
}

Socket Socket::BoundTo(int type, int port) {
    Socket made(socket(AF_INET, type, 0));
    const sockaddr_in anywhere{AF_INET, htons(port), {}, {}};
    return bind(made.Get(), reinterpret_cast<const sockaddr*>(&anywhere), sizeof anywhere) == 0 ? std::move(made)
                                                                                                : Socket();
}

std::optional<sockaddr_in> ResolveAddress(const char* host, int port) {
    if (!*host) return std::nullopt;
    sockaddr_in address{AF_INET, htons(port), {}, {}};
    address.sin_addr.s_addr = inet_addr(host);
    if (address.sin_addr.s_addr != INADDR_NONE) return address;
    const hostent* found = gethostbyname(host);
    if (!found || !found->h_addr_list[0]) return std::nullopt;
    address.sin_addr = LoadAs<in_addr>(found->h_addr_list[0]);
    return address;
}

Connection::~Connection() {
    if (!socket_ || !Flush() || unsent_.empty()) return;
    Guarded([&] {
        const auto rest = std::make_shared<Connection>(std::move(socket_));
        rest->unsent_.swap(unsent_);
        rest->sentOfFirst_ = sentOfFirst_;
        if (!theApp.run) return rest->FinishSending();
        theApp.run->Resource<ClosingConnections>().Add([rest] { rest->FinishSending(); });
    });
}

// Gives up on a peer that has stopped reading.
void Connection::FinishSending() {
    constexpr int kPatienceSeconds = 5;
    while (!unsent_.empty() && WaitForRoom(kPatienceSeconds) && Flush()) continue;
    socket_ = Socket();
}

bool Connection::WaitForRoom(int seconds) const {
    fd_set writable{1, {Handle()}};
    timeval limit{seconds, 0};
    return select(0, nullptr, &writable, nullptr, &limit) == 1;
}

bool Connection::SendAll(ByteView bytes, int waitSeconds) {
    if (bytes.empty()) return true;
    if (!Flush() || (waitSeconds >= 0 && !WaitForRoom(waitSeconds))) return false;
    unsent_.push_back(ToBytes(bytes));
    return Flush();
}

bool Connection::Flush() {
    constexpr std::size_t kMostAtOnce = 256 * 1024;
    while (!unsent_.empty()) {
        const std::string_view rest = AsChars(unsent_.front()).substr(sentOfFirst_);
        const int sent = send(Handle(), rest.data(), std::min(rest.size(), kMostAtOnce), 0);
        if (sent == SOCKET_ERROR) return WouldBlock();
        sentOfFirst_ += sent;
        if (sentOfFirst_ == unsent_.front().size()) unsent_.pop_front(), sentOfFirst_ = 0;
    }
    return true;
}

Connection::Received Connection::Receive(std::size_t most) {
    Received received;
    for (char piece[16 * 1024]; received.bytes.size() < most;) {
        const int count = recv(Handle(), piece, sizeof piece, 0);
        received.hasEnded = count == 0 || (count == SOCKET_ERROR && !WouldBlock());
        if (count <= 0) break;
        AppendBytes(received.bytes, ViewBytes(piece, count));
    }
    return received;
}

int CIcmpPing::Ping(const char* host, int timeoutMs) {
    if (!icmp_) return -1;
    const auto open = FindExport<HANDLE(WINAPI*)()>(icmp_, "IcmpCreateFile");
    const auto echo =
        FindExport<DWORD(WINAPI*)(HANDLE, in_addr, void*, WORD, void*, void*, DWORD, DWORD)>(icmp_, "IcmpSendEcho");
    const auto close = FindExport<BOOL(WINAPI*)(HANDLE)>(icmp_, "IcmpCloseHandle");
    const std::optional<sockaddr_in> address = ResolveAddress(host, 0);
    const HANDLE handle = open && echo && close && address ? open() : INVALID_HANDLE_VALUE;
    if (handle == INVALID_HANDLE_VALUE) return -1;

    ICMP_ECHO_REPLY replies[2] = {};  // the second is room for an error's own bytes
    const DWORD count =
        echo(handle, address->sin_addr, nullptr, 0, nullptr, replies, sizeof replies, std::max(timeoutMs, 0));
    close(handle);
    return count > 0 && replies[0].Status == IP_SUCCESS ? static_cast<int>(replies[0].RoundTripTime) : -1;
}

}  // namespace corl
