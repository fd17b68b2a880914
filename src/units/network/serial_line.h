// An open serial port, and the thread that watches it.
#pragma once

#include <memory>
#include <optional>

#include "platform/thread.h"

namespace corl {

struct SerialSettings {
    int port = 1, baud = 19200, dataBits = 8, stopBits = 1;
    BOOL parity = FALSE;
    std::string eventChar;
    int waitTimeout = 1000, parityScheme = 0;
};

// The worker's messages, whose lParam is the line's number. A byte is in wParam.
enum SerialMessage : UINT {
    kSerialBreak = WM_USER + 1,
    kSerialCts,
    kSerialDsr,
    kSerialError,
    kSerialRing,
    kSerialCarrier,
    kSerialByte,
    kSerialEventChar
};

// The worker hands over one signal or byte at a time and waits until it is acknowledged or the line is closed. It
// never waits for the GUI thread in any other way, so the line can be used and closed from inside a handler.
class SerialLine {
public:
    // Null when the port is missing or in use, or refuses the settings.
    static std::unique_ptr<SerialLine> Open(const SerialSettings& settings);

    explicit SerialLine(KernelHandle port);
    ~SerialLine() { stop_.Set(); }

    LPARAM Number() const { return number_; }
    void StartWorker(HWND window);
    void Acknowledge() const { handled_.Set(); }

    // Discards unread input. False before the worker is started, and unless every byte went.
    bool Send(ByteView bytes);

private:
    struct Operation;

    void Watch();
    std::optional<DWORD> Finish(std::unique_ptr<Operation>& operation, BOOL hasFinished);
    bool HandOver(SerialMessage message, WPARAM value = 0);
    bool HandOverBytes();

    KernelHandle port_;
    LPARAM number_;
    HWND window_ = nullptr;
    Signal stop_{Signal::ManualReset}, handled_;
    std::optional<Thread> worker_;  // last, so that it ends first
};

}  // namespace corl
