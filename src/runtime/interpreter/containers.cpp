// Reading and writing what a resolved designation names.
#include <algorithm>
#include <unordered_set>

#include "frame/command_values.h"
#include "runtime/hosting/unit_properties.h"
#include "runtime/interpreter/interpreter.h"

namespace corl {
namespace {

Id RootOf(const Value& designation) { return LoadAs<Id>(&designation.Data()[1]); }
ByteView ItemsOf(const Value& designation) { return designation.Data().subspan(kItemsOffset); }

// Where the walk along a designation's items has ended.
struct Place {
    Value* value;
    TypeCode elementType = kNoType;  // when it is only an element or a byte of the value
    std::size_t offset = 0;
    ByteView propertyItems = {};  // when the value is a unit and these name one of its properties

    bool IsElement() const { return elementType != kNoType; }
    bool IsProperty() const { return !propertyItems.empty(); }
};

class Walk {
public:
    // A walk for writing makes every value on its way the variable's own.
    Walk(TypeSystem& types, Value& variable, ByteView items, bool isForWriting)
        : types_(types), place_{&variable}, items_(items), isForWriting_(isForWriting) {}

    Place ToEnd() {
        while (items_[0] != kEndOfItems && !place_.IsProperty()) {
            Require(!place_.IsElement());
            items_[0] == kMemberItem ? IntoMember() : IntoElement();
        }
        return place_;
    }

private:
    void Require(bool condition) const { FailUnless(condition, isForWriting_ ? kErrCannotWrite : kErrCannotRead); }

    Value* Part(std::size_t index) const {
        if (isForWriting_) return &place_.value->OwnBody().parts[index];
        return const_cast<Value*>(&place_.value->Body().parts[index]);
    }

    void IntoMember() {
        const Value& whole = *place_.value;
        if (!whole.IsArray() && types_.IsUnitType(whole.type)) {
            Require(whole.As<UnitRef>().windowId != 0 && whole.As<UnitRef>().unitId != 0);
            place_.propertyItems = items_;
            return;
        }
        Require(whole.form == Form::Record);
        const Id selector = LoadAs<Id>(&items_[1]);
        const int index = selector == 0 ? -1 : types_.LayoutOf(whole.type).members.IndexOf(selector);
        FailUnless(index >= 0 || IdRefKind(whole.type) != ProgramType::Record, kErrNoSuchMember);
        Require(index >= 0);
        place_.value = Part(index);
        items_ = items_.subspan(kMemberItemSize);
    }

    std::size_t TakeIndex() {
        const auto index = LoadAs<std::int32_t>(&items_[2]);
        items_ = items_.subspan(kIndexItemSize);
        FailUnless(index >= 1, kErrIndexTooLow);
        return index - 1;
    }

    // One index counts the elements in stored order.
    std::size_t TakeElementNumber(std::size_t indexes, const Dimensions& dimensions) {
        if (indexes == 1) return TakeIndex();
        std::size_t number = 0;
        for (const std::uint32_t size : dimensions) {
            const std::size_t index = TakeIndex();
            FailUnless(index < size, kErrIndexTooHigh);
            number = number * size + index;
        }
        return number;
    }

    void IntoElement() {
        const Value& whole = *place_.value;
        Require(whole.IsArray() || whole.type == kByteSetType);
        std::size_t indexes = 0;
        while (items_[indexes * kIndexItemSize] == kIndexItem) ++indexes;
        const Dimensions& dimensions = whole.Body().dimensions;
        const bool picksByte = whole.type == kByteSetType && indexes == dimensions.size() + 1;
        FailUnless(picksByte || indexes == 1 || indexes == dimensions.size(), kErrWrongIndexCount);

        if (whole.IsArray()) {
            const std::size_t number = TakeElementNumber(indexes - picksByte, dimensions);
            FailUnless(number < whole.ElementCount(), kErrIndexTooHigh);
            place_ = whole.form == Form::List ? Place{Part(number)}
                                              : Place{place_.value, whole.type, number * TypeDataSize(whole.type)};
        }
        if (picksByte) {
            place_ = {place_.value, kByteType, TakeIndex()};
            FailUnless(place_.offset < place_.value->Data().size(), kErrByteIndexTooHigh);
        }
    }

    TypeSystem& types_;
    Place place_;
    ByteView items_;
    bool isForWriting_;
};

// An array keeps its dimensions; the elements that the value does not reach become initial ones.
Value FillArray(TypeSystem& types, const Value& target, Value value) {
    const Dimensions& dimensions = target.Body().dimensions;
    FailUnless(value.ElementCount() <= target.ElementCount(), kErrTooManyElements);
    if (value.Body().dimensions == dimensions) return value;
    Value filled = types.MakeInitialValue(target.type, dimensions);
    std::ranges::copy(value.Body().bytes, filled.OwnBody().bytes.begin());
    std::ranges::copy(value.Body().parts, filled.OwnBody().parts.begin());
    return filled;
}

// The designation that a reference holds, followed by further items.
Value Continued(const Value& reference, ByteView items) {
    FailUnless(!reference.Data().empty(), kErrEmptyReference);
    Value designation = reference;
    if (items[0] != kEndOfItems) {
        Bytes& bytes = designation.OwnBody().bytes;
        bytes.pop_back();
        AppendBytes(bytes, items);
    }
    return designation;
}

// The key of a member item of a designation, by where it lies: the items lie at least a member item's size apart,
// more than the eight bytes that the key drops, so that each of a designation's has a key of its own.
inline std::uintptr_t KeyOfItem(const std::uint8_t* item) {
    static_assert(kMemberItemSize > 8);
    return reinterpret_cast<std::uintptr_t>(item) >> 3;
}

// The position of a member in records of `type`, looked up in the type's layout and remembered in `slot`; -1 where the
// type has no member so selected, which leaves the slot as it was.
template <class Slot>
[[gnu::noinline]] int MemberPositionLookedUp(TypeSystem& types, Slot& slot, Id selector, TypeCode type) {
    const int index = selector == 0 ? -1 : types.LayoutOf(type).members.IndexOf(selector);
    if (index < 0) return -1;
    slot = {selector, type, index};
    return index;
}

// The same, remembered by type and selector in the slot of `slots` that `key` picks, which each place that asks keeps
// to; the slot that remembers it is read in place.
template <class Slot, std::size_t count>
[[gnu::always_inline]] inline int MemberPosition(TypeSystem& types, Slot (&slots)[count], std::uintptr_t key,
                                                 Id selector, TypeCode type) {
    Slot& slot = slots[key % count];
    if (slot.selector != selector || slot.type != type) [[unlikely]]
        return MemberPositionLookedUp(types, slot, selector, type);
    return slot.index;
}

}  // namespace

// A variable that the operand names, through a reference to a whole variable; null when it is reached otherwise.
Value* Interpreter::VariableInPlace(const Operand& operand) const {
    if (operand.kind < Operand::Variable || operand.kind > Operand::Container) return nullptr;
    if (!operand.variable && operand.slot < 0) return nullptr;
    Value* variable = operand.variable ? operand.variable : &top_->variables[operand.slot];
    if (variable->form != Form::Reference) return variable;
    const ValueBody& reference = variable->Body();
    const bool isWhole = reference.bytes.size() == kItemsOffset + 1 && reference.anchor.variable;
    return isWhole && reference.anchor.IsLive() && reference.anchor.variable->form != Form::Reference
               ? reference.anchor.variable
               : nullptr;
}

// What an operand names for reading, where it lies: a variable, or what a reference in it names, as ReferredInPlace
// finds it. Null for anything else.
const Value* Interpreter::ReadInPlace(const Operand& operand) {
    if (operand.kind < Operand::Variable || operand.kind > Operand::Container) return nullptr;
    if (!operand.variable && operand.slot < 0) return nullptr;
    const Value* variable = operand.variable ? operand.variable : &top_->variables[operand.slot];
    return variable->form == Form::Reference ? ReferredInPlace(*variable) : variable;
}

// What a reference names, found where it lies for reading, as reading through it would find it: a live variable
// that is no reference, an element of its array of texts, byte sets or records by one index, a member of its records,
// or what PartReferredApart finds. Null wherever reading would go otherwise or find fault, which the general road then
// tells. Inline where the measuring of a part that a reference names makes it.
[[gnu::always_inline]] inline const Value* Interpreter::ReferredAt(const Value& reference) {
    const ValueBody& body = reference.Body();
    const Anchor& anchor = body.anchor;
    if (!anchor.variable || !anchor.IsLive() || anchor.variable->form == Form::Reference) return nullptr;
    const std::size_t size = body.bytes.size();
    const std::uint8_t* const items = body.bytes.data() + kItemsOffset;
    if (size == kItemsOffset + 1) return items[0] == kEndOfItems ? anchor.variable : nullptr;
    const Value& whole = *anchor.variable;
    if (size == kItemsOffset + kIndexItemSize + 1 && items[0] == kIndexItem && items[1] == kConstantIndex &&
        items[kIndexItemSize] == kEndOfItems && whole.form == Form::List) {
        // One index counts the elements in stored order, from 1; the parts find none beyond them.
        return whole.Body().parts.Find(static_cast<unsigned>(LoadAs<std::int32_t>(items + 2)) - 1u);
    }
    if (size == kItemsOffset + kMemberItemSize + 1 && items[0] == kMemberItem &&
        items[kMemberItemSize] == kEndOfItems && whole.form == Form::Record) {
        // One member, by its position in its record, remembered for the item as PartReferredApart remembers it.
        const auto key = KeyOfItem(items);
        const int index = MemberPosition(image_.types, memberSlots_, key, LoadAs<Id>(items + 1), whole.type);
        return index < 0 ? nullptr : whole.Body().parts.Members() + index;
    }
    if (size == kItemsOffset + kIndexItemSize + kMemberItemSize + 1 && items[0] == kIndexItem &&
        items[1] == kConstantIndex && items[kIndexItemSize] == kMemberItem &&
        items[kIndexItemSize + kMemberItemSize] == kEndOfItems && whole.form == Form::List) {
        // One member of a record that is an element by one index, each found as above.
        const Value* const record =
            whole.Body().parts.Find(static_cast<unsigned>(LoadAs<std::int32_t>(items + 2)) - 1u);
        if (!record || record->form != Form::Record) return nullptr;
        const std::uint8_t* const member = items + kIndexItemSize;
        const auto key = KeyOfItem(member);
        const int index = MemberPosition(image_.types, memberSlots_, key, LoadAs<Id>(member + 1), record->type);
        return index < 0 ? nullptr : record->Body().parts.Members() + index;
    }
    return PartReferredApart(whole, body.bytes);
}

// The same, apart, for the callers that hold what they need across it.
const Value* Interpreter::ReferredInPlace(const Value& reference) { return ReferredAt(reference); }

// The length of the text or the byte set of `type` that a reference names, found as ReferredInPlace finds it and
// counted as a view of it would count it; -1 where it is not found so, or is of another type.
int Interpreter::LengthReferred(const Value& reference, TypeCode type) {
    const Value* const found = ReferredAt(reference);
    if (!found || found->form != Form::Block || found->type != type) return -1;
    return static_cast<int>(type == kTextType ? TextContent(*found).size() : found->Body().bytes.size());
}

// A call of ours that reads with no view made, as MeasuredOrEvaluatedApart answers it: the text or the byte set that
// a local gives the command that measures one, or the part that a parameter by reference names, found as
// ReferredInPlace finds it, is measured here, with no frame between; where it is not found so, which has changed
// nothing, the call is evaluated as that answers it. Apart, so that the frames that fetch hold nothing for it.
[[gnu::noinline]] Quick Interpreter::MeasuredOrEvaluated(const Operand& call) {
    const CommandPlan& plan = call.plan;
    if (call.id == kCompareTexts || (!plan.measuresText && call.id != kMeasureBytes) ||
        plan.given[0].binding != CommandPlan::Local) {
        return MeasuredOrEvaluatedApart(call);
    }
    const Value& local = top_->variables[plan.given[0].slot];
    const Value* const found = local.form == Form::Reference ? ReferredAt(local) : &local;
    const TypeCode type = plan.measuresText ? kTextType : kByteSetType;
    if (!found || found->form != Form::Block || found->type != type || !errors_.IsEmpty()) [[unlikely]]
        return Evaluate(call);
    return {Quick::kInt, static_cast<int>(type == kTextType ? TextContent(*found).size() : found->Body().bytes.size())};
}

// The same along members of records, each found by its position in its record as ReferredAt finds it, remembered
// for the item, and an element by the two indexes of its array, from `whole`, which the designation's root names.
[[gnu::noinline]] const Value* Interpreter::PartReferredApart(const Value& whole, const Bytes& designation) {
    if (designation.size() <= kItemsOffset) return nullptr;
    const Value* place = &whole;
    const std::uint8_t* item = designation.data() + kItemsOffset;
    const std::uint8_t* const end = designation.data() + designation.size() - 1;  // at the end of the items
    while (item < end) {
        if (*item == kMemberItem) {
            if (place->form != Form::Record) return nullptr;
            const auto key = KeyOfItem(item);
            const int index = MemberPosition(image_.types, memberSlots_, key, LoadAs<Id>(item + 1), place->type);
            if (index < 0) return nullptr;
            place = place->Body().parts.Members() + index;
            item += kMemberItemSize;
            continue;
        }
        if (*item != kIndexItem || place->form != Form::List) return nullptr;
        int indexes[2] = {};
        std::size_t count = 0;
        for (; item < end && *item == kIndexItem; item += kIndexItemSize) {
            if (count == std::size(indexes) || item[1] != kConstantIndex) return nullptr;
            indexes[count++] = LoadAs<std::int32_t>(item + 2);
        }
        place = place->Body().parts.Find(NumberOfElement(*place, std::span<const int>(indexes, count)));
        if (!place) return nullptr;
    }
    return *end == kEndOfItems ? place : nullptr;
}

// What a variable, a member of its records or an element of its array of texts, byte sets or records names, found
// where it lies; null for anything else, which the general road then reads or writes and finds fault with. A member
// is found along the way that decoding worked out for the designation, as the steps of members find it, where the way
// reads no index, so that the indexes of a target are still found where the general road finds them.
Value* Interpreter::PlaceInPlace(const Operand& operand, bool isForWriting, std::span<const int> indexes) {
    if (operand.kind == Operand::Variable) return VariableInPlace(operand);
    Value* place = VariableInPlace(operand);
    if (operand.kind == Operand::Element) {
        if (!place || place->form != Form::List || indexes.size() != operand.operands.size()) return nullptr;
        const std::size_t number = NumberOfElement(*place, indexes);
        if (!isForWriting) return const_cast<Value*>(place->Body().parts.Find(number));
        return number < place->Body().parts.size() ? &place->OwnBody().parts[number] : nullptr;
    }
    const MemberPath* const path = operand.kind == Operand::Container ? operand.partPath : nullptr;
    if (!path || path->isOfElement || path->hasIndexes || operand.operands.front().kind != Operand::Member || !place)
        return nullptr;
    Value* const locals = top_->variables.data();
    return isForWriting ? PlaceAlong<true>(locals, place, *path) : PlaceAlong<false>(locals, place, *path);
}

[[gnu::always_inline]] inline void Interpreter::StoreAssignedHere(const Operand& target, std::span<const int> indexes,
                                                                  Quick quick) {
    Value* stored = PlaceInPlace(target, true, indexes);
    if (stored && quick.StoreInto(*stored)) {
        FailIfErrorsPending();
        return;
    }
    Value value = ValueOf(quick);
    if (!stored || stored->type != value.type || stored->IsArray() || value.IsArray() ||
        value.form == Form::Reference) {
        FailUnless(!value.IsNone(), kErrValueRequired);
        Value designation = ResolveDesignation(target, indexes);
        StoreContainer(designation, std::move(value));
    } else {
        value.attributes = stored->attributes;
        *stored = std::move(value);
    }
    FailIfErrorsPending();
}

void Interpreter::StoreAssigned(const Operand& target, std::span<const int> indexes, Quick quick) {
    StoreAssignedHere(target, indexes, quick);
}

// The general road would read the target, evaluate the value and store it. For a variable the reading does nothing,
// and a value of the variable's own type is stored as it is.
bool Interpreter::AssignInPlace(const Operand& target, std::span<const int> indexes, const Operand& source) {
    Value* variable = PlaceInPlace(target, false, indexes);
    if (!variable || variable->IsArray() || variable->type == kNoType || variable->type == kAnyType) return false;
    if (IsText(*variable) && GivesTextPlainly(source)) {
        AssignCalledText(target, indexes, source);
        FailIfErrorsPending();
        return true;
    }
    if (IsText(*variable) && AssignText(target, indexes, source, *variable)) return true;
    // Evaluating the value may change the target, which is therefore found again.
    StoreAssignedHere(target, indexes, Evaluate(source));
    return true;
}

namespace {

// Values that a join holds while its later operands are evaluated, each made only when it is needed.
template <std::size_t most>
class HeldValues {
public:
    HeldValues() {}
    HeldValues(const HeldValues&) = delete;
    HeldValues& operator=(const HeldValues&) = delete;
    ~HeldValues() {
        for (std::uint32_t i = 0; i < count_; ++i) values_[i].~Value();
    }

    Value& Hold(const Value& value) { return *new (&values_[count_++]) Value(value); }
    Value& Hold(Value&& value) { return *new (&values_[count_++]) Value(std::move(value)); }

private:
    union {
        Value values_[most];
    };
    std::uint32_t count_ = 0;
};

// Room of its own for each call's short text, made only for a call.
template <std::size_t most>
union ShortTexts {
    ShortTexts() {}
    ShortText rooms[most];
};

// The views of a join's texts, each written before it is read.
template <std::size_t most>
union JoinedViews {
    JoinedViews() {}
    std::string_view texts[most];
};

}  // namespace

// A join of texts, an addition that is not made of the steps of numbers, into a text target. The first operand is a
// text found where it lies or a call of ours that gives a text; `found` holds the texts of the first operands that
// were found where they lie, the first among them, and `isOntoItself` tells that the first is the target's own text.
// The later operands are evaluated in turn, as the general road evaluates those after a first that is a text: a text
// found where it lies is read there, a short text that a call of ours gives is left in room of its own, and anything
// else is evaluated. A text read where it lies is held only once a later operand is to be called or evaluated, for
// that may change it. Then the target, which those calls may have changed too, is found again and the texts are
// joined at once: onto the target's own text where the first operand was that text, nothing has replaced it and no
// copy or later operand shares it, which then grows where it lies; otherwise into the body that the target holds
// alone, or a new one. An operand that gives what is no text hands what has been evaluated to the command, as the
// general road does. False, with nothing evaluated, for a join of too many operands or any other first operand.
[[gnu::noinline]] bool Interpreter::JoinedAtOnce(const Operand& target, std::span<const int> indexes,
                                                 const Operand& source, std::span<const Value* const> found,
                                                 bool isOntoItself) {
    const std::vector<Operand>& operands = source.operands;
    const std::size_t count = operands.size();
    if (count > kMostTexts) return false;
    if (found.empty()) {
        const Operand& start = operands[0];
        const bool isCalledFirst = start.kind == Operand::Command && start.plan.bindsPlainly && start.plan.plain &&
                                   start.command && start.command->resultType == kTextType;
        if (!isCalledFirst) return false;
    }
    stack.Check();
    // What each operand gave: a literal, a text where it lies or a value held, or null for a short text in its room.
    const Value* values[kMostTexts];
    JoinedViews<kMostTexts> views;
    std::string_view* const texts = views.texts;
    ShortTexts<kMostTexts> rooms;
    HeldValues<kMostTexts> held;
    // The operands from which on texts read where they lie are not held yet, and which of those are such texts.
    std::size_t unheldFrom = 0;
    unsigned inPlace = 0;
    const auto holdFound = [&](std::size_t before) __attribute__((always_inline)) {
        for (std::size_t j = unheldFrom; j < before; ++j) {
            if (inPlace & (1u << j)) values[j] = &held.Hold(*values[j]);
        }
        inPlace = 0;
        unheldFrom = before + 1;
    };
    // A literal, a variable, an element or a member that holds a text, as the general road would read it.
    const auto textInPlace = [&](const Operand& operand) -> const Value* {
        const Value* text = operand.kind == Operand::Element     ? PartInPlace(operand)
                            : operand.kind == Operand::Variable  ? VariableInPlace(operand)
                            : operand.kind == Operand::Container ? PlaceInPlace(operand, false)
                                                                 : nullptr;
        return text && IsText(*text) ? text : nullptr;
    };
    for (std::size_t i = 0; i < found.size(); ++i) {
        values[i] = found[i];
        texts[i] = TextContent(*found[i]);
        if (found[i] != &operands[i].value) inPlace |= 1u << i;
    }
    for (std::size_t i = found.size(); i < count; ++i) {
        const Operand& operand = i == 0 ? operands[0] : ResolveConstant(image_, operands[i], stack);
        if (operand.kind == Operand::Literal) {
            values[i] = &operand.value;
        } else if (const Value* text = textInPlace(operand)) {
            values[i] = text;
            inPlace |= 1u << i;
        } else if (operand.kind == Operand::Command && operand.plan.bindsPlainly) {
            holdFound(i);
            ShortText& room = *new (&rooms.rooms[i]) ShortText;
            const Quick value = ValueCalledPlainly(operand, room);
            if (room.IsSet()) {
                values[i] = nullptr;
                texts[i] = room.View();
                continue;
            }
            values[i] = &held.Hold(ValueOf(value));
        } else {
            holdFound(i);
            values[i] = &held.Hold(ValueOf(Evaluate(operand)));
        }
        if (!values[i]->Is(kTextType)) [[unlikely]] {
            JoinHandedOn(target, indexes, source, std::span(values, i + 1), texts);
            return true;
        }
        texts[i] = TextContent(*values[i]);
    }
    const auto joinedInto = [&](Bytes & bytes, std::size_t from) __attribute__((always_inline)) {
        for (std::size_t i = from; i < count; ++i) AppendChars(bytes, texts[i]);
        AppendNul(bytes);
    };
    // Evaluating the operands may change the target, which is therefore found now. A text read where it lies after
    // the last call is not held, and may be the target's own.
    Value* const stored = PlaceInPlace(target, true, indexes);
    bool isApart = stored && IsText(*stored);
    for (std::size_t j = unheldFrom; isApart && j < count; ++j) isApart = !(inPlace & (1u << j)) || values[j] != stored;
    if (isApart) {
        if (isOntoItself && unheldFrom > 0 && &values[0]->Body() == &stored->Body()) {
            const std::size_t own = texts[0].size();
            const_cast<Value*>(values[0])->Clear();  // the held copy: now the target may hold its text alone
            if (stored->Body().owners == 1) {
                Bytes& bytes = stored->OwnBody().bytes;
                bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(own), bytes.end());
                joinedInto(bytes, 1);
                return true;
            }
        } else if (stored->Body().owners == 1) {
            Bytes& bytes = stored->OwnBody().bytes;
            bytes.clear();
            joinedInto(bytes, 0);
            return true;
        }
    }
    Value joined = Value::WithBody(kTextType, Form::Block);
    joinedInto(joined.OwnBody().bytes, 0);
    StoreAssigned(target, indexes, Spill(std::move(joined)));
    return true;
}

[[gnu::noinline]] void Interpreter::JoinHandedOn(const Operand& target, std::span<const int> indexes,
                                                 const Operand& source, std::span<const Value* const> values,
                                                 const std::string_view* texts) {
    Value evaluated[kMostTexts];
    for (std::size_t j = 0; j < values.size(); ++j) evaluated[j] = values[j] ? *values[j] : Value::Text(texts[j]);
    StoreAssigned(target, indexes, CallLibCommand(source, true, std::span(evaluated, values.size()), values.size()));
}

Anchor Interpreter::FindVariable(Id id) {
    if (FlagsOf(id) != kLocalFlags) return {image_.FindStaticVariable(id)};
    for (Frame* frame = top_; frame; frame = frame->next) {
        if (const int slot = frame->routine->sub.SlotOf(id); slot >= 0) return frame->AnchorOf(slot);
    }
    return {};
}

Value* Interpreter::FollowReferenceChain(Value& designation) {
    constexpr int kUsualLength = 8;  // a longer chain is watched for a circle
    std::optional<std::unordered_set<const Value*>> passed;
    for (int length = 0;; ++length) {
        if (!designation.Body().anchor.variable) {
            const Id root = RootOf(designation);
            const ByteView items = ItemsOf(designation);
            if (KindOf(root) == IdKind::Window) {
                const Id selector = items[0] == kMemberItem ? LoadAs<Id>(&items[1]) : 0;
                if (KindOf(selector) != IdKind::Variable || FlagsOf(selector) != kModuleFlags) return nullptr;
                FailUnless(image_.windows.Find(root), kErrNoSuchWindow);
                Bytes& bytes = designation.OwnBody().bytes;
                bytes.erase(bytes.begin() + kItemsOffset, bytes.begin() + kItemsOffset + kMemberItemSize);
                StoreAs(&bytes[1], selector);
            } else if (root == 0) {
                return nullptr;
            }
            designation.OwnBody().anchor = FindVariable(RootOf(designation));
        }
        const Anchor anchor = designation.Body().anchor;
        FailUnless(anchor.variable && anchor.IsLive(), kErrNoSuchContainer);
        if (anchor.variable->form != Form::Reference) return anchor.variable;
        if (length == kUsualLength) passed.emplace();
        FailUnless(!passed || passed->insert(anchor.variable).second, kErrReferenceCycle);
        designation = Continued(*anchor.variable, ItemsOf(designation));
    }
}

Value Interpreter::ReadContainer(Value& designation) {
    Value* variable = FollowReferenceChain(designation);
    const ByteView items = ItemsOf(designation);
    if (!variable) return ReadWindowContainer(image_, RootOf(designation), items);
    if (items[0] == kEndOfItems) return *variable;

    const Place place = Walk(image_.types, *variable, items, false).ToEnd();
    if (place.IsProperty()) return ReadUnitProperty(image_, place.value->As<UnitRef>(), place.propertyItems);
    if (place.IsElement()) {
        return Value::Scalar(place.elementType,
                             place.value->Data().subspan(place.offset, TypeDataSize(place.elementType)));
    }
    Value part = *place.value;
    part.attributes = 0;
    return part;
}

void Interpreter::StoreContainer(Value& designation, Value value) {
    Value* variable = FollowReferenceChain(designation);
    if (value.form == Form::Reference) value = ReadContainer(value);
    FailUnless(!value.IsNone() && value.type != kAnyType, kErrCannotWrite);
    const ByteView items = ItemsOf(designation);
    if (!variable) return WriteWindowContainer(image_, RootOf(designation), items, std::move(value));

    const Place place = Walk(image_.types, *variable, items, true).ToEnd();
    Value& target = *place.value;
    if (place.IsProperty())
        return WriteUnitProperty(image_, target.As<UnitRef>(), place.propertyItems, std::move(value));
    if (place.IsElement()) {
        value = ConvertValueForContainer(place.elementType, false, std::move(value));
        std::ranges::copy(value.Data(), target.OwnBody().bytes.begin() + place.offset);
        return;
    }
    value = ConvertValueForContainer(target.type, target.IsArray(), std::move(value));
    if (target.IsArray()) value = FillArray(image_.types, target, std::move(value));
    value.attributes = target.attributes;
    target = std::move(value);
}

}  // namespace corl
