/*
 * Builds a test window and its units in memory and turns them into the stored records that a
 * program is run from. A form is itself a unit; it creates the others, gives them IDs from the
 * program and keeps them. Handlers become subroutines in the form's module, and a unit holds them
 * as pairs of event index and subroutine ID until its record is written. Events, nesting and
 * fields must therefore be set before Units() is called, because a record copies what the unit
 * holds at that moment.
 */
#include "support/form.h"

#include "corl/services.h"
#include "support/probe.h"

namespace corl::test {
namespace {

// The index of an event and the number of its arguments.
std::pair<int, int> EventNamed(TypeCode type, std::string_view name) {
    // The low half of a type code counts from 1, so 0x10003 means dataTypes[2].
    const DataTypeDesc& description = Description().dataTypes[(type & 0xFFFF) - 1];
    for (int index = 0; type >> 16 == 1 && index < description.eventCount; ++index) {
        if (description.events[index].name == name) return {index, description.events[index].argCount};
    }
    const std::pair<std::string_view, int> common[] = {
        {"鼠标左键被按下", 3}, {"鼠标左键被放开", 3}, {"被双击", 3},   {"鼠标右键被按下", 3},
        {"鼠标右键被放开", 3}, {"鼠标位置被移动", 3}, {"获得焦点", 0}, {"失去焦点", 0},
        {"按下某键", 2},       {"放开某键", 2},       {"字符输入", 1}};
    // Common events get negative indexes, so they can't collide with a type's own, which start at
    // 0: 被双击 stands at position 2 and becomes -3.
    for (int index = 0; index < std::ssize(common); ++index) {
        if (common[index].first == name) return {-index - 1, common[index].second};
    }
    throw std::invalid_argument("no event is named " + std::string(name));
}

}  // namespace

FormUnit& FormUnit::On(const char* event, const Block& body, TypeCode returnType) {
    // The body ignores the arguments, but the overload called here still declares them, so the
    // handler has the parameters that the event passes.
    return On(
        event, [&](const std::vector<Expr>&) { return body; }, returnType);
}

FormUnit& FormUnit::On(const char* event, const std::function<Block(const std::vector<Expr>&)>& body,
                       TypeCode returnType) {
    const auto [index, argumentCount] = EventNamed(Type(), event);
    Sub& handler = form_.AddSub(returnType);
    std::vector<Expr> arguments;
    // The parameters must exist before body is called, because it builds its statements from these
    // expressions.
    for (int i = 0; i < argumentCount; ++i) arguments.push_back(handler.Param(kIntType));
    return On(index, handler.Body(body(arguments)));
}

FormUnit& FormUnit::On(int event, const Sub& handler) {
    events.emplace_back(event, handler.id);
    return *this;
}

FormUnit& FormUnit::On(const char* event, const Sub& handler) { return On(EventNamed(Type(), event).first, handler); }

FormUnit& FormUnit::Inside(FormUnit& container, int page) {
    parentId = container.id;
    // Only ever grows the list: page 2 of a container without pages creates the empty pages 0 and
    // 1 as well.
    container.pages.resize(std::max<int>(container.pages.size(), page + 1));
    container.pages[page].push_back(id);
    return *this;
}

// Asks the running program for the window by the form's and the unit's IDs, so it is of use only
// between loading and destroying the form.
HWND FormUnit::Handle() const { return reinterpret_cast<HWND>(Probe().host(SvcGetUnitHwnd, form_.windowId, id)); }

Bytes FormUnit::Record() const {
    Bytes record = Stored(Type(), 0, 0, 0, 0, 0);
    AppendTextWithNul(record, name);
    AppendTextWithNul(record, "");
    // A menu item has a shorter record with room for one handler: the first that was added, or 0
    // without any.
    if (Type() == kMenuType) {
        AppendBytes(record, Stored(shortcut, menuLevel, flags));
        AppendTextWithNul(record, menuCaption);
        AppendBytes(record, Stored(events.empty() ? 0 : events[0].second, 0, 0, 0, 0, 0));
        return record;
    }
    std::vector<Id> children;
    for (const std::vector<Id>& page : pages) {
        children.insert(children.end(), page.begin(), page.end());
        // In a tab's list a 0 ends each page, empty ones too: pages {a, b} and {c} are written as
        // a, b, 0, c, 0, with a count of 5.
        if (Type() == TypeNamed("选择夹")) children.push_back(0);
    }
    AppendBytes(record, Stored(0, place, 0, parentId, children.size()));
    for (const Id child : children) AppendAs(record, child);
    AppendBytes(record, Stored(mousePointer));
    AppendTextWithNul(record, tag);
    AppendBytes(record, Stored(0, flags, tabOrder, events.size()));
    for (const auto& [event, handler] : events) AppendBytes(record, Stored(event, handler));
    record.resize(record.size() + 20);
    AppendBytes(record, block);
    return record;
}

// The base is built before the members, so the ID comes from the parameter owner; the member
// program is not bound yet at that point.
Form::Form(Program& owner, Id window)
    : FormUnit(*this, Container(window, kWindowType), owner.NewId(0x06), {40, 40, 400, 300}),
      program(owner),
      windowId(window),
      moduleId(owner.NewId(0x09)) {
    flags = 0x1;
}

FormUnit& Form::Add(TypeCode type, Place where) {
    const Id unitId = program.NewId(type == kMenuType ? 0x26 : 0x06);
    // The deque keeps its elements in place as it grows, so a returned unit stays valid while more
    // are added.
    FormUnit& unit = units_.emplace_back(*this, Member(unitId, type), unitId, where);
    // Read after the insertion, so the first unit gets tab order 1.
    unit.tabOrder = units_.size();
    return unit;
}

FormUnit& Form::AddMenuItem(int level, const std::string& caption, int shortcutIndex) {
    FormUnit& item = Add(kMenuType);
    // The default flags of a unit, 0x5, would make a menu item hidden and checked, so they are
    // cleared.
    item.flags = 0, item.menuLevel = level, item.menuCaption = caption, item.shortcut = shortcutIndex;
    return item;
}

Sub& Form::AddSub(TypeCode returnType) {
    Sub& sub = program.AddSub(returnType);
    sub.moduleId = moduleId;
    return sub;
}

RecordTable Form::Units() const {
    RecordTable table;
    table.Add(id) = Record();
    for (const FormUnit& unit : units_) table.Add(unit.id) = unit.Record();
    return table;
}

}  // namespace corl::test
