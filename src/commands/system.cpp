// Other programs, the clipboard, the screen and the mouse, and the two boxes that talk to the user.
#include <algorithm>

#include "frame/command.h"
#include "frame/conversions.h"
#include "frame/input_box.h"

namespace corl {
namespace {

using OptionalText = std::optional<const char*>;

bool StartProgram(const char* commandLine, bool wait, std::optional<int> showMode) {
    constexpr WORD kShow[] = {SW_HIDE,          SW_SHOWNORMAL,     SW_SHOWMINIMIZED,
                              SW_SHOWMAXIMIZED, SW_SHOWNOACTIVATE, SW_MINIMIZE};
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = kShow[std::clamp<int>(showMode.value_or(2), 1, std::size(kShow)) - 1];
    PROCESS_INFORMATION started{};
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    const KernelHandle process(started.hProcess), thread(started.hThread);
    if (wait) WaitForSingleObject(process, INFINITE);
    return true;
}

std::string ClipboardText() { return std::string(TextUpToNul(ReadClipboard(CF_TEXT).value_or(Bytes()))); }
bool SetClipboardText(std::string_view text) { return WriteClipboard(CF_TEXT, OwnedValue::Text(text).bytes); }
bool HasClipboardText() { return IsClipboardFormatAvailable(CF_TEXT); }
void EmptyTheClipboard() { ClearClipboard(); }

template <int kMetric>
int Metric() {
    return GetSystemMetrics(kMetric);
}

template <LONG POINT::*kAxis>
int MousePosition() {
    POINT position{};
    GetCursorPos(&position);
    return position.*kAxis;
}

int ColourCount() {
    constexpr int kTrueColourBits = 24;  // further bits add no colours
    const ClientDc screen;
    return 1 << std::min(GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES), kTrueColourBits);
}

void StoreInput(const Variable& variable, const std::string& text) {
    const TypeCode type = variable.Describe().type;
    if (type == kTextType) {
        variable.Store(OwnedValue::Text(text).View());
    } else if (type == kFloatType) {
        variable.Store(AnyNumber(type, static_cast<float>(ParseDouble(text))).View());
    } else if (type == kDoubleType) {
        variable.Store(AnyNumber(type, ParseDouble(text)).View());
    } else if (IsNumericType(type)) {
        variable.Store(AnyNumber(type, ParseLong(text)).View());
    }
}

bool AskForInput(OptionalText prompt, OptionalText title, OptionalText initial, Variable variable,
                 std::optional<int> kind) {
    CInputBoxDlg dialog;
    dialog.prompt = prompt.value_or("");
    dialog.title = title.value_or("");
    dialog.initialText = initial.value_or("");
    dialog.kind = std::clamp(static_cast<InputKind>(kind.value_or(1)), InputKind::Text, InputKind::Password);
    if (dialog.DoModal() != IDOK) return false;
    StoreInput(variable, dialog.result);
    return true;
}

int ShowMessage(AnyValue message, int buttons, OptionalText title) {
    const UINT style = buttons & MB_SYSTEMMODAL ? buttons : buttons | MB_TASKMODAL;
    const int pressed = MessageBoxA(nullptr, message.ToText().value_or("").c_str(), title.value_or("信息："), style);
    return pressed >= IDOK && pressed <= IDNO ? pressed - IDOK : 0;
}

HCURSOR cursorBeforeWait = nullptr;

void ShowWaitCursor() {
    const HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    if (!cursorBeforeWait) cursorBeforeWait = previous;
}

void RestoreCursor() {
    if (cursorBeforeWait) SetCursor(std::exchange(cursorBeforeWait, nullptr));
    // Makes the window under the mouse choose its cursor again.
    if (POINT position; GetCursorPos(&position)) SetCursorPos(position.x, position.y);
}

void SoundBeep() { MessageBeep(MB_OK); }
int Uptime() { return GetTickCount(); }
void Pause(int milliseconds) { Sleep(std::max(milliseconds, 0)); }
int DefaultBackground() { return GetSysColor(COLOR_BTNFACE); }

// clang-format off
const CommandSet kCommands{Category::System, {
    {176, "运行", "run", "启动另一个程序，成功时返回真。", Implemented<StartProgram>,
     {{"欲运行的命令行", "程序名称及其参数。"}, {"是否等待程序运行完毕", "为真时等到该程序结束才返回。", Default{false}},
      {"被运行程序窗口显示方式", "1 隐藏，2 普通激活，3 最小化激活，4 最大化激活，5 普通不激活，6 最小化不激活。省略时为 2。"}},
     {.kind = BuiltIn::Run}},
    {177, "取剪辑板文本", "GetClipBoardText", "返回剪辑板中的文本，没有时返回空文本。", Implemented<ClipboardText>},
    {178, "置剪辑板文本", "SetClipBoardText", "把文本放入剪辑板，成功时返回真。", Implemented<SetClipboardText>,
     {{"准备置入剪辑板的文本", "取代剪辑板原有的内容。"}}},
    {179, "剪辑板中可有文本", "IsHaveTextInClip", "剪辑板中有文本时返回真。", Implemented<HasClipboardText>},
    {180, "清除剪辑板", "ClearClipBoard", "清空剪辑板。", Implemented<EmptyTheClipboard>},
    {181, "取屏幕宽度", "GetScreenWidth", "返回屏幕的像素宽度。", Implemented<Metric<SM_CXSCREEN>>},
    {182, "取屏幕高度", "GetScreenHeight", "返回屏幕的像素高度。", Implemented<Metric<SM_CYSCREEN>>},
    {183, "取鼠标水平位置", "GetCursorHorzPos", "返回鼠标到屏幕左边的像素数。", Implemented<MousePosition<&POINT::x>>},
    {184, "取鼠标垂直位置", "GetCursorVertPos", "返回鼠标到屏幕顶边的像素数。", Implemented<MousePosition<&POINT::y>>},
    {185, "取颜色数", "GetColorCount", "返回屏幕能够显示的颜色数目。", Implemented<ColourCount>},
    {191, "输入框", "InputBox", "请用户输入一行内容，确认时返回真，取消时返回假。", Implemented<AskForInput>,
     {{"提示信息", "显示在输入位置上方。"}, {"窗口标题", "省略时为“请输入：”。"}, {"初始文本", "预先填入的内容。"},
      {"存放输入内容的容器", "文本型或数值型容器，取消时保持不变。"}, {"输入方式", "1 文本，2 整数，3 小数，4 密码。省略时为 1。"}}},
    {192, "信息框", "MsgBox", "显示信息并返回被按下的按钮：0 确认，1 取消，2 放弃，3 重试，4 忽略，5 是，6 否。", Implemented<ShowMessage>,
     {{"提示信息", "文本、数值、逻辑值或日期时间。"}, {"按钮", "按钮、图标、默认按钮和等待方式各常量之和。", Default{0}},
      {"窗口标题", "省略时为“信息：”。"}}},
    {193, "鸣叫", "beep", "发出系统的提示音。", Implemented<SoundBeep>},
    {194, "取启动时间", "GetTickCount", "返回系统启动以来的毫秒数。", Implemented<Uptime>},
    {413, "置等待鼠标", "SetWaitCursor", "把鼠标指针换成沙漏。", Implemented<ShowWaitCursor>},
    {414, "恢复鼠标", "RestroeCursor", "恢复换成沙漏之前的鼠标指针。", Implemented<RestoreCursor>},
    {415, "延时", "sleep", "暂停程序，其间不处理事件。", Implemented<Pause>, {{"欲等待的时间", "以毫秒为单位。"}}},
    {453, "取默认底色", "GetBackColor", "返回系统的按钮表面颜色。", Implemented<DefaultBackground>},
}};
// clang-format on

}  // namespace
}  // namespace corl
