// The methods of a window. Most serve every visible unit too, also those of other libraries.
#include <algorithm>

#include "frame/command.h"
#include "frame/conversions.h"
#include "platform/file.h"
#include "runtime/run_context.h"
#include "windows/menus.h"
#include "windows/win_form.h"

namespace corl {
namespace {

using OptionalInt = std::optional<int>;

HWND HandleOf(Self unit) {
    const auto handle = AskHostFor<HWND>(SvcGetUnitHwnd, unit.windowId, unit.unitId);
    if (!handle) throw UnitGone();
    return handle;
}

CWinFormUnit* AsForm(UnitRef unit) { return dynamic_cast<CWinFormUnit*>(Unit::Find(unit)); }

// The window that holds a unit.
CWinFormUnit& FormOf(Self unit) {
    CWinFormUnit* form = AsForm({unit.windowId, 0});
    if (!form) throw UnitGone();
    return *form;
}

RECT ClientRectOf(Self unit) {
    RECT rect{};
    GetClientRect(HandleOf(unit), &rect);
    return rect;
}

int GetHWnd(Self unit) { return reinterpret_cast<int>(HandleOf(unit)); }
void TakeFocus(Self unit) { SetFocus(HandleOf(unit)); }
bool HasFocus(Self unit) { return GetFocus() == HandleOf(unit); }
int ClientWidth(Self unit) { return Width(ClientRectOf(unit)); }
int ClientHeight(Self unit) { return Height(ClientRectOf(unit)); }
void LockUpdate(Self unit) { LockWindowUpdate(HandleOf(unit)); }
void UnlockUpdate(Self) { LockWindowUpdate(nullptr); }
void Invalidate(Self unit) { InvalidateRect(HandleOf(unit), nullptr, TRUE); }
void Validate(Self unit) { ValidateRect(HandleOf(unit), nullptr); }
void Update(Self unit) { UpdateWindow(HandleOf(unit)); }
void Activate(Self unit) { SetActiveWindow(HandleOf(unit)); }

int Send(Self unit, int message, OptionalInt wParam, OptionalInt lParam) {
    return SendMessageA(HandleOf(unit), message, wParam.value_or(0), lParam.value_or(0));
}

void Post(Self unit, int message, OptionalInt wParam, OptionalInt lParam) {
    PostMessageA(HandleOf(unit), message, wParam.value_or(0), lParam.value_or(0));
}

void InvalidatePart(Self unit, int left, int top, int width, int height) {
    const RECT part = RectAt(left, top, width, height);
    InvalidateRect(HandleOf(unit), &part, TRUE);
}

// A unit that the program has copied takes its record with it.
void Destroy(Self unit) {
    const HWND handle = HandleOf(unit);
    CWinFormUnit* form = AsForm(unit);
    const bool losesRecord = !form && FlagsOf(unit.unitId) != 0 && !GetWindow(handle, GW_CHILD);
    if (form) form->ReenableOthers();
    DestroyWindow(handle);

    CWindowDef* window = losesRecord ? CurrentRun().image.windows.Find(unit.windowId) : nullptr;
    // If a handler has closed the window meanwhile, the table holds the stored units again, and those stay.
    const UnitRecord* record = window && GetLiveWindow(*window) ? window->units.Find(unit.unitId) : nullptr;
    if (!record || LiveWindowOf(record)) return;
    if (UnitRecord* container = window->units.Find(record->parentId)) std::erase(container->children, unit.unitId);
    window->units.RemoveId(unit.unitId);
}

void Move(Self unit, OptionalInt left, OptionalInt top, OptionalInt width, OptionalInt height) {
    const auto given = [](OptionalInt value, int present) { return value.value_or(-1) == -1 ? present : *value; };
    const RECT now = RectInParent(HandleOf(unit));
    const RECT wanted =
        RectAt(given(left, now.left), given(top, now.top), given(width, Width(now)), given(height, Height(now)));
    if (!EqualRect(&now, &wanted))
        MoveWindow(HandleOf(unit), wanted.left, wanted.top, Width(wanted), Height(wanted), TRUE);
}

void SetZOrder(Self unit, OptionalInt level) {
    const HWND places[] = {HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST};
    const HWND place = places[std::clamp<int>(level.value_or(1), 1, std::size(places)) - 1];
    if (CWinFormUnit* form = AsForm(unit)) form->topmostByOrder = place == HWND_TOPMOST;
    PlaceAfter(HandleOf(unit), place);
}

void TrackMenu(Self unit, const AnyValue& item, UINT flags, int x, int y) {
    CWinFormUnit& form = FormOf(unit);
    const std::optional<UnitRef> header = item.AsUnit();
    if (!header || header->windowId != unit.windowId || !form.Definition()) return;
    const Menu popup = BuildPopupMenu(form.Definition()->units, header->unitId);
    if (popup) TrackPopupMenu(popup, flags, x, y, 0, form.Handle(), nullptr);
}

POINT MousePosition() {
    POINT mouse{};
    GetCursorPos(&mouse);
    return mouse;
}

void PopUpMenu(Self unit, AnyValue item, OptionalInt x, OptionalInt y) {
    constexpr int kGap = 3;
    TrackMenu(unit, item, TPM_RIGHTBUTTON, x.value_or(MousePosition().x + kGap), y.value_or(MousePosition().y + kGap));
}

void PopUpTrayMenu(Self unit, AnyValue item) {
    constexpr int kGap = 5;
    TrackMenu(unit, item, TPM_RIGHTALIGN, MousePosition().x - kGap, MousePosition().y - kGap);
}

OwnedValue UnitWithTag(Self unit, int tag) {
    if (CWindowDef* window = CurrentRun().image.windows.Find(unit.windowId)) {
        for (const UnitRecord& record : window->units) {
            if (!record.IsMenuItem() && ParseInt(record.tag) == tag)
                return OwnedValue::Of(record.type, UnitRef{window->id, record.id});
        }
    }
    throw CommandFailure(LibError::NoUnitWithTag);
}

// A byte set, or the file that a text names.
Bytes ContentOf(const AnyValue& source) {
    if (source.Is(kTextType)) return LoadFile(std::string(source.AsText())).value_or(Bytes());
    return source.Is(kByteSetType) ? ToBytes(source.AsBytes()) : Bytes();
}

bool SetShapePicture(Self unit, AnyValue picture, OptionalInt transparent) {
    Region region = PicDataToRegion(ContentOf(picture), transparent.value_or(RGB(255, 255, 255)));
    return region && FormOf(unit).SetShapeRegion(std::move(region));
}

void SetTrayIcon(Self unit, std::optional<AnyValue> source, std::optional<std::string_view> tip) {
    const Bytes file = source ? ContentOf(*source) : Bytes();
    Icon icon = IconFromData(file, false);
    FormOf(unit).SetTrayIcon(icon ? std::move(icon) : IconFromData(file, true), tip.value_or(""));
}

constexpr ArgumentRow kMenuItem{"欲弹出的菜单", "本窗口中一个带有子项的菜单项。", Declared{kMenuType & 0xFFFF}};
constexpr ArgumentRow kMessage{"信息值", "窗口消息的编号。"};
constexpr ArgumentRow kFirstParameter{"参数1", "省略时为 0。", Default{0}},
    kSecondParameter{"参数2", "省略时为 0。", Default{0}};

// clang-format off
const CommandSet kMethods{MethodsOf{0}, {
    {215, "取窗口句柄", "GetHWnd", "系统用来指称这个窗口或单元的句柄。", Implemented<GetHWnd>, {}, {.level = 3}},
    {216, "销毁", "destroy", "不经询问就销毁窗口或单元。", Implemented<Destroy>},
    {217, "获取焦点", "SetFocus", "把输入焦点移过来。", Implemented<TakeFocus>},
    {218, "可有焦点", "IsFocus", "正拥有输入焦点时为真。", Implemented<HasFocus>},
    {219, "取用户区宽度", "GetClientWidth", "不含边框的宽度，以像素计。", Implemented<ClientWidth>},
    {220, "取用户区高度", "GetClientHeight", "不含边框、标题和菜单的高度，以像素计。", Implemented<ClientHeight>},
    {221, "禁止重画", "LockWindowUpdate", "暂停画面更新，直到“允许重画”。", Implemented<LockUpdate>},
    {222, "允许重画", "UnlockWindowUpdate", "恢复画面更新。", Implemented<UnlockUpdate>},
    {223, "需全部重画", "invalidate", "让整个用户区稍后重画。", Implemented<Invalidate>},
    {224, "需部分重画", "InvalidateRect", "让用户区的一块稍后重画。", Implemented<InvalidatePart>,
     {{"欲重画区域的左边", "以像素计。"}, {"欲重画区域的顶边", "以像素计。"}, {"欲重画区域的宽度", "以像素计。"}, {"欲重画区域的高度", "以像素计。"}}},
    {225, "不需重画", "validate", "取消尚未进行的重画。", Implemented<Validate>},
    {226, "刷新", "UpdateWindow", "立即完成尚未进行的重画。", Implemented<Update>},
    {227, "移动", "move", "改变位置和尺寸。", Implemented<Move>,
     {{"左边", "省略或为 -1 时不变。"}, {"顶边", "省略或为 -1 时不变。"}, {"宽度", "省略或为 -1 时不变。"}, {"高度", "省略或为 -1 时不变。"}}},
    {228, "调整层次", "ZOrder", "改变与同级窗口或单元的前后关系。", Implemented<SetZOrder>,
     {{"欲调整到的层次", "“#顶层”、“#底层”、“#最高层”或“#次高层”；省略时为顶层。"}}},
    {229, "弹出菜单", "PopupMenu", "在屏幕上弹出一个菜单。", Implemented<PopUpMenu>,
     {kMenuItem, {"水平显示位置", "屏幕坐标；省略时在鼠标旁边。"}, {"垂直显示位置", "屏幕坐标；省略时在鼠标旁边。"}}},
    {333, "发送信息", "SendMessage", "发送一条窗口消息，并返回它的结果。", Implemented<Send>,
     {kMessage, kFirstParameter, kSecondParameter}, {.level = 2}},
    {334, "投递信息", "PostMessage", "把一条窗口消息放进队列。", Implemented<Post>, {kMessage, kFirstParameter, kSecondParameter}, {.level = 2}},
    {428, "取标记单元", "GetSpecTagUnit", "窗口上第一个标记等于指定数值的单元。", Implemented<UnitWithTag>,
     {{"欲寻找的标记数值", "找不到时产生运行错误。"}}},
    {430, "置外形图片", "SetShapePic", "让窗口具有图片中不透明部分的轮廓；成功时为真。", Implemented<SetShapePicture>,
     {{"图片", "文件名或字节集。"}, {"透明颜色", "省略时为白色。"}}},
    {432, "激活", "Activate", "使窗口成为活动窗口。", Implemented<Activate>},
    {450, "置托盘图标", "SetTrayIcon", "在系统托盘中显示、更换或去掉本窗口的图标。", Implemented<SetTrayIcon>,
     {{"图标数据", "文件名或字节集；省略时去掉图标。"}, {"提示信息", "鼠标停在图标上时显示。"}}},
    {451, "弹出托盘菜单", "PopupTrayMenu", "在托盘图标旁弹出一个菜单。", Implemented<PopUpTrayMenu>, {kMenuItem}},
}};
// clang-format on

}  // namespace
}  // namespace corl
