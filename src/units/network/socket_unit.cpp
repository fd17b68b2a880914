#include "units/network/socket_unit.h"

#include "platform/scope.h"

namespace corl {
namespace {

constexpr int kDataArrived = 0;
constexpr std::size_t kMostPerEvent = 1 << 20;
constexpr UINT kRestTimer = 1, kRestMs = 10, kLongestBusyMs = 100;

}  // namespace

void CSocketWnd::OnData(Bytes bytes) {
    if (bytes.empty()) return;
    const ScopedValue arriving(arrived_, std::move(bytes));
    Raise(kDataArrived);
}

// Socket messages come before input, painting and timers, so a peer that never pauses would shut those out.
bool CSocketWnd::IsFlooded() {
    const DWORD now = GetTickCount();
    if (now - lastRead_ > 2 * kRestMs) busySince_ = now;
    return now - busySince_ > kLongestBusyMs;
}

void CSocketWnd::OnSocketEvent(SOCKET socket, int event) {
    if (event == FD_WRITE) return OnWritable(socket);
    if (event == FD_READ && (!postponed_.empty() || IsFlooded())) {
        // The socket says nothing more until it has been read.
        if (postponed_.empty()) SetTimer(Handle(), kRestTimer, kRestMs, nullptr);
        postponed_.insert(socket);
        return;
    }
    OnReadable(socket, event == FD_CLOSE ? kMaxSize : kMostPerEvent);
    lastRead_ = GetTickCount();
}

LRESULT CSocketWnd::OnMessage(const Message& message) {
    if (message.id == kMessageSocket) {
        OnSocketEvent(message.wParam, WSAGETSELECTEVENT(message.lParam));
    } else if (message.id == WM_TIMER && message.wParam == kRestTimer) {
        KillTimer(Handle(), kRestTimer);
        busySince_ = GetTickCount();
        for (const SOCKET socket : std::exchange(postponed_, {})) OnReadable(socket, kMostPerEvent);
    } else if (message.id == WM_DESTROY) {
        CloseSockets();
    }
    return Unit::OnMessage(message);
}

}  // namespace corl
