// Calls of subroutines, the statement loop, and the steps of numbers. Whatever is not a plain number takes the general
// road, through the command of the same name, with the operands that were already evaluated.
#include <windows.h>

#include "frame/conversions.h"
#include "frame/gbk.h"
#include "platform/scope.h"
#include "runtime/interpreter/choosing.h"
#include "runtime/interpreter/interpreter.h"
#include "runtime/interpreter/number_rules.h"
#include "runtime/services/value_services.h"
#include "runtime/value_order.h"

#define HOT [[gnu::always_inline]] inline
// A step of a flat statement, and one of a loop's head, which its tail's step runs in place.
#define FLAT [[gnu::regparm(2)]]
#define FLAT_HEAD [[gnu::regparm(3), gnu::always_inline]] inline
// What finds a condition laid out flat, which a part of conditions joined calls by its address.
#define DECIDE [[gnu::regparm(3)]]

namespace corl {

// The kinds of argument that a call's decoding finds its arguments all to be (BindArguments), each bound by the one
// rule of its kind (ArgumentBound): a binding made for some of them tests an argument for those alone, and one made
// for a single argument of one kind tests nothing but that kind's own rule.
enum ArgumentKinds : unsigned {
    kCopiedPlainly = 1,  // a whole number or a logical copied plainly, of a call of one argument
    kCopiedWide = 2,     // a long copied wide, or an int widened into one, of a call of one argument
    kCopies = 4,         // either, or a float copied wide, told apart as each is bound
    kPartNamed = 8,      // a NamedPart, renamed where the last call left a reference that nothing else holds
    kMembersNamed = 16,  // a NamedMembers, the same
    kQuick = 32,         // what BindQuickly takes: a calculation or comparison on ints, a literal, a copy, a member
    // A calculation on ints given to an int, a double or a long, of a call of one argument.
    kIntOnInts = 64,
    kDoubleOnInts = 128,
    kLongOnInts = 256,
};

// Whether a binding for `kinds` is made for a call of one argument alone, which it binds with no loop: a part named,
// or a kind that only such a call is decoded with.
constexpr bool IsOfOneArgument(unsigned kinds) {
    return kinds == kPartNamed || kinds == kMembersNamed ||
           !(kinds & ~unsigned{kCopiedPlainly | kCopiedWide | kIntOnInts | kDoubleOnInts | kLongOnInts});
}

// The ways of binding that decoding chooses beside BindAnyCall.
template <unsigned kinds>
__attribute__((regparm(3))) void BindArguments(Interpreter& interpreter, Frame& frame, const Operand& call,
                                               int& position);
__attribute__((regparm(3))) void BindWholesNamed(Interpreter& interpreter, Frame& frame, const Operand& call,
                                                 int& position);

namespace {

// A reference to a whole variable that a call binds keeps the variable's address in its own number, which no
// reference uses otherwise: the binding that names the variable writes it, and one that names anything else clears
// it. The variable lies in a caller's frame, or is a global, so it outlives the call; a copy keeps the address with
// the body that says the same. Null where it is not kept, where the designation is the one to read.
HOT Value* KeptWhole(const Value& reference) { return LoadAs<Value*>(reference.scalar); }
// Beside it, the argument of a call whose binding renamed a part into the reference (`Operand::NamedPart` or
// `NamedMembers`): the designation is then the one that the argument keeps, with the indexes found, and the part is
// found along the argument's path. Every other binding clears it as it keeps a whole variable or none.
static_assert(2 * sizeof(void*) == sizeof Value::scalar);
HOT const Operand* PartKept(const Value& reference) { return LoadAs<const Operand*>(reference.scalar + sizeof(void*)); }
// Both are written by one store of the number's width: two stores of addresses side by side would be joined into a
// vector, whose register has the binding's frame realigned and grown, and deep recursion binds through them.
HOT void Keep(Value& reference, const Value* whole, const Operand* part) {
    StoreAs(reference.scalar, std::uint64_t{reinterpret_cast<std::uintptr_t>(whole)} |
                                  std::uint64_t{reinterpret_cast<std::uintptr_t>(part)} << 32);
}
HOT void KeepWhole(Value& reference, Value* variable) { Keep(reference, variable, nullptr); }
HOT void KeepPart(Value& reference, const Operand& named) { Keep(reference, nullptr, &named); }

// A parameter passed by reference is as quick as the variable that it names, when it names a whole one.
HOT Value& Referent(Value& variable) {
    if (variable.form != Form::Reference) [[likely]]
        return variable;
    const ValueBody& reference = variable.Body();
    const bool isWhole = reference.bytes.size() == kItemsOffset + 1 && reference.anchor.variable;
    return isWhole && reference.anchor.IsLive() ? *reference.anchor.variable : variable;
}

// The same by the address that the reference keeps, where a step of numbers reads or writes through it at once; the
// designation is read only where it keeps none. Apart from Referent, so that the roads where a reference is rare, such
// as those along members, hold nothing more for it.
HOT Value& WholeReferent(Value& variable) {
    if (variable.form != Form::Reference) [[likely]]
        return variable;
    if (Value* const named = KeptWhole(variable)) [[likely]]
        return *named;
    return Referent(variable);
}

struct Indexes {
    std::span<const int> View() const { return {values, count}; }

    int values[2];
    std::size_t count;
};

// The number of an element in stored order, counted from 0; false where two indexes do not fit the dimensions. One
// index is the number, which the caller checks against the count of elements.
HOT bool ElementNumber(const ValueBody& body, const Indexes& indexes, std::uint64_t& number) {
    number = indexes.values[0] - 1u;
    if (indexes.count != 2) return true;
    const unsigned column = indexes.values[1] - 1u;
    if (body.dimensions.size() != 2 || number >= body.dimensions[0] || column >= body.dimensions[1]) return false;
    number = number * body.dimensions[1] + column;
    return true;
}

HOT ElementPlace PlaceOfElement(const Value& whole, const Indexes& indexes) {
    if (whole.form != Form::Array && !(whole.form == Form::Block && whole.type == kByteSetType)) return {};
    const ValueBody& body = whole.Body();
    std::uint64_t number;
    if (!ElementNumber(body, indexes, number)) return {};
    const auto at = [&](Form form, unsigned size) {
        return number < body.bytes.size() / size ? ElementPlace{form, static_cast<std::size_t>(number) * size}
                                                 : ElementPlace{};
    };
    if (whole.type == kIntType) return at(Form::Int, 4);
    if (whole.type == kDoubleType) return at(Form::Double, 8);
    if (whole.type == kByteType || whole.type == kByteSetType) return at(Form::Byte, 1);
    if (whole.type == kLogicalType) return at(Form::Logical, 2);
    return whole.type == kShortType ? at(Form::Short, 2) : ElementPlace{};
}

// Where an element of an array of longs lies, counted in bytes; false where the indexes are out of range.
HOT bool LongElementAt(const Value& whole, const Indexes& indexes, std::size_t& offset) {
    if (whole.form != Form::Array || whole.type != kLongType) return false;
    const ValueBody& body = whole.Body();
    std::uint64_t number;
    if (!ElementNumber(body, indexes, number) || number >= body.bytes.size() / sizeof(std::int64_t)) return false;
    offset = static_cast<std::size_t>(number) * sizeof(std::int64_t);
    return true;
}

// An element of an array of records or other values with bodies, where it lies; null where it is out of range.
HOT Value* PartOfList(Value& whole, const Indexes& indexes, bool isForWriting) {
    std::uint64_t number;
    if (whole.form != Form::List || !ElementNumber(whole.Body(), indexes, number)) return nullptr;
    if (!isForWriting) return const_cast<Value*>(whole.Body().parts.Find(number));
    return number < whole.Body().parts.size() ? &whole.OwnBody().parts[number] : nullptr;
}

// The bytes of an element of an array of numbers; 0 for an array of anything else.
constexpr std::size_t NumberElementSize(TypeCode type) {
    switch (type) {
    case kIntType:
    case kFloatType: return 4;
    case kDoubleType:
    case kLongType: return 8;
    case kShortType: return 2;
    case kByteType: return 1;
    default: return 0;
    }
}

// Where an element of an array of numbers lies among its bytes, by one index counting them in stored order or two
// naming a row and a column, as the general road counts them; false where the indexes leave the array, whose fault
// the general road then tells.
HOT bool NumberElementAt(const Value& whole, const Indexes& indexes, std::size_t& offset) {
    const std::size_t size = NumberElementSize(whole.type);
    std::uint64_t number;
    // Each size is a power of two, so that the elements are counted with a shift.
    if (whole.form != Form::Array || !size || !ElementNumber(whole.Body(), indexes, number) ||
        number >= whole.Body().bytes.size() >> std::countr_zero(size)) {
        return false;
    }
    offset = static_cast<std::size_t>(number) * size;
    return true;
}

// Moves a number of `size` bytes, 1, 2, 4 or 8, in one move of its width.
HOT void MoveNumber(void* to, const void* from, std::size_t size) {
    switch (size) {
    case 1: StoreAs(to, LoadAs<std::uint8_t>(from)); break;
    case 2: StoreAs(to, LoadAs<std::uint16_t>(from)); break;
    case 4: StoreAs(to, LoadAs<std::uint32_t>(from)); break;
    default: StoreAs(to, LoadAs<std::uint64_t>(from)); break;
    }
}

// The array of numbers or other fixed-size elements whose element a reference names by one or two constant indexes:
// the array that the live anchor holds, which is no reference, with the first index item of the designation and
// whether a second follows. Null wherever the general road is to go.
HOT Value* ArrayReferred(const Value& reference, const std::uint8_t*& item, bool& isPair) {
    const ValueBody& body = reference.Body();
    const Anchor& anchor = body.anchor;
    if (!anchor.variable || !anchor.IsLive()) return nullptr;
    const std::size_t size = body.bytes.size();
    isPair = size == kItemsOffset + 2 * kIndexItemSize + 1;
    if (size != kItemsOffset + kIndexItemSize + 1 && !isPair) return nullptr;
    // Every index item starts with the same two bytes, and the items end after the last.
    item = body.bytes.data() + kItemsOffset;
    constexpr auto kConstant = static_cast<std::uint16_t>(kIndexItem | kConstantIndex << 8);
    if (LoadAs<std::uint16_t>(item) != kConstant ||
        (isPair && LoadAs<std::uint16_t>(item + kIndexItemSize) != kConstant) || body.bytes.back() != kEndOfItems) {
        return nullptr;
    }
    Value& array = *anchor.variable;
    return array.form == Form::Array ? &array : nullptr;
}

// Where the element that ArrayReferred found the items of lies among the bytes of its array, of `width` bytes each:
// false where the indexes leave the array, as the general road finds them.
HOT bool ReferredElementAt(const ValueBody& elements, const std::uint8_t* item, bool isPair, std::size_t width,
                           std::size_t& at) {
    // Each width is a power of two, so that the elements are counted with a shift.
    const std::size_t count = elements.bytes.size() >> std::countr_zero(width);
    std::size_t number = static_cast<unsigned>(LoadAs<std::int32_t>(item + 2)) - 1u;
    if (isPair) [[unlikely]] {
        std::uint64_t found;
        if (!ElementNumber(elements,
                           {{LoadAs<std::int32_t>(item + 2), LoadAs<std::int32_t>(item + kIndexItemSize + 2)}, 2},
                           found) ||
            found >= count) {
            return false;
        }
        number = static_cast<std::size_t>(found);
    } else if (number >= count) {
        return false;
    }
    at = number * width;
    return true;
}

// The element of numbers that ArrayReferred found in `array`, as a scalar of the array's type, where it lies among the
// array's bytes and its width. False wherever the general road is to go.
HOT bool ElementOfArray(const Value& array, const std::uint8_t* item, bool isPair, std::size_t& offset,
                        std::size_t& width, Value& element) {
    Form form;
    switch (array.type) {
    case kIntType: width = 4, form = Form::Int; break;
    case kDoubleType: width = 8, form = Form::Double; break;
    case kShortType: width = 2, form = Form::Short; break;
    case kByteType: width = 1, form = Form::Byte; break;
    case kFloatType: width = 4, form = Form::Scalar; break;
    case kLongType: width = 8, form = Form::Scalar; break;
    default: return false;
    }
    const ValueBody& elements = array.Body();
    if (!ReferredElementAt(elements, item, isPair, width, offset)) return false;
    // `element` is a new value, which holds no body: its type, form and first bytes are written where they lie.
    element.type = array.type, element.form = form;
    MoveNumber(element.scalar, elements.bytes.data() + offset, width);
    return true;
}

// The element of an array of numbers that a reference names by one or two constant indexes, where it lies, as reading
// or writing through the reference finds it: the array, and the element within it, as a scalar of the array's type,
// where it lies and its width. False wherever the general road is to go.
HOT bool ElementReferredAt(const Value& reference, Value*& whole, std::size_t& offset, std::size_t& width,
                           Value& element) {
    const std::uint8_t* item;
    bool isPair;
    whole = ArrayReferred(reference, item, isPair);
    return whole && ElementOfArray(*whole, item, isPair, offset, width, element);
}

// The same, apart, for the roads that read or store through a reference one number at a time.
[[gnu::noinline]] bool ElementReferred(const Value& reference, Value*& whole, std::size_t& offset, Value& element) {
    std::size_t width;
    return ElementReferredAt(reference, whole, offset, width, element);
}

// A number stored into an element that a reference names, as StoreReferred leaves it in `element`: the array's
// elements are made its own first, as the general road makes them.
[[gnu::noinline]] void StoreElement(Value& whole, std::size_t offset, const Value& element) {
    MoveNumber(whole.OwnBody().bytes.data() + offset, element.scalar, NumberElementSize(element.type));
}

HOT bool WholeIn(const Value& variable, int& value);
HOT bool IsLong(const Value& variable);

// The element of an array of records that an index hop of a path names, from the place of the array: by the int that
// the variable at the hop's place holds, or else by its number. Null where the variable holds no int, short or byte
// or the index is out of range.
HOT Value* ElementByHop(Value* locals, Value& array, std::int32_t number, std::uintptr_t mask, std::uintptr_t address,
                        bool isForWriting) {
    int index = number;
    if ((mask | address) != 0) {
        const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(locals) & mask;
        if (!WholeIn(Referent(*reinterpret_cast<Value*>(first + address)), index)) return nullptr;
    }
    return PartOfList(array, {{index, 0}, 1}, isForWriting);
}

// The member `offset` bytes from the first of a record; writing makes the record the variable's own first.
HOT Value* IntoMember(Value& record, std::uint32_t offset, bool isForWriting) {
    const ValueBody& body = isForWriting ? record.OwnBody() : record.Body();
    const auto* members = reinterpret_cast<const std::uint8_t*>(body.parts.Members());
    return const_cast<Value*>(reinterpret_cast<const Value*>(members + offset));
}

// The place that a long path leads to from the record at `place`, hop by hop along its descriptors: members, elements
// of arrays of records and the descriptor that the path goes on in; null where a record on the way is not of the type
// that the path was decoded for, or an element on the way is out of range. Apart, so that the steps, which walk
// paths along members alone inline, hold nothing for it: three arguments, so that a call of it needs no room of the
// caller's frame.
template <bool isForWriting>
[[gnu::noinline]] Value* AlongHopsApart(Value* locals, Value* place, const MemberPath& path) {
    const MemberPath* way = &path;
    for (std::size_t at = 0;;) {
        const MemberPath::Hop& hop = way->hops[at];
        if (hop.record == MemberPath::kFurther) {
            way = way->further, at = 0;
            continue;
        }
        if (hop.record == MemberPath::kByIndex) {
            const MemberPath::Hop& where = way->hops[at + 1];
            place = ElementByHop(locals, *place, static_cast<std::int32_t>(hop.offset), where.record, where.offset,
                                 isForWriting);
            if (!place) return nullptr;
            at += 2;
        } else {
            if (place->form != Form::Record || place->type != hop.record) return nullptr;
            place = IntoMember(*place, hop.offset, isForWriting);
            ++at;
        }
        if (at == way->count) return place;
    }
}

// Moves a place from a record along the hops of a path to the member that the path leads to; false where a record on
// the way is not of the type that the path was decoded for, or an element on the way is out of range. A record of a
// type has a part for each of its members, as the general road counts on too. Writing makes each record and array on
// the way the variable's own, as the general road does. A long path starts with a hop that no record's type matches,
// so that the test of the first record hands it to AlongHopsApart; a path along members alone pays one test of the
// path where a record fails, and a walk that `isAlongMembers` alone, as that of a part renamed along members, not
// even that.
template <bool isAlongMembers = false>
HOT bool AlongHops(Value* locals, Value*& place, const MemberPath& path, bool isForWriting) {
    for (std::size_t i = 0;;) {
        const MemberPath::Hop& hop = path.hops[i];
        if (place->form != Form::Record || place->type != hop.record) [[unlikely]] {
            if (isAlongMembers || !path.isLong) return false;
            place =
                isForWriting ? AlongHopsApart<true>(locals, place, path) : AlongHopsApart<false>(locals, place, path);
            return place != nullptr;
        }
        place = IntoMember(*place, hop.offset, isForWriting);
        if (++i == path.count) return true;
    }
}

// The same from the variable: a path that starts at an element of its array of records moves the place to it first,
// by the index that the path names.
HOT bool AlongMembers(Value* locals, Value*& place, const MemberPath& path, bool isForWriting) {
    if (path.isOfElement) [[unlikely]] {  // laid out apart, so that a variable's records take no jump past it
        place = ElementByHop(locals, *place, path.index, path.indexMask, path.indexAddress, isForWriting);
        if (!place) return false;
    }
    return AlongHops(locals, place, path, isForWriting);
}

// A long as the double that the operator commands calculate with, where that double holds it exactly, so that a
// comparison decides as theirs does.
HOT bool LongIn(const void* data, double& number) {
    // Most longs are ints, which convert without the x87 unit.
    const auto low = LoadAs<std::int32_t>(data), high = LoadAs<std::int32_t>(static_cast<const char*>(data) + 4);
    if (high == low >> 31) [[likely]] {
        number = low;
        return true;
    }
    constexpr std::int64_t kExactly = std::int64_t{1} << 53;
    const auto whole = LoadAs<std::int64_t>(data);
    number = static_cast<double>(whole);
    return -kExactly <= whole && whole <= kExactly;
}

// The number that a variable or member holds; false for anything else. A double is taken as it is, as a variable
// declared double is.
HOT bool NumberIn(const Value& value, double& number) {
    if (value.form == Form::Double) [[likely]] {
        number = value.As<double>();
        return true;
    }
    if (value.type == kLongType && value.form == Form::Scalar) return LongIn(value.scalar, number);
    if (value.type == kFloatType && value.form == Form::Scalar) {
        number = RoundFloatToDouble(value.As<float>());
        return true;
    }
    const Quick found = Quick::Of(value.form, value.scalar);
    number = found.AsDouble();
    return found.IsNumber();
}

// Shorts and bytes, which the steps of ints take as ints, apart from them so that ints pay nothing for them. A short or
// a byte keeps the low bits of an int stored into it, as the conversion of numbers keeps them.
HOT bool IsWholeForm(Form form) { return form == Form::Int || form == Form::Short || form == Form::Byte; }

// Of a short, or else of a byte; apart where ints are taken too.
HOT int NarrowOf(const Value& variable) {
    return variable.form == Form::Short ? variable.As<std::int16_t>() : variable.As<std::uint8_t>();
}

[[gnu::noinline]] int NarrowIn(const Value& variable) { return NarrowOf(variable); }

// Into a short, or else a byte.
HOT void StoreNarrowly(Value& variable, int value) {
    if (variable.form == Form::Short) {
        StoreAs<std::int16_t>(variable.scalar, value);
    } else {
        StoreAs<std::uint8_t>(variable.scalar, value);
    }
}

// The element of numbers that a parameter by reference names, stored into where it lies by `store`, which takes a
// copy of it and says whether it could be stored so; false, with nothing changed, where it names none or cannot.
template <typename Store>
[[gnu::always_inline]] inline bool StoredWhereReferred(Value& reference, Store store) {
    Value* whole;
    std::size_t offset;
    Value element;
    if (!ElementReferred(reference, whole, offset, element) || !store(element)) return false;
    StoreElement(*whole, offset, element);
    return true;
}

// Apart, so that the stores that give way to it keep their small frames.
[[gnu::noinline]] bool StoreReferred(Value& reference, int value);

// Into a short or a byte, or an element of ints, shorts or bytes that a parameter by reference names, as each of those
// variables takes it; false for any other form.
[[gnu::noinline]] bool StoreNarrow(Value& variable, int value) {
    if (variable.form == Form::Reference) return StoreReferred(variable, value);
    if (variable.form != Form::Short && variable.form != Form::Byte) return false;
    StoreNarrowly(variable, value);
    return true;
}

// A number stored into an element of numbers that ElementReferred made, as a variable of the element's type takes it;
// false where that type takes no such number.
HOT bool StoredInElement(Value& element, int value) {
    if (element.form == Form::Int) {
        StoreAs(element.scalar, value);
    } else if (element.form == Form::Short || element.form == Form::Byte) {
        StoreNarrowly(element, value);
    } else {
        return false;
    }
    return true;
}

[[gnu::noinline]] bool StoreReferred(Value& reference, int value) {
    return StoredWhereReferred(reference, [value](Value& element) { return StoredInElement(element, value); });
}

// Of an int, a short or a byte. What holds none of them, as the place of a calculated bound does, is told apart before
// a narrow number is looked for.
HOT bool WholeIn(const Value& variable, int& value) {
    if (variable.form == Form::Int) [[likely]] {
        value = variable.As<std::int32_t>();
        return true;
    }
    if (variable.form != Form::Short && variable.form != Form::Byte) return false;
    value = NarrowIn(variable);
    return true;
}

// A long, a double or a float, which a loop's variable may be beside the whole numbers.
HOT bool IsWideNumber(const Value& variable) {
    return variable.form == Form::Double ||
           (variable.form == Form::Scalar && (variable.type == kLongType || variable.type == kFloatType));
}

// Any number a loop's variable may be.
HOT bool IsLoopNumber(const Value& variable) { return IsWholeForm(variable.form) || IsWideNumber(variable); }

// Sets a short, a byte, a long, a double or a float to the amount, or adds the amount to it. A long wraps at the ends
// of its range; a float takes the sum as a double, which is then rounded to it.
[[gnu::noinline]] void AdjustLoopNumber(Value& variable, int amount, bool isFirstPass) {
    if (variable.form == Form::Double) {
        StoreAs(variable.scalar, (isFirstPass ? 0 : variable.As<double>()) + amount);
    } else if (variable.form != Form::Scalar) {
        StoreNarrowly(variable, Flow::WrappingSum(isFirstPass ? 0 : NarrowOf(variable), amount));
    } else if (variable.type == kLongType) {
        const std::uint64_t base = isFirstPass ? 0 : variable.As<std::uint64_t>();
        StoreAs(variable.scalar, static_cast<std::int64_t>(base + static_cast<std::uint64_t>(std::int64_t{amount})));
    } else {
        StoreAs(variable.scalar, static_cast<float>((isFirstPass ? 0 : double{variable.As<float>()}) + amount));
    }
}

// Sets a loop's variable, if it has one, to the amount on the first pass, and adds the amount on the others: an int,
// or else any other number.
template <bool isInt>
auto Adjusting(Value* variable) {
    return [variable](int amount, bool isFirstPass) __attribute__((always_inline)) {
        if constexpr (isInt) {
            if (variable) StoreAs(variable->scalar, Flow::WrappingSum(isFirstPass ? 0 : variable->As<int>(), amount));
        } else {
            AdjustLoopNumber(*variable, amount, isFirstPass);
        }
    };
}

// The same for a short or a byte, where a head made for them adjusts it in place.
auto AdjustingNarrowly(Value* variable) {
    return [variable](int amount, bool isFirstPass) __attribute__((always_inline)) {
        StoreNarrowly(*variable, Flow::WrappingSum(isFirstPass ? 0 : NarrowOf(*variable), amount));
    };
}

// The same for a float, by the sum on doubles rounded to the float, as AdjustLoopNumber adjusts it, where a counting
// head made for variables that are no int adjusts it in place.
auto AdjustingFloat(Value* variable) {
    return [variable](int amount, bool isFirstPass) __attribute__((always_inline)) {
        StoreAs(variable->scalar, static_cast<float>((isFirstPass ? 0 : double{variable->As<float>()}) + amount));
    };
}

// The same for a float and for a double where a For head made for variables that are no int adjusts them. The doubles
// lie in SSE registers alone, so that the heads' frames need no aligned room for one; the first pass's int is rounded
// to the float once, as the double that holds it exactly would be.
auto AdjustingFloatInRegisters(Value* variable) {
    return [variable](int amount, bool isFirstPass) __attribute__((always_inline)) {
        using Held [[gnu::aligned(1), gnu::may_alias]] = float;
        Held& held = *reinterpret_cast<Held*>(variable->scalar);
        if (isFirstPass) {
            held = static_cast<float>(amount);
            return;
        }
        float sum, added;  // each holds a double between the instructions
        asm("cvtss2sd %[held], %[sum]\n\t"
            "cvtsi2sd %[amount], %[added]\n\t"
            "addsd %[added], %[sum]\n\t"
            "cvtsd2ss %[sum], %[sum]\n\t"
            "movss %[sum], %[held]"
            : [held] "+m"(held), [sum] "=&x"(sum), [added] "=&x"(added)
            : [amount] "r"(amount));
    };
}

// The same for a float on the passes after the first, by a step that a float holds exactly, an int no further than
// kFloatsStepMost from 0: their sum on doubles, rounded to the float, is the sum that the float's own addition rounds,
// as a double holds every bit of it, and the one instruction is a shorter way from one pass's variable to the next.
constexpr int kFloatsStepMost = 1 << 24;
auto AddingToFloat(Value* variable, float step) {
    return [ variable, step ](int amount, bool isFirstPass) __attribute__((always_inline)) {
        using Held [[gnu::aligned(1), gnu::may_alias]] = float;
        Held& held = *reinterpret_cast<Held*>(variable->scalar);
        held = isFirstPass ? static_cast<float>(amount) : held + step;
    };
}

auto AdjustingDouble(Value* variable) {
    return [variable](int amount, bool isFirstPass) __attribute__((always_inline)) {
        using Held [[gnu::aligned(1), gnu::may_alias]] = double;
        Held& held = *reinterpret_cast<Held*>(variable->scalar);
        float sum;  // which holds a double
        if (isFirstPass) {
            asm("cvtsi2sd %[amount], %[sum]\n\t"
                "movsd %[sum], %[held]"
                : [held] "=m"(held), [sum] "=&x"(sum)
                : [amount] "r"(amount));
        } else {
            asm("cvtsi2sd %[amount], %[sum]\n\t"
                "addsd %[held], %[sum]\n\t"
                "movsd %[sum], %[held]"
                : [held] "+m"(held), [sum] "=&x"(sum)
                : [amount] "r"(amount));
        }
    };
}

// What a counting head's rule answers, given how to adjust its variable by the variable's form; null for a variable
// that holds no number.
template <class Rule>
HOT const Statement* Counting(Value* variable, Rule rule) {
    if (!variable || variable->form == Form::Int) [[likely]]
        return rule(Adjusting<true>(variable));
    return IsLoopNumber(*variable) ? rule(Adjusting<false>(variable)) : nullptr;
}

// Where a variable lies: a global has a place of its own, a local lies among the running call's, which stay where
// they are while it runs. Locals are the more common, and lie on the straight road.
HOT Value& Named(Value* locals, Value* global, int slot) {
    if (!global) [[likely]]
        return locals[slot];
    return *global;
}

HOT Value& VariableIn(Value* locals, const Operand& operand) {
    return Referent(Named(locals, operand.variable, operand.slot));
}

// The variable of a counting head, when it names one: it follows the arguments that the head always has.
HOT Value* LoopVariable(Value* locals, const Statement* head, std::size_t count) {
    return head->hasLoopVariable ? &VariableIn(locals, head->call.operands[count]) : nullptr;
}

// The steps of numbers. Each answers false, having changed nothing, where it meets anything but a plain number or a
// logical; the general road then starts as though nothing had looked.

// The operator commands' rules on doubles. Positive whole numbers that an int holds are divided as ints, which is
// quicker and just as exact; a dividend of 0 could be -0.
HOT bool IsSmallWhole(double a) { return a >= 1 && a <= INT_MAX && a == static_cast<int>(a); }

HOT bool DivideWholeOf(double a, double b, double& result) {
    if (b == 0) return false;
    result = IsSmallWhole(a) && IsSmallWhole(b) ? static_cast<int>(a) / static_cast<int>(b) : std::trunc(a / b);
    return true;
}

HOT bool RemainderOf(double a, double b, double& result) {
    if (b == 0) return false;
    result = IsSmallWhole(a) && IsSmallWhole(b) ? static_cast<int>(a) % static_cast<int>(b) : std::fmod(a, b);
    return true;
}

HOT double Truth(bool truth) { return truth ? 1 : 0; }

// Takes an element's indexes from the top of the stack; false where they are no ints.
HOT bool IndexesOnTop(const NumberStep& step, double*& next, double top, Indexes& indexes) {
    const double first = step.indexes == 2 ? *--next : top, second = step.indexes == 2 ? top : 0;
    indexes = {{static_cast<int>(first), static_cast<int>(second)}, step.indexes};
    return first == indexes.values[0] && second == indexes.values[1];
}

// The element of `whole` by `indexes` put on top. An element of longs is taken only as a term of a calculation or
// comparison, whose result is a double in any case; read alone it keeps its type.
HOT bool ElementIn(const Value& whole, const Indexes& indexes, double& top, bool isTerm) {
    const ElementPlace place = PlaceOfElement(whole, indexes);
    if (!place) {
        std::size_t offset;
        return isTerm && LongElementAt(whole, indexes, offset) && LongIn(whole.Body().bytes.data() + offset, top);
    }
    const Quick value = Quick::Of(place.form, whole.Body().bytes.data() + place.offset);
    top = value.AsDouble();
    return value.IsNumber();
}

// Takes an element's indexes from the top of the stack and puts the element in their place.
HOT bool ElementOnTop(Value* locals, const NumberStep& step, double*& next, double& top, bool isTerm) {
    Indexes indexes;
    if (!IndexesOnTop(step, next, top, indexes)) return false;
    return ElementIn(Referent(Named(locals, step.variable, step.slot)), indexes, top, isTerm);
}

// The dimensions of an array of `count` of them; null where it is no array or has another number of them.
HOT const std::uint32_t* DimensionsOf(const Value& whole, std::size_t count) {
    if (whole.form != Form::Array) return nullptr;
    const std::vector<std::uint32_t>& dimensions = whole.Body().dimensions;
    return dimensions.size() == count ? dimensions.data() : nullptr;
}

// The number in stored order `found` taken on by one more index from 1 within its dimension; false where the index
// leaves it or the number would pass an int's range.
HOT bool OnInStoredOrder(std::uint32_t& found, int index, std::uint32_t dimension) {
    const unsigned from0 = index - 1u;
    if (from0 >= dimension) return false;
    const std::uint64_t wide = std::uint64_t{found} * dimension + from0;
    if (wide >= std::uint64_t{INT_MAX}) return false;
    found = static_cast<std::uint32_t>(wide);
    return true;
}

// An element of an array of three or more dimensions, as ElementOnTop takes one of one or two; apart, so that the
// steps of those stay as they are. Each index, the one on top last, is taken on as it is cut to an int.
[[gnu::noinline]] bool DeepElementOnTop(Value* locals, const NumberStep& step, double*& next, double& top,
                                        bool isTerm) {
    const std::size_t count = step.indexes;
    const double* const below = next -= count - 1;
    const Value& whole = Referent(Named(locals, step.variable, step.slot));
    const std::uint32_t* const dimension = DimensionsOf(whole, count);
    if (!dimension) return false;
    std::uint32_t number = 0;
    for (std::size_t at = 0; at < count; ++at) {
        const double index = at + 1 == count ? top : below[at];
        const int each = static_cast<int>(index);
        if (each != index || !OnInStoredOrder(number, each, dimension[at])) return false;
    }
    // An int where it lies; any other by that number, as one index from 1 finds it.
    const ValueBody& body = whole.Body();
    if (whole.type == kIntType) {
        if (number >= body.bytes.size() / sizeof(std::int32_t)) return false;
        top = LoadAs<std::int32_t>(body.bytes.data() + std::size_t{number} * sizeof(std::int32_t));
        return true;
    }
    return ElementIn(whole, {{static_cast<int>(number) + 1, 0}, 1}, top, isTerm);
}

// The same on the stack of ints, for an array of ints, by the indexes `below` and `last`; false for anything else,
// which the steps of doubles take.
[[gnu::noinline]] bool DeepIntElementOf(Value* locals, const NumberStep& step, const int* below, int last,
                                        int& element) {
    const std::size_t count = step.indexes;
    const Value& whole = Referent(Named(locals, step.variable, step.slot));
    const std::uint32_t* const dimension = DimensionsOf(whole, count);
    if (!dimension || whole.type != kIntType) return false;
    std::uint32_t number = 0;
    for (std::size_t at = 0; at < count; ++at) {
        if (!OnInStoredOrder(number, at + 1 == count ? last : below[at], dimension[at])) return false;
    }
    const ValueBody& body = whole.Body();
    if (number >= body.bytes.size() / sizeof(std::int32_t)) return false;
    element = LoadAs<std::int32_t>(body.bytes.data() + std::size_t{number} * sizeof(std::int32_t));
    return true;
}

// The same for a member of a record that is an element.
HOT bool MemberOfElementOnTop(Value* locals, const NumberStep& step, double*& next, double& top) {
    Indexes indexes;
    if (!IndexesOnTop(step, next, top, indexes)) return false;
    Value* member = PartOfList(Referent(Named(locals, step.variable, step.slot)), indexes, false);
    return member && AlongMembers(locals, member, *step.members, false) && NumberIn(*member, top);
}

HOT bool LoadMember(Value* locals, Value& variable, const NumberStep& step, double& value) {
    Value* member = &Referent(variable);
    return AlongMembers(locals, member, *step.members, false) && NumberIn(*member, value);
}

// Apart where the statement loop takes it in, so that its frame stays small enough for deep recursion.
[[gnu::noinline]] bool LoadMemberApart(Value* locals, Value& variable, const NumberStep& step, double& value) {
    return LoadMember(locals, variable, step, value);
}

// The count of the members of a variable, or of the array that it names whole, as the command that counts them finds
// it; false where it names anything else, which the command's road takes. Apart, so that the reads of numbers stay
// small.
[[gnu::noinline]] bool CountOf(Value& variable, int& count) {
    const Value& counted = Referent(variable);
    count = MemberCount(counted);
    return counted.form != Form::Reference;
}

[[gnu::noinline]] bool CountOf(Value& variable, double& count) {
    int whole;
    if (!CountOf(variable, whole)) return false;
    count = whole;
    return true;
}

// The length of the text that a place holds, as the command that measures texts finds it; false where it holds none.
HOT bool LengthIn(const Value* place, int& length) {
    if (!place || !IsText(*place)) return false;
    length = static_cast<int>(TextContent(*place).size());
    return true;
}

// The length of the text that the variable of a Measured step holds, or its text member along the step's path, as
// the command finds it; false where either holds no text, which the command's road takes. Apart, as CountOf is.
[[gnu::noinline]] bool MeasuredIn(Value* locals, const NumberStep& step, int& length) {
    Value* place = &Referent(Named(locals, step.variable, step.slot));
    if (step.members && !AlongMembers(locals, place, *step.members, false)) return false;
    return LengthIn(place, length);
}

// The same where the steps of ints run: a text variable whose body ends with its NUL, the commonest, is measured at
// once, and any other place by MeasuredIn.
HOT bool MeasuredAtOnce(Value* locals, const NumberStep& step, int& length) {
    const Value& text = Named(locals, step.variable, step.slot);
    if (const Bytes* bytes = IsText(text) ? &text.Body().bytes : nullptr;
        !step.members && bytes && !bytes->empty() && bytes->back() == 0) [[likely]] {
        length = static_cast<int>(bytes->size() - 1);
        return true;
    }
    return MeasuredIn(locals, step, length);
}

// The member that a path along members alone, as a part renamed along members has, leads to from `part`, which the
// path's start has found, as AlongMembers walks it; null where a record on the way is not of the type that the path
// was made for.
HOT const Value* AlongPath(const Value* part, const MemberPath& path) {
    Value* place = const_cast<Value*>(part);
    return AlongHops<true>(nullptr, place, path, false) ? place : nullptr;
}

// What a parameter by reference holds or names, found where it lies for reading as the general road reads through
// it: what it holds where it is no reference, the whole variable that it names, or the part that its binding renamed
// into it (PartKept), from the live variable at its anchor, which is no reference, by the indexes of its designation
// and along the argument's path, each record's type checked. Null for any other reference, and wherever reading would
// go otherwise or find fault, which the general road then tells. A part kept is an element by one index or two or a
// member along a path, so the first list or record on the way refuses a variable that is a reference.
HOT const Value* HeldOrReferred(const Value& parameter) {
    if (parameter.form != Form::Reference) return &parameter;
    if (const Value* const whole = KeptWhole(parameter)) return whole;
    const Operand* const named = PartKept(parameter);
    if (!named) return nullptr;
    const ValueBody& body = parameter.Body();
    const Anchor& anchor = body.anchor;
    if (!anchor.variable || !anchor.IsLive()) return nullptr;
    const Value* part = anchor.variable;
    if (const std::size_t count = named->partIndexes) {
        const std::uint8_t* const items = body.bytes.data() + kItemsOffset;
        const int first = LoadAs<std::int32_t>(items + 2),
                  second = count > 1 ? LoadAs<std::int32_t>(items + kIndexItemSize + 2) : 0;
        if (!(part = PartOfList(*anchor.variable, {{first, second}, count}, false))) return nullptr;
    }
    const MemberPath* const path = named->partPath;
    return path ? AlongPath(part, *path) : part;
}

// The length that a MeasuredReferred step finds, of the text or byte set that HeldOrReferred finds; false where it
// finds none of the step's type, which the command's road takes. A text is measured as LengthIn measures it, up to
// its NUL, and a byte set by its bytes, each type told by one compare, as a byte set's follows a text's.
static_assert(kByteSetType == kTextType + 1);
[[gnu::noinline]] bool MeasuredReferredIn(Value* locals, const NumberStep& step, int& length) {
    const Value* const place = HeldOrReferred(locals[step.slot]);
    if (!place || place->type != kTextType + step.isOfBytes || place->form != Form::Block) return false;
    const Bytes& bytes = place->Body().bytes;
    length = static_cast<int>(step.isOfBytes ? bytes.size() : TextContent(*place).size());
    return true;
}

// The length that a Measured, MeasuredChoice or MeasuredReferred step finds, as a double. The reads of doubles are
// inlined into the statement loop and the steps that run calls, so each of them makes this one call for all three,
// with the arguments that it already holds, and keeps its frame as small as deep recursion needs.
static_assert(NumberStep::MeasuredChoice == NumberStep::Measured + 1 &&
              NumberStep::MeasuredReferred == NumberStep::Measured + 2);
[[gnu::noinline, gnu::noclone]] bool LengthAsDouble(Value* locals, const NumberStep& step, double& length) {
    int whole;
    const bool isFound = step.op == NumberStep::Measured         ? MeasuredIn(locals, step, whole)
                         : step.op == NumberStep::MeasuredChoice ? ChosenTextMeasured(locals, *step.choice, whole)
                                                                 : MeasuredReferredIn(locals, step, whole);
    if (!isFound) return false;
    length = whole;
    return true;
}

// The same of a MeasuredElement step, the element found by `indexes`.
[[gnu::noinline]] bool MeasuredElementIn(Value* locals, const NumberStep& step, const Indexes& indexes, int& length) {
    Value* place = PartOfList(Referent(Named(locals, step.variable, step.slot)), indexes, false);
    if (step.members && place && !AlongMembers(locals, place, *step.members, false)) return false;
    return LengthIn(place, length);
}

// The same on the steps' stack of doubles: the element's indexes taken from its top, the length put in their place.
[[gnu::noinline]] bool MeasuredElementOnTop(Value* locals, const NumberStep& step, double*& next, double& top) {
    Indexes indexes;
    int length;
    if (!IndexesOnTop(step, next, top, indexes) || !MeasuredElementIn(locals, step, indexes, length)) return false;
    top = length;
    return true;
}

// The value of a step that reads a variable or gives a number.
HOT bool Load(Value* locals, const NumberStep& step, double& value) {
    if (step.op == NumberStep::Number) {
        value = step.number;
        return true;
    }
    Value& variable = Named(locals, step.variable, step.slot);
    if (step.op == NumberStep::IntVariable && variable.form == Form::Int) [[likely]] {
        value = variable.As<std::int32_t>();
    } else if (step.op == NumberStep::RealVariable && variable.form == Form::Double) [[likely]] {
        value = variable.As<double>();
    } else if (step.op == NumberStep::Member) {
        return LoadMemberApart(locals, variable, step, value);
    } else if (step.op == NumberStep::Counted) {
        return CountOf(variable, value);
    } else if (step.op >= NumberStep::Measured && step.op <= NumberStep::MeasuredReferred) {
        return LengthAsDouble(locals, step, value);
    } else {
        // A variable that holds what it was not declared with, or was declared with no one type.
        const Value& meant = Referent(variable);
        if (meant.type == kLongType && meant.form == Form::Scalar) return LongIn(meant.scalar, value);
        if (meant.type == kFloatType && meant.form == Form::Scalar) {
            // As the operator commands take it; two floats compared have no steps.
            value = RoundFloatToDouble(meant.As<float>());
            return true;
        }
        const Quick found = Quick::Of(meant.form, meant.scalar);
        value = found.AsDouble();
        return found.IsNumber();
    }
    return true;
}

// The value of a step that calculates or compares a and b.
HOT bool Apply(NumberStep::Op op, double a, double b, double& result) {
    if (op >= NumberStep::kCalculationsBy && op < NumberStep::kComparisons) {
        op = static_cast<NumberStep::Op>(op - NumberStep::kCalculationsBy + NumberStep::kCalculations);
    } else if (op >= NumberStep::kComparisonsTo && op < NumberStep::kComparisonsToEnd) {
        op = static_cast<NumberStep::Op>(op - NumberStep::kComparisonsTo + NumberStep::kComparisons);
    }
    switch (op) {
    case NumberStep::Multiply: result = a * b; return true;
    case NumberStep::Divide: result = a / b; return b != 0;
    case NumberStep::DivideWhole: return DivideWholeOf(a, b, result);
    case NumberStep::Remainder: return RemainderOf(a, b, result);
    case NumberStep::Add: result = a + b; return true;
    case NumberStep::Subtract: result = a - b; return true;
    default: break;
    }
    const Order order = OrderWithTolerance(a, b);
    switch (op) {
    case NumberStep::Equal: result = Truth(order.isEqual); break;
    case NumberStep::NotEqual: result = Truth(!order.isEqual); break;
    case NumberStep::Less: result = Truth(order.isLess); break;
    case NumberStep::Greater: result = Truth(order.isGreater); break;
    case NumberStep::LessOrEqual: result = Truth(!order.isGreater); break;
    default: result = Truth(!order.isLess); break;
    }
    return true;
}

HOT bool IsLoad(const NumberStep& step) { return step.op <= NumberStep::Variable; }
HOT bool IsWithNumber(const NumberStep& step) {
    return (step.op >= NumberStep::kCalculationsBy && step.op < NumberStep::kComparisons) ||
           (step.op >= NumberStep::kComparisonsTo && step.op < NumberStep::kComparisonsToEnd);
}

// A calculation or comparison of the two values on top.
HOT bool IsOfTwo(const NumberStep& step) {
    return (step.op >= NumberStep::kCalculations && step.op < NumberStep::kCalculationsBy) ||
           (step.op >= NumberStep::kComparisons && step.op < NumberStep::kComparisonsTo);
}

// Three reads combined by two operations, the first two first (`a + b - c`) or the last two (`a + b * c`), with no
// stack. False where the steps are of another shape; otherwise `isFound` tells whether they found `result`.
HOT bool RunThreeReads(Value* locals, const NumberStep* step, double& result, bool& isFound) {
    // The operations first, which tell most other shapes apart.
    if (!IsOfTwo(step[4]) || !(IsOfTwo(step[2]) || IsOfTwo(step[3])) || !IsLoad(step[0]) || !IsLoad(step[1]))
        return false;
    double a, b, c;
    if (IsOfTwo(step[2]) && IsLoad(step[3])) {
        isFound = Load(locals, step[0], a) && Load(locals, step[1], b) && Apply(step[2].op, a, b, a) &&
                  Load(locals, step[3], c) && Apply(step[4].op, a, c, c);
    } else if (IsLoad(step[2]) && IsOfTwo(step[3])) {
        isFound = Load(locals, step[0], a) && Load(locals, step[1], b) && Load(locals, step[2], c) &&
                  Apply(step[3].op, b, c, b) && Apply(step[4].op, a, b, c);
    } else {
        return false;
    }
    if (isFound) result = c;
    return true;
}

// The low 32 bits of a number as the bit commands take it: an int as it is, a double cut to a whole long first, which
// is the least long where no long holds it.
HOT std::int32_t BitsOf(double number) {
    constexpr double kBelowInts = -2147483649.0, kAboveInts = 2147483648.0;
    if (number > kBelowInts && number < kAboveInts) [[likely]]
        return static_cast<std::int32_t>(number);
    return static_cast<std::int32_t>(TruncateToLong(number));
}

constexpr double kLeastInt = std::numeric_limits<std::int32_t>::min();

[[gnu::noinline]] bool RunSteps(Value* locals, const std::vector<NumberStep>& steps, double& result) {
    if (bool isFound; steps.size() == 5 && RunThreeReads(locals, steps.data(), result, isFound)) return isFound;
    double below[kMostNumberSteps], *next = below;  // the values under `top`
    double top = 0;
    for (const NumberStep& step : steps) {
        // The commonest steps at once, as Load and Apply take them; the others, and a variable that holds another
        // form than declared, below.
        switch (step.op) {
        case NumberStep::Number: *next++ = top, top = step.number; continue;
        case NumberStep::IntVariable:
            if (const Value& variable = Named(locals, step.variable, step.slot); variable.form == Form::Int) {
                *next++ = top, top = variable.As<std::int32_t>();
                continue;
            }
            if (step.isExact) return false;
            break;
        case NumberStep::RealVariable:
            if (const Value& variable = Named(locals, step.variable, step.slot); variable.form == Form::Double) {
                *next++ = top, top = variable.As<double>();
                continue;
            }
            if (step.isExact) return false;
            break;
        case NumberStep::MultiplyBy: top *= step.number; continue;
        case NumberStep::RemainderBy:
            if (!RemainderOf(top, step.number, top)) return false;
            continue;
        case NumberStep::AddTo: top += step.number; continue;
        case NumberStep::SubtractFrom: top -= step.number; continue;
        case NumberStep::Multiply: top = *--next * top; continue;
        case NumberStep::Add: top = *--next + top; continue;
        case NumberStep::Subtract: top = *--next - top; continue;
        // As the commands give them; an int's least value has no opposite among the ints, which leave it as it is.
        case NumberStep::Negative: top = -top; continue;
        case NumberStep::NegativeOfInt: top = top == kLeastInt ? top : 0.0 - top; continue;
        case NumberStep::AbsoluteValue: top = std::fabs(top); continue;
        case NumberStep::AbsoluteOfInt: top = top == kLeastInt ? top : std::fabs(top); continue;
        case NumberStep::Floor: top = std::floor(top); continue;
        case NumberStep::Truncate: top = std::trunc(top) + 0.0; continue;  // never a negative zero
        case NumberStep::InvertBits: top = ~BitsOf(top); continue;
        case NumberStep::AndBits: --next, top = BitsOf(*next) & BitsOf(top); continue;
        case NumberStep::OrBits: --next, top = BitsOf(*next) | BitsOf(top); continue;
        case NumberStep::XorBits: --next, top = BitsOf(*next) ^ BitsOf(top); continue;
        case NumberStep::AndBitsWith: top = BitsOf(top) & step.whole; continue;
        case NumberStep::OrBitsWith: top = BitsOf(top) | step.whole; continue;
        case NumberStep::XorBitsWith: top = BitsOf(top) ^ step.whole; continue;
        default: break;
        }
        // What the steps below find is found in copies of `top` and `next`, which then stay in registers for the
        // steps above rather than in memory for the calls that find it.
        double found = top;
        double* under = next;
        if (IsLoad(step)) {
            *next++ = top;
            const bool isMember = step.op == NumberStep::Member;
            if (isMember ? !LoadMember(locals, Named(locals, step.variable, step.slot), step, found)
                         : !Load(locals, step, found))
                return false;
            top = found;
        } else if (step.op == NumberStep::Element) {
            const bool isTerm = &step != &steps.back();
            if (step.indexes > 2 ? !DeepElementOnTop(locals, step, under, found, isTerm)
                                 : !ElementOnTop(locals, step, under, found, isTerm)) {
                return false;
            }
            next = under, top = found;
        } else if (step.op == NumberStep::MemberOfElement) {
            if (!MemberOfElementOnTop(locals, step, under, found)) return false;
            next = under, top = found;
        } else if (step.op == NumberStep::MeasuredElement) {
            if (!MeasuredElementOnTop(locals, step, under, found)) return false;
            next = under, top = found;
        } else if (IsWithNumber(step)) {
            if (!Apply(step.op, top, step.number, top)) return false;
        } else {
            --next;
            if (!Apply(step.op, *next, top, top)) return false;
        }
    }
    result = top;
    return true;
}

// Most calculations are of one or two variables or numbers, which need no stack.
HOT bool RunFewSteps(Value* locals, const std::vector<NumberStep>& steps, double& result) {
    const NumberStep* step = steps.data();
    double a, b;
    if (steps.size() == 2 && IsLoad(step[0]) && IsWithNumber(step[1])) {
        return Load(locals, step[0], a) && Apply(step[1].op, a, step[1].number, result);
    }
    if (steps.size() == 3 && IsLoad(step[0]) && IsLoad(step[1]) && IsOfTwo(step[2])) {
        return Load(locals, step[0], a) && Load(locals, step[1], b) && Apply(step[2].op, a, b, result);
    }
    if (steps.size() == 3 && IsLoad(step[0]) && IsWithNumber(step[1]) && IsWithNumber(step[2])) {
        return Load(locals, step[0], a) && Apply(step[1].op, a, step[1].number, a) &&
               Apply(step[2].op, a, step[2].number, result);
    }
    // Two reads, one of them with a number first, then combined: `a + b * 2`, `a * 2 - b`.
    if (steps.size() == 4 && IsLoad(step[0]) && IsOfTwo(step[3])) {
        if (IsLoad(step[1]) && IsWithNumber(step[2])) {
            return Load(locals, step[0], a) && Load(locals, step[1], b) && Apply(step[2].op, b, step[2].number, b) &&
                   Apply(step[3].op, a, b, result);
        }
        if (IsWithNumber(step[1]) && IsLoad(step[2])) {
            return Load(locals, step[0], a) && Apply(step[1].op, a, step[1].number, a) && Load(locals, step[2], b) &&
                   Apply(step[3].op, a, b, result);
        }
    }
    return RunSteps(locals, steps, result);
}

// What the operator commands give: a double, kept whole where an int holds it, or a logical.
HOT Quick StepsResult(const Operand& operand, double result) {
    if (operand.kind == Operand::Comparison) return Quick::Logical(result != 0);
    const int whole = static_cast<int>(result);
    const bool isWhole = whole == result && (whole != 0 || !std::signbit(result));
    return isWhole ? Quick(Quick::kWholeDouble, whole) : Quick::Real(result);
}

// `mayBeWide` takes a long that an int holds, a short or a byte where a variable is declared so (`isWhole`), in the
// runs made for the calculations that read one, so that the others keep their ints in registers.
template <bool mayBeWide = false>
HOT bool LoadInt(Value* locals, const NumberStep& step, int& value) {
    if (step.op == NumberStep::Number) {
        value = step.whole;
        return true;
    }
    const Value& variable = Named(locals, step.variable, step.slot);
    value = variable.As<std::int32_t>();
    if constexpr (mayBeWide) {
        // A long that an int holds, where the variable is declared a long, read here with no call.
        if (step.isLong) {
            return variable.form == Form::Scalar && variable.type == kLongType &&
                   LoadAs<std::int32_t>(variable.scalar + 4) == value >> 31;
        }
        if (variable.form == Form::Int) [[likely]]
            return true;
        if (!step.isWhole) return false;
        // A short or a byte.
        value = NarrowOf(variable);
        return variable.form == Form::Short || variable.form == Form::Byte;
    } else {
        return variable.form == Form::Int;
    }
}

template <BuiltIn operation>
HOT bool OnInts(int a, int b, int& result) {
    if constexpr (operation >= BuiltIn::Equal) {
        result = Holds(operation, OrderOf(a, b));
        return true;
    } else {
        return CalculateWhole(operation, a, b, result);
    }
}

// A step of a calculation or comparison of ints, on ints, by the operation that it was made for: 1 or 0 for a
// comparison, and for a calculated bound that takes its int from its number, `b` less `a`.
HOT bool ApplyToInts(BuiltIn operation, int a, int b, int& result) {
    switch (operation) {
    case BuiltIn::Multiply: return OnInts<BuiltIn::Multiply>(a, b, result);
    case BuiltIn::Divide: return OnInts<BuiltIn::Divide>(a, b, result);
    case BuiltIn::DivideWhole: return OnInts<BuiltIn::DivideWhole>(a, b, result);
    case BuiltIn::Remainder: return OnInts<BuiltIn::Remainder>(a, b, result);
    case BuiltIn::Add: return OnInts<BuiltIn::Add>(a, b, result);
    case BuiltIn::Subtract: return OnInts<BuiltIn::Subtract>(a, b, result);
    case FlatNumbers::Calculation::kTakenFrom: return OnInts<BuiltIn::Subtract>(b, a, result);
    case BuiltIn::Equal: return OnInts<BuiltIn::Equal>(a, b, result);
    case BuiltIn::NotEqual: return OnInts<BuiltIn::NotEqual>(a, b, result);
    case BuiltIn::Less: return OnInts<BuiltIn::Less>(a, b, result);
    case BuiltIn::Greater: return OnInts<BuiltIn::Greater>(a, b, result);
    case BuiltIn::LessOrEqual: return OnInts<BuiltIn::LessOrEqual>(a, b, result);
    default: return OnInts<BuiltIn::GreaterOrEqual>(a, b, result);
    }
}

// The steps of ints of no other shape, on a small stack of ints, as the steps of doubles would calculate them: false
// where a variable holds another form than declared or an operation would leave the ints, and the steps of doubles
// then take them from the start. Apart, so that the frames of its callers hold no stack.
[[gnu::noinline, gnu::regparm(3)]] bool RunIntSteps(Value* locals, const Operand& operand, int& result) {
    constexpr int kLeast = std::numeric_limits<std::int32_t>::min();
    int below[kMostNumberSteps], *next = below;  // the values under `top`
    int top = 0;
    const auto with = [&]<BuiltIn operation>(int a, int b) { return OnInts<operation>(a, b, top); };
    for (const NumberStep& step : operand.steps) {
        bool isFound = true;
        switch (step.op) {
        case NumberStep::Number: *next++ = top, top = step.whole; continue;
        case NumberStep::IntVariable: {
            const Value& variable = Named(locals, step.variable, step.slot);
            if (variable.form != Form::Int) return false;
            *next++ = top, top = variable.As<std::int32_t>();
            continue;
        }
        case NumberStep::Variable: *next++ = top, isFound = LoadInt<true>(locals, step, top); break;
        // An element of ints is found into a local of its own too, its indexes taken from the stack.
        case NumberStep::Element: {
            int element = 0;
            next -= step.indexes - 1;
            isFound = step.isIntElement && DeepIntElementOf(locals, step, next, top, element);
            top = element;
            break;
        }
        // A length is found into a local of its own, so that `top` and `next` stay where every other step has them.
        case NumberStep::Measured: {
            int length = 0;
            isFound = MeasuredIn(locals, step, length);
            *next++ = top, top = length;
            break;
        }
        case NumberStep::MeasuredChoice: {
            int length = 0;
            isFound = ChosenTextMeasured(locals, *step.choice, length);
            *next++ = top, top = length;
            break;
        }
        case NumberStep::MeasuredReferred: {
            int length = 0;
            isFound = MeasuredReferredIn(locals, step, length);
            *next++ = top, top = length;
            break;
        }
        case NumberStep::MeasuredElement: {
            const bool isPair = step.indexes == 2;
            const int first = isPair ? next[-1] : top, second = isPair ? top : 0;
            if (isPair) --next;
            int length = 0;
            isFound = MeasuredElementIn(locals, step, {{first, second}, step.indexes}, length);
            top = length;
            break;
        }
        case NumberStep::Multiply: isFound = with.operator()<BuiltIn::Multiply>(*--next, top); break;
        case NumberStep::Divide: isFound = with.operator()<BuiltIn::Divide>(*--next, top); break;
        case NumberStep::DivideWhole: isFound = with.operator()<BuiltIn::DivideWhole>(*--next, top); break;
        case NumberStep::Remainder: isFound = with.operator()<BuiltIn::Remainder>(*--next, top); break;
        case NumberStep::Add: isFound = with.operator()<BuiltIn::Add>(*--next, top); break;
        case NumberStep::Subtract: isFound = with.operator()<BuiltIn::Subtract>(*--next, top); break;
        case NumberStep::MultiplyBy: isFound = with.operator()<BuiltIn::Multiply>(top, step.whole); break;
        case NumberStep::DivideBy: isFound = with.operator()<BuiltIn::Divide>(top, step.whole); break;
        case NumberStep::DivideWholeBy: isFound = with.operator()<BuiltIn::DivideWhole>(top, step.whole); break;
        case NumberStep::RemainderBy: isFound = with.operator()<BuiltIn::Remainder>(top, step.whole); break;
        case NumberStep::AddTo: isFound = with.operator()<BuiltIn::Add>(top, step.whole); break;
        case NumberStep::SubtractFrom: isFound = with.operator()<BuiltIn::Subtract>(top, step.whole); break;
        case NumberStep::Equal: top = *--next == top; continue;
        case NumberStep::NotEqual: top = *--next != top; continue;
        case NumberStep::Less: top = *--next < top; continue;
        case NumberStep::Greater: top = *--next > top; continue;
        case NumberStep::LessOrEqual: top = *--next <= top; continue;
        case NumberStep::GreaterOrEqual: top = *--next >= top; continue;
        case NumberStep::EqualTo: top = top == step.whole; continue;
        case NumberStep::NotEqualTo: top = top != step.whole; continue;
        case NumberStep::LessThan: top = top < step.whole; continue;
        case NumberStep::GreaterThan: top = top > step.whole; continue;
        case NumberStep::LessOrEqualTo: top = top <= step.whole; continue;
        case NumberStep::GreaterOrEqualTo: top = top >= step.whole; continue;
        case NumberStep::NegativeOfInt: top = top == kLeast ? top : -top; continue;
        case NumberStep::AbsoluteOfInt: top = top >= 0 || top == kLeast ? top : -top; continue;
        case NumberStep::InvertBits: top = ~top; continue;
        case NumberStep::AndBits: top &= *--next; continue;
        case NumberStep::OrBits: top |= *--next; continue;
        case NumberStep::XorBits: top ^= *--next; continue;
        case NumberStep::AndBitsWith: top &= step.whole; continue;
        case NumberStep::OrBitsWith: top |= step.whole; continue;
        case NumberStep::XorBitsWith: top ^= step.whole; continue;
        default: return false;  // which no steps of ints hold
        }
        if (!isFound) return false;
    }
    result = top;
    return true;
}

// A read among the steps of ints that RunReadsOfInts runs: an int variable, an int number or the length of a text, read
// as RunIntSteps reads it; where `mayChoose`, the length of a text that a call chooses, or of a text or byte set that a
// parameter by reference holds or names, too.
template <bool mayChoose>
HOT bool IntRead(Value* locals, const NumberStep& step, int& value) {
    if (step.op == NumberStep::Number) {
        value = step.whole;
        return true;
    }
    if (step.op == NumberStep::Measured) return MeasuredAtOnce(locals, step, value);
    if constexpr (mayChoose) {
        if (step.op == NumberStep::MeasuredChoice) return ChosenTextMeasured(locals, *step.choice, value);
        if (step.op == NumberStep::MeasuredReferred) return MeasuredReferredIn(locals, step, value);
    }
    const Value& variable = Named(locals, step.variable, step.slot);
    value = variable.As<std::int32_t>();
    return variable.form == Form::Int;
}

constexpr bool IsIntRead(const NumberStep& step) {
    return step.op == NumberStep::Number || step.op == NumberStep::IntVariable || step.op == NumberStep::Measured ||
           step.op == NumberStep::MeasuredChoice || step.op == NumberStep::MeasuredReferred;
}

// The operation of ints that a step of two values or of a value with a number (`operation`) runs.
constexpr BuiltIn OperationOfStep(NumberStep::Op operation) {
    const auto from = [](NumberStep::Op op, NumberStep::Op first, BuiltIn builtIn) {
        return static_cast<BuiltIn>(static_cast<int>(builtIn) + (op - first));
    };
    if (operation < NumberStep::kCalculationsBy) return from(operation, NumberStep::kCalculations, BuiltIn::Multiply);
    if (operation < NumberStep::kComparisons) return from(operation, NumberStep::kCalculationsBy, BuiltIn::Multiply);
    if (operation < NumberStep::kComparisonsTo) return from(operation, NumberStep::kComparisons, BuiltIn::Equal);
    return from(operation, NumberStep::kComparisonsTo, BuiltIn::Equal);
}

// The steps of ints of two reads combined by the last, or of one read with the number of the next, a length among
// them, by the operation that they were made for, a bit command's too: as RunIntSteps runs them, without its stack.
template <NumberStep::Op operation, bool mayChoose>
[[gnu::noinline, gnu::regparm(3)]] bool RunReadsOfInts(Value* locals, const Operand& operand, int& result) {
    constexpr bool isOfBits = operation >= NumberStep::AndBits;
    constexpr bool isOfTwoReads = operation < NumberStep::kCalculationsBy ||
                                  (operation >= NumberStep::kComparisons && operation < NumberStep::kComparisonsTo) ||
                                  (isOfBits && operation < NumberStep::AndBitsWith);
    const NumberStep* step = operand.steps.data();
    int a, b;
    if (!IntRead<mayChoose>(locals, step[0], a)) return false;
    if constexpr (isOfTwoReads) {
        if (!IntRead<mayChoose>(locals, step[1], b)) return false;
    } else {
        b = step[1].whole;
    }
    if constexpr (isOfBits) {
        constexpr int bits = (operation - NumberStep::AndBits) % (NumberStep::AndBitsWith - NumberStep::AndBits);
        result = bits == 0 ? a & b : bits == 1 ? a | b : a ^ b;
        return true;
    } else {
        return OnInts<OperationOfStep(operation)>(a, b, result);
    }
}

template <bool mayChoose, NumberStep::Op first, std::size_t... operations>
constexpr auto ReadsOfIntsTable(std::index_sequence<operations...>) {
    return std::array<IntRun, sizeof...(operations)>{
        &RunReadsOfInts<static_cast<NumberStep::Op>(first + operations), mayChoose>...};
}

// By the operation's place from 相乘 on, up to the comparisons with a number; the second of reads that a length of a
// chosen text, or of what a parameter by reference names, is among.
template <bool mayChoose>
constexpr auto kReadsOfIntsRuns = ReadsOfIntsTable<mayChoose, NumberStep::kCalculations>(
    std::make_index_sequence<NumberStep::kComparisonsToEnd - NumberStep::kCalculations>());
// The same of the bit commands, from the combination of two reads by 位与 on.
template <bool mayChoose>
constexpr auto kBitsOfIntsRuns = ReadsOfIntsTable<mayChoose, NumberStep::AndBits>(
    std::make_index_sequence<NumberStep::XorBitsWith + 1 - NumberStep::AndBits>());

// The run of steps of ints of two reads, or of one with a number, of which RunReadsOfInts is made; RunIntSteps for
// any other.
IntRun IntStepsRunFor(const std::vector<NumberStep>& steps) {
    const auto isOperation = [](const NumberStep& step, bool isOfTwo) {
        const bool isCalculation = isOfTwo
                                       ? step.op >= NumberStep::kCalculations && step.op < NumberStep::kCalculationsBy
                                       : step.op >= NumberStep::kCalculationsBy && step.op < NumberStep::kComparisons;
        const bool isComparison =
            isOfTwo ? step.op >= NumberStep::kComparisons && step.op < NumberStep::kComparisonsTo
                    : step.op >= NumberStep::kComparisonsTo && step.op < NumberStep::kComparisonsToEnd;
        const bool isOfBits = isOfTwo ? step.op >= NumberStep::AndBits && step.op <= NumberStep::XorBits
                                      : step.op >= NumberStep::AndBitsWith && step.op <= NumberStep::XorBitsWith;
        return isCalculation || isComparison || isOfBits;
    };
    const bool isOfTwoReads =
        steps.size() == 3 && IsIntRead(steps[0]) && IsIntRead(steps[1]) && isOperation(steps[2], true);
    const bool isWithNumber = steps.size() == 2 && IsIntRead(steps[0]) && isOperation(steps[1], false);
    if (!isOfTwoReads && !isWithNumber) return &RunIntSteps;
    const auto isChoice = [](const NumberStep& step) {
        return step.op == NumberStep::MeasuredChoice || step.op == NumberStep::MeasuredReferred;
    };
    const bool mayChoose = std::ranges::any_of(steps, isChoice);
    if (const NumberStep::Op last = steps.back().op; last >= NumberStep::AndBits) {
        const std::size_t place = last - NumberStep::AndBits;
        return mayChoose ? kBitsOfIntsRuns<true>[place] : kBitsOfIntsRuns<false>[place];
    }
    const std::size_t place = steps.back().op - NumberStep::kCalculations;
    return mayChoose ? kReadsOfIntsRuns<true>[place] : kReadsOfIntsRuns<false>[place];
}

// A calculation or comparison of ints, on ints; false where the result would leave them.
HOT bool RunOnInts(Value* locals, const Operand& operand, int& result) {
    const NumberStep::IntShape shape = operand.intShape;
    if (shape == NumberStep::IntSteps) return RunIntSteps(locals, operand, result);
    const NumberStep* step = operand.steps.data();
    int a, b;
    if (!LoadInt(locals, step[0], a)) return false;
    if (shape == NumberStep::IntWithInt) return ApplyToInts(step[1].builtIn, a, step[1].whole, result);
    if (shape == NumberStep::IntWithTwoInts)
        return ApplyToInts(step[1].builtIn, a, step[1].whole, a) &&
               ApplyToInts(step[2].builtIn, a, step[2].whole, result);
    if (!LoadInt(locals, step[1], b)) return false;
    if (shape == NumberStep::IntAndInt) return ApplyToInts(step[2].builtIn, a, b, result);
    if (shape == NumberStep::IntAndIntWithInt)
        return ApplyToInts(step[2].builtIn, a, b, a) && ApplyToInts(step[3].builtIn, a, step[3].whole, result);
    return ApplyToInts(step[2].builtIn, a, b, a) && LoadInt(locals, step[3], b) &&
           ApplyToInts(step[4].builtIn, a, b, result);
}

// The same for every caller but an assignment's and a branch's, apart, so that the frames of the many callers of
// Found stay small enough for deep recursion.
template <NumberStep::IntShape shape, BuiltIn first, BuiltIn second, bool mayBeWide>
[[gnu::regparm(3)]] bool RunOnIntsOf(Value* locals, const Operand& operand, int& result) {
    const NumberStep* step = operand.steps.data();
    const auto load = [&](const NumberStep& read, int& value) { return LoadInt<mayBeWide>(locals, read, value); };
    int a, b;
    if (!load(step[0], a)) return false;
    if constexpr (shape == NumberStep::IntWithInt) {
        return OnInts<first>(a, step[1].whole, result);
    } else if constexpr (shape == NumberStep::IntWithTwoInts) {
        return OnInts<first>(a, step[1].whole, a) && OnInts<second>(a, step[2].whole, result);
    } else if constexpr (shape == NumberStep::IntAndInt) {
        return load(step[1], b) && OnInts<first>(a, b, result);
    } else if constexpr (shape == NumberStep::IntAndIntWithInt) {
        return load(step[1], b) && OnInts<first>(a, b, a) && OnInts<second>(a, step[3].whole, result);
    } else {
        return load(step[1], b) && OnInts<first>(a, b, a) && load(step[3], b) && OnInts<second>(a, b, result);
    }
}

// A read of a variable declared a long, where it holds a long that an int holds, as LoadInt reads it.
HOT bool LongAsInt(Value* locals, const NumberStep& step, int& value) {
    const Value& variable = Named(locals, step.variable, step.slot);
    value = variable.As<std::int32_t>();
    return variable.form == Form::Scalar && variable.type == kLongType &&
           LoadAs<std::int32_t>(variable.scalar + 4) == value >> 31;
}

// The same as RunOnIntsOf, of a variable declared a long with an int number, or of two such variables, which are read
// with none of the tests of the other reads.
template <NumberStep::IntShape shape, BuiltIn operation>
[[gnu::regparm(3)]] bool RunOnLongsOf(Value* locals, const Operand& operand, int& result) {
    const NumberStep* step = operand.steps.data();
    int a, b;
    if (!LongAsInt(locals, step[0], a)) return false;
    if constexpr (shape == NumberStep::IntWithInt) {
        return OnInts<operation>(a, step[1].whole, result);
    } else {
        return LongAsInt(locals, step[1], b) && OnInts<operation>(a, b, result);
    }
}

// The steps of a read with a number, as `n * 0.5`, or of two reads, as `a < b`, by the operation that they were made
// for. Apart, holding their doubles where no frame is realigned for them.
template <NumberStep::Op operation, bool isOfTwoReads>
[[gnu::noinline, gnu::regparm(3)]] bool RunDoublesOf(Value* locals, const Operand& operand, Quick& value) {
    const NumberStep* step = operand.steps.data();
    double a, b, result;
    if (!Load(locals, step[0], a)) return false;
    if constexpr (isOfTwoReads) {
        if (!Load(locals, step[1], b)) return false;
    } else {
        b = step[1].number;
    }
    if (!Apply(operation, a, b, result)) return false;
    value = StepsResult(operand, result);
    return true;
}

// Three reads combined by two operations, the last two first (`a + b * c`) where `isLastTwoFirst`, otherwise the first
// two (`a + b - c`), by the operations that they were made for, with the rules of RunThreeReads. Apart, as the runs
// above are.
template <NumberStep::Op first, NumberStep::Op second, bool isLastTwoFirst>
[[gnu::noinline, gnu::regparm(3)]] bool RunThreeReadsOf(Value* locals, const Operand& operand, Quick& value) {
    const NumberStep* step = operand.steps.data();
    double a, b, c, result;
    if (!Load(locals, step[0], a) || !Load(locals, step[1], b)) return false;
    if constexpr (isLastTwoFirst) {
        if (!Load(locals, step[2], c) || !Apply(first, b, c, b) || !Apply(second, a, b, result)) return false;
    } else {
        if (!Apply(first, a, b, a) || !Load(locals, step[3], c) || !Apply(second, a, c, result)) return false;
    }
    value = StepsResult(operand, result);
    return true;
}

// Two reads, the first with `withFirst` numbers of its own and the second with those up to the last step, which
// combines them (`1 + i % 7 * 0.01`, `(x - 1) * (y + 1)`), in the steps' order.
template <std::size_t withFirst>
HOT bool TwoReadsFound(Value* locals, const std::vector<NumberStep>& steps, double& result) {
    const NumberStep *step = steps.data(), *const last = step + steps.size() - 1;
    double a, b;
    if (!Load(locals, *step, a)) return false;
    for (const NumberStep* const end = step + withFirst + 1; ++step != end;) {
        if (!Apply(step->op, a, step->number, a)) return false;
    }
    if (!Load(locals, *step, b)) return false;
    while (++step != last) {
        if (!Apply(step->op, b, step->number, b)) return false;
    }
    return Apply(last->op, a, b, result);
}

template <std::size_t withFirst>
[[gnu::noinline, gnu::regparm(3)]] bool RunTwoReadsOf(Value* locals, const Operand& operand, Quick& value) {
    double result;
    if (!TwoReadsFound<withFirst>(locals, operand.steps, result)) return false;
    value = StepsResult(operand, result);
    return true;
}

HOT bool RunDoubleStepsOf(Value* locals, const Operand& operand, Quick& value) {
    double result;
    if (operand.steps.empty() || !RunFewSteps(locals, operand.steps, result)) return false;
    value = StepsResult(operand, result);
    return true;
}

// The same, apart, for the callers that run a subroutine's statements, by the run made for the steps' shape and
// operation where they have one: a frame that holds a double is realigned, and the run is called here, as in a frame
// that finds a value its call would take room on each pass of a recursion through that frame.
[[gnu::noinline, gnu::regparm(3)]] bool RunAnyDoubleStepsApart(Value* locals, const Operand& operand, Quick& value) {
    return RunDoubleStepsOf(locals, operand, value);
}

// A run is jumped to, with no frame of this one's.
[[gnu::noinline, gnu::regparm(3)]] bool RunDoubleStepsApart(Value* locals, const Operand& operand, Quick& value) {
    if (operand.onDoubles) return operand.onDoubles(locals, operand, value);
    return RunAnyDoubleStepsApart(locals, operand, value);
}

// `isDoubleApart` runs the steps on doubles apart.
template <bool isDoubleApart = false>
HOT bool RunStepsOf(Value* locals, const Operand& operand, Quick& value) {
    if (int whole; operand.intShape && operand.onInts(locals, operand, whole)) {
        value = operand.kind == Operand::Comparison ? Quick::Logical(whole) : Quick(Quick::kWholeDouble, whole);
        return true;
    }
    if constexpr (isDoubleApart) {
        return !operand.steps.empty() && RunDoubleStepsApart(locals, operand, value);
    } else {
        return RunDoubleStepsOf(locals, operand, value);
    }
}

// The same rules, for operands that the general road has found one by one.
HOT bool Calculated(BuiltIn operation, Quick a, Quick b, Quick& result) {
    if (int whole; a.IsWhole() && b.IsWhole() && CalculateWhole(operation, a.Payload(), b.Payload(), whole)) {
        result = {Quick::kWholeDouble, whole};
        return true;
    }
    if (!a.IsNumber() || !b.IsNumber() || (Divides(operation) && b.AsDouble() == 0)) return false;
    result = Quick::Real(Calculate(operation, a.AsDouble(), b.AsDouble()));
    return true;
}

// A whole number as its double, in its place, made in an SSE register.
HOT void MakeReal(Quick& number) {
    asm("cvtsi2sdl %1, %%xmm0\n\tmovsd %%xmm0, %0" : "=m"(number) : "rm"(number.Payload()) : "xmm0");
}

// Two doubles combined by 相加, 相减, 相乘 or by a divisor other than 0 相除 in SSE registers, read where they lie and
// the result stored where it goes, so that the frame holds no double and keeps the stack as it comes; false for any
// other operation.
HOT bool RealsCombined(BuiltIn operation, const Quick& a, const Quick& b, Quick& result) {
    if (operation == BuiltIn::Add) {
        asm("movsd %1, %%xmm0\n\taddsd %2, %%xmm0\n\tmovsd %%xmm0, %0" : "=m"(result) : "m"(a), "m"(b) : "xmm0");
    } else if (operation == BuiltIn::Subtract) {
        asm("movsd %1, %%xmm0\n\tsubsd %2, %%xmm0\n\tmovsd %%xmm0, %0" : "=m"(result) : "m"(a), "m"(b) : "xmm0");
    } else if (operation == BuiltIn::Multiply) {
        asm("movsd %1, %%xmm0\n\tmulsd %2, %%xmm0\n\tmovsd %%xmm0, %0" : "=m"(result) : "m"(a), "m"(b) : "xmm0");
    } else if (operation == BuiltIn::Divide && std::bit_cast<std::uint64_t>(b) << 1 != 0) {
        asm("movsd %1, %%xmm0\n\tdivsd %2, %%xmm0\n\tmovsd %%xmm0, %0" : "=m"(result) : "m"(a), "m"(b) : "xmm0");
    } else {
        return false;
    }
    return true;
}

// The same for two numbers of which one at least is a double, a whole one taken as its double; false for anything
// else.
HOT bool CombinedInRegisters(BuiltIn operation, Quick a, Quick b, Quick& result) {
    if (!a.IsNumber() || !b.IsNumber() || (a.IsWhole() && b.IsWhole())) return false;
    if (a.IsWhole()) MakeReal(a);
    if (b.IsWhole()) MakeReal(b);
    return RealsCombined(operation, a, b, result);
}

// The bits of the double that a number stands for, in two registers: a whole number is made a double in an SSE
// register and moved out of it, so that no double is held by the frame, which would have it realigned.
HOT std::uint64_t RealBitsOf(Quick number) {
    if (!number.IsWhole()) return std::bit_cast<std::uint64_t>(number);
    std::uint32_t low, high;
    asm("cvtsi2sdl %2, %%xmm0\n\tmovd %%xmm0, %0\n\tpsrlq $32, %%xmm0\n\tmovd %%xmm0, %1"
        : "=r"(low), "=r"(high)
        : "rm"(number.Payload())
        : "xmm0");
    return std::uint64_t{high} << 32 | low;
}

// Two numbers combined as CombinedInRegisters combines them, the double stored at `to`, or where `intoFloat` the float
// that it converts to as a number stored into a float is converted; false for anything else, having stored nothing.
// The doubles are made from the registers that hold their bits, in SSE registers alone.
template <bool intoFloat = false>
HOT bool CombinedInto(BuiltIn operation, Quick a, Quick b, void* to) {
    if (!a.IsNumber() || !b.IsNumber() || (a.IsWhole() && b.IsWhole())) return false;
    const std::uint64_t x = RealBitsOf(a), y = RealBitsOf(b);
    const auto xLow = static_cast<std::uint32_t>(x), xHigh = static_cast<std::uint32_t>(x >> 32),
               yLow = static_cast<std::uint32_t>(y), yHigh = static_cast<std::uint32_t>(y >> 32);
#define CORL_TWO_DOUBLES                                                                                       \
    "movd %1, %%xmm0\n\tmovd %2, %%xmm1\n\tpunpckldq %%xmm1, %%xmm0\n\tmovd %3, %%xmm1\n\tmovd %4, %%xmm2\n\t" \
    "punpckldq %%xmm2, %%xmm1\n\t"
#define CORL_COMBINED(instruction)                                                                        \
    if constexpr (intoFloat) {                                                                            \
        asm(CORL_TWO_DOUBLES instruction " %%xmm1, %%xmm0\n\tcvtsd2ss %%xmm0, %%xmm0\n\tmovss %%xmm0, %0" \
            : "=m"(*static_cast<std::uint32_t*>(to))                                                      \
            : "r"(xLow), "r"(xHigh), "r"(yLow), "r"(yHigh)                                                \
            : "xmm0", "xmm1", "xmm2");                                                                    \
    } else {                                                                                              \
        asm(CORL_TWO_DOUBLES instruction " %%xmm1, %%xmm0\n\tmovsd %%xmm0, %0"                            \
            : "=m"(*static_cast<std::uint64_t*>(to))                                                      \
            : "r"(xLow), "r"(xHigh), "r"(yLow), "r"(yHigh)                                                \
            : "xmm0", "xmm1", "xmm2");                                                                    \
    }
    if (operation == BuiltIn::Add) {
        CORL_COMBINED("addsd")
    } else if (operation == BuiltIn::Subtract) {
        CORL_COMBINED("subsd")
    } else if (operation == BuiltIn::Multiply) {
        CORL_COMBINED("mulsd")
    } else if (operation == BuiltIn::Divide && y << 1 != 0) {
        CORL_COMBINED("divsd")
    } else {
        return false;
    }
#undef CORL_COMBINED
#undef CORL_TWO_DOUBLES
    return true;
}

// The long that the bits of a double stand for, cut towards 0 as TruncateToLong cuts it, the least long where it lies
// beyond the longs or is no number, with no double made, so that the frames that run calls hold none.
HOT std::int64_t LongOfBits(std::uint64_t bits) {
    // The power of 2 of the lowest of the 53 binary digits.
    const int lowest = static_cast<int>(bits >> 52 & 0x7FF) - 1075;
    if (lowest < -52) return 0;
    if (lowest >= 11) return std::numeric_limits<std::int64_t>::min();
    const std::uint64_t digits = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const std::uint64_t magnitude = lowest >= 0 ? digits << lowest : digits >> -lowest;
    return bits >> 63 ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

// Whether a long lies from -(2 to the 53rd) to just below 2 to the 53rd, by its high half alone.
HOT bool IsWithinExactLongs(std::uint32_t high) { return high + 0x200000u < 0x400000u; }

// A long, given in halves, multiplied by an int, and stored at `to` where the long and the product lie within 2 to the
// 53rd of 0, so that the doubles that 相乘 calculates with hold them exactly and give the same; false, having stored
// nothing, for anything else. Apart, since a long held in the frames that run calls would have them realigned.
[[gnu::noinline]] bool LongTimesWhole(std::uint32_t low, std::uint32_t high, int whole, void* to) {
    if (!IsWithinExactLongs(high)) return false;
    const auto wide = static_cast<std::int64_t>(std::uint64_t{high} << 32 | low);
    std::int64_t result;
    if (__builtin_mul_overflow(wide, std::int64_t{whole}, &result) ||
        !IsWithinExactLongs(static_cast<std::uint32_t>(static_cast<std::uint64_t>(result) >> 32))) {
        return false;
    }
    StoreAs(to, result);
    return true;
}

[[gnu::noinline]] bool CalculatedGenerally(BuiltIn operation, Quick a, Quick b, Quick& result) {
    return Calculated(operation, a, b, result);
}

[[gnu::noinline]] bool CalculatedApart(BuiltIn operation, Quick a, Quick b, Quick& result) {
    return CombinedInRegisters(operation, a, b, result) || CalculatedGenerally(operation, a, b, result);
}

// Calculated, with whole numbers only in the caller's frame, which is one that runs a call. `withReals` combines two
// doubles there too, where they lie, in SSE registers, which takes no room of the frame.
template <bool withReals = false>
HOT bool CalculatedOnWholes(BuiltIn operation, const Quick& a, const Quick& b, Quick& result) {
    if (int whole; a.IsWhole() && b.IsWhole() && CalculateWhole(operation, a.Payload(), b.Payload(), whole)) {
        result = {Quick::kWholeDouble, whole};
        return true;
    }
    if constexpr (withReals) {
        if (a.IsReal() && b.IsReal() && RealsCombined(operation, a, b, result)) return true;
    }
    return CalculatedApart(operation, a, b, result);
}

// The same, with doubles combined in SSE registers in the caller's frame too, where it runs no recursion that its room
// for them would make shallower.
HOT bool CalculatedInRegisters(BuiltIn operation, Quick a, Quick b, Quick& result) {
    if (int whole; a.IsWhole() && b.IsWhole() && CalculateWhole(operation, a.Payload(), b.Payload(), whole)) {
        result = {Quick::kWholeDouble, whole};
        return true;
    }
    return CombinedInRegisters(operation, a, b, result) || CalculatedGenerally(operation, a, b, result);
}

// A double that lies at `from` with `number` added, and a whole number as a double, stored in an SSE register, so that
// the frames that bind arguments and run calls hold no double, which would have them realigned.
HOT void StoreSum(void* to, const void* from, const double& number) {
    asm("movsd %1, %%xmm0\n\taddsd %2, %%xmm0\n\tmovsd %%xmm0, %0"
        : "=m"(*static_cast<std::uint64_t*>(to))
        : "m"(*static_cast<const std::uint64_t*>(from)), "m"(number)
        : "xmm0");
}

HOT void StoreWholeAsDouble(void* to, int whole) {
    asm("cvtsi2sd %1, %%xmm0\n\tmovsd %%xmm0, %0" : "=m"(*static_cast<std::uint64_t*>(to)) : "r"(whole) : "xmm0");
}

// Quick::StoreInto, with a whole number for a whole form or a double, a logical, and the bits of a double for a double
// stored in the caller's frame, and a number converted apart.
[[gnu::noinline]] bool StoredApart(Quick value, Form form, void* data) { return value.StoreInto(form, data); }

HOT bool StoredOnWholes(Quick value, Form form, void* data) {
    if (form == Form::Int && value.IsWhole()) [[likely]] {
        StoreAs(data, value.Payload());
    } else if (form == Form::Double && value.IsReal()) {
        StoreAs(data, std::bit_cast<std::uint64_t>(value));
    } else if (form == Form::Double && value.IsWhole()) {
        StoreWholeAsDouble(data, value.Payload());
    } else if ((form == Form::Logical && value.Is(Quick::kLogical)) || (form == Form::Short && value.IsWhole())) {
        StoreAs<std::int16_t>(data, value.Payload());
    } else if (form == Form::Byte && value.IsWhole()) {
        StoreAs<std::uint8_t>(data, value.Payload());
    } else {
        return StoredApart(value, form, data);
    }
    return true;
}

HOT bool Compared(BuiltIn comparison, Quick a, Quick b, Quick& result) {
    if (!a.IsNumber() || !b.IsNumber()) return false;
    const Order order =
        a.IsWhole() && b.IsWhole() ? OrderOf(a.Payload(), b.Payload()) : OrderWithTolerance(a.AsDouble(), b.AsDouble());
    result = Quick::Logical(Holds(comparison, order));
    return true;
}

[[gnu::noinline]] bool ComparedApart(BuiltIn comparison, Quick a, Quick b, Quick& result) {
    return Compared(comparison, a, b, result);
}

// Compared, with whole numbers only in the caller's frame, which is one that runs a call.
HOT bool ComparedOnWholes(BuiltIn comparison, Quick a, Quick b, Quick& result) {
    if (!a.IsWhole() || !b.IsWhole()) return ComparedApart(comparison, a, b, result);
    result = Quick::Logical(Holds(comparison, OrderOf(a.Payload(), b.Payload())));
    return true;
}

// The quick value of an operand that needs no side effect to find: a number, or a logical.
template <bool isDoubleApart = false>
HOT bool Found(Value* locals, const Operand& operand, Quick& value) {
    if (operand.kind == Operand::QuickLiteral) {
        value = operand.quick;
    } else if (operand.kind == Operand::Variable) {
        const Value& variable = VariableIn(locals, operand);
        value = Quick::Of(variable.form, variable.scalar);
    } else {
        return RunStepsOf<isDoubleApart>(locals, operand, value);
    }
    return !value.Is(Quick::kSpilled);
}

HOT bool FoundWhole(Value* locals, const Operand& operand, int& number) {
    Quick value = operand.quick;
    if (operand.kind != Operand::QuickLiteral && !Found(locals, operand, value)) return false;
    number = value.Payload();
    return value.IsWhole();
}

// What a variable, an element of its array by int indexes or a text member along its path names, where it lies, the
// indexes found on the ints; null for anything else, or where a record on the way is not of its declared type. Writing
// makes the array and each record on the way the variable's own first, so that a copy that shares them never changes.
[[gnu::noinline]] Value* TextPlaceApart(Value* locals, const Operand& operand, bool isForWriting);

HOT Value* TextPlace(Value* locals, const Operand& operand, bool isForWriting) {
    if (operand.kind == Operand::Variable) [[likely]]
        return &VariableIn(locals, operand);
    return TextPlaceApart(locals, operand, isForWriting);
}

[[gnu::noinline]] bool WholeFoundApart(Value* locals, const Operand& operand, int& number) {
    return FoundWhole(locals, operand, number);
}

// An index: a constant, an int variable or a calculation that runs on ints, found here; anything else, apart.
[[gnu::always_inline]] inline bool IndexFound(Value* locals, const Operand& operand, int& number) {
    if (operand.kind == Operand::QuickLiteral) {
        number = operand.quick.Payload();
        return operand.quick.IsWhole();
    }
    if (operand.kind == Operand::Variable) {
        if (const Value& variable = VariableIn(locals, operand); variable.form == Form::Int) {
            number = variable.As<std::int32_t>();
            return true;
        }
    } else if (operand.kind == Operand::Arithmetic && operand.intShape && operand.onInts(locals, operand, number)) {
        return true;
    }
    return WholeFoundApart(locals, operand, number);
}

// The same for an element or a member, apart, so that variables pay nothing for them.
Value* TextPlaceApart(Value* locals, const Operand& operand, bool isForWriting) {
    const bool isMember = !operand.textMemberSteps.empty();
    if (operand.kind != Operand::Element && !isMember) return nullptr;
    Value* place = &VariableIn(locals, operand);
    const std::size_t count = isMember ? operand.textMemberSteps.back().indexes : operand.operands.size();
    if (count > 0) {
        const Operand* items = operand.operands.data();
        int first, second = 0;
        if (!IndexFound(locals, items[0], first) || (count > 1 && !IndexFound(locals, items[1], second)))
            return nullptr;
        if (!(place = PartOfList(*place, {{first, second}, count}, isForWriting))) return nullptr;
    }
    const MemberPath* path = isMember ? operand.textMemberSteps.back().members : nullptr;
    return !path || AlongMembers(locals, place, *path, isForWriting) ? place : nullptr;
}

// A text that a literal, a variable, an element or a text member holds, where it lies; null for anything else.
HOT const Value* TextFound(Value* locals, const Operand& operand) {
    const Value* text = operand.kind == Operand::Literal ? &operand.value : TextPlace(locals, operand, false);
    return text && IsText(*text) ? text : nullptr;
}

// A record stored whole into a variable or an element of an array of records from another of its type that lies where
// it is read, as any copy of a record is made: the target shares the source's body until one of them changes it, and
// keeps its own attributes. False, with the target as it was, for anything else, which the general road stores. The
// target is found first, for writing, so that making its array its own moves nothing that the source is found in.
[[gnu::noinline]] bool RecordShared(Value* locals, Value* target, const Operand& source) {
    if (!target || target->form != Form::Record || source.kind == Operand::Arithmetic) return false;
    const Value* record = source.kind == Operand::Literal ? nullptr : TextPlace(locals, source, false);
    if (!record || record->form != Form::Record || record->type != target->type) return false;
    if (record != target) {
        const std::uint16_t attributes = target->attributes;
        *target = *record;
        target->attributes = attributes;
    }
    return true;
}

// The same for a text or a byte set.
HOT const Value* BlockFound(Value* locals, const Operand& operand) {
    const Value* place = operand.kind == Operand::Literal ? &operand.value : TextPlace(locals, operand, false);
    return place && place->form == Form::Block ? place : nullptr;
}

// Byte sets asked whether they are equal, which they are where their bytes are, as the command finds; false for any
// other comparison or value, which the command tells what is wrong with.
[[gnu::noinline]] bool ByteSetsHold(BuiltIn comparison, const Value& a, const Value& b, bool& truth) {
    if (a.type != kByteSetType || b.type != kByteSetType) return false;
    if (comparison != BuiltIn::Equal && comparison != BuiltIn::NotEqual) return false;
    const auto bytesOf = [](const Value& bytes) { return AsChars(ByteView(bytes.Body().bytes)); };
    truth = AreAlike(bytesOf(a), bytesOf(b)) == (comparison == BuiltIn::Equal);
    return true;
}

// Two texts or two byte sets that lie where they are read, compared by the comparisons' rules; false for any other
// two, which the general road compares.
[[gnu::always_inline]] inline bool BlocksHold(BuiltIn comparison, const Value& a, const Value& b, bool& truth) {
    if (IsText(a) && IsText(b)) [[likely]] {
        truth = TextsHold(comparison, TextContent(a), TextContent(b));
        return true;
    }
    return ByteSetsHold(comparison, a, b, truth);
}

// Whether an operand joins what it is given, as texts are joined where none of them is a number: an addition that is
// not made of the steps of numbers.
[[gnu::always_inline]] inline bool IsJoinOfTexts(const Operand& operand) {
    return operand.kind == Operand::Arithmetic && operand.builtIn == BuiltIn::Add && operand.steps.empty();
}

// Whether an operand is a call of a command of ours that binds its arguments where it runs.
[[gnu::always_inline]] inline bool IsPlainCall(const Operand& operand) {
    return operand.kind == Operand::Command && operand.plan.bindsPlainly;
}

// Texts or byte sets compared, when both lie where they can be read.
[[gnu::noinline]] bool TextsCompared(Value* locals, const Operand& comparison, bool& truth) {
    const Value* a = BlockFound(locals, comparison.operands[0]);
    const Value* b = a ? BlockFound(locals, comparison.operands[1]) : nullptr;
    return b && BlocksHold(comparison.builtIn, *a, *b, truth);
}

// The truth of a logical that a literal, a variable or an element holds, the element's indexes found on the ints; false
// for anything else.
HOT bool LogicalFound(Value* locals, const Operand& operand, bool& truth) {
    Quick value = operand.quick;
    if (operand.kind == Operand::Variable) {
        const Value& variable = VariableIn(locals, operand);
        value = Quick::Of(variable.form, variable.scalar);
    } else if (operand.kind == Operand::Element) {
        // Only an element of an array of logicals holds a logical, two bytes wide.
        const Value& whole = VariableIn(locals, operand);
        if (whole.form != Form::Array || whole.type != kLogicalType) return false;
        const Operand* items = operand.operands.data();
        const std::size_t count = operand.operands.size();
        int first, second = 0;
        if (!IndexFound(locals, items[0], first) || (count > 1 && !IndexFound(locals, items[1], second))) return false;
        const ValueBody& body = whole.Body();
        std::uint64_t number;
        if (!ElementNumber(body, {{first, second}, count}, number) || number >= body.bytes.size() / 2) return false;
        truth = LoadAs<std::int16_t>(body.bytes.data() + static_cast<std::size_t>(number) * 2) != 0;
        return true;
    } else if (operand.kind != Operand::QuickLiteral) {
        return false;
    }
    truth = value.Payload() != 0;
    return value.Is(Quick::kLogical);
}

// Logicals compared by 等于 or 不等于, which take them by their truth.
[[gnu::noinline]] bool LogicalsCompared(Value* locals, const Operand& comparison, bool& truth) {
    const bool isEqual = comparison.builtIn == BuiltIn::Equal;
    bool a, b;
    if ((!isEqual && comparison.builtIn != BuiltIn::NotEqual) || !LogicalFound(locals, comparison.operands[0], a) ||
        !LogicalFound(locals, comparison.operands[1], b)) {
        return false;
    }
    truth = (a == b) == isEqual;
    return true;
}

bool TextsOrLogicalsCompared(Value* locals, const Operand& comparison, bool& truth) {
    return TextsCompared(locals, comparison, truth) || LogicalsCompared(locals, comparison, truth);
}

// The element of records that a designation's indexes pick.
[[gnu::noinline]] Value* ElementOfRecordsFound(Value* locals, const Operand& container, Value& whole,
                                               bool isForWriting) {
    const Operand* items = container.operands.data();
    const std::size_t count = container.memberSteps.back().indexes;
    int first, second = 0;
    if (!FoundWhole(locals, items[0], first) || (count > 1 && !FoundWhole(locals, items[1], second))) return nullptr;
    return PartOfList(whole, {{first, second}, count}, isForWriting);
}

// The member of records that a designation with member steps names, where it lies; false for any other designation,
// or where the variable holds other records than its steps were decoded for.
HOT bool MemberFound(Value* locals, const Operand& container, bool isForWriting, Value*& member) {
    if (container.memberSteps.empty()) return false;
    const NumberStep& step = container.memberSteps.back();
    member = &Referent(Named(locals, step.variable, step.slot));
    if (step.op != NumberStep::Member) member = ElementOfRecordsFound(locals, container, *member, isForWriting);
    return member && AlongMembers(locals, member, *step.members, isForWriting);
}

// A member read alone, for the general road. The steps of numbers take it in only as part of a calculation, since
// Found, inlined into the statement loop wherever a value is found, is quicker without it.
[[gnu::noinline]] bool MemberValueFound(Value* locals, const Operand& container, Quick& value) {
    Value* member;
    if (!MemberFound(locals, container, false, member)) return false;
    value = Quick::Of(member->form, member->scalar);
    return !value.Is(Quick::kSpilled);
}

HOT bool FoundTruth(Value* locals, const Operand& operand, bool& truth) {
    if (int holds; operand.kind == Operand::Comparison && operand.intShape && RunOnInts(locals, operand, holds)) {
        truth = holds;
        return true;
    }
    Quick value;
    if (!Found(locals, operand, value) || !value.Is(Quick::kLogical)) return false;
    truth = value.Payload() != 0;
    return true;
}

[[gnu::noinline]] bool LogicFound(Value* locals, const Operand& logic, bool& truth);

// Apart, so that the frame of the conditions joined holds none of its doubles.
[[gnu::noinline]] bool TruthFoundApart(Value* locals, const Operand& operand, bool& truth) {
    return FoundTruth(locals, operand, truth);
}

// A comparison whose steps run on ints first, and on doubles where they give way; by the run of their own that they
// have where `isOfReads`.
template <bool isOfReads>
HOT bool IntStepsHold(Value* locals, const Operand& comparison, bool& truth) {
    if (int holds; isOfReads ? comparison.onInts(locals, comparison, holds) : RunIntSteps(locals, comparison, holds)) {
        truth = holds;
        return true;
    }
    return TruthFoundApart(locals, comparison, truth);
}

// A condition that joins none, or one turned by 取反 that joins none, apart, so that the frame of the conditions joined
// stays as small as their comparisons need: a comparison by the steps of its flat form, a logical that a variable, an
// element or a member holds where it lies, a comparison with no steps of texts, byte sets or logicals that lie where
// they are read, as a condition of them alone compares them, and anything else by its operands' steps.
[[gnu::noinline]] bool UnjoinedFound(Value* locals, const Operand& operand, bool& truth) {
    const bool isTurned = operand.kind == Operand::Not;
    const Operand& part = isTurned ? operand.operands[0] : operand;
    if (part.kind == Operand::Logic || part.kind == Operand::Not) return LogicFound(locals, operand, truth);
    if (const FlatNumbers* flat = part.laidOut; flat && flat->decide) {
        if (!flat->decide(locals, *flat, truth)) return false;
    } else if (part.kind == Operand::Comparison && part.steps.empty() && TextsOrLogicalsCompared(locals, part, truth)) {
    } else if (Quick value; !part.memberSteps.empty() && MemberValueFound(locals, part, value)) {
        if (!value.Is(Quick::kLogical)) return false;
        truth = value.Payload() != 0;
    } else if (!LogicalFound(locals, part, truth) && !TruthFoundApart(locals, part, truth)) {
        return false;
    }
    truth = truth != isTurned;
    return true;
}

// The condition that 取反 turns: a comparison by the steps of its flat form where it has one, conditions joined by
// theirs, and anything else apart.
HOT bool TurnedFound(Value* locals, const Operand& operand, bool& truth) {
    if (const FlatNumbers* flat = operand.laidOut; flat && flat->decide) return flat->decide(locals, *flat, truth);
    if (operand.kind == Operand::Logic) return LogicFound(locals, operand, truth);
    return UnjoinedFound(locals, operand, truth);
}

// A variable that holds a logical, read where it lies and turned where `isTurned`; false for any other.
HOT bool LogicalVariableRead(Value* locals, const Operand& operand, bool isTurned, bool& truth) {
    const Value& variable = VariableIn(locals, operand);
    if (variable.form != Form::Logical) return false;
    truth = (LoadAs<std::int16_t>(variable.scalar) != 0) != isTurned;
    return true;
}

// A condition among conditions joined by 或者 or 并且: a comparison by the steps of its flat form where it has one,
// conditions joined by theirs, turned by 取反 or not, a variable that holds a logical, turned or not, where it lies,
// and anything else apart, a comparison with no steps of texts, byte sets or logicals too.
HOT bool PartFound(Value* locals, const Operand& operand, bool& truth) {
    if (const FlatNumbers* flat = operand.laidOut; flat && flat->decide) return flat->decide(locals, *flat, truth);
    if (operand.kind == Operand::Logic) return LogicFound(locals, operand, truth);
    if (operand.kind == Operand::Variable) {
        if (LogicalVariableRead(locals, operand, false, truth)) return true;
    } else if (operand.kind == Operand::Not) {
        const Operand& part = operand.operands[0];
        if (part.kind == Operand::Variable && LogicalVariableRead(locals, part, true, truth)) return true;
        if (part.kind == Operand::Logic) {
            if (!LogicFound(locals, part, truth)) return false;
            truth = !truth;
            return true;
        }
    }
    return UnjoinedFound(locals, operand, truth);
}

// Conditions joined by 或者 or 并且, or one turned by 取反, each found where it lies, in the order in which the general
// road takes them: the first that decides, unless it is a variable or an element, decides without the rest. Finding
// one has no side effect, so that where one is not found, the general road can take the condition from its start.
[[gnu::noinline]] bool LogicFound(Value* locals, const Operand& logic, bool& truth) {
    if (logic.kind == Operand::Not) {
        if (!TurnedFound(locals, logic.operands[0], truth)) return false;
        truth = !truth;
        return true;
    }
    const bool deciding = logic.builtIn == BuiltIn::Or;
    bool isDecided = false;
    for (const Operand& operand : logic.operands) {
        bool holds;
        if (!PartFound(locals, operand, holds)) return false;
        if (holds != deciding) continue;
        if (!operand.IsContainer()) {
            truth = deciding;
            return true;
        }
        isDecided = true;
    }
    truth = isDecided == deciding;
    return true;
}

// A condition among junctions that no flat form decides, found as a part of conditions joined is.
[[gnu::noinline]] bool JunctionFound(Value* locals, const Operand& operand, bool& truth) {
    return PartFound(locals, operand, truth);
}

// One that compares with no steps what may be texts, byte sets or logicals, compared where they lie, or else found as
// one that is none.
[[gnu::noinline]] bool JunctionCompared(Value* locals, const Operand& comparison, bool& truth) {
    return TextsOrLogicalsCompared(locals, comparison, truth) || UnjoinedFound(locals, comparison, truth);
}

// The truth of conditions joined as their junctions lay them out, each taken in turn, so that the first that decides
// decides without the rest, as the general road takes them, or -1 where one is not found. Finding one has no side
// effect, so that where one is not found, the general road can take the condition from its start. Apart, so that the
// step of a branch that goes on from it holds nothing in memory and jumps on to the next statement.
[[gnu::noinline]] int JunctionsTruth(Value* locals, const FlatNumbers& flat) {
    using Junction = FlatNumbers::Junction;
    const Junction* const junctions = flat.junctions.data();
    const Junction* junction = junctions;
    for (;;) {
        bool holds;
        if (!(junction->flat ? junction->decide(locals, *junction->flat, holds)
                             : junction->find(locals, *junction->operand, holds))) {
            return -1;
        }
        const std::uint8_t next = holds ? junction->ifHolds : junction->ifFails;
        if (next >= Junction::kHolds) return next == Junction::kHolds;
        junction = junctions + next;
    }
}

// The same as a part of conditions joined, a while loop's head or an assignment decides it.
DECIDE bool JunctionsDecided(Value* locals, const FlatNumbers& flat, bool& truth) {
    const int found = JunctionsTruth(locals, flat);
    truth = found > 0;
    return found >= 0;
}

// Stores what an operand gives into a number or logical; false where the general rules must decide. A calculation
// for a double is stored as the double that it gives.
HOT bool StoreFound(Value* locals, const Operand& source, Form form, void* data) {
    const FlatNumbers* flat = source.laidOut;
    const bool isJoined = source.kind == Operand::Logic || source.kind == Operand::Not;
    if (form == Form::Logical && ((flat && flat->decide) || isJoined)) {
        bool truth;
        if (!(flat && flat->decide ? flat->decide(locals, *flat, truth) : LogicFound(locals, source, truth)))
            return false;
        StoreAs(data, ToLogical(truth));
        return true;
    }
    if (int whole; form == Form::Int && source.kind == Operand::Arithmetic && source.intShape &&
                   RunOnInts(locals, source, whole)) {
        StoreAs(data, whole);
        return true;
    }
    Quick value;
    const bool isCalculation = source.kind == Operand::Arithmetic || source.kind == Operand::Element;
    if (form == Form::Double && isCalculation && !source.steps.empty() && !source.intShape) {
        double result;
        if (!RunFewSteps(locals, source.steps, result)) return false;
        StoreAs(data, result);
        return true;
    }
    return Found(locals, source, value) && value.StoreInto(form, data);
}

// Into a long or a float: a number converted as the general rules convert it, or a variable of the same type. Being
// apart, it calculates on doubles by the run made for the calculation's shape, as a double target does.
[[gnu::noinline]] bool StoreScalarFound(Value* locals, const Operand& source, Value& target) {
    if (target.form != Form::Scalar) return false;
    if (source.kind == Operand::Variable) {
        const Value& other = VariableIn(locals, source);
        if (other.type == target.type && other.form == Form::Scalar) {
            std::memcpy(target.scalar, other.scalar, sizeof target.scalar);
            return true;
        }
    }
    Quick value;
    return Found<true>(locals, source, value) && value.StoreInto(target);
}

// Into a variable or member of a number or logical type, or a variable that holds a record.
HOT bool StoreFoundInto(Value* locals, const Operand& source, Value& target) {
    if (target.form <= Form::Logical) return StoreFound(locals, source, target.form, target.scalar);
    if (target.form == Form::Record) return RecordShared(locals, &target, source);
    return (target.type == kLongType || target.type == kFloatType) && StoreScalarFound(locals, source, target);
}

// Apart, as the other steps that reach records whole are, so that the statement loop's frame stays small.
[[gnu::noinline]] bool AssignMemberFound(Value* locals, const Operand& target, const Operand& source) {
    Value* member;
    return MemberFound(locals, target, true, member) && StoreFoundInto(locals, source, *member);
}

// Into an element of an array of records, as RecordShared stores it; false for an element of any other list.
[[gnu::noinline]] bool ElementRecordShared(Value* locals, Value& whole, const Indexes& indexes, const Operand& source) {
    return RecordShared(locals, PartOfList(whole, indexes, true), source);
}

HOT bool AssignFound(Value* locals, const Operand& target, const Operand& source) {
    if (target.kind == Operand::Variable) return StoreFoundInto(locals, source, VariableIn(locals, target));
    if (target.kind == Operand::Container) return AssignMemberFound(locals, target, source);
    if (target.kind != Operand::Element) return false;
    const Operand* items = target.operands.data();
    const std::size_t count = target.operands.size();
    int first, second = 0;
    if (!FoundWhole(locals, items[0], first) || (count > 1 && !FoundWhole(locals, items[1], second))) return false;
    Value& whole = VariableIn(locals, target);
    const Indexes indexes{{first, second}, count};
    if (const ElementPlace place = PlaceOfElement(whole, indexes))
        return StoreFound(locals, source, place.form, whole.OwnBody().bytes.data() + place.offset);
    if (whole.form == Form::List) return ElementRecordShared(locals, whole, indexes, source);
    std::size_t offset;
    Quick value;
    if (!LongElementAt(whole, indexes, offset) || !Found(locals, source, value) || !value.IsNumber()) return false;
    StoreAs(whole.OwnBody().bytes.data() + offset, value.AsLong());
    return true;
}

// A count or bound of a counting head that is not an int that its steps find: a double, a long or float that a
// variable holds, or any number that a member holds, converted into an int as a number passed for one is; false for
// anything else.
[[gnu::noinline]] bool BoundConverted(Value* locals, const Operand& operand, int& number) {
    Value* variable = operand.kind == Operand::Variable ? &VariableIn(locals, operand) : nullptr;
    if (Value * member; !variable && MemberFound(locals, operand, false, member)) variable = member;
    if (variable && variable->form == Form::Scalar && (variable->type == kLongType || variable->type == kFloatType)) {
        ConvertNumber(variable->type, kIntType, variable->scalar, &number);
        return true;
    }
    Quick value;
    if (variable) {
        value = Quick::Of(variable->form, variable->scalar);
    } else if (!Found(locals, operand, value)) {
        return false;
    }
    if (value.IsWhole()) {
        number = value.Payload();
        return true;
    }
    if (!value.IsReal()) return false;
    const double real = value.AsDouble();
    ConvertNumber(kDoubleType, kIntType, &real, &number);
    return true;
}

HOT bool BoundFound(Value* locals, const Operand& operand, int& number) {
    return FoundWhole(locals, operand, number) || BoundConverted(locals, operand, number);
}

// Adjusts an element of an array of numbers where it lies, as the loop's command adjusts any place: a float or a
// double by the sum on doubles of what it holds and the amount, any other number by that sum on longs, each converted
// into the element's type as a number stored there is.
auto AdjustingElement(TypeCode type, std::uint8_t* data) {
    return [type, data](int amount, bool isFirstPass) {
        if (type == kIntType) {
            StoreAs(data, Flow::WrappingSum(isFirstPass ? 0 : LoadAs<std::int32_t>(data), amount));
        } else if (type == kFloatType || type == kDoubleType) {
            const double base = isFirstPass ? 0 : type == kFloatType ? LoadAs<float>(data) : LoadAs<double>(data);
            const double sum = base + amount;
            ConvertNumber(kDoubleType, type, &sum, data);
        } else {
            const std::uint64_t base = isFirstPass ? 0 : NumberAsLong(type, data);
            const std::uint64_t sum = base + static_cast<std::uint64_t>(std::int64_t{amount});
            ConvertNumber(kLongType, type, &sum, data);
        }
    };
}

// Where an element of an array of numbers lies by its indexes, as the loop's command finds its variable, made the
// variable's own; null where the array holds no numbers or the indexes leave it.
HOT std::uint8_t* CountedElementAt(Value& whole, const Indexes& indexes) {
    if (whole.form != Form::Array || !IsNumericType(whole.type)) return nullptr;
    const auto size = static_cast<unsigned>(TypeDataSize(whole.type));
    std::uint64_t number;
    if (!ElementNumber(whole.Body(), indexes, number) || number >= whole.Body().bytes.size() / size) return nullptr;
    return whole.OwnBody().bytes.data() + number * size;
}

// A counting head whose variable is a member of records or an element of an array of numbers, each found where it lies
// on every pass, as the command finds it; null where either is not found, or a count or bound is no number.
[[gnu::noinline]] const Statement* CountInPlace(Frame& frame, Value* locals, const Statement* head,
                                                MemBuffer::Pair* loop) {
    const bool isCounter = head->kind == Statement::Counter;
    const Operand* arguments = head->call.operands.data();
    const Operand& place = arguments[isCounter ? 1 : 3];
    int first, target = 0, step = 0;
    if (!BoundFound(locals, arguments[0], first) ||
        (!isCounter && (!BoundFound(locals, arguments[1], target) || !BoundFound(locals, arguments[2], step)))) {
        return nullptr;
    }
    const auto counted = [=, &frame](auto adjust) {
        return isCounter ? Flow(frame, head).Counter(loop, first, adjust)
                         : Flow(frame, head).For(loop, first, target, step, adjust);
    };
    if (place.kind != Operand::Element) {
        Value* member;
        return MemberFound(locals, place, true, member) ? Counting(member, counted) : nullptr;
    }
    const std::size_t count = place.operands.size();
    int indexes[2] = {0, 0};
    for (std::size_t i = 0; i < count; ++i) {
        if (!FoundWhole(locals, place.operands[i], indexes[i])) return nullptr;
    }
    Value& whole = VariableIn(locals, place);
    std::uint8_t* const element = CountedElementAt(whole, {{indexes[0], indexes[1]}, count});
    return element ? counted(AdjustingElement(whole.type, element)) : nullptr;
}

// A counting head, told the entry of its loop on the loop stack, if it has one yet.
HOT const Statement* CountFound(Frame& frame, Value* locals, const Statement* head, MemBuffer::Pair* loop) {
    if (head->hasLoopPlace) [[unlikely]]
        return CountInPlace(frame, locals, head, loop);
    const bool isCounter = head->kind == Statement::Counter;
    Value* variable = LoopVariable(locals, head, isCounter ? 1 : 3);
    const Operand* arguments = head->call.operands.data();
    int first, target, step;
    if (!BoundFound(locals, arguments[0], first)) return nullptr;
    if (isCounter)
        return Counting(variable, [=, &frame](auto adjust) { return Flow(frame, head).Counter(loop, first, adjust); });
    if (!BoundFound(locals, arguments[1], target) || !BoundFound(locals, arguments[2], step)) return nullptr;
    return Counting(variable,
                    [=, &frame](auto adjust) { return Flow(frame, head).For(loop, first, target, step, adjust); });
}

// The steps of statements laid out flat, each apart from the statement loop so that it keeps its values in
// registers, and off the native stack of calls that the statements make. Each answers the statement that runs next,
// or null where the general road is to run the statement from its start.

HOT Value& At(Value* locals, const FlatNumbers::Place& place) {
    // With no jump or select, since locals and globals are as likely as each other.
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(locals) & place.frameMask;
    Value* const found = reinterpret_cast<Value*>(first + place.address);
    if (!found) __builtin_unreachable();  // which the steps would otherwise test
    return *found;
}

// Where a number lies, through the records on the way to a member, which writing makes the variable's own; null
// where a record is not of the type that the place was laid out for.
HOT Value* MemberAt(Value* locals, const FlatNumbers::Place& place, bool isForWriting) {
    Value* found = &Referent(At(locals, place));
    return AlongMembers(locals, found, *place.members, isForWriting) ? found : nullptr;
}

// Where a number lies. Where the statement may have a member, which it does too where it has a parameter by
// reference, a variable is looked through where it refers to a whole one, as it is on the general road.
template <bool mayBeMember = false>
HOT Value* PlaceAt(Value* locals, const FlatNumbers::Place& place, bool isForWriting) {
    if (!mayBeMember) return &At(locals, place);
    return place.members ? MemberAt(locals, place, isForWriting) : &WholeReferent(At(locals, place));
}

template <class Number>
bool NumberReferred(const Value& variable, Number& value);

template <bool mayBeMember = false>
HOT bool NumberAt(Value* locals, const FlatNumbers::Place& place, int& value) {
    const Value* variable = PlaceAt<mayBeMember>(locals, place, false);
    if constexpr (mayBeMember) {
        return variable && (WholeIn(*variable, value) || NumberReferred(*variable, value));
    } else {
        return WholeIn(*variable, value);
    }
}

// A long that an int holds, as most do, which converts with no call; false for anything else.
HOT bool IntOfLong(const Value& variable, int& value) {
    if (variable.form != Form::Scalar || variable.type != kLongType) return false;
    const auto low = LoadAs<std::int32_t>(variable.scalar), high = LoadAs<std::int32_t>(variable.scalar + 4);
    value = low;
    return high == low >> 31;
}

// A float, which the steps read as the operator commands read it (RoundFloatToDouble): one of few decimal digits as
// it is, in the steps, and any other rounded apart.
HOT bool IsFloat(const Value& variable) { return variable.form == Form::Scalar && variable.type == kFloatType; }

// The high half of bits that no number read has: a signalling NaN, which no conversion gives.
constexpr std::uint32_t kNoNumberHigh = 0x7FF4'0000;

// The bits of a float of many digits rounded as the operator commands round it, or of a long as the double that it is
// calculated with, where that holds it exactly; for anything else, bits whose high half is kNoNumberHigh. Apart, so
// that the frames of the number steps' callers stay small; the bits come back in two registers and go on into an SSE
// register, so that those frames need no aligned room for a double.
[[gnu::noinline]] std::uint64_t RareNumberBitsIn(const Value& variable) {
    double value = 0;
    if (IsFloat(variable)) {
        value = RoundFloatToSixDigits(variable.As<float>());
    } else if (variable.form != Form::Scalar || variable.type != kLongType || !LongIn(variable.scalar, value)) {
        return std::uint64_t{kNoNumberHigh} << 32;
    }
    return std::bit_cast<std::uint64_t>(value);
}

// The double of such bits, made in an SSE register; false where they are none.
HOT bool NumberOfBits(std::uint64_t bits, double& value) {
    const auto low = static_cast<std::uint32_t>(bits), high = static_cast<std::uint32_t>(bits >> 32);
    if (high == kNoNumberHigh) return false;
    double scratch;
    asm("movd %2, %0\n\tmovd %3, %1\n\tpunpckldq %1, %0" : "=&x"(value), "=&x"(scratch) : "r"(low), "r"(high));
    return true;
}

// A double as the long that it is converted into, cut towards 0.
HOT std::int64_t LongOf(double value) {
    // What an int holds is cut without the x87 unit, and without changing its rounding.
    constexpr double kInts = 2147483648.0;
    return std::fabs(value) < kInts ? std::int64_t{static_cast<std::int32_t>(value)} : TruncateToLong(value);
}

// Apart, so that the stores that give way to it keep their small frames.
[[gnu::noinline]] bool StoreReferred(Value& reference, double value);

// A double stored into a long, or an element of doubles, floats or longs that a parameter by reference names, as a
// number is converted into each; false for anything else.
[[gnu::noinline]] bool StoreLongNumber(Value& variable, double value) {
    if (variable.form == Form::Reference) return StoreReferred(variable, value);
    if (variable.form != Form::Scalar || variable.type != kLongType) return false;
    StoreAs(variable.scalar, LongOf(value));
    return true;
}

// A double stored into a float or a long, as a number is converted into them; false for anything else.
HOT bool StoreWideNumber(Value& variable, double value) {
    if (!IsFloat(variable)) return StoreLongNumber(variable, value);
    StoreAs(variable.scalar, static_cast<float>(value));
    return true;
}

HOT bool StoredInElement(Value& element, double value) {
    if (element.form == Form::Double) {
        StoreAs(element.scalar, value);
        return true;
    }
    return element.form == Form::Scalar && StoreWideNumber(element, value);
}

[[gnu::noinline]] bool StoreReferred(Value& reference, double value) {
    return StoredWhereReferred(reference, [value](Value& element) { return StoredInElement(element, value); });
}

// The number that a variable holds, as the steps on doubles take it; false for anything else.
HOT bool NumberOf(const Value& variable, double& value) {
    if (variable.form == Form::Double) [[likely]] {
        value = variable.As<double>();
    } else if (variable.form == Form::Int) {
        value = variable.As<std::int32_t>();
    } else if (IsFloat(variable) && IsShortDecimal(variable.As<float>())) {
        value = variable.As<float>();
    } else if (int whole; IntOfLong(variable, whole) || WholeIn(variable, whole)) {
        value = whole;
    } else {
        return NumberOfBits(RareNumberBitsIn(variable), value);
    }
    return true;
}

// The bits of the number that a variable holds, as NumberOf takes it, apart from the steps that seldom meet it.
[[gnu::noinline]] std::uint64_t NumberBitsIn(const Value& variable) {
    double value;
    return NumberOf(variable, value) ? std::bit_cast<std::uint64_t>(value) : std::uint64_t{kNoNumberHigh} << 32;
}

// A variable declared a float, as NumberOf takes it: a float first.
HOT bool FloatAt(Value* locals, const FlatNumbers::Place& place, double& value) {
    const Value& variable = At(locals, place);
    if (IsFloat(variable) && IsShortDecimal(variable.As<float>())) [[likely]] {
        value = variable.As<float>();
        return true;
    }
    return NumberOfBits(NumberBitsIn(variable), value);
}

HOT bool NumberOf(const Value& variable, int& value) { return WholeIn(variable, value); }

// A float as it is, which two floats compared with each other are taken as; false for anything else.
HOT bool NumberOf(const Value& variable, float& value) {
    if (!IsFloat(variable)) return false;
    value = variable.As<float>();
    return true;
}

// The number that a parameter by reference holds where it names an element of an array of numbers, read where it lies
// as NumberOf takes a variable of the array's type; false for anything else. Apart, so that the steps pay for it only
// where what they find holds no number.
template <class Number>
[[gnu::noinline]] bool NumberOfElementReferred(const Value& variable, Number& value) {
    Value* whole;
    std::size_t offset;
    Value element;
    return ElementReferred(variable, whole, offset, element) && NumberOf(element, value);
}

// Where anything but a reference, such as a float where an int is read, answers before an element is made for it.
template <class Number>
[[gnu::noinline]] bool NumberReferred(const Value& variable, Number& value) {
    return variable.form == Form::Reference && NumberOfElementReferred(variable, value);
}

template <bool mayBeMember = false, class Number>
requires std::is_same_v<Number, double> || std::is_same_v<Number, float> HOT bool NumberAt(
    Value* locals, const FlatNumbers::Place& place, Number& value) {
    const Value* found = PlaceAt<mayBeMember>(locals, place, false);
    if constexpr (mayBeMember) {
        return found && (NumberOf(*found, value) || NumberReferred(*found, value));
    } else {
        return NumberOf(*found, value);
    }
}

template <bool mayBeMember>
HOT bool CalculatedAt(Value* locals, const FlatNumbers::Calculation& by, int& value) {
    return by.first != BuiltIn::None && NumberAt<mayBeMember>(locals, by.at, value) &&
           ApplyToInts(by.first, value, by.by[0], value) &&
           (by.second == BuiltIn::None || ApplyToInts(by.second, value, by.by[1], value));
}

// The general road's bound, apart, so that the steps that convert one keep no frame for it.
[[gnu::noinline]] bool BoundFoundApart(Value* locals, const Operand& operand, int& value) {
    return BoundFound(locals, operand, value);
}

// A float or a double within the ints, cut to its whole number; false for any other.
HOT bool IntOfReal(double real, int& value) {
    if (!(real > -2147483649.0 && real < 2147483648.0)) return false;
    value = static_cast<std::int32_t>(real);
    return true;
}

// A head's target or step that a variable or a member declared a long, a float or a double holds, converted into an
// int as the general road converts it (BoundFound): cut to the whole number, of which the int keeps the low bits. A
// float or a double within the ints is cut here, and a long keeps its low bits; anything else, or a member not found,
// the general road finds.
[[gnu::noinline]] bool ConvertedBound(Value* locals, const FlatNumbers::Calculation& by, int& value) {
    if (const Value* variable = PlaceAt<true>(locals, by.at, false)) {
        if (variable->form == Form::Double) {
            if (IntOfReal(variable->As<double>(), value)) return true;
        } else if (IsFloat(*variable)) {
            if (IntOfReal(variable->As<float>(), value)) return true;
        } else if (variable->form == Form::Scalar && variable->type == kLongType) {
            value = LoadAs<std::int32_t>(variable->scalar);
            return true;
        }
    }
    // Into an int of its own, for the reason that CalculatedApart gives.
    int bound;
    if (!BoundFoundApart(locals, *by.converted, bound)) return false;
    value = bound;
    return true;
}

// Apart, so that the steps whose bounds are seldom calculated keep their values in registers: what the calculation
// gives, or where the int that it reads, or the bound itself where it is not calculated, is a parameter by reference
// that the steps do not look through, the one that it names where it names a whole variable, as the general road
// reads it.
// A count of members is calculated here too, last, where the place holds the array that is counted, which holds no
// number that the others could take; an index that the number road calculates otherwise, first, as the general road
// finds it; and a head's target or step that a long, a float or a double holds, as the general road finds a bound.
// Those two are found into an int of their own, the bound where the general road finds it: what finds them may hand
// its place on, and `value` lies in the frame of a step, which then could not end by jumping to the next statement's
// step.
template <bool mayBeMember>
[[gnu::noinline]] bool CalculatedApart(Value* locals, const FlatNumbers::Calculation& by, int& value) {
    if (by.calculated) [[unlikely]] {
        int index;
        if (!IndexFound(locals, *by.calculated, index)) return false;
        value = index;
        return true;
    }
    if (by.converted) return ConvertedBound(locals, by, value);
    if (by.first == BuiltIn::None) {
        if (!mayBeMember && NumberAt<true>(locals, by.at, value)) return true;
    } else if (CalculatedAt<mayBeMember>(locals, by, value) ||
               (!mayBeMember && CalculatedAt<true>(locals, by, value))) {
        return true;
    }
    return by.isCounted && CountOf(At(locals, by.at), value) &&
           (by.first == BuiltIn::None ||
            (ApplyToInts(by.first, value, by.by[0], value) &&
             (by.second == BuiltIn::None || ApplyToInts(by.second, value, by.by[1], value))));
}

// The calculation that most bounds that are calculated have, an int with one int number added or taken from it, or
// taken from the number (`j + 1`, `1000 - pass`), in place; false for any other, or where it leaves the ints.
template <bool mayBeMember>
HOT bool SumAt(Value* locals, const FlatNumbers::Calculation& by, int& value) {
    int read;
    if (by.first == BuiltIn::None || by.second != BuiltIn::None || !NumberAt<mayBeMember>(locals, by.at, read))
        return false;
    if (by.first == BuiltIn::Add) return !__builtin_add_overflow(read, by.by[0], &value);
    if (by.first == BuiltIn::Subtract) return !__builtin_sub_overflow(read, by.by[0], &value);
    return by.first == FlatNumbers::Calculation::kTakenFrom && !__builtin_sub_overflow(by.by[0], read, &value);
}

// An int of `bounds`, or where it is calculated, what its calculation gives; false where it is no int or the
// calculation leaves the ints. A calculated bound's own place holds no int: a sum is then found in place, and any
// other calculation apart, but where `isCalculatedInPlace`, which finds only a count of members and an index that the
// number road calculates apart. Bounds that are read pay nothing for it.
template <bool mayBeMember = false, bool isCalculatedInPlace = false>
HOT bool BoundAt(Value* locals, const FlatNumbers& flat, std::size_t bound, int& value) {
    const FlatNumbers::Calculation& by = flat.boundsBy[bound];
    if constexpr (isCalculatedInPlace) {
        if (by.first != BuiltIn::None)
            return CalculatedAt<mayBeMember>(locals, by, value) ||
                   (by.isCounted && CalculatedApart<mayBeMember>(locals, by, value));
    }
    if (NumberAt<mayBeMember>(locals, flat.bounds[bound], value)) [[likely]]
        return true;
    if constexpr (isCalculatedInPlace) return by.IsFoundApart() && CalculatedApart<mayBeMember>(locals, by, value);
    return SumAt<mayBeMember>(locals, by, value) || CalculatedApart<mayBeMember>(locals, by, value);
}

template <BuiltIn operation>
HOT bool OnNumbers(int a, int b, int& result) {
    return OnInts<operation>(a, b, result);
}

// The same by an operation that is known only as the statement runs: how the last of three terms that are read is
// combined.
HOT bool OnNumbersBy(BuiltIn operation, int a, int b, int& result) { return ApplyToInts(operation, a, b, result); }

HOT bool OnNumbersBy(BuiltIn operation, double a, double b, double& result) {
    if (operation >= BuiltIn::Equal) {
        result = Truth(Holds(operation, OrderWithTolerance(a, b)));
        return true;
    }
    if (operation == BuiltIn::DivideWhole) return DivideWholeOf(a, b, result);
    if (operation == BuiltIn::Remainder) return RemainderOf(a, b, result);
    result = Calculate(operation, a, b);
    return operation != BuiltIn::Divide || b != 0;
}

template <BuiltIn operation>
HOT bool OnNumbers(double a, double b, double& result) {
    return OnNumbersBy(operation, a, b, result);
}

// Where an element of an array of ints, doubles, shorts, longs, floats or bytes lies among its bytes, by its index
// from 1; false where the array is none, of another type, or the index leaves it.
template <class Number>
HOT bool ElementOffset(const Value& whole, int index, std::size_t& offset) {
    constexpr TypeCode type = std::is_same_v<Number, int>            ? kIntType
                              : std::is_same_v<Number, double>       ? kDoubleType
                              : std::is_same_v<Number, std::int16_t> ? kShortType
                              : std::is_same_v<Number, std::int64_t> ? kLongType
                              : std::is_same_v<Number, float>        ? kFloatType
                                                                     : kByteType;
    const unsigned number = index - 1u;
    offset = std::size_t{number} * sizeof(Number);
    return whole.form == Form::Array && whole.type == type && number < whole.Body().bytes.size() / sizeof(Number);
}

// The array that lies at a place, or where it is a parameter (`isReferred`), the array that it names, as the general
// road finds it; anything else is no array, and the steps give way.
template <bool isReferred>
HOT Value& ArrayAt(Value* locals, const FlatNumbers::Place& place) {
    if constexpr (isReferred) return Referent(At(locals, place));
    return At(locals, place);
}

// The element that the row `index` and the column `column` name in stored order, counted from 1; false where either
// leaves its dimension.
HOT bool InStoredOrder(const Value& whole, int column, int& index) {
    if (whole.form != Form::Array) return false;
    const std::vector<std::uint32_t>& dimensions = whole.Body().dimensions;
    const unsigned row = index - 1u, at = column - 1u;
    if (dimensions.size() != 2 || row >= dimensions[0] || at >= dimensions[1]) return false;
    const std::uint64_t number = std::uint64_t{row} * dimensions[1] + at;
    if (number >= std::uint64_t{INT_MAX}) return false;
    index = static_cast<int>(number) + 1;
    return true;
}

// The index from 1 of an element among all the elements of its array, which is the int of `bounds` where it has one
// index, or where it has two (`isByTwo`), the element that they name in stored order; false where an index is no int
// or leaves its dimension, which the general road then reports.
template <bool isByTwo>
HOT bool IndexAt(Value* locals, const FlatNumbers& flat, std::size_t bound, const Value& whole, int& index) {
    if (!BoundAt(locals, flat, bound, index)) return false;
    if constexpr (isByTwo) {
        int column;
        return NumberAt(locals, flat.columns[bound], column) && InStoredOrder(whole, column, index);
    }
    return true;
}

[[gnu::noinline]] bool WideElementIn(const Value& whole, int index, double& value);

// The element of an array at an index from 1: of ints, or for an int also of shorts or bytes, and for a double of
// doubles or ints, or where it may be (`mayBeWide`), longs and floats, as the operator commands read them.
template <class Number, bool mayBeWide = false>
HOT bool ElementIn(const Value& whole, int index, Number& value) {
    std::size_t offset;
    if (ElementOffset<Number>(whole, index, offset)) [[likely]] {
        value = LoadAs<Number>(whole.Body().bytes.data() + offset);
    } else if (std::is_same_v<Number, double> && ElementOffset<int>(whole, index, offset)) {
        value = LoadAs<int>(whole.Body().bytes.data() + offset);
    } else if constexpr (std::is_same_v<Number, float>) {
        return false;
    } else if constexpr (std::is_same_v<Number, double>) {
        if (!mayBeWide) return false;
        // A float of few decimal digits is read as it is, as the rounding keeps it; any other apart.
        if (float element; ElementOffset<float>(whole, index, offset) &&
                           IsShortDecimal(element = LoadAs<float>(whole.Body().bytes.data() + offset))) {
            value = element;
            return true;
        }
        return WideElementIn(whole, index, value);
    } else if (whole.form != Form::Array) {
        return false;
    } else if (const std::size_t number = index - 1u, size = whole.Body().bytes.size(); whole.type == kShortType) {
        if (number >= size / sizeof(std::int16_t)) return false;
        value = LoadAs<std::int16_t>(whole.Body().bytes.data() + number * sizeof(std::int16_t));
    } else if (whole.type == kByteType && number < size) {
        value = whole.Body().bytes[number];
    } else {
        return false;
    }
    return true;
}

// An element of an array of ints, or for an int also of shorts or bytes, and for a double of doubles, ints, floats
// or longs, as ElementIn reads them.
template <class Number, bool isReferred = false, bool isByTwo = false>
HOT bool ElementAt(Value* locals, const FlatNumbers& flat, Number& value) {
    int index;
    const Value& whole = ArrayAt<isReferred>(locals, flat.element);
    return IndexAt<isByTwo>(locals, flat, 1, whole, index) && ElementIn<Number, true>(whole, index, value);
}

// An element of an array of longs as the double that it is calculated with, where that holds it exactly, or of floats
// rounded as the operator commands round it; apart, so that the steps on doubles keep their values in registers.
[[gnu::noinline]] bool WideElementIn(const Value& whole, int index, double& value) {
    std::size_t offset;
    if (ElementOffset<float>(whole, index, offset)) {
        value = RoundFloatToDouble(LoadAs<float>(whole.Body().bytes.data() + offset));
        return true;
    }
    return ElementOffset<std::int64_t>(whole, index, offset) && LongIn(whole.Body().bytes.data() + offset, value);
}

// An index of an element read by what it is: the int at its place, or where it is calculated (`by`, whose place is
// the index's own where it is not), what that gives. One that a parameter by reference gives is read through it apart.
HOT bool IndexInPlace(Value* locals, const FlatNumbers::Place& place, const FlatNumbers::Calculation& by, int& index) {
    const bool isFound =
        by.first == BuiltIn::None ? NumberAt(locals, place, index) : CalculatedAt<false>(locals, by, index);
    return isFound || CalculatedApart<false>(locals, by, index);
}

// The second index of an element read by what it is, which is the column of the row `index`; apart, so that the
// elements by one index keep their values in registers. Where `by` is given, it is the index's calculation and its
// place, as IndexInPlace finds it; otherwise the int at `place` is read, through a parameter by reference apart.
[[gnu::noinline]] bool ColumnApart(Value* locals, const FlatNumbers::Place& place, const FlatNumbers::Calculation* by,
                                   const Value& whole, int& index) {
    int column;
    const bool isFound = by ? IndexInPlace(locals, by->at, *by, column)
                            : NumberAt(locals, place, column) || NumberAt<true>(locals, place, column);
    return isFound && InStoredOrder(whole, column, index);
}

// The index from 1 of an element read by what it is, among all the elements of its array, as IndexAt finds it, with
// the places of its indexes and whether it has two told as the statement runs: a second index is calculated where
// `columnBy` is given.
HOT bool IndexOfKind(Value* locals, const FlatNumbers::Place& place, const FlatNumbers::Calculation& by,
                     const FlatNumbers::Place& column, const FlatNumbers::Calculation* columnBy, bool isByTwo,
                     const Value& whole, int& index) {
    return IndexInPlace(locals, place, by, index) && (!isByTwo || ColumnApart(locals, column, columnBy, whole, index));
}

// The index from 1, among all the elements of its array, of an element of three dimensions or more read by what it
// is, whose first index is `index`: each index after it found as the first is, and each within its dimension in
// their order; false where one is not, or the array has another number of dimensions. Apart, so that the elements of
// one or two indexes keep their registers.
[[gnu::noinline]] bool DeepIndexApart(Value* locals, const FlatNumbers::DeeperIndexes& deeper, const Value& whole,
                                      int& index) {
    const std::uint32_t* const dimension = DimensionsOf(whole, deeper.count + 1);
    std::uint32_t number = index - 1u;
    if (!dimension || number >= dimension[0]) return false;
    for (std::size_t at = 0; at < deeper.count; ++at) {
        int each;
        if (!IndexInPlace(locals, deeper.by[at].at, deeper.by[at], each)) return false;
        const std::uint32_t from0 = each - 1u, size = dimension[at + 1];
        if (from0 >= size || __builtin_mul_overflow(number, size, &number) ||
            __builtin_add_overflow(number, from0, &number))
            return false;
    }
    // Each index taken on leaves the number as great at least, so that one past an int's range is found at the end.
    if (number >= std::uint32_t{INT_MAX}) return false;
    index = static_cast<int>(number) + 1;
    return true;
}

// Elements of one index pay nothing for those of three or more.
HOT bool IndexOfKind(Value* locals, const FlatNumbers::ElementTerm& element, const Value& whole, int& index) {
    if (!IndexInPlace(locals, element.indexBy.at, element.indexBy, index)) return false;
    if (!element.isByTwoIndexes) return true;
    if (element.deeper) return DeepIndexApart(locals, *element.deeper, whole, index);
    return ColumnApart(locals, element.columnBy.at, &element.columnBy, whole, index);
}

// A term that is an element, read by what it is: of the array at its place, or the one that a parameter names.
template <class Number>
HOT bool ElementOfKind(Value* locals, const FlatNumbers::ElementTerm& element, Number& value) {
    int index;
    const Value& whole = Referent(At(locals, element.array));
    return IndexOfKind(locals, element, whole, index) && ElementIn<Number, true>(whole, index, value);
}

template <class Number>
[[gnu::noinline]] bool ElementOfKindApart(Value* locals, const FlatNumbers::ElementTerm& element, Number& value) {
    return ElementOfKind(locals, element, value);
}

// The same for a term of a sum, which is read one after another with the others: where its indexes are ints with
// numbers added, as most are, of an array at its place, in place, and otherwise apart.
template <class Number>
HOT bool ElementOfSum(Value* locals, const FlatNumbers::ElementTerm& element, Number& value) {
    int index, column;
    const Value& whole = At(locals, element.array);
    const bool isFound = element.isByAddition && NumberAt(locals, element.indexBy.at, index) &&
                         !__builtin_add_overflow(index, element.added[0], &index) &&
                         (!element.isByTwoIndexes || (NumberAt(locals, element.columnBy.at, column) &&
                                                      !__builtin_add_overflow(column, element.added[1], &column) &&
                                                      InStoredOrder(whole, column, index))) &&
                         ElementIn<Number, true>(whole, index, value);
    return isFound || ElementOfKindApart(locals, element, value);
}

// How the terms of a flat statement lie: its `elementTerm`, kWithNumbers where it is with numbers, and
// kSecondWithNumber where its second term is combined with a number of its own before the first is combined with it,
// and kMembers where a term or its target may be a member, which a term that is an element never is with. kThirdRead
// where it has three terms, each read where it lies, and no element: the steps for such a statement are made for its
// first operation only, and combine the third term by `second` as they run, so that each pair of operations needs no
// steps of its own. kReferredArray where the array of an element is a parameter, never with members. kTwoIndexes
// where every element is by two indexes. kByKind, alone or with kMembers where a term may be a member, where each term
// is read by what it is, both operations are known only as the statement runs and the array of an element that it
// stores may be a parameter: its steps are made for neither operation, so that they are few. kFloats, with none of the
// others but kWithNumbers, where the statement is of floats (`isOfFloats`). kSum, alone, where the statement's number
// is a sum of any number of terms, each read by what it is, which the steps read and combine one after another.
// kCalls, with kByKind alone or with kMembers, where a term is a call of ours, which the steps make through the
// interpreter: only an assignment into a variable has them. kPasses, which no statement's layout has, beside kFloats
// for the step of an assignment of floats that takes its loop's passes (`AssignFloatPasses`).
constexpr std::size_t kElementTerms = 3, kWithNumbers = 4, kSecondWithNumber = 8, kMembers = 16, kThirdRead = 32,
                      kReferredArray = 64, kTwoIndexes = 128, kByKind = 256, kFloats = 512, kSum = 1024, kCalls = 2048,
                      kPasses = 4096;

constexpr std::size_t LayoutOf(const FlatNumbers& flat) {
    if (!flat.sum.empty()) return kSum;
    if (flat.isByKind) {
        const bool hasMembers = std::ranges::count(flat.kinds, FlatNumbers::kMemberTerm) != 0;
        const bool hasCalls = std::ranges::any_of(flat.kinds, [](std::uint8_t kind) {
            return kind == FlatNumbers::kCallTerm || kind == FlatNumbers::kChoiceTerm;
        });
        return kByKind | (hasMembers ? kMembers : 0) | (hasCalls ? kCalls : 0);
    }
    return flat.elementTerm | (flat.isWithNumbers ? kWithNumbers : 0) |
           (flat.isSecondWithNumber ? kSecondWithNumber : 0) | (flat.hasMembers ? kMembers : 0) |
           (flat.IsOfThreeRead() ? kThirdRead : 0) | (flat.isArrayReferred ? kReferredArray : 0) |
           (flat.isByTwoIndexes ? kTwoIndexes : 0) | (flat.isOfFloats ? kFloats : 0);
}

// A term read by what it is: a number where it lies, through a parameter by reference apart, a member along its path,
// or an element.
template <class Number>
[[gnu::noinline]] bool TermReferredApart(Value* locals, const FlatNumbers::Place& place, Number& value) {
    return NumberAt<true>(locals, place, value);
}

// The number that a call of ours that calculates gives as a term: any number on doubles, and on ints a whole one.
template <class Number>
HOT bool NumberCalled(Frame& frame, const Operand& call, Number& value) {
    const Quick called = frame.interpreter->NumberCalled(call);
    if constexpr (std::is_same_v<Number, int>) {
        value = called.Payload();
        return called.IsWhole();
    } else {
        if (!called.IsNumber()) return false;
        value = called.AsDouble();
        return true;
    }
}

// A number that a call with `numberOptions` chooses, as a term: found where it lies, apart, so that the steps that may
// call keep their registers, or else as NumberCalled finds it.
template <class Number>
[[gnu::noinline, gnu::regparm(3)]] bool NumberCalledApart(Frame& frame, const Operand& call, Number& value) {
    return NumberCalled(frame, call, value);
}

template <class Number>
[[gnu::noinline, gnu::regparm(3)]] bool NumberChosenAsTerm(Frame& frame, const Operand& call, Number& value) {
    if (NumberAmongNumbers<Number, false, true>(frame.variables.data(), call, value)) [[likely]]
        return true;
    return NumberCalledApart(frame, call, value);
}

// `mayBeMember` where a term may be a member, and `mayCall` where it may be a call, which the steps of statements
// with none never ask; those that may call are given their frame.
template <class Number, std::size_t term, bool mayBeMember, bool mayCall = false>
HOT bool TermOfKind(Value* locals, const FlatNumbers& flat, Number& value, Frame* frame = nullptr) {
    if (const std::uint8_t kind = flat.kinds[term]) {
        if (mayCall && kind == FlatNumbers::kCallTerm) return NumberCalled(*frame, *flat.calls[term], value);
        if (mayCall && kind == FlatNumbers::kChoiceTerm) return NumberChosenAsTerm(*frame, *flat.calls[term], value);
        if (mayBeMember && kind == FlatNumbers::kMemberTerm) {
            const Value* member = MemberAt(locals, flat.terms[term], false);
            return member && NumberOf(*member, value);
        }
        return ElementOfKind(locals, flat.elementTerms[kind - 1], value);
    }
    return NumberAt(locals, flat.terms[term], value) || TermReferredApart(locals, flat.terms[term], value);
}

// A term of a sum, read by what it is.
template <class Number>
HOT bool TermOfSum(Value* locals, const FlatNumbers::SumTerm& term, Number& value) {
    if (term.isElement) return ElementOfSum(locals, term.element, value);
    if (term.isMember) {
        const Value* member = MemberAt(locals, term.place, false);
        return member && NumberOf(*member, value);
    }
    return NumberAt(locals, term.place, value) || TermReferredApart(locals, term.place, value);
}

// The terms of a sum, each added to what those before it give or taken from it, as the operator commands combine them
// one after another, and what they give then combined with the statement's own number by `first` where it has one;
// false where a term is not found or a calculation of ints leaves them.
template <class Number>
HOT bool SumOfTerms(Value* locals, const FlatNumbers& flat, Number& result) {
    const FlatNumbers::SumTerm *term = flat.sum.data(), *const end = term + flat.sum.size();
    if (!TermOfSum(locals, *term, result)) return false;
    while (++term != end) {
        Number value;
        if (!TermOfSum(locals, *term, value)) return false;
        const bool isFound = term->isTakenAway ? OnNumbers<BuiltIn::Subtract>(result, value, result)
                                               : OnNumbers<BuiltIn::Add>(result, value, result);
        if (!isFound) return false;
    }
    if (flat.first == BuiltIn::None) return true;
    using Own [[gnu::aligned(1), gnu::may_alias]] = Number;
    const Number by = *reinterpret_cast<const Own*>(flat.numbers[0].scalar);
    if constexpr (std::is_same_v<Number, int>) {
        // The remainder of an int by a positive one keeps the dividend's sign as the command's does, which the
        // target, always a whole number, then holds as it is.
        if (flat.first == BuiltIn::Remainder && by > 0) {
            result %= by;
            return true;
        }
    }
    return OnNumbersBy(flat.first, result, by, result);
}

// `target`: the target of an assignment, found first, which a first term that names the same place is read from.
template <class Number, std::size_t term, std::size_t layout>
HOT bool TermAt(Value* locals, const FlatNumbers& flat, Number& value, const Value* target, Frame* frame) {
    if constexpr (layout & kByKind) {
        return TermOfKind<Number, term, (layout & kMembers) != 0, (layout & kCalls) != 0>(locals, flat, value, frame);
    } else if constexpr (term + 1 == (layout & kElementTerms)) {
        return ElementAt<Number, (layout & kReferredArray) != 0, (layout & kTwoIndexes) != 0>(locals, flat, value);
    } else if constexpr ((term > 0 && (layout & kWithNumbers)) || (term == 2 && (layout & kSecondWithNumber))) {
        using Whole [[gnu::aligned(1), gnu::may_alias]] = Number;
        value = *reinterpret_cast<const Whole*>(flat.numbers[term].scalar);
        return true;
    } else if constexpr (term == 0 && (layout & kMembers)) {
        if (flat.isOntoTarget && target) return NumberOf(*target, value) || NumberReferred(*target, value);
    } else if constexpr (term == 0 && (layout & kFloats)) {
        return FloatAt(locals, flat.terms[0], value);
    }
    return NumberAt<(layout & kMembers) != 0>(locals, flat.terms[term], value);
}

// The numbers of a flat statement combined, as ints or as doubles, by its layout; the frame is given where a term may
// be a call.
template <class Number, BuiltIn first, BuiltIn second, std::size_t layout>
HOT bool Combined(Value* locals, const FlatNumbers& flat, Number& result, const Value* target = nullptr,
                  Frame* frame = nullptr) {
    if constexpr (layout & kSum) {
        return SumOfTerms(locals, flat, result);
    } else if constexpr (layout & kByKind) {
        // Both operations are known only as the statement runs.
        Number a, b, c;
        if (!TermAt<Number, 0, layout>(locals, flat, a, target, frame) ||
            !TermAt<Number, 1, layout>(locals, flat, b, target, frame))
            return false;
        if (flat.count == 2) return OnNumbersBy(flat.first, a, b, result);
        if (!TermAt<Number, 2, layout>(locals, flat, c, target, frame)) return false;
        if (flat.isSecondFirst) return OnNumbersBy(flat.second, b, c, b) && OnNumbersBy(flat.first, a, b, result);
        return OnNumbersBy(flat.first, a, b, result) && OnNumbersBy(flat.second, result, c, result);
    } else if constexpr (first == BuiltIn::None) {
        return TermAt<Number, 0, layout>(locals, flat, result, target, frame);
    } else if constexpr (layout & kThirdRead) {
        Number a, b;
        return TermAt<Number, 0, layout>(locals, flat, a, target, frame) &&
               TermAt<Number, 1, layout>(locals, flat, b, target, frame) && OnNumbers<first>(a, b, result) &&
               TermAt<Number, 2, layout>(locals, flat, b, target, frame) && OnNumbersBy(flat.second, result, b, result);
    } else if constexpr (layout & kSecondWithNumber) {
        Number a, b, k;
        return TermAt<Number, 0, layout>(locals, flat, a, target, frame) &&
               TermAt<Number, 1, layout>(locals, flat, b, target, frame) &&
               TermAt<Number, 2, layout>(locals, flat, k, target, frame) && OnNumbers<second>(b, k, b) &&
               OnNumbers<first>(a, b, result);
    } else {
        Number a, b;
        if (!TermAt<Number, 0, layout>(locals, flat, a, target, frame) ||
            !TermAt<Number, 1, layout>(locals, flat, b, target, frame) || !OnNumbers<first>(a, b, result)) {
            return false;
        }
        if constexpr (second != BuiltIn::None)
            return TermAt<Number, 2, layout>(locals, flat, b, target, frame) && OnNumbers<second>(result, b, result);
        return true;
    }
}

// Two terms read by what each is, as two elements by indexes that may be calculated are, compared by the comparison
// that the step was made for, as the steps of their type compare them.
template <class Number, bool mayBeMember, BuiltIn comparison>
DECIDE HOT bool TermsCompared(Value* locals, const FlatNumbers& flat, bool& holds) {
    Number a, b;
    if (!TermOfKind<Number, 0, mayBeMember>(locals, flat, a) || !TermOfKind<Number, 1, mayBeMember>(locals, flat, b))
        return false;
    if constexpr (std::is_same_v<Number, double>) {
        holds = Holds(comparison, OrderWithTolerance(a, b));
    } else {
        holds = Holds(comparison, OrderOf(a, b));
    }
    return true;
}

// A step goes on to the flat statement that runs next by a jump, so that statements laid out flat, and the turns of
// a loop of them, run one after another with no return to the statement loop in between. Where the compiler makes a
// call of the jump, they return all the same once the native stack has grown by kFlatStackInARow, so that it stays
// small; a debugger sees each statement, since the statement loop then lets only one run. Nothing is counted on the
// way, so that no step waits for a number that the one before it stored. A step that gives way answers its statement
// marked (`GiveWay`), which the statement loop then runs on the general road; every other statement has a step that
// hands it back to the statement loop (`Unflat`), so that going on needs no test of its own.
constexpr Word kFlatStackInARow = 8 * 1024;

// The floor of a step that a debugger is to see, which no step goes on from.
constexpr Word kObservedFloor = ~Word{0};

HOT Word StackTop() {
    Word top;
    asm("movl %%esp, %0" : "=r"(top));
    return top;
}

HOT const Statement* GiveWay(const Statement* statement) {
    return reinterpret_cast<const Statement*>(reinterpret_cast<std::uintptr_t>(statement) | 1);
}

// The statement that a step gave way at, or null where the step answered the one to run next.
HOT const Statement* GivenWayAt(const Statement* next) {
    const std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(next);
    return bits & 1 ? reinterpret_cast<const Statement*>(bits - 1) : nullptr;
}

FLAT const Statement* Unflat(Frame&, const Statement* statement) { return statement; }

// The end of a body ends the run from the step before it, with no return to the statement loop.
FLAT const Statement* Ended(Frame& frame, const Statement*) {
    frame.returned = Quick::kNothing;
    return nullptr;
}

// The native stack compared with the floor where it lies, which keeps a register free for the steps.
HOT bool IsBelowFloor(const Frame& frame) {
    bool isBelow;
    asm("cmpl %1, %%esp" : "=@ccb"(isBelow) : "m"(frame.flatStackFloor));
    return isBelow;
}

HOT const Statement* Then(Frame& frame, const Statement* next) {
    if (IsBelowFloor(frame)) [[unlikely]]
        return next;
    return next->flat.run(frame, next);
}

// The target of an assignment of numbers, a member or where the statement may have one, is found before the numbers
// are combined: making the records on its way the variable's own may call out, which would cost the numbers their
// registers. Any other target is found after them, once they are known. Null where the member is not found.
HOT Value* TargetFirst(Value* locals, const FlatNumbers& flat) { return PlaceAt<true>(locals, flat.target, true); }

// The same for an assignment of numbers, which leaves a parameter by reference that names anything but a whole
// variable to AssignReferred (null), where no term is a call that might change what it names.
template <std::size_t layout>
HOT Value* NumbersTargetFirst(Value* locals, const FlatNumbers& flat) {
    if (flat.target.members) return MemberAt(locals, flat.target, true);
    Value& variable = At(locals, flat.target);
    if (variable.form != Form::Reference) [[likely]]
        return &variable;
    if (Value* const named = KeptWhole(variable)) [[likely]]
        return named;
    const ValueBody& reference = variable.Body();
    if (reference.bytes.size() == kItemsOffset + 1 && reference.anchor.variable && reference.anchor.IsLive())
        return reference.anchor.variable;
    return (layout & kCalls) ? &variable : nullptr;
}

// A statement with a call as a term tells where it runs, as the general road does before a call, and leaves a call
// that a debugger watches, which it may stop before, to the general road.
template <std::size_t layout>
HOT bool IsCalledHere(Frame& frame, const Statement* statement) {
    if constexpr ((layout & kCalls) != 0) {
        if (frame.interpreter->observer) return false;
        frame.entry.nextOffset = statement->offset + 1;
    }
    return true;
}

// An assignment of numbers into a parameter by reference that names an element of an array of numbers: the element
// is found once, read where the statement reads its target, and stored where it lies. No term is a call, which might
// change the array meanwhile. Anything else, a member not found among them, takes the general road. An element of
// the statement's own numbers, an int of ints or a double of doubles, is read and stored at the width that it has.
template <class Number, BuiltIn first, BuiltIn second, std::size_t layout>
[[gnu::noinline]] const Statement* AssignReferred(Frame& frame, const Statement* statement) {
    if constexpr ((layout & kCalls) == 0) {
        Value* const locals = frame.variables.data();
        const FlatNumbers& flat = statement->flat;
        constexpr bool isInt = std::is_same_v<Number, int>;
        const std::uint8_t* item;
        bool isPair;
        Value* const array = flat.target.members ? nullptr : ArrayReferred(At(locals, flat.target), item, isPair);
        if (!array) return GiveWay(statement);
        std::size_t offset = 0;
        Number result;
        if (array->type == (isInt ? kIntType : kDoubleType)) [[likely]] {
            if (!ReferredElementAt(array->Body(), item, isPair, sizeof(Number), offset)) return GiveWay(statement);
            Value element;
            element.type = array->type, element.form = isInt ? Form::Int : Form::Double;
            StoreAs(element.scalar, LoadAs<Number>(array->Body().bytes.data() + offset));
            if (!Combined<Number, first, second, layout>(locals, flat, result, &element, &frame))
                return GiveWay(statement);
            StoreAs(array->OwnBody().bytes.data() + offset, result);
            return Then(frame, statement + 1);
        }
        std::size_t width = 0;
        Value element;
        // Found and stored in this step, which the element's own roads would make a call each.
        if (ElementOfArray(*array, item, isPair, offset, width, element) &&
            Combined<Number, first, second, layout>(locals, flat, result, &element, &frame) &&
            StoredInElement(element, result)) {
            MoveNumber(array->OwnBody().bytes.data() + offset, element.scalar, width);
            return Then(frame, statement + 1);
        }
    }
    return GiveWay(statement);
}

template <class Number, BuiltIn first, BuiltIn second, std::size_t layout>
FLAT const Statement* AssignNumbers(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    constexpr Form form = std::is_same_v<Number, int> ? Form::Int : Form::Double;
    constexpr bool mayBeMember = (layout & (kMembers | kByKind | kSum)) != 0;
    if (!IsCalledHere<layout>(frame, statement)) return GiveWay(statement);
    Value* target = mayBeMember ? NumbersTargetFirst<layout>(locals, flat) : nullptr;
    if (mayBeMember && !target) [[unlikely]]
        return AssignReferred<Number, first, second, layout>(frame, statement);
    Number result;
    if (!Combined<Number, first, second, layout>(locals, flat, result, target, &frame)) return GiveWay(statement);
    if (!mayBeMember) target = &At(locals, flat.target);
    if ((layout & kFloats) && IsFloat(*target)) [[likely]] {
        StoreAs(target->scalar, static_cast<float>(result));
    } else if (target->form == form) [[likely]] {
        StoreAs(target->scalar, result);
    } else if (form == Form::Double ? !StoreWideNumber(*target, result)
                                    : !StoreNarrow(*target, static_cast<int>(result))) {
        return GiveWay(statement);
    }
    return Then(frame, statement + 1);
}

// The step of the general shape for an assignment of floats, apart, which AssignFloats goes on to by a jump.
template <BuiltIn first, BuiltIn second, std::size_t layout>
[[gnu::noinline]] FLAT const Statement* AssignFloatsApart(Frame& frame, const Statement* statement) {
    return AssignNumbers<double, first, second, layout>(frame, statement);
}

// A term of a statement of floats as AssignFloats reads it, in the variable where the term lies: the first a float of
// few digits, any other a double, an int or such a float, or a number of the statement's own; false for anything else.
template <std::size_t term, std::size_t layout>
HOT bool FloatsTermIn(const Value& variable, const FlatNumbers& flat, double& value) {
    if constexpr (term > 0 && (layout & kWithNumbers)) {
        value = LoadAs<double>(flat.numbers[term].scalar);
        return true;
    }
    if (term > 0 && variable.form == Form::Double) {
        value = variable.As<double>();
    } else if (term > 0 && variable.form == Form::Int) {
        value = variable.As<std::int32_t>();
    } else if (IsFloat(variable) && IsShortDecimal(variable.As<float>())) [[likely]] {
        value = variable.As<float>();
    } else {
        return false;
    }
    return true;
}

// The number of a statement of floats, of the terms that lie in `a`, `b` and `c` as FloatsTermIn reads them.
template <BuiltIn first, BuiltIn second, std::size_t layout>
HOT bool FloatsCombined(const Value& a, const Value& b, const Value& c, const FlatNumbers& flat, double& result) {
    double term;
    bool isFound = FloatsTermIn<0, layout>(a, flat, result);
    if constexpr (first != BuiltIn::None) {
        isFound = isFound && FloatsTermIn<1, layout>(b, flat, term) && OnNumbers<first>(result, term, result);
        if constexpr (second != BuiltIn::None)
            isFound = isFound && FloatsTermIn<2, layout>(c, flat, term) && OnNumbers<second>(result, term, result);
    }
    return isFound;
}

// The same where the statement's terms lie.
template <BuiltIn first, BuiltIn second, std::size_t layout>
HOT bool FloatsAt(Value* locals, const FlatNumbers& flat, double& result) {
    return FloatsCombined<first, second, layout>(At(locals, flat.terms[0]), At(locals, flat.terms[1]),
                                                 At(locals, flat.terms[2]), flat, result);
}

// The number of a statement of floats stored into its target, a variable that holds a float or a double; false for
// any other, which is left as it was.
HOT bool FloatsStored(Value& target, double result) {
    if (IsFloat(target)) [[likely]] {
        StoreAs(target.scalar, static_cast<float>(result));
    } else if (target.form == Form::Double) [[likely]] {
        StoreAs(target.scalar, result);
    } else {
        return false;
    }
    return true;
}

// An assignment of floats (`isOfFloats`) into a variable that holds a float or a double, of terms that FloatsTermIn
// finds. It calls nothing, so that its frame needs no room aligned for a double, and leaves anything else, a float of
// many digits among them, to the step of the general shape, which finds nothing that this has changed.
template <BuiltIn first, BuiltIn second, std::size_t layout>
FLAT const Statement* AssignFloats(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    double result;
    if (!FloatsAt<first, second, layout>(locals, flat, result)) [[unlikely]]
        return AssignFloatsApart<first, second, layout>(frame, statement);
    if (!FloatsStored(At(locals, flat.target), result)) [[unlikely]]
        return AssignFloatsApart<first, second, layout>(frame, statement);
    return Then(frame, statement + 1);
}

// A place of a copy as its step reads it: through a reference to a whole variable where the statement has a
// parameter by reference (`layout` kMembers), and as it lies otherwise.
template <std::size_t layout>
HOT Value& PlaceSeen(Value& place) {
    if constexpr (layout == kMembers) return WholeReferent(place);
    return place;
}

// The form of a variable that holds a number of `Number` as it is declared: an int, a double, a short or a byte.
template <class Number>
constexpr Form kFormOf = std::is_same_v<Number, int>            ? Form::Int
                         : std::is_same_v<Number, double>       ? Form::Double
                         : std::is_same_v<Number, std::int16_t> ? Form::Short
                                                                : Form::Byte;

// The bits of a number of `Number` as they lie, and stored as they were read. An int or a double moves through SSE
// registers, whose moves change no bit of it, so that the general ones are left to the places of a copy and its jump;
// a double as two halves, which need no room aligned for it on the native stack.
using FourBytes [[gnu::may_alias, gnu::aligned(1)]] = float;
struct Halves {
    float low, high;
};
template <class Number>
HOT auto BitsAt(const unsigned char* scalar) {
    if constexpr (sizeof(Number) == 8) {
        Halves bits{*reinterpret_cast<const FourBytes*>(scalar), *reinterpret_cast<const FourBytes*>(scalar + 4)};
        asm("" : "+x"(bits.low), "+x"(bits.high));
        return bits;
    } else if constexpr (sizeof(Number) == 4) {
        float bits = *reinterpret_cast<const FourBytes*>(scalar);
        asm("" : "+x"(bits));
        return bits;
    } else {
        return LoadAs<Number>(scalar);
    }
}
template <class Number, class Bits>
HOT void StoreBits(unsigned char* scalar, Bits bits) {
    if constexpr (sizeof(Number) == 8) {
        *reinterpret_cast<FourBytes*>(scalar) = bits.low;
        *reinterpret_cast<FourBytes*>(scalar + 4) = bits.high;
    } else if constexpr (sizeof(Number) == 4) {
        *reinterpret_cast<FourBytes*>(scalar) = bits;
    } else {
        StoreAs(scalar, bits);
    }
}

// The frame's variables, read afresh into the register that a step's jump is made through, so that a step that finds
// one place after another holds no register for them between.
HOT Value* VariablesOf(Frame& frame) {
    asm("" ::: "memory");
    Value* variables = frame.variables.data();
    asm("" : "+c"(variables));
    return variables;
}

// The whole variable whose address a reference keeps, where a step finds a place of another form than its own: null
// for anything else, which the step leaves to a road that reads the designation. The form is read again apart from
// the step's own reading, which then compares it where it lies.
HOT Value* NamedWhole(Value* place) {
    asm("" : "+r"(place));
    return place->form == Form::Reference ? KeptWhole(*place) : nullptr;
}

// Whether a variable holds a number of `Number` as it is declared: a float or a long is a scalar of its type.
template <class Number>
HOT bool HoldsFormOf(const Value& variable) {
    if constexpr (std::is_same_v<Number, float>) {
        return IsFloat(variable);
    } else if constexpr (std::is_same_v<Number, std::int64_t>) {
        return IsLong(variable);
    } else {
        return variable.form == kFormOf<Number>;
    }
}

// A float or a long where it lies converted into an int or a double, or a float into a long, a short or a byte, as
// the general road converts a number stored there: cut towards 0 into a long, whose low bits the narrower whole
// numbers keep, and a float rounded into a double as the operator commands read it.
template <class Number, class Source>
HOT Number ConvertedNumberAt(const unsigned char* scalar) {
    const Source number = LoadAs<Source>(scalar);
    if constexpr (std::is_same_v<Number, double>) {
        if constexpr (std::is_same_v<Source, float>) return RoundFloatToDouble(number);
        return static_cast<double>(number);
    } else if constexpr (std::is_same_v<Source, float>) {
        return static_cast<Number>(TruncateToLong(number));
    } else {
        return static_cast<std::int32_t>(number);
    }
}

// What CopyNumber leaves: an int copied into a double, which takes its double, as the step of a calculation stores
// it; anything else takes that step, on ints for a short or a byte, which converts it. A float or a long is left to
// the general road, which copies or cuts a float as it is where the step of a calculation would round it.
template <class Number, std::size_t layout, class Source = Number>
[[gnu::noinline]] FLAT const Statement* CopyNumberApart(Frame& frame, const Statement* statement) {
    if constexpr (std::is_same_v<Source, float> || std::is_same_v<Source, std::int64_t>) {
        return GiveWay(statement);
    } else if constexpr (std::is_same_v<Number, double>) {
        Value* const locals = frame.variables.data();
        const FlatNumbers& flat = statement->flat;
        const Value& source = PlaceSeen<layout>(At(locals, flat.terms[0]));
        Value& target = PlaceSeen<layout>(At(locals, flat.target));
        if (source.form == Form::Int && target.form == Form::Double) {
            StoreAs(target.scalar, static_cast<double>(source.As<std::int32_t>()));
            return Then(frame, statement + 1);
        }
    }
    using Steps = std::conditional_t<std::is_same_v<Number, double>, double, int>;
    return AssignNumbers<Steps, BuiltIn::None, BuiltIn::None, layout>(frame, statement);
}

// A plain copy of a number, from a variable or a number of the statement's own into a variable, where both hold the
// form that the step is for, as their declared types make them: an int or a double, or a short, a byte or a float
// copied from one declared the same (`narrowCopy`). Its bits are read where the source lies and written where the
// target lies, found after them, so that the step needs few more registers than its jump. A float or a long
// (`Source`, `narrowCopy`) read into an int or a double, or a float into a long, a short or a byte (`cutWidth`), is
// converted as ConvertedNumberAt converts it. Where the statement has a parameter by reference and no member (`layout`
// kMembers), a side of another form is looked through where it keeps the address of the whole variable that it names.
// A place of any other form is left to CopyNumberApart, which finds nothing changed and looks through a reference as
// the step of a calculation looks.
template <class Number, std::size_t layout, class Source = Number>
FLAT const Statement* CopyNumber(Frame& frame, const Statement* statement) {
    const FlatNumbers& flat = statement->flat;
    Value* source = &At(VariablesOf(frame), flat.terms[0]);
    if (!HoldsFormOf<Source>(*source)) [[unlikely]] {
        if (layout != kMembers || !(source = NamedWhole(source)) || !HoldsFormOf<Source>(*source))
            return CopyNumberApart<Number, layout, Source>(frame, statement);
    }
    const auto bits = [&] {
        if constexpr (std::is_same_v<Source, Number>)
            return BitsAt<Number>(source->scalar);
        else
            return ConvertedNumberAt<Number, Source>(source->scalar);
    }();
    Value* target = &At(VariablesOf(frame), flat.target);
    if (!HoldsFormOf<Number>(*target)) [[unlikely]] {
        if (layout != kMembers || !(target = NamedWhole(target)) || !HoldsFormOf<Number>(*target))
            return CopyNumberApart<Number, layout, Source>(frame, statement);
    }
    if constexpr (std::is_same_v<Source, Number>) {
        StoreBits<Number>(target->scalar, bits);
    } else {
        StoreAs(target->scalar, bits);
    }
    return Then(frame, statement + 1);
}

// Doubles combined into an int, which takes what they give cut towards 0, as a number stored into an int is.
template <BuiltIn first, BuiltIn second, std::size_t layout>
FLAT const Statement* AssignWhole(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    constexpr bool mayBeMember = (layout & (kMembers | kByKind | kSum)) != 0;
    if (!IsCalledHere<layout>(frame, statement)) return GiveWay(statement);
    Value* target = mayBeMember ? TargetFirst(locals, flat) : nullptr;
    double result;
    if ((mayBeMember && !target) || !Combined<double, first, second, layout>(locals, flat, result, target, &frame))
        return GiveWay(statement);
    if (!mayBeMember) target = &At(locals, flat.target);
    if (target->form != Form::Int) return GiveWay(statement);
    StoreAs(target->scalar, static_cast<std::int32_t>(TruncateToLong(result)));
    return Then(frame, statement + 1);
}

// The array that an assignment stores an element of, and the index from 1 of that element, by the layout.
template <std::size_t layout>
HOT bool TargetElement(Value* locals, const FlatNumbers& flat, Value*& whole, int& index) {
    if constexpr (layout & (kByKind | kSum)) {
        whole = &Referent(At(locals, flat.target));
        return IndexOfKind(locals, flat.bounds[0], flat.boundsBy[0], flat.columns[0], nullptr, flat.isByTwoIndexes,
                           *whole, index);
    }
    whole = &ArrayAt<(layout & kReferredArray) != 0>(locals, flat.target);
    return IndexAt<(layout & kTwoIndexes) != 0>(locals, flat, 0, *whole, index);
}

// An int stored into an element of an array of shorts or bytes, which keeps its low bits as their variables do, apart
// from the steps, which then keep their values in registers as they do for ints.
template <bool isByTwo, bool isByKind>
[[gnu::noinline, gnu::regparm(3)]] const Statement* StoreNarrowElement(Frame& frame, const Statement* statement,
                                                                       int value) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    int index;
    std::size_t offset;
    constexpr std::size_t layout = isByKind ? kByKind : isByTwo ? kTwoIndexes : 0;
    Value* found;
    if (!TargetElement<layout>(locals, flat, found, index)) return GiveWay(statement);
    Value& whole = *found;
    if (ElementOffset<std::int16_t>(whole, index, offset)) {
        StoreAs(whole.OwnBody().bytes.data() + offset, static_cast<std::int16_t>(value));
    } else if (ElementOffset<std::uint8_t>(whole, index, offset)) {
        StoreAs(whole.OwnBody().bytes.data() + offset, static_cast<std::uint8_t>(value));
    } else {
        return GiveWay(statement);
    }
    return Then(frame, statement + 1);
}

// A double stored into an element of an array of longs by a statement whose terms are read by what each is, converted
// as any number stored into a long is, apart from the steps, which then keep their values in registers as they do for
// doubles.
[[gnu::noinline]] const Statement* StoreLongElement(Frame& frame, const Statement* statement, double value) {
    Value* const locals = frame.variables.data();
    int index;
    std::size_t offset;
    Value* whole;
    if (!TargetElement<kByKind>(locals, statement->flat, whole, index) ||
        !ElementOffset<std::int64_t>(*whole, index, offset)) {
        return GiveWay(statement);
    }
    StoreAs(whole->OwnBody().bytes.data() + offset, LongOf(value));
    return Then(frame, statement + 1);
}

template <class Number, BuiltIn first, BuiltIn second, std::size_t layout>
FLAT const Statement* AssignElement(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    int index;
    std::size_t offset;
    Number result;
    Value* found;
    if (!TargetElement<layout>(locals, flat, found, index)) return GiveWay(statement);
    Value& whole = *found;
    if constexpr (std::is_same_v<Number, int>) {
        // Ints also go into shorts and bytes.
        if (!Combined<Number, first, second, layout>(locals, flat, result)) return GiveWay(statement);
        if (!ElementOffset<Number>(whole, index, offset)) [[unlikely]]
            return StoreNarrowElement<(layout & kTwoIndexes) != 0, (layout & (kByKind | kSum)) != 0>(frame, statement,
                                                                                                     result);
    } else if constexpr (layout & (kByKind | kSum)) {
        // Doubles also go into longs.
        if (!Combined<Number, first, second, layout>(locals, flat, result)) return GiveWay(statement);
        if (!ElementOffset<Number>(whole, index, offset)) [[unlikely]]
            return StoreLongElement(frame, statement, result);
    } else if (!ElementOffset<Number>(whole, index, offset) ||
               !Combined<Number, first, second, layout>(locals, flat, result)) {
        return GiveWay(statement);
    }
    StoreAs(whole.OwnBody().bytes.data() + offset, result);
    return Then(frame, statement + 1);
}

// Steps of no shape that has a run of its own, which RunFewSteps takes.
constexpr std::size_t kAnyShape = SIZE_MAX;

// Into a double, an int or a float, what the source's steps give: where they are two reads with numbers of their own,
// the first with `withFirst` of them, by their run (TwoReadsFound), and otherwise by RunFewSteps.
template <std::size_t withFirst = kAnyShape>
FLAT const Statement* AssignDouble(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    Value* target = PlaceAt<true>(locals, statement->flat.target, true);
    const std::vector<NumberStep>& steps = statement->call.operands[1].steps;
    double result;
    if (!target || (target->form != Form::Double && target->form != Form::Int && !IsFloat(*target)) ||
        !(withFirst == kAnyShape ? RunFewSteps(locals, steps, result)
                                 : TwoReadsFound<withFirst>(locals, steps, result))) {
        return GiveWay(statement);
    }
    if (target->form == Form::Double)
        StoreAs(target->scalar, result);
    else if (target->form == Form::Int)
        StoreAs(target->scalar, static_cast<std::int32_t>(TruncateToLong(result)));  // as Quick::AsInt cuts it
    else
        StoreAs(target->scalar, static_cast<float>(result));
    return Then(frame, statement + 1);
}

// What is stored into an element of three or more dimensions, as the layout takes it: a number of the statement's
// own, a variable that holds an int or a double, or what steps give; false where it is none of these.
bool DeepNumberOf(Value* locals, const Operand& operand, double& number) {
    if (operand.kind == Operand::QuickLiteral) {
        number = operand.quick.AsDouble();
        return true;
    }
    if (operand.kind != Operand::Variable) return RunFewSteps(locals, operand.steps, number);
    const Value& variable = Named(locals, operand.variable, operand.slot);
    if (variable.form == Form::Int) {
        number = variable.As<std::int32_t>();
        return true;
    }
    if (variable.form != Form::Double) return false;
    number = variable.As<double>();
    return true;
}

// An element of an array of three or more dimensions = a number, stored as AssignDouble stores it; the general road
// takes any index that is not found or leaves its dimension, and any array that holds another type or has another
// number of dimensions, and reports it.
FLAT const Statement* AssignDeepElement(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const Operand& source = statement->call.operands[1];
    const FlatNumbers::ElementTerm& element = statement->flat.elementTerms[0];
    Value& whole = Referent(At(locals, element.array));
    int index;
    std::size_t offset;
    if (!IndexOfKind(locals, element, whole, index)) return GiveWay(statement);
    // Into ints, a calculation that runs on ints first, which gives what its doubles would.
    if (int calculated; source.intShape != NumberStep::NotOfInts && ElementOffset<int>(whole, index, offset) &&
                        source.onInts(locals, source, calculated)) {
        StoreAs(whole.OwnBody().bytes.data() + offset, calculated);
        return Then(frame, statement + 1);
    }
    double result;
    if (!DeepNumberOf(locals, source, result)) return GiveWay(statement);
    if (ElementOffset<double>(whole, index, offset)) {
        StoreAs(whole.OwnBody().bytes.data() + offset, result);
    } else if (ElementOffset<int>(whole, index, offset)) {
        StoreAs(whole.OwnBody().bytes.data() + offset, static_cast<std::int32_t>(TruncateToLong(result)));
    } else {
        return GiveWay(statement);
    }
    return Then(frame, statement + 1);
}

// The same of a calculation whose steps run on ints first, into a variable that holds an int; the steps of doubles
// take any other.
// `isOfReads`: the steps have a run of their own (IntStepsRunFor), which they are run by.
template <bool isOfReads>
FLAT const Statement* AssignIntSteps(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    Value* target = PlaceAt<true>(locals, statement->flat.target, true);
    int result;
    const Operand& source = statement->call.operands[1];
    if (!target || target->form != Form::Int ||
        !(isOfReads ? source.onInts(locals, source, result) : RunIntSteps(locals, source, result)))
        return AssignDouble<>(frame, statement);
    StoreAs(target->scalar, result);
    return Then(frame, statement + 1);
}

// A do loop's tail, apart from the branches' steps, which then need no frame of their own.
[[gnu::noinline]] const Statement* DoEndApart(Frame& frame, const Statement* tail, bool again) {
    return Flow(frame, tail).DoEnd(again);
}

// Where a branch or a do loop's tail leads.
HOT const Statement* Decided(Frame& frame, const Statement* statement, bool truth) {
    if (statement->kind == Statement::Branch) [[likely]]
        return Flow(frame, statement).Branch(truth);
    return DoEndApart(frame, statement, truth);
}

// The same condition found alone, as a part of conditions joined by 或者 or 并且.
template <class Number, BuiltIn first, BuiltIn second, std::size_t layout>
DECIDE bool NumbersDecided(Value* locals, const FlatNumbers& flat, bool& truth) {
    Number holds;
    if (!Combined<Number, first, second, layout>(locals, flat, holds)) return false;
    truth = holds != 0;
    return true;
}

// A condition whose terms hold a call is given its frame, which the call is made through.
template <class Number, BuiltIn first, BuiltIn second, std::size_t layout>
FLAT const Statement* ConditionOfNumbers(Frame& frame, const Statement* statement) {
    Number holds;
    if (!IsCalledHere<layout>(frame, statement) ||
        !Combined<Number, first, second, layout>(frame.variables.data(), statement->flat, holds, nullptr, &frame))
        return GiveWay(statement);
    return Then(frame, Decided(frame, statement, holds != 0));
}

template <class Number, BuiltIn first, BuiltIn second, std::size_t layout>
FLAT_HEAD const Statement* WhileOfNumbers(Frame& frame, const Statement* head, MemBuffer::Pair* loop) {
    Number holds;
    if (!IsCalledHere<layout>(frame, head) ||
        !Combined<Number, first, second, layout>(frame.variables.data(), head->flat, holds, nullptr, &frame))
        return nullptr;
    return Flow(frame, head).While(loop, holds != 0);
}

// Statements on longs. Longs that a double holds exactly, and ints, shorts and bytes, give on longs what the
// operator commands give on their doubles, as long as every result is a long that a double holds exactly too: a step
// gives way where a long that it meets is not, or a divisor is 0, having changed nothing, and the general road
// calculates it. The operations are known only as the statement runs, so that each way has one step for each number
// of terms.

// Whether a double holds a long exactly, from -2 to the 53rd below 2 to the 53rd; only the high half is looked at.
HOT bool IsHeldExactly(std::int64_t number) {
    const auto high = static_cast<std::int32_t>(static_cast<std::uint64_t>(number) >> 32);
    return static_cast<std::uint32_t>((high >> 21) + 1) <= 1;
}

HOT bool IsInt(std::int64_t number) { return number == static_cast<std::int32_t>(number); }

// The long, int, short or byte that a variable holds, as a long; false for anything else, or where `isHeld`, a long
// that a double does not hold exactly.
template <bool isHeld = true>
HOT bool LongHeld(const Value& variable, std::int64_t& value) {
    if (variable.form == Form::Scalar && variable.type == kLongType) [[likely]] {
        value = variable.As<std::int64_t>();
        return !isHeld || IsHeldExactly(value);
    }
    int whole;
    if (!WholeIn(variable, whole)) return false;
    value = whole;
    return true;
}

// A term that is a parameter by reference, read through it apart where it names a whole variable.
[[gnu::noinline]] bool LongReferredApart(Value* locals, const FlatNumbers::Place& place, std::int64_t& value) {
    Value& variable = At(locals, place);
    return variable.form == Form::Reference && LongHeld(Referent(variable), value);
}

// An element of an array of longs, ints, bytes or shorts, read by what it is, in place: a long first, and any other
// by its array's type, looked at once.
HOT bool LongElementOfKind(Value* locals, const FlatNumbers::ElementTerm& element, std::int64_t& value) {
    int index;
    const Value& whole = Referent(At(locals, element.array));
    if (!IndexOfKind(locals, element, whole, index)) return false;
    std::size_t offset;
    if (ElementOffset<std::int64_t>(whole, index, offset)) [[likely]] {
        value = LoadAs<std::int64_t>(whole.Body().bytes.data() + offset);
        return IsHeldExactly(value);
    }
    if (whole.form != Form::Array) return false;
    const unsigned number = index - 1u;
    const std::size_t size = whole.Body().bytes.size();
    const std::uint8_t* const bytes = whole.Body().bytes.data();
    switch (whole.type) {
    case kIntType:
        if (number >= size / sizeof(std::int32_t)) return false;
        value = LoadAs<std::int32_t>(bytes + std::size_t{number} * sizeof(std::int32_t));
        return true;
    case kShortType:
        if (number >= size / sizeof(std::int16_t)) return false;
        value = LoadAs<std::int16_t>(bytes + std::size_t{number} * sizeof(std::int16_t));
        return true;
    case kByteType:
        if (number >= size) return false;
        value = bytes[number];
        return true;
    default: return false;
    }
}

// `isHeld` as LongHeld takes it, for a variable that the term lies in.
template <std::size_t term, bool isHeld = true>
HOT bool LongTerm(Value* locals, const FlatNumbers& flat, std::int64_t& value) {
    if (const std::uint8_t kind = flat.kinds[term])
        return LongElementOfKind(locals, flat.elementTerms[kind - 1], value);
    return LongHeld<isHeld>(At(locals, flat.terms[term]), value) || LongReferredApart(locals, flat.terms[term], value);
}

// A sum, difference, product, whole quotient or remainder of two longs that a double holds exactly; false where the
// result is a long that a double does not hold exactly, or the divisor of a quotient or remainder is 0. Ints are
// multiplied and divided with no call.
HOT bool OnLongs(BuiltIn operation, std::int64_t a, std::int64_t b, std::int64_t& result) {
    switch (operation) {
    case BuiltIn::Add: result = a + b; break;
    case BuiltIn::Subtract: result = a - b; break;
    case BuiltIn::Multiply:
        if (IsInt(a) && IsInt(b)) {
            result = std::int64_t{static_cast<std::int32_t>(a)} * static_cast<std::int32_t>(b);
        } else if (__builtin_mul_overflow(a, b, &result)) {
            return false;
        }
        break;
    case BuiltIn::DivideWhole:
        // Cut towards 0, as the command cuts the quotient of their doubles.
        if (b == 0) return false;
        result = IsInt(a) && IsInt(b) && b != -1 ? static_cast<std::int32_t>(a) / static_cast<std::int32_t>(b) : a / b;
        break;
    case BuiltIn::Remainder:
        // With the sign of the dividend, as the command's; a dividend that a double holds exactly leaves a remainder
        // that one holds too.
        if (b == 0) return false;
        result = IsInt(a) && IsInt(b) && b != -1 ? static_cast<std::int32_t>(a) % static_cast<std::int32_t>(b) : a % b;
        return true;
    default: return false;  // a division or comparison, which the decoder lays out on doubles
    }
    return IsHeldExactly(result);
}

// The first two terms are combined by `operation` where the step was made for it, as IntsCombined combines them.
template <std::size_t count, BuiltIn operation = BuiltIn::None>
HOT bool LongsCombined(Value* locals, const FlatNumbers& flat, std::int64_t& result) {
    if constexpr (count == 1) {
        return LongTerm<0>(locals, flat, result);
    } else {
        constexpr bool isMade = operation != BuiltIn::None;
        std::int64_t a, b;
        if (!LongTerm<0>(locals, flat, a) || !LongTerm<1>(locals, flat, b)) return false;
        if constexpr (count == 2) {
            return OnLongs(isMade ? operation : flat.first, a, b, result);
        } else {
            std::int64_t c;
            if (!LongTerm<2>(locals, flat, c)) return false;
            if (!isMade && flat.isSecondFirst)
                return OnLongs(flat.second, b, c, b) && OnLongs(flat.first, a, b, result);
            return OnLongs(isMade ? operation : flat.first, a, b, result) && OnLongs(flat.second, result, c, result);
        }
    }
}

// Apart, for terms that an int does not hold, so that the steps keep their ints in registers.
template <std::size_t count, BuiltIn operation = BuiltIn::None>
[[gnu::noinline]] bool LongsCombinedApart(Value* locals, const FlatNumbers& flat, std::int64_t& result) {
    return LongsCombined<count, operation>(locals, flat, result);
}

// A term that an int holds, as most longs do: an int, short or byte, a long that an int holds, or such an element of
// an array of ints or longs; false for anything else, which the steps read as longs apart.
template <std::size_t term>
HOT bool IntTerm(Value* locals, const FlatNumbers& flat, int& value) {
    if (const std::uint8_t kind = flat.kinds[term]) {
        std::int64_t whole;
        if (!LongElementOfKind(locals, flat.elementTerms[kind - 1], whole) || !IsInt(whole)) return false;
        value = static_cast<std::int32_t>(whole);
        return true;
    }
    const Value& variable = At(locals, flat.terms[term]);
    return IntOfLong(variable, value) || WholeIn(variable, value);
}

// A sum, difference, product, whole quotient or remainder of two ints as a long, which a double holds exactly but for a
// product; false where a product is one that a double does not hold exactly, or the divisor of a quotient or
// remainder is 0.
HOT bool OnIntsAsLong(BuiltIn operation, std::int32_t a, std::int32_t b, std::int64_t& result) {
    switch (operation) {
    case BuiltIn::Add: result = std::int64_t{a} + b; return true;
    case BuiltIn::Subtract: result = std::int64_t{a} - b; return true;
    case BuiltIn::Multiply: result = std::int64_t{a} * b; return IsHeldExactly(result);
    case BuiltIn::DivideWhole:
        if (b == 0) return false;
        result = b == -1 ? -std::int64_t{a} : a / b;  // the least int over -1 is a long
        return true;
    case BuiltIn::Remainder:
        if (b == 0) return false;
        result = b == -1 ? 0 : a % b;  // with no trap for the least int
        return true;
    default: return false;
    }
}

// Longs combined where each term, and what the first operation gives, is one that an int holds; false for anything
// else, which LongsCombinedApart then combines. The first two terms are combined by `operation` where the step was
// made for it, which a step of three whose last two are combined first never is.
template <std::size_t count, BuiltIn operation = BuiltIn::None>
HOT bool IntsCombined(Value* locals, const FlatNumbers& flat, std::int64_t& result) {
    int a, b;
    if (!IntTerm<0>(locals, flat, a)) return false;
    if constexpr (count == 1) {
        result = a;
        return true;
    } else if (!IntTerm<1>(locals, flat, b)) {
        return false;
    } else if constexpr (count == 2) {
        return OnIntsAsLong(operation == BuiltIn::None ? flat.first : operation, a, b, result);
    } else {
        int c;
        if (!IntTerm<2>(locals, flat, c)) return false;
        if (operation == BuiltIn::None && flat.isSecondFirst) {
            return OnIntsAsLong(flat.second, b, c, result) && IsInt(result) &&
                   OnIntsAsLong(flat.first, a, static_cast<std::int32_t>(result), result);
        }
        return OnIntsAsLong(operation == BuiltIn::None ? flat.first : operation, a, b, result) && IsInt(result) &&
               OnIntsAsLong(flat.second, static_cast<std::int32_t>(result), c, result);
    }
}

// A sum or difference is as quick on longs as on ints, and is found on longs at once, so that a long that has left
// the ints, as the sums that longs are kept for do, is not read twice; the other operations are quicker on ints.
template <std::size_t count, BuiltIn operation = BuiltIn::None>
HOT bool LongsFound(Value* locals, const FlatNumbers& flat, std::int64_t& result) {
    if constexpr (operation == BuiltIn::Add || operation == BuiltIn::Subtract)
        return LongsCombined<count, operation>(locals, flat, result);
    return IntsCombined<count, operation>(locals, flat, result) ||
           LongsCombinedApart<count, operation>(locals, flat, result);
}

// Of three terms, the one compared with what the other two give, where each term is one that an int holds, as most
// longs are; false for anything else, which SidesOfThree then takes.
HOT bool SidesOnInts(Value* locals, const FlatNumbers& flat, std::int64_t& a, std::int64_t& b) {
    int x, y, z;
    if (!IntTerm<0>(locals, flat, x) || !IntTerm<1>(locals, flat, y) || !IntTerm<2>(locals, flat, z)) return false;
    if (flat.isSecondFirst) {
        a = x;
        return OnIntsAsLong(flat.second, y, z, b);
    }
    b = z;
    return OnIntsAsLong(flat.first, x, y, a);
}

// The same for any longs that a double holds exactly, as the steps on doubles compare them; false where a long that
// the steps meet, or what they give, is one that a double does not hold.
[[gnu::noinline]] bool SidesOfThree(Value* locals, const FlatNumbers& flat, std::int64_t& a, std::int64_t& b) {
    std::int64_t c;
    if (!LongTerm<0>(locals, flat, a) || !LongTerm<1>(locals, flat, b) || !LongTerm<2>(locals, flat, c)) return false;
    if (flat.isSecondFirst) return OnLongs(flat.second, b, c, b);
    if (!OnLongs(flat.first, a, b, a)) return false;
    b = c;
    return true;
}

// How the terms of a comparison of two on longs lie, chosen when its routine is made: where they are places, a
// place and a number of the statement's own that an int holds, or read by what each is.
enum class LongTerms { Placed, WithNumber, ByKind };

template <std::size_t count, BuiltIn comparison, LongTerms terms = LongTerms::ByKind>
DECIDE HOT bool LongsCompared(Value* locals, const FlatNumbers& flat, bool& holds);

// Apart, for a first term that is no long that an int holds, so that the step keeps its few registers.
template <BuiltIn comparison>
[[gnu::noinline]] bool LongsComparedApart(Value* locals, const FlatNumbers& flat, bool& holds) {
    return LongsCompared<2, comparison, LongTerms::Placed>(locals, flat, holds);
}

// A condition on longs, by the comparison that it was made for, which comes last. Two terms are compared exactly
// whatever longs they hold, as the command compares integers: a long that an int holds with a number of the
// statement's own as two ints.
template <std::size_t count, BuiltIn comparison, LongTerms terms>
DECIDE HOT bool LongsCompared(Value* locals, const FlatNumbers& flat, bool& holds) {
    std::int64_t a, b;
    if constexpr (terms == LongTerms::WithNumber) {
        const Value& variable = At(locals, flat.terms[0]);
        const auto low = LoadAs<std::int32_t>(variable.scalar);
        if (variable.form != Form::Scalar || variable.type != kLongType ||
            LoadAs<std::int32_t>(variable.scalar + 4) != low >> 31) [[unlikely]] {
            return LongsComparedApart<comparison>(locals, flat, holds);
        }
        holds = Holds(comparison, OrderOf(low, flat.numbers[1].As<std::int32_t>()));
        return true;
    } else if constexpr (count == 3) {
        if (!SidesOnInts(locals, flat, a, b) && !SidesOfThree(locals, flat, a, b)) return false;
    } else if constexpr (terms == LongTerms::ByKind) {
        if (!LongTerm<0, false>(locals, flat, a) || !LongTerm<1, false>(locals, flat, b)) return false;
    } else {
        const auto found = [&](std::size_t term, std::int64_t& value) {
            return LongHeld<false>(At(locals, flat.terms[term]), value) ||
                   LongReferredApart(locals, flat.terms[term], value);
        };
        if (!found(0, a) || !found(1, b)) return false;
    }
    holds = Holds(comparison, OrderOf(a, b));
    return true;
}

// Into a variable or member declared a long, or what a parameter by reference names; of two terms, by the operation
// that the step was made for, if one was.
template <std::size_t count, BuiltIn operation = BuiltIn::None>
FLAT const Statement* AssignLongs(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    Value* const target = TargetFirst(locals, flat);
    std::int64_t result;
    if (!target || !LongsFound<count, operation>(locals, flat, result) || target->form != Form::Scalar ||
        target->type != kLongType) {
        return GiveWay(statement);
    }
    StoreAs(target->scalar, result);
    return Then(frame, statement + 1);
}

// A long where it lies, or an int widened; false for anything else, which AssignLongs reads.
HOT bool LongOrIntAt(const Value& variable, std::int64_t& value) {
    if (variable.form == Form::Scalar && variable.type == kLongType) [[likely]] {
        value = variable.As<std::int64_t>();
        return true;
    }
    if (variable.form != Form::Int) return false;
    value = variable.As<std::int32_t>();
    return true;
}

// Whether a long lies within 2^52 of 0, as most do: a high half that is its sign's below its 21st bit lies below 2^21
// once 2^20 is added to it.
HOT bool IsBelowHalfOfExactly(std::uint32_t high) { return high + (std::uint32_t{1} << 20) < std::uint32_t{1} << 21; }

HOT bool IsBelowHalfOfExactly(std::int64_t number) {
    return IsBelowHalfOfExactly(static_cast<std::uint32_t>(static_cast<std::uint64_t>(number) >> 32));
}

template <BuiltIn operation>
[[gnu::noinline]] FLAT const Statement* AssignLongsApart(Frame& frame, const Statement* statement) {
    return AssignLongs<2, operation>(frame, statement);
}

// A long stored into a variable that holds a long, and the next statement's step; anything else that the variable
// holds is left to `apart`, which finds nothing changed.
template <typename Apart>
[[gnu::always_inline]] inline const Statement* LongStoredInto(Frame& frame, const Statement* statement, Value& target,
                                                              std::int64_t value, Apart apart) {
    if (target.form != Form::Scalar || target.type != kLongType) [[unlikely]]
        return apart(frame, statement);
    StoreAs(target.scalar, value);
    return Then(frame, statement + 1);
}

// Which term of a sum or difference of two placed longs is its target, if one is.
enum class Onto { None, First, Second };

// A sum or difference of two terms that are variables or numbers of the statement's own, into a variable, where each
// lies: longs and ints, with the target a long, are added or taken away here where the first and what they give lie
// within 2^52 of 0, so that the second lies within 2^53 and a double holds each of the three exactly (a sum or
// difference that wraps past a long's range lies far beyond), and anything else, such as a larger long, a reference
// or a short, is left to AssignLongs, which gives the same. The first is looked at before the second is read and the
// target found after the result, so that the few values stay in registers. A term that is the target (`onto`, as in
// `total = total + step` or `total = step + total`) is the target found: it is taken only where it holds a long, and
// read again once the other is known.
template <BuiltIn operation, Onto onto>
FLAT const Statement* AssignPlacedLongs(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    Value& first = At(locals, flat.terms[0]);
    Value& second = At(locals, flat.terms[1]);
    std::int64_t a, b;
    const bool isFirstFound = onto == Onto::First
                                  ? IsLong(first) && IsBelowHalfOfExactly(LoadAs<std::uint32_t>(first.scalar + 4))
                                  : LongOrIntAt(first, a) && IsBelowHalfOfExactly(a);
    if (!isFirstFound || !(onto == Onto::Second ? IsLong(second) : LongOrIntAt(second, b))) [[unlikely]]
        return AssignLongsApart<operation>(frame, statement);
    if constexpr (onto == Onto::First) a = LoadAs<std::int64_t>(first.scalar);
    if constexpr (onto == Onto::Second) b = LoadAs<std::int64_t>(second.scalar);
    // On bits, so that a long far from 0 wraps rather than overflows.
    const auto x = static_cast<std::uint64_t>(a), y = static_cast<std::uint64_t>(b);
    const auto result = static_cast<std::int64_t>(operation == BuiltIn::Add ? x + y : x - y);
    if (!IsBelowHalfOfExactly(result)) [[unlikely]]
        return AssignLongsApart<operation>(frame, statement);
    if constexpr (onto == Onto::None)
        return LongStoredInto(frame, statement, At(locals, flat.target), result, AssignLongsApart<operation>);
    StoreAs((onto == Onto::First ? first : second).scalar, result);
    return Then(frame, statement + 1);
}

// The step of a sum or difference of two placed longs by `operation`, by which of its terms is the target.
template <BuiltIn operation>
FlatNumbers::Run PlacedLongsBy(Onto onto) {
    switch (onto) {
    case Onto::First: return &AssignPlacedLongs<operation, Onto::First>;
    case Onto::Second: return &AssignPlacedLongs<operation, Onto::Second>;
    default: return &AssignPlacedLongs<operation, Onto::None>;
    }
}

// What CopyLong leaves: an int, a short or a byte widened into a long as CopyLong widens them, or a long copied as it
// lies, into a variable that holds a long; anything else takes the step of one term, which reads through a reference.
[[gnu::noinline]] FLAT const Statement* CopyLongApart(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    const Value& source = At(locals, flat.terms[0]);
    std::int64_t value;
    if (int whole; WholeIn(source, whole)) {
        value = whole;
    } else if (IsLong(source)) {
        value = source.As<std::int64_t>();
    } else {
        return AssignLongs<1>(frame, statement);
    }
    return LongStoredInto(frame, statement, At(locals, flat.target), value, AssignLongs<1>);
}

// A variable declared a long copied into another, bit for bit as the general road copies it, or one declared an int,
// a short or a byte (`isWidened`) widened into it, an int and a short by their sign, each looked at for what it was
// declared, both places found at once; anything else is left to CopyLongApart, which reads through a reference.
template <bool isWidened>
FLAT const Statement* CopyLong(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    const Value& source = At(locals, flat.terms[0]);
    Value& target = At(locals, flat.target);
    std::int64_t value;
    if (!isWidened) {
        if (!IsLong(source)) [[unlikely]]
            return CopyLongApart(frame, statement);
        value = source.As<std::int64_t>();
    } else if (source.form == Form::Int) [[likely]] {
        value = source.As<std::int32_t>();
    } else if (source.form == Form::Short) {
        value = source.As<std::int16_t>();
    } else if (source.form == Form::Byte) {
        value = source.As<std::uint8_t>();
    } else {
        return CopyLongApart(frame, statement);
    }
    return LongStoredInto(frame, statement, target, value, CopyLongApart);
}

template <std::size_t count>
FLAT const Statement* AssignLongElement(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    Value* whole;
    int index;
    std::size_t offset;
    std::int64_t result;
    if (!TargetElement<kByKind>(locals, flat, whole, index) || !ElementOffset<std::int64_t>(*whole, index, offset) ||
        !LongsFound<count>(locals, flat, result)) {
        return GiveWay(statement);
    }
    StoreAs(whole->OwnBody().bytes.data() + offset, result);
    return Then(frame, statement + 1);
}

// A counting head's pass, given its number of passes, whose variable, if it has one, is declared an int, or else may
// be any other number.
template <bool mayBeMember, bool mayBeNarrow>
HOT const Statement* CountPasses(Frame& frame, const Statement* head, MemBuffer::Pair* loop, int passes) {
    const FlatNumbers& flat = head->flat;
    if (!flat.hasTarget) [[unlikely]]
        return Flow(frame, head).Counter(loop, passes, Adjusting<true>(nullptr));
    Value* variable = PlaceAt<mayBeMember>(frame.variables.data(), flat.target, true);
    if (mayBeMember && !variable) return nullptr;
    if (!mayBeNarrow || variable->form == Form::Int) {
        if (variable->form != Form::Int) return nullptr;
        return Flow(frame, head).Counter(loop, passes, Adjusting<true>(variable));
    }
    if (variable->form == Form::Short || variable->form == Form::Byte)
        return Flow(frame, head).Counter(loop, passes, AdjustingNarrowly(variable));
    if (IsFloat(*variable)) return Flow(frame, head).Counter(loop, passes, AdjustingFloat(variable));
    if (!IsWideNumber(*variable)) return nullptr;
    return Flow(frame, head).Counter(loop, passes, Adjusting<false>(variable));
}

// A counting head of a number of passes that is its own, or else read where it lies.
template <bool mayBeMember, bool isOwnCount, bool mayBeNarrow>
FLAT_HEAD const Statement* CounterOfInts(Frame& frame, const Statement* head, MemBuffer::Pair* loop) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = head->flat;
    int passes = 0;  // which a checked build cannot tell is set where it is read
    if (isOwnCount) {
        passes = flat.numbers[0].As<int>();
    } else if (!NumberAt<mayBeMember>(locals, flat.terms[0], passes)) {
        return nullptr;
    }
    return CountPasses<mayBeMember, mayBeNarrow>(frame, head, loop, passes);
}

// A counting head whose number of passes is the count of the members of a variable, as the command that counts them
// finds it where it lies, or where it is a reference to a whole one, there: an array's elements, or -1 for anything
// else. Any other reference takes the command's road.
template <bool mayBeMember, bool mayBeNarrow>
FLAT_HEAD const Statement* CounterOfMembers(Frame& frame, const Statement* head, MemBuffer::Pair* loop) {
    const Value& counted = Referent(At(frame.variables.data(), head->flat.terms[0]));
    if (counted.form == Form::Reference) return nullptr;
    const bool isOfOne = counted.IsArray() && counted.Body().dimensions.size() == 1 &&
                         counted.Body().dimensions[0] <= std::uint32_t{INT_MAX};
    const int passes = isOfOne ? static_cast<int>(counted.Body().dimensions[0]) : MemberCount(counted);
    return CountPasses<mayBeMember, mayBeNarrow>(frame, head, loop, passes);
}

// A head's target that is held (`isHeld`), as TargetAlone reads one: on a pass after the first, what the pass before
// it read, and otherwise as the heads of ints read it, kept for the next pass where no debugger watches.
template <bool mayBeMember>
HOT bool HeldBoundAt(Frame& frame, const Statement* head, MemBuffer::Pair* loop, int& target) {
    Frame::HeldTarget& held = frame.heldTarget;
    if (held.head == head && loop) {
        target = held.value;
        return true;
    }
    if (!BoundAt<mayBeMember>(frame.variables.data(), head->flat, 0, target)) return false;
    if (frame.flatStackFloor != kObservedFloor) [[likely]]
        held = {head, target};
    return true;
}

// A For head of ints; one whose target is held (`isHeld`) takes it as HeldBoundAt finds it.
template <BuiltIn first, BuiltIn second, std::size_t layout, bool isHeld = false>
FLAT_HEAD const Statement* ForOfInts(Frame& frame, const Statement* head, MemBuffer::Pair* loop) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = head->flat;
    constexpr bool mayBeMember = (layout & kMembers) != 0;
    Value* variable = flat.hasTarget ? PlaceAt<mayBeMember>(locals, flat.target, true) : nullptr;
    if (mayBeMember && flat.hasTarget && !variable) return nullptr;
    int start = 0, target, step;  // taken by value, which a checked build cannot tell is set first
    if (!Combined<int, first, second, layout>(locals, flat, start) ||
        !(isHeld ? HeldBoundAt<mayBeMember>(frame, head, loop, target)
                 : BoundAt<mayBeMember>(locals, flat, 0, target)) ||
        !BoundAt<mayBeMember>(locals, flat, 1, step)) {
        return nullptr;
    }
    return Counting(variable,
                    [=, &frame](auto adjust) { return Flow(frame, head).For(loop, start, target, step, adjust); });
}

// A head's target or step that a long, a float or a double holds, converted as ConvertedBound converts it: a float or
// a double within the ints found where it lies, once, and anything else by ConvertedBound.
template <bool mayBeMember>
HOT bool ConvertedAt(Value* locals, const FlatNumbers::Calculation& by, int& value) {
    if (const Value* variable = PlaceAt<mayBeMember>(locals, by.at, false)) {
        if (variable->form == Form::Double) {
            if (IntOfReal(variable->As<double>(), value)) return true;
        } else if (IsFloat(*variable) && IntOfReal(variable->As<float>(), value)) {
            return true;
        }
    }
    return ConvertedBound(locals, by, value);
}

// Where a head's step that is a number of its own lies among its numbers, which hold the terms, then the bounds.
constexpr std::size_t kOwnStep = 4;

// A head's target or step where the head may have one that is converted (`hasConverted`), which is then found first;
// a head with none reads its bounds as the heads of ints do.
template <bool mayBeMember, bool hasConverted>
HOT bool HeadBoundAt(Value* locals, const FlatNumbers& flat, std::size_t bound, int& value) {
    const FlatNumbers::Calculation& by = flat.boundsBy[bound];
    if (hasConverted && by.converted) return ConvertedAt<mayBeMember>(locals, by, value);
    return BoundAt<mayBeMember>(locals, flat, bound, value);
}

// A head whose start is of one term, and whose variable is declared any number but an int, or whose target or step a
// long, a float or a double holds (`for f = 1.0, limit, 2`), by every road that its start and bounds may take. The
// variable is adjusted in place by what it holds, which is what it was declared with: a float, a double, a short or a
// byte, and an int or a long as ever. Apart, for the heads whose passes ForOfWide cannot take alone.
template <bool mayBeMember, bool hasConverted>
[[gnu::regparm(3), gnu::noinline]] const Statement* ForOfWideApart(Frame& frame, const Statement* head,
                                                                   MemBuffer::Pair* loop) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = head->flat;
    Value* variable = flat.hasTarget ? PlaceAt<mayBeMember>(locals, flat.target, true) : nullptr;
    if (mayBeMember && flat.hasTarget && !variable) return nullptr;
    int start = 0, target = 0, step = 0;  // which a checked build cannot tell are set where they are read
    if (!NumberAt<mayBeMember>(locals, flat.terms[0], start) ||
        !HeadBoundAt<mayBeMember, hasConverted>(locals, flat, 0, target) ||
        !HeadBoundAt<mayBeMember, hasConverted>(locals, flat, 1, step)) {
        return nullptr;
    }
    const Flow flow(frame, head);
    if (!variable || variable->form == Form::Int) return flow.For(loop, start, target, step, Adjusting<true>(variable));
    if (IsFloat(*variable)) return flow.For(loop, start, target, step, AdjustingFloatInRegisters(variable));
    if (variable->form == Form::Double) return flow.For(loop, start, target, step, AdjustingDouble(variable));
    if (variable->form == Form::Short || variable->form == Form::Byte)
        return flow.For(loop, start, target, step, AdjustingNarrowly(variable));
    if (!IsWideNumber(*variable)) return nullptr;
    return flow.For(loop, start, target, step, Adjusting<false>(variable));
}

// A float or a double cut to its whole number by the instruction, where it lies, which gives INT_MIN for what lies
// beyond the ints and for NaN: such a number, and the few that are cut to INT_MIN itself, are for IntOfReal to tell
// apart. No double is held in a register of the step's own, so that its frame needs no aligned room for one.
template <class Real>
HOT std::int32_t CutByInstruction(const Value& variable) {
    using Held [[gnu::aligned(1), gnu::may_alias]] = Real;
    const Held& held = *reinterpret_cast<const Held*>(variable.scalar);
    std::int32_t cut;
    if constexpr (std::is_same_v<Real, double>) {
        asm("cvttsd2si %1, %0" : "=r"(cut) : "m"(held));
    } else {
        asm("cvttss2si %1, %0" : "=r"(cut) : "m"(held));
    }
    return cut;
}

// A head's target or step as ForOfWide reads it alone: an int, a short or a byte where it lies, or where the bound is
// converted, a float or a double that the instruction cuts into the ints; false for anything else, such as a
// calculation, a long or a reference, which ForOfWideApart reads. Nothing here calls out, so that the bounds stay in
// registers.
template <bool mayBeMember, bool hasConverted>
HOT bool BoundAlone(Value* locals, const FlatNumbers& flat, std::size_t bound, int& value) {
    const FlatNumbers::Calculation& by = flat.boundsBy[bound];
    if (hasConverted && by.converted) {
        const Value* variable = PlaceAt<mayBeMember>(locals, by.at, false);
        if (mayBeMember && !variable) return false;
        if (variable->form == Form::Double) {
            value = CutByInstruction<double>(*variable);
        } else if (IsFloat(*variable)) {
            value = CutByInstruction<float>(*variable);
        } else {
            return false;
        }
        return value != INT_MIN;
    }
    const Value* variable = PlaceAt<mayBeMember>(locals, flat.bounds[bound], false);
    return (!mayBeMember || variable) && WholeIn(*variable, value);
}

// A head's target as ForOfWide reads it: where the target is held (`isHeld`), on a pass after the first, what the
// pass before it read, and otherwise where it lies, which is then kept for the next pass. Where a debugger watches,
// which may change any variable at a stop, nothing is kept, so that each pass reads its target. A held target that
// is a member may lie in a head that is otherwise read as one with none (`ChooseWideHead`).
template <bool mayBeMember, bool hasConverted, bool isHeld>
HOT bool TargetAlone(Frame& frame, const Statement* head, MemBuffer::Pair* loop, int& target) {
    Frame::HeldTarget& held = frame.heldTarget;
    if (isHeld && held.head == head && loop) {
        target = held.value;
        return true;
    }
    constexpr bool mayTargetBeMember = mayBeMember || isHeld;
    if (!BoundAlone<mayTargetBeMember, hasConverted>(frame.variables.data(), head->flat, 0, target)) return false;
    if (isHeld && frame.flatStackFloor != kObservedFloor) [[likely]]
        held = {head, target};
    return true;
}

// Which way a head's step that is an int of its own goes, known as the head is made; None where the step is read.
enum class OwnStep : std::uint8_t { None, Up, Down };

// The passes of such a head that it takes alone, with its start and bounds where they lie (`for f = 1.0, limit, 2`).
// A start or step that is an int of the head's own (`isOwnStart`, `ownStep`) is taken as it lies, and the start,
// which counts only on the first pass, only then: reading it finds nothing that anyone could see. Where the variable
// is declared a float (`isFloatFirst`), a float is looked for first. Any other shape of start, bound or variable goes
// to ForOfWideApart, which finds nothing that this has changed.
template <OwnStep ownStep, bool mayBeMember, bool isOwnStart, bool hasConverted, bool isHeld, bool isFloatFirst>
FLAT_HEAD const Statement* ForOfWide(Frame& frame, const Statement* head, MemBuffer::Pair* loop) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = head->flat;
    // A head whose variable is declared a float has a variable. A variable that may be a member is found first, as
    // the command finds it; any other where it lies once the bounds are read, so that its place is held in no register
    // while they are.
    const bool hasTarget = isFloatFirst || flat.hasTarget;
    Value* variable = mayBeMember && hasTarget ? PlaceAt<mayBeMember>(locals, flat.target, true) : nullptr;
    int start = 0, target = 0, step = 0;  // which a checked build cannot tell are set where they are read
    if (isOwnStart) {
        if (!loop) start = flat.numbers[0].As<int>();
    }
    const Value* first = isOwnStart ? nullptr : PlaceAt<mayBeMember>(locals, flat.terms[0], false);
    const bool isAlone = (!mayBeMember || !hasTarget || variable) &&
                         (isOwnStart || ((!mayBeMember || first) && WholeIn(*first, start))) &&
                         TargetAlone<mayBeMember, hasConverted, isHeld>(frame, head, loop, target) &&
                         (ownStep != OwnStep::None || BoundAlone<mayBeMember, hasConverted>(locals, flat, 1, step));
    if (!isAlone) [[unlikely]]
        return ForOfWideApart<mayBeMember, hasConverted>(frame, head, loop);
    // An own step is read once the bounds are, so that it is held in no register while they are read.
    if (ownStep != OwnStep::None) step = flat.numbers[kOwnStep].As<int>();
    if (!mayBeMember && hasTarget) variable = &At(locals, flat.target);
    constexpr int direction = ownStep == OwnStep::Up ? 1 : ownStep == OwnStep::Down ? -1 : 0;
    // A flow of each pass's own, which lies in registers: one kept for all of them lies in memory, written by a
    // vector instruction for which the frame is realigned.
    const auto pass = [ =, &frame ](auto adjust) __attribute__((always_inline)) {
        return Flow(frame, head).For<direction>(loop, start, target, step, adjust);
    };
    // By its type first, which tells a float from every number that the other ways take. Anything else that a
    // variable declared a float holds, such as a reference, is for the head apart, so that this keeps one way alone.
    if constexpr (isFloatFirst) {
        if (variable->type != kFloatType || variable->form != Form::Scalar) [[unlikely]]
            return ForOfWideApart<mayBeMember, hasConverted>(frame, head, loop);
        return pass(AdjustingFloatInRegisters(variable));
    }
    if (!variable || variable->form == Form::Int) return pass(Adjusting<true>(variable));
    if (IsFloat(*variable)) return pass(AdjustingFloatInRegisters(variable));
    if (variable->form == Form::Double) return pass(AdjustingDouble(variable));
    if (variable->form == Form::Short || variable->form == Form::Byte) return pass(AdjustingNarrowly(variable));
    if (!IsWideNumber(*variable)) return nullptr;
    return pass(Adjusting<false>(variable));
}

// Whether a place is a number of the statement's own, which nothing that runs changes.
HOT bool IsOwnNumber(const FlatNumbers& flat, const FlatNumbers::Place& place) {
    const auto number = reinterpret_cast<std::uintptr_t>(place.Global());
    return number >= reinterpret_cast<std::uintptr_t>(std::begin(flat.numbers)) &&
           number < reinterpret_cast<std::uintptr_t>(std::end(flat.numbers));
}

// An assignment of floats that is the one statement of a For loop whose variable is declared a float, the head just
// before it and the tail just after (`for f = 1.0, limit, 2 do last = f * 2 end`), which takes the loop's passes
// itself: after each assignment, the head's pass as ForOfWide takes it alone, and the assignment again, with no step
// of the tail's in between. The assignment calls nothing and stores only the float or double that its target holds,
// so nothing else changes meanwhile: the loop's entry, its variable, which is found as the head finds it, and the
// assignment's terms and target are found once, and so are a target that the head holds and a step that is a number
// of its own; any other target or step is read after each assignment, as the tail's head reads it. Where a debugger
// is to see each statement, where the loop on top of the loop stack is not the head's, or where the head would not
// take its pass alone, this is AssignFloats, which goes on to the tail; where the assignment gives way, the step of
// the general shape takes it, and goes on to the tail too.
template <BuiltIn first, BuiltIn second, std::size_t layout>
FLAT const Statement* AssignFloatPasses(Frame& frame, const Statement* statement) {
    constexpr std::size_t alone = layout & ~kPasses;
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    const Statement* const head = statement - 1;
    const FlatNumbers& bounds = head->flat;
    MemBuffer::Pair* const loop = frame.loops.PeekPair();
    Value* const variable = PlaceAt<true>(locals, bounds.target, true);
    int target = 0, step = 0;  // which a checked build cannot tell are set where they are read
    const auto boundsFound = [&] {
        return BoundAlone<true, true>(locals, bounds, 0, target) && BoundAlone<true, true>(locals, bounds, 1, step);
    };
    if (IsBelowFloor(frame) || !loop || loop->first != head->offset || !variable || !IsFloat(*variable) ||
        !boundsFound()) [[unlikely]]
        return AssignFloats<first, second, alone>(frame, statement);
    const Value &a = At(locals, flat.terms[0]), &b = At(locals, flat.terms[1]), &c = At(locals, flat.terms[2]);
    Value& into = At(locals, flat.target);
    // A fixed step that a float holds exactly is added on floats; any other is read and added after each
    // assignment, as the tail's head adds it.
    const auto passes = [&](auto isFixed) __attribute__((always_inline))->const Statement* {
        const float added = static_cast<float>(step);
        for (;;) {
            double result;
            if (!FloatsCombined<first, second, alone>(a, b, c, flat, result) || !FloatsStored(into, result))
                [[unlikely]]
                return AssignFloatsApart<first, second, alone>(frame, statement);
            if (!isFixed && !boundsFound()) [[unlikely]]
                return Then(frame, statement + 1);
            const Statement* next =
                isFixed ? Flow(frame, head).For(loop, 0, target, step, AddingToFloat(variable, added))
                        : Flow(frame, head).For(loop, 0, target, step, AdjustingFloatInRegisters(variable));
            if (next != statement) return Then(frame, next);
        }
    };
    const bool isFixed = bounds.boundsBy[0].isHeld && !bounds.boundsBy[1].converted &&
                         IsOwnNumber(bounds, bounds.bounds[1]) && step >= -kFloatsStepMost && step <= kFloatsStepMost;
    return isFixed ? passes(std::true_type{}) : passes(std::false_type{});
}

// The same with an element for its variable, by an index that an int holds, found where it lies on every pass after
// the count or the bounds, as the command finds it; the start is of one term.
FLAT_HEAD const Statement* CounterOfElement(Frame& frame, const Statement* head, MemBuffer::Pair* loop) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = head->flat;
    int passes = 0, index = 0;  // which a checked build cannot tell are set where they are read
    if (!NumberAt<true>(locals, flat.terms[0], passes) || !NumberAt<true>(locals, flat.columns[0], index))
        return nullptr;
    Value& whole = Referent(At(locals, flat.target));
    std::uint8_t* const element = CountedElementAt(whole, {{index, 0}, 1});
    return element ? Flow(frame, head).Counter(loop, passes, AdjustingElement(whole.type, element)) : nullptr;
}

FLAT_HEAD const Statement* ForOfElement(Frame& frame, const Statement* head, MemBuffer::Pair* loop) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = head->flat;
    int start = 0, target = 0, step = 0, index = 0;  // the same
    if (!NumberAt<true>(locals, flat.terms[0], start) || !BoundAt<true>(locals, flat, 0, target) ||
        !BoundAt<true>(locals, flat, 1, step) || !NumberAt<true>(locals, flat.columns[0], index)) {
        return nullptr;
    }
    Value& whole = Referent(At(locals, flat.target));
    std::uint8_t* const element = CountedElementAt(whole, {{index, 0}, 1});
    return element ? Flow(frame, head).For(loop, start, target, step, AdjustingElement(whole.type, element)) : nullptr;
}

// Where an element of an array of logicals lies among its bytes, by an index from 1 that lies at a place; false where
// the array is none or the index leaves it.
HOT bool LogicalOffset(Value* locals, const Value& whole, const FlatNumbers::Place& index, std::size_t& offset) {
    constexpr std::size_t kSize = sizeof(std::int16_t);
    int at;
    if (!NumberAt(locals, index, at)) return false;
    const unsigned number = at - 1u;
    offset = std::size_t{number} * kSize;
    return whole.form == Form::Array && whole.type == kLogicalType && number < whole.Body().bytes.size() / kSize;
}

// A logical term of a flat statement, as it lies: in a variable or a member, in the statement's own, or in an element
// of an array of logicals by an int index; false for anything else.
HOT bool LogicalAt(Value* locals, const FlatNumbers& flat, std::size_t term, std::int16_t& truth) {
    if (flat.elementTerm == term + 1) {
        const Value& whole = At(locals, flat.element);
        std::size_t offset;
        if (!LogicalOffset(locals, whole, flat.bounds[1], offset)) return false;
        truth = LoadAs<std::int16_t>(whole.Body().bytes.data() + offset);
        return true;
    }
    const Value* found = PlaceAt<true>(locals, flat.terms[term], false);
    if (!found || found->form != Form::Logical) return false;
    truth = found->As<std::int16_t>();
    return true;
}

// Two logicals compared by their truth, as 等于 and 不等于 compare them.
DECIDE HOT bool LogicalsHold(Value* locals, const FlatNumbers& flat, bool& holds) {
    std::int16_t a, b;
    if (!LogicalAt(locals, flat, 0, a) || !LogicalAt(locals, flat, 1, b)) return false;
    holds = ((a != 0) == (b != 0)) == (flat.first == BuiltIn::Equal);
    return true;
}

// A condition laid out flat that `decide` finds, of logicals, texts or longs, in a branch or a do loop's tail, and in a
// while loop's head.
template <FlatNumbers::Decide decide>
FLAT const Statement* ConditionLaidOut(Frame& frame, const Statement* statement) {
    bool holds;
    if (!decide(frame.variables.data(), statement->flat, holds)) return GiveWay(statement);
    return Then(frame, Decided(frame, statement, holds));
}

// A branch or a do loop's tail whose long is compared with a number of the statement's own that an int holds, found as
// an int is where the long is one that an int holds, with nothing held in memory; any other as ConditionLaidOut finds
// it.
template <BuiltIn comparison>
FLAT const Statement* LongConditionWithNumber(Frame& frame, const Statement* statement) {
    const FlatNumbers& flat = statement->flat;
    const Value& variable = At(frame.variables.data(), flat.terms[0]);
    const auto low = LoadAs<std::int32_t>(variable.scalar);
    if (variable.form != Form::Scalar || variable.type != kLongType ||
        LoadAs<std::int32_t>(variable.scalar + 4) != low >> 31) [[unlikely]] {
        return ConditionLaidOut<&LongsCompared<2, comparison, LongTerms::Placed>>(frame, statement);
    }
    return Then(frame, Decided(frame, statement, Holds(comparison, OrderOf(low, flat.numbers[1].As<std::int32_t>()))));
}

template <FlatNumbers::Decide decide>
FLAT_HEAD const Statement* WhileLaidOut(Frame& frame, const Statement* head, MemBuffer::Pair* loop) {
    bool holds;
    return decide(frame.variables.data(), head->flat, holds) ? Flow(frame, head).While(loop, holds) : nullptr;
}

// A logical copied as it is, or turned, into a variable, a member, or an element of an array of logicals.
FLAT const Statement* AssignLogical(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    std::int16_t truth;
    if (!LogicalAt(locals, flat, 0, truth)) return GiveWay(statement);
    if (flat.isTurned) truth = ToLogical(truth == 0);
    if (flat.way == FlatNumbers::Assign) {
        Value* target = PlaceAt<true>(locals, flat.target, true);
        if (!target || target->form != Form::Logical) return GiveWay(statement);
        StoreAs(target->scalar, truth);
        return Then(frame, statement + 1);
    }
    Value& whole = At(locals, flat.target);
    std::size_t offset;
    if (!LogicalOffset(locals, whole, flat.bounds[0], offset)) return GiveWay(statement);
    StoreAs(whole.OwnBody().bytes.data() + offset, truth);
    return Then(frame, statement + 1);
}

FLAT const Statement* FirstPass(Frame& frame, const Statement* head) {
    const Statement* next = head->flat.again(frame, head, Flow(frame, head).RunningLoop());
    return next ? Then(frame, next) : GiveWay(head);
}

// A loop's head runs in the same step as its tail, which has found its loop, unless a debugger is to see it, in which
// case the statement loop runs the tail apart. A tail whose head has steps of its own runs them in place.
FLAT const Statement* LoopEndFlat(Frame& frame, const Statement* tail) {
    MemBuffer::Pair* loop;
    const Statement* head = Flow(frame, tail).LoopEnd(loop);
    if (head != tail->target || !head->flat.again) return head;
    const Statement* next = head->flat.again(frame, head, loop);
    return next ? Then(frame, next) : GiveWay(head);
}

// Where a loop's tail leads when the loop on top of the loop stack is not its head's, apart from the steps, which then
// keep their values in registers.
[[gnu::noinline]] const Statement* LoopEndApart(Frame& frame, const Statement* tail) {
    return Flow(frame, tail).LoopEnd();
}

// The same for a tail that knows its head and what the head runs: the loop on top of the loop stack is the head's
// own on every pass but where a jump out of a nested loop has left that loop's entry there.
template <FlatNumbers::Again again>
FLAT const Statement* LoopEndOf(Frame& frame, const Statement* tail) {
    const Statement* head = tail->target;
    MemBuffer::Pair* loop = frame.loops.PeekPair();
    if (!loop || loop->first != head->offset) [[unlikely]]
        return LoopEndApart(frame, tail);
    const Statement* next = again(frame, head, loop);
    return next ? Then(frame, next) : GiveWay(head);
}

// The same ways for statements that are not laid out flat, through the steps of their operands.

FLAT const Statement* AssignFound(Frame& frame, const Statement* statement) {
    const Operand* arguments = statement->call.operands.data();
    if (!AssignFound(frame.variables.data(), arguments[0], arguments[1])) return GiveWay(statement);
    return Then(frame, statement + 1);
}

// A condition that `decide` finds where its operands lie: on numbers, or on texts. Where it gives way, the general road
// runs the statement from its start.
template <bool (*decide)(Value*, const Operand&, bool&)>
FLAT const Statement* ConditionBy(Frame& frame, const Statement* statement) {
    bool truth;
    if (!decide(frame.variables.data(), statement->call.operands[0], truth)) return GiveWay(statement);
    return Then(frame, Decided(frame, statement, truth));
}

// A branch or a do loop's tail whose condition is laid out as junctions.
FLAT const Statement* ConditionOfJunctions(Frame& frame, const Statement* statement) {
    const int truth = JunctionsTruth(frame.variables.data(), statement->flat);
    if (truth < 0) [[unlikely]]
        return GiveWay(statement);
    return Then(frame, Decided(frame, statement, truth != 0));
}

template <bool (*decide)(Value*, const Operand&, bool&)>
FLAT_HEAD const Statement* WhileBy(Frame& frame, const Statement* head, MemBuffer::Pair* loop) {
    bool truth;
    return decide(frame.variables.data(), head->call.operands[0], truth) ? Flow(frame, head).While(loop, truth)
                                                                         : nullptr;
}

// What the command that orders two texts gives for a call of it whose texts lie where they are read: -1, 0 or 1, by
// their bytes where case matters and by CompareNoCase where it does not, whether it matters given as a logical of the
// call's own or a variable that holds one. False for anything else, which has changed nothing: the command neither
// fails nor changes what it reads, so that it need not be called.
[[gnu::always_inline]] inline bool TextsOrdered(Value* locals, const Operand& call, int& order) {
    const Value* a = TextFound(locals, call.operands[0]);
    const Value* b = a ? TextFound(locals, call.operands[1]) : nullptr;
    return b && TextsOrderedAsGiven(call.plan.given[2], locals, *a, *b, order);
}

// A comparison of what such a call gives with a number of the statement's own or a variable, either side, compared as
// the comparison compares the int that the command gives; false where the texts are not found so or the variable holds
// no number, and where a debugger watches the call or an error waits, which the general road takes as for any call.
// Made in the frame of the statement's step, which calls nothing but to find an element or a member; a number that
// is no whole number is compared apart, so that the frame holds no double.
[[gnu::always_inline]] inline bool OrderCompared(Frame& frame, const Operand& comparison, bool& truth) {
    const Interpreter& interpreter = *frame.interpreter;
    if (interpreter.observer || interpreter.HasErrorsPending()) [[unlikely]]
        return false;
    Value* const locals = frame.variables.data();
    const bool isCallFirst = comparison.operands[0].kind == Operand::Command;
    const Operand& other = comparison.operands[isCallFirst ? 1 : 0];
    Quick number = other.quick, result;
    if (other.kind == Operand::Variable) {
        const Value& variable = VariableIn(locals, other);
        number = Quick::Of(variable.form, variable.scalar);
    }
    int order;
    if (!number.IsNumber() || !TextsOrdered(locals, comparison.operands[isCallFirst ? 0 : 1], order)) return false;
    if (number.IsWhole()) [[likely]] {
        const int whole = number.Payload();
        truth = Holds(comparison.builtIn, isCallFirst ? OrderOf(order, whole) : OrderOf(whole, order));
        return true;
    }
    const Quick given{Quick::kInt, order};
    if (!ComparedApart(comparison.builtIn, isCallFirst ? given : number, isCallFirst ? number : given, result))
        return false;
    truth = result.Payload() != 0;
    return true;
}

FLAT const Statement* ConditionOrdered(Frame& frame, const Statement* statement) {
    bool truth;
    if (!OrderCompared(frame, statement->call.operands[0], truth)) return GiveWay(statement);
    return Then(frame, Decided(frame, statement, truth));
}

FLAT_HEAD const Statement* WhileOrdered(Frame& frame, const Statement* head, MemBuffer::Pair* loop) {
    bool truth;
    return OrderCompared(frame, head->call.operands[0], truth) ? Flow(frame, head).While(loop, truth) : nullptr;
}

// Whether a parameter was left out, as the command that tells it reads that of a whole variable where it lies: the
// flags of the variable, or of the whole variable that a reference in it names; false where the variable is not found
// so or holds no value, and where a debugger watches the call, which the general road then makes.
HOT bool OmissionRead(Frame& frame, const Operand& test, bool& truth) {
    const Operand& named = test.operands[0];
    if (frame.interpreter->observer || (!named.variable && named.slot < 0)) [[unlikely]]
        return false;
    const Value& variable = Referent(named.variable ? *named.variable : frame.variables[named.slot]);
    if (variable.form == Form::Reference || variable.IsNone()) [[unlikely]]
        return false;
    truth = variable.attributes & kReferenceOmitted;
    return true;
}

FLAT const Statement* ConditionOmitted(Frame& frame, const Statement* statement) {
    bool truth;
    if (!OmissionRead(frame, statement->call.operands[0], truth)) [[unlikely]]
        return GiveWay(statement);
    return Then(frame, Decided(frame, statement, truth));
}

FLAT_HEAD const Statement* WhileOmitted(Frame& frame, const Statement* head, MemBuffer::Pair* loop) {
    bool truth;
    return OmissionRead(frame, head->call.operands[0], truth) ? Flow(frame, head).While(loop, truth) : nullptr;
}

// What a term of a condition laid out flat names, whatever it holds: the literal or variable of its term, or the
// element of the array there; null where the element is none.
HOT const Value* PlaceAt(Value* locals, const FlatNumbers& flat, std::size_t term) {
    const Value* place = &Referent(At(locals, flat.terms[term]));
    if (flat.textElements & (1u << term)) {
        int index;
        if (place->form != Form::List || !BoundAt<false, true>(locals, flat, term, index) ||
            !place->Body().parts.Find(index - 1u, place)) {
            return nullptr;
        }
    }
    return place;
}

// The same where a term may be a member along its path from what PlaceAt names (`kMemberOfTerm`); null where a record
// on the way is not of the type that the path was decoded for. Apart, so that the terms of no member pay nothing.
template <bool mayBeMember>
HOT const Value* TermAt(Value* locals, const FlatNumbers& flat, std::size_t term) {
    const Value* place = PlaceAt(locals, flat, term);
    if (!mayBeMember || !place || !(flat.textElements & (FlatNumbers::kMemberOfTerm << term))) return place;
    Value* member = const_cast<Value*>(place);
    return AlongMembers(locals, member, *flat.terms[term].members, false) ? member : nullptr;
}

// The same where it is a text; null where it is none.
HOT const Value* TextAt(Value* locals, const FlatNumbers& flat, std::size_t term) {
    const Value* text = PlaceAt(locals, flat, term);
    return text && IsText(*text) ? text : nullptr;
}

// Two byte sets of a condition laid out flat, asked whether they are equal; false for anything else. Apart, so that
// texts pay nothing for them.
[[gnu::noinline]] bool ByteSetsDecided(BuiltIn comparison, const Value& a, const Value& b, bool& truth) {
    if (a.form != Form::Block || b.form != Form::Block) return false;
    return ByteSetsHold(comparison, a, b, truth);
}

// Two texts compared by the comparisons' rules, or two byte sets asked whether they are equal, where they lie; false
// for anything else, which the general road compares or finds fault with.
template <bool mayBeMember>
DECIDE HOT bool TextsDecided(Value* locals, const FlatNumbers& flat, bool& truth) {
    const Value* a = TermAt<mayBeMember>(locals, flat, 0);
    const Value* b = a ? TermAt<mayBeMember>(locals, flat, 1) : nullptr;
    if (!b) return false;
    if (!IsText(*a) || !IsText(*b)) [[unlikely]]
        return ByteSetsDecided(flat.first, *a, *b, truth);
    truth = TextsHold(flat.first, TextContent(*a), TextContent(*b));
    return true;
}

// A record copied so into a record of its type, as RecordShared copies it; anything else gives way.
[[gnu::noinline]] FLAT const Statement* RecordCopied(Frame& frame, const Statement* statement, Value& target,
                                                     const Value& record) {
    if (target.form != Form::Record || record.form != Form::Record || record.type != target.type)
        return GiveWay(statement);
    if (&record != &target) {
        const std::uint16_t attributes = target.attributes;
        target = record;
        target.attributes = attributes;
    }
    return Then(frame, statement + 1);
}

// A text that lies where it can be read stored into a text variable or an element of an array of texts, shared until
// one of its holders changes it. The element's array is made the variable's own first, which no one can tell: a copy
// that shared it keeps what it held. A record is copied into a record so too (`RecordCopied`).
template <bool isIntoElement, bool mayBeMember>
FLAT const Statement* CopyText(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    Value* target = &Referent(At(locals, flat.target));
    if constexpr (isIntoElement) {
        int index;
        if (!BoundAt<false, true>(locals, flat, FlatNumbers::kTargetIndex, index) ||
            !(target = PartOfList(*target, {{index, 0}, 1}, true))) {
            return GiveWay(statement);
        }
    }
    const Value* text = TermAt<mayBeMember>(locals, flat, 0);
    if (!text) return GiveWay(statement);
    if (!IsText(*text) || !IsText(*target)) [[unlikely]]
        return RecordCopied(frame, statement, *target, *text);
    ShareText(*target, *text);
    return Then(frame, statement + 1);
}

// The flow commands that take nothing, and the marks that jump over the rest of a branch.
FLAT const Statement* ContinueStep(Frame& frame, const Statement* statement) {
    return Then(frame, Flow(frame, statement).Continue());
}

FLAT const Statement* BreakStep(Frame& frame, const Statement* statement) {
    return Then(frame, Flow(frame, statement).Break());
}

// A do loop's head on each pass after its first, whose entry on the loop stack it finds there: a pass changes nothing
// that could fail. The first pass, which makes the entry, takes the general road.
FLAT const Statement* DoStep(Frame& frame, const Statement* head) {
    const Flow flow(frame, head);
    MemBuffer::Pair* const loop = flow.RunningLoop();
    return loop ? Then(frame, flow.While(loop, true)) : GiveWay(head);
}

FLAT const Statement* JumpStep(Frame& frame, const Statement* statement) {
    return statement->target ? Then(frame, statement->target) : GiveWay(statement);
}

bool AppendJoined(Value* locals, Bytes& bytes, const Value* self, std::size_t own, const Operand& join);

// Appends the texts that terms name, each a literal, a text that lies where it can be read or a join of those, whose
// texts are appended in turn; a term that names `self` gives the first `own` bytes again. False where a term is no such
// text. A literal among the terms is a text: the decoder takes no other.
[[gnu::always_inline]] inline bool AppendFound(Value* locals, Bytes& bytes, const Value* self, std::size_t own,
                                               const Operand* each, const Operand* const end) {
    do {
        const Value* piece = &each->value;
        if (each->kind != Operand::Literal) [[unlikely]] {
            piece = TextPlace(locals, *each, false);
            if (!piece || !IsText(*piece)) [[unlikely]] {
                // A join lies nowhere: its texts are looked for in turn.
                if (piece || !IsJoinOfTexts(*each) || !AppendJoined(locals, bytes, self, own, *each)) return false;
                continue;
            }
            if (piece == self) [[unlikely]] {
                detail::AppendOwn(bytes, own);
                continue;
            }
        }
        AppendChars(bytes, TextContent(*piece));
    } while (++each != end);
    return true;
}

// The first term of a join that joins may nest in: the one that is joined first.
[[gnu::always_inline]] inline const Operand& FirstTerm(const Operand& join) {
    const Operand* first = join.operands.data();
    while (IsJoinOfTexts(*first)) [[unlikely]] first = first->operands.data();
    return *first;
}

// Appends the texts of a join but its first term, those of the joins down its first term before the others.
[[gnu::noinline]] bool AppendAfterFirst(Value* locals, Bytes& bytes, const Value* self, std::size_t own,
                                        const Operand& join) {
    const Operand* const terms = join.operands.data();
    if (IsJoinOfTexts(*terms) && !AppendAfterFirst(locals, bytes, self, own, *terms)) return false;
    return AppendFound(locals, bytes, self, own, terms + 1, terms + join.operands.size());
}

[[gnu::always_inline]] inline bool AppendRest(Value* locals, Bytes& bytes, const Value* self, std::size_t own,
                                              const Operand& join) {
    const Operand* const terms = join.operands.data();
    if (IsJoinOfTexts(*terms)) [[unlikely]]
        return AppendAfterFirst(locals, bytes, self, own, join);
    return AppendFound(locals, bytes, self, own, terms + 1, terms + join.operands.size());
}

[[gnu::noinline]] bool AppendJoined(Value* locals, Bytes& bytes, const Value* self, std::size_t own,
                                    const Operand& join) {
    const Operand* const terms = join.operands.data();
    return AppendFound(locals, bytes, self, own, terms, terms + join.operands.size());
}

// `first` and the texts that the join's other terms name joined in a new body, which then replaces the text's; false,
// with the text as it was, where a term is not a text that lies where it can be read.
[[gnu::noinline]] bool JoinedAnew(Value* locals, Value& text, const Value& first, const Operand& join) {
    Value joined = Value::WithBody(kTextType, Form::Block);
    Bytes& bytes = joined.OwnBody().bytes;
    AppendChars(bytes, TextContent(first));
    if (!AppendRest(locals, bytes, nullptr, 0, join)) return false;
    AppendNul(bytes);
    joined.attributes = text.attributes;
    text = std::move(joined);
    return true;
}

// The texts that a join's terms name joined onto `text` as each is found; false, with the text as it was, where one is
// not a text that lies where it can be read. Joins among the terms give their texts in their place, which joining them
// in turn gives the same. When the first term is the text itself and the text holds its body alone with its NUL as its
// last byte, the others are appended where it lies, and taken off again on giving way; otherwise they are joined anew.
// `isOntoItself`: the first term names the text whatever the variables hold.
[[gnu::always_inline]] inline bool TextsJoinedOnto(Value* locals, Value& text, const Operand& join, bool isOntoItself) {
    const Value* const first = isOntoItself ? &text : TextFound(locals, FirstTerm(join));
    if (!first) return false;
    const ValueBody& held = text.Body();
    if (first != &text || held.owners > 1 || held.bytes.empty() || held.bytes.back() != 0) [[unlikely]]
        return JoinedAnew(locals, text, *first, join);
    Bytes& bytes = text.OwnBody().bytes;
    const std::size_t own = bytes.size() - 1;
    bytes.pop_back();
    if (AppendRest(locals, bytes, &text, own, join)) [[likely]] {
        AppendNul(bytes);
        return true;
    }
    bytes.resize(own);
    bytes.push_back(0);
    return false;
}

// Into a text variable, an element of an array of texts or a text member: texts that lie where they can be read joined
// onto it, or a text or constant stored there. The target is made its own first, which no one can tell: a copy that
// shared its array or records keeps what it held, and what is found in them afterwards reads the same. A variable or an
// element that holds a record takes a record of its type as RecordShared stores it. Anything else gives way to the
// general road with everything as it was. Only running out of memory can fail here.
// Where the first term names the target whatever the variables hold, it is not looked for again.
template <bool isOntoItself>
FLAT const Statement* AssignTexts(Frame& frame, const Statement* statement) {
    Value* const locals = frame.variables.data();
    const Operand *const arguments = statement->call.operands.data(), &target = arguments[0], &source = arguments[1];
    Value* const place = TextPlace(locals, target, true);
    if (!place || !IsText(*place)) [[unlikely]]
        return RecordShared(locals, place, source) ? Then(frame, statement + 1) : GiveWay(statement);
    if (source.kind == Operand::Arithmetic) {
        frame.entry.nextOffset = statement->offset + 1;
        if (!TextsJoinedOnto(locals, *place, source, isOntoItself)) return GiveWay(statement);
    } else {
        const Value* text = TextFound(locals, source);
        if (!text) return GiveWay(statement);
        source.kind == Operand::Literal ? StoreText(*place, *text) : ShareText(*place, *text);
    }
    return Then(frame, statement + 1);
}

// The same of a text literal, which is stored into the target as AssignTexts stores it, with nothing else to ask.
FLAT const Statement* AssignTextLiteral(Frame& frame, const Statement* statement) {
    const Operand* const arguments = statement->call.operands.data();
    Value* const place = TextPlace(frame.variables.data(), arguments[0], true);
    if (!place || !IsText(*place)) return GiveWay(statement);
    // A target that shares the literal's body holds it already, as a loop that stores it leaves it.
    if (&place->Body() != &arguments[1].value.Body()) StoreText(*place, arguments[1].value);
    return Then(frame, statement + 1);
}

FLAT_HEAD const Statement* CountFound(Frame& frame, const Statement* head, MemBuffer::Pair* loop) {
    return CountFound(frame, frame.variables.data(), head, loop);
}

// The operations that flat steps are made for, and where each lies among them.
constexpr BuiltIn kFlatOperations[] = {
    BuiltIn::None,    BuiltIn::Multiply,    BuiltIn::Divide,        BuiltIn::DivideWhole, BuiltIn::Remainder,
    BuiltIn::Add,     BuiltIn::Subtract,    BuiltIn::Equal,         BuiltIn::NotEqual,    BuiltIn::Less,
    BuiltIn::Greater, BuiltIn::LessOrEqual, BuiltIn::GreaterOrEqual};
constexpr std::size_t kFlatOperationCount = std::size(kFlatOperations);

constexpr std::size_t FlatIndex(BuiltIn operation) {
    return operation == BuiltIn::None
               ? 0
               : static_cast<std::size_t>(operation) - static_cast<std::size_t>(BuiltIn::Multiply) + 1;
}

constexpr bool IsComparison(BuiltIn operation) { return operation >= BuiltIn::Equal; }

// The steps for each pair of operations that a way may combine its ints with; null for the others.
template <class Steps, std::size_t... pairs>
constexpr auto FlatTable(std::index_sequence<pairs...>) {
    return std::array{Steps::template For<kFlatOperations[pairs / kFlatOperationCount],
                                          kFlatOperations[pairs % kFlatOperationCount]>()...};
}

template <class Steps>
constexpr auto kFlatTable = FlatTable<Steps>(std::make_index_sequence<kFlatOperationCount * kFlatOperationCount>());

// One operation for the shapes of two ints, a calculation and then any for those of three.
template <NumberStep::IntShape shape, bool mayBeWide>
struct IntRuns {
    template <BuiltIn first, BuiltIn second>
    static constexpr IntRun For() {
        constexpr bool isOfTwo = shape == NumberStep::IntWithInt || shape == NumberStep::IntAndInt;
        constexpr bool isLaidOut =
            first != BuiltIn::None &&
            (isOfTwo ? second == BuiltIn::None : !IsComparison(first) && second != BuiltIn::None);
        if constexpr (isLaidOut) return &RunOnIntsOf<shape, first, second, mayBeWide>;
        return nullptr;
    }
};

template <NumberStep::IntShape shape>
IntRun IntRunFor(bool mayBeWide, BuiltIn first, BuiltIn second = BuiltIn::None) {
    const std::size_t pair = FlatIndex(first) * kFlatOperationCount + FlatIndex(second);
    const IntRun run = mayBeWide ? kFlatTable<IntRuns<shape, true>>[pair] : kFlatTable<IntRuns<shape, false>>[pair];
    return run ? run : &RunOnIntsOfAnyShape;
}

// The same of the shapes of two whose reads are all variables declared longs.
template <NumberStep::IntShape shape>
struct LongRuns {
    template <BuiltIn first, BuiltIn second>
    static constexpr IntRun For() {
        if constexpr (first != BuiltIn::None && second == BuiltIn::None) return &RunOnLongsOf<shape, first>;
        return nullptr;
    }
};

template <NumberStep::IntShape shape>
IntRun IntRunOfLongsFor(bool mayBeWide, bool isOfLongs, BuiltIn operation) {
    const IntRun run = kFlatTable<LongRuns<shape>>[FlatIndex(operation) * kFlatOperationCount];
    return isOfLongs && run ? run : IntRunFor<shape>(mayBeWide, operation);
}

// The run on doubles for each shape and operation, by the operation's place from 相乘 on among the calculations, then
// among the comparisons.
template <bool isOfTwoReads, std::size_t... operations>
constexpr auto DoubleRunTable(std::index_sequence<operations...>) {
    constexpr std::size_t kCalculations = NumberStep::kCalculationsBy - NumberStep::kCalculations;
    return std::array<DoubleRun, sizeof...(operations)>{
        &RunDoublesOf<static_cast<NumberStep::Op>(operations < kCalculations
                                                      ? NumberStep::kCalculations + operations
                                                      : NumberStep::kComparisons + operations - kCalculations),
                      isOfTwoReads>...};
}

template <bool isOfTwoReads>
constexpr auto kDoubleRuns =
    DoubleRunTable<isOfTwoReads>(std::make_index_sequence<NumberStep::kCalculationsBy - NumberStep::kCalculations +
                                                          NumberStep::kComparisonsTo - NumberStep::kComparisons>());

// The runs of three reads, for each pair of the operations that they are made for.
constexpr NumberStep::Op kThreeReadsOperations[] = {NumberStep::Multiply, NumberStep::Divide, NumberStep::Add,
                                                    NumberStep::Subtract};
constexpr std::size_t kThreeReadsOperationCount = std::size(kThreeReadsOperations);

template <bool isLastTwoFirst, std::size_t... pairs>
constexpr auto ThreeReadsTable(std::index_sequence<pairs...>) {
    return std::array<DoubleRun, sizeof...(pairs)>{
        &RunThreeReadsOf<kThreeReadsOperations[pairs / kThreeReadsOperationCount],
                         kThreeReadsOperations[pairs % kThreeReadsOperationCount], isLastTwoFirst>...};
}

template <bool isLastTwoFirst>
constexpr auto kThreeReadsRuns =
    ThreeReadsTable<isLastTwoFirst>(std::make_index_sequence<kThreeReadsOperationCount * kThreeReadsOperationCount>());

// Two reads with numbers of their own, by how many the first has.
constexpr std::size_t kMostTwoReadsSteps = 6;
constexpr DoubleRun kTwoReadsRuns[] = {&RunTwoReadsOf<0>, &RunTwoReadsOf<1>, &RunTwoReadsOf<2>, &RunTwoReadsOf<3>};
constexpr FlatNumbers::Run kTwoReadsAssigned[] = {&AssignDouble<0>, &AssignDouble<1>, &AssignDouble<2>,
                                                  &AssignDouble<3>};

// How many numbers of its own the first of two reads has where the steps are two reads with numbers of their own
// that have no shorter run, combined by the last step; kAnyShape for any other steps.
std::size_t TwoReadsShapeOf(const std::vector<NumberStep>& steps) {
    if (steps.size() < 5 || steps.size() > kMostTwoReadsSteps || !IsLoad(steps[0]) || !IsOfTwo(steps.back()))
        return kAnyShape;
    const auto isNumber = [](const NumberStep& step) { return IsWithNumber(step); };
    const auto second = std::find_if_not(steps.begin() + 1, steps.end() - 1, isNumber);
    if (second == steps.end() - 1 || !IsLoad(*second) || !std::all_of(second + 1, steps.end() - 1, isNumber))
        return kAnyShape;
    return static_cast<std::size_t>(second - steps.begin() - 1);
}

// Null where either operation has no run.
DoubleRun ThreeReadsRunFor(bool isLastTwoFirst, NumberStep::Op first, NumberStep::Op second) {
    const auto placeOf = [](NumberStep::Op operation) {
        return static_cast<std::size_t>(std::ranges::find(kThreeReadsOperations, operation) -
                                        std::begin(kThreeReadsOperations));
    };
    const std::size_t a = placeOf(first), b = placeOf(second);
    if (a == kThreeReadsOperationCount || b == kThreeReadsOperationCount) return nullptr;
    return (isLastTwoFirst ? kThreeReadsRuns<true> : kThreeReadsRuns<false>)[a * kThreeReadsOperationCount + b];
}

DoubleRun DoubleRunFor(const std::vector<NumberStep>& steps) {
    const auto placeOf = [](NumberStep::Op operation, NumberStep::Op firstCalculation, NumberStep::Op firstComparison) {
        constexpr int kCalculations = NumberStep::kCalculationsBy - NumberStep::kCalculations;
        return operation < NumberStep::kComparisons ? operation - firstCalculation
                                                    : operation - firstComparison + kCalculations;
    };
    if (steps.size() == 2 && IsLoad(steps[0]) && IsWithNumber(steps[1]))
        return kDoubleRuns<false>[placeOf(steps[1].op, NumberStep::kCalculationsBy, NumberStep::kComparisonsTo)];
    if (steps.size() == 3 && IsLoad(steps[0]) && IsLoad(steps[1]) && IsOfTwo(steps[2]))
        return kDoubleRuns<true>[placeOf(steps[2].op, NumberStep::kCalculations, NumberStep::kComparisons)];
    if (steps.size() == 5 && IsLoad(steps[0]) && IsLoad(steps[1]) && IsOfTwo(steps[4])) {
        if (IsOfTwo(steps[2]) && IsLoad(steps[3])) return ThreeReadsRunFor(false, steps[2].op, steps[4].op);
        if (IsLoad(steps[2]) && IsOfTwo(steps[3])) return ThreeReadsRunFor(true, steps[3].op, steps[4].op);
    }
    // Fewer steps of two reads with numbers have runs above, or RunFewSteps takes them without the stack.
    if (const std::size_t withFirst = TwoReadsShapeOf(steps); withFirst != kAnyShape) return kTwoReadsRuns[withFirst];
    return nullptr;
}

// Every calculation and comparison in an operand gets the runs made for its shape and operations.
void ChooseIntRuns(Operand& operand) {
    for (Operand& each : operand.operands) ChooseIntRuns(each);
    for (Operand& each : operand.object) ChooseIntRuns(each);
    operand.onDoubles = DoubleRunFor(operand.steps);
    const NumberStep* step = operand.steps.data();
    const bool wide = std::ranges::any_of(operand.steps, &NumberStep::isWhole);
    switch (operand.intShape) {
    case NumberStep::NotOfInts: break;
    case NumberStep::IntWithInt:
        operand.onInts = IntRunOfLongsFor<NumberStep::IntWithInt>(wide, step[0].isLong, step[1].builtIn);
        break;
    case NumberStep::IntAndInt:
        operand.onInts =
            IntRunOfLongsFor<NumberStep::IntAndInt>(wide, step[0].isLong && step[1].isLong, step[2].builtIn);
        break;
    case NumberStep::IntWithTwoInts:
        operand.onInts = IntRunFor<NumberStep::IntWithTwoInts>(wide, step[1].builtIn, step[2].builtIn);
        break;
    case NumberStep::IntAndIntThenInt:
        operand.onInts = IntRunFor<NumberStep::IntAndIntThenInt>(wide, step[2].builtIn, step[4].builtIn);
        break;
    case NumberStep::IntAndIntWithInt:
        operand.onInts = IntRunFor<NumberStep::IntAndIntWithInt>(wide, step[2].builtIn, step[3].builtIn);
        break;
    case NumberStep::IntSteps: operand.onInts = IntStepsRunFor(operand.steps); break;
    }
}

// Where a calculation goes: for a head, the step of its tail. Doubles go into an int as a Whole.
enum class Into { Variable, Element, Head, Tail, Whole };

// Numbers of its own follow a first term, which may be an element; three terms are with numbers, or one of them is an
// element, or they are all read and have steps for their first operation.
constexpr bool IsLaidOut(BuiltIn first, BuiltIn second, std::size_t layout) {
    const bool isWithNumbers = layout & kWithNumbers;
    if (layout & kThirdRead) return first != BuiltIn::None && !IsComparison(first) && second == BuiltIn::None;
    if (layout & kSecondWithNumber) return first != BuiltIn::None && second != BuiltIn::None && !IsComparison(second);
    if (isWithNumbers) return first != BuiltIn::None && (layout & kElementTerms) <= 1;
    return second == BuiltIn::None || (layout & kElementTerms) != 0;
}

template <class Number, Into into, std::size_t ofAnyTerms>
struct CalculationSteps {
    // Only an assignment into a variable is made for floats.
    static constexpr std::size_t layout = into == Into::Variable ? ofAnyTerms : ofAnyTerms & ~kFloats;

    template <BuiltIn first, BuiltIn second>
    static constexpr auto For() {
        constexpr bool isCalculation = !IsComparison(first) && !IsComparison(second);
        constexpr bool isLaidOut =
            isCalculation && (first != BuiltIn::None || second == BuiltIn::None) && IsLaidOut(first, second, layout);
        constexpr bool isHead =
            isLaidOut && (layout & (kElementTerms | kThirdRead | kReferredArray | kTwoIndexes)) == 0;
        if constexpr (into == Into::Head) {
            if constexpr (isHead) return &ForOfInts<first, second, layout>;
            return FlatNumbers::Again(nullptr);
        } else if constexpr (into == Into::Tail) {
            if constexpr (isHead) return &LoopEndOf<&ForOfInts<first, second, layout>>;
            return FlatNumbers::Run(nullptr);
        } else if constexpr (into == Into::Element) {
            if constexpr (isLaidOut) return &AssignElement<Number, first, second, layout>;
            return FlatNumbers::Run(nullptr);
        } else if constexpr (into == Into::Whole) {
            if constexpr (isLaidOut && std::is_same_v<Number, double>) return &AssignWhole<first, second, layout>;
            return FlatNumbers::Run(nullptr);
        } else if constexpr ((layout & kPasses) != 0) {
            if constexpr (isLaidOut && std::is_same_v<Number, double>) return &AssignFloatPasses<first, second, layout>;
            return FlatNumbers::Run(nullptr);
        } else {
            if constexpr (isLaidOut && (layout & kFloats) && std::is_same_v<Number, double>)
                return &AssignFloats<first, second, layout>;
            if constexpr (isLaidOut) return &AssignNumbers<Number, first, second, layout>;
            return FlatNumbers::Run(nullptr);
        }
    }
};

// What a condition decides: a branch or a do loop's tail, a while loop's head, or that head from its tail; or its truth
// alone, as a part of conditions joined.
enum class Deciding { Branch, While, WhileEnd, Alone };

// A comparison comes last.
template <class Number, Deciding deciding, std::size_t layout>
struct ConditionSteps {
    template <BuiltIn first, BuiltIn second>
    static constexpr auto For() {
        constexpr bool isOfTwo = second == BuiltIn::None && IsComparison(first);
        constexpr bool isOfThree = (layout & kThirdRead) ? second == BuiltIn::None
                                   : (layout & kSecondWithNumber)
                                       ? IsComparison(first) && second != BuiltIn::None && !IsComparison(second)
                                       : first != BuiltIn::None && !IsComparison(first) && IsComparison(second);
        constexpr bool isLaidOut = (isOfTwo || isOfThree) && IsLaidOut(first, second, layout);
        if constexpr (deciding == Deciding::While) {
            if constexpr (isLaidOut) return &WhileOfNumbers<Number, first, second, layout>;
            return FlatNumbers::Again(nullptr);
        } else if constexpr (deciding == Deciding::WhileEnd) {
            if constexpr (isLaidOut) return &LoopEndOf<&WhileOfNumbers<Number, first, second, layout>>;
            return FlatNumbers::Run(nullptr);
        } else if constexpr (deciding == Deciding::Alone) {
            if constexpr (isLaidOut) return &NumbersDecided<Number, first, second, layout>;
            return FlatNumbers::Decide(nullptr);
        } else {
            if constexpr (isLaidOut) return &ConditionOfNumbers<Number, first, second, layout>;
            return FlatNumbers::Run(nullptr);
        }
    }
};

template <class Number, std::size_t layout>
void ChooseNumberSteps(Statement& statement) {
    FlatNumbers& flat = statement.flat;
    const BuiltIn second = layout & kThirdRead ? BuiltIn::None : flat.second;
    const std::size_t pair = FlatIndex(flat.first) * kFlatOperationCount + FlatIndex(second);
    // A copy whose statement has a member only as a parameter by reference is one too.
    const bool isPlain = (layout == 0 || (layout == kMembers && !flat.target.members && !flat.terms[0].members)) &&
                         flat.first == BuiltIn::None;
    constexpr std::size_t copied = layout == 0 ? 0 : kMembers;
    if (flat.way == FlatNumbers::Assign) {
        flat.run = kFlatTable<CalculationSteps<Number, Into::Variable, layout>>[pair];
        if (isPlain && !flat.hasNarrow) {
            flat.run = &CopyNumber<Number, copied>;
        } else if constexpr (std::is_same_v<Number, int>) {
            if (isPlain && flat.narrowCopy == kShortType) flat.run = &CopyNumber<std::int16_t, copied>;
            if (isPlain && flat.narrowCopy == kByteType) flat.run = &CopyNumber<std::uint8_t, copied>;
        }
        // A float copied as it lies or cut into a long, which the steps of a calculation would round, and a long read
        // into a double.
        if (flat.narrowCopy == kFloatType && flat.cutWidth == sizeof(std::int64_t))
            flat.run = isPlain ? &CopyNumber<std::int64_t, copied, float> : nullptr;
        else if (flat.narrowCopy == kFloatType)
            flat.run = isPlain ? &CopyNumber<float, copied> : nullptr;
        if (flat.narrowCopy == kLongType && isPlain) flat.run = &CopyNumber<double, copied, std::int64_t>;
    } else if (flat.way == FlatNumbers::AssignElement) {
        flat.run = kFlatTable<CalculationSteps<Number, Into::Element, layout>>[pair];
    } else if (flat.way == FlatNumbers::AssignWhole) {
        flat.run = kFlatTable<CalculationSteps<Number, Into::Whole, layout>>[pair];
        // A float cut into an int, a short or a byte as it lies, which the steps of a calculation would round first,
        // and a long whose low bits the int keeps.
        if (flat.narrowCopy == kFloatType) {
            flat.run = !isPlain             ? nullptr
                       : flat.cutWidth == 1 ? &CopyNumber<std::uint8_t, copied, float>
                       : flat.cutWidth == 2 ? &CopyNumber<std::int16_t, copied, float>
                                            : &CopyNumber<int, copied, float>;
        }
        if (flat.narrowCopy == kLongType && isPlain) flat.run = &CopyNumber<int, copied, std::int64_t>;
    } else if (flat.way == FlatNumbers::For) {
        flat.again = kFlatTable<CalculationSteps<int, Into::Head, layout>>[pair];
        flat.end = kFlatTable<CalculationSteps<int, Into::Tail, layout>>[pair];
        // A start of one term, which most heads have, keeps a target that is held.
        if constexpr (layout == 0 || layout == kMembers) {
            constexpr FlatNumbers::Again alone = &ForOfInts<BuiltIn::None, BuiltIn::None, layout>;
            if (flat.boundsBy[0].isHeld && flat.again == alone) {
                flat.again = &ForOfInts<BuiltIn::None, BuiltIn::None, layout, true>;
                flat.end = &LoopEndOf<&ForOfInts<BuiltIn::None, BuiltIn::None, layout, true>>;
            }
        }
    } else if (statement.kind != Statement::While) {
        flat.run = kFlatTable<ConditionSteps<Number, Deciding::Branch, layout>>[pair];
        flat.decide = kFlatTable<ConditionSteps<Number, Deciding::Alone, layout>>[pair];
    } else {
        flat.again = kFlatTable<ConditionSteps<Number, Deciding::While, layout>>[pair];
        flat.end = kFlatTable<ConditionSteps<Number, Deciding::WhileEnd, layout>>[pair];
    }
    if (flat.again) flat.run = &FirstPass;
}

// The steps of a branch, a do loop's tail or a while loop's head whose condition laid out flat `decide` finds.
template <FlatNumbers::Decide decide>
void DecideLaidOut(Statement& statement) {
    FlatNumbers& flat = statement.flat;
    if (statement.kind != Statement::While) {
        flat.run = &ConditionLaidOut<decide>, flat.decide = decide;
    } else {
        flat.run = &FirstPass, flat.again = &WhileLaidOut<decide>, flat.end = &LoopEndOf<&WhileLaidOut<decide>>;
    }
}

// A condition of two terms read by what each is has a step made for its comparison.
template <class Number, bool mayBeMember>
bool ChooseTermsCompared(Statement& statement) {
    switch (statement.flat.first) {
    case BuiltIn::Equal: DecideLaidOut<&TermsCompared<Number, mayBeMember, BuiltIn::Equal>>(statement); return true;
    case BuiltIn::NotEqual:
        DecideLaidOut<&TermsCompared<Number, mayBeMember, BuiltIn::NotEqual>>(statement);
        return true;
    case BuiltIn::Less: DecideLaidOut<&TermsCompared<Number, mayBeMember, BuiltIn::Less>>(statement); return true;
    case BuiltIn::Greater: DecideLaidOut<&TermsCompared<Number, mayBeMember, BuiltIn::Greater>>(statement); return true;
    case BuiltIn::LessOrEqual:
        DecideLaidOut<&TermsCompared<Number, mayBeMember, BuiltIn::LessOrEqual>>(statement);
        return true;
    case BuiltIn::GreaterOrEqual:
        DecideLaidOut<&TermsCompared<Number, mayBeMember, BuiltIn::GreaterOrEqual>>(statement);
        return true;
    default: return false;
    }
}

// The steps of a statement whose terms are read by what each is, made for neither operation: one for each way and
// for terms that may be members, but for a comparison of two terms.
template <class Number, std::size_t layout>
void ChooseStepsByKind(Statement& statement) {
    constexpr BuiltIn kKnownAsRun = BuiltIn::None;
    FlatNumbers& flat = statement.flat;
    if (flat.way == FlatNumbers::Condition && flat.count == 2 &&
        ChooseTermsCompared<Number, (layout & kMembers) != 0>(statement))
        return;
    if (flat.way == FlatNumbers::Assign) {
        flat.run = &AssignNumbers<Number, kKnownAsRun, kKnownAsRun, layout>;
    } else if (flat.way == FlatNumbers::AssignElement) {
        flat.run = &AssignElement<Number, kKnownAsRun, kKnownAsRun, layout>;
    } else if (flat.way == FlatNumbers::AssignWhole) {
        if constexpr (std::is_same_v<Number, double>) flat.run = &AssignWhole<kKnownAsRun, kKnownAsRun, layout>;
    } else if (flat.way == FlatNumbers::Condition && statement.kind != Statement::While) {
        flat.run = &ConditionOfNumbers<Number, kKnownAsRun, kKnownAsRun, layout>;
        flat.decide = &NumbersDecided<Number, kKnownAsRun, kKnownAsRun, layout>;
    } else if (flat.way == FlatNumbers::Condition) {
        flat.run = &FirstPass, flat.again = &WhileOfNumbers<Number, kKnownAsRun, kKnownAsRun, layout>;
        flat.end = &LoopEndOf<&WhileOfNumbers<Number, kKnownAsRun, kKnownAsRun, layout>>;
    }
}

// An assignment into a variable or a condition whose terms, read by what each is, hold a call. A condition has no
// step that finds it alone, which would have no frame to make the call through.
template <class Number, std::size_t layout>
void ChooseStepsCalling(Statement& statement) {
    constexpr BuiltIn kKnownAsRun = BuiltIn::None;
    FlatNumbers& flat = statement.flat;
    if (flat.way == FlatNumbers::Assign) {
        flat.run = &AssignNumbers<Number, kKnownAsRun, kKnownAsRun, layout>;
    } else if (flat.way == FlatNumbers::AssignWhole) {
        if constexpr (std::is_same_v<Number, double>) flat.run = &AssignWhole<kKnownAsRun, kKnownAsRun, layout>;
    } else if (flat.way == FlatNumbers::Condition && statement.kind != Statement::While) {
        flat.run = &ConditionOfNumbers<Number, kKnownAsRun, kKnownAsRun, layout>;
    } else if (flat.way == FlatNumbers::Condition) {
        flat.run = &FirstPass, flat.again = &WhileOfNumbers<Number, kKnownAsRun, kKnownAsRun, layout>;
        flat.end = &LoopEndOf<&WhileOfNumbers<Number, kKnownAsRun, kKnownAsRun, layout>>;
    }
}

template <std::size_t count, BuiltIn comparison, LongTerms terms>
void ChooseLongConditionOf(Statement& statement) {
    DecideLaidOut<&LongsCompared<count, comparison, terms>>(statement);
    if constexpr (terms == LongTerms::WithNumber) {
        if (statement.kind != Statement::While) statement.flat.run = &LongConditionWithNumber<comparison>;
    }
}

// Two terms with no element are read where they lie, the second perhaps a number of the statement's own that an int
// holds.
template <std::size_t count, BuiltIn comparison>
void ChooseLongCondition(Statement& statement) {
    const FlatNumbers& flat = statement.flat;
    if (count == 3 || flat.kinds[0] || flat.kinds[1])
        return ChooseLongConditionOf<count, comparison, LongTerms::ByKind>(statement);
    const bool isWithNumber = !flat.terms[1].frameMask && flat.terms[1].Global() == &flat.numbers[1] &&
                              IsInt(flat.numbers[1].As<std::int64_t>());
    isWithNumber ? ChooseLongConditionOf<count, comparison, LongTerms::WithNumber>(statement)
                 : ChooseLongConditionOf<count, comparison, LongTerms::Placed>(statement);
}

// The steps of an assignment or a condition on longs, for its number of terms.
template <std::size_t count>
void ChooseLongStepsOf(Statement& statement) {
    FlatNumbers& flat = statement.flat;
    if (flat.way == FlatNumbers::AssignElement) {
        flat.run = &AssignLongElement<count>;
    } else if (flat.way != FlatNumbers::Condition && count == 2) {
        // Terms and a target that are places alone, with no element, member or reference on the way.
        const bool isPlaced = !flat.kinds[0] && !flat.kinds[1] && !flat.target.members && !flat.terms[0].members &&
                              !flat.terms[1].members;
        const auto isTarget = [&](const FlatNumbers::Place& term) {
            return term.frameMask == flat.target.frameMask && term.address == flat.target.address;
        };
        // The target is the first term where both are the same place, or else the second.
        const Onto onto = !isPlaced                 ? Onto::None
                          : isTarget(flat.terms[0]) ? Onto::First
                          : isTarget(flat.terms[1]) ? Onto::Second
                                                    : Onto::None;
        switch (flat.first) {
        case BuiltIn::Add:
            flat.run = isPlaced ? PlacedLongsBy<BuiltIn::Add>(onto) : &AssignLongs<2, BuiltIn::Add>;
            return;
        case BuiltIn::Subtract:
            flat.run = isPlaced ? PlacedLongsBy<BuiltIn::Subtract>(onto) : &AssignLongs<2, BuiltIn::Subtract>;
            return;
        case BuiltIn::Multiply: flat.run = &AssignLongs<2, BuiltIn::Multiply>; return;
        case BuiltIn::DivideWhole: flat.run = &AssignLongs<2, BuiltIn::DivideWhole>; return;
        case BuiltIn::Remainder: flat.run = &AssignLongs<2, BuiltIn::Remainder>; return;
        default: flat.run = &AssignLongs<2>; return;
        }
    } else if (flat.way != FlatNumbers::Condition && count == 3 && !flat.isSecondFirst) {
        switch (flat.first) {
        case BuiltIn::Add: flat.run = &AssignLongs<3, BuiltIn::Add>; return;
        case BuiltIn::Subtract: flat.run = &AssignLongs<3, BuiltIn::Subtract>; return;
        case BuiltIn::Multiply: flat.run = &AssignLongs<3, BuiltIn::Multiply>; return;
        default: flat.run = &AssignLongs<3>; return;
        }
    } else if (flat.way != FlatNumbers::Condition) {
        flat.run =
            count == 1 && flat.isLongCopy ? (flat.isWidened ? &CopyLong<true> : &CopyLong<false>) : &AssignLongs<count>;
    } else if constexpr (count > 1) {
        switch (count == 3 && !flat.isSecondFirst ? flat.second : flat.first) {
        case BuiltIn::Equal: return ChooseLongCondition<count, BuiltIn::Equal>(statement);
        case BuiltIn::NotEqual: return ChooseLongCondition<count, BuiltIn::NotEqual>(statement);
        case BuiltIn::Less: return ChooseLongCondition<count, BuiltIn::Less>(statement);
        case BuiltIn::Greater: return ChooseLongCondition<count, BuiltIn::Greater>(statement);
        case BuiltIn::LessOrEqual: return ChooseLongCondition<count, BuiltIn::LessOrEqual>(statement);
        case BuiltIn::GreaterOrEqual: return ChooseLongCondition<count, BuiltIn::GreaterOrEqual>(statement);
        default: return;
        }
    }
}

void ChooseLongSteps(Statement& statement) {
    switch (statement.flat.count) {
    case 1: return ChooseLongStepsOf<1>(statement);
    case 2: return ChooseLongStepsOf<2>(statement);
    default: return ChooseLongStepsOf<3>(statement);
    }
}

// The layouts with a bit that only statements with an element have, `apart`: where the array of an element is a
// parameter, or where the elements are by two indexes. Apart, so that they are made only for the statements that
// have one.
template <class Number, std::size_t apart>
[[gnu::noinline]] void ChooseStepsApart(Statement& statement) {
    switch (LayoutOf(statement.flat)) {
    case apart: return ChooseNumberSteps<Number, apart>(statement);
    case apart + 1: return ChooseNumberSteps<Number, apart + 1>(statement);
    case apart + 2: return ChooseNumberSteps<Number, apart + 2>(statement);
    case apart + 3: return ChooseNumberSteps<Number, apart + 3>(statement);
    case apart + kWithNumbers: return ChooseNumberSteps<Number, apart + kWithNumbers>(statement);
    case apart + kWithNumbers + 1: return ChooseNumberSteps<Number, apart + kWithNumbers + 1>(statement);
    case apart + kSecondWithNumber: return ChooseNumberSteps<Number, apart + kSecondWithNumber>(statement);
    case apart + kSecondWithNumber + 1: return ChooseNumberSteps<Number, apart + kSecondWithNumber + 1>(statement);
    case apart + kSecondWithNumber + 2: return ChooseNumberSteps<Number, apart + kSecondWithNumber + 2>(statement);
    case apart + kThirdRead: return ChooseNumberSteps<Number, apart + kThirdRead>(statement);
    default: return;  // none that the decoder lays out; the operands' steps take it
    }
}

template <class Number>
void ChooseNumberSteps(Statement& statement) {
    // Two floats compared with each other compare as floats.
    if (std::is_same_v<Number, double> && statement.flat.isByKind && statement.flat.isOfFloats) {
        ChooseTermsCompared<float, true>(statement);
        return;
    }
    switch (LayoutOf(statement.flat)) {
    case 0: return ChooseNumberSteps<Number, 0>(statement);
    case 1: return ChooseNumberSteps<Number, 1>(statement);
    case 2: return ChooseNumberSteps<Number, 2>(statement);
    case 3: return ChooseNumberSteps<Number, 3>(statement);
    case kWithNumbers: return ChooseNumberSteps<Number, kWithNumbers>(statement);
    case kWithNumbers + 1: return ChooseNumberSteps<Number, kWithNumbers + 1>(statement);
    case kSecondWithNumber: return ChooseNumberSteps<Number, kSecondWithNumber>(statement);
    case kSecondWithNumber + 1: return ChooseNumberSteps<Number, kSecondWithNumber + 1>(statement);
    case kSecondWithNumber + 2: return ChooseNumberSteps<Number, kSecondWithNumber + 2>(statement);
    case kMembers: return ChooseNumberSteps<Number, kMembers>(statement);
    case kMembers + kWithNumbers: return ChooseNumberSteps<Number, kMembers + kWithNumbers>(statement);
    case kMembers + kSecondWithNumber: return ChooseNumberSteps<Number, kMembers + kSecondWithNumber>(statement);
    case kThirdRead: return ChooseNumberSteps<Number, kThirdRead>(statement);
    case kMembers + kThirdRead: return ChooseNumberSteps<Number, kMembers + kThirdRead>(statement);
    case kByKind: return ChooseStepsByKind<Number, kByKind>(statement);
    case kByKind + kMembers: return ChooseStepsByKind<Number, kByKind + kMembers>(statement);
    case kSum: return ChooseStepsByKind<Number, kSum>(statement);
    case kByKind + kCalls: return ChooseStepsCalling<Number, kByKind + kCalls>(statement);
    case kByKind + kMembers + kCalls: return ChooseStepsCalling<Number, kByKind + kMembers + kCalls>(statement);
    case kFloats:
        if constexpr (std::is_same_v<Number, double>) return ChooseNumberSteps<Number, kFloats>(statement);
        return;
    case kFloats + kWithNumbers:
        if constexpr (std::is_same_v<Number, double>)
            return ChooseNumberSteps<Number, kFloats + kWithNumbers>(statement);
        return;
    default:
        if (statement.flat.isArrayReferred) return ChooseStepsApart<Number, kReferredArray>(statement);
        if (statement.flat.isByTwoIndexes) return ChooseStepsApart<Number, kTwoIndexes>(statement);
        return;  // which the decoder lays out no statement as
    }
}

// The steps of a branch, a do loop's tail or a while loop's head that `decide` finds the condition of.
template <bool (*decide)(Value*, const Operand&, bool&)>
void DecideBy(Statement& statement) {
    FlatNumbers& flat = statement.flat;
    if (statement.kind == Statement::Branch || statement.kind == Statement::DoEnd) flat.run = &ConditionBy<decide>;
    if (statement.kind == Statement::While)
        flat.run = &FirstPass, flat.again = &WhileBy<decide>, flat.end = &LoopEndOf<&WhileBy<decide>>;
}

// Whether a condition turned by 取反 is laid out among junctions by what it turns, taken the other way: conditions
// joined or turned, or one that its flat form decides.
bool IsTurnedThrough(const Operand& turned) {
    const Operand& part = turned.operands[0];
    return part.kind == Operand::Logic || part.kind == Operand::Not || (part.laidOut && part.laidOut->decide);
}

std::size_t JunctionsOf(const Operand& condition) {
    if (condition.kind == Operand::Not && IsTurnedThrough(condition)) return JunctionsOf(condition.operands[0]);
    if (condition.kind != Operand::Logic) return 1;
    std::size_t count = 0;
    for (const Operand& each : condition.operands) count += JunctionsOf(each);
    return count;
}

// Lays out a condition as junctions after those laid out, its ends going on to `ifHolds` where it holds and to
// `ifFails` where it does not: each condition that 并且 joins goes on to the next where it holds, and each that 或者
// joins where it fails. False where a variable or an element is joined, which decides only after the rest are found,
// or there are too many; `isCompared` tells a comparison that may be of texts, byte sets or logicals where they lie.
template <class IsCompared>
bool LayJunctions(const Operand& condition, std::uint8_t ifHolds, std::uint8_t ifFails,
                  std::vector<FlatNumbers::Junction>& junctions, const IsCompared& isCompared) {
    using Junction = FlatNumbers::Junction;
    if (condition.kind == Operand::Not && IsTurnedThrough(condition))
        return LayJunctions(condition.operands[0], ifFails, ifHolds, junctions, isCompared);
    if (condition.kind == Operand::Logic) {
        const bool isOr = condition.builtIn == BuiltIn::Or;
        const std::size_t count = condition.operands.size();
        for (std::size_t at = 0; at < count; ++at) {
            const Operand& each = condition.operands[at];
            const std::size_t following = junctions.size() + JunctionsOf(each);
            if (each.IsContainer() || following >= Junction::kHolds) return false;
            const bool isLast = at + 1 == count;
            const auto next = static_cast<std::uint8_t>(following);
            if (!LayJunctions(each, isOr || isLast ? ifHolds : next, !isOr || isLast ? ifFails : next, junctions,
                              isCompared)) {
                return false;
            }
        }
        return true;
    }
    if (junctions.size() >= Junction::kHolds) return false;
    Junction& junction = junctions.emplace_back();
    if (condition.laidOut && condition.laidOut->decide) {
        junction.decide = condition.laidOut->decide, junction.flat = condition.laidOut;
    } else {
        junction.find = isCompared(condition) ? &JunctionCompared : &JunctionFound, junction.operand = &condition;
    }
    junction.ifHolds = ifHolds, junction.ifFails = ifFails;
    return true;
}

// Lays out the junctions of a condition that joins two or more, into `flat`, which then decides it; false, with
// `flat` as it was, where they are not laid out.
template <class IsCompared>
bool JunctionsLaidOut(const Operand& condition, FlatNumbers& flat, const IsCompared& isCompared) {
    std::vector<FlatNumbers::Junction> junctions;
    if (JunctionsOf(condition) < 2 ||
        !LayJunctions(condition, FlatNumbers::Junction::kHolds, FlatNumbers::Junction::kFails, junctions, isCompared))
        return false;
    flat.junctions = std::move(junctions);
    flat.decide = &JunctionsDecided;
    return true;
}

template <FlatNumbers::Again again>
void HeadBy(FlatNumbers& flat) {
    flat.run = &FirstPass, flat.again = again, flat.end = &LoopEndOf<again>;
}

template <bool... how>
void CountBy(FlatNumbers& flat) {
    HeadBy<&CounterOfInts<how...>>(flat);
}

// A For head that ForOfWide takes: of a start of one term, with a variable declared any number but an int, or a
// target or step that is converted.
bool IsWideHead(const FlatNumbers& flat) {
    const bool isConverted = flat.boundsBy[0].converted || flat.boundsBy[1].converted;
    return flat.way == FlatNumbers::For && flat.count == 1 && flat.first == BuiltIn::None && !flat.elementTerm &&
           LayoutOf(flat) == (flat.hasMembers ? kMembers : 0) && (flat.hasNarrow || isConverted);
}

// The head of ForOfWide by which way its own step goes, what was chosen so far, and each choice still to make.
template <OwnStep ownStep, bool... chosen, class... Choices>
void WideBy(FlatNumbers& flat, bool choice, Choices... rest) {
    if constexpr (sizeof...(Choices) == 0) {
        choice ? HeadBy<&ForOfWide<ownStep, chosen..., true>>(flat)
               : HeadBy<&ForOfWide<ownStep, chosen..., false>>(flat);
    } else {
        choice ? WideBy<ownStep, chosen..., true>(flat, rest...) : WideBy<ownStep, chosen..., false>(flat, rest...);
    }
}

// Whether the variable of a For head is declared a float: a global that holds one, or a parameter or a local of the
// routine declared one, not as an array. Which a head looks for first; it finds any other as well.
bool IsLoopVariableFloat(const CSubDef* sub, const Statement& statement) {
    if (!sub || statement.kind != Statement::For || !statement.hasLoopVariable || !statement.flat.hasTarget ||
        statement.call.operands.size() < 4) {
        return false;
    }
    const Operand& variable = statement.call.operands[3];
    if (variable.kind != Operand::Variable) return false;
    if (variable.variable) return IsFloat(*variable.variable);
    const int parameters = sub->parameters.Count();
    if (variable.slot < 0 || variable.slot >= parameters + sub->locals.Count()) return false;
    const VariableRecord& record = variable.slot < parameters ? *(sub->parameters.begin() + variable.slot)
                                                              : *(sub->locals.begin() + (variable.slot - parameters));
    return record.type == kFloatType && record.dimensions.empty() &&
           !(record.attributes & (kTakesArray | kTakesEither));
}

// Whether an operand is an element of an array declared of records of any type, or of other values with bodies but
// texts and byte sets, whose number steps would only give way.
bool IsElementOfRecords(const CSubDef* sub, const Operand& operand) {
    if (operand.kind != Operand::Element) return false;
    TypeCode type = kNoType;
    if (operand.variable) {
        if (operand.variable->IsArray()) type = operand.variable->type;
    } else if (const int parameters = sub ? sub->parameters.Count() : 0;
               sub && operand.slot >= 0 && operand.slot < parameters + sub->locals.Count()) {
        const VariableRecord& record = operand.slot < parameters ? *(sub->parameters.begin() + operand.slot)
                                                                 : *(sub->locals.begin() + (operand.slot - parameters));
        const bool isArray = !record.dimensions.empty() || record.attributes & kTakesArray;
        if (isArray && !(record.attributes & kTakesEither)) type = record.type;
    }
    return IsReferenceType(type) && type != kTextType && type != kByteSetType;
}

// The steps of such a head by which way its step goes where it is an int of its own, whether its variable or a bound
// may be a member, whether its start is an int of its own, whether a bound is converted, and whether its variable is
// declared a float, and whether its target is held. A head whose only member is a converted target that is held, which
// its target's own reading finds, is read as one with none, so that its variable, start and step are found where they
// lie.
void ChooseWideHead(FlatNumbers& flat, bool isFloatFirst, const CSubDef* sub) {
    const auto isOwnInt = [&](const FlatNumbers::Place& place, std::size_t number) {
        return place.Global() == &flat.numbers[number] && flat.numbers[number].form == Form::Int;
    };
    const auto isPlain = [&](const FlatNumbers::Place& place) {
        if (place.members) return false;
        if (place.Global()) return true;
        const int slot = place.Slot();
        return slot >= sub->parameters.Count() || !((sub->parameters.begin() + slot)->attributes & kByReference);
    };
    const FlatNumbers::Calculation& stepBy = flat.boundsBy[1];
    const bool isOwnStep = isOwnInt(flat.bounds[1], kOwnStep) && stepBy.first == BuiltIn::None &&
                           !stepBy.IsFoundApart() && !stepBy.converted;
    const bool hasConverted = flat.boundsBy[0].converted || stepBy.converted;
    const bool isOwnStart = isOwnInt(flat.terms[0], 0);
    const bool isHeld = flat.boundsBy[0].isHeld;
    const bool isTargetTheMember = sub && isHeld && flat.boundsBy[0].converted && flat.boundsBy[0].at.members &&
                                   (!flat.hasTarget || isPlain(flat.target)) &&
                                   (isOwnStart || isPlain(flat.terms[0])) && isPlain(flat.bounds[1]) &&
                                   isPlain(stepBy.at);
    const bool mayBeMember = flat.hasMembers && !isTargetTheMember;
    if (!isOwnStep) return WideBy<OwnStep::None>(flat, mayBeMember, isOwnStart, hasConverted, isHeld, isFloatFirst);
    flat.numbers[kOwnStep].As<int>() < 0
        ? WideBy<OwnStep::Down>(flat, mayBeMember, isOwnStart, hasConverted, isHeld, isFloatFirst)
        : WideBy<OwnStep::Up>(flat, mayBeMember, isOwnStart, hasConverted, isHeld, isFloatFirst);
}

// The step of an assignment of floats laid out so that takes its loop's passes, where it is the step of one not.
template <std::size_t layout>
void PassesBy(FlatNumbers& flat) {
    const std::size_t pair = FlatIndex(flat.first) * kFlatOperationCount + FlatIndex(flat.second);
    const FlatNumbers::Run passes = kFlatTable<CalculationSteps<double, Into::Variable, layout + kPasses>>[pair];
    if (passes && flat.run == kFlatTable<CalculationSteps<double, Into::Variable, layout>>[pair]) flat.run = passes;
}

// Where a loop's tail follows one statement after a For head that ForOfWide takes, whose variable is declared a
// float, and that statement is an assignment of floats: the assignment's step takes the loop's passes.
void ChooseFloatPasses(Statement& tail, const CSubDef* sub) {
    const Statement* head = tail.target;
    if (!head || head + 2 != &tail || head->kind != Statement::For || head->flat.isLogical || head->flat.isOnLongs ||
        head->flat.isElementCounted || !IsWideHead(head->flat) || !IsLoopVariableFloat(sub, *head)) {
        return;
    }
    Statement& body = *(&tail - 1);
    if (body.kind != Statement::Assign || body.flat.way != FlatNumbers::Assign || !body.flat.isReal) return;
    if (LayoutOf(body.flat) == kFloats) PassesBy<kFloats>(body.flat);
    if (LayoutOf(body.flat) == kFloats + kWithNumbers) PassesBy<kFloats + kWithNumbers>(body.flat);
}

// The steps of a counting head by where its number of passes lies and what its variable may be.
void ChooseCounterSteps(FlatNumbers& flat) {
    if (flat.isElementCounted) return HeadBy<&CounterOfElement>(flat);
    const bool isOwnCount = flat.terms[0].Global() == &flat.numbers[0];
    if (flat.isMemberCount && flat.hasMembers) {
        return flat.hasNarrow ? HeadBy<&CounterOfMembers<true, true>>(flat)
                              : HeadBy<&CounterOfMembers<true, false>>(flat);
    }
    if (flat.isMemberCount) {
        return flat.hasNarrow ? HeadBy<&CounterOfMembers<false, true>>(flat)
                              : HeadBy<&CounterOfMembers<false, false>>(flat);
    }
    if (flat.hasMembers) return flat.hasNarrow ? CountBy<true, false, true>(flat) : CountBy<true, false, false>(flat);
    if (isOwnCount) return flat.hasNarrow ? CountBy<false, true, true>(flat) : CountBy<false, true, false>(flat);
    flat.hasNarrow ? CountBy<false, false, true>(flat) : CountBy<false, false, false>(flat);
}

// Whether two operands that a step finds texts at name the same place whatever the variables hold: the same variable,
// by the same constant indexes or index variables, along the same members.
bool NamesTheSamePlace(const Operand& a, const Operand& b) {
    const auto isSameItem = [](const Operand& x, const Operand& y) {
        if (x.kind == Operand::Member && y.kind == Operand::Member) return x.id == y.id && x.qualifier == y.qualifier;
        if (x.kind == Operand::QuickLiteral && y.kind == Operand::QuickLiteral)
            return x.quick.IsWhole() && y.quick.IsWhole() && x.quick.Payload() == y.quick.Payload();
        return x.kind == Operand::Variable && y.kind == Operand::Variable && x.variable == y.variable &&
               x.slot == y.slot;
    };
    const auto isSamePath = [](const std::vector<NumberStep>& x, const std::vector<NumberStep>& y) {
        if (x.empty() || y.empty()) return x.empty() && y.empty();
        return x.back().indexes == y.back().indexes && x.back().members->IsSameWay(*y.back().members);
    };
    const bool isPlace = a.kind == Operand::Variable || a.kind == Operand::Element || !a.textMemberSteps.empty();
    return isPlace && a.kind == b.kind && a.variable == b.variable && a.slot == b.slot && a.steps.empty() &&
           b.steps.empty() && std::ranges::equal(a.operands, b.operands, isSameItem) &&
           isSamePath(a.textMemberSteps, b.textMemberSteps);
}

void ChooseFlatSteps(Statement& statement, const CSubDef* sub = nullptr) {
    FlatNumbers& flat = statement.flat;
    switch (flat.way) {
    case FlatNumbers::Assign:
    case FlatNumbers::AssignElement:
    case FlatNumbers::AssignWhole:
    case FlatNumbers::For:
    case FlatNumbers::Condition:
        if (flat.isLogical && statement.kind == Statement::While) {
            flat.run = &FirstPass, flat.again = &WhileLaidOut<&LogicalsHold>,
            flat.end = &LoopEndOf<&WhileLaidOut<&LogicalsHold>>;
        } else if (flat.isLogical && flat.way == FlatNumbers::Condition) {
            DecideLaidOut<&LogicalsHold>(statement);
        } else if (flat.isLogical) {
            flat.run = &AssignLogical;
        } else if (flat.isOnLongs) {
            ChooseLongSteps(statement);
        } else if (flat.isElementCounted) {
            HeadBy<&ForOfElement>(flat);
        } else if (IsWideHead(flat)) {
            ChooseWideHead(flat, IsLoopVariableFloat(sub, statement), sub);
        } else {
            flat.isReal ? ChooseNumberSteps<double>(statement) : ChooseNumberSteps<int>(statement);
        }
        break;
    case FlatNumbers::AssignDouble:
        if (const Operand& source = statement.call.operands[1]; source.intShape != NumberStep::IntSteps) {
            const std::size_t withFirst = TwoReadsShapeOf(source.steps);
            flat.run = withFirst == kAnyShape ? &AssignDouble<> : kTwoReadsAssigned[withFirst];
        } else
            flat.run = IntStepsRunFor(source.steps) != &RunIntSteps ? &AssignIntSteps<true> : &AssignIntSteps<false>;
        break;
    case FlatNumbers::AssignDeepElement: flat.run = &AssignDeepElement; break;
    case FlatNumbers::Counter: ChooseCounterSteps(flat); break;
    case FlatNumbers::TextCondition: {
        const bool hasMember = (flat.textElements & FlatNumbers::kMemberOfTerm * 3) != 0;
        hasMember ? DecideLaidOut<&TextsDecided<true>>(statement) : DecideLaidOut<&TextsDecided<false>>(statement);
        break;
    }
    case FlatNumbers::TextCopy: {
        const bool isIntoElement = (flat.textElements & 1u << FlatNumbers::kTargetIndex) != 0;
        if ((flat.textElements & FlatNumbers::kMemberOfTerm) != 0)
            flat.run = isIntoElement ? &CopyText<true, true> : &CopyText<false, true>;
        else
            flat.run = isIntoElement ? &CopyText<true, false> : &CopyText<false, false>;
        break;
    }
    case FlatNumbers::LoopEnd:
        // Its head, which comes before it, has its steps already.
        flat.run = statement.target && statement.target->flat.end ? statement.target->flat.end : &LoopEndFlat;
        ChooseFloatPasses(statement, sub);
        break;
    default: break;
    }
    if (flat.run) return;
    switch (statement.kind) {
    case Statement::Continue: flat.run = &ContinueStep; return;
    case Statement::Break: flat.run = &BreakStep; return;
    case Statement::Jump: flat.run = &JumpStep; return;
    case Statement::Do: flat.run = &DoStep; return;
    default: break;
    }
    // The others run on their operands' steps, unless an operand has none; a member is found by its own.
    const std::vector<Operand>& arguments = statement.call.operands;
    const std::size_t found = statement.kind == Statement::For ? 3 : statement.kind == Statement::Assign ? 2 : 1;
    const auto hasSteps = [](const Operand& operand) {
        return operand.kind == Operand::QuickLiteral || operand.kind == Operand::Variable || !operand.steps.empty() ||
               !operand.memberSteps.empty() || (operand.laidOut && operand.laidOut->decide);
    };
    const auto mayBeFound = [&](const Operand& operand) {
        return hasSteps(operand) &&
               (operand.kind != Operand::Element || std::ranges::all_of(operand.operands, hasSteps));
    };
    if (arguments.size() < found) return;
    // A comparison with no steps, of what may be texts or byte sets where they lie, is tried on them, and where it asks
    // whether two are equal, on logicals.
    const auto mayBeText = [](const Operand& operand) {
        return operand.kind == Operand::Variable || operand.kind == Operand::Element ||
               (operand.kind == Operand::Literal && IsText(operand.value));
    };
    const auto isTextMember = [](const Operand& operand) {
        return !operand.textMemberSteps.empty() && operand.textMemberSteps.back().members->type == kTextType;
    };
    const auto mayBeTextOrMember = [&](const Operand& operand) { return mayBeText(operand) || isTextMember(operand); };
    const auto mayBeLogical = [](const Operand& operand) {
        return operand.kind == Operand::Variable || operand.kind == Operand::Element ||
               (operand.kind == Operand::QuickLiteral && operand.quick.Is(Quick::kLogical));
    };
    const Operand& condition = arguments[0];
    const bool isEquality = condition.builtIn == BuiltIn::Equal || condition.builtIn == BuiltIn::NotEqual;
    const bool mayBeLogicals = isEquality && std::ranges::all_of(condition.operands, mayBeLogical);
    // Byte sets are compared where they lie as texts are.
    const auto mayBeCompared = [&](const Operand& operand) {
        return mayBeText(operand) || !operand.textMemberSteps.empty() ||
               (operand.kind == Operand::Literal && operand.value.type == kByteSetType);
    };
    if (condition.kind == Operand::Comparison && condition.steps.empty() && statement.kind != Statement::Assign &&
        (mayBeLogicals || std::ranges::all_of(condition.operands, mayBeCompared))) {
        mayBeLogicals ? DecideBy<&TextsOrLogicalsCompared>(statement) : DecideBy<&TextsCompared>(statement);
        return;
    }
    // An assignment to a variable of a text literal or an element with no steps; to an element with no steps or a text
    // member of those, of a text variable or member; and to any of them, of texts joined.
    const Operand &target = arguments[0], &source = arguments[found - 1];
    const auto mayBeJoined = [&](const auto& self, const Operand& operand) -> bool {
        if (!IsJoinOfTexts(operand)) return mayBeTextOrMember(operand);
        return std::ranges::all_of(operand.operands, [&](const Operand& each) { return self(self, each); });
    };
    // An element of records is found as a text is, and takes a record as RecordShared stores it.
    const bool isTextPlace = target.kind == Operand::Variable ||
                             (target.kind == Operand::Element && target.steps.empty()) || isTextMember(target) ||
                             IsElementOfRecords(sub, target);
    // Whether the first term is the target itself is known only when the step finds both.
    const bool isJoin = IsJoinOfTexts(source) && mayBeJoined(mayBeJoined, source);
    const bool isText =
        (source.kind == Operand::Literal && IsText(source.value)) ||
        (source.kind == Operand::Element && source.steps.empty()) || IsElementOfRecords(sub, source) ||
        (target.kind != Operand::Variable && (source.kind == Operand::Variable || isTextMember(source)));
    if (statement.kind == Statement::Assign && isTextPlace && (isJoin || isText)) {
        flat.run = isJoin && NamesTheSamePlace(FirstTerm(source), target)    ? &AssignTexts<true>
                   : source.kind == Operand::Literal && IsText(source.value) ? &AssignTextLiteral
                                                                             : &AssignTexts<false>;
        return;
    }
    // Conditions joined by 或者 or 并且, or turned by 取反, each of which may be found.
    const auto isJoined = [](const Operand& operand) {
        return operand.kind == Operand::Logic || operand.kind == Operand::Not;
    };
    // A comparison among them with no steps may be of texts, byte sets or logicals that lie where they are read.
    const auto mayBeComparedWhereTheyLie = [&](const Operand& operand) {
        const bool isEquality = operand.builtIn == BuiltIn::Equal || operand.builtIn == BuiltIn::NotEqual;
        return operand.kind == Operand::Comparison && operand.steps.empty() &&
               (std::ranges::all_of(operand.operands, mayBeCompared) ||
                (isEquality && std::ranges::all_of(operand.operands, mayBeLogical)));
    };
    const auto mayBeDecided = [&](const auto& self, const Operand& operand) -> bool {
        if (!isJoined(operand)) {
            return (operand.laidOut && operand.laidOut->decide) || mayBeFound(operand) ||
                   mayBeComparedWhereTheyLie(operand);
        }
        return std::ranges::all_of(operand.operands, [&](const Operand& each) { return self(self, each); });
    };
    // Where none of them is a variable or an element, they are laid out as junctions, each decided in turn.
    const auto isComparedWhereTheyLie = [&](const Operand& operand) {
        return operand.kind == Operand::Comparison && mayBeComparedWhereTheyLie(operand);
    };
    if (isJoined(condition) && statement.kind != Statement::Assign && mayBeDecided(mayBeDecided, condition)) {
        const bool isDecided = statement.kind == Statement::Branch || statement.kind == Statement::While ||
                               statement.kind == Statement::DoEnd;
        if (!isDecided || !JunctionsLaidOut(condition, flat, isComparedWhereTheyLie)) {
            DecideBy<&LogicFound>(statement);
        } else if (statement.kind == Statement::While) {
            DecideLaidOut<&JunctionsDecided>(statement);
        } else {
            flat.run = &ConditionOfJunctions;
        }
        return;
    }
    // A condition or a loop's head that holds a call of ours or of a subroutine has a step of its own, which the
    // interpreter runs.
    // One that its steps find, as they find a count of members, makes no call.
    const auto holdsPlainCall = [](const auto& self, const Operand& operand) -> bool {
        if (!operand.steps.empty()) return false;
        const bool isCalculation = operand.kind == Operand::Arithmetic || operand.kind == Operand::Comparison ||
                                   operand.kind == Operand::Logic || operand.kind == Operand::Not;
        return IsPlainCall(operand) || operand.kind == Operand::SubCall ||
               (isCalculation &&
                std::ranges::any_of(operand.operands, [&](const Operand& each) { return self(self, each); }));
    };
    const bool isHead = statement.kind == Statement::For || statement.kind == Statement::Counter;
    const bool isCondition =
        statement.kind == Statement::Branch || statement.kind == Statement::While || statement.kind == Statement::DoEnd;
    // A condition that compares what the command that orders two texts gives with a number or a variable, the texts
    // lying where they are read, orders them with no call.
    const auto isTextsOrdered = [&](const Operand& operand) {
        return operand.kind == Operand::Command && operand.id == kCompareTexts && operand.plan.bindsOnViews &&
               operand.operands.size() >= 2 && operand.plan.given.size() == 3 &&
               mayBeTextOrMember(operand.operands[0]) && mayBeTextOrMember(operand.operands[1]);
    };
    const auto isNumberOrVariable = [](const Operand& operand) {
        return operand.kind == Operand::Variable || (operand.kind == Operand::QuickLiteral && operand.quick.IsNumber());
    };
    if (isCondition && flat.way == FlatNumbers::None && condition.kind == Operand::Comparison &&
        condition.steps.empty() && condition.operands.size() == 2 &&
        ((isTextsOrdered(condition.operands[0]) && isNumberOrVariable(condition.operands[1])) ||
         (isNumberOrVariable(condition.operands[0]) && isTextsOrdered(condition.operands[1])))) {
        if (statement.kind == Statement::While) {
            flat.run = &FirstPass, flat.again = &WhileOrdered, flat.end = &LoopEndOf<&WhileOrdered>;
        } else {
            flat.run = &ConditionOrdered;
        }
        return;
    }
    // A condition that only asks whether a whole variable was left out reads its flags, with no call.
    if (isCondition && flat.way == FlatNumbers::None && condition.kind == Operand::Command &&
        condition.plan.testsOmission && !condition.callSide && condition.operands.size() == 1 &&
        condition.operands[0].kind == Operand::Variable) {
        if (statement.kind == Statement::While) {
            flat.run = &FirstPass, flat.again = &WhileOmitted, flat.end = &LoopEndOf<&WhileOmitted>;
        } else {
            flat.run = &ConditionOmitted;
        }
        return;
    }
    if ((isHead || isCondition) && flat.way == FlatNumbers::None &&
        std::any_of(arguments.begin(), arguments.begin() + found,
                    [&](const Operand& operand) { return holdsPlainCall(holdsPlainCall, operand); })) {
        flat.way = FlatNumbers::Called;
        return;
    }
    // An assignment of conditions joined or turned, each of which may be found, stores the truth that they find.
    // Those laid out as junctions are decided by them.
    if (statement.kind == Statement::Assign && isJoined(source) && mayBeFound(target) &&
        mayBeDecided(mayBeDecided, source)) {
        if (JunctionsLaidOut(source, flat, isComparedWhereTheyLie)) statement.call.operands[1].laidOut = &flat;
        flat.run = &AssignFound;
        return;
    }
    if (!std::all_of(arguments.begin(), arguments.begin() + found, mayBeFound)) return;
    if (isCondition && condition.kind == Operand::Comparison && condition.intShape == NumberStep::IntSteps) {
        IntStepsRunFor(condition.steps) != &RunIntSteps ? DecideBy<&IntStepsHold<true>>(statement)
                                                        : DecideBy<&IntStepsHold<false>>(statement);
        return;
    }
    // A condition that is a variable alone, or a logical of the statement's own, is decided by the logical that it
    // holds, read where it lies.
    if (isCondition && (condition.kind == Operand::Variable || condition.kind == Operand::QuickLiteral)) {
        DecideBy<&LogicalFound>(statement);
        return;
    }
    switch (statement.kind) {
    case Statement::Assign: flat.run = &AssignFound; break;
    case Statement::Branch:
    case Statement::DoEnd: flat.run = &ConditionBy<&FoundTruth>; break;
    case Statement::While:
        flat.run = &FirstPass, flat.again = &WhileBy<&FoundTruth>, flat.end = &LoopEndOf<&WhileBy<&FoundTruth>>;
        break;
    case Statement::Counter:
    case Statement::For: flat.run = &FirstPass, flat.again = &CountFound, flat.end = &LoopEndOf<&CountFound>; break;
    default: break;
    }
}

HOT bool IsLong(const Value& variable) { return variable.form == Form::Scalar && variable.type == kLongType; }

// A long given in halves as the operator commands read it: the int that it holds where it holds one, and its double
// otherwise.
HOT Quick LongOfHalves(std::uint32_t low, std::uint32_t high) {
    if (static_cast<std::int32_t>(high) == static_cast<std::int32_t>(low) >> 31)
        return {Quick::kInt, static_cast<std::int32_t>(low)};
    return Quick::Real(static_cast<double>(static_cast<std::int64_t>(std::uint64_t{high} << 32 | low)));
}

}  // namespace

template <bool isForWriting>
Value* PlaceAlong(Value* locals, Value* place, const MemberPath& path) {
    return AlongMembers(locals, place, path, isForWriting) ? place : nullptr;
}
template Value* PlaceAlong<false>(Value* locals, Value* place, const MemberPath& path);
template Value* PlaceAlong<true>(Value* locals, Value* place, const MemberPath& path);

// Apart, so that the frames that run calls hold no double and keep no register for it.
[[gnu::noinline]] Quick WideAsCalculated(const Value& wide) {
    if (wide.type == kFloatType) return Quick::Real(RoundFloatToDouble(wide.As<float>()));
    return LongOfHalves(LoadAs<std::uint32_t>(wide.scalar), LoadAs<std::uint32_t>(wide.scalar + 4));
}

namespace {

// What a call gave that is put aside, where it is a long or a float, as WideAsCalculated reads it, so that it takes
// the short roads of the numbers; anything else as it was. Apart, so that the frames that run calls keep no register
// for it.
[[gnu::noinline]] Quick AsCalculated(Quick value, const Value* spilled) {
    if (!value.Is(Quick::kSpilled) || spilled->HasBody() || (!IsFloat(*spilled) && !IsLong(*spilled))) return value;
    return WideAsCalculated(*spilled);
}

// `total` combined by `operation` with `next` where `next` is such a long or float put aside, read as AsCalculated
// reads it; false, `total` as it was, where it is anything else or the quick rules leave them. Apart, so that the
// frames that run calls keep no second operand for it.
[[gnu::noinline]] bool CalculatedWithLongAside(BuiltIn operation, Quick* total, Quick next, const Value* spilled) {
    if (next.IsNumber()) return false;
    const Quick number = AsCalculated(next, spilled);
    return number.IsNumber() && CalculatedOnWholes<true>(operation, *total, number, *total);
}

// A number that a subroutine declared with a number type returns, or a logical that one declared a logical returns,
// is returned as it is.
HOT bool IsReturnedAsItIs(const Routine& routine, Quick value) {
    return (value.IsNumber() && routine.returnsNumber) || (value.Is(Quick::kLogical) && routine.returnsLogical);
}

// A variable with no quick form that is put aside as it lies where it is returned: one of the subroutine's own type,
// such as a long, that holds no body, where the caller wants the value. ReturnedAside takes it and the others.
HOT bool IsAsideAsItIs(const Frame& frame, const Value& variable) {
    return variable.form == Form::Scalar && !variable.HasBody() && variable.type == frame.routine->sub.returnType &&
           !variable.IsNone() && frame.entry.result;
}

bool IsReturnAcceptable(const Value& value, TypeCode declared) {
    if (value.IsArray()) return value.type == kByteType && declared == kByteSetType;
    return value.type == declared || (IsNumericType(value.type) && IsNumericType(declared));
}

// Where an argument that binding copies lies, with no jump between the caller's frame and anything else.
HOT const Value& CopiedFrom(const Value* callers, const Operand& operand) {
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(callers) & operand.copiedMask;
    return *reinterpret_cast<const Value*>(first + operand.copiedAt);
}

// Of a long or an int copied wide, with its number added (CopiedWide), where an int holds both.
HOT bool WholeCopied(const Value* callers, const Operand& operand, int& whole) {
    const Value& source = CopiedFrom(callers, operand);
    const auto low = LoadAs<std::int32_t>(source.scalar);
    // The high half is read only where it is compared, so that no register holds it before.
    if (source.form != Form::Int && (source.type != kLongType || source.form != Form::Scalar || source.HasBody() ||
                                     LoadAs<std::int32_t>(source.scalar + 4) != low >> 31)) {
        return false;
    }
    return !__builtin_add_overflow(low, operand.copiedAddend, &whole);
}

HOT void StoreLongOnInts(const Value& plan, Value& parameter, int whole) {
    StoreAs(static_cast<void*>(&parameter), LoadAs<std::uint64_t>(static_cast<const void*>(&plan)));
    StoreAs(parameter.scalar, whole);
    StoreAs(parameter.scalar + sizeof whole, whole >> 31);
}

// A plain long given a variable declared a long, with an int number added or none, where the long and the sum lie in
// an int's range, or given an int so or a calculation that runs on ints: made on ints, which is what the general
// road's doubles give, and stored as the long. False for anything else.
HOT bool BindLongOnInts(Value* callers, const Value& plan, Value& parameter, const Operand& operand) {
    if (plan.type != kLongType || parameter.HasBody()) return false;
    int whole;
    if (operand.copy == Operand::CopiedWide) {
        if (!WholeCopied(callers, operand, whole)) return false;
    } else if (operand.kind != Operand::Arithmetic || !operand.intShape || !operand.onInts(callers, operand, whole)) {
        return false;
    }
    StoreLongOnInts(plan, parameter, whole);
    return true;
}

// A long or a float of the parameter's type copied as it lies, and a long with a whole number added where doubles hold
// the long and the sum exactly, as the steps on doubles would calculate it; false for anything else.
[[gnu::noinline]] bool BindWideCopy(const Value* callers, const Value& plan, Value& parameter, const Operand& operand) {
    const Value& source = CopiedFrom(callers, operand);
    if (source.form != plan.form || source.type != plan.type || source.HasBody() || parameter.HasBody()) return false;
    const auto number = source.As<std::int64_t>(), sum = number + operand.copiedAddend;
    if (operand.copiedAddend && (!IsHeldExactly(number) || !IsHeldExactly(sum))) return false;
    StoreAs(static_cast<void*>(&parameter), LoadAs<std::uint64_t>(static_cast<const void*>(&plan)));
    StoreAs(parameter.scalar, sum);
    return true;
}

// A member of another form than its parameter's, converted as the general road converts what it reads, a float taken
// by a double as the general road converts a float to a double (RoundFloatToDouble); false where the general road must
// decide. Apart, since the conversion may hold a double.
[[gnu::noinline]] bool MemberConverted(const Value& member, Form form, Value& parameter) {
    if (member.type == kFloatType && member.form == Form::Scalar && !member.HasBody() && form == Form::Double) {
        StoreAs(parameter.scalar, RoundFloatToDouble(LoadAs<float>(member.scalar)));
        return true;
    }
    const Quick value = Quick::Of(member.form, member.scalar);
    return (value.IsNumber() || value.Is(Quick::kLogical)) && value.StoreInto(form, parameter.scalar);
}

// A plain number or logical parameter, whose plan it has taken, given a member of records found where it lies: a
// member of its form is copied, an int taken by a short or a byte as its low bytes and by a double as its double, and
// any other number or logical converted, as the general road reads and stores them. False for anything else.
[[gnu::noinline]] bool MemberBound(Value* callers, const Value& plan, Value& parameter, const Operand& operand) {
    Value* member;
    if (!MemberFound(callers, operand, false, member)) return false;
    if (member->form == plan.form) {
        StoreAs(parameter.scalar, member->As<std::uint64_t>());
        return true;
    }
    if (member->form == Form::Int && (plan.form == Form::Short || plan.form == Form::Byte)) {
        const auto whole = member->As<std::int32_t>();
        plan.form == Form::Short ? StoreAs<std::int16_t>(parameter.scalar, static_cast<std::int16_t>(whole))
                                 : StoreAs<std::uint8_t>(parameter.scalar, static_cast<std::uint8_t>(whole));
        return true;
    }
    if (member->form != Form::Int || plan.form != Form::Double) return MemberConverted(*member, plan.form, parameter);
    StoreWholeAsDouble(parameter.scalar, member->As<std::int32_t>());
    return true;
}

// A plain number or logical parameter takes the type, attributes (none) and form of its plan, which lie before its
// scalar, in one move with the scalar's first byte, which the value then overwrites.
HOT void TakePlan(const Value& plan, Value& parameter) {
    if (parameter.HasBody()) [[unlikely]]
        parameter.Restore(plan);
    StoreAs(static_cast<void*>(&parameter), LoadAs<std::uint64_t>(static_cast<const void*>(&plan)));
}

// From a local that took a body in the last call on, each local given its initial value as the general road gives it.
[[gnu::noinline]] void SetLocalsSlowly(Value* local, const Value* initial, const Value* end) {
    for (; initial != end; ++initial, ++local) local->Restore(*initial);
}

// Every local set to its initial value as a call starts, where all are set on entry: `count` of them from `local`,
// from the initial values at `initial`. Where neither holds a body, the type, attributes and form lie before the
// scalar and move with it, sixteen bytes in an SSE register by hand, so that no frame is realigned for them; a local
// that took a body hands the rest to SetLocalsSlowly, so that the loop keeps what it needs in the registers that a
// call may use.
HOT void SetLocals(Value* local, const Value* initial, int count) {
    struct Head {
        std::uint32_t words[4];
    };
    for (const Value* const end = initial + count; initial != end; ++initial, ++local) {
        if (local->HasBody()) [[unlikely]]
            return SetLocalsSlowly(local, initial, end);
        asm("movdqu %1, %%xmm0\n\tmovdqu %%xmm0, %0"
            : "=m"(*reinterpret_cast<Head*>(local))
            : "m"(*reinterpret_cast<const Head*>(initial))
            : "xmm0");
    }
}

// Where the locals are set on entry, as a binding that has the places of the frame at hand sets them: its initial
// values, `plan`, and its variables, `parameter`, both from the first parameter.
HOT void SetLocalsOnEntry(const Routine& routine, const Value* plan, Value* parameter) {
    if (const int locals = routine.localsSetOnEntry) {
        const int at = routine.firstLocalSet;
        SetLocals(parameter + at, plan + at, locals);
    }
}

// Where the locals are set on entry, as a call whose binding has no places of the frame at hand sets them.
[[gnu::noinline]] void SetLocalsOf(Frame& frame) {
    const Routine& routine = *frame.routine;
    const int first = routine.firstLocalSet;
    SetLocals(frame.variables.data() + first, routine.initialValues.data() + first, routine.localsSetOnEntry);
}

// A plain parameter takes a number as an assignment does. A variable of its form is copied, a calculation of ints for
// an int or a double is made on ints, in the caller's frame, which is still the top one, and a double takes it as its
// double, a double with its number added is added in an SSE register, as the steps on doubles add it, a number
// literal is stored, and a member as MemberBound binds it; a long as BindLongOnInts binds it; false for anything else,
// which BindWidely takes.
HOT bool BindQuickly(Value* callers, const Value& plan, Value& parameter, const Operand& operand) {
    const Form form = plan.form;
    if (form > Form::Logical) return BindLongOnInts(callers, plan, parameter, operand);
    TakePlan(plan, parameter);
    if (operand.kind == Operand::Variable) {
        const Value& source = VariableIn(callers, operand);
        if (source.form == form) [[likely]] {
            StoreAs(parameter.scalar, source.As<std::uint64_t>());
            return true;
        }
        // An int given to a double, as its double.
        if (source.form != Form::Int || form != Form::Double) return false;
        StoreWholeAsDouble(parameter.scalar, source.As<std::int32_t>());
        return true;
    }
    if (operand.kind == Operand::QuickLiteral) return StoredOnWholes(operand.quick, form, parameter.scalar);
    if (operand.copy == Operand::CopiedDouble) {
        const Value& source = CopiedFrom(callers, operand);
        if (source.form != Form::Double || source.type != plan.type) return false;
        StoreSum(parameter.scalar, source.scalar, operand.copiedNumber);
        return true;
    }
    int whole;
    if (form <= Form::Double && operand.kind == Operand::Arithmetic && operand.intShape &&
        operand.onInts(callers, operand, whole)) {
        if (form == Form::Int) {
            StoreAs(parameter.scalar, whole);
        } else {
            StoreWholeAsDouble(parameter.scalar, whole);
        }
        return true;
    }
    // A comparison of ints for a logical, as its truth.
    if (form == Form::Logical && operand.kind == Operand::Comparison && operand.intShape &&
        operand.onInts(callers, operand, whole)) {
        StoreAs<std::int16_t>(parameter.scalar, ToLogical(whole != 0));
        return true;
    }
    // A member last, so that the roads of variables and calculations above pay nothing for it.
    return operand.kind == Operand::Container && MemberBound(callers, plan, parameter, operand);
}

// Whether a variable holds what its parameter by reference takes as it is: the parameter's type, and no array or
// reference, or where the parameter takes an array of that type, such an array.
HOT bool IsNamedWhole(const Operand& operand, const Value& variable) {
    if (variable.type != operand.namedType) return false;
    return operand.copy == Operand::NamedWholeArray ? variable.IsArray() : variable.form < Form::Array;
}

// The same where the variable is a reference passed on, for the whole variable that it names, which `body` is then
// written to name. Apart, so that the loop that binds keeps a small frame.
[[gnu::noinline]] bool RenamedOnward(ValueBody& body, const Operand& operand, const Value& reference) {
    const ValueBody& named = reference.Body();
    const Anchor& onward = named.anchor;
    if (named.bytes.size() != kItemsOffset + 1 || !onward.variable || !onward.IsLive() ||
        !IsNamedWhole(operand, *onward.variable)) {
        return false;
    }
    StoreAs(&body.bytes[1], LoadAs<Id>(&named.bytes[1]));
    body.anchor = onward;
    return true;
}

// A whole variable given as a NamedWhole or NamedWholeArray where the parameter holds no reference, as its first call
// or one that left it out leaves it, and the variable is no reference: the designation is made as BindReferenceAnew
// makes it, in the body that a call which left the parameter out kept (`spare`, the frame's), or in one of the spare
// bodies. False, with nothing changed, wherever the rest of BindReferenceAnew is to decide.
[[gnu::noinline]] bool NamedAnew(Value& bound, const Operand& operand, Frame& caller, Value& spare) {
    const bool isLocal = operand.slot >= 0;
    const Value& variable = isLocal ? caller.variables[operand.slot] : *operand.variable;
    if (variable.form == Form::Reference || !IsNamedWhole(operand, variable)) return false;
    // In place where the parameter holds no body, which then has nothing to let go.
    if (bound.HasBody()) [[unlikely]] {
        bound = Value::WithBody(kReferenceType, Form::Reference);
    } else if (spare.form == Form::Reference) {
        // Moved one way, for the parameter holds no body to keep.
        std::destroy_at(&bound);
        std::construct_at(&bound, std::move(spare));
        bound.attributes = 0;
    } else {
        ::new (static_cast<void*>(&bound)) Value(Value::WithBody(kReferenceType, Form::Reference));
    }
    ValueBody& body = const_cast<ValueBody&>(bound.Body());
    std::uint8_t designation[kItemsOffset + 1] = {kRoot};
    StoreAs(&designation[1], operand.id);
    designation[kItemsOffset] = kEndOfItems;
    // Written in place where the body kept a designation of a whole variable.
    if (body.bytes.size() == sizeof designation) [[likely]] {
        std::memcpy(body.bytes.data(), designation, sizeof designation);
    } else {
        body.bytes.assign(std::begin(designation), std::end(designation));
    }
    body.anchor = isLocal ? caller.AnchorOf(operand.slot) : Anchor{operand.variable};
    body.referredType = operand.namedType;
    KeepWhole(bound, const_cast<Value*>(&variable));
    return true;
}

// Whether the parameter's reference already names the whole variable given: where it keeps this variable's address
// and its anchor is of this call of the caller (`serial`), the last call from this caller named the same variable, as
// the calls of a loop do, and the body already says all that renaming would write, whoever else holds it, for the
// same slot of the same call is the same variable with the same ID, and a parameter's reference is always of the
// parameter's type. A global's anchor is the variable alone. Nothing is written.
HOT bool WholeKept(const Value& bound, const Operand& operand, const Value* callers, std::uint32_t serial) {
    if (bound.form != Form::Reference) return false;
    const Value& variable = CopiedFrom(callers, operand);
    return KeptWhole(bound) == &variable && bound.Body().anchor.serial == (serial & operand.copiedMask) &&
           IsNamedWhole(operand, variable);
}

// A whole variable that holds what its parameter by reference takes as it is, or a reference to a whole one that
// does, bound where the parameter's last call left its own reference to a whole variable: only the ID, anchor and type
// of the variable named are written, as BindReferenceAnew would write them. False for any other argument, where the
// parameter holds no such reference, or where the variable holds another value. The variable is found as binding
// finds what it copies (`copiedMask`, `copiedAt`), and its anchor by the same mask, `callSerial` being the caller's and
// `serial` what it holds.
HOT bool WholeRenamed(Value& bound, const Operand& operand, const Value* callers, const std::uint32_t* callSerial,
                      std::uint32_t serial) {
    if (WholeKept(bound, operand, callers, serial)) [[likely]] {
        bound.attributes = 0;
        return true;
    }
    if (bound.form != Form::Reference) return false;
    ValueBody& body = const_cast<ValueBody&>(bound.Body());
    Value& variable = const_cast<Value&>(CopiedFrom(callers, operand));
    // A designation of this size is the root's ID alone, between the root's mark and the end of its items.
    if (body.owners != 1 || body.bytes.size() != kItemsOffset + 1) return false;
    if (variable.form == Form::Reference) [[unlikely]] {
        if (!RenamedOnward(body, operand, variable)) return false;
        KeepWhole(bound, body.anchor.variable);
    } else {
        if (!IsNamedWhole(operand, variable)) return false;
        KeepWhole(bound, &variable);
        StoreAs(&body.bytes[1], operand.id);
        // Field by field, with nothing held for them while the variable is checked: a global's anchor is the
        // variable alone.
        const std::uintptr_t mask = operand.copiedMask;
        body.anchor.variable = &variable;
        body.anchor.callSerial =
            reinterpret_cast<const std::uint32_t*>(reinterpret_cast<std::uintptr_t>(callSerial) & mask);
        body.anchor.serial = serial & mask;
    }
    // The type that a new designation of the whole variable would say, whatever the last call left.
    body.referredType = operand.namedType;
    bound.attributes = 0;
    return true;
}

// The same of any argument, which is renamed only where it is a NamedWhole or NamedWholeArray. In the loop that binds,
// with what it needs at hand.
HOT bool RenamedWhole(Value& bound, const Operand& operand, Frame& caller) {
    return (operand.copy == Operand::NamedWhole || operand.copy == Operand::NamedWholeArray) &&
           WholeRenamed(bound, operand, caller.variables.data(), &caller.serial, caller.serial);
}

// A designation written over another, most often of the same size, as the last call from the same place left it: a
// few words moved with no call, overlapping where the size is no multiple of them. Any other size is assigned.
HOT void CopyDesignation(Bytes& to, const Bytes& from) {
    const std::size_t size = from.size();
    if (to.size() != size || size < 8 || size > 32) [[unlikely]] {
        to.assign(from.begin(), from.end());
        return;
    }
    std::uint8_t* const out = to.data();
    const std::uint8_t* const in = from.data();
    // The two lie apart, so that each word is stored as it is read, with no registers held between.
    if (size > 16) {
        std::memcpy(out + 8, in + 8, 8);
        std::memcpy(out + size - 16, in + size - 16, 8);
    }
    std::memcpy(out, in, 8);
    std::memcpy(out + size - 8, in + size - 8, 8);
}

// Whether the parameter's last call was bound from the same argument (PartKept) of the same call of the caller, or of
// the same global, as the calls of a loop leave it: the reference then says all that renaming the part writes but its
// indexes, for the same slot of the same call is the same variable, and nothing but a binding writes a reference.
[[gnu::always_inline]] inline bool IsRenamedHere(const Value& bound, const Operand& operand, const Frame& caller,
                                                 const Value& whole) {
    const Anchor& anchor = bound.Body().anchor;
    return PartKept(bound) == &operand && anchor.variable == &whole &&
           anchor.serial == (operand.slot >= 0 ? caller.serial : 0);
}

// A NamedPart bound where the parameter's last call left a reference that nothing else holds: the part is found where
// it lies in the caller's variable or the global, which is no reference, its indexes on the ints and its records
// checked along the way, and the designation made when the body was decoded is written with the indexes found, as
// BindPartReference would write it. An element of an array of numbers is of the parameter's type and lies within the
// array. False, with nothing changed, wherever BindPartReference is to decide. Inline where a call of parts named binds
// it (BindPartsNamed), and apart for BindParameters. A NamedPart has one index or two, so that a variable that is a
// reference, neither an array nor a list, is refused where its element is looked for.
[[gnu::always_inline]] inline bool RenamePart(Value& bound, const Operand& operand, Frame& caller) {
    if (bound.form != Form::Reference) return false;
    ValueBody& body = const_cast<ValueBody&>(bound.Body());
    Value* const callers = caller.variables.data();
    Value& whole = operand.variable ? *operand.variable : callers[operand.slot];
    if (body.owners != 1) return false;
    const Operand* const items = operand.operands.data();
    const std::size_t count = operand.partIndexes;
    // One index or two, found in turn.
    int indexes[2] = {};
    if (count &&
        (!IndexFound(callers, items[0], indexes[0]) || (count > 1 && !IndexFound(callers, items[1], indexes[1])))) {
        return false;
    }
    const Value* part = &whole;
    if (count && whole.form == Form::Array) {
        std::size_t offset;
        if (operand.partPath || whole.type != operand.namedType ||
            !NumberElementAt(whole, {{indexes[0], indexes[1]}, count}, offset)) {
            return false;
        }
        part = nullptr;
    } else if (count && !(part = PartOfList(whole, {{indexes[0], indexes[1]}, count}, false))) {
        return false;
    }
    if (const MemberPath* path = operand.partPath; path && !(part = AlongPath(part, *path))) return false;
    if (part && (part->type != operand.namedType || part->IsArray())) return false;
    const bool isRenamed = IsRenamedHere(bound, operand, caller, whole);
    if (!isRenamed) CopyDesignation(body.bytes, operand.partDesignation);
    for (std::size_t i = 0; i < count; ++i)
        StoreAs(body.bytes.data() + kItemsOffset + i * kIndexItemSize + 2, static_cast<std::int32_t>(indexes[i]));
    bound.attributes = 0;
    if (isRenamed) return true;
    body.anchor = operand.slot >= 0 ? caller.AnchorOf(operand.slot) : Anchor{operand.variable};
    body.referredType = operand.namedType;
    KeepPart(bound, operand);
    return true;
}

[[gnu::noinline]] bool PartRenamed(Value& bound, const Operand& operand, Frame& caller) {
    return RenamePart(bound, operand, caller);
}

// A NamedMembers bound as PartRenamed binds a NamedPart: the member is found along its path from the caller's variable
// or the global, which is no reference, its records checked, and the designation written as it was made, with no index
// to store. Inline where a call of parts named binds it (BindPartsNamed); apart, as MembersRenamed, so that the
// elements' road holds nothing for it. The path has a member or more, so that its first record refuses a variable
// that is a reference.
[[gnu::always_inline]] inline bool RenameMembers(Value& bound, const Operand& operand, Frame& caller) {
    if (bound.form != Form::Reference) return false;
    ValueBody& body = const_cast<ValueBody&>(bound.Body());
    const Value& whole = operand.variable ? *operand.variable : caller.variables[operand.slot];
    if (body.owners != 1) return false;
    const Value* const member = AlongPath(&whole, *operand.partPath);
    if (!member || member->type != operand.namedType || member->IsArray()) return false;
    bound.attributes = 0;
    if (IsRenamedHere(bound, operand, caller, whole)) return true;
    CopyDesignation(body.bytes, operand.partDesignation);
    body.anchor = operand.slot >= 0 ? caller.AnchorOf(operand.slot) : Anchor{operand.variable};
    body.referredType = operand.namedType;
    KeepPart(bound, operand);
    return true;
}

[[gnu::noinline]] bool MembersRenamed(Value& bound, const Operand& operand, Frame& caller) {
    return RenameMembers(bound, operand, caller);
}

// A parameter that takes a number or a logical by value, which is plain where its form is one of those.
bool IsPlain(const VariableRecord& parameter) {
    return !(parameter.attributes & (kByReference | kTakesArray | kTakesEither)) && parameter.type != kAnyNumberType;
}

// Of a variable with a number added or subtracted (`n - 1`, `x + 0.5`), which its steps calculate: the step that reads
// the variable and the number as it is added. Null for anything else.
const NumberStep* AddsNumber(const Operand& operand, double& addend) {
    if (operand.kind != Operand::Arithmetic || operand.steps.size() != 2) return nullptr;
    const NumberStep &read = operand.steps[0], &with = operand.steps[1];
    const bool isRead =
        read.op == NumberStep::IntVariable || read.op == NumberStep::RealVariable || read.op == NumberStep::Variable;
    if (!isRead || (!read.variable && read.slot < 0)) return nullptr;
    if (with.op != NumberStep::AddTo && with.op != NumberStep::SubtractFrom) return nullptr;
    addend = with.op == NumberStep::AddTo ? with.number : -with.number;
    return &read;
}

// How binding copies an argument that is a variable declared with the plain type of its parameter, or where it `isSum`,
// one with `addend` added, which an int or a long takes as an int.
Operand::Copy CopyOf(const Operand& argument, TypeCode type, bool isSum, double addend) {
    const bool isWhole = std::fabs(addend) <= INT_MAX && addend == std::trunc(addend);
    if (type == kLongType) return !isSum || isWhole ? Operand::CopiedWide : Operand::NotCopied;
    if (type == kFloatType) return isSum ? Operand::NotCopied : Operand::CopiedWide;
    if (type == kDoubleType && isSum) return Operand::CopiedDouble;
    if (type == kTextType) return isSum ? Operand::NotCopied : Operand::CopiedText;
    if (Value::Scalar(type, {}).form > Form::Logical) return Operand::NotCopied;
    const bool isIntSum = type == kIntType && argument.intShape == NumberStep::IntWithInt && isWhole;
    return !isSum || isIntSum ? Operand::CopiedPlainly : Operand::NotCopied;
}

// An argument that a copy or BindQuickly binds wherever it is bound as it is given, with no call made: a copy, a
// variable, a number or a logical of the call's own, a number or logical member, or a calculation or a comparison on
// ints, given to a plain number or logical.
bool IsTakenQuickly(const Operand& argument, const VariableRecord& parameter) {
    const Form form = Value::Scalar(parameter.type, {}).form;
    if (!IsPlain(parameter) || !parameter.dimensions.empty() ||
        (form > Form::Logical && parameter.type != kLongType && parameter.type != kFloatType)) {
        return false;
    }
    if (argument.copy <= Operand::CopiedWide || argument.copy == Operand::CopiedDouble ||
        argument.copy == Operand::CopiedMember) {
        return true;
    }
    const bool isOnInts = argument.kind == Operand::Arithmetic || argument.kind == Operand::Comparison;
    return argument.kind == Operand::Variable || argument.kind == Operand::QuickLiteral ||
           (isOnInts && argument.intShape != NumberStep::NotOfInts);
}

// The parameter or local that lies in a slot of a subroutine's frame.
const VariableRecord* DeclaredAt(CSubDef& sub, int slot) {
    const int parameters = sub.parameters.Count();
    return slot < parameters ? sub.parameters.GetAt(slot) : sub.locals.GetAt(slot - parameters);
}

// The zeros that a whole number or a logical of an argument's own is added to, by the form of its parameter.
const Value kZeroInt = Value::Int(0), kZeroShort = Value::Of<std::int16_t>(kShortType, 0),
            kZeroByte = Value::Of<std::uint8_t>(kByteType, 0), kZeroLogical = Value::Of<std::int16_t>(kLogicalType, 0);

// An argument that binding copies from where `from` lies, a global, or else the slot of the caller's frame.
void CopyFrom(Operand& argument, Operand::Copy copy, const Value* from, int slot, std::int32_t addend) {
    argument.copy = copy;
    argument.copiedAddend = addend;
    argument.copiedMask = from ? 0 : ~std::uintptr_t{0};
    argument.copiedAt =
        from ? reinterpret_cast<std::uintptr_t>(from) : static_cast<std::uintptr_t>(slot) * sizeof(Value);
}

// A whole number or a logical of the argument's own that its parameter's form takes as it is: added to a zero of that
// form, or for a long, to an int's zero, which binding widens.
void MarkLiteralCopied(Operand& argument, TypeCode type) {
    const Quick literal = argument.quick;
    const int whole = literal.Payload();
    if (literal.Is(Quick::kLogical)) {
        if (type == kLogicalType) CopyFrom(argument, Operand::CopiedPlainly, &kZeroLogical, -1, whole);
        return;
    }
    if (!literal.IsWhole()) return;
    if (type == kIntType) {
        CopyFrom(argument, Operand::CopiedPlainly, &kZeroInt, -1, whole);
    } else if (type == kShortType && whole == static_cast<std::int16_t>(whole)) {
        CopyFrom(argument, Operand::CopiedPlainly, &kZeroShort, -1, whole);
    } else if (type == kByteType && whole == static_cast<std::uint8_t>(whole)) {
        CopyFrom(argument, Operand::CopiedPlainly, &kZeroByte, -1, whole);
    } else if (type == kLongType) {
        CopyFrom(argument, Operand::CopiedWide, &kZeroInt, -1, whole);
    }
}

// An element or a member given to a parameter by reference that takes its own type as it is, as BindPartReference
// would bind it: an element of the variable by one index or two, a member along a way worked out for the steps, or a
// text or byte set member of an element of its records. Its designation is made here, each index left 0 for binding
// to write.
void MarkPartNamed(Operand& argument, const VariableRecord& parameter) {
    const std::vector<Operand>& items = argument.operands;
    const bool isByReference = parameter.attributes & kByReference || IsByReferenceType(parameter.type);
    if ((argument.kind != Operand::Element && argument.kind != Operand::Container) || items.empty() ||
        (!argument.variable && argument.slot < 0) || IsUnitId(argument.id) || !isByReference ||
        parameter.attributes & (kTakesArray | kTakesEither) || parameter.type == kAnyType ||
        parameter.type == kAnyNumberType) {
        return;
    }
    const auto indexes =
        static_cast<std::size_t>(std::ranges::find(items, Operand::Member, &Operand::kind) - items.begin());
    // Binding finds one index or two; more are left to the general road.
    if (indexes > 2) return;
    const MemberPath* path = nullptr;
    if (argument.kind == Operand::Container) {
        if (!argument.textMemberSteps.empty()) {
            path = argument.textMemberSteps.back().members;
        } else if (indexes == 0 && !argument.memberSteps.empty()) {
            path = argument.memberSteps.back().members;
        } else {
            return;
        }
        // A part is renamed along members alone, each a hop of the path's one descriptor.
        if (path->hasIndexes || path->further || path->count != items.size() - indexes) return;
    }
    Bytes& designation = argument.partDesignation;
    designation.assign(kItemsOffset, kRoot);
    StoreAs(&designation[1], argument.id);
    for (const Operand& item : items) {
        const std::size_t at = designation.size();
        if (item.kind == Operand::Member) {
            designation.resize(at + kMemberItemSize);
            designation[at] = kMemberItem;
            StoreAs(&designation[at + 1], item.id);
            StoreAs(&designation[at + 1 + sizeof(Id)], item.qualifier);
        } else {
            designation.resize(at + kIndexItemSize);
            designation[at] = kIndexItem, designation[at + 1] = kConstantIndex;
        }
    }
    designation.push_back(kEndOfItems);
    // With no index, the part is found along the path alone.
    argument.copy = indexes == 0 ? Operand::NamedMembers : Operand::NamedPart;
    argument.isReferred = true;
    argument.namedType = parameter.type;
    argument.partIndexes = static_cast<std::uint8_t>(indexes);
    argument.partPath = path;
}

// Marks the arguments of the calls in an operand that binding copies from the frame of `caller`, from a global, or
// from a zero.
void MarkCopiedArguments(CSubDef& caller, Operand& operand) {
    for (Operand& each : operand.operands) MarkCopiedArguments(caller, each);
    for (Operand& each : operand.object) MarkCopiedArguments(caller, each);
    if (operand.kind != Operand::SubCall || !operand.sub || !operand.object.empty()) return;
    CVariableTable& parameters = operand.sub->parameters;
    for (int index = 0; index < std::min<int>(operand.operands.size(), parameters.Count()); ++index) {
        Operand& argument = operand.operands[index];
        const VariableRecord& parameter = *parameters.GetAt(index);
        argument.isReferred = argument.kind == Operand::Variable && parameter.attributes & kByReference;
        const bool isOfItsType = parameter.type != kAnyType && parameter.type != kAnyNumberType;
        const bool takesAsItIs = !(parameter.attributes & (kTakesArray | kTakesEither));
        // An array is taken by reference whatever its parameter says.
        const bool takesArray =
            (parameter.attributes & (kTakesArray | kTakesEither)) == kTakesArray && argument.kind == Operand::Variable;
        if (((argument.isReferred && takesAsItIs) || takesArray) && isOfItsType && !IsUnitId(argument.id)) {
            // Found as a copy is found.
            CopyFrom(argument, takesArray ? Operand::NamedWholeArray : Operand::NamedWhole,
                     argument.slot >= 0 ? nullptr : argument.variable, argument.slot, 0);
            argument.namedType = parameter.type;
        }
        if (!IsPlain(parameter)) {
            MarkPartNamed(argument, parameter);
            continue;
        }
        if (parameter.type == kTextType && (argument.kind == Operand::Element || (argument.kind == Operand::Container &&
                                                                                  !argument.textMemberSteps.empty()))) {
            CopyFrom(argument, Operand::CopiedText, &kZeroInt, -1, 0);
            continue;
        }
        if (argument.kind == Operand::Container && !argument.memberSteps.empty()) {
            argument.copy = Operand::CopiedMember;
            continue;
        }
        if (argument.kind == Operand::QuickLiteral) {
            MarkLiteralCopied(argument, parameter.type);
            continue;
        }
        double addend = 0;
        const bool isSum = argument.kind != Operand::Variable;
        const NumberStep* read = isSum ? AddsNumber(argument, addend) : nullptr;
        if (isSum && !read) continue;
        const Value* global = isSum ? read->variable : argument.variable;
        const int slot = isSum ? read->slot : argument.slot;
        TypeCode type = kNoType;
        if (global) {
            type = global->IsArray() ? kNoType : global->type;
        } else if (const VariableRecord* declared = slot >= 0 ? DeclaredAt(caller, slot) : nullptr) {
            type = declared->dimensions.empty() ? declared->type : kNoType;
        }
        // An int, or one with a whole number added, into a long, which binding widens as it copies a long.
        const bool isWhole = std::fabs(addend) <= INT_MAX && addend == std::trunc(addend);
        if (type == kIntType && parameter.type == kLongType && isWhole &&
            (!isSum || argument.intShape == NumberStep::IntWithInt)) {
            CopyFrom(argument, Operand::CopiedWide, global, slot, static_cast<std::int32_t>(addend));
            continue;
        }
        if (type == kNoType || type != parameter.type) continue;
        const Operand::Copy copy = CopyOf(argument, parameter.type, isSum, addend);
        const bool isWholeCopy = copy == Operand::CopiedPlainly || copy == Operand::CopiedWide;
        CopyFrom(argument, copy, global, slot, isWholeCopy ? static_cast<std::int32_t>(addend) : 0);
        argument.copiedNumber = addend;
    }
    // Each parameter then takes its argument by reference, and so has no quick form.
    operand.namesWholes = !operand.operands.empty() && operand.operands.size() == std::size_t(parameters.Count()) &&
                          std::ranges::all_of(operand.operands, [](const Operand& argument) {
                              return argument.isReferred && (argument.copy == Operand::NamedWhole ||
                                                             argument.copy == Operand::NamedWholeArray);
                          });
    const auto isCopied = [](const Operand& argument) {
        return argument.copy == Operand::CopiedPlainly || argument.copy == Operand::CopiedWide;
    };
    const std::vector<Operand>& arguments = operand.operands;
    const bool isOfCopies =
        arguments.size() == std::size_t(parameters.Count()) && std::ranges::all_of(arguments, isCopied);
    // One argument, whose copy the decoding knows: plain, or wide into a long.
    Binding copies = &BindArguments<kCopies>;
    if (arguments.size() == 1 && arguments[0].copy == Operand::CopiedPlainly) {
        copies = &BindArguments<kCopiedPlainly>;
    } else if (arguments.size() == 1 && arguments[0].copy == Operand::CopiedWide &&
               parameters.GetAt(0)->type == kLongType) {
        copies = &BindArguments<kCopiedWide>;
    }
    // Elements and members named by reference, one or more, among arguments that binding takes quickly.
    // A part of a parameter of the caller's is of records or an array that it holds by reference, which the renaming
    // refuses, and is left to BindAnyCall.
    const auto isPart = [&](const Operand& argument) {
        return (argument.copy == Operand::NamedPart || argument.copy == Operand::NamedMembers) &&
               (argument.variable || argument.slot >= caller.parameters.Count());
    };
    bool namesParts = arguments.size() == std::size_t(parameters.Count()) && std::ranges::any_of(arguments, isPart);
    for (int index = 0; namesParts && index < parameters.Count(); ++index)
        namesParts = isPart(arguments[index]) || IsTakenQuickly(arguments[index], *parameters.GetAt(index));
    // One argument, which is such a part, is bound by its rule alone.
    Binding parts = &BindArguments<kPartNamed | kMembersNamed | kCopies | kQuick>;
    if (arguments.size() == 1 && arguments[0].copy == Operand::NamedMembers) {
        parts = &BindArguments<kMembersNamed>;
    } else if (arguments.size() == 1 && arguments[0].copy == Operand::NamedPart) {
        parts = &BindArguments<kPartNamed>;
    }
    // Arguments each of which BindQuickly takes: a number, a logical, or a long made of ints, a variable among them
    // only where it is a copy, which BindQuickly takes as it lies.
    const auto isTakenQuickly = [&](int index) {
        const Operand& argument = arguments[index];
        const VariableRecord& parameter = *parameters.GetAt(index);
        if (argument.kind == Operand::Variable && argument.copy == Operand::NotCopied) return false;
        if (parameter.type != kLongType) return parameter.type != kFloatType && IsTakenQuickly(argument, parameter);
        return IsTakenQuickly(argument, parameter) &&
               (argument.copy == Operand::CopiedWide ||
                (argument.kind == Operand::Arithmetic && argument.intShape != NumberStep::NotOfInts));
    };
    bool takesQuickly = arguments.size() == std::size_t(parameters.Count());
    for (int index = 0; takesQuickly && index < parameters.Count(); ++index) takesQuickly = isTakenQuickly(index);
    // One argument, a calculation on ints that is no copy, into an int, a double or a long, is bound by its rule alone.
    Binding quickly = &BindArguments<kQuick>;
    if (takesQuickly && arguments.size() == 1 && arguments[0].kind == Operand::Arithmetic &&
        arguments[0].intShape != NumberStep::NotOfInts && arguments[0].copy == Operand::NotCopied) {
        const TypeCode type = parameters.GetAt(0)->type;
        quickly = type == kIntType      ? &BindArguments<kIntOnInts>
                  : type == kDoubleType ? &BindArguments<kDoubleOnInts>
                  : type == kLongType   ? &BindArguments<kLongOnInts>
                                        : quickly;
    }
    operand.binds = operand.namesWholes ? &BindWholesNamed
                    : isOfCopies        ? copies
                    : namesParts        ? parts
                    : takesQuickly      ? quickly
                                        : &BindAnyCall;
}

// A 返回 of a calculation with no steps whose first or last operand is a call of a subroutine, or a plain call of ours
// that gives a number, has a step of its own.
void MarkReturnedCalculation(Statement& statement) {
    const std::vector<Operand>& arguments = statement.call.operands;
    if (statement.kind != Statement::Return || statement.flat.way != FlatNumbers::None || statement.flat.run ||
        arguments.size() != 1) {
        return;
    }
    const Operand& calculation = arguments[0];
    const auto isCall = [](const Operand& operand) {
        return operand.kind == Operand::SubCall || (IsPlainCall(operand) && IsNumericType(operand.command->resultType));
    };
    if (calculation.kind == Operand::Arithmetic && calculation.steps.empty() && calculation.operands.size() >= 2 &&
        (isCall(calculation.operands.front()) || isCall(calculation.operands.back()))) {
        statement.flat.way = FlatNumbers::ReturnCalculated;
    }
}

// Whether an operand is a call of a command of ours that binds plainly and gives a number or a logical, or may give
// one: a value of any type, which is combined as a number where it is one, and otherwise by the operator's command.
bool IsCallForNumber(const Operand& operand) {
    if (!IsPlainCall(operand)) return false;
    const TypeCode type = operand.command->resultType;
    return IsNumericType(type) || type == kAnyNumberType || type == kLogicalType || type == kAnyType;
}

// Marks the calculations and comparisons of two operands in an operand whose operands hold such a call.
void MarkCallsCombined(Operand& operand) {
    for (Operand& each : operand.operands) MarkCallsCombined(each);
    for (Operand& each : operand.object) MarkCallsCombined(each);
    const bool isOfTwo = (operand.kind == Operand::Arithmetic || operand.kind == Operand::Comparison) &&
                         operand.operands.size() == 2 && operand.steps.empty() && !operand.intShape;
    if (!isOfTwo) return;
    operand.callSide = IsCallForNumber(operand.operands[0]) ? 1 : IsCallForNumber(operand.operands[1]) ? 2 : 0;
}

// Whether a condition takes a short road of a call of ours: a comparison or calculation that has a `callSide`, one
// whose first operand is such a call, or the call alone.
bool TakesCallOfOurs(const Operand& condition) {
    return condition.callSide || IsPlainCall(condition) ||
           (condition.kind == Operand::Comparison && IsPlainCall(condition.operands[0]));
}

// A condition with a call that takes no such road is found as any condition is.
void MarkConditionCalled(Statement& statement) {
    const bool isCondition =
        statement.kind == Statement::Branch || statement.kind == Statement::While || statement.kind == Statement::DoEnd;
    if (isCondition && statement.flat.way == FlatNumbers::Called && !TakesCallOfOurs(statement.call.operands[0]))
        statement.flat.way = FlatNumbers::CalledGenerally;
}

// An assignment of one of them into a variable that no flat step takes has a step of its own.
void MarkAssignedCombination(Statement& statement) {
    const std::vector<Operand>& arguments = statement.call.operands;
    if (statement.kind == Statement::Assign && statement.flat.way == FlatNumbers::None && !statement.flat.run &&
        arguments.size() == 2 && arguments[0].kind == Operand::Variable && arguments[1].callSide) {
        statement.flat.way = FlatNumbers::AssignCommandCombined;
    }
}

// A 返回 of a number or a logical that its steps find, which the subroutine returns as it is: the call ends here, and
// anything else gives way.
FLAT const Statement* ReturnFound(Frame& frame, const Statement* statement) {
    Quick value;
    if (!Found<true>(frame.variables.data(), statement->call.operands[0], value) ||
        !IsReturnedAsItIs(*frame.routine, value)) [[unlikely]] {
        return GiveWay(statement);
    }
    frame.returned = value;
    return nullptr;
}

// A 返回 of a call of ours that calculates, which is made as a term of a calculation makes it (NumberCalled), once it
// tells where it runs: what it gives, where the subroutine returns that as it is. Anything else gives way, as does a
// call that a debugger watches; the call, which gives the same number again and changes nothing, is then made again.
FLAT const Statement* ReturnCalculated(Frame& frame, const Statement* statement) {
    if (!IsCalledHere<kCalls>(frame, statement)) [[unlikely]]
        return GiveWay(statement);
    const Quick value = frame.interpreter->NumberCalled(statement->call.operands[0]);
    if (!IsReturnedAsItIs(*frame.routine, value)) [[unlikely]]
        return GiveWay(statement);
    frame.returned = value;
    return nullptr;
}

// The same for a variable of the form that it is declared with, which holds a quick form of it, and for a calculation
// of ints that runs on ints; anything else as ReturnFound takes it.
template <Form form>
FLAT const Statement* ReturnVariable(Frame& frame, const Statement* statement) {
    const Operand& returned = statement->call.operands[0];
    const Value& variable = Named(frame.variables.data(), returned.variable, returned.slot);
    const Quick value = Quick::Of(form, variable.scalar);
    if (variable.form != form || value.Is(Quick::kSpilled)) [[unlikely]]
        return ReturnFound(frame, statement);
    frame.returned = value;
    return nullptr;
}

// Whether an operand is a text member of a record variable one step along, with no element on the way.
bool IsTextMemberHere(const Operand& operand) {
    if (operand.textMemberSteps.empty()) return false;
    const NumberStep& step = operand.textMemberSteps.back();
    return step.indexes == 0 && step.members->count == 1 && !step.members->isOfElement && !step.members->isLong;
}

// Such a member, where it lies, as TextPlaceApart finds it; null where the variable holds another record, which
// TextPlaceApart then tells.
HOT const Value* TextMemberHere(Value* locals, const Operand& operand) {
    const MemberPath& path = *operand.textMemberSteps.back().members;
    const Value& record = VariableIn(locals, operand);
    if (record.form != Form::Record || record.type != path.hops[0].record) return nullptr;
    const auto* members = reinterpret_cast<const std::uint8_t*>(record.Body().parts.Members());
    return reinterpret_cast<const Value*>(members + path.hops[0].offset);
}

// A 返回 of a text that a literal, a variable, an element or a member holds, found where it lies as Returning finds
// it, into the room that the caller gave for a short text: its bytes are copied there, or where the caller only
// measures it, its size alone is left (ShortText::kOnlyMeasured). No room, anything but a text, or one that does not
// fit, gives way, having changed nothing. Of a member that `IsTextMemberHere` where `isMemberHere`.
template <bool isMemberHere>
FLAT const Statement* ReturnTextInto(Frame& frame, const Statement* statement) {
    ShortText* const room = frame.result.shortText;
    if (!room) [[unlikely]]
        return GiveWay(statement);
    Value* const locals = frame.variables.data();
    const Operand& returned = statement->call.operands[0];
    const Value* text = isMemberHere ? TextMemberHere(locals, returned) : nullptr;
    if (!isMemberHere || !text) [[unlikely]]
        text = TextFound(locals, returned);
    if (!text || !IsText(*text)) [[unlikely]]
        return GiveWay(statement);
    const std::string_view chars = TextContent(*text);
    if (chars.size() > ShortText::kMost) [[unlikely]]
        return GiveWay(statement);
    const bool isMeasured = room->size == ShortText::kOnlyMeasured && chars.size() < ShortText::kMost &&
                            !frame.interpreter->HasErrorsPending();
    if (!isMeasured) {
        char* into = room->chars;
        for (const char c : chars) *into++ = c;  // a few bytes, which a call of memcpy costs more than
    }
    room->size = static_cast<std::uint8_t>(chars.size());
    frame.returned = Quick::kNothing;
    return nullptr;
}

// The run stores its int where it lies in what the call returns, the low half of a whole double, whose tag follows.
// The run is the calculation's own (Operand::onInts), or where the step is made for it, `run`, which is then made
// inline, with no call through its pointer.
constexpr bool IsRun(IntRun run) { return run != nullptr; }

template <IntRun run = nullptr>
FLAT const Statement* ReturnOnInts(Frame& frame, const Statement* statement) {
    const Operand& returned = statement->call.operands[0];
    auto* const whole = reinterpret_cast<std::uint8_t*>(&frame.returned);
    IntRun by = returned.onInts;
    if constexpr (IsRun(run)) by = run;
    if (!by(frame.variables.data(), returned, *reinterpret_cast<int*>(whole))) [[unlikely]]
        return ReturnFound(frame, statement);
    StoreAs(whole + sizeof(int), std::uint32_t{Quick::kWholeDouble});
    return nullptr;
}

// A calculation on doubles of a shape that has a run of its own, which no int tries first: what the run gives is what
// ReturnFound would find, and where it finds nothing, neither would ReturnFound.
FLAT const Statement* ReturnOnDoubles(Frame& frame, const Statement* statement) {
    const Operand& returned = statement->call.operands[0];
    if (!returned.onDoubles(frame.variables.data(), returned, frame.returned)) [[unlikely]]
        return GiveWay(statement);
    return nullptr;
}

// Where a read of a calculation on doubles by the step `op` finds its number as it lies: a number of the calculation's
// own, or a variable declared an int or a double that holds that form, as the steps read them. Null for anything else.
template <NumberStep::Op op>
HOT const std::uint64_t* RealReadOf(Value* locals, const NumberStep& step) {
    if constexpr (op == NumberStep::Number) {
        return reinterpret_cast<const std::uint64_t*>(&step.number);
    } else {
        const Value& variable = Named(locals, step.variable, step.slot);
        const Form form = op == NumberStep::IntVariable ? Form::Int : Form::Double;
        return variable.form == form ? reinterpret_cast<const std::uint64_t*>(variable.scalar) : nullptr;
    }
}

// `a` and `b`, each an int or a double where it lies, combined by one of 相乘, 相除, 相加 and 相减 in SSE registers
// into the double at `to`, so that the step holds no double.
#define CORL_REALS_INTO(loadA, loadB, operation)                                                        \
    asm(loadA " %1, %%xmm0\n\t" loadB " %2, %%xmm1\n\t" operation " %%xmm1, %%xmm0\n\tmovsd %%xmm0, %0" \
        : "=m"(*to)                                                                                     \
        : "m"(*a), "m"(*b)                                                                              \
        : "xmm0", "xmm1")
#define CORL_REALS_BY(operation)                              \
    if (isIntA && isIntB) {                                   \
        CORL_REALS_INTO("cvtsi2sdl", "cvtsi2sdl", operation); \
    } else if (isIntA) {                                      \
        CORL_REALS_INTO("cvtsi2sdl", "movsd", operation);     \
    } else if (isIntB) {                                      \
        CORL_REALS_INTO("movsd", "cvtsi2sdl", operation);     \
    } else {                                                  \
        CORL_REALS_INTO("movsd", "movsd", operation);         \
    }

template <NumberStep::Op operation>
HOT void RealsInto(const std::uint64_t* a, bool isIntA, const std::uint64_t* b, bool isIntB, std::uint64_t* to) {
    if constexpr (operation == NumberStep::Multiply) {
        CORL_REALS_BY("mulsd")
    } else if constexpr (operation == NumberStep::Divide) {
        CORL_REALS_BY("divsd")
    } else if constexpr (operation == NumberStep::Add) {
        CORL_REALS_BY("addsd")
    } else {
        CORL_REALS_BY("subsd")
    }
}
#undef CORL_REALS_BY
#undef CORL_REALS_INTO

// A 返回 of a double subroutine of a read with a number (`n * 0.5`) or of two reads, combined by one of those four, on
// ints or doubles where they lie: the double that the steps calculate goes straight into what the call returns, as the
// double that it is. Anything else, and a divisor of 0, as ReturnOnDoubles takes it. The reads are by the steps `readA`
// and `readB`, a number with a read taken as a second read of NumberStep::Number, which finds the number in its step.
template <NumberStep::Op operation, NumberStep::Op readA, NumberStep::Op readB>
FLAT const Statement* ReturnRealsOf(Frame& frame, const Statement* statement) {
    const Operand& returned = statement->call.operands[0];
    const NumberStep* step = returned.steps.data();
    Value* const locals = frame.variables.data();
    constexpr bool isIntA = readA == NumberStep::IntVariable, isIntB = readB == NumberStep::IntVariable;
    const std::uint64_t* a = RealReadOf<readA>(locals, step[0]);
    const std::uint64_t* b = RealReadOf<readB>(locals, step[1]);
    if (!a || !b) [[unlikely]]
        return ReturnOnDoubles(frame, statement);
    if constexpr (operation == NumberStep::Divide) {
        const bool isZero = isIntB ? LoadAs<std::int32_t>(b) == 0 : *b << 1 == 0;
        if (isZero) [[unlikely]]
            return ReturnOnDoubles(frame, statement);
    }
    RealsInto<operation>(a, isIntA, b, isIntB, reinterpret_cast<std::uint64_t*>(&frame.returned));
    return nullptr;
}

template <NumberStep::Op operation, NumberStep::Op readA>
FlatNumbers::Run ReturnRealsThen(NumberStep::Op readB) {
    switch (readB) {
    case NumberStep::Number: return &ReturnRealsOf<operation, readA, NumberStep::Number>;
    case NumberStep::IntVariable: return &ReturnRealsOf<operation, readA, NumberStep::IntVariable>;
    default: return &ReturnRealsOf<operation, readA, NumberStep::RealVariable>;
    }
}

// The step of such a 返回 by its operation and the steps of its reads, each a number, an int or a double variable.
template <NumberStep::Op operation>
FlatNumbers::Run ReturnRealsBy(NumberStep::Op readA, NumberStep::Op readB) {
    switch (readA) {
    case NumberStep::Number: return ReturnRealsThen<operation, NumberStep::Number>(readB);
    case NumberStep::IntVariable: return ReturnRealsThen<operation, NumberStep::IntVariable>(readB);
    default: return ReturnRealsThen<operation, NumberStep::RealVariable>(readB);
    }
}

// The step of such a 返回, by its operation, where it has one.
FlatNumbers::Run ReturnRealsStep(const Routine& routine, const Operand& returned) {
    const std::vector<NumberStep>& steps = returned.steps;
    if (returned.kind != Operand::Arithmetic || routine.sub.returnType != kDoubleType) return nullptr;
    const auto isRead = [](const NumberStep& step) {
        return step.op == NumberStep::Number || step.op == NumberStep::IntVariable ||
               step.op == NumberStep::RealVariable;
    };
    const bool isWithNumber =
        steps.size() == 2 && isRead(steps[0]) && steps[0].op != NumberStep::Number && IsWithNumber(steps[1]);
    const bool isOfTwoReads = steps.size() == 3 && isRead(steps[0]) && isRead(steps[1]) && IsOfTwo(steps[2]);
    // By the operation's place from 相乘 on, as a step with a number has it too.
    using By = FlatNumbers::Run (*)(NumberStep::Op, NumberStep::Op);
    static constexpr By kBy[] = {
        &ReturnRealsBy<NumberStep::Multiply>, &ReturnRealsBy<NumberStep::Divide>,  nullptr, nullptr,
        &ReturnRealsBy<NumberStep::Add>,      &ReturnRealsBy<NumberStep::Subtract>};
    constexpr int kCalculations = NumberStep::kCalculationsBy - NumberStep::kCalculations;
    const int place = isWithNumber   ? steps[1].op - NumberStep::kCalculationsBy
                      : isOfTwoReads ? steps[2].op - NumberStep::kCalculations
                                     : -1;
    if (place < 0 || place >= kCalculations || !kBy[place]) return nullptr;
    return kBy[place](steps[0].op, isWithNumber ? NumberStep::Number : steps[1].op);
}

// The form of a plain number or logical that a variable is declared with, where it is one.
std::optional<Form> DeclaredForm(CSubDef& sub, const Operand& variable) {
    if (variable.variable) return variable.variable->form;
    const VariableRecord* declared = variable.slot >= 0 ? DeclaredAt(sub, variable.slot) : nullptr;
    if (!declared || !declared->dimensions.empty()) return std::nullopt;
    return Value::Scalar(declared->type, {}).form;
}

// A variable declared with the subroutine's own type that has no quick form, such as a long, and no body.
bool IsDeclaredAside(CSubDef& sub, const Operand& variable) {
    const VariableRecord* declared =
        !variable.variable && variable.slot >= 0 ? DeclaredAt(sub, variable.slot) : nullptr;
    if (!declared || !declared->dimensions.empty() || declared->type != sub.returnType) return false;
    const Value initial = Value::Scalar(declared->type, {});
    return initial.form == Form::Scalar && !initial.HasBody();
}

// Whether an operand may give a text where it lies, as a 返回 of it alone copies one into the caller's room: a text
// literal, a variable that names no window unit, an element, or a text member along its path.
bool MayGiveTextInPlace(const Operand& operand) {
    switch (operand.kind) {
    case Operand::Literal: return IsText(operand.value);
    case Operand::Variable: return !IsUnitId(operand.id);
    case Operand::Element: return true;
    case Operand::Container: return !operand.textMemberSteps.empty();
    default: return false;
    }
}

// The steps of a 返回 of a calculation on ints of two, each made for one of the runs of `Runs`, by the same operations,
// which hold no comparison, since the calculations that a number subroutine returns give numbers.
template <class Runs>
struct ReturnsOnInts {
    template <BuiltIn first, BuiltIn second>
    static constexpr FlatNumbers::Run For() {
        constexpr IntRun run = Runs::template For<first, second>();
        if constexpr (IsRun(run) && !IsComparison(first)) return &ReturnOnInts<run>;
        return nullptr;
    }
};

// The step made for `run` among those of `Runs`; null where none is.
template <class Runs>
FlatNumbers::Run ReturnOnIntsOf(IntRun run) {
    const auto &runs = kFlatTable<Runs>, &steps = kFlatTable<ReturnsOnInts<Runs>>;
    for (std::size_t pair = 0; pair < runs.size(); ++pair) {
        if (runs[pair] == run && steps[pair]) return steps[pair];
    }
    return nullptr;
}

// The step of a 返回 of a calculation on ints whose decoding chose `run`: one made for it where the run is of two ints,
// or of two longs, by one operation; ReturnOnInts, which calls the run through its pointer, for any other.
FlatNumbers::Run ReturnOnIntsStep(IntRun run) {
    for (const FlatNumbers::Run step : {ReturnOnIntsOf<IntRuns<NumberStep::IntWithInt, false>>(run),
                                        ReturnOnIntsOf<IntRuns<NumberStep::IntWithInt, true>>(run),
                                        ReturnOnIntsOf<IntRuns<NumberStep::IntAndInt, false>>(run),
                                        ReturnOnIntsOf<IntRuns<NumberStep::IntAndInt, true>>(run),
                                        ReturnOnIntsOf<LongRuns<NumberStep::IntWithInt>>(run),
                                        ReturnOnIntsOf<LongRuns<NumberStep::IntAndInt>>(run)}) {
        if (step) return step;
    }
    return &ReturnOnInts<>;
}

// The step of a 返回 of a call of a subroutine, or of a number or a logical that steps find as the subroutine returns
// it: a number of its own, a variable declared so, or a calculation or comparison with steps, and of a text that a text
// subroutine returns from where it lies. One of nothing, or of an operand left out, which returns nothing, ends the
// call as the end of the body does. Any other is handed back to the statement loop.
FlatNumbers::Run ReturnStep(const Routine& routine, const Statement& statement) {
    const std::vector<Operand>& operands = statement.call.operands;
    if (statement.flat.way != FlatNumbers::None) return &Unflat;
    const bool isOfNothing = operands.empty() || (operands.size() == 1 && operands[0].kind == Operand::Literal &&
                                                  operands[0].value.IsNone());
    if (isOfNothing) return &Ended;
    if (operands.size() != 1) return &Unflat;
    const Operand& returned = operands[0];
    if (returned.kind == Operand::SubCall) return &Interpreter::ReturnCalled;
    if (returned.kind == Operand::Variable && IsDeclaredAside(routine.sub, returned)) return &Interpreter::ReturnAside;
    if (routine.sub.returnType == kTextType && MayGiveTextInPlace(returned))
        return IsTextMemberHere(returned) ? &ReturnTextInto<true> : &ReturnTextInto<false>;
    if (!routine.returnsNumber && !routine.returnsLogical) return &Unflat;
    if (returned.kind == Operand::Variable) {
        static constexpr FlatNumbers::Run kOfForm[] = {&ReturnVariable<Form::Int>, &ReturnVariable<Form::Double>,
                                                       &ReturnVariable<Form::Byte>, &ReturnVariable<Form::Short>,
                                                       &ReturnVariable<Form::Logical>};
        const std::optional<Form> form = DeclaredForm(routine.sub, returned);
        if (!form || *form > Form::Logical) return &Unflat;
        const bool isReturnedAsItIs = *form == Form::Logical ? routine.returnsLogical : routine.returnsNumber;
        return isReturnedAsItIs ? kOfForm[static_cast<int>(*form)] : &Unflat;
    }
    if (returned.kind == Operand::Arithmetic && returned.intShape && routine.returnsNumber)
        return ReturnOnIntsStep(returned.onInts);
    const bool isReturnedOnDoubles = returned.kind == Operand::Arithmetic   ? routine.returnsNumber
                                     : returned.kind == Operand::Comparison ? routine.returnsLogical
                                                                            : false;
    if (returned.onDoubles && !returned.intShape && isReturnedOnDoubles) {
        const FlatNumbers::Run reals = ReturnRealsStep(routine, returned);
        return reals ? reals : &ReturnOnDoubles;
    }
    if (returned.kind == Operand::Command && returned.plan.calculates && routine.returnsNumber)
        return &ReturnCalculated;
    // A call that its steps calculate returns the value of its own type that the call gives.
    const bool isFound = returned.kind == Operand::QuickLiteral ||
                         ((returned.intShape || !returned.steps.empty()) && returned.kind != Operand::Command);
    return isFound ? &ReturnFound : &Unflat;
}

// A call of a command of ours that edits the array variable given first where it lies, which binds its arguments
// itself and moves no subroutine on.
bool IsArrayEdit(const Operand& call) {
    return call.kind == Operand::Command && call.plan.editsArray != ArrayEdit::None;
}

// A call of a command standing as a statement, other than 返回, which ends the subroutine: whatever it gives is
// dropped, and a command that moves the running subroutine on moves it through the frame's offset.
bool IsCommandStatement(const Operand& call) {
    return call.kind == Operand::Command && (!call.command || call.command->kind != BuiltIn::Return);
}

// An assignment into a variable of the text that a call of ours that chooses among texts chooses.
bool IsChoiceOfTextsAssigned(const Statement& statement) {
    const std::vector<Operand>& arguments = statement.call.operands;
    return arguments.size() == 2 && arguments[0].kind == Operand::Variable && arguments[1].kind == Operand::Command &&
           arguments[1].plan.choosesTexts;
}

// An assignment into a variable of the number that a call of ours that chooses among ints and doubles each found where
// it lies chooses.
bool IsChoiceOfNumbersAssigned(const Statement& statement) {
    const std::vector<Operand>& arguments = statement.call.operands;
    return arguments.size() == 2 && arguments[0].kind == Operand::Variable && arguments[0].memberSteps.empty() &&
           arguments[1].kind == Operand::Command && arguments[1].numberOptions &&
           std::ranges::none_of(*arguments[1].numberOptions, &CommandPlan::NumberOption::isWide);
}

// The step of a statement that none of the flat ways takes: the end of the body ends the run, a call of a subroutine
// or an edit of an array where it lies, an assignment of its number, alone or combined with another operand, and a
// 返回 of it, of a number or logical that steps find, or of a long, by a step that goes on from it or ends the call,
// and any other statement is handed back to the statement loop.
FlatNumbers::Run UnflatStep(const Routine& routine, const Statement& statement) {
    switch (statement.kind) {
    case Statement::EndOfBody: return &Ended;
    case Statement::Call:
        if (statement.call.kind == Operand::SubCall) return &Interpreter::CallStep;
        if (IsArrayEdit(statement.call)) return &Interpreter::EditStep;
        return IsCommandStatement(statement.call) ? &Interpreter::CommandStep : &Unflat;
    case Statement::Assign:
        switch (statement.flat.way) {
        case FlatNumbers::AssignCallCombined: return &Interpreter::AssignCallCombined;
        case FlatNumbers::AssignLongCallCombined: return &Interpreter::AssignLongCallCombined;
        case FlatNumbers::AssignCommandCombined: return &Interpreter::AssignCommandCombined;
        case FlatNumbers::AssignCall: return &Interpreter::AssignCalled;
        case FlatNumbers::AssignLongCall: return &Interpreter::AssignLongCalled;
        case FlatNumbers::None:
            if (IsChoiceOfNumbersAssigned(statement)) return &Interpreter::AssignChosenNumber;
            return IsChoiceOfTextsAssigned(statement) ? &Interpreter::AssignChosenText : &Unflat;
        default: return &Unflat;
        }
    case Statement::Return: return ReturnStep(routine, statement);
    default: return &Unflat;
    }
}

}  // namespace

__attribute__((regparm(3))) bool RunOnIntsOfAnyShape(Value* locals, const Operand& operand, int& result) {
    return RunOnInts(locals, operand, result);
}

// As RunStepsOf finds it, less the Quick that holds a whole number apart: the double is the same.
bool RealBitsFound(Value* locals, const Operand& operand, std::uint64_t& bits) {
    if (int whole; operand.intShape && operand.onInts(locals, operand, whole)) {
        bits = RealBitsOf({Quick::kWholeDouble, whole});
        return true;
    }
    if (Quick value; operand.onDoubles) {
        if (!operand.onDoubles(locals, operand, value)) return false;
        bits = RealBitsOf(value);
        return true;
    }
    double result;
    if (!RunFewSteps(locals, operand.steps, result)) return false;
    bits = std::bit_cast<std::uint64_t>(result);
    return true;
}

// Whether an operand, or any operand within it, names a variable of the frame at one of `slots`, or is a designation
// resolved apart, which may name anything.
bool NamesAnyOf(const Operand& operand, std::span<const int> slots) {
    if (operand.kind == Operand::Reference) return true;
    if (operand.IsContainer() && !operand.variable && std::ranges::find(slots, operand.slot) != slots.end())
        return true;
    const auto names = [&](const Operand& part) { return NamesAnyOf(part, slots); };
    return std::ranges::any_of(operand.operands, names) || std::ranges::any_of(operand.object, names);
}

// Gathers the variables of the frame that an operand reads into `slots`; false where it reads anything that the
// statements of a loop could change without naming it: a global, a parameter, a designation resolved apart, or what
// a call gives.
bool ReadsOnlyLocals(const CSubDef& sub, const Operand& operand, std::vector<int>& slots) {
    if (operand.kind == Operand::Reference || operand.IsCall()) return false;
    if (operand.IsContainer()) {
        if (operand.variable || operand.slot < sub.parameters.Count()) return false;
        slots.push_back(operand.slot);
    }
    return std::ranges::all_of(operand.operands,
                               [&](const Operand& part) { return ReadsOnlyLocals(sub, part, slots); });
}

// Marks the target of each For head that ForOfWide takes as held where nothing that its loop runs can change what it
// reads: a number of the head's own, or locals that neither the head's other operands nor any statement up to its
// tail names. A call in the loop reaches no local that it is not given, and events run other subroutines.
void MarkHeldTargets(const CSubDef& sub, std::span<Statement> statements) {
    for (std::size_t at = 0; at < statements.size(); ++at) {
        Statement& head = statements[at];
        const bool isOfInts = head.flat.way == FlatNumbers::For && !head.flat.isOnLongs && !head.flat.isElementCounted;
        if (head.kind != Statement::For || !(isOfInts || IsWideHead(head.flat)) || head.call.operands.size() < 4)
            continue;
        std::vector<int> slots;
        if (!ReadsOnlyLocals(sub, head.call.operands[1], slots)) continue;
        const Operand* operands = head.call.operands.data();
        bool isNamed = NamesAnyOf(operands[0], slots) || NamesAnyOf(operands[2], slots) ||
                       (head.hasLoopVariable && NamesAnyOf(operands[3], slots));
        std::size_t end = at + 1;
        for (; end < statements.size() && !isNamed; ++end) {
            const Statement& statement = statements[end];
            if (statement.kind == Statement::LoopEnd && statement.target == &head) break;
            isNamed = NamesAnyOf(statement.call, slots);
        }
        head.flat.boundsBy[0].isHeld = !isNamed && end < statements.size();
    }
}

// Gathers the variables of the frame that an operand, or any operand within it, names into `named`; false where it
// is a designation resolved apart, which may name anything.
bool GatherNamed(const Operand& operand, std::vector<bool>& named) {
    if (operand.kind == Operand::Reference) return false;
    if (operand.IsContainer() && !operand.variable && operand.slot >= 0 &&
        static_cast<std::size_t>(operand.slot) < named.size()) {
        named[operand.slot] = true;
    }
    const auto gathers = [&](const Operand& part) { return GatherNamed(part, named); };
    return std::ranges::all_of(operand.operands, gathers) && std::ranges::all_of(operand.object, gathers);
}

// Which locals every run of a body stores into before anything reads them: a number or a logical that a whole
// assignment stores into, whose value does not name it, where no statement before it names it or leads past it, so
// that each run reaches the assignment before any statement that names the local, from any statement before it. A
// call reaches no local that it is not given. What such a local held as a call starts is never read.
std::vector<bool> LocalsStoredFirst(CSubDef& sub, std::span<const Statement> statements) {
    const int parameters = sub.parameters.Count();
    std::vector<bool> stored(sub.locals.Count()), named(parameters + sub.locals.Count());
    std::size_t reach = 0;  // the farthest statement that one before `at` leads to
    for (std::size_t at = 0; at < statements.size(); ++at) {
        const Statement& statement = statements[at];
        if (statement.kind == Statement::Assign && reach <= at) {
            const Operand& target = statement.call.operands[0];
            const int local = target.slot - parameters;
            const VariableRecord* record =
                target.kind == Operand::Variable && !target.variable && local >= 0 ? sub.locals.GetAt(local) : nullptr;
            if (record && record->dimensions.empty() && (IsNumericType(record->type) || record->type == kLogicalType) &&
                !named[target.slot] && !NamesAnyOf(statement.call.operands[1], std::span(&target.slot, 1))) {
                stored[local] = true;
            }
        }
        if (!GatherNamed(statement.call, named)) break;
        if (const Statement* target = statement.target) {
            if (target < statements.data() || target >= statements.data() + statements.size()) break;
            reach = std::max(reach, static_cast<std::size_t>(target - statements.data()));
        }
    }
    return stored;
}

Routine::Routine(CProgramImage& image, CSubDef& definition, StackGuard stack, bool isWatched)
    : sub(definition),
      module(image.modules.FindObject(sub.moduleId)),
      body(image, sub, stack),
      parameterCount(sub.parameters.Count()),
      returnsNumber(IsNumericType(sub.returnType)),
      returnsLogical(sub.returnType == kLogicalType) {
    // The parts of conditions first, by whose steps the conditions' steps are chosen.
    for (Statement& part : body.Parts()) ChooseFlatSteps(part);
    MarkHeldTargets(sub, body.Statements());
    for (Statement& statement : body.Statements()) {
        ChooseFlatSteps(statement, &sub), ChooseIntRuns(statement.call), MarkCopiedArguments(sub, statement.call);
        MarkReturnedCalculation(statement), MarkCallsCombined(statement.call), MarkAssignedCombination(statement);
        MarkConditionCalled(statement);
        if (!statement.flat.run) statement.flat.run = UnflatStep(*this, statement);
    }
    for (const VariableRecord& parameter : sub.parameters) {
        // Only a parameter that takes a plain number or logical by value has a quick form before it is bound. A plain
        // long or float holds none of the bodies that are given back, since every binding sets it whole; one that
        // takes a number or a logical by reference holds a reference, which the next call binds again, or the number
        // or logical that it was given, which holds no body: neither is given back.
        const bool isPlain = IsPlain(parameter);
        initialValues.push_back(isPlain ? Value::Scalar(parameter.type, {}) : Value());
        const bool isArray =
            !parameter.dimensions.empty() || (parameter.attributes & (kTakesArray | kTakesEither)) == kTakesArray;
        Value& omitted = omittedValues.emplace_back();
        if (parameter.attributes & kMayBeOmitted && !isArray) {
            omitted = image.types.MakeInitialValue(parameter.type, parameter.dimensions);
            omitted.attributes = kWasOmitted;
        }
        const bool isWide = isPlain && (parameter.type == kLongType || parameter.type == kFloatType);
        const bool isNumberReferred = parameter.attributes & kByReference &&
                                      !(parameter.attributes & (kTakesArray | kTakesEither)) &&
                                      (IsNumericType(parameter.type) || parameter.type == kLogicalType);
        if (initialValues.back().form > Form::Logical && !isWide && !isNumberReferred)
            parameterSlots.push_back(initialValues.size() - 1);
    }
    for (const VariableRecord& local : sub.locals) {
        if (!local.dimensions.empty()) arraySlots.push_back(initialValues.size());
        initialValues.push_back(local.dimensions.empty() ? image.types.MakeInitialValue(local) : Value());
    }
    const auto isPlain = [](const Value& initial) { return initial.form <= Form::Scalar && !initial.HasBody(); };
    const bool areSetOnEntry =
        arraySlots.empty() && std::all_of(initialValues.begin() + parameterCount, initialValues.end(), isPlain);
    localsSetOnEntry = areSetOnEntry ? sub.locals.Count() : 0;
    firstLocalSet = parameterCount;
    if (localsSetOnEntry && !isWatched) {
        const std::vector<bool> stored = LocalsStoredFirst(sub, body.Statements());
        int first = 0, end = localsSetOnEntry;
        while (first < end && stored[first]) ++first;
        while (end > first && stored[end - 1]) --end;
        firstLocalSet += first;
        localsSetOnEntry = end - first;
    }
    restoresLocals = sub.locals.Count() > 0 && !areSetOnEntry;
    restoresSlots = restoresLocals || !parameterSlots.empty();
    if (const VariableRecord* referring =
            parameterSlots.size() == 1 ? sub.parameters.GetAt(parameterSlots[0]) : nullptr;
        !restoresLocals && referring && (referring->attributes & kByReference || IsByReferenceType(referring->type))) {
        referringSlot = parameterSlots[0];
    }
    makesLocalArrays = !arraySlots.empty();
}

// Lends a frame to one call, and takes it back with its initial values where the next call would not set them. The
// frame's caller is the top one when it is lent, which is the top again when the lease ends, however it ends.
class Interpreter::FrameLease {
public:
    HOT FrameLease(Interpreter& interpreter, Routine& routine)
        : frame(routine.spareFrames ? *routine.spareFrames : AddFrame(interpreter, routine)), top_(interpreter.top_) {
        routine.spareFrames = frame.next;
        frame.next = top_;
        if (++interpreter.lastSerial_ == 0) ++interpreter.lastSerial_;
        frame.serial = interpreter.lastSerial_;
    }

    // Once the parameters are bound, the frame's statements run on top.
    void Push() const { top_ = &frame; }

    HOT ~FrameLease() {
        top_ = frame.next;
        Routine& routine = *frame.routine;
        if (routine.restoresSlots &&
            (routine.referringSlot < 0 || frame.variables[routine.referringSlot].form != Form::Reference)) {
            Restore(frame, routine);
        }
        if (frame.entry.callValue) [[unlikely]]
            FindClose(reinterpret_cast<HANDLE>(std::exchange(frame.entry.callValue, 0)));
        frame.loops.SetEmpty();
        frame.serial = 0;
        frame.next = std::exchange(routine.spareFrames, &frame);
    }

    Frame& frame;

private:
    // Apart, so that the frames that run calls, which a recursion passes through, hold none of its values.
    [[gnu::noinline, gnu::regparm(2)]] static void Restore(Frame& frame, const Routine& routine) {
        if (routine.restoresLocals) RestoreLocals(frame, routine);
        for (const int slot : routine.parameterSlots) {
            Value& parameter = frame.variables[slot];
            if (parameter.form == Form::Reference) continue;
            // A text that the parameter shared is let go where it lies.
            const Value& initial = routine.initialValues[slot];
            if (parameter.HasBody() && !initial.HasBody()) parameter.Clear();
            parameter.Restore(initial);
        }
    }

    static void RestoreLocals(Frame& frame, const Routine& routine) {
        const Value* initial = routine.initialValues.data() + routine.parameterCount;
        Value* local = frame.variables.data() + routine.parameterCount;
        for (Value* const end = std::to_address(frame.variables.end()); local != end; ++local, ++initial) {
            // Where neither holds a body, the type, attributes and form lie before the scalar, and move with it.
            if (local->HasBody() || initial->HasBody()) [[unlikely]] {
                local->Restore(*initial);
                continue;
            }
            StoreAs(static_cast<void*>(local), LoadAs<std::uint64_t>(static_cast<const void*>(initial)));
            StoreAs(local->scalar, initial->As<std::uint64_t>());
        }
    }

    [[gnu::noinline]] static Frame& AddFrame(Interpreter& interpreter, Routine& routine) {
        auto added = std::make_unique<Frame>();
        added->interpreter = &interpreter;
        added->routine = &routine;
        added->variables = routine.initialValues;
        added->entry = {.subId = routine.sub.id,
                        .frame = &added->variables,
                        .loopStack = &added->loops,
                        .sub = &routine.sub,
                        .module = routine.module};
        return *routine.frames.emplace_back(std::move(added));
    }

    Frame*& top_;
};

HOT Value& Interpreter::VariableOf(const Operand& operand) const {
    return Referent(operand.variable ? *operand.variable : top_->variables[operand.slot]);
}

// Where `measuresAtOnce`, a call of ours that measures a text or a byte set is answered with no view made where its
// argument is found where it lies (MeasuredOrEvaluated).
template <bool measuresAtOnce>
HOT Quick Interpreter::Fetch(const Operand& operand) {
    if (operand.kind == Operand::QuickLiteral) return operand.quick;
    if (operand.kind == Operand::Variable) {
        const Value& variable = VariableOf(operand);
        if (variable.form == Form::Int) [[likely]]
            return {Quick::kInt, variable.As<std::int32_t>()};
    }
    if (operand.kind == Operand::SubCall) return CallSubForValue(operand);
    if constexpr (measuresAtOnce) {
        if (operand.kind == Operand::Command && operand.plan.readsWithNoView && !observer)
            return MeasuredOrEvaluated(operand);
    }
    return Evaluate(operand);
}

// Operands that have steps are found by them; the others, or where a step gave way, one by one.
HOT Quick Interpreter::Arithmetic(const Operand& call) {
    if (Quick value; RunStepsOf(top_->variables.data(), call, value)) return value;
    if (Quick joined;
        call.steps.empty() && call.builtIn == BuiltIn::Add && MayBeJoinedInPlace(call) && JoinedTexts(call, joined)) {
        return joined;
    }
    const Operand *const first = call.operands.data(), *const end = first + call.operands.size();
    // A long that a call gives is calculated with as its number, as the command reads it, where a second operand
    // follows: apart, so that the frame holds no more for it than for the command.
    Quick total = Fetch(*first);
    if (!total.IsNumber()) [[unlikely]]
        return end - first > 1 ? CalculatedAside<false>(call, first, total, total) : FinishGenerally(call, 1, total);
    for (const Operand* operand = first + 1; operand != end; ++operand) {
        const Quick next = Fetch(*operand);
        if (!Calculated(call.builtIn, total, next, total)) return CalculatedAside<false>(call, operand, total, next);
    }
    return total;
}

// The rest of a calculation from `operand`, which gave `next` where the quick rules left `total` and it, or, where it
// is the first, gave `total` as no number: a long that a call put aside is read as its number, as the operator
// commands read it, and the operands after it are combined as before; the command where that leaves the quick rules
// too. `onWholes` combines as the frames that run calls do. Apart, so that those frames hold nothing for it.
template <bool onWholes>
[[gnu::noinline, gnu::regparm(3)]] Quick Interpreter::CalculatedAside(const Operand& call, const Operand* operand,
                                                                      Quick total, Quick next) {
    const Operand *const start = call.operands.data(), *const stop = start + call.operands.size();
    if (operand == start) {
        total = AsCalculated(total, &spilled_);
        if (!total.IsNumber()) return FinishGenerally(call, 1, total);
    } else if (!CalculatedWithLongAside(call.builtIn, &total, next, &spilled_)) {
        return FinishGenerally(call, operand - start + 1, total, next);
    }
    while (++operand != stop) {
        next = Fetch(*operand);
        const bool isQuick = onWholes ? CalculatedOnWholes<true>(call.builtIn, total, next, total)
                                      : Calculated(call.builtIn, total, next, total);
        if (!isQuick && !CalculatedWithLongAside(call.builtIn, &total, next, &spilled_))
            return FinishGenerally(call, operand - start + 1, total, next);
    }
    return total;
}

HOT Quick Interpreter::Comparison(const Operand& call) {
    if (Quick value; RunStepsOf(top_->variables.data(), call, value)) return value;
    const Operand& first = call.operands[0];
    const bool hasCall = first.kind == Operand::Command || call.operands[1].kind == Operand::Command;
    if (Quick truth; call.steps.empty() && MayBeTextsInPlace<true>(call) && ComparedTexts(call, truth)) return truth;
    if (bool truth; call.steps.empty() && !hasCall && LogicalsCompared(top_->variables.data(), call, truth))
        return Quick::Logical(truth);
    if (IsPlainCall(first) || (first.kind == Operand::SubCall && first.sub && first.sub->returnType == kTextType))
        return ComparedFromACall(call);
    const Quick a = Fetch(first);
    if (!a.IsNumber()) [[unlikely]]
        return ComparedAfter(call, a, nullptr);
    return ComparedWith(call, a);
}

// A first operand that is a call of ours, or of a subroutine that returns a text, may leave a short text in room of its
// own, which lies apart from the frame of the other comparisons, so that a recursion through them needs no more native
// stack for it.
[[gnu::noinline]] Quick Interpreter::ComparedFromACall(const Operand& call) {
    ShortText firstText;
    const Operand& first = call.operands[0];
    const Quick a =
        first.kind == Operand::SubCall ? SubCalledInto(first, firstText) : ValueCalledPlainly(first, firstText);
    if (firstText.IsSet()) {
        if (const Value* text = TextInPlace(call.operands[1]))
            return Quick::Logical(TextsHold(call.builtIn, firstText.View(), TextContent(*text)));
    }
    if (!a.IsNumber()) [[unlikely]]
        return ComparedAfter(call, a, &firstText);
    return ComparedWith(call, a);
}

// A first operand that gave a number, compared with the second.
HOT Quick Interpreter::ComparedWith(const Operand& call, Quick a) {
    const Quick b = Fetch(call.operands[1]);
    Quick truth;
    return Compared(call.builtIn, a, b, truth) ? truth : FinishGenerally(call, 2, a, b);
}

// A call of ours whose first argument a call gives, measured apart where it only measures that call's text.
__attribute__((always_inline)) inline Quick Interpreter::CalledAfterACall(const Operand& call, ShortText* shortText) {
    return call.plan.measuresACall ? LengthOfACall(call, shortText) : ValueCalledOnViewsAfterACall(call, shortText);
}

// An operand beside a call of ours in a calculation of two: the call as any operand is called for its value, straight
// on its views where it binds so, a variable where it lies, anything else as Fetch finds it. A call that only measures
// the text of a subroutine's call makes that call itself (SubCallMeasured). A float variable of a calculation
// (`isCalculated`), not of a comparison, which compares two floats as floats, is read as the operator's command reads
// it.
__attribute__((always_inline)) inline Quick Interpreter::TakenBesideACall(const Operand& operand, bool isCall,
                                                                          bool isCalculated) {
    if (isCall) {
        if (operand.plan.bindsOnViews && !observer) [[likely]]
            return ValueCalledOnViews(operand, nullptr);  // which checks the stack as CalledForValue does
        if (operand.plan.bindsOnViewsAfterACall && !observer) {
            if (operand.plan.measuresACall && operand.operands[0].kind == Operand::SubCall)
                return SubCallMeasured(operand, nullptr);
            return CalledAfterACall(operand, nullptr);
        }
        if (operand.plan.chooses && !observer) {
            stack.Check();
            return isCalculated ? ValueChosenToCalculate(operand) : ValueChosen(operand, nullptr);
        }
        return CalledForValue(operand);
    }
    if (operand.kind != Operand::Variable) return Fetch(operand);
    const Value& variable = VariableOf(operand);
    if (variable.form == Form::Int) [[likely]]
        return {Quick::kInt, variable.As<std::int32_t>()};
    const Quick value = Quick::Of(variable.form, variable.scalar);
    if (!value.Is(Quick::kSpilled)) return value;
    return isCalculated && IsFloat(variable) ? WideAsCalculated(variable) : Fetch(operand);
}

// A call of ours that gives a number combined with one other operand, in a frame that holds no double and keeps the
// stack as it comes: the operands found in their order as Arithmetic and Comparison find them where they have no
// steps, and the operator's command, apart, where one is no number or the result leaves the quick rules.
[[gnu::noinline]] Quick Interpreter::CombinedWithACall(const Operand& calculation) {
    const bool isComparison = calculation.kind == Operand::Comparison;
    const Quick a = TakenBesideACall(calculation.operands[0], calculation.callSide == 1, !isComparison);
    if (!a.IsNumber()) [[unlikely]]
        return isComparison ? ComparedAfter(calculation, a, nullptr) : CombinedAside(calculation, false, a, a);
    const Quick b = TakenBesideACall(calculation.operands[1], calculation.callSide == 2, !isComparison);
    // The quick rules take no operand that is no number.
    Quick result;
    const bool isQuick = isComparison ? ComparedOnWholes(calculation.builtIn, a, b, result)
                                      : CalculatedOnWholes(calculation.builtIn, a, b, result);
    if (isQuick) [[likely]]
        return result;
    return isComparison || b.IsNumber() ? FinishGenerally(calculation, 2, a, b)
                                        : CombinedAside(calculation, true, a, b);
}

// The same where the quick rules left an operand that was no number: `a`, or `b` where `isSecondFound`. A long or a
// float that a call or Fetch put aside is calculated with as its number, as the command reads it, the second operand
// found after the first as before; the operator's command where either is still no number or the result leaves the
// quick rules. Apart, so that the frame that runs the call holds nothing for it.
[[gnu::noinline, gnu::regparm(3)]] Quick Interpreter::CombinedAside(const Operand& calculation, bool isSecondFound,
                                                                    Quick a, Quick b) {
    if (!isSecondFound) {
        a = AsCalculated(a, &spilled_);
        if (!a.IsNumber()) return FinishGenerally(calculation, 1, a);
        b = TakenBesideACall(calculation.operands[1], calculation.callSide == 2, true);
    }
    if (!b.IsNumber()) b = AsCalculated(b, &spilled_);
    Quick result;
    return CalculatedOnWholes(calculation.builtIn, a, b, result) ? result : FinishGenerally(calculation, 2, a, b);
}

// A plain call of ours for its value, on its views where it binds so; in this file, whose frames keep the stack as it
// comes, so that each road is taken by a jump and a recursion through a command's first argument holds no frame of
// the general road's.
Quick Interpreter::ValueCalledPlainly(const Operand& call) {
    if (call.plan.bindsOnViews && !observer) [[likely]]
        return ValueCalledOnViews(call, nullptr);
    if (call.plan.real && !observer) return ValueCalledOnReals(call, nullptr);
    if (call.plan.chooses && !observer) return ValueChosen(call, nullptr);
    if (call.plan.bindsOnViewsAfterACall && !observer) return CalledAfterACall(call, nullptr);
    return ValueCalledGenerally(call);
}

// The same for a value that is read at once: a short text is left in its room, and the call answers nothing.
Quick Interpreter::ValueCalledPlainly(const Operand& call, ShortText& shortText) {
    if (call.plan.bindsOnViews && !observer) [[likely]]
        return ValueCalledOnViews(call, &shortText);
    if (call.plan.real && !observer) return ValueCalledOnReals(call, &shortText);
    if (call.plan.chooses && !observer) return ValueChosen(call, &shortText);
    if (call.plan.bindsOnViewsAfterACall && !observer) return CalledAfterACall(call, &shortText);
    return ValueCalledGenerally(call, shortText);
}

// A plain call of ours, as Evaluate calls it.
HOT Quick Interpreter::CalledForValue(const Operand& call) {
    stack.Check();
    return ValueCalledPlainly(call);
}

// An operand of a condition or a loop's head, where a call of ours alone or combined with one other operand takes its
// short road.
HOT Quick Interpreter::FetchCalled(const Operand& operand) {
    if (operand.callSide) return CombinedWithACall(operand);
    return IsPlainCall(operand) ? CalledForValue(operand) : Fetch(operand);
}

// A text that an operand gives, where it lies: a literal, or a variable, an element or a member that is found without
// a side effect, its indexes on the ints, a member along its path where it has one. Null for anything else, which the
// general road evaluates.
HOT const Value* Interpreter::TextInPlace(const Operand& operand) {
    if (operand.kind != Operand::Container || !operand.textMemberSteps.empty())
        return TextFound(top_->variables.data(), operand);
    const Value* text = PlaceInPlace(operand, false);
    return text && IsText(*text) ? text : nullptr;
}

namespace {

// A member of a number type, where it lies, apart, so that the elements and text members that PartInPlace finds keep
// its frame empty.
[[gnu::noinline]] const Value* NumberMemberApart(Value* locals, const Operand& operand) {
    Value* member;
    return MemberFound(locals, operand, false, member) ? member : nullptr;
}

}  // namespace

// What an element or a member names, where it lies, its indexes found on the ints; null where a record on the way is
// not of its declared type, an index is out of range or takes the general road to find.
const Value* Interpreter::PartInPlace(const Operand& operand) {
    Value* const locals = top_->variables.data();
    if (!operand.memberSteps.empty()) return NumberMemberApart(locals, operand);
    return TextPlaceApart(locals, operand, false);
}

// What an element of an array of numbers or logicals holds, where it lies, its indexes found on the ints: the array's
// type, its bytes and their count. False where the variable holds no such array, or an index is out of range or takes
// the general road to find, which then tells its fault.
bool ElementScalarFound(Value* locals, const Operand& operand, TypeCode& type, std::uint64_t& bits, std::size_t& size) {
    const Value& whole = VariableIn(locals, operand);
    const std::size_t count = operand.operands.size();
    size = whole.type == kLogicalType ? 2 : NumberElementSize(whole.type);
    if (whole.form != Form::Array || size == 0 || count == 0 || count > 2) return false;
    const Operand* items = operand.operands.data();
    int first, second = 0;
    if (!IndexFound(locals, items[0], first) || (count > 1 && !IndexFound(locals, items[1], second))) return false;
    const ValueBody& body = whole.Body();
    std::uint64_t number;
    if (!ElementNumber(body, {{first, second}, count}, number) || number >= body.bytes.size() / size) return false;
    // Loaded by its width, which a copy of a size not known here would call a function for.
    const auto* at = body.bytes.data() + static_cast<std::size_t>(number) * size;
    switch (size) {
    case 1: bits = *at; break;
    case 2: bits = LoadAs<std::uint16_t>(at); break;
    case 4: bits = LoadAs<std::uint32_t>(at); break;
    default: bits = LoadAs<std::uint64_t>(at); break;
    }
    type = whole.type;
    return true;
}

// Whether the first and last operands of a call are worth looking at as texts where they lie: text literals or
// variables, or elements. A member, which takes longer to find, is left to the general road, except in a comparison,
// which looks at byte sets too, and at a member along its path.
template <bool isComparison>
HOT bool Interpreter::MayBeTextsInPlace(const Operand& call) {
    const auto mayBe = [&](const Operand& operand) __attribute__((always_inline)) {
        if (operand.kind > Operand::Element) [[likely]]
            return isComparison && !operand.textMemberSteps.empty();
        const auto isBlock = [](const Value& value) {
            return isComparison ? value.form == Form::Block : IsText(value);
        };
        if (operand.kind == Operand::Literal) return isBlock(operand.value);
        return operand.kind == Operand::Element || (operand.kind == Operand::Variable && isBlock(VariableOf(operand)));
    };
    return mayBe(call.operands.back()) && mayBe(call.operands[0]);
}

// A join of texts: whether it is worth looking at as texts where they lie, as MayBeTextsInPlace tells, or where its
// first operand is itself a join, as `"<" + word + ">"` is calculated.
HOT bool Interpreter::MayBeJoinedInPlace(const Operand& call) {
    if (!IsJoinOfTexts(call.operands[0])) [[likely]]
        return MayBeTextsInPlace(call);
    return MayBeJoinedApart(call);
}

// Joins within joins, each of which adds a text at least, are followed only as far as the texts joined at once go.
[[gnu::noinline]] bool Interpreter::MayBeJoinedApart(const Operand& call) {
    const Operand* join = &call;
    for (std::size_t depth = 0; IsJoinOfTexts(join->operands[0]); ++depth) {
        if (depth + 2 >= kMostTexts) return false;
        join = &join->operands[0];
    }
    return MayBeTextsInPlace(*join);
}

// Texts or byte sets compared by the commands' rules, when both lie where they can be read.
[[gnu::noinline]] bool Interpreter::ComparedTexts(const Operand& call, Quick& truth) {
    const Value* a = BlockInPlace(call.operands[0]);
    const Value* b = a ? BlockInPlace(call.operands[1]) : nullptr;
    bool holds;
    if (!b || !BlocksHold(call.builtIn, *a, *b, holds)) return false;
    truth = Quick::Logical(holds);
    return true;
}

// Texts joined by the command's rules, when all lie where they can be read. An operand that is itself a join of texts
// that lie where they can be read gives them in its place, so that the texts are joined at once: joining them in turn
// gives the same text, and finding them has no side effect.
[[gnu::noinline]] bool Interpreter::JoinedTexts(const Operand& call, Quick& joined) {
    const Value* texts[kMostTexts];
    std::size_t count = 0;
    if (!TextsOfJoin(call, texts, count, 0)) return false;
    joined = Spill(JoinTexts(std::span(texts, count)));
    return true;
}

// The same into a room that the joined texts fit, which holds them then; false where they do not fit or are not all
// found where they lie, and the room is left unset. The joins are followed down their first operands, and each text is
// copied as soon as it is found, which changes nothing that finding the next one reads. An operand that is no join is
// one text, copied alone; any other operand, such as a call or a window unit, is left to the caller. Apart, so that the
// subroutine's return pays only for asking.
[[gnu::noinline]] bool Interpreter::JoinedInto(const Operand& call, ShortText& room) {
    const bool mayBeText = call.kind == Operand::Arithmetic || call.kind == Operand::Literal ||
                           call.kind == Operand::Element || call.kind == Operand::Container ||
                           (call.kind == Operand::Variable && !IsUnitId(call.id));
    if (!mayBeText) return false;
    const Operand* joins[kMostTexts];
    std::size_t depth = 0;
    for (const Operand* join = &call; IsJoinOfTexts(*join); join = &join->operands[0]) {
        if (depth == kMostTexts) return false;
        joins[depth++] = join;
    }
    std::size_t size = 0;
    const auto copied = [&](const Operand& operand) __attribute__((always_inline)) {
        const Value* text = TextInPlace(operand);
        if (!text) return false;
        const std::string_view chars = TextContent(*text);
        if (chars.size() > ShortText::kMost - size) return false;
        char* into = room.chars + size;
        for (const char c : chars) *into++ = c;  // a few bytes, which a call of memcpy costs more than
        size += chars.size();
        return true;
    };
    if (!copied(depth == 0 ? call : joins[depth - 1]->operands[0])) return false;
    while (depth > 0) {
        const std::vector<Operand>& operands = joins[--depth]->operands;
        for (std::size_t i = 1; i < operands.size(); ++i) {
            if (!copied(operands[i])) return false;
        }
    }
    room.size = static_cast<std::uint8_t>(size);
    return true;
}

// `depth` counts the joins that this one lies within; each of them gives one text at least.
bool Interpreter::TextsOfJoin(const Operand& join, const Value** texts, std::size_t& count, std::size_t depth) {
    for (const Operand& operand : join.operands) {
        if (IsJoinOfTexts(operand)) {
            if (depth + 2 >= kMostTexts || !TextsOfJoin(operand, texts, count, depth + 1)) return false;
        } else if (count == kMostTexts || !(texts[count++] = TextInPlace(operand))) {
            return false;
        }
    }
    return true;
}

// What the first operand gave is no number: a text, in its short room or its value, is compared with a second that
// is read where it lies, or that a plain call of one of our commands gives, as the general road would compare them;
// the command takes anything else.
[[gnu::noinline]] Quick Interpreter::ComparedAfter(const Operand& call, Quick first, const ShortText* firstText) {
    Value evaluated[2];
    const bool isShort = firstText && firstText->IsSet();
    const auto firstValue = [&] {
        if (isShort) evaluated[0] = Value::Text(firstText->View());
        return std::span(evaluated, 1);
    };
    if (!isShort) {
        evaluated[0] = ValueOf(first);
        if (!evaluated[0].Is(kTextType)) {
            if (bool truth; ComparedByteSets(call, evaluated[0], truth)) return Quick::Logical(truth);
            return CallOperator(call, std::span(evaluated, 1), 1);
        }
    }
    const std::string_view a = isShort ? firstText->View() : TextContent(evaluated[0]);
    const Operand& second = call.operands[1];
    if (const Value* text = TextInPlace(second)) return Quick::Logical(TextsHold(call.builtIn, a, TextContent(*text)));
    if (!IsPlainCall(second)) return CallOperator(call, firstValue(), 1);
    ShortText secondText;
    const Quick b = ValueCalledPlainly(second, secondText);
    if (secondText.IsSet()) return Quick::Logical(TextsHold(call.builtIn, a, secondText.View()));
    evaluated[1] = ValueOf(b);
    if (evaluated[1].Is(kTextType)) return Quick::Logical(TextsHold(call.builtIn, a, TextContent(evaluated[1])));
    firstValue();
    return CallLibCommand(call, true, evaluated, 2);
}

// A text or a byte set that an operand gives, where it lies, as TextInPlace finds a text, a member along its path
// where it has one; null for anything else.
const Value* Interpreter::BlockInPlace(const Operand& operand) {
    const bool isAlongItems = operand.kind == Operand::Container && operand.textMemberSteps.empty();
    const Value* place = operand.kind == Operand::Literal ? &operand.value
                         : isAlongItems                   ? PlaceInPlace(operand, false)
                                                          : TextPlace(top_->variables.data(), operand, false);
    return place && place->form == Form::Block ? place : nullptr;
}

// A byte set that the first operand gave, tested for equality with a second that lies where it can be read: they are
// equal where their bytes are, as the command finds. Any other comparison, or any other second operand, is the
// command's, which tells what is wrong with it.
[[gnu::noinline]] bool Interpreter::ComparedByteSets(const Operand& call, const Value& first, bool& truth) {
    if (first.form != Form::Block || first.type != kByteSetType) return false;
    const Value* const second = BlockInPlace(call.operands[1]);
    return second && ByteSetsHold(call.builtIn, first, *second, truth);
}

// Joins and comparisons of texts, by the rules of their commands. A text cannot fail to be bound as their argument,
// so evaluating the next operand before binding it changes nothing; anything but texts goes to the command. The
// operands still to come are read where they lie when all of them can be; otherwise each is evaluated in turn, for it
// may change the others, and only a literal is looked at where it lies.
Quick Interpreter::CallOperator(const Operand& call, std::span<Value> evaluated, std::size_t next) {
    const std::size_t count = evaluated.size() + call.operands.size() - next;
    const bool joins = call.kind == Operand::Arithmetic && call.builtIn == BuiltIn::Add;
    const bool areTexts = std::ranges::all_of(evaluated, [](const Value& value) { return value.Is(kTextType); });
    if (!areTexts || count > kMostTexts || !(joins || call.kind == Operand::Comparison))
        return CallLibCommand(call, true, evaluated, next);
    const Value* texts[kMostTexts];
    const auto result = [&] [[gnu::always_inline]] {
        if (joins) return Spill(JoinTexts(std::span(texts, count)));
        return Quick::Logical(TextsHold(call.builtIn, TextContent(*texts[0]), TextContent(*texts[1])));
    };
    std::size_t found = 0;
    for (const Value& value : evaluated) texts[found++] = &value;
    while (found < count && (texts[found] = TextInPlace(call.operands[next + found - evaluated.size()]))) ++found;
    if (found == count) return result();

    Value values[kMostTexts];
    for (std::size_t i = evaluated.size(); i < count; ++i) {
        const Operand& operand = ResolveConstant(image_, call.operands[next++], stack);
        texts[i] = operand.kind == Operand::Literal ? &operand.value : &(values[i] = ValueOf(Evaluate(operand)));
        if (texts[i]->Is(kTextType)) continue;
        for (std::size_t j = 0; j <= i; ++j) {
            if (texts[j] != &values[j]) values[j] = *texts[j];
        }
        return CallLibCommand(call, true, std::span(values, i + 1), next);
    }
    return result();
}

// Into a text variable, member or element. A text found where it lies, or chosen where it lies by a call that chooses
// one, is shared, and copied only when one of its holders changes it. Texts found where they lie and joined onto the
// target are appended to it there, and any other join of texts is JoinedAtOnce's. False for any other value, which the
// caller evaluates and stores.
[[gnu::noinline]] bool Interpreter::AssignText(const Operand& target, std::span<const int> indexes,
                                               const Operand& source, Value& variable) {
    const std::vector<Operand>& operands = source.operands;
    const bool isJoin = source.kind == Operand::Arithmetic && source.builtIn == BuiltIn::Add;
    const Value* const first = isJoin ? TextInPlace(operands[0]) : nullptr;
    if (isJoin && first == &variable) {
        const Value* found[kMostTexts] = {&variable};
        std::size_t count = 1;
        while (count < operands.size() && count < kMostTexts && (found[count] = TextInPlace(operands[count]))) ++count;
        if (count < operands.size()) {
            if (!JoinedAtOnce(target, indexes, source, std::span(found, count), true)) return false;
        } else {
            // Writing makes the containers on the way the variable's own; a variable is found the same either way.
            AppendTexts(target.kind == Operand::Variable ? variable : *PlaceInPlace(target, true, indexes),
                        std::span(found + 1, count - 1));
        }
    } else if (const Value* text =
                   source.kind == Operand::Command && source.plan.chooses ? TextChosen(source) : TextInPlace(source)) {
        Value copy = *text;
        Value& stored = target.kind == Operand::Variable ? variable : *PlaceInPlace(target, true, indexes);
        copy.attributes = stored.attributes;
        stored = std::move(copy);
    } else if (IsPlainCall(source) && source.command && source.command->resultType == kTextType) {
        AssignCalledText(target, indexes, source);
    } else if (!IsJoinOfTexts(source)) {
        return false;
    } else if (!JoinedAtOnce(target, indexes, source, {&first, first ? 1u : 0u}, false)) {
        return false;
    }
    FailIfErrorsPending();
    return true;
}

// A plain call of ours that gives a text, into a text target: a short text that it leaves in room of its own is
// stored into the target, found where it lies after the call, with no value made; anything else as AssignInPlace
// stores what it evaluates.
[[gnu::noinline]] void Interpreter::AssignCalledText(const Operand& target, std::span<const int> indexes,
                                                     const Operand& call) {
    stack.Check();
    ShortText room;
    const Quick value = ValueCalledPlainly(call, room);
    if (!room.IsSet()) return StoreAssigned(target, indexes, value);
    Value* const stored = PlaceInPlace(target, true, indexes);
    if (!stored || !IsText(*stored)) return StoreAssigned(target, indexes, Spill(Value::Text(room.View())));
    if (stored->Body().owners == 1) {
        Bytes& bytes = stored->OwnBody().bytes;
        bytes.clear();
        AppendChars(bytes, room.View());
        AppendNul(bytes);
        return;
    }
    Value text = Value::Text(room.View());
    text.attributes = stored->attributes;
    *stored = std::move(text);
}

// The operator's command, given the operands found so far, one or two, as values: `next` is the one it goes on from.
// Two entries, so that no caller passes an optional, which is aligned as a double is and would realign its frame.
[[gnu::noinline]] Quick Interpreter::FinishGenerally(const Operand& call, std::size_t next, Quick first) {
    Value evaluated = ValueOf(first);
    return CallOperator(call, std::span(&evaluated, 1), next);
}

[[gnu::noinline]] Quick Interpreter::FinishGenerally(const Operand& call, std::size_t next, Quick first, Quick second) {
    Value evaluated[] = {ValueOf(first), ValueOf(second)};
    return CallOperator(call, std::span(evaluated, 2), next);
}

// What a parameter of a fixed-size type makes of a value.
[[gnu::noinline]] Quick Interpreter::Coerce(Quick value, TypeCode type) {
    Argument argument;
    argument.value = ValueOf(value);
    BindArgument(argument, type, 0, Callee::Command);
    return Spill(std::move(argument.value));
}

HOT bool Interpreter::TruthOf(Quick value) {
    return (value.Is(Quick::kLogical) ? value : Coerce(value, kLogicalType)).Payload() != 0;
}

HOT bool Interpreter::ConditionOf(const Operand& operand) {
    if (operand.kind == Operand::SubCall) return TruthOf(CallSubForValue(operand));
    return TruthOf(operand.kind == Operand::Comparison ? Comparison(operand) : Evaluate(operand));
}

HOT int Interpreter::IntOf(const Operand& operand) {
    const Quick number = FetchCalled(operand);
    return number.IsWhole() ? number.Payload() : Coerce(number, kIntType).Payload();
}

// A container is read only by the command, so it decides the result without cutting the evaluation short.
[[gnu::noinline]] Quick Interpreter::Logic(const Operand& call) {
    const bool deciding = call.builtIn == BuiltIn::Or;
    bool isDecided = false;
    for (const Operand& written : call.operands) {
        const Operand& operand = written.kind == Operand::Constant ? ResolveConstant(image_, written, stack) : written;
        Quick truth = Evaluate(operand);
        if (!truth.Is(Quick::kLogical)) truth = Coerce(truth, kLogicalType);
        if ((truth.Payload() != 0) != deciding) continue;
        if (!operand.IsContainer()) return truth;
        isDecided = true;
    }
    return Quick::Logical(isDecided == deciding);
}

[[gnu::noinline]] int Interpreter::CheckedIndex(Quick index) {
    const Value value = ValueOf(index);
    FailUnless(!value.IsNone(), kErrIndexWithoutValue);
    FailUnless(IsNumericType(value.type), kErrIndexNotNumber);
    FailUnless(!value.IsArray(), kErrIndexIsArray);
    return static_cast<int>(NumberAsLong(value.type, value.scalar));
}

int Interpreter::IndexOf(const Operand& item) {
    FailUnless(item.kind != Operand::NoCall, kErrNoValueGiven);
    const Quick index = Fetch(item);
    return index.IsWhole() ? index.Payload() : CheckedIndex(index);
}

HOT auto Interpreter::IndexesOf(const Operand& element) {
    const auto indexOf = [&](const Operand& item) __attribute__((always_inline)) {
        const Value* variable = item.kind == Operand::Variable ? &VariableOf(item) : nullptr;
        return variable && variable->form == Form::Int ? variable->As<std::int32_t>() : IndexOf(item);
    };
    const std::size_t count = element.operands.size();
    return Indexes{{indexOf(element.operands[0]), count > 1 ? indexOf(element.operands[1]) : 0}, count};
}

HOT Quick Interpreter::ReadElement(const Operand& element) {
    const Value& whole = VariableOf(element);
    // The steps find the number as a calculation's double, which is the element itself only in an array of doubles.
    if (Quick value; whole.type == kDoubleType && RunStepsOf(top_->variables.data(), element, value)) return value;
    const Indexes indexes = IndexesOf(element);
    if (const ElementPlace place = PlaceOfElement(whole, indexes)) {
        const Quick value = Quick::Of(place.form, whole.Body().bytes.data() + place.offset);
        if (!value.Is(Quick::kSpilled)) return value;
    }
    return ReadGenerally(element, indexes.View());
}

[[gnu::noinline]] Quick Interpreter::ReadGenerally(const Operand& container, std::span<const int> knownIndexes) {
    if (container.kind == Operand::Variable && VariableOf(container).form != Form::Reference) {
        return Spill(VariableOf(container));
    }
    const bool isPart =
        container.kind == Operand::Element || (container.kind == Operand::Container && knownIndexes.empty());
    if (const Value* part = isPart ? PlaceInPlace(container, false, knownIndexes) : nullptr) {
        if (const Quick quick = Quick::Of(part->form, part->scalar); !quick.Is(Quick::kSpilled)) return quick;
        Value copy = *part;
        copy.attributes = 0;
        return Spill(std::move(copy));
    }
    Value designation = ResolveDesignation(container, knownIndexes);
    return Spill(ReadContainer(designation));
}

Quick Interpreter::Evaluate(const Operand& operand) {
    stack.Check();
    if (operand.kind == Operand::Arithmetic) return Arithmetic(operand);
    if (operand.kind == Operand::Element) return ReadElement(operand);
    if (operand.kind == Operand::Comparison) return Comparison(operand);
    if (operand.kind == Operand::Variable) {
        const Value& variable = VariableOf(operand);
        const Quick value = Quick::Of(variable.form, variable.scalar);
        return value.Is(Quick::kSpilled) ? ReadGenerally(operand, {}) : value;
    }
    if (operand.kind == Operand::SubCall) return CallSubForValue(operand);
    if (operand.kind == Operand::Command && operand.plan.bindsPlainly) return ValueCalledPlainly(operand);
    const Quick value = EvaluateRarer(operand);
    FailUnless(!value.Is(Quick::kNothing), kErrNoValueGiven);
    return value;
}

[[gnu::noinline]] Quick Interpreter::EvaluateRarer(const Operand& operand) {
    switch (operand.kind) {
    case Operand::QuickLiteral: return operand.quick;
    case Operand::Literal:
    case Operand::NoCall: return Spill(operand.value);
    case Operand::Constant: return Evaluate(ResolveConstant(image_, operand, stack));
    case Operand::Set: return Spill(EvalConstantSet(operand));
    case Operand::Container:
        if (Quick value; MemberValueFound(top_->variables.data(), operand, value)) return value;
        return ReadGenerally(operand, {});
    case Operand::Reference: return ReadGenerally(operand, {});
    case Operand::Logic: return Logic(operand);
    case Operand::Not: return Quick::Logical(!ConditionOf(operand.operands[0]));
    default: break;
    }
    // A flow command that is called for a value must not move the running subroutine.
    const ScopedValue position(top_->entry.nextOffset, top_->entry.nextOffset);
    return Dispatch(operand, true);
}

[[gnu::noinline]] void Interpreter::StoreResult(const Operand& target, std::span<const int> knownIndexes,
                                                Quick result) {
    Value value = ValueOf(result);
    FailUnless(!value.IsNone(), kErrValueRequired);
    Value designation = ResolveDesignation(target, knownIndexes);
    StoreContainer(designation, std::move(value));
    FailIfErrorsPending();
}

// The target is read before the value is evaluated, as any argument is, so its errors come first.
[[gnu::noinline]] void Interpreter::AssignGenerally(const Operand& target, std::span<const int> knownIndexes,
                                                    const Operand& source) {
    if (target.kind == Operand::Variable && IsText(VariableOf(target))) {
        if (GivesTextPlainly(source)) {
            AssignCalledText(target, {}, source);
            return FailIfErrorsPending();
        }
        if (AssignText(target, {}, source, VariableOf(target))) return;
    }
    if (AssignInPlace(target, knownIndexes, source)) return;
    Value designation = ResolveDesignation(target, knownIndexes);
    ReadContainer(designation);
    Value value = ValueOf(Evaluate(source));
    FailUnless(!value.IsNone(), kErrValueRequired);
    StoreContainer(designation, std::move(value));
    FailIfErrorsPending();
}

// Evaluating the value may change the target, which is therefore looked up again afterwards.
HOT void Interpreter::Assign(const Operand& target, const Operand& source) {
    if (target.kind == Operand::Variable && VariableOf(target).form <= Form::Logical) {
        const Quick value = source.kind == Operand::Arithmetic ? Arithmetic(source) : Fetch(source);
        Value& variable = VariableOf(target);
        if (!value.StoreInto(variable.form, variable.scalar)) StoreResult(target, {}, value);
    } else if (target.kind == Operand::Element) {
        const Indexes indexes = IndexesOf(target);
        if (!PlaceOfElement(VariableOf(target), indexes)) return AssignGenerally(target, indexes.View(), source);
        const Quick value = Fetch(source);
        Value& whole = VariableOf(target);
        const ElementPlace place = PlaceOfElement(whole, indexes);
        if (!place || !value.StoreInto(place.form, whole.OwnBody().bytes.data() + place.offset)) {
            StoreResult(target, indexes.View(), value);
        }
    } else {
        AssignGenerally(target, {}, source);
    }
}

// Answers null when the call was a 返回.
[[gnu::noinline]] const Statement* Interpreter::RunCall(Frame& frame, const Statement* statement) {
    const Operand& call = statement->call;
    if (Dispatch(call, false).Is(Quick::kSpilled)) spilled_ = {};
    if (call.command && call.command->kind == BuiltIn::Return) return nullptr;
    const bool wasMoved = frame.entry.nextOffset != statement->offset + 1;
    return wasMoved ? frame.routine->body.At(frame.entry.nextOffset) : statement + 1;
}

HOT const Statement* Interpreter::RunLoopHead(Frame& frame, const Statement* statement) {
    const std::vector<Operand>& arguments = statement->call.operands;
    const bool isCounter = statement->kind == Statement::Counter;
    Value* variable = LoopVariable(frame.variables.data(), statement, isCounter ? 1 : 3);
    // An element or member that the steps gave way at is adjusted by the command, which tells what is wrong with it.
    if (statement->hasLoopPlace || (variable && !IsLoopNumber(*variable))) [[unlikely]]
        return RunCall(frame, statement);
    const int first = IntOf(arguments[0]);
    if (isCounter)
        return Counting(variable, [=, &frame](auto adjust) { return Flow(frame, statement).Counter(first, adjust); });
    const int target = IntOf(arguments[1]), step = IntOf(arguments[2]);
    return Counting(variable,
                    [=, &frame](auto adjust) { return Flow(frame, statement).For(first, target, step, adjust); });
}

[[gnu::noinline]] Quick Interpreter::Returned(Frame& frame, Value value) {
    if (value.IsNone() || !frame.entry.result) return Quick::kNothing;
    FailUnless(IsReturnAcceptable(value, frame.routine->sub.returnType), kErrWrongReturnType);
    return Spill(std::move(value));
}

// What a 返回 that took the general road has left in the frame.
[[gnu::noinline]] Quick Interpreter::ReturnedInBuffer(Frame& frame) {
    ResultBuffer& result = frame.result;
    const OnExit empty([&] { result.bytes.Free(); });
    return Returned(
        frame, result.bytes.IsEmpty() ? std::move(result.value) : image_.types.ParseValueBlob(result.bytes.View()));
}

HOT Quick Interpreter::Return(Frame& frame, const Statement& statement) {
    if (statement.call.operands.empty()) return Quick::kNothing;
    const Operand& operand = statement.call.operands[0];
    if (operand.kind == Operand::Variable && ReturnedAside(frame, VariableOf(operand))) return Quick::kSpilled;
    // Returning has tried joining a text into the caller's room; a call of ours that gives a text may make it there,
    // as where the caller calls it.
    ShortText* const room = frame.result.shortText;
    const bool isTextCalledInto = room && frame.routine->sub.returnType == kTextType &&
                                  operand.kind == Operand::Command && operand.plan.bindsPlainly && operand.command &&
                                  operand.command->resultType == kTextType;
    const Quick value = isTextCalledInto                      ? TextCalledInto(operand, *room)
                        : operand.kind == Operand::Arithmetic ? Arithmetic(operand)
                                                              : Fetch(operand);
    if (isTextCalledInto && value.Is(Quick::kNothing)) return value;
    if (IsReturnedAsItIs(*frame.routine, value)) return value;
    // What has no quick form, such as a long, is returned as it was put aside where the caller wants it and the
    // subroutine may return it.
    const bool isAside = value.Is(Quick::kSpilled) && !spilled_.IsNone() && frame.entry.result;
    if (isAside && IsReturnAcceptable(spilled_, frame.routine->sub.returnType)) return value;
    return ReturnedQuick(frame, value);
}

// A variable of a fixed size with no quick form, such as a long, that the subroutine may return, put aside as a
// copy, as its general reading puts it, where the caller wants it; false for anything else.
[[gnu::noinline]] bool Interpreter::ReturnedAside(Frame& frame, const Value& variable) {
    const TypeCode returned = frame.routine->sub.returnType;
    const bool isAside = variable.form == Form::Scalar && !variable.HasBody() && !variable.IsNone() &&
                         frame.entry.result && (variable.type == returned || IsReturnAcceptable(variable, returned));
    if (isAside) spilled_.Restore(variable);
    return isAside;
}

// A call of ours for the text that it gives, left in `room` where it fits, when the call answers nothing.
[[gnu::noinline]] Quick Interpreter::TextCalledInto(const Operand& call, ShortText& room) {
    stack.Check();
    return ValueCalledPlainly(call, room);
}

[[gnu::noinline]] Quick Interpreter::ReturnedQuick(Frame& frame, Quick value) {
    return Returned(frame, ValueOf(value));
}

// Runs one statement and answers the next, or null when the subroutine has ended with `result`. What numbers and
// logicals decide is decided by their steps, which call nothing, so only the general road needs the running
// statement's offset.
HOT const Statement* Interpreter::Step(Frame& frame, const Statement* statement, Quick& result, bool isObserved) {
    if (const FlatNumbers::Run run = statement->flat.run; run != &Unflat) {
        // The head that a loop's tail leads to is a statement of its own where a debugger is to see it.
        if (isObserved && statement->kind == Statement::LoopEnd) return Flow(frame, statement).LoopEnd();
        frame.flatStackFloor = isObserved ? kObservedFloor : StackTop() - kFlatStackInARow;
        const Statement* next = run(frame, statement);
        if (!next) {
            result = frame.returned;
            return nullptr;
        }
        const Statement* givenWay = GivenWayAt(next);
        if (!givenWay) return next;
        return givenWay->kind == Statement::Return ? Returning(frame, givenWay, result)
                                                   : StepGenerally(frame, givenWay, result);
    }
    if (statement->kind == Statement::Return) {
        if (statement->flat.way == FlatNumbers::ReturnCalculated) return ReturningCalculated(frame, statement, result);
        return Returning(frame, statement, result);
    } else if (statement->kind == Statement::Assign) {
        return Assigning(frame, statement);
    } else if (statement->flat.way == FlatNumbers::Called) {
        const bool isHead = statement->kind == Statement::For || statement->kind == Statement::Counter;
        return isHead ? HeadCalled(frame, statement) : StepCalled(frame, statement);
    } else if (statement->flat.way == FlatNumbers::CalledGenerally) {
        return StepCalledGenerally(frame, statement);
    } else if (statement->kind == Statement::Call) {
        return Calling(frame, statement, result);
    }
    return StepGenerally(frame, statement, result);
}

// A 返回, a call and an assignment as the general road runs them, in frames of their own that a call in them, such
// as `返回 f(n - 1) + f(n - 2)`, `f(n - 1)` or `total = total + f(i)`, adds to the native stack instead of the
// general road's.
// A variable put aside, such as a long, is returned in a frame that holds nothing else. So is a text that the caller
// reads at once, joined, or copied where it lies, into the room that it gave, with no body of its own.
[[gnu::noinline]] const Statement* Interpreter::Returning(Frame& frame, const Statement* statement, Quick& result) {
    frame.entry.nextOffset = statement->offset + 1;
    const std::vector<Operand>& returned = statement->call.operands;
    if (returned.size() != 1) return ReturningGenerally(frame, statement, result);
    if (returned[0].kind == Operand::Variable && ReturnedAside(frame, VariableOf(returned[0]))) {
        result = Quick::kSpilled;
        return nullptr;
    }
    ShortText* const room = frame.result.shortText;
    if (room && frame.routine->sub.returnType == kTextType && JoinedInto(returned[0], *room)) {
        result = Quick::kNothing;
        return nullptr;
    }
    return ReturningGenerally(frame, statement, result);
}

[[gnu::noinline]] const Statement* Interpreter::ReturningGenerally(Frame& frame, const Statement* statement,
                                                                   Quick& result) {
    result = Return(frame, *statement);
    return nullptr;
}

// A 返回 of a calculation whose first or last operand is a call of a subroutine or a call of ours that gives a number,
// which therefore joins no texts where they lie: its operands found one by one as Arithmetic finds them where it has no
// steps, in a frame that holds no double, two of which are combined where they lie, so that a recursion through it,
// such as `返回 f(n - 1) + f(n - 2)`, also goes deep.
[[gnu::noinline]] const Statement* Interpreter::ReturningCalculated(Frame& frame, const Statement* statement,
                                                                    Quick& result) {
    frame.entry.nextOffset = statement->offset + 1;
    const Operand& call = statement->call.operands[0];
    const Operand *const first = call.operands.data(), *const end = first + call.operands.size();
    // A long that a call gives is calculated with as its number, as the command reads it, where the number's road
    // has not taken it. A call of a subroutine is told that its result is calculated with (`Frame::longAwaited`), so
    // that a long that an int holds comes back as that int, which is the number it is calculated with.
    if (first->kind == Operand::SubCall) frame.longAwaited = lastSerial_ + 1;
    Quick total = Fetch<true>(*first);
    if (!total.IsNumber()) [[unlikely]] {
        total = CalculatedAside<true>(call, first, total, total);
    } else {
        for (const Operand* operand = first + 1; operand != end; ++operand) {
            if (operand->kind == Operand::SubCall) frame.longAwaited = lastSerial_ + 1;
            const Quick next = Fetch<true>(*operand);
            if (!CalculatedOnWholes<true>(call.builtIn, total, next, total)) [[unlikely]] {
                total = CalculatedAside<true>(call, operand, total, next);
                break;
            }
        }
    }
    result = total.IsNumber() && frame.routine->returnsNumber ? total : ReturnedQuick(frame, total);
    return nullptr;
}

// A 返回 of a call of a subroutine, as Return takes it, in a frame that holds no double, so that a recursion through
// it, such as `返回 gcd(b, a % b)`, also goes deep.
FLAT const Statement* Interpreter::ReturnCalled(Frame& frame, const Statement* statement) {
    Interpreter& interpreter = *frame.interpreter;
    frame.entry.nextOffset = statement->offset + 1;
    Quick result = interpreter.CallSubForValue(statement->call.operands[0]);
    if (!IsReturnedAsItIs(*frame.routine, result)) [[unlikely]] {
        const Value& spilled = interpreter.spilled_;
        const bool isAside = result.Is(Quick::kSpilled) && !spilled.IsNone() && frame.entry.result;
        if (!isAside || !IsReturnAcceptable(spilled, frame.routine->sub.returnType))
            result = interpreter.ReturnedQuick(frame, result);
    }
    frame.returned = result;
    return nullptr;
}

// A 返回 of a variable with no quick form, such as a long, which is put aside as it lies where IsAsideAsItIs takes it;
// anything else gives way to the general road. A long that an int holds is returned as that int where the caller
// stores the result into a long (`Frame::longAwaited`), which makes it the same long again, or calculates with it as
// the number that it is.
// The variable is read where it is named first: one that holds a long is no reference, which only the longer road
// follows.
FLAT const Statement* Interpreter::ReturnAside(Frame& frame, const Statement* statement) {
    const Operand& returned = statement->call.operands[0];
    Value& variable = Named(frame.variables.data(), returned.variable, returned.slot);
    const auto low = LoadAs<std::int32_t>(variable.scalar), high = LoadAs<std::int32_t>(variable.scalar + 4);
    if (IsLong(variable) && !variable.HasBody() && high == low >> 31) [[likely]] {
        if (const Frame* caller = frame.next; caller && caller->longAwaited == frame.serial) [[likely]] {
            frame.returned = Quick(Quick::kInt, low);
            return nullptr;
        }
    }
    return ReturnPutAside(frame, statement, Referent(variable));
}

// Apart, so that the short road above keeps its few registers.
[[gnu::noinline]] const Statement* Interpreter::ReturnPutAside(Frame& frame, const Statement* statement,
                                                               const Value& variable) {
    if (!IsAsideAsItIs(frame, variable)) [[unlikely]]
        return GiveWay(statement);
    frame.interpreter->spilled_.Restore(variable);
    frame.returned = Quick::kSpilled;
    return nullptr;
}

// A call through a pointer or of a function of a DLL; a subroutine's has a step of its own (CallStep), and so have a
// command's (CommandStep) and an edit of an array where it lies (EditStep).
[[gnu::noinline]] const Statement* Interpreter::Calling(Frame& frame, const Statement* statement, Quick& result) {
    frame.entry.nextOffset = statement->offset + 1;
    if (const Statement* next = RunCall(frame, statement)) return next;
    result = ReturnedInBuffer(frame);
    return nullptr;
}

// What a step that made a call does after it: drops what the call gave, and goes on to the statement that the frame's
// next offset names where the call moved it, or else to the next statement's step.
[[gnu::always_inline]] inline const Statement* Interpreter::AfterCalled(Frame& frame, const Statement* statement,
                                                                        Quick result) {
    if (result.Is(Quick::kSpilled)) frame.interpreter->spilled_ = {};
    if (frame.entry.nextOffset != statement->offset + 1) [[unlikely]]
        return frame.routine->body.At(frame.entry.nextOffset);
    return Then(frame, statement + 1);
}

// A statement that calls a subroutine, with no frame of RunCall's between this one and the callee's: a step that holds
// little, and goes on to the next statement's step as the flat statements do.
FLAT const Statement* Interpreter::CallStep(Frame& frame, const Statement* statement) {
    Interpreter& interpreter = *frame.interpreter;
    frame.entry.nextOffset = statement->offset + 1;
    return AfterCalled(frame, statement, interpreter.CallSubWith(statement->call, false));
}

// A statement that edits an array where it lies, as Calling runs it: a step that goes on to the next statement's step
// as the flat statements do.
FLAT const Statement* Interpreter::EditStep(Frame& frame, const Statement* statement) {
    Interpreter& interpreter = *frame.interpreter;
    frame.entry.nextOffset = statement->offset + 1;
    interpreter.PausePoint();
    return AfterCalled(frame, statement, interpreter.ArrayEdited(statement->call, false, {}, 0));
}

// A statement that calls a command, as Calling runs it: its arguments bound as its plan binds them, deferred or
// viewed. A step that goes on to the next statement's step as the flat statements do.
FLAT const Statement* Interpreter::CommandStep(Frame& frame, const Statement* statement) {
    Interpreter& interpreter = *frame.interpreter;
    frame.entry.nextOffset = statement->offset + 1;
    return AfterCalled(frame, statement, interpreter.Dispatch(statement->call, false));
}

[[gnu::noinline]] const Statement* Interpreter::Assigning(Frame& frame, const Statement* statement) {
    frame.entry.nextOffset = statement->offset + 1;
    Assign(statement->call.operands[0], statement->call.operands[1]);
    return statement + 1;
}

// As Assign does it: a variable that holds no plain number takes the general road. The target is a whole variable,
// found once, before the call: neither frames nor globals move while a program runs, and a parameter that names a
// variable names it until its own call ends; what it holds is read again after the call, which may have changed it.
// The callee's statements run in this step's frame, which the statement after it replaces.
[[gnu::flatten]] FLAT const Statement* Interpreter::AssignCalled(Frame& frame, const Statement* statement) {
    Interpreter& interpreter = *frame.interpreter;
    frame.entry.nextOffset = statement->offset + 1;
    const Operand &target = statement->call.operands[0], &source = statement->call.operands[1];
    Value& variable = Referent(At(frame.variables.data(), statement->flat.target));
    if (variable.form > Form::Logical) [[unlikely]] {
        interpreter.AssignWideCalled(target, source);
    } else {
        const Quick value = interpreter.CallSubForValue(source);
        if (!StoredOnWholes(value, variable.form, variable.scalar)) interpreter.StoreResult(target, {}, value);
    }
    return Then(frame, statement + 1);
}

// A text variable given the text that a call of ours chooses, where it lies, as AssignText stores it: shared until
// one of its holders changes it. Where the variable holds anything else, or the text is not found so, the statement
// gives way, having changed nothing.
FLAT const Statement* Interpreter::AssignChosenText(Frame& frame, const Statement* statement) {
    Interpreter& interpreter = *frame.interpreter;
    const Operand &target = statement->call.operands[0], &source = statement->call.operands[1];
    Value* const locals = frame.variables.data();
    Value& variable = Named(locals, target.variable, target.slot);
    const Value* text = IsText(variable) && !interpreter.observer ? TextChosenAmongTexts(locals, source) : nullptr;
    if (!text) return GiveWay(statement);
    frame.entry.nextOffset = statement->offset + 1;
    Value copy = *text;
    copy.attributes = variable.attributes;
    variable = std::move(copy);
    interpreter.FailIfErrorsPending();
    return Then(frame, statement + 1);
}

// A variable that holds an int or a double given the number that a call of ours with `numberOptions` chooses, where it
// lies, as an assignment stores it: an int into an int, and an int or a double into a double. Where the variable holds
// anything else, or the number is not found so, the statement gives way, having changed nothing.
FLAT const Statement* Interpreter::AssignChosenNumber(Frame& frame, const Statement* statement) {
    const Interpreter& interpreter = *frame.interpreter;
    const Operand &target = statement->call.operands[0], &source = statement->call.operands[1];
    Value* const locals = frame.variables.data();
    Value& variable = Named(locals, target.variable, target.slot);
    if (interpreter.observer) return GiveWay(statement);
    if (variable.form == Form::Int && variable.type == kIntType) {
        int chosen;
        if (!NumberAmongNumbers<int, true>(locals, source, chosen)) return GiveWay(statement);
        StoreAs(variable.scalar, chosen);
    } else if (variable.form == Form::Double && variable.type == kDoubleType) {
        double chosen;
        if (!NumberAmongNumbers<double, true>(locals, source, chosen)) return GiveWay(statement);
        StoreAs(variable.scalar, chosen);
    } else {
        return GiveWay(statement);
    }
    frame.entry.nextOffset = statement->offset + 1;
    interpreter.FailIfErrorsPending();
    return Then(frame, statement + 1);
}

// The same into a variable declared a long: a whole number, or a long put aside, is stored here, where no double is
// held, and anything else as AssignWideCalled stores it. The call is told that its result becomes a long by the serial
// that its lease gives it next, which no other call has (where the serials wrap, the one call that gets 1 takes the
// longer road).
[[gnu::flatten]] FLAT const Statement* Interpreter::AssignLongCalled(Frame& frame, const Statement* statement) {
    Interpreter& interpreter = *frame.interpreter;
    frame.entry.nextOffset = statement->offset + 1;
    const Operand &target = statement->call.operands[0], &source = statement->call.operands[1];
    Value& stored = Referent(At(frame.variables.data(), statement->flat.target));
    if (!IsLong(stored)) [[unlikely]] {
        interpreter.AssignWideCalled(target, source);
        return Then(frame, statement + 1);
    }
    frame.longAwaited = interpreter.lastSerial_ + 1;
    const Quick value = interpreter.CallSubForValue(source);
    if (IsLong(stored) && value.IsWhole()) [[likely]] {
        StoreAs(stored.scalar, std::int64_t{value.Payload()});
    } else if (IsLong(stored) && value.Is(Quick::kSpilled) && IsLong(interpreter.spilled_)) {
        StoreAs(stored.scalar, interpreter.spilled_.As<std::int64_t>());
    } else {
        interpreter.StoreWideCalled(target, value);
    }
    return Then(frame, statement + 1);
}

// What AssignCombinedGenerally below stores: the second operand found after the first where `next` is 1, a long or
// a float put aside read as AsCalculated reads it, and the two combined by the quick rules or the operator's command.
HOT Quick Interpreter::CombinedGenerally(const Operand& source, std::size_t next, Quick first, Quick second) {
    Quick total;
    if (next == 1) {
        first = AsCalculated(first, &spilled_);
        if (first.IsNumber()) second = Fetch(source.operands[1]), next = 2;
    }
    if (next == 1) {
        total = FinishGenerally(source, 1, first);
    } else if (second = AsCalculated(second, &spilled_); !CalculatedInRegisters(source.builtIn, first, second, total)) {
        total = FinishGenerally(source, 2, first, second);
    }
    return total;
}

// What a call combined with one other operand leaves to the general rules: a long or a float put aside read as
// AsCalculated reads it, the second operand found after the first where the first is so; the operator's command where
// an operand is still no number, `next` being the one that it goes on from, and a result that leaves the quick rules,
// stored as Assign stores it, into a long or a float as a call's number is stored there (StoreWideCalled). Apart,
// since what the command's road takes would have the step's frame realigned.
[[gnu::noinline]] void Interpreter::AssignCombinedGenerally(const Operand& target, const Operand& source,
                                                            std::size_t next, Quick first, Quick second) {
    const Quick total = CombinedGenerally(source, next, first, second);
    Value& variable = VariableOf(target);
    if (IsLong(variable) || IsFloat(variable)) return StoreWideCalled(target, total);
    if (!StoredOnWholes(total, variable.form, variable.scalar)) StoreResult(target, {}, total);
}

// Two numbers of which one at least is a double combined into a long: the double that they give as CombinedInto
// combines them, cut to a long (LongOfBits); false, having stored nothing, for anything else. Apart, since a long held
// in the frames that run calls would have them realigned.
[[gnu::noinline]] bool CombinedIntoLong(BuiltIn operation, Quick a, Quick b, Value& variable) {
    std::uint64_t bits;
    if (!CombinedInto(operation, a, b, &bits)) return false;
    StoreAs(variable.scalar, LongOfBits(bits));
    return true;
}

// A long that a variable held, given in halves, as WideAsCalculated reads it.
[[gnu::noinline]] Quick LongAsCalculated(std::uint32_t low, std::uint32_t high) { return LongOfHalves(low, high); }

// A whole number as the float nearest it, made in an SSE register, as a number stored into a float is converted.
HOT void StoreWholeAsFloat(void* to, int whole) {
    asm("cvtsi2ss %1, %%xmm0\n\tmovss %%xmm0, %0" : "=m"(*static_cast<std::uint32_t*>(to)) : "r"(whole) : "xmm0");
}

// An operand beside a call of a subroutine, as Arithmetic finds it: a variable where it lies by what it holds, a long
// or a float as the operator commands read it (WideAsCalculated), and anything else that has no quick form, such as a
// reference to a part, as Fetch finds it.
__attribute__((always_inline)) inline Quick Interpreter::NumberBesideACall(const Operand& operand, const Value& named) {
    if (named.form == Form::Int) [[likely]]
        return {Quick::kInt, named.As<std::int32_t>()};
    if (named.form == Form::Double) {
        const Quick value = Quick::Of(Form::Double, named.scalar);
        return value.Is(Quick::kSpilled) ? Fetch(operand) : value;
    }
    if (named.form == Form::Short) return {Quick::kShort, named.As<std::int16_t>()};
    if (named.form == Form::Byte) return {Quick::kByte, named.As<std::uint8_t>()};
    return IsLong(named) || IsFloat(named) ? WideAsCalculated(named) : Fetch(operand);
}

// A calculation of two operands of which one is a call of a subroutine, within a call combined with another operand
// (`(rate(k) - fee)`, `count * share(k)`): as Arithmetic finds it, which has no steps for it, the operands in
// their order, the call made as Fetch makes it and a variable read by NumberBesideACall, combined as the frames that
// run calls combine them, and the rest left to CalculatedAside as Arithmetic leaves it.
[[gnu::noinline]] Quick Interpreter::CalculatedBesideACall(const Operand& calculation) {
    const auto take = [&](const Operand& operand) __attribute__((always_inline)) {
        if (operand.kind == Operand::SubCall) return CallSubForValue(operand);
        if (operand.kind == Operand::Variable) return NumberBesideACall(operand, VariableOf(operand));
        return Fetch(operand);
    };
    const Operand* const first = calculation.operands.data();
    const Quick a = take(first[0]);
    if (!a.IsNumber()) [[unlikely]]
        return CalculatedAside<true>(calculation, first, a, a);
    const Quick b = take(first[1]);
    if (int whole; a.IsWhole() && b.IsWhole() && CalculateWhole(calculation.builtIn, a.Payload(), b.Payload(), whole))
        return {Quick::kWholeDouble, whole};
    if (Quick total; CombinedInRegisters(calculation.builtIn, a, b, total) ||
                     CalculatedGenerally(calculation.builtIn, a, b, total)) [[likely]]
        return total;
    return CalculatedAside<true>(calculation, first + 1, a, b);
}

// An operand of a call combined with one other, as Arithmetic finds it: the call made, the variable that `named` gives
// where it lies read by NumberBesideACall, a calculation of two with a call by CalculatedBesideACall, and anything else
// fetched.
template <class Named>
__attribute__((always_inline)) inline Quick Interpreter::OperandBesideACall(const Operand& operand,
                                                                            const Named& named) {
    if (operand.kind == Operand::SubCall) return CallSubForValue(operand);
    if (operand.kind == Operand::Variable) return NumberBesideACall(operand, named());
    if (operand.kind == Operand::Arithmetic && operand.operands.size() == 2 &&
        (operand.operands[0].kind == Operand::SubCall || operand.operands[1].kind == Operand::SubCall))
        return CalculatedBesideACall(operand);
    return Fetch(operand);
}

// As Assign does it, for a call combined with one other operand: the operands in turn, each as OperandBesideACall
// finds it; whole numbers calculated into an int, a double or a float, and doubles in SSE registers into a double or
// a float, where the target lies. The target is a whole variable, which lies where it lay before the call: neither
// frames nor globals move while a program runs, and a parameter that names a variable names it until its own call
// ends. Anything else is left to AssignCombinedGenerally, which finds the target again; a long target is left to
// AssignLongCallCombined, and one that holds no number of those takes the general assignment. The frame holds no
// double, as the frames that run calls.
FLAT const Statement* Interpreter::AssignCallCombined(Frame& frame, const Statement* statement) {
    Interpreter& interpreter = *frame.interpreter;
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    const Operand &target = statement->call.operands[0], &source = statement->call.operands[1];
    Value& variable = Referent(At(locals, flat.target));
    if (variable.form > Form::Logical && !IsFloat(variable)) [[unlikely]] {
        if (IsLong(variable)) return AssignLongCallCombined(frame, statement);
        return Then(frame, interpreter.Assigning(frame, statement));
    }
    frame.entry.nextOffset = statement->offset + 1;
    // The operand that is a variable lies at the first term's place.
    const auto named = [&]() __attribute__((always_inline))->const Value& {
        return Referent(At(locals, flat.terms[0]));
    };
    const Quick first = interpreter.OperandBesideACall(source.operands[0], named);
    if (!first.IsNumber()) [[unlikely]] {
        interpreter.AssignCombinedGenerally(target, source, 1, first, first);
        return Then(frame, statement + 1);
    }
    const Quick second = interpreter.OperandBesideACall(source.operands[1], named);
    if (int whole; first.IsWhole() && second.IsWhole() &&
                   CalculateWhole(source.builtIn, first.Payload(), second.Payload(), whole)) {
        if (variable.form == Form::Int) [[likely]] {
            StoreAs(variable.scalar, whole);
            return Then(frame, statement + 1);
        }
        if (variable.form == Form::Double) {
            StoreWholeAsDouble(variable.scalar, whole);
            return Then(frame, statement + 1);
        }
        if (IsFloat(variable)) {
            StoreWholeAsFloat(variable.scalar, whole);
            return Then(frame, statement + 1);
        }
    } else if (variable.form == Form::Double) {
        if (CombinedInto(source.builtIn, first, second, variable.scalar)) return Then(frame, statement + 1);
    } else if (IsFloat(variable) && CombinedInto<true>(source.builtIn, first, second, variable.scalar)) {
        return Then(frame, statement + 1);
    }
    interpreter.AssignCombinedGenerally(target, source, 2, first, second);
    return Then(frame, statement + 1);
}

// A long combined by 相加, 相减 or 相乘 with an int, the long first where `isLongFirst`, and stored at `to` where the
// long and what they give lie within 2 to the 53rd of 0, so that the doubles that the operator commands calculate with
// hold them exactly and give the same: a sum or a difference in registers, a product by LongTimesWhole. False, having
// stored nothing, for anything else.
HOT bool LongCombinedWithWhole(BuiltIn operation, bool isLongFirst, std::int64_t wide, int whole, void* to) {
    const auto high = static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide) >> 32);
    if (operation != BuiltIn::Add && operation != BuiltIn::Subtract) [[unlikely]]
        return operation == BuiltIn::Multiply && LongTimesWhole(static_cast<std::uint32_t>(wide), high, whole, to);
    if (!IsWithinExactLongs(high)) return false;
    // A sum or a difference of those cannot leave the longs.
    std::int64_t result;
    if (operation == BuiltIn::Add) {
        result = wide + whole;
    } else {
        result = isLongFirst ? wide - whole : whole - wide;
    }
    if (!IsWithinExactLongs(static_cast<std::uint32_t>(static_cast<std::uint64_t>(result) >> 32))) return false;
    StoreAs(to, result);
    return true;
}

// The same into a variable that holds a long, a step of its own, which the targets declared a long take. Where the
// operand that is a variable holds a long, the long as it was read is combined with a whole number on longs
// (LongCombinedWithWhole), and read as the operator commands read it only where it is not; otherwise whole numbers
// calculated are stored as a long, and the rest combined by CombinedIntoLong. A target that holds no long takes
// AssignCallCombined.
FLAT const Statement* Interpreter::AssignLongCallCombined(Frame& frame, const Statement* statement) {
    Interpreter& interpreter = *frame.interpreter;
    Value* const locals = frame.variables.data();
    const FlatNumbers& flat = statement->flat;
    Value& variable = Referent(At(locals, flat.target));
    if (!IsLong(variable)) [[unlikely]]
        return AssignCallCombined(frame, statement);
    frame.entry.nextOffset = statement->offset + 1;
    const Operand &target = statement->call.operands[0], &source = statement->call.operands[1];
    const Operand* const operands = source.operands.data();
    const auto named = [&]() __attribute__((always_inline))->const Value& {
        return Referent(At(locals, flat.terms[0]));
    };
    // Two numbers that are not a long beside a whole number: whole numbers calculated stored as a long, and the rest
    // combined by CombinedIntoLong.
    const auto stored = [&](Quick first, Quick second) __attribute__((always_inline)) {
        if (int whole; first.IsWhole() && second.IsWhole() &&
                       CalculateWhole(source.builtIn, first.Payload(), second.Payload(), whole)) {
            StoreAs(variable.scalar, std::int64_t{whole});
        } else if (!CombinedIntoLong(source.builtIn, first, second, variable)) {
            interpreter.AssignCombinedGenerally(target, source, 2, first, second);
        }
        return Then(frame, statement + 1);
    };
    // A long as the operator commands read it.
    const auto calculated = [](std::int64_t wide) __attribute__((always_inline)) {
        return LongAsCalculated(static_cast<std::uint32_t>(wide),
                                static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide) >> 32));
    };
    // A long that the operand that is a variable holds is read where it is found.
    const Value* held;
    if (operands[0].kind == Operand::Variable && IsLong(*(held = &named()))) {
        const auto wide = LoadAs<std::int64_t>(held->scalar);
        const Quick second = interpreter.OperandBesideACall(operands[1], named);
        if (second.IsWhole() && LongCombinedWithWhole(source.builtIn, true, wide, second.Payload(), variable.scalar))
            return Then(frame, statement + 1);
        return stored(calculated(wide), second);
    }
    const Quick first = interpreter.OperandBesideACall(operands[0], named);
    if (!first.IsNumber()) [[unlikely]] {
        interpreter.AssignCombinedGenerally(target, source, 1, first, first);
        return Then(frame, statement + 1);
    }
    if (operands[1].kind == Operand::Variable && IsLong(*(held = &named()))) {
        const auto wide = LoadAs<std::int64_t>(held->scalar);
        if (first.IsWhole() && LongCombinedWithWhole(source.builtIn, false, wide, first.Payload(), variable.scalar))
            return Then(frame, statement + 1);
        return stored(first, calculated(wide));
    }
    return stored(first, interpreter.OperandBesideACall(operands[1], named));
}

// As Assign does it, for a calculation with a call of ours: a variable that holds no plain number takes the general
// road, and the call may change where the target lies, so it is looked up again afterwards. A step that goes on to the
// next statement's step as the flat statements do.
FLAT const Statement* Interpreter::AssignCommandCombined(Frame& frame, const Statement* statement) {
    Interpreter& interpreter = *frame.interpreter;
    const Operand &target = statement->call.operands[0], &source = statement->call.operands[1];
    if (interpreter.VariableOf(target).form > Form::Logical) [[unlikely]]
        return Then(frame, interpreter.AssignWideCombined(frame, statement));
    frame.entry.nextOffset = statement->offset + 1;
    const Quick value = interpreter.CombinedWithACall(source);
    Value& variable = interpreter.VariableOf(target);
    if (!StoredOnWholes(value, variable.form, variable.scalar)) interpreter.StoreResult(target, {}, value);
    return Then(frame, statement + 1);
}

// The same into a long or a float, stored as what a call of a subroutine gives is stored below; a variable that holds
// anything else takes the general assignment.
[[gnu::noinline]] const Statement* Interpreter::AssignWideCombined(Frame& frame, const Statement* statement) {
    const Operand &target = statement->call.operands[0], &source = statement->call.operands[1];
    const Value& variable = VariableOf(target);
    if (variable.form != Form::Scalar || (variable.type != kLongType && variable.type != kFloatType))
        return Assigning(frame, statement);
    frame.entry.nextOffset = statement->offset + 1;
    StoreWideCalled(target, CombinedWithACall(source));
    return statement + 1;
}

// The same into a long or a float, which takes a number as an assignment converts it, and a value of its own type as it
// is; a variable that holds anything else takes the general assignment. A long takes a whole number, or a long put
// aside, here, where no double is held, and anything else apart.
[[gnu::noinline]] void Interpreter::AssignWideCalled(const Operand& target, const Operand& source) {
    const Value& variable = VariableOf(target);
    if (variable.form != Form::Scalar || (variable.type != kLongType && variable.type != kFloatType))
        return AssignGenerally(target, {}, source);
    const Quick value = CallSubForValue(source);
    Value& stored = VariableOf(target);
    if (IsLong(stored) && value.IsWhole()) {
        StoreAs(stored.scalar, std::int64_t{value.Payload()});
    } else if (IsLong(stored) && value.Is(Quick::kSpilled) && IsLong(spilled_)) {
        StoreAs(stored.scalar, spilled_.As<std::int64_t>());
    } else {
        StoreWideCalled(target, value);
    }
}

[[gnu::noinline]] void Interpreter::StoreWideCalled(const Operand& target, Quick value) {
    Value& stored = VariableOf(target);
    if (value.StoreInto(stored)) return;
    if (value.Is(Quick::kSpilled) && spilled_.type == stored.type && !spilled_.IsArray() && !stored.IsArray()) {
        spilled_.attributes = stored.attributes;
        stored = std::move(spilled_);
        return;
    }
    StoreResult(target, {}, value);
}

// Where a condition found true or false leads.
[[gnu::always_inline]] inline const Statement* Interpreter::Onward(Frame& frame, const Statement* statement,
                                                                   bool truth) {
    const Flow flow(frame, statement);
    if (statement->kind == Statement::Branch) return flow.Branch(truth);
    return statement->kind == Statement::While ? flow.While(truth) : flow.DoEnd(truth);
}

// A condition that takes a short road of a call of ours: a comparison or calculation of such a call, or the call
// alone.
[[gnu::noinline]] const Statement* Interpreter::StepCalled(Frame& frame, const Statement* statement) {
    frame.entry.nextOffset = statement->offset + 1;
    const Operand& condition = statement->call.operands[0];
    bool truth;
    if (condition.callSide) {
        truth = TruthOf(CombinedWithACall(condition));
    } else if (condition.kind == Operand::Comparison) {
        truth = TruthOf(ComparedFromACall(condition));  // as Comparison finds it, which has no steps with a call
    } else {
        truth = TruthOf(CalledForValue(condition));
    }
    return Onward(frame, statement, truth);
}

// Any other condition with a call, found in this frame.
[[gnu::noinline]] const Statement* Interpreter::StepCalledGenerally(Frame& frame, const Statement* statement) {
    frame.entry.nextOffset = statement->offset + 1;
    return Onward(frame, statement, ConditionOf(statement->call.operands[0]));
}

[[gnu::noinline]] const Statement* Interpreter::HeadCalled(Frame& frame, const Statement* statement) {
    frame.entry.nextOffset = statement->offset + 1;
    return RunLoopHead(frame, statement);
}

[[gnu::noinline]] const Statement* Interpreter::StepGenerally(Frame& frame, const Statement* statement, Quick& result) {
    const Flow flow(frame, statement);
    const Operand* arguments = statement->call.operands.data();
    frame.entry.nextOffset = statement->offset + 1;
    switch (statement->kind) {
    case Statement::Assign: Assign(arguments[0], arguments[1]); return statement + 1;
    case Statement::Branch: return flow.Branch(ConditionOf(arguments[0]));
    case Statement::While: return flow.While(ConditionOf(arguments[0]));
    case Statement::Do: return flow.While(true);
    case Statement::DoEnd: return flow.DoEnd(ConditionOf(arguments[0]));
    case Statement::Counter:
    case Statement::For: return RunLoopHead(frame, statement);
    case Statement::Continue: return flow.Continue();
    case Statement::Break: return flow.Break();
    case Statement::Return: result = Return(frame, *statement); return nullptr;
    case Statement::Call:
        if (const Statement* next = RunCall(frame, statement)) return next;
        result = ReturnedInBuffer(frame);
        return nullptr;
    default: return nullptr;  // Step has taken jumps, loops' tails and the end of the body, which are all flat
    }
}

// What the call returns is left in the frame, by the steps and the general road alike.
HOT Quick Interpreter::RunStatements(Frame& frame) {
    frame.returned = Quick::kNothing;
    for (const Statement* statement = frame.routine->body.First(); statement;)
        statement = Step(frame, statement, frame.returned, false);
    return frame.returned;
}

template <class Work>
void Interpreter::Reporting(RunObserver::Failing what, const int& position, Work work) try {
    work();
} catch (...) {
    errors_.RecordCurrentException();
    observer->ReportErrorToDebugger(what, position);
    Fail(RunFailure::kRecorded);
}

[[gnu::noinline]] Quick Interpreter::RunObserved(Frame& frame) {
    Quick result = Quick::kNothing;
    Value returned;  // set aside, since the debugger may evaluate
    frame.stepMode = 0;
    for (const Statement* statement = frame.routine->body.First(); statement;) {
        const bool isCall = statement->call.IsCall();
        const int position = statement->offset;
        frame.entry.nextOffset = position + 1;
        if (isCall) observer->BeforeStatement(frame, *statement);
        Reporting(RunObserver::Failing::Statement, position, [&] { statement = Step(frame, statement, result, true); });
        if (result.Is(Quick::kSpilled)) returned = ValueOf(result);
        if (isCall) observer->AfterStatement(frame);
    }
    const ScopedValue left(top_, frame.next);
    observer->AfterCall(frame);
    return result.Is(Quick::kSpilled) ? Spill(std::move(returned)) : result;
}

[[gnu::noinline]] void Interpreter::MakeLocalArrays(Frame& frame) {
    CSubDef& sub = frame.routine->sub;
    for (const int slot : frame.routine->arraySlots) {
        frame.variables[slot] = image_.types.MakeInitialValue(*sub.locals.GetAt(slot - sub.parameters.Count()));
    }
}

// bind(frame, position) sets the locals that are set on entry and fills the parameters, keeping `position` at the
// parameter that it works on. What the statements return is read
// from the frame once it is given back, which no other call takes before the next one is made, so that nothing is held
// across giving it back.
template <class Bind>
HOT Quick Interpreter::Invoke(Routine& routine, bool wantsValue, ShortText* room, Bind bind) {
    const Frame* ran;
    {
        const FrameLease lease(*this, routine);
        Frame& frame = lease.frame;
        // The locals set on entry are set by `bind`, which has the frame's places at hand.
        if (routine.makesLocalArrays) [[unlikely]]
            MakeLocalArrays(frame);
        int position = -1;
        if (observer) [[unlikely]] {
            observer->PausePoint();
            Reporting(RunObserver::Failing::Binding, position, [&] { bind(frame, position); });
            frame.entry.result = wantsValue ? &frame.result : nullptr;
            frame.result.shortText = nullptr;
            lease.Push();
            return RunObserved(frame);
        }
        bind(frame, position);
        frame.entry.result = wantsValue ? &frame.result : nullptr;
        frame.result.shortText = room;
        lease.Push();
        RunStatements(frame);
        ran = &frame;
    }
    return ran->returned;
}

[[gnu::noinline]] Routine& Interpreter::RoutineOf(Id id) {
    CSubDef* sub = image_.FindSub(id);
    FailUnless(sub, id == image_.startUpItem ? kErrNoStartSub : kErrNoSuchSub);
    if (!sub->routine) sub->routine = std::make_shared<Routine>(image_, *sub, stack, observer != nullptr);
    return *sub->routine;
}

[[gnu::noinline]] Routine& Interpreter::RoutineCalledBy(const Operand& call) {
    const Operand* object = call.Object();
    if (call.kind == Operand::SubCall) {
        const bool isPlainWindow = object && object->operands.empty() &&
                                   (KindOf(object->id) == IdKind::Window || KindOf(object->id) == IdKind::Report);
        FailUnless(!object || isPlainWindow, kErrSubThroughObject);
        Routine& routine = RoutineOf(call.id);
        if (!object && call.sub) call.routine = &routine;
        return routine;
    }
    FailUnless(object, kErrNoSubPointerGiven);
    const Value pointer = ValueOf(Evaluate(*object));
    Bytes stored;
    AppendStoredForm(stored, pointer);
    FailUnless(stored.size() == sizeof(Id), kErrEmptySubPointer);
    FailUnless(pointer.type == kSubPointerType, kErrNotSubPointer);
    FailUnless(!pointer.IsArray(), kErrSubPointerArray);
    return RoutineOf(pointer.As<Id>());
}

[[gnu::noinline]] void Interpreter::BindParameter(Frame& frame, int index, const Operand* operand,
                                                  std::optional<Quick> evaluated) {
    const VariableRecord& parameter = *frame.routine->sub.parameters.GetAt(index);
    Argument argument = operand ? EvalOperand(*operand) : Argument();
    if (evaluated) argument.value = ValueOf(*evaluated);
    BindArgument(argument, parameter.type, parameter.attributes, Callee::Sub);

    Value& variable = frame.variables[index];
    if (argument.isByReference) {
        variable = std::move(argument.source);
        const ValueBody& reference = variable.OwnBody();
        const_cast<ValueBody&>(reference).referredType = parameter.type;
        // Whatever the designation's copy kept, the variable that it names now, where it names a whole one.
        const bool isWhole = reference.bytes.size() == kItemsOffset + 1 && reference.anchor.variable;
        KeepWhole(variable, isWhole && reference.anchor.IsLive() ? reference.anchor.variable : nullptr);
    } else if (!argument.value.IsNone()) {
        variable = std::move(argument.value);
        variable.attributes = 0;
    } else {
        variable = InitialValueOfOmitted(parameter);
        variable.attributes = kWasOmitted;
    }
}

// A whole variable that a parameter takes by reference, as the general road binds it: the same designation, naming
// the variable, or what the variable refers to where it is a reference to a whole one, with its anchor. Nothing is
// read or copied, and the designation's body is one of the spare ones. False wherever the general road would decide
// otherwise: any other operand, a variable without a value, or one that the parameter converts, refuses or copies.
[[gnu::noinline]] bool Interpreter::BindReference(Frame& frame, int index, const Operand& operand) {
    return RenamedWhole(frame.variables[index], operand, *top_) || BindReferenceAnew(frame, index, operand);
}

[[gnu::noinline]] bool Interpreter::BindReferenceAnew(Frame& frame, int index, const Operand& operand) {
    if (Value& bound = frame.variables[index];
        (operand.copy == Operand::NamedWhole || operand.copy == Operand::NamedWholeArray) &&
        bound.form != Form::Reference && NamedAnew(bound, operand, *top_, frame.spareReference)) {
        return true;
    }
    if (operand.kind == Operand::Element || operand.kind == Operand::Container)
        return BindPartReference(frame, index, operand);
    if (operand.kind != Operand::Variable || IsUnitId(operand.id)) return false;
    Anchor anchor = operand.slot >= 0 ? top_->AnchorOf(operand.slot) : Anchor{operand.variable};
    Id root = operand.id;
    if (anchor.variable->form == Form::Reference) {
        const ValueBody& named = anchor.variable->Body();
        const Anchor& onward = named.anchor;
        if (named.bytes.size() != kItemsOffset + 1 || !onward.variable || !onward.IsLive() ||
            onward.variable->form == Form::Reference) {
            return false;
        }
        anchor = onward, root = LoadAs<Id>(&named.bytes[1]);
    }
    const Value& value = *anchor.variable;
    const VariableRecord& parameter = frame.routine->sub.parameters.begin()[index];
    const auto [isArray, isCompatible] = TakingOf(parameter.type, parameter.attributes, value);
    const bool isByReference = parameter.attributes & kByReference || isArray || IsByReferenceType(value.type);
    if (value.IsNone() || !isCompatible || value.IsArray() != isArray || !isByReference) return false;

    Value& bound = frame.variables[index];
    if (bound.form != Form::Reference) bound = Value::WithBody(kReferenceType, Form::Reference);
    ValueBody& body = bound.OwnBody();
    body.bytes.resize(kItemsOffset + 1);
    body.bytes[0] = kRoot;
    StoreAs(&body.bytes[1], root);
    body.bytes[kItemsOffset] = kEndOfItems;
    body.anchor = anchor;
    body.referredType = parameter.type;
    bound.attributes = 0;
    KeepWhole(bound, anchor.variable);
    return true;
}

namespace {

// The indexes of the element that a text or byte set member lies in, found on the ints, as TextPlaceApart finds them,
// and how many there are; false where there are more than two or one takes the general road.
bool IndexesOfMemberFound(Value* callers, const Operand& operand, int (&indexes)[2], std::size_t& count) {
    const std::vector<Operand>& items = operand.operands;
    // The indexes lie ahead of members alone.
    if (operand.textMemberSteps.back().members->hasIndexes) return false;
    count = static_cast<std::size_t>(std::ranges::find(items, Operand::Member, &Operand::kind) - items.begin());
    if (count > std::size(indexes)) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!IndexFound(callers, items[i], indexes[i])) return false;
    }
    return true;
}

// Whether a designation's items after its root name a variable's members, as the operand's items from `first` do.
[[gnu::always_inline]] inline bool AreTheMembersOf(const std::uint8_t* item, const Operand& operand,
                                                   std::size_t first) {
    const std::vector<Operand>& items = operand.operands;
    for (std::size_t i = first; i < items.size(); ++i, item += kMemberItemSize) {
        const Operand& member = items[i];
        if (member.kind != Operand::Member || item[0] != kMemberItem || LoadAs<Id>(item + 1) != member.id ||
            LoadAs<Id>(item + 1 + sizeof(Id)) != member.qualifier) {
            return false;
        }
    }
    return true;
}

// The same for a member of an element of records, whose designation starts with the element's indexes: only they
// are written. Apart, so that an element or a variable's member pays nothing for it.
[[gnu::noinline]] bool MemberOfElementRetaken(ValueBody& body, TypeCode type, Value* callers, const Operand& operand) {
    int indexes[2] = {};
    std::size_t count;
    if (operand.textMemberSteps.empty() || !IndexesOfMemberFound(callers, operand, indexes, count)) return false;
    const std::size_t members = operand.operands.size() - count;
    const std::size_t size = kItemsOffset + count * kIndexItemSize + members * kMemberItemSize + 1;
    if (body.owners != 1 || body.referredType != type || body.bytes.size() != size || body.bytes[0] != kRoot ||
        LoadAs<Id>(&body.bytes[1]) != operand.id || body.bytes[size - 1] != kEndOfItems) {
        return false;
    }
    std::uint8_t* const first = body.bytes.data() + kItemsOffset;
    for (std::size_t i = 0; i < count; ++i) {
        if (first[i * kIndexItemSize] != kIndexItem || first[i * kIndexItemSize + 1] != kConstantIndex) return false;
    }
    if (!AreTheMembersOf(first + count * kIndexItemSize, operand, count)) return false;
    const Value* part = TextPlaceApart(callers, operand, false);
    if (!part || part->form != Form::Block || part->type != type) return false;
    for (std::size_t i = 0; i < count; ++i)
        StoreAs(first + i * kIndexItemSize + 2, static_cast<std::int32_t>(indexes[i]));
    return true;
}

// A text or byte set element by one index, or such a member along its path, of the variable or of an element of its
// records, that a parameter of its type by reference takes where its last call left a designation of the same part
// of the same variable that nothing else holds: the part is found where it lies, as a join finds it, and only the
// indexes change in the designation. False, with nothing changed, wherever BindPartReference is to decide.
HOT bool TextRetaken(Value& bound, const VariableRecord& parameter, Value* callers, const Value& whole,
                     const Operand& operand) {
    const TypeCode type = parameter.type;
    if (bound.form != Form::Reference || (type != kTextType && type != kByteSetType) ||
        (parameter.attributes & (kByReference | kTakesArray)) != kByReference) {
        return false;
    }
    const auto isTaken = [type](const Value* part) { return part && part->form == Form::Block && part->type == type; };
    ValueBody& body = const_cast<ValueBody&>(bound.Body());
    const std::vector<Operand>& items = operand.operands;
    const bool isElement = operand.kind == Operand::Element;
    if (!isElement && items[0].kind != Operand::Member) [[unlikely]]
        return MemberOfElementRetaken(body, type, callers, operand);
    const std::size_t size = kItemsOffset + (isElement ? kIndexItemSize : items.size() * kMemberItemSize) + 1;
    if (body.owners != 1 || body.referredType != type || body.bytes.size() != size || body.bytes[0] != kRoot ||
        LoadAs<Id>(&body.bytes[1]) != operand.id || body.bytes[size - 1] != kEndOfItems) {
        return false;
    }
    std::uint8_t* item = body.bytes.data() + kItemsOffset;
    if (isElement) {
        int number;
        if (items.size() != 1 || item[0] != kIndexItem || item[1] != kConstantIndex || whole.form != Form::List ||
            !IndexFound(callers, items[0], number)) {
            return false;
        }
        if (!isTaken(whole.Body().parts.Find(NumberOfElement(whole, std::span<const int>(&number, 1))))) return false;
        StoreAs(item + 2, static_cast<std::int32_t>(number));
        return true;
    }
    if (operand.textMemberSteps.empty() || operand.textMemberSteps.back().indexes != 0) return false;
    return AreTheMembersOf(item, operand, 0) && isTaken(TextPlaceApart(callers, operand, false));
}

}  // namespace

// An element or a member that a parameter takes by reference, bound as the general road binds it: the designation
// that it would resolve, with the same anchor, where the part lies in the caller's variable or a global that is no
// reference, by indexes found on the ints or along members of any type, and holds what the parameter takes as it is.
// Nothing is read or copied, and the designation's body is the one that the parameter's last call left, where there
// is one. False, with nothing evaluated, wherever the general road would read, convert or find fault otherwise.
[[gnu::noinline]] bool Interpreter::BindPartReference(Frame& frame, int index, const Operand& operand) {
    const std::vector<Operand>& items = operand.operands;
    if (IsUnitId(operand.id) || (!operand.variable && operand.slot < 0) || items.empty()) return false;
    // The caller's frame is still the top one.
    Value* const callers = top_->variables.data();
    const Value& whole = operand.variable ? *operand.variable : callers[operand.slot];
    if (whole.form == Form::Reference) return false;
    Value& bound = frame.variables[index];
    const VariableRecord& parameter = frame.routine->sub.parameters.begin()[index];
    if (TextRetaken(bound, parameter, callers, whole, operand)) {
        const_cast<ValueBody&>(bound.Body()).anchor =
            operand.slot >= 0 ? top_->AnchorOf(operand.slot) : Anchor{operand.variable};
        bound.attributes = 0;
        KeepWhole(bound, nullptr);
        return true;
    }
    int indexes[2] = {};
    std::size_t count = items.size();  // of the leading items that are indexes
    const Value* part;
    if (operand.kind == Operand::Element) {
        const bool isOfNumbers = whole.form == Form::Array;
        if (items.size() > std::size(indexes) || (whole.form != Form::List && !isOfNumbers)) return false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!IndexFound(callers, items[i], indexes[i])) return false;
        }
        if (isOfNumbers) {
            // An element of numbers lies among the array's bytes, and is taken by reference where it is of the
            // parameter's own type, which the general road takes as it is.
            std::size_t offset;
            const std::uint16_t takes = parameter.attributes & (kByReference | kTakesArray);
            if (takes != kByReference || parameter.type != whole.type ||
                !NumberElementAt(whole, {{indexes[0], indexes[1]}, items.size()}, offset)) {
                return false;
            }
            part = nullptr;
        } else {
            part = whole.Body().parts.Find(NumberOfElement(whole, std::span<const int>(indexes, items.size())));
            if (!part) return false;
        }
    } else if (items[0].kind != Operand::Member && !operand.textMemberSteps.empty()) {
        if (!IndexesOfMemberFound(callers, operand, indexes, count)) return false;
        if (!(part = TextPlaceApart(callers, operand, false))) return false;
    } else {
        count = 0;
        const auto isMember = [](const Operand& item) { return item.kind == Operand::Member; };
        if (!std::ranges::all_of(items, isMember)) return false;
        if (!(part = PlaceInPlace(operand, false))) return false;
    }
    if (part) {
        if (part->IsNone()) return false;
        const auto [isArray, isCompatible] = TakingOf(parameter.type, parameter.attributes, *part);
        const bool isByReference = parameter.attributes & kByReference || isArray || IsByReferenceType(part->type);
        if (!isCompatible || part->IsArray() != isArray || !isByReference) return false;
    }

    if (bound.form != Form::Reference) bound = Value::WithBody(kReferenceType, Form::Reference);
    ValueBody& body = bound.OwnBody();
    body.bytes.resize(kItemsOffset + count * kIndexItemSize + (items.size() - count) * kMemberItemSize + 1);
    std::uint8_t* byte = body.bytes.data();
    *byte = kRoot;
    StoreAs(byte + 1, operand.id);
    byte += kItemsOffset;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < count) {
            byte[0] = kIndexItem, byte[1] = kConstantIndex;
            StoreAs(byte + 2, static_cast<std::int32_t>(indexes[i]));
            byte += kIndexItemSize;
        } else {
            byte[0] = kMemberItem;
            StoreAs(byte + 1, items[i].id);
            StoreAs(byte + 1 + sizeof(Id), items[i].qualifier);
            byte += kMemberItemSize;
        }
    }
    *byte = kEndOfItems;
    body.anchor = operand.slot >= 0 ? top_->AnchorOf(operand.slot) : Anchor{operand.variable};
    body.referredType = parameter.type;
    bound.attributes = 0;
    KeepWhole(bound, nullptr);
    return true;
}

// A text parameter taken by value shares the text of a literal, a variable, an element or a text member, found where it
// lies as a join finds its texts, as the general binding copies it; false for anything else, or any other parameter.
[[gnu::noinline]] bool Interpreter::BindText(Frame& frame, int index, const Operand& operand) {
    const VariableRecord& parameter = frame.routine->sub.parameters.begin()[index];
    if (parameter.type != kTextType || parameter.attributes & (kByReference | kTakesArray | kTakesEither)) return false;
    if (operand.kind == Operand::Variable && IsUnitId(operand.id)) return false;
    // The caller's frame is still the top one.
    const Value* text = TextInPlace(operand);
    if (!text) return false;
    Value& bound = frame.variables[index];
    bound = *text;
    bound.attributes = 0;
    return true;
}

// A plain long or float parameter: a variable of its type is copied, and a number converted as an assignment converts
// it; anything else, or a value that is no number, takes the general binding.
[[gnu::noinline]] void Interpreter::BindWideNumber(Frame& frame, int index, const Operand& operand) {
    const Value& plan = frame.routine->initialValues[index];
    Value& parameter = frame.variables[index];
    if (operand.kind == Operand::Variable) {
        const Value& source = VariableOf(operand);
        if (source.type == plan.type && source.form == Form::Scalar && !source.HasBody()) {
            parameter.Restore(plan);
            StoreAs(parameter.scalar, source.As<std::uint64_t>());
            return;
        }
    }
    const Quick value = operand.kind == Operand::Arithmetic ? Arithmetic(operand) : Fetch(operand);
    if (!value.IsNumber()) return BindParameter(frame, index, nullptr, value);
    parameter.Restore(plan);
    value.StoreInto(parameter);
}

// What BindQuickly leaves: a long or a float copied as BindWideCopy copies it, and an element or a member that a
// parameter takes by reference, as it does its byte sets and records, bound as BindPartReference binds it, with none
// of the tests of texts by value before. Apart,
// holding no double, so that the loop that binds ints keeps its registers; anything else goes on to
// BindValueGenerally.
[[gnu::noinline]] void Interpreter::BindWidely(Frame& frame, int index, const Operand& operand) {
    const Value& plan = frame.routine->initialValues[index];
    Value& parameter = frame.variables[index];
    // The caller's frame is still the top one.
    if (operand.copy == Operand::CopiedWide && BindWideCopy(top_->variables.data(), plan, parameter, operand)) return;
    if (const VariableRecord& declared = frame.routine->sub.parameters.begin()[index];
        (operand.kind == Operand::Element || operand.kind == Operand::Container) &&
        (declared.attributes & kByReference || IsByReferenceType(declared.type)) &&
        BindPartReference(frame, index, operand)) {
        return;
    }
    // A text that BindValueGenerally would share first, with none of its tests of other parameters before.
    if (BindText(frame, index, operand)) return;
    return BindValueGenerally(frame, index, operand);
}

// What the quick roads of binding leave: any parameter, or a plain one that takes what an operand gives.
[[gnu::noinline]] void Interpreter::BindValueGenerally(Frame& frame, int index, const Operand& operand) {
    const Value& plan = frame.routine->initialValues[index];
    const Form form = plan.form;
    if (form > Form::Logical) {
        // A plain long or float takes nothing by reference: only a value of its own type is compatible, which is none
        // that is taken by reference.
        if (plan.type == kLongType || plan.type == kFloatType) return BindWideNumber(frame, index, operand);
        // A text that BindText shares is one that no parameter which it binds takes by reference.
        if (BindText(frame, index, operand)) return;
        if (BindReference(frame, index, operand)) return;
        return BindParameter(frame, index, &operand, std::nullopt);
    }
    const Quick value = operand.kind == Operand::Arithmetic ? Arithmetic(operand) : Fetch(operand);
    if (!value.StoreInto(form, frame.variables[index].scalar)) BindParameter(frame, index, nullptr, value);
}

// An argument copied plainly or wide, bound as BindParameters binds it: a whole number or a logical copied plainly,
// or a long or a float copied wide, as BindLongOnInts and then BindWideCopy bind it. `known` is its copy where the
// call's decoding knows it, CopiedWide for a long, and NotCopied where it is told here. False where the general
// binding is to decide.
template <Operand::Copy known>
HOT bool CopyBound(Value* callers, const Value& plan, Value& parameter, const Operand& operand) {
    if (known == Operand::CopiedPlainly || (known == Operand::NotCopied && operand.copy == Operand::CopiedPlainly)) {
        const Value& source = CopiedFrom(callers, operand);
        int low;
        if (source.form != plan.form || parameter.HasBody() ||
            __builtin_add_overflow(source.As<std::int32_t>(), operand.copiedAddend, &low)) {
            return false;
        }
        StoreAs(static_cast<void*>(&parameter), LoadAs<std::uint64_t>(static_cast<const void*>(&plan)));
        StoreAs(parameter.scalar, low);
        StoreAs(parameter.scalar + sizeof low, LoadAs<std::uint32_t>(source.scalar + sizeof low));
        return true;
    }
    if (int whole; known == Operand::CopiedWide && !parameter.HasBody() && WholeCopied(callers, operand, whole)) {
        StoreLongOnInts(plan, parameter, whole);
        return true;
    }
    if (known == Operand::NotCopied && BindLongOnInts(callers, plan, parameter, operand)) return true;
    return BindWideCopy(callers, plan, parameter, operand);
}

// `position` is set only before what may fail. Apart, so that the frames that every call and its recursion pass
// through hold none of its values.
[[gnu::noinline]] void Interpreter::BindParameters(Frame& frame, const std::vector<Operand>& operands, int& position) {
    const Routine& routine = *frame.routine;
    Value* const callers = top_->variables.data();
    const Value *const first = routine.initialValues.data(), *const end = first + routine.parameterCount;
    const Value* plan = first;
    Value* parameter = frame.variables.data();
    // The locals follow the parameters, as their initial values follow the parameters' plans.
    if (const int locals = routine.localsSetOnEntry) {
        const int at = routine.firstLocalSet;
        SetLocals(parameter + at, first + at, locals);
    }
    // The arguments that have a parameter are bound before one too many is refused.
    const Operand *operand = std::to_address(operands.begin()), *const given = std::to_address(operands.end());
    // Apart, like the other roads that may hold a double.
    const auto bindGiven = [&](int index, Quick value) __attribute__((noinline)) {
        BindParameter(frame, index, nullptr, value);
    };
    for (; operand != given && plan != end; ++operand, ++plan, ++parameter) {
        if (operand->copy <= Operand::CopiedWide) {
            // A plain copy, with the number added on ints: only an int is given a number, which adds nothing to the
            // other forms, and a zero of a short, a byte or a logical, which makes the whole number or logical that
            // it was given. A sum that leaves the ints is calculated as the general binding calculates it. A long,
            // or an int that a long takes, as BindQuickly binds it, and a float as BindWidely copies it, with none of
            // the tests of the other operands before.
            if (operand->copy != Operand::CopiedWide
                    ? CopyBound<Operand::CopiedPlainly>(callers, *plan, *parameter, *operand)
                    : CopyBound<Operand::NotCopied>(callers, *plan, *parameter, *operand)) [[likely]] {
                continue;
            }
        } else {
            // The other copies, and a call, which is copied by none, are told apart next: a member first, then a
            // call, as they are numbered.
            switch (operand->copy) {
            case Operand::CopiedText:
                // A text shared as BindText shares it, into a parameter that the last call left without one.
                if (const Value& source = CopiedFrom(callers, *operand); IsText(source) && !parameter->HasBody())
                    [[likely]] {
                    std::destroy_at(parameter);
                    std::construct_at(parameter, source);
                    parameter->attributes = 0;
                    continue;
                }
                // An element or a text member, shared where it lies, with none of the tests of numbers before.
                if (operand->kind != Operand::Variable && BindText(frame, static_cast<int>(plan - first), *operand))
                    continue;
                break;
            case Operand::CopiedMember:
                // A member of a number or a logical, bound as BindQuickly binds one, with none of its tests of the
                // other operands before.
                if (plan->form <= Form::Logical) {
                    TakePlan(*plan, *parameter);
                    if (MemberBound(callers, *plan, *parameter, *operand)) continue;
                }
                break;
            case Operand::NotCopied:
                // A call given for a number or a logical is made from this frame, with none of BindValueGenerally's
                // between, and none of the tests of the other arguments before it.
                if (operand->kind == Operand::SubCall && plan->form <= Form::Logical) {
                    TakePlan(*plan, *parameter);
                    position = static_cast<int>(plan - first);
                    if (const Quick value = CallSubForValue(*operand);
                        !StoredOnWholes(value, plan->form, parameter->scalar)) {
                        bindGiven(position, value);
                    }
                    continue;
                }
                break;
            default: break;
            }
        }
        // A parameter by reference has no quick form, so the arguments of numbers and logicals by value, which
        // BindQuickly takes on that same test, pay nothing for renaming a reference that the last call left.
        if (plan->form > Form::Logical && operand->isReferred &&
            (RenamedWhole(*parameter, *operand, *top_) ||
             (operand->copy == Operand::NamedPart && PartRenamed(*parameter, *operand, *top_)) ||
             (operand->copy == Operand::NamedMembers && MembersRenamed(*parameter, *operand, *top_)))) {
            continue;
        }
        if (BindQuickly(callers, *plan, *parameter, *operand)) continue;
        position = static_cast<int>(plan - first);
        // An argument left out is a literal without a value.
        if (operand->kind == Operand::Literal && operand->value.IsNone()) {
            BindOmitted(frame, position);
            continue;
        }
        // What is renamed was tried above.
        if (operand->isReferred && BindReferenceAnew(frame, position, *operand)) continue;
        BindWidely(frame, position, *operand);
    }
    if (operand != given) [[unlikely]]
        position = -1, Fail(kErrTooManyArguments);
    for (; plan != end; ++plan) {
        position = static_cast<int>(plan - first);
        BindOmitted(frame, position);
    }
}

// Each whole variable renamed where the parameter's last call left its own reference to one, as BindParameters would
// rename it first, where a parameter by reference holds no quick form that it asks for before; at the first that is
// not, the call is bound by BindParameters from its start, which sets the locals and renames those before it the same
// again. Its decoding gave the call as many arguments as the subroutine has parameters. Most often each reference
// names what the last call from the same call of the caller gave, as in a loop, which is only looked at here, with
// the values of the loop in registers; the first that is not is renamed with those after it apart (RenameWholes).
[[gnu::noinline]] void Interpreter::BindNamedWholes(Frame& frame, const std::vector<Operand>& operands, int& position) {
    const Operand *operand = std::to_address(operands.begin()), *const given = std::to_address(operands.end());
    if (frame.routine->localsSetOnEntry) SetLocalsOf(frame);
    const Value* const callers = top_->variables.data();
    const std::uint32_t serial = top_->serial;
    Value* parameter = frame.variables.data();
    // What renaming takes is left in memory and read back from there, so that the loop has the registers to itself.
    struct {
        Interpreter* interpreter;
        Frame* frame;
        const std::vector<Operand>* operands;
    } renaming{this, &frame, &operands};
    asm("" : "+m"(renaming));
    for (; operand != given; ++operand, ++parameter) {
        if (!WholeKept(*parameter, *operand, callers, serial)) [[unlikely]]
            return renaming.interpreter->RenameWholes(*renaming.frame, *renaming.operands, position, operand);
        parameter->attributes = 0;
    }
}

// The arguments of BindNamedWholes from `from` on, the first of which its reference does not name yet.
[[gnu::noinline]] void Interpreter::RenameWholes(Frame& frame, const std::vector<Operand>& operands, int& position,
                                                 const Operand* from) {
    const Value* const callers = top_->variables.data();
    const std::uint32_t* const callSerial = &top_->serial;
    const std::uint32_t serial = *callSerial;
    Value* parameter = frame.variables.data() + (from - operands.data());
    for (const Operand* const given = std::to_address(operands.end()); from != given; ++from, ++parameter) {
        if (!WholeRenamed(*parameter, *from, callers, callSerial, serial)) [[unlikely]]
            return BindParameters(frame, operands, position);
    }
}

__attribute__((regparm(3))) void BindAnyCall(Interpreter& interpreter, Frame& frame, const Operand& call,
                                             int& position) {
    interpreter.BindParameters(frame, call.operands, position);
}

__attribute__((regparm(3))) void BindWholesNamed(Interpreter& interpreter, Frame& frame, const Operand& call,
                                                 int& position) {
    interpreter.BindNamedWholes(frame, call.operands, position);
}

// A calculation on ints of a plain int, double or long, made in the caller's frame and stored as BindQuickly and
// BindLongOnInts store it; false where it leaves the ints, or a long holds a body, for the general binding to decide.
template <ArgumentKinds kind>
HOT bool OnIntsBound(Value* callers, const Value& plan, Value& parameter, const Operand& operand) {
    int whole;
    if ((kind == kLongOnInts && parameter.HasBody()) || !operand.onInts(callers, operand, whole)) [[unlikely]]
        return false;
    if constexpr (kind == kLongOnInts) {
        StoreLongOnInts(plan, parameter, whole);
    } else {
        TakePlan(plan, parameter);
        if constexpr (kind == kIntOnInts) {
            StoreAs(parameter.scalar, whole);
        } else {
            StoreWholeAsDouble(parameter.scalar, whole);
        }
    }
    return true;
}

// An argument of one of the `kinds`, bound by its kind's rule, the same rule by which BindParameters binds it, with
// none of the tests of the kinds that the call's decoding found none of. False where the general binding is to
// decide, having changed nothing that it reads and raised no error.
template <unsigned kinds>
HOT bool ArgumentBound(Value* callers, Frame& caller, const Value& plan, Value& parameter, const Operand& operand) {
    if constexpr (kinds == kCopiedPlainly) {
        return CopyBound<Operand::CopiedPlainly>(callers, plan, parameter, operand);
    } else if constexpr (kinds == kCopiedWide) {
        return CopyBound<Operand::CopiedWide>(callers, plan, parameter, operand);
    } else if constexpr (kinds == kIntOnInts || kinds == kDoubleOnInts || kinds == kLongOnInts) {
        return OnIntsBound<static_cast<ArgumentKinds>(kinds)>(callers, plan, parameter, operand);
    } else if constexpr (kinds == kCopies) {
        return CopyBound<Operand::NotCopied>(callers, plan, parameter, operand);
    } else if constexpr (kinds == kQuick) {
        return BindQuickly(callers, plan, parameter, operand);
    } else if constexpr (kinds == kMembersNamed) {
        return plan.form > Form::Logical && RenameMembers(parameter, operand, caller);
    } else if constexpr (kinds == kPartNamed) {
        return plan.form > Form::Logical && RenamePart(parameter, operand, caller);
    } else {
        // A parameter by reference has no quick form, which every kind below it has.
        if ((kinds & kMembersNamed) && operand.copy == Operand::NamedMembers)
            return plan.form > Form::Logical && RenameMembers(parameter, operand, caller);
        if ((kinds & kPartNamed) && operand.copy == Operand::NamedPart)
            return plan.form > Form::Logical && RenamePart(parameter, operand, caller);
        if ((kinds & kCopies) && operand.copy <= Operand::CopiedWide)
            return CopyBound<Operand::NotCopied>(callers, plan, parameter, operand);
        return BindQuickly(callers, plan, parameter, operand);
    }
}

// A call given as many arguments as its subroutine has parameters, each of the `kinds` that its decoding found: each
// bound in turn by its kind's rule (ArgumentBound), with none of the tests of the other kinds of argument or of those
// left out, and one of a call of one argument with no loop. At the first that is not bound so, the call is bound by
// BindParameters from its start, which sets the locals and binds those before it the same again, since none of these
// changes anything that it reads or raises an error. Where parts are named, their renaming holds more, and the locals
// are set apart, so that the loop keeps its registers.
template <unsigned kinds>
__attribute__((regparm(3))) void BindArguments(Interpreter& interpreter, Frame& frame, const Operand& call,
                                               int& position) {
    const Routine& routine = *frame.routine;
    const Value* plan = routine.initialValues.data();
    Value* parameter = frame.variables.data();
    constexpr bool namesParts = kinds & (kPartNamed | kMembersNamed);
    if constexpr (namesParts) {
        if (routine.localsSetOnEntry) SetLocalsOf(frame);
    } else {
        SetLocalsOnEntry(routine, plan, parameter);
    }
    // The caller's frame is still the top one.
    Frame& caller = *interpreter.top_;
    Value* const callers = caller.variables.data();
    if constexpr (IsOfOneArgument(kinds)) {
        if (!ArgumentBound<kinds>(callers, caller, *plan, *parameter, call.operands.front())) [[unlikely]]
            return interpreter.BindParameters(frame, call.operands, position);
    } else {
        for (const Operand& operand : call.operands) {
            if (!ArgumentBound<kinds>(callers, caller, *plan, *parameter, operand)) [[unlikely]]
                return interpreter.BindParameters(frame, call.operands, position);
            ++plan, ++parameter;
        }
    }
}

template <bool needsValue>
HOT Quick Interpreter::CalledSub(const Operand& call, bool wantsValue, ShortText* room) {
    stack.Check();
    const Quick result = Invoke(
        call.routine ? *call.routine : RoutineCalledBy(call), wantsValue,
        room, [&](Frame & frame, int& position) __attribute__((always_inline)) {
            call.binds(*this, frame, call, position);
        });
    if (needsValue && result.Is(Quick::kNothing)) [[unlikely]]
        Fail(kErrNoValueGiven);
    return result;
}

Quick Interpreter::CallSubWith(const Operand& call, bool wantsValue) { return CalledSub<false>(call, wantsValue); }

Quick Interpreter::CallSubForValue(const Operand& call) { return CalledSub<true>(call, true); }

[[gnu::noinline]] Quick Interpreter::SubCalledInto(const Operand& call, ShortText& room) {
    const Quick result = CalledSub<false>(call, true, &room);
    if (result.Is(Quick::kNothing)) [[unlikely]]
        FailUnless(room.IsSet(), kErrNoValueGiven);
    return result;
}

// As LengthOfACall takes it, with the subroutine called from this frame, whose room asks for the size of its text
// alone: what LengthOfACall and SubCalledInto would check is checked once, after the call.
[[gnu::noinline]] Quick Interpreter::SubCallMeasured(const Operand& call, ShortText* shortText) {
    ShortText room;
    room.size = ShortText::kOnlyMeasured;
    const Quick called = CalledSub<false>(call.operands[0], true, &room);
    if (called.Is(Quick::kNothing) && room.size < ShortText::kMost && errors_.IsEmpty()) [[likely]]
        return {Quick::kInt, static_cast<std::int32_t>(room.size)};
    if (called.Is(Quick::kNothing)) FailUnless(room.IsSet(), kErrNoValueGiven);
    return LengthAfter(call, called, room, shortText);
}

void Interpreter::BindEvent(Frame& frame, const UnitEventRecord& event, const EventDesc& description, int& position) {
    CVariableTable& parameters = frame.routine->sub.parameters;
    FailUnless(parameters.Count() == event.argCount, kErrHandlerArgCount);
    for (position = 0; position < event.argCount; ++position) {
        const VariableRecord& parameter = *parameters.GetAt(position);
        const bool isLogical = description.args[position].flags & kEventArgLogical;
        if (parameter.type != (isLogical ? kLogicalType : kIntType) || !parameter.dimensions.empty()) {
            errors_.Raise(kErrHandlerArgType, IntToText(position + 1));
            Fail(RunFailure::kRecorded);
        }
        frame.variables[position] = isLogical ? Value::Logical(event.args[position]) : Value::Int(event.args[position]);
    }
}

std::optional<Value> Interpreter::CallSub(Id id, const UnitEventRecord* event, const EventDesc* description) try {
    stack.Check();
    const Quick result = Invoke(RoutineOf(id), true, nullptr, [&](Frame& frame, int& position) {
        if (frame.routine->localsSetOnEntry) SetLocalsOf(frame);
        if (event) return BindEvent(frame, *event, *description, position);
        for (position = 0; const VariableRecord& parameter : frame.routine->sub.parameters) {
            frame.variables[position++] = image_.types.MakeInitialValue(parameter);
        }
    });
    return ValueOf(result);
} catch (...) {
    errors_.RecordCurrentException();
    return std::nullopt;
}

}  // namespace corl
