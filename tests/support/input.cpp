/*
 * Feeds real mouse and keyboard input to a test's windows, runs delayed actions and exercises
 * single units outside a program. The Send functions put input into the system's queue at once,
 * while the statements wrap them in Do, so that the input is given when the program reaches them,
 * followed by 处理事件 to handle it. Delayed actions wait in one shared map until a message loop
 * dispatches their timer. DesignedUnit bypasses programs and calls the operations of a unit type
 * directly.
 */
#include "support/input.h"

#include <map>

#include "graphics/snapshot.h"
#include "platform/file.h"
#include "platform/window.h"

namespace corl::test {
namespace {

// Keyed by the timer ID that SetTimer gave.
std::map<UINT_PTR, std::function<void()>> laterActions;

void CALLBACK RunLater(HWND, UINT, UINT_PTR timer, DWORD) {
    // A timer repeats until it is killed. The action also leaves the map before it runs, so one
    // that pumps messages itself, as a dialog does, is not started twice.
    KillTimer(nullptr, timer);
    if (const auto action = laterActions.extract(timer)) action.mapped()();
}

Block Handled(std::function<void()> input) { return {Do(std::move(input)), Cmd("处理事件")}; }

void SendKey(int key, DWORD flags) {
    // Page Up to Delete, arrows included, share scan codes with the number pad; the extended flag
    // tells them apart.
    const bool isExtended = key >= VK_PRIOR && key <= VK_DELETE;
    keybd_event(key, MapVirtualKeyA(key, MAPVK_VK_TO_VSC), flags | (isExtended ? KEYEVENTF_EXTENDEDKEY : 0), 0);
}

// The cast is unchecked: Function must be the signature that belongs to the operation.
template <class Function>
Function OperationOf(const DataTypeDesc& type, UnitOperation operation) {
    return reinterpret_cast<Function>(type.unitInterface(operation));
}

}  // namespace

void MoveMouse(HWND window, POINT at) {
    ClientToScreen(window, &at);
    SetCursorPos(at.x, at.y);
    // A move by zero, which puts a mouse event into the input queue at the new position.
    SendMouse(MOUSEEVENTF_MOVE);
}

void SendMouse(DWORD flags, int wheel) { mouse_event(flags, 0, 0, wheel, 0); }

void SendClick(HWND window, std::optional<POINT> at, int clicks) {
    // Single clicks in quick succession must not add up to a double one.
    SetDoubleClickTime(clicks > 1 ? 500 : 1);
    // Outlasts the double-click time of 1 ms, so that this click doesn't pair with the one before.
    Sleep(2);
    RECT client{};
    GetClientRect(window, &client);
    MoveMouse(window, at.value_or(POINT{client.right / 2, client.bottom / 2}));
    for (int i = 0; i < clicks; ++i) {
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        SendMouse(MOUSEEVENTF_LEFTUP);
    }
}

void SendKeys(const std::vector<int>& keys) {
    for (const int key : keys) SendKey(key, 0);
    // Released in reverse, so a modifier given first is held until the end: Shift down, Tab down,
    // Tab up, Shift up.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) SendKey(*key, KEYEVENTF_KEYUP);
}

void SendText(const std::string& text) {
    std::wstring wide(text.size(), 0);
    // The buffer starts with one wide character per byte, which is enough for the conversion, and
    // then shrinks to the number really written.
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size()));
    for (const wchar_t character : wide) {
        // The low byte is the virtual key and bit 0 of the high byte means Shift: "A" gives
        // 0x0141, so Shift and key 0x41. Characters outside ASCII, or without a key in the layout,
        // are sent as Unicode input below.
        if (const SHORT key = character < 0x80 ? VkKeyScanW(character) : -1; key != -1) {
            SendKeys(HIBYTE(key) & 1 ? std::vector<int>{VK_SHIFT, LOBYTE(key)} : std::vector<int>{LOBYTE(key)});
            continue;
        }
        for (const DWORD flags : {KEYEVENTF_UNICODE, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki = {0, character, flags, 0, 0};
            SendInput(1, &input, sizeof input);
        }
    }
}

void SaveScreenshot(HWND window, const std::string& name) {
    // Paints what is still invalid first; otherwise the picture could show an outdated window.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    CreateDirectoryA((BuildFolder() + "screenshots").c_str(), nullptr);
    SaveFile(BuildFolder() + "screenshots\\" + name + ".bmp", CaptureWindowToBmp(window));
}

COLORREF PixelAt(HWND window, int x, int y) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return GetPixel(ClientDc(window), x, y);
}

void Later(std::function<void()> action, int milliseconds) {
    // The entry is in place before the timer can fire, since RunLater is called only when this
    // thread dispatches messages.
    laterActions[SetTimer(nullptr, 0, milliseconds, RunLater)] = std::move(action);
}

std::size_t ForgetLater() {
    for (const auto& [timer, action] : laterActions) KillTimer(nullptr, timer);
    return std::exchange(laterActions, {}).size();
}

Block Click(const FormUnit& unit, std::optional<POINT> at) {
    // The unit is captured by reference and must outlive the run. Its handle is fetched when the
    // statement runs, as the window need not exist while the program is being built.
    return Handled([&unit, at] { SendClick(unit.Handle(), at); });
}

Block DoubleClick(const FormUnit& unit, std::optional<POINT> at) {
    return Handled([&unit, at] { SendClick(unit.Handle(), at, 2); });
}

Block Press(std::vector<int> keys) {
    return Handled([keys] { SendKeys(keys); });
}

Block Type(const std::string& text) {
    return Handled([text] { SendText(text); });
}

Block WaitUntil(const Expr& condition) {
    // 500 passes with 10 ms of sleep make the five seconds. When time runs out the program simply
    // goes on, so a test must still check the condition itself.
    return Repeat(500, {Cmd("处理事件"), If(condition, Cmd("跳出循环")), Do([] { Sleep(10); })});
}

Block Screenshot(const FormUnit& unit, const std::string& name) {
    return {Cmd("处理事件"), Do([&unit, name] { SaveScreenshot(unit.Handle(), name); })};
}

// The members are initialized in the order of their declaration, which matters here: creating the
// object needs both the description and the parent window.
DesignedUnit::DesignedUnit(const char* type, const Bytes& block, Place place)
    : description(Description().dataTypes[(TypeNamed(type) & 0xFFFF) - 1]),
      designer(
          CreateWindowA("#32770", "", WS_POPUP | WS_VISIBLE, 20, 20, 500, 400, nullptr, nullptr, nullptr, nullptr)),
      object(OperationOf<UnitCreateFunc>(description, kUnitCreate)(
          block.data(), block.size(), WS_VISIBLE, designer, kControlId, nullptr, place.left, place.top, place.width,
          place.height, 0x52000001, 0x06000002, designer, TRUE)) {}

DesignedUnit::~DesignedUnit() { DestroyWindow(designer); }

int DesignedUnit::IndexOf(const char* property) const {
    for (int index = kCommonPropertyCount; index < description.propertyCount; ++index) {
        // Own properties count from 0 after the common ones, so the first past
        // kCommonPropertyCount is 0. The name of a common property is not found.
        if (std::strcmp(description.properties[index].name, property) == 0) return index - kCommonPropertyCount;
    }
    throw std::invalid_argument(std::string("no property is named ") + property);
}

UnitPropertyValue DesignedUnit::Get(const char* property) const {
    UnitPropertyValue value{};
    OperationOf<UnitGetPropertyFunc>(description, kUnitGetProperty)(object, IndexOf(property), &value);
    return value;
}

bool DesignedUnit::Set(const char* property, UnitPropertyValue value) {
    return OperationOf<UnitSetPropertyFunc>(description, kUnitSetProperty)(object, IndexOf(property), &value, nullptr);
}

bool DesignedUnit::Set(const char* property, const Bytes& bytes) {
    // The value only points into bytes, which live until the call returns.
    return Set(property, UnitPropertyValue{.bytes = {bytes.data(), static_cast<int>(bytes.size())}});
}

bool DesignedUnit::Applies(const char* property) const {
    return OperationOf<UnitPropertyApplicableFunc>(description, kUnitPropertyApplicable)(object, IndexOf(property));
}

Bytes DesignedUnit::Save() const {
    return ReadGlobalBlock(GlobalBlock(OperationOf<UnitSavePropertiesFunc>(description, kUnitSaveProperties)(object)));
}

std::string DesignedUnit::Operations() const {
    std::string answered;
    for (int operation = kUnitCreate; operation <= kUnitWantsKey; ++operation) {
        // Each operation adds one digit, so its number must stay below 10: answers to 1, 2 and 4
        // give "124".
        if (description.unitInterface(operation)) answered += '0' + operation;
    }
    return answered;
}

}  // namespace corl::test
