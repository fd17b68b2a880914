// Reading and writing what a resolved designation names.
#include <algorithm>
#include <unordered_set>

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
        if (isForWriting_) place_.value->OwnBody();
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

}  // namespace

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
