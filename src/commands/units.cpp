// The commands that open windows, and that test, redirect and copy units.
#include <algorithm>

#include "frame/command.h"
#include "runtime/hosting/live_units.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

// Each copy is created with this one number, whatever its type. Copies are told apart by the unit
// id that CopyOfRecord makes.
constexpr UINT kCopyControlId = 100;

// The window or unit that a value of any type names, when its type has one of the states.
struct NamedUnit {
    // A value whose type has none of the wanted states leaves ref at its default, and the lookups
    // below then run on that default. Both window and record can come out null, so a caller tests
    // them before use.
    NamedUnit(const AnyValue& value, std::uint32_t states) {
        CProgramImage& image = CurrentRun().image;
        if (image.StateOf(value.type) & states) ref = value.AsUnit().value_or(ref);
        window = image.windows.Find(ref.windowId);
        record = image.FindUnit(ref);
    }

    // Dereferences window unchecked. Call it only after record has been found, as RedirectEvents
    // and CopyWinUnit do.
    bool IsWindowItself() const { return window->units.IsWindowItself(ref.unitId); }

    UnitRef ref;
    CWindowDef* window;
    UnitRecord* record;
};

// An omitted parent opens the window without an owner. A parent that was given but has no object
// at the moment makes the command fail before SvcOpenWindow is sent.
bool LoadWindow(AnyValue window, std::optional<AnyValue> parent, bool isModal) {
    OpenWindowRequest request{window.AsUnit().value_or(UnitRef{}).windowId, nullptr, isModal};
    if (parent) request.owner = AskHostFor<void*>(SvcGetUnitObject, parent->AsUnit().value_or(UnitRef{}).windowId, 0);
    return (!parent || request.owner) && NotifySys(SvcOpenWindow, &request) == 0;
}

bool IsCreated(AnyValue value) {
    const NamedUnit unit(value, kTypeUnit | kTypeMenu);
    // For a menu item the answer comes from the window's first record, which stands for the window
    // itself, so an item counts as created while its window is.
    return LiveWindowOf(unit.window && IsMenuItemId(unit.ref.unitId) ? unit.window->units.GetAt(0) : unit.record);
}

OwnedValue EventUnit() {
    UnitRef source;
    // SvcGetEventSource fills source, and the type is asked for only when that succeeded, since
    // otherwise source holds just its default ids.
    const TypeCode type =
        NotifySys(SvcGetEventSource, &source) ? NotifySys(SvcGetUnitType, source.windowId, source.unitId) : 0;
    if (type == kNoType) throw CommandFailure(LibError::NotInEvent);
    return OwnedValue::Of(type, source);
}

// Returns false without changing anything when either unit is unsuitable. Naming the window itself
// clears the redirection of each unit on it, and the second argument is then not looked at.
bool RedirectEvents(AnyValue first, std::optional<AnyValue> second) {
    const NamedUnit from(first, kTypeUnit | kTypeMenu);
    if (!from.record) return false;
    if (from.IsWindowItself()) {
        for (UnitRecord& unit : from.window->units) unit.sourceId = 0;
        return true;
    }
    const NamedUnit to(second.value_or(AnyValue()), kTypeUnit | kTypeMenu);
    // sourceId holds a bare unit id with no window id, so a target on another window could not be
    // expressed. The types must match too.
    if (second && !(to.record && to.window == from.window && to.record->type == from.record->type)) return false;
    from.record->sourceId = second ? to.record->id : 0;
    return true;
}

// A new record like the source's as it was stored, whose events go to the source's handlers.
UnitRecord CopyOfRecord(CProgramImage& image, CWindowDef& window, const UnitRecord& source) {
    // A source that has no entry in designCopy is copied from its current record instead.
    const UnitRecord* stored = window.designCopy.Find(source.id);
    UnitRecord copy = stored ? *stored : source;
    // NextId can yield an id that this window already uses, so ids are drawn until one is free.
    do {
        copy.id = MakeId(kCopiedUnitFlags, IdKind::Unit, image.NextId());
    } while (window.units.Find(copy.id));
    // This link has two uses: it routes the events, and PlaceBesideSource follows it to find the
    // source again.
    copy.sourceId = source.id;
    // Children, events and live handles belong to the source. Kept here, they would make two
    // records claim the same objects.
    copy.children.clear();
    copy.events.clear();
    copy.object = copy.window = nullptr;
    copy.cursor.reset();
    return copy;
}

// The record must already be in the table, because FindUnit's result is dereferenced unchecked. It
// is copied by value and looked up again after CreateUnitObject, so nothing depends on a pointer
// into the table surviving the creation. On failure the record is removed again, and no half-made
// copy stays behind.
bool CreateCopy(CProgramImage& image, UnitRef ref, HWND form) {
    const UnitRecord stored = *image.FindUnit(ref);
    const LiveUnit made = CreateUnitObject(image, stored.type, ref, stored.propertyBlock,
                                           CreationOf(image, stored, form, kCopyControlId));
    CUnitTable& units = image.windows.Find(ref.windowId)->units;
    UnitRecord* copy = units.Find(ref.unitId);
    if (!made || !copy) {
        units.RemoveId(ref.unitId);
        return false;
    }
    // The record gets its live handles before the cursor is loaded and the bind message is sent,
    // so both steps find a complete record.
    units.SetLive(*copy, made.object, made.window);
    LoadUnitCursor(*copy);
    SendMessageA(made.window, kMessageBind, 0, 0);
    return true;
}

// Puts the copy into the source's container, in front of the source's entry and behind the source's window.
void PlaceBesideSource(CUnitTable& units, Id copyId) {
    UnitRecord* copy = units.Find(copyId);
    if (!copy) return;
    UnitRecord* container = units.Find(copy->parentId);
    // parentId may come from the stored design, so the container may be gone or no longer hold the
    // source. The copy then has no parent.
    if (container && std::ranges::count(container->children, copy->sourceId) > 0) {
        // With children {5, 7}, source 7 and copy 9, the list becomes {5, 9, 7}.
        container->children.insert(std::ranges::find(container->children, copy->sourceId), copyId);
        SetUnitParent(copy->window, LiveWindowOf(container));
    } else {
        copy->parentId = 0;
    }
    if (const HWND source = LiveWindowOf(units.Find(copy->sourceId))) PlaceAfter(copy->window, source);
}

bool CopyWinUnit(AnyValue value, Variable receiver) {
    CProgramImage& image = CurrentRun().image;
    const NamedUnit source(value, kTypeUnit);
    // All refusals come before the first change to the table, including a receiver whose type
    // differs from the source's.
    if (!source.record || image.StateOf(value.type) & kTypeTab || receiver.Describe().type != value.type ||
        source.IsWindowItself()) {
        return false;
    }
    CUnitTable& units = source.window->units;
    UnitRecord copy = CopyOfRecord(image, *source.window, *source.record);
    // The id is taken before the record is moved away below. After the insertion only ids are
    // used, as source.record may no longer point at the source.
    const UnitRef ref{source.ref.windowId, copy.id};
    units.InsertAt(units.IndexOf(source.ref.unitId), std::move(copy));
    // Before its window exists the copy is only a record, and is made with the others when the window opens.
    if (const HWND form = LiveWindowOf(units.GetAt(0))) {
        if (!CreateCopy(image, ref, form)) return false;
        PlaceBesideSource(units, ref.unitId);
    }
    // Reached only on success, so a failed copy leaves the receiver's old value alone.
    receiver.Store(OwnedValue::Of(value.type, ref).View());
    return true;
}

constexpr Declared kAWindow{kWindowType & 0xFFFF};

// clang-format off
const CommandSet kCommands{Category::Other, {
    {200, "载入", "LoadWin", "打开程序的一个窗口；成功时为真。", Implemented<LoadWindow>,
     {{"欲载入的窗口", "已经打开时只把它激活。", kAWindow}, {"父窗口", "新窗口总在它的上面。", kAWindow},
      {"是否采用对话框方式", "为真时禁止其它窗口，并等到它关闭才返回。", Default{true}}}},
    {204, "是否已创建", "IsCreated", "窗口或单元现在存在时为真。", Implemented<IsCreated>, {{"欲被检查的窗口或窗口单元", "也可以是菜单项。"}}},
    {209, "取事件单元", "GetEventUnit", "正在处理的事件来自哪个单元。", Implemented<EventUnit>, {}, {.level = 2}},
    {210, "事件转移", "EventPost", "让一个单元的事件由另一个单元的子程序处理；成功时为真。", Implemented<RedirectEvents>,
     {{"单元一", "给出窗口本身时取消该窗口上的全部转移。"}, {"单元二", "同一窗口上的同类单元；省略时取消转移。"}}, {.level = 2}},
    {211, "复制窗口单元", "CopyWinUnit", "照一个单元再造一个，它起初不可见，事件由原单元的子程序处理。", Implemented<CopyWinUnit>,
     {{"欲被复制的窗口单元", "不能是窗口或选择夹。"}, {"存放新创建单元的容器", "类型须与原单元相同。"}}, {.level = 2}},
}};
// clang-format on

}  // namespace
}  // namespace corl
