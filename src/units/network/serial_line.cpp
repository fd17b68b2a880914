#include "units/network/serial_line.h"

#include "frame/conversions.h"

namespace corl {
namespace {

constexpr int kLastPort = 16;
constexpr DWORD kRetryMs = 50, kCancelMs = 2000;

// In the order in which they are handed over.
constexpr std::pair<DWORD, SerialMessage> kSignals[] = {
    {EV_CTS, kSerialCts}, {EV_BREAK, kSerialBreak},  {EV_ERR, kSerialError},       {EV_RING, kSerialRing},
    {EV_DSR, kSerialDsr}, {EV_RLSD, kSerialCarrier}, {EV_RXFLAG, kSerialEventChar}};

bool Configure(HANDLE port, const SerialSettings& settings) {
    const DWORD wait = settings.waitTimeout;
    const char eventChar = settings.eventChar.c_str()[0];
    COMMTIMEOUTS timeouts{wait, wait, wait, wait, wait};
    const DWORD events =
        EV_RXCHAR | EV_CTS | EV_DSR | EV_RLSD | EV_BREAK | EV_ERR | EV_RING | (eventChar ? EV_RXFLAG : 0);
    DCB state{};
    state.DCBlength = sizeof state;
    if (!SetCommTimeouts(port, &timeouts) || !SetCommMask(port, events) || !GetCommState(port, &state)) return false;

    state.fRtsControl = RTS_CONTROL_ENABLE;
    const std::string text = Format("baud=%d data=%d stop=%d", settings.baud, settings.dataBits, settings.stopBits);
    if (!BuildCommDCBA(text.c_str(), &state)) return false;
    if (settings.parity == TRUE) state.fParity = TRUE;
    if (eventChar) state.EvtChar = eventChar;
    state.Parity =
        settings.parityScheme >= ODDPARITY && settings.parityScheme <= SPACEPARITY ? settings.parityScheme : NOPARITY;
    return SetCommState(port, &state);
}

}  // namespace

// One read, write or wait, with the memory that the system fills.
struct SerialLine::Operation : OVERLAPPED {
    Operation() : OVERLAPPED{} { hEvent = finished; }

    Signal finished{Signal::ManualReset};
    DWORD value = 0;
};

std::unique_ptr<SerialLine> SerialLine::Open(const SerialSettings& settings) {
    if (settings.port < 1 || settings.port > kLastPort) return nullptr;
    KernelHandle port(CreateFileA(Format("\\\\.\\COM%d", settings.port).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
    if (!port || !Configure(port, settings)) return nullptr;
    PurgeComm(port, PURGE_RXCLEAR | PURGE_TXCLEAR | PURGE_RXABORT | PURGE_TXABORT);
    return std::make_unique<SerialLine>(std::move(port));
}

SerialLine::SerialLine(KernelHandle port) : port_(std::move(port)) {
    static LPARAM lastNumber = 0;
    number_ = ++lastNumber;
}

void SerialLine::StartWorker(HWND window) {
    window_ = window;
    worker_.emplace([this] { Watch(); });
}

bool SerialLine::Send(ByteView bytes) {
    if (!worker_ || bytes.empty()) return worker_.has_value();
    PurgeComm(port_, PURGE_RXCLEAR | PURGE_TXCLEAR);
    Operation write;
    DWORD written = 0;
    const bool began =
        WriteFile(port_, bytes.data(), bytes.size(), &written, &write) || GetLastError() == ERROR_IO_PENDING;
    return began && GetOverlappedResult(port_, &write, &written, TRUE) && written == bytes.size();
}

// Answers the operation's count; nothing when it failed or the line is being closed.
std::optional<DWORD> SerialLine::Finish(std::unique_ptr<Operation>& operation, BOOL hasFinished) {
    if (!hasFinished && GetLastError() != ERROR_IO_PENDING) return std::nullopt;
    const HANDLE ends[] = {stop_, operation->finished};
    if (hasFinished || WaitForMultipleObjects(std::size(ends), ends, FALSE, INFINITE) != WAIT_OBJECT_0) {
        DWORD count = 0;
        return GetOverlappedResult(port_, operation.get(), &count, FALSE) ? std::optional(count) : std::nullopt;
    }
    SetCommMask(port_, 0);
    CancelIo(port_);
    // A driver that will not let go keeps the memory.
    if (!operation->finished.Wait(kCancelMs)) static_cast<void>(operation.release());
    return std::nullopt;
}

bool SerialLine::HandOver(SerialMessage message, WPARAM value) {
    const HANDLE ends[] = {stop_, handled_};
    return !stop_.Wait(0) && SendNotifyMessageA(window_, message, value, number_) &&
           WaitForMultipleObjects(std::size(ends), ends, FALSE, INFINITE) != WAIT_OBJECT_0;
}

bool SerialLine::HandOverBytes() {
    COMSTAT status{};
    for (DWORD errors; ClearCommError(port_, &errors, &status);) {
        if (status.cbInQue == 0) return true;
        auto read = std::make_unique<Operation>();
        const std::optional<DWORD> count = Finish(read, ReadFile(port_, &read->value, 1, nullptr, read.get()));
        if (!count || (*count == 1 && !HandOver(kSerialByte, read->value))) break;
    }
    return false;
}

void SerialLine::Watch() {
    for (bool wentWell = true; !stop_.Wait(wentWell ? 0 : kRetryMs);) {
        auto wait = std::make_unique<Operation>();
        const BOOL cameAtOnce = WaitCommEvent(port_, &wait->value, wait.get());
        wentWell = cameAtOnce || Finish(wait, FALSE);
        const DWORD events = wentWell ? wait->value : 0;
        for (const auto& [event, message] : kSignals) {
            if (events & event) HandOver(message);
        }
        wentWell = HandOverBytes() && events != 0;
    }
}

}  // namespace corl
