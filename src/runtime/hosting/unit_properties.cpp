/*
 * Reads and writes the properties that a program names on its windows, units and menu items. The
 * window entry points first take a leading unit selector off the items, then hand the rest to the
 * unit entry points, which resolve it into a checked property path before touching anything. Menu
 * properties live in the record alone. Common ones are kept in the record and mirrored to the
 * window when there is one, so they work before the unit is created. A type's own properties go
 * through its library's operations and need a live window; setting one may end in the unit being
 * made anew.
 */
#include "runtime/hosting/unit_properties.h"

#include <algorithm>

#include "frame/gbk.h"
#include "platform/scope.h"
#include "runtime/hosting/live_units.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

// The order matters: range tests such as `number <= kTop` and `number < kTag` choose the clamping
// and the value type.
enum CommonProperty { kLeft = 1, kTop, kWidth, kHeight, kTag, kVisible, kDisabled, kMousePointer };
enum MenuProperty { kMenuCaption = 1, kMenuIsChecked, kMenuIsDisabled, kMenuIsVisible };
// Counts from 0 as an index into a font value's parts, while selectors count from 1: selector 2 is
// part 1, kBold.
enum FontMember { kOrientation, kBold, kItalic, kStrikeOut, kUnderline, kPoints, kFaceName, kFontMemberCount };

// The selector of the next item when that is a member; it is then stepped over.
std::optional<Id> TakeSelector(ByteView& items) {
    // Needs at least one byte in `items`, which the closing kEndOfItems provides.
    if (items[0] != kMemberItem) return std::nullopt;
    const Id selector = LoadAs<Id>(&items[1]);
    items = items.subspan(kMemberItemSize);
    return selector;
}

// The unit that a window's items begin with, or else the window itself.
UnitRef TakeUnit(CProgramImage& image, Id windowId, ByteView& items, int failure) {
    // ID 0 fails with the caller's own error, and an ID that is not in the table with
    // kErrNoSuchWindow.
    FailUnless(windowId != 0, failure);
    CWindowDef* window = image.windows.Find(windowId);
    FailUnless(window, kErrNoSuchWindow);
    // A member that is no unit ID is left in `items`, since it is then a property number of the
    // window itself, whose record is the first in the table.
    const bool namesUnit = items[0] == kMemberItem && KindOf(LoadAs<Id>(&items[1])) == IdKind::Unit;
    const UnitRecord* unit = namesUnit ? window->units.Find(*TakeSelector(items)) : window->units.GetAt(0);
    FailUnless(unit, failure);
    return {windowId, unit->id};
}

// A property, and for a font perhaps one member of it.
struct PropertyPath {
    // The unit may be null here. The window is tested first, so that a missing window and a
    // missing unit give different errors.
    PropertyPath(CProgramImage& image, UnitRef ref, ByteView items, int failure) : unit(image.FindUnit(ref)) {
        FailUnless(image.windows.Find(ref.windowId), kErrNoSuchWindow);
        const DataTypeDesc* owner = unit ? image.GetLibDataType(unit->type) : nullptr;
        // Items without a selector give 0, which the range test below refuses.
        const Id selector = TakeSelector(items).value_or(0);
        FailUnless(
            owner && owner->memberCount == 0 && selector >= 1 && std::cmp_less_equal(selector, owner->propertyCount),
            failure);
        number = selector;
        description = &owner->properties[number - 1];
        type = PropertyTypeToDataType(description->type);
        // A second selector is taken for a font alone; behind any other type it stays in place and
        // fails the test for the end of the items.
        if (type == kFontType) member = TakeSelector(items);
        // Selector 7 is index 6, the face name, and 8 is refused.
        FailUnless(type != kNoType && items[0] == kEndOfItems && (!member || *member - 1 < kFontMemberCount), failure);
    }

    // Not null once the constructor is through, but it points into the unit table, so it must be
    // looked up again after anything that can run program code.
    UnitRecord* unit;
    int number;
    const PropertyDesc* description;
    TypeCode type;
    // Still counted from 1; users subtract 1 to index the parts.
    std::optional<Id> member;
};

Value FontValue(const LOGFONTA& font) {
    Value value = Value::WithBody(kFontType, Form::Record);
    // The parts must stand in the order of FontMember, by which FontRecord and WithFontMember
    // index them.
    value.OwnBody().parts = {Value::Int(font.lfOrientation),   Value::Logical(font.lfWeight >= FW_BOLD),
                             Value::Logical(font.lfItalic),    Value::Logical(font.lfStrikeOut),
                             Value::Logical(font.lfUnderline), Value::Int(FontHeightToPoints(font.lfHeight)),
                             Value::Text(font.lfFaceName)};
    return value;
}

// Carries just what a font value holds: the weight comes back as FW_BOLD or 0, and the character
// set and the other fields stay zero.
LOGFONTA FontRecord(const Value& value) {
    const Parts& members = value.Body().parts;
    LOGFONTA font{};
    font.lfEscapement = font.lfOrientation = members[kOrientation].As<int>();
    font.lfWeight = members[kBold].AsBool() ? FW_BOLD : 0;
    font.lfItalic = members[kItalic].AsBool();
    font.lfStrikeOut = members[kStrikeOut].AsBool();
    font.lfUnderline = members[kUnderline].AsBool();
    font.lfHeight = PointsToFontHeight(members[kPoints].As<int>());
    // A name that is too long for the field is replaced whole, not cut.
    std::strcpy(font.lfFaceName,
                members[kFaceName].Data().size() <= LF_FACESIZE ? members[kFaceName].AsText() : "宋体");
    return font;
}

Value ReadOwnProperty(CProgramImage& image, const PropertyPath& path) {
    FailUnless(LiveWindowOf(path.unit), kErrUnitNotCreated);
    // Initialised because a type without the get operation leaves it untouched, and it is read
    // below all the same.
    UnitPropertyValue wire{};
    // The library counts its own properties from 0, behind the common ones: number
    // kCommonPropertyCount + 1 is its 0.
    if (const auto get = UnitOperationOf<UnitGetPropertyFunc>(image, path.unit->type, kUnitGetProperty)) {
        get(path.unit->object, path.number - kCommonPropertyCount - 1, &wire);
    }
    switch (path.type) {
    case kIntType: return Value::Int(wire.number);
    case kLogicalType: return Value::Logical(wire.number == 1);
    case kTextType: return Value::Text(TextOrEmpty(wire.text));
    case kByteSetType: return Value::Block(kByteSetType, ViewBytes(wire.bytes.data, wire.bytes.size));
    // Bytes that make no font record are read as the default font.
    case kFontType:
        return FontValue(FontRecordOf(ViewBytes(wire.bytes.data, wire.bytes.size)).value_or(DefaultFontRecord()));
    default: return Value::Of(path.type, wire.real);
    }
}

Value ReadCommonProperty(const UnitRecord& unit, int number) {
    const HWND window = LiveWindowOf(&unit);
    // A live window is asked for its present place, since it may have moved after the record was
    // written.
    const auto rect = [&] {
        return window ? RectInParent(window) : RectAt(unit.left, unit.top, unit.width, unit.height);
    };
    switch (number) {
    case kLeft: return Value::Int(rect().left);
    case kTop: return Value::Int(rect().top);
    case kWidth: return Value::Int(Width(rect()));
    case kHeight: return Value::Int(Height(rect()));
    case kTag: return Value::Text(unit.tag);
    // IsWindowVisible also looks at the parents, so a unit in a hidden window reads as false even
    // with its own flag set.
    case kVisible: return Value::Logical(window ? IsWindowVisible(window) : unit.flags & kUnitVisible);
    case kDisabled: return Value::Logical(window ? !IsWindowEnabled(window) : unit.flags & kUnitDisabled);
    default: return Value::Block(kByteSetType, unit.mousePointer);
    }
}

Value ReadMenuProperty(const MenuItem& item, int number) {
    switch (number) {
    case kMenuCaption: return Value::Text(item.caption);
    case kMenuIsChecked: return Value::Logical(item.flags & kMenuChecked);
    case kMenuIsDisabled: return Value::Logical(item.flags & kMenuDisabled);
    default: return Value::Logical(!(item.flags & kMenuHidden));
    }
}

void SetFlag(std::uint32_t& flags, std::uint32_t flag, bool isSet) { flags = isSet ? flags | flag : flags & ~flag; }

void WriteMenuProperty(CWindowDef& window, MenuItem& item, int number, const Value& value) {
    // Kept to compare with, so that the menu is rebuilt only when something really changed.
    const MenuItem old = item;
    switch (number) {
    case kMenuCaption: item.caption = value.AsText(); break;
    case kMenuIsChecked: SetFlag(item.flags, kMenuChecked, value.AsBool()); break;
    case kMenuIsDisabled: SetFlag(item.flags, kMenuDisabled, value.AsBool()); break;
    default: SetFlag(item.flags, kMenuHidden, !value.AsBool());
    }
    ProgramWindow* live = GetLiveWindow(window);
    if (live && (item.caption != old.caption || item.flags != old.flags)) live->RebuildMenu(window.units);
}

void WritePlace(UnitRecord& unit, int number, int value) {
    constexpr int kLimit = 32627;
    // Left and top may be negative, sizes not: a left of -40000 becomes -32627, a width of -5
    // becomes 0.
    value = std::clamp(value, number <= kTop ? -kLimit : 0, kLimit);
    (number == kLeft ? unit.left : number == kTop ? unit.top : number == kWidth ? unit.width : unit.height) = value;
    const HWND window = LiveWindowOf(&unit);
    if (!window) return;
    // The values that are not being written come from the window, not from the record, which may
    // be behind it.
    const RECT rect = RectInParent(window);
    if (number <= kTop) {
        MoveWindow(window, number == kLeft ? value : rect.left, number == kTop ? value : rect.top, Width(rect),
                   Height(rect), TRUE);
    } else {
        SetWindowPos(window, nullptr, 0, 0, number == kWidth ? value : Width(rect),
                     number == kHeight ? value : Height(rect), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// A unit on page 2 is hidden while its tab shows page 0. A tab that does not list the unit gives
// -1 and has no say.
bool IsOnHiddenTabPage(CProgramImage& image, CWindowDef& window, Id unit) {
    return std::ranges::any_of(window.units, [&](const UnitRecord& tab) {
        const int page = image.StateOf(tab.type) & kTypeTab && LiveWindowOf(&tab) ? TabPageOf(tab, unit) : -1;
        return page >= 0 && page != CurrentTabPage(image, tab);
    });
}

void WriteVisible(CProgramImage& image, CWindowDef& window, UnitRecord& unit, bool isVisible) {
    // The flag is set even where the window is not shown below, as on a tab page that is not
    // current.
    SetFlag(unit.flags, kUnitVisible, isVisible);
    const HWND handle = LiveWindowOf(&unit);
    if (!handle) return;
    if (!isVisible) {
        ShowWindow(handle, SW_HIDE);
    } else if (!(image.StateOf(unit.type) & kTypeNonVisual) && !IsOnHiddenTabPage(image, window, unit.id)) {
        ShowWindow(handle, SW_SHOW);
    }
}

void WriteMousePointer(UnitRecord& unit, const Value& value) {
    // The IDC values are resource numbers in the form of pointers, so the block stores the pointer
    // itself, not text that it points to.
    static const LPCSTR kSystemCursors[] = {nullptr,    IDC_ARROW,       IDC_CROSS,  IDC_IBEAM,   IDC_WAIT,
                                            IDC_HELP,   IDC_APPSTARTING, IDC_NO,     IDC_SIZEALL, IDC_SIZENESW,
                                            IDC_SIZENS, IDC_SIZENWSE,    IDC_SIZEWE, IDC_UPARROW};
    if (value.IsNumber()) {
        // As unsigned, a negative number becomes a huge one, so -1 and 20 both end at the last
        // entry, 13, the up arrow.
        const auto number = static_cast<std::uint32_t>(NumberAsLong(value.type, value.scalar));
        unit.mousePointer =
            ToBytes(BytesOf(kSystemCursors[std::min<std::size_t>(number, std::size(kSystemCursors) - 1)]));
    } else {
        unit.mousePointer = ToBytes(ConvertValueForContainer(kByteSetType, false, value).Data());
    }
    LoadUnitCursor(unit);
    // Putting the mouse where it already is makes Windows ask for the cursor again, so the new one
    // appears without a movement.
    if (POINT mouse; LiveWindowOf(&unit) && GetCursorPos(&mouse)) SetCursorPos(mouse.x, mouse.y);
}

void WriteCommonProperty(CProgramImage& image, CWindowDef& window, UnitRecord& unit, int number, const Value& value) {
    switch (number) {
    case kTag: unit.tag = value.AsText(); break;
    case kVisible: WriteVisible(image, window, unit, value.AsBool()); break;
    case kDisabled:
        SetFlag(unit.flags, kUnitDisabled, value.AsBool());
        if (const HWND handle = LiveWindowOf(&unit)) EnableWindow(handle, !value.AsBool());
        break;
    // Takes every number without a case as a place, so the mouse pointer must be handled before
    // this is called.
    default: WritePlace(unit, number, value.As<int>());
    }
}

Value WithFontMember(Value font, int member, Value value) {
    constexpr int kFullTurn = 3600;
    Value& part = font.OwnBody().parts[member];
    part = ConvertValueForContainer(part.type, false, std::move(value));
    // Brings the angle into 0 to 3599: -900 becomes 2700, and 4500 becomes 900.
    if (member == kOrientation) part = Value::Int((part.As<int>() % kFullTurn + kFullTurn) % kFullTurn);
    if (member == kPoints) part = Value::Int(std::max(part.As<int>(), 0));
    return font;
}

// Answers whether the unit must be made anew.
bool WriteOwnProperty(CProgramImage& image, const PropertyPath& path, const Value& value) {
    UnitPropertyValue wire{};
    // Declared outside the switch because `wire.bytes` points to it until the set operation has
    // returned.
    LOGFONTA font;
    switch (path.type) {
    case kIntType:
        wire.number = path.description->type == PropertyType::Choice ? std::max(value.As<int>(), 0) : value.As<int>();
        break;
    case kLogicalType: wire.number = value.AsBool(); break;
    case kTextType: wire.text = value.AsText(); break;
    case kByteSetType: wire.bytes = {value.Data().data(), static_cast<int>(value.Data().size())}; break;
    case kFontType: font = FontRecord(value), wire.bytes = {&font, sizeof font}; break;
    default: wire.real = value.As<double>();
    }
    const auto set = UnitOperationOf<UnitSetPropertyFunc>(image, path.unit->type, kUnitSetProperty);
    // Only an answer of 1 asks for a new unit; a type without the operation changes nothing and
    // answers false.
    return set && set(path.unit->object, path.number - kCommonPropertyCount - 1, &wire, nullptr) == 1;
}

void RecreateQuietly(CRunContext& run, UnitRef ref) {
    // Waiting messages are handled before events are blocked; the write fails if the run does not
    // go on after them.
    FailUnless(run.DoEvents(), RunFailure::kRecorded);
    ++run.eventBlocks;
    // Runs even when RecreateUnit throws, and does not take the count below zero if it was cleared
    // meanwhile. It also runs after the last DoEvents, so messages left by the recreation are
    // handled while events are still blocked.
    const OnExit unblock([&] { run.eventBlocks -= run.eventBlocks > 0; });
    RecreateUnit(run, ref);
    run.DoEvents();
}

}  // namespace

Value ReadWindowContainer(CProgramImage& image, Id windowId, ByteView items) {
    const UnitRef ref = TakeUnit(image, windowId, items, kErrCannotRead);
    // Whatever follows the unit is a property; with nothing behind it, the value is the unit
    // itself.
    if (items[0] != kEndOfItems) return ReadUnitProperty(image, ref, items);
    const TypeCode type = image.FindUnit(ref)->type;
    FailUnless(image.types.IsUnitType(type), kErrCannotRead);
    return Value::Of(type, ref);
}

void WriteWindowContainer(CProgramImage& image, Id windowId, ByteView items, Value value) {
    const UnitRef ref = TakeUnit(image, windowId, items, kErrCannotWrite);
    // A whole unit cannot be assigned: with no property left in the items, the path fails with
    // kErrCannotWrite.
    WriteUnitProperty(image, ref, items, std::move(value));
}

Value ReadUnitProperty(CProgramImage& image, UnitRef ref, ByteView items) {
    const PropertyPath path(image, ref, items, kErrCannotRead);
    // Must come before the common properties, whose numbers overlap: 1 is a menu's caption but a
    // unit's left.
    if (path.unit->type == kMenuType) return ReadMenuProperty(path.unit->menu, path.number);
    if (path.number <= kCommonPropertyCount) return ReadCommonProperty(*path.unit, path.number);
    const Value value = ReadOwnProperty(image, path);
    return path.member ? value.Body().parts[*path.member - 1] : value;
}

void WriteUnitProperty(CProgramImage& image, UnitRef ref, ByteView items, Value value) {
    const PropertyPath path(image, ref, items, kErrCannotWrite);
    CWindowDef& window = *image.windows.Find(ref.windowId);
    // Moves `value` away, so each path through this method may call it once at most.
    const auto converted = [&](TypeCode type) { return ConvertValueForContainer(type, false, std::move(value)); };
    if (path.unit->type == kMenuType)
        return WriteMenuProperty(window, path.unit->menu, path.number, converted(path.type));
    FailUnless(!(path.description->flags & kPropertyReadOnly), kErrReadOnlyProperty);
    // Passed on unconverted, because a number chooses a system cursor and other values are taken
    // as a byte set.
    if (path.number == kMousePointer) return WriteMousePointer(*path.unit, value);
    if (path.number < kMousePointer) {
        const TypeCode type = path.number == kTag ? kTextType : path.number < kTag ? kIntType : kLogicalType;
        return WriteCommonProperty(image, window, *path.unit, path.number, converted(type));
    }

    FailUnless(LiveWindowOf(path.unit), kErrUnitNotCreated);
    // The library takes a font whole, so a single member is put into the font that the unit has
    // now.
    const Value whole =
        path.member ? WithFontMember(ReadOwnProperty(image, path), *path.member - 1, value) : converted(path.type);
    // The unit is looked up afresh, since setting the property may have changed the table or
    // destroyed the unit; then there is nothing to recreate.
    if (WriteOwnProperty(image, path, whole) && LiveWindowOf(image.FindUnit(ref))) RecreateQuietly(CurrentRun(), ref);
}

}  // namespace corl
