// Finds and runs the program's handler for an event of a window, a unit or a menu item.
#include <algorithm>

#include "platform/scope.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

constexpr EventArgDesc kMouseArguments[] = {{"横向位置", "", 0}, {"纵向位置", "", 0}, {"功能键状态", "", 0}};
constexpr EventArgDesc kKeyArguments[] = {{"键代码", "", 0}, {"功能键状态", "", 0}};
constexpr EventArgDesc kCharacterArguments[] = {{"字符代码", "", 0}};

constexpr EventDesc Common(const char* name, std::span<const EventArgDesc> arguments = {}) {
    return {name, "", 0, static_cast<int>(arguments.size()), arguments.data()};
}

// In the order of CommonEvent.
constexpr EventDesc kCommonEvents[] = {
    Common("鼠标左键被按下", kMouseArguments),
    Common("鼠标左键被放开", kMouseArguments),
    Common("被双击", kMouseArguments),
    Common("鼠标右键被按下", kMouseArguments),
    Common("鼠标右键被放开", kMouseArguments),
    Common("鼠标位置被移动", kMouseArguments),
    Common("获得焦点"),
    Common("失去焦点"),
    Common("按下某键", kKeyArguments),
    Common("放开某键", kKeyArguments),
    Common("字符输入", kCharacterArguments),
};

const EventDesc& DescribeEvent(const DataTypeDesc& type, int index) {
    FailUnless(index >= kEventCharacter && index < type.eventCount, kErrNoSuchEvent);
    return index < 0 ? kCommonEvents[-index - 1] : type.events[index];
}

Id HandlerOf(const UnitRecord& unit, int index) {
    if (unit.type == kMenuType) return unit.menu.handler;
    const auto found = std::ranges::find(unit.events, index, &EventBinding::event);
    return found == unit.events.end() ? 0 : found->handler;
}

}  // namespace

bool CRunContext::RaiseEvent(UnitEventRecord& record) try {
    if (eventBlocks > 0 || !errors.IsEmpty() || record.argCount < 0 || record.argCount > kMaxEventArgs) return false;
    CWindowDef* window = image.windows.Find(record.unit.windowId);
    FailUnless(window, kErrNoSuchWindow);
    const UnitRecord* unit = window->units.FindOrWindow(record.unit.unitId);
    FailUnless(unit, kErrNoSuchUnit);
    FailUnless(image.StateOf(unit->type) & (kTypeMenu | kTypeReportUnit | kTypeUnit), kErrUndefined);
    const Id handler = HandlerOf(window->units.EventSourceOf(*unit), record.eventIndex);
    if (handler == 0) return false;
    const EventDesc& event = DescribeEvent(*image.GetLibDataType(unit->type), record.eventIndex);
    FailUnless(record.argCount == event.argCount, kErrEventArgCount);

    const ScopedValue source(eventSource, {window->id, unit->id});
    const std::optional<Value> answer = interpreter.CallSub(handler, &record, &event);
    if (!answer || answer->IsNone()) return answer.has_value();
    FailUnless(answer->Is(kIntType) || answer->Is(kLogicalType), kErrBadHandlerResult);
    record.hasResult = 1;
    record.result = answer->Is(kIntType) ? answer->As<std::int32_t>() : answer->AsBool();
    return true;
} catch (...) {
    errors.RecordCurrentException();
    return false;
}

}  // namespace corl
