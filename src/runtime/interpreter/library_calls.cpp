// Calls of the commands of this and every other support library.
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "frame/command.h"
#include "frame/gbk.h"
#include "platform/scope.h"
#include "runtime/hosting/live_units.h"
#include "runtime/image/encoding.h"
#include "runtime/interpreter/choosing.h"
#include "runtime/services/value_services.h"

namespace corl {
namespace {

std::uint16_t AttributesOf(const CommandDesc& command, const ArgDesc& argument) {
    const std::uint32_t flags = argument.flags;
    // 返回 lets an array through, for the subroutine's declared type to judge.
    const bool takesEither = flags & (kArgAnyVariable | kArgArrayOrNot) || command.kind == BuiltIn::Return;
    return (flags & (kArgVariable | kArgArrayVariable | kArgAnyVariable) ? kByReference : 0) |
           (flags & kArgOptional ? kMayBeOmitted : 0) | (takesEither ? kTakesEither : 0) |
           (flags & (kArgArrayVariable | kArgArray) ? kTakesArray : 0);
}

bool IsMethodOfType(const DataTypeDesc* type, Id command) {
    return type && std::ranges::count(std::span(type->methods, std::max(type->methodCount, 0)), command) > 0;
}

const char* ErrorText(const LibInf& library, std::int64_t number) {
    const char* text = library.errorTexts;
    for (; text && *text && number > 1; --number) text += std::strlen(text) + 1;
    return text && *text ? text : nullptr;
}

// What a command of this library reads of a number, a text or a byte set: the value where it lies. False for any other
// value, which it reads as the host's road shows it.
constexpr int kQuickSizes[] = {4, 8, 1, 2, 2};  // by Form, up to Form::Logical

// Whether an operand is an element of an array of numbers, which steps find.
[[gnu::always_inline]] inline bool IsNumberElement(const Operand& operand) {
    return operand.kind == Operand::Element && !operand.steps.empty();
}

// Whether a value is a text or a byte set, whose bytes a command reads where they lie.
[[gnu::always_inline]] inline bool IsViewedBlock(const Value& value) {
    return value.form == Form::Block && (value.type == kTextType || value.type == kByteSetType);
}

// A text, as its record shows it: an empty one has no address.
[[gnu::always_inline]] inline AnyValue TextView(const Value& text) {
    const Bytes& bytes = text.Body().bytes;
    return {{kTextType, false, bytes.empty() ? nullptr : bytes.data(), static_cast<int>(bytes.size())}};
}

// A text or a byte set, as its record shows it: even an empty byte set has an address.
[[gnu::always_inline]] inline AnyValue BlockView(const Value& block) {
    const Bytes& bytes = block.Body().bytes;
    const void* const data = !bytes.empty() ? bytes.data() : block.type == kByteSetType ? block.scalar : nullptr;
    return {{block.type, false, data, static_cast<int>(bytes.size())}};
}

[[gnu::always_inline]] inline bool ViewInPlace(const Value& value, AnyValue& view) {
    if (value.form <= Form::Logical) {
        view = {{value.type, false, value.scalar, kQuickSizes[static_cast<int>(value.form)]}};
        return true;
    }
    if (IsViewedBlock(value)) {
        view = BlockView(value);
        return true;
    }
    if (value.IsNone() && !value.HasBody()) {  // omitted
        view = {{kNoType, false, nullptr, 0}};
        return true;
    }
    return false;
}

[[gnu::always_inline]] inline AnyValue ViewOf(Argument& argument) {
    AnyValue view;
    return ViewInPlace(argument.value, view) ? view : AnyValue{RecordOf(argument.value, argument.packed)};
}

// The arguments of a call that binds them plainly, and their views. A number or logical of the very type wanted is
// copied beside its view; a text or a byte set that a variable holds is viewed where it lies, its body held until the
// call ends; any other argument becomes a value, made as it is bound.
class PlainArguments {
public:
    PlainArguments() {}  // NOLINT(modernize-use-equals-default): leaves the slots unmade
    PlainArguments(const PlainArguments&) = delete;
    ~PlainArguments() {
        for (std::size_t i = 0; i < made; ++i) values[i].~Value();
        for (unsigned rooms = held; rooms; rooms &= rooms - 1) {
            ValueBody* body;
            std::memcpy(&body, static_cast<const void*>(&values[std::countr_zero(rooms)]), sizeof body);
            Value::LetGo(body);
        }
    }

    // The value that `make` answers, made where it stays.
    template <class Maker>
    [[gnu::always_inline]] Value& Make(Maker make) {
        Value& value = *new (&values[made]) Value(make());
        ++made;
        return value;
    }

    // What is viewed lies in the rooms of the values that no argument takes: each argument takes a value or rooms or
    // neither, the values from the first room and the rest from the last, so that a call nested in an argument costs
    // the native stack no more.

    // A number or logical, by its form, as its bits.
    [[gnu::always_inline]] void ViewScalar(std::size_t index, TypeCode type, Form form, std::uint64_t bits) {
        void* room = &values[CommandPlan::kMostPlain - 1 - viewed++];
        std::memcpy(room, &bits, sizeof bits);
        views[index] = {{type, false, room, kQuickSizes[static_cast<int>(form)]}};
    }
    // A text or a byte set, whose body the room holds.
    [[gnu::always_inline]] void ViewBlock(std::size_t index, const Value& block) {
        const std::size_t room = CommandPlan::kMostPlain - 1 - viewed++;
        ValueBody* const body = block.HoldBody();
        std::memcpy(static_cast<void*>(&values[room]), &body, sizeof body);
        held |= 1u << room;
        views[index] = BlockView(block);
    }
    // Room for a short text that a call nested in an argument gives, which takes two rooms.
    [[gnu::always_inline]] ShortText& ShortTextRoom() {
        viewed += 2;
        return *new (&values[CommandPlan::kMostPlain - viewed]) ShortText;
    }

    // A record or a list is packed for its view; nothing else needs room for that, and is given room that stays empty.
    Bytes& PackedFor(const Value& value, std::size_t index) {
        static Bytes unpacked;
        if (value.form != Form::Record && value.form != Form::List) return unpacked;
        if (!packed) packed = std::make_unique<Bytes[]>(CommandPlan::kMostPlain);
        return packed[index];
    }

    union {
        Value values[CommandPlan::kMostPlain];
    };
    union {
        AnyValue views[CommandPlan::kMostPlain];
    };
    // Narrow, so that no two of them are cleared by one vector store, which would align the arguments as a double.
    std::uint8_t made = 0;    // of the values
    std::uint8_t viewed = 0;  // rooms taken from the last
    std::uint16_t held = 0;   // the rooms that hold a body

private:
    std::unique_ptr<Bytes[]> packed;
};
static_assert(sizeof(ShortText) <= 2 * sizeof(Value));

// Whether a plain argument of a number, logical or text type is bound as it is to an argument that wants `wanted`:
// the same type, any type, or any number for a number. An array is never bound as it is, but made a value.
[[gnu::always_inline]] inline bool TakenAsItIs(TypeCode wanted, TypeCode type) {
    return type == wanted || wanted == kAnyType || (wanted == kAnyNumberType && IsNumericType(type));
}

// An int, or an int variable, given where a double is wanted, as binding converts it, which is exact: the bits of the
// double, made apart so that the frame that binds holds no double.
[[gnu::noinline]] std::uint64_t DoubleBitsOfInt(std::int32_t whole) {
    return std::bit_cast<std::uint64_t>(static_cast<double>(whole));
}
std::uint64_t DoubleBitsOfInt(const Value& variable) { return DoubleBitsOfInt(variable.As<std::int32_t>()); }

// The bytes of a number or a logical where they lie, read at their width as a view gives it: false for any other.
[[gnu::always_inline]] inline bool BitsAtWidth(const void* data, std::int32_t size, std::uint64_t& bits) {
    const auto* at = static_cast<const std::uint8_t*>(data);
    switch (size) {
    case 1: bits = *at; return true;
    case 2: bits = LoadAs<std::uint16_t>(at); return true;
    case 4: bits = LoadAs<std::uint32_t>(at); return true;
    case 8: bits = LoadAs<std::uint64_t>(at); return true;
    default: return false;
    }
}

// The view of a value that is not viewed in place, and a value for an argument left out: apart, since the copies that
// they make are moved in vector registers, which would have the frame that binds realign the native stack.
[[gnu::noinline]] void RecordViewed(const Value& value, Bytes& packed, AnyValue& view) {
    view = {RecordOf(value, packed)};
}
[[gnu::noinline]] Value NoValue() { return Value(); }

// What a literal of a number or a logical is bound as, as Quick::ToValue makes it: its type, form and bits.
[[gnu::always_inline]] inline bool LiteralScalar(Quick literal, TypeCode& type, Form& form, std::uint64_t& bits) {
    if (literal.Is(Quick::kInt)) {
        type = kIntType, form = Form::Int, bits = static_cast<std::uint32_t>(literal.Payload());
    } else if (literal.Is(Quick::kLogical) || literal.Is(Quick::kShort)) {
        const bool isShort = literal.Is(Quick::kShort);
        type = isShort ? kShortType : kLogicalType, form = isShort ? Form::Short : Form::Logical;
        bits = static_cast<std::uint16_t>(literal.Payload());
    } else if (literal.Is(Quick::kByte)) {
        type = kByteType, form = Form::Byte, bits = static_cast<std::uint8_t>(literal.Payload());
    } else if (literal.IsNumber()) {
        // a whole double's bits made apart, and a real's as they are, so that no double lies in the frame
        type = kDoubleType, form = Form::Double;
        bits = literal.IsWhole() ? DoubleBitsOfInt(literal.Payload()) : std::bit_cast<std::uint64_t>(literal);
    } else {
        return false;
    }
    return true;
}

// The bits of the logical that a comparison on ints came to, as it is viewed.
[[gnu::always_inline]] inline std::uint64_t LogicalBits(int truth) {
    return static_cast<std::uint16_t>(ToLogical(truth != 0));
}

// Whether an operand is a call of a command that gives an array.
bool GivesArray(const Operand& operand) {
    return operand.kind == Operand::Command && operand.command && operand.command->flags & kCommandArrayResult;
}

template <class T>
[[gnu::noinline]] void AddSpare(std::vector<std::unique_ptr<T>>& spares) {
    spares.push_back(std::make_unique<T>());
}

// The next of the things that calls borrow by depth, made when the calls go deeper than ever before.
template <class T>
[[gnu::always_inline]] inline T& NextLent(std::vector<std::unique_ptr<T>>& spares, std::size_t& inUse) {
    if (inUse == spares.size()) [[unlikely]]
        AddSpare(spares);
    return *spares[inUse++];
}

}  // namespace

// The command that draws the next of a sequence of random numbers, which moves on at each call.
constexpr Id kRandomNumber = 37;
// The commands that change the case of a text's letters of one byte.
constexpr Id kToUpper = 84, kToLower = 85;

// The plan of a call whose arguments bind plainly where there are at most `most` of them.
static void PlanCommandCallOf(const CProgramImage& image, Operand& call, std::size_t most) {
    // An argument that may be an array or not is bound by value all the same: one that holds an array is made a value
    // and viewed as the table views it, and any other is viewed as a plain value is.
    constexpr std::uint32_t kNotByValue =
        kArgVariable | kArgArrayVariable | kArgAnyVariable | kArgArray | kArgReferrer | kArgGivesValue;
    const CommandDesc& command = *call.command;
    CommandPlan& plan = call.plan;
    plan.library = image.GetLibraryInfo(call.library);
    const auto& ownCommands = CommandCatalogue::Instance().directCommands;
    plan.direct = plan.library == GetLibInf() && call.id < ownCommands.size() ? ownCommands[call.id] : nullptr;
    plan.plain = plan.direct ? CommandCatalogue::Instance().plainCommands[call.id] : nullptr;
    plan.resetsDbError = command.category == kDatabaseCategory && command.kind != BuiltIn::DbErrorCode &&
                         command.kind != BuiltIn::DbErrorText;
    plan.isLeftOut =
        image.kind == ImageKind::Release && command.flags & kCommandDebugOnly && command.resultType == kNoType;
    plan.readsInPlace = plan.direct && command.kind != BuiltIn::And && command.kind != BuiltIn::Or;
    // What 返回 takes and what 替换 replaces with are no plain values.
    const bool readsPlainly =
        plan.readsInPlace && command.kind != BuiltIn::Return && command.kind != BuiltIn::DbReplace;
    plan.arguments.clear();
    for (const ArgDesc& description : std::span(command.args, std::max(command.argCount, 0))) {
        const TypeCode type = QualifyTypeCode(call.library, description.type);
        const bool isPlain = readsPlainly && !(description.flags & kNotByValue) && type != kExpressionType;
        plan.arguments.push_back({type, AttributesOf(command, description), description.flags, isPlain});
    }
    const std::size_t given = call.operands.size(), described = plan.arguments.size();
    const bool fits = (given <= described || (command.flags & kCommandRepeatsLast && described > 0)) &&
                      std::max(given, described) <= most;
    plan.bindsPlainly = plan.direct && plan.library->execute && !plan.isLeftOut &&
                        command.category != kMethodCategory && !call.Object() && fits &&
                        std::ranges::all_of(plan.arguments, &CommandPlan::Argument::isPlain);
    const Operand* counted = given == 1 ? &call.operands[0] : nullptr;
    const bool readsWhole = plan.direct && plan.library->execute && !plan.isLeftOut && counted &&
                            counted->kind == Operand::Variable && counted->operands.empty() && !IsUnitId(counted->id);
    plan.countsMembers = readsWhole && CommandCatalogue::Instance().countsMembers[call.id];
    plan.testsOmission = readsWhole && CommandCatalogue::Instance().testsOmission[call.id];
    plan.bindsPlainly = plan.bindsPlainly || plan.countsMembers || plan.testsOmission;
    const ArrayEdit edit = plan.direct && plan.library->execute && !plan.isLeftOut && given >= 1 && given <= described
                               ? CommandCatalogue::Instance().arrayEdits[call.id]
                               : ArrayEdit::None;
    const Operand& edited = call.operands.empty() ? call : call.operands[0];
    const bool editsInPlace =
        edited.kind == Operand::Variable && edited.operands.empty() && !IsUnitId(edited.id) &&
        std::ranges::none_of(call.operands, [](const Operand& operand) { return operand.kind == Operand::NoCall; });
    plan.editsArray = edit != ArrayEdit::None && !plan.bindsPlainly && editsInPlace ? edit : ArrayEdit::None;
    plan.endsTheRun = command.kind == BuiltIn::End;
    plan.plainGiven = plan.bindsPlainly ? given : 0;
    plan.plainCount = plan.bindsPlainly ? std::max(given, described) : 0;
    plan.given.assign(plan.countsMembers || plan.testsOmission ? 0 : plan.plainCount, {});
    // Each argument takes a value or a room, and one that a call gives takes two rooms and then maybe a value.
    std::size_t spare = plan.plainCount < CommandPlan::kMostPlain ? CommandPlan::kMostPlain - plan.plainCount : 0;
    const bool choosesAnArgument = plan.direct && CommandCatalogue::Instance().choosesAnArgument[call.id];
    for (std::size_t i = 0; i < plan.given.size(); ++i) {
        CommandPlan::Given& how = plan.given[i];
        const CommandPlan::Argument& wanted = plan.arguments[std::min(i, described - 1)];
        how.wanted = wanted.type, how.attributes = wanted.attributes;
        const Operand* operand = i < given ? &call.operands[i] : nullptr;
        Form form;
        // One written as left out is a literal of no value.
        const bool isLeftOut =
            !operand || (operand->kind == Operand::Literal && operand->value.IsNone() && !operand->value.HasBody());
        if (isLeftOut) {
            how.binding = CommandPlan::Omitted;
        } else if (operand->kind == Operand::QuickLiteral && LiteralScalar(operand->quick, how.type, form, how.bits) &&
                   TakenAsItIs(wanted.type, how.type)) {
            how.binding = CommandPlan::Literal;
            how.size = kQuickSizes[static_cast<int>(form)];
        } else if (operand->kind == Operand::QuickLiteral && wanted.type == kDoubleType && operand->quick.IsNumber()) {
            // A whole number where a double is wanted, as binding converts it, which is exact.
            how.binding = CommandPlan::Literal;
            how.type = kDoubleType, how.size = kQuickSizes[static_cast<int>(Form::Double)];
            how.bits = std::bit_cast<std::uint64_t>(operand->quick.AsDouble());
        } else if (operand->kind == Operand::Variable && !operand->variable && operand->slot >= 0) {
            how.binding = CommandPlan::Local;
            how.slot = operand->slot;
        } else if (operand->kind == Operand::Variable ||
                   (operand->kind == Operand::Literal && IsViewedBlock(operand->value) &&
                    TakenAsItIs(wanted.type, operand->value.type))) {
            how.binding = CommandPlan::InPlace;
        } else if ((operand->kind == Operand::Element && (operand->steps.empty() || choosesAnArgument)) ||
                   !operand->textMemberSteps.empty() || !operand->memberSteps.empty()) {
            // An element of numbers is read where it lies by a call that chooses; any other command binds its
            // number as a calculation's.
            how.binding = CommandPlan::Part;
        } else if (operand->intShape != NumberStep::NotOfInts &&
                   ((operand->kind == Operand::Arithmetic &&
                     (wanted.type == kIntType || wanted.type == kDoubleType)) ||  // the int's double is exact
                    (operand->kind == Operand::Comparison && TakenAsItIs(wanted.type, kLogicalType)))) {
            how.binding = CommandPlan::Whole;
        } else if (!operand->steps.empty() &&
                   ((operand->kind == Operand::Arithmetic && TakenAsItIs(wanted.type, kDoubleType)) ||
                    (operand->kind == Operand::Element && wanted.type == kDoubleType))) {
            // A calculation's value is a double, and an element keeps its type, which a double takes exactly.
            how.binding = CommandPlan::Real;
        } else if (((operand->kind == Operand::Command && operand->plan.bindsPlainly) ||
                    operand->kind == Operand::SubCall) &&
                   spare >= 2) {
            how.binding = CommandPlan::Called;
            spare -= 2;
        }
    }
    // A call that gives the first argument is made first, where nothing can have happened before it.
    // One left out that may be is viewed as nothing, as binding views it; the commands that calculate or choose take
    // none left out on views.
    const auto isLeftOut = [](const CommandPlan::Given& how) { return how.binding == CommandPlan::Omitted; };
    const auto viewed = [&](const CommandPlan::Given& how) {
        return how.binding != CommandPlan::Evaluated &&
               (how.binding != CommandPlan::Omitted || how.attributes & kMayBeOmitted) &&
               (how.binding != CommandPlan::Called || &how == plan.given.data());
    };
    const bool leavesOut = std::ranges::any_of(plan.given, isLeftOut);
    const bool onViews = plan.plain && plan.bindsPlainly && !plan.countsMembers && !plan.testsOmission &&
                         !plan.resetsDbError && (plan.plainGiven == plan.plainCount || leavesOut) &&
                         std::ranges::all_of(plan.given, viewed);
    const bool afterACall = !plan.given.empty() && plan.given[0].binding == CommandPlan::Called;
    plan.real = onViews && !afterACall && !leavesOut ? CommandCatalogue::Instance().realCommands[call.id] : nullptr;
    plan.chooses = onViews && !afterACall && !leavesOut && CommandCatalogue::Instance().choosesAnArgument[call.id];
    plan.bindsOnViews = onViews && !afterACall && !plan.real && !plan.chooses;
    plan.bindsOnViewsAfterACall = onViews && afterACall;
    // After a call, what is measured is the text that the call leaves in its room.
    plan.measuresText =
        (plan.bindsOnViews || plan.bindsOnViewsAfterACall) && CommandCatalogue::Instance().measuresText[call.id];
    plan.measuresACall = plan.bindsOnViewsAfterACall && plan.measuresText && plan.plainCount == 1 &&
                         TakenAsItIs(plan.given[0].wanted, kTextType) &&
                         !(call.operands[0].kind == Operand::Command && call.operands[0].plan.chooses);
    plan.measuresBytes = plan.bindsOnViews && call.id == kMeasureBytes;
    plan.readsWithNoView =
        plan.bindsOnViews && (plan.measuresText || call.id == kCompareTexts || call.id == kMeasureBytes ||
                              call.id == kToUpper || call.id == kToLower);
    const auto isNumber = [](const CommandPlan::Given& how) { return how.binding != CommandPlan::Called; };
    plan.calculates = plan.chooses || (onViews && !afterACall && !leavesOut &&
                                       command.category == static_cast<std::uint16_t>(Category::Arithmetic) &&
                                       (IsNumericType(command.resultType) || command.resultType == kAnyNumberType) &&
                                       call.id != kRandomNumber && std::ranges::all_of(plan.given, isNumber));
}

// A call that chooses one of its arguments binds plainly with any number of them where it `chooses`: its choice is
// found where the arguments lie, and the road of the others takes the table for more than kMostPlain, whose rooms
// the plain binding holds no more of. Any other call binds plainly with at most kMostPlain.
void PlanCommandCall(const CProgramImage& image, Operand& call) {
    const bool choosesAnArgument = image.GetLibraryInfo(call.library) == GetLibInf() &&
                                   call.id < CommandCatalogue::Instance().choosesAnArgument.size() &&
                                   CommandCatalogue::Instance().choosesAnArgument[call.id];
    PlanCommandCallOf(image, call,
                      choosesAnArgument ? std::numeric_limits<std::uint8_t>::max() : CommandPlan::kMostPlain);
    if (call.plan.plainCount > CommandPlan::kMostPlain && !call.plan.chooses)
        PlanCommandCallOf(image, call, CommandPlan::kMostPlain);
}

Interpreter::Interpreter(CProgramImage& image, CErrorList& errors, int& lastDbError)
    : image_(image), errors_(errors), lastDbError_(lastDbError) {}

// Lends one call an argument table, whose memory the next call at the same depth uses again.
class Interpreter::TableLease {
public:
    explicit TableLease(Interpreter& interpreter) : table(Next(interpreter)), interpreter_(interpreter) {}
    TableLease(const TableLease&) = delete;

    [[gnu::always_inline]] ~TableLease() {
        for (Argument& argument : table.Arguments()) argument.Empty();
        table.count = 0;
        if (!table.deferredCalls.empty()) table.deferredCalls.clear();
        table.result.value.Clear();
        if (!table.result.bytes.IsEmpty()) table.result.bytes.Free();
        --interpreter_.tablesInUse_;
    }

    ArgumentTable& table;

private:
    static ArgumentTable& Next(Interpreter& interpreter) {
        return NextLent(interpreter.tables_, interpreter.tablesInUse_);
    }

    Interpreter& interpreter_;
};

// Lends a call that binds plainly a result buffer, which the next such call at the same depth uses again.
class Interpreter::ResultLease {
public:
    explicit ResultLease(Interpreter& interpreter) : result(Next(interpreter)), interpreter_(interpreter) {}
    ResultLease(const ResultLease&) = delete;
    [[gnu::always_inline]] ~ResultLease() {
        if (!result.value.IsNone() || result.value.HasBody()) result.value.Clear();
        result.shortText = nullptr;
        result.arrayInto = nullptr;
        result.takesQuick = false;
        result.quick = Quick::kNothing;
        --interpreter_.resultsInUse_;
    }

    ResultBuffer& result;

private:
    static ResultBuffer& Next(Interpreter& interpreter) {
        return NextLent(interpreter.results_, interpreter.resultsInUse_);
    }

    Interpreter& interpreter_;
};

ArgumentTable* Interpreter::FindArgumentTable(const void* handle) const {
    for (std::size_t i = tablesInUse_; i-- > 0;) {
        if (tables_[i].get() == handle) return tables_[i].get();
    }
    return nullptr;
}

Value Interpreter::DesignationAt(const void* address) const {
    const ByteView bytes = ResolvedDesignationAt(address);
    FailUnless(!bytes.empty(), kErrBadDesignation);
    const Value* equal = nullptr;  // a command may hand back a copy of the bytes
    for (const Argument& argument : tablesInUse_ ? tables_[tablesInUse_ - 1]->Arguments() : std::span<Argument>()) {
        if (argument.source.IsNone()) continue;
        if (argument.source.Data().data() == address) return argument.source;
        if (!equal && std::ranges::equal(argument.source.Data(), bytes)) equal = &argument.source;
    }
    return equal ? *equal : Value::Reference(bytes);
}

const Operand* Interpreter::FindDeferredCall(const void* data) const {
    for (std::size_t i = tablesInUse_; i-- > 0;) {
        for (const Argument& argument : tables_[i]->Arguments()) {
            if (argument.deferred && argument.value.Data().data() == data) return argument.deferred;
        }
    }
    return nullptr;
}

Argument Interpreter::MethodObject(const Operand& call) {
    Argument object;
    if (call.Object()) {
        object = EvalOperand(*call.Object());
    } else {
        const CModuleDef* module = top_->routine->module;
        FailUnless(module && module->windowId != 0, kErrMethodWithoutObject);
        Operand window;
        window.kind = Operand::Container;
        window.id = module->windowId;
        object = EvalOperand(window);
    }
    FailUnless(!object.value.IsArray(), kErrMethodWithoutObject);

    const DataTypeDesc* type = image_.GetLibDataType(object.value.type);
    FailUnless(type && object.value.type >> 16 == call.library + 1u, kErrWrongObject);
    const bool isWindowMethod = (type->state & (kTypeUnit | kTypeNonVisual)) == kTypeUnit && call.library == 0 &&
                                IsMethodOfType(image_.GetLibDataType(kWindowType), call.id);
    FailUnless(IsMethodOfType(type, call.id) || isWindowMethod, kErrWrongObject);
    FailUnless(!(type->state & kTypeUnit) || LiveWindowOf(image_.FindUnit(object.value.As<UnitRef>())),
               kErrUnitNotCreated);
    return object;
}

// A plain argument's value: a variable, or the one that a reference names whole, and a literal are read where they
// lie, and anything else is evaluated.
[[gnu::always_inline]] inline Value Interpreter::PlainValue(const Operand& operand) {
    const auto unattributed = [](const Value& found) __attribute__((always_inline)) {
        Value value = found;
        value.attributes = 0;
        return value;
    };
    if (operand.kind == Operand::Variable) {
        const Value* local = !operand.variable && operand.slot >= 0 ? &top_->variables[operand.slot] : nullptr;
        if (local && local->form != Form::Reference) return unattributed(*local);
        if (const Value* variable = VariableInPlace(operand)) return unattributed(*variable);
    }
    if (operand.kind == Operand::QuickLiteral) return operand.quick.ToValue();
    if (operand.kind == Operand::Literal) return operand.value;
    return EvaluatedValue(operand);
}

// A value that was put aside is taken as it lies.
[[gnu::noinline]] Value Interpreter::EvaluatedValue(const Operand& operand) {
    return ValueOf(Evaluate(ResolveConstant(image_, operand, stack)));
}

// Answers true, with the result in `decided`, when one of the arguments of 并且 or 或者 has decided it. This library's
// own commands never ask where an argument that they take by value came from, so that is worked out only for the
// others; they get a view of each argument, for which the arguments stay where they are bound.
[[gnu::always_inline]] inline bool Interpreter::BindCommandArguments(const Operand& call, ArgumentTable& table,
                                                                     std::span<Value> evaluated, std::size_t next,
                                                                     Quick& decided) {
    const CommandDesc& command = *call.command;
    const CommandPlan& plan = call.plan;
    const bool isOurs = plan.direct, mayDecide = command.kind == BuiltIn::And || command.kind == BuiltIn::Or;
    const int given = evaluated.size() + call.operands.size() - next, count = std::max(given, command.argCount);
    table.Reserve(count);
    if (isOurs && table.count) table.views[0] = ViewOf(table.slots[0]);  // a method's object
    for (int i = 0; i < count; ++i) {
        FailUnless(i < command.argCount || (command.flags & kCommandRepeatsLast && command.argCount > 0),
                   kErrTooManyArguments);
        const CommandPlan::Argument& wanted = plan.arguments[std::min(i, command.argCount - 1)];
        const Operand* operand = i >= std::ssize(evaluated) && i < given ? &call.operands[next++] : nullptr;
        Argument& argument = table.Add();
        const Value& value = argument.value;

        // A plain value by value, of the very type that is wanted, is left as it is.
        if (wanted.isPlain && operand) {
            argument.value = PlainValue(*operand);
            if (value.type != wanted.type || value.IsArray() || wanted.type == kNoType) {
                BindArgument(argument, wanted.type, wanted.attributes, Callee::Command);
            }
            table.views[table.count - 1] = ViewOf(argument);
            continue;
        }

        const bool isReplacement = command.kind == BuiltIn::DbReplace && i >= 2 && i % 2 == 0;
        if (!operand) {
            if (i < given) argument.value = std::move(evaluated[i]);
        } else if (wanted.flags & kArgReferrer && operand->IsContainer()) {
            argument.value = argument.source = ResolveDesignation(*operand);
            argument.isByReference = true;
        } else if (wanted.flags & kArgGivesValue || isReplacement) {
            argument = EvalDeferring(*operand, Deferring::Value, table);
        } else if (wanted.type == kExpressionType) {
            argument = EvalDeferring(*operand, Deferring::Condition, table);
        } else if (plan.readsInPlace && !(wanted.attributes & kByReference)) {
            argument.value = PlainValue(*operand);
        } else {
            argument = EvalOperand(*operand);
        }

        if (mayDecide && argument.source.IsNone() && value.form == Form::Logical &&
            value.AsBool() == (command.kind == BuiltIn::Or)) {
            decided = Quick::Of(Form::Logical, value.scalar);
            return true;
        }
        if (!argument.isByReference) {
            BindArgument(argument, wanted.type, wanted.attributes, Callee::Command);
            if (argument.isByReference) {
                argument.container = {value.type, value.attributes,
                                      value.IsArray() ? value.Body().dimensions : Dimensions()};
                argument.value = argument.source;
            }
        }
        if (isOurs) table.views[table.count - 1] = ViewOf(argument);
    }
    return false;
}

void Interpreter::TranslateStatus(const LibInf& library, int status) {
    if (status != 0 && errors_.IsEmpty()) {
        if (const char* text = status < 0 ? ErrorText(library, -std::int64_t{status}) : nullptr) {
            errors_.AddLibText(text);
        } else {
            errors_.RaiseStatus(status < 0 ? kErrUnnamed : status);
        }
    }
    FailIfErrorsPending();
}

// Runs a command whose arguments are bound.
[[gnu::always_inline]] inline void Interpreter::RunCommand(const Operand& call, void* arguments,
                                                           std::span<const AnyValue> views, ResultBuffer* into) {
    const CommandPlan& plan = call.plan;
    {
        const ScopedValue running(top_->entry.runningLibrary, call.library + 1);
        // This library's own commands are called without the host's round trip; what has none goes through the
        // entry, which answers for it as it always has.
        const int status = plan.direct ? plan.direct(arguments, views, into, kDirectServices)
                                       : plan.library->execute(call.id, arguments, into);
        if (status != 0 || !errors_.IsEmpty()) [[unlikely]]
            TranslateStatus(*plan.library, status);
    }
    if (plan.endsTheRun) [[unlikely]] {
        FailUnless(CurrentRun().DoEvents(), RunFailure::kRecorded);
        ++CurrentRun().eventBlocks;
        Fail(kErrProgramEnded);
    }
}

[[gnu::noinline]] Quick Interpreter::CallThroughTable(const Operand& call, bool wantsValue, std::span<Value> evaluated,
                                                      std::size_t next) {
    FailUnless(call.command, kErrNoSuchCommand);
    const CommandDesc& command = *call.command;
    const CommandPlan& plan = call.plan;
    FailUnless(plan.library->execute, kErrNoImplementation);
    if (plan.resetsDbError) lastDbError_ = 0;
    if (plan.isLeftOut) return Quick::kNothing;

    const TableLease lease(*this);
    if (command.category == kMethodCategory) {
        Argument object = MethodObject(call);
        lease.table.Add() = std::move(object);
    } else {
        FailUnless(!call.Object(), kErrCommandThroughObject);
    }
    if (Quick decided; BindCommandArguments(call, lease.table, evaluated, next, decided)) return decided;

    ResultBuffer& result = lease.table.result;
    RunCommand(call, &lease.table, std::span(lease.table.views.data(), lease.table.count),
               wantsValue ? &result : nullptr);
    if (!result.bytes.IsEmpty()) result.value = image_.types.ParseValueBlob(result.bytes.View());
    return Handed(result.value);
}

// What an argument of a call gives where it lies, as its plan binds it: a local of the running call's frame, through
// the reference that it may hold, a part that a parameter by reference names, or a literal or variable in place. Null
// where it is bound otherwise, or is not found so.
[[gnu::always_inline]] inline const Value* Interpreter::FoundWithNoView(const Operand& call, std::size_t i) {
    const CommandPlan::Given& how = call.plan.given[i];
    const Operand& operand = call.operands[i];
    if (how.binding == CommandPlan::Local) {
        const Value* const local = &top_->variables[how.slot];
        return local->form == Form::Reference ? ReferredInPlace(*local) : local;
    }
    if (how.binding == CommandPlan::Part) return PartInPlace(operand);
    if (how.binding == CommandPlan::InPlace)
        return operand.kind == Operand::Literal ? &operand.value : ReadInPlace(operand);
    return nullptr;
}

// Its arguments are bound in the order in which they are written, each as soon as it is evaluated, as they are into
// a table. The command reads them from their views and asks for nothing by the argument handle, which it therefore
// is not given: a value taken by value has no container to tell, and a call that takes none has no table to lease.
// A text result that fits into `shortText` is left there, and the call answers nothing.
[[gnu::always_inline]] inline Quick Interpreter::CallPlainly(const Operand& call, bool wantsValue,
                                                             std::span<Value> evaluated, std::size_t next,
                                                             ShortText* shortText, Value* arrayInto) {
    const CommandPlan& plan = call.plan;
    if (plan.countsMembers || plan.testsOmission || plan.plainCount > CommandPlan::kMostPlain) [[unlikely]] {
        // A choice of more arguments than the plain binding holds rooms for binds them into a table.
        if (plan.plainCount > CommandPlan::kMostPlain) return CallThroughTable(call, wantsValue, evaluated, next);
        return WholeVariableRead(call, wantsValue, evaluated, next);
    }
    if (plan.resetsDbError) lastDbError_ = 0;
    // Nothing evaluated yet, as when the call is an operand: what it binds is known from its plan.
    const bool isWhole = evaluated.empty() && next == 0;
    const std::size_t given = evaluated.size() + call.operands.size() - next;
    const std::size_t count = isWhole ? plan.plainCount : std::max(given, plan.arguments.size());
    PlainArguments arguments;
    // A variable's number or logical that is taken as it is, or a text or byte set that a literal, a variable or a part
    // holds, needs no adapting and is viewed at once. A variable of the running call's frame lies at the slot found
    // when the body was decoded.
    const auto viewedInPlace = [&](const Operand& operand, const CommandPlan::Given& how, TypeCode wanted,
                                   std::size_t i) __attribute__((always_inline)) {
        const Value* variable;
        if (how.binding != CommandPlan::InPlace) {
            variable = FoundWithNoView(call, i);        // a local, or a part that a parameter by reference names
        } else if (operand.kind == Operand::Literal) {  // whose bytes lie in the decoded body, which outlives the call
            if (!IsViewedBlock(operand.value) || !TakenAsItIs(wanted, operand.value.type)) return false;
            arguments.views[i] = BlockView(operand.value);
            return true;
        } else {
            const Value* local = !operand.variable && operand.slot >= 0 ? &top_->variables[operand.slot] : nullptr;
            variable = local && local->form != Form::Reference ? local : ReadInPlace(operand);
        }
        if (!variable) return false;
        if (wanted == kDoubleType && variable->form == Form::Int && variable->type == kIntType) [[unlikely]] {
            arguments.ViewScalar(i, kDoubleType, Form::Double, DoubleBitsOfInt(*variable));
            return true;
        }
        if (!TakenAsItIs(wanted, variable->type)) return false;
        if (variable->form <= Form::Logical) {
            arguments.ViewScalar(i, variable->type, variable->form, LoadAs<std::uint64_t>(variable->scalar));
            return true;
        }
        if (!IsViewedBlock(*variable)) return false;
        arguments.ViewBlock(i, *variable);
        return true;
    };
    const auto bind = [&](Value & value, TypeCode wanted, std::uint16_t attributes, std::size_t i)
        __attribute__((always_inline)) {
        if (value.type != wanted || value.IsArray() || wanted == kNoType) Adapted(value, wanted, attributes, false);
        if (!ViewInPlace(value, arguments.views[i]))
            RecordViewed(value, arguments.PackedFor(value, i), arguments.views[i]);
    };
    // Each argument of a call that nothing was evaluated for binds as was chosen for it when the body was decoded;
    // one that was evaluated is taken as it was, and an operand after it is evaluated.
    const CommandPlan::Given* how = plan.given.data();
    // The operand of an argument that has one and was not evaluated.
    const auto operandOf = [&](std::size_t i) __attribute__((always_inline))->const Operand& {
        return call.operands[next + i - evaluated.size()];
    };
    for (std::size_t i = 0; i < count; ++i) {
        CommandPlan::Binding binding;
        TypeCode wanted;
        std::uint16_t attributes;
        if (isWhole) [[likely]] {
            binding = how[i].binding, wanted = how[i].wanted, attributes = how[i].attributes;
        } else {
            const CommandPlan::Argument& argument = plan.arguments[std::min(i, plan.arguments.size() - 1)];
            wanted = argument.type, attributes = argument.attributes;
            binding = i < evaluated.size() || i >= given ? CommandPlan::Omitted : CommandPlan::Evaluated;
        }
        ShortText* room = nullptr;
        Quick called = Quick::kNothing;
        bool isCalculated = false;
        Form form;
        std::uint64_t bits;
        switch (binding) {
        case CommandPlan::Literal: arguments.views[i] = {{how[i].type, false, &how[i].bits, how[i].size}}; continue;
        case CommandPlan::InPlace:
        case CommandPlan::Local:
        case CommandPlan::Part:
            if (viewedInPlace(operandOf(i), how[i], wanted, i)) continue;
            break;
        case CommandPlan::Whole:
            if (int whole; operandOf(i).onInts(top_->variables.data(), operandOf(i), whole)) {
                if (operandOf(i).kind == Operand::Comparison)
                    arguments.ViewScalar(i, kLogicalType, Form::Logical, LogicalBits(whole));
                else if (wanted == kDoubleType) [[unlikely]]
                    arguments.ViewScalar(i, kDoubleType, Form::Double, DoubleBitsOfInt(whole));
                else
                    arguments.ViewScalar(i, kIntType, Form::Int, static_cast<std::uint32_t>(whole));
                continue;
            }
            break;
        case CommandPlan::Real:
            if (std::uint64_t bits; RealBitsFound(top_->variables.data(), operandOf(i), bits)) {
                arguments.ViewScalar(i, kDoubleType, Form::Double, bits);
                continue;
            }
            break;
        case CommandPlan::Called:
            room = &arguments.ShortTextRoom();
            called = CalledInto(operandOf(i), *room);
            if (called.Is(Quick::kNothing) && room->size < ShortText::kMost && TakenAsItIs(wanted, kTextType)) {
                room->chars[room->size] = '\0';  // as a text's body ends
                arguments.views[i] = {{kTextType, false, room->chars, room->size + 1}};
                continue;
            }
            break;
        case CommandPlan::Evaluated:
            // A calculation that gives a whole number, which an int or a double argument takes as it would convert
            // its double; a number or logical that a calculation or comparison gives, taken as it is, is viewed as
            // the value that it makes, and any other is bound as its value is.
            if (const Operand& operand = operandOf(i); operand.kind >= Operand::Arithmetic) {
                called = Evaluate(operand);
                const bool isWholeNumber = called.Is(Quick::kInt) || called.Is(Quick::kWholeDouble);
                if (isWholeNumber && wanted == kDoubleType) {
                    arguments.ViewScalar(i, kDoubleType, Form::Double, DoubleBitsOfInt(called.Payload()));
                    continue;
                }
                if (isWholeNumber && wanted == kIntType) {
                    arguments.ViewScalar(i, kIntType, Form::Int, static_cast<std::uint32_t>(called.Payload()));
                    continue;
                }
                if (TypeCode type; LiteralScalar(called, type, form, bits) && TakenAsItIs(wanted, type)) {
                    arguments.ViewScalar(i, type, form, bits);
                    continue;
                }
                isCalculated = true;
            }
            break;
        case CommandPlan::Omitted: break;
        }
        // One value made in one place, so that a build that keeps each temporary apart needs no more stack.
        bind(arguments.Make([&]() __attribute__((always_inline))->Value {
            if (binding == CommandPlan::Omitted) return i < evaluated.size() ? std::move(evaluated[i]) : NoValue();
            if (isCalculated) return ValueOf(called);
            if (room) return called.Is(Quick::kNothing) ? Value::Text(room->View()) : ValueOf(called);
            return PlainValue(operandOf(i));
        }),
             wanted, attributes, i);
    }
    const std::span views(arguments.views, count);
    if (!wantsValue) {
        RunCommand(call, nullptr, views, nullptr);
        return Quick::kNothing;
    }
    if (plan.plain) [[likely]]
        return RunPlainlyApart(call, views.data(), count, shortText);
    // A command without a plain entry sets its result through the table: apart, so that the frame that binds holds no
    // lease, whose fields are set in vector registers.
    const auto leased = [&]() __attribute__((noinline)) {
        const ResultLease lease(*this);
        if (shortText) lease.result.shortText = shortText;  // which the lease sets back to none
        lease.result.arrayInto = arrayInto;                 // and this
        lease.result.takesQuick = true;                     // and this
        RunCommand(call, nullptr, views, &lease.result);
        if (!lease.result.quick.Is(Quick::kNothing)) return lease.result.quick;
        return Handed(lease.result.value);
    };
    return leased();
}

// Runs a command that reads each argument from its view, and takes what it gives, a text, a byte set or a record
// before the arguments, which it may lie in, are let go: a text into `shortText` where that is given and the text fits,
// when the call answers nothing.
[[gnu::always_inline]] inline Quick Interpreter::RunPlainly(const Operand& call, const AnyValue* views,
                                                            std::size_t count, ShortText* shortText) {
    const CommandPlan& plan = call.plan;
    PlainResult result;
    result.madeText = &madeText_;
    {
        const ScopedValue running(top_->entry.runningLibrary, call.library + 1);
        const int status = plan.plain(views, static_cast<int>(count), result);
        if (status != 0 || !errors_.IsEmpty()) [[unlikely]]
            TranslateStatus(*plan.library, status);
    }
    if (result.type != kTextType) {
        const Quick quick = QuickOfScalar(result.type, result.bits);
        if (!quick.Is(Quick::kSpilled)) [[likely]]
            return quick;
        if (result.type == kAnyType) {  // set as the command would have set it, while it runs
            const ScopedValue running(top_->entry.runningLibrary, call.library + 1);
            return RecordHanded(*plan.library, result, shortText);
        }
        if (result.type == kByteSetType) {  // made apart, so that the frame that binds keeps no room for it
            const auto handed = [this](const char* chars, std::size_t size) __attribute__((noinline)) {
                return Spill(Value::Block(kByteSetType, ViewBytes(chars, size)));
            };
            return handed(result.chars, result.size);
        }
        return Spill(ValueOfScalar(result.type, result.bits));
    }
    if (IntoShortText(result.Text(), shortText)) return Quick::kNothing;
    return Spill(Value::Text(UpToNul(result.Text())));
}

// The same in a frame of its own, so that the result takes no room in the frame that binds.
[[gnu::noinline]] Quick Interpreter::RunPlainlyApart(const Operand& call, const AnyValue* views, std::size_t count,
                                                     ShortText* shortText) {
    return RunPlainly(call, views, count, shortText);
}

// A value of any type that is neither a scalar nor a text, which a plain entry gave, taken as the record that the
// command would have set as its result, with the same failure.
[[gnu::noinline]] Quick Interpreter::RecordHanded(const LibInf& library, const PlainResult& given,
                                                  ShortText* shortText) {
    const ResultLease lease(*this);
    if (shortText) lease.result.shortText = shortText;  // which the lease sets back to none
    lease.result.takesQuick = true;                     // and this
    const ValueRecord record = given.Record();
    const int status = SetResultDirectly(&lease.result, &record);
    if (status != 0 || !errors_.IsEmpty()) [[unlikely]]
        TranslateStatus(library, status);
    if (!lease.result.quick.Is(Quick::kNothing)) return lease.result.quick;
    return Handed(lease.result.value);
}

namespace {

// The views of a call's literals and variables, with a copy of each variable's number or logical beside its view, and
// a hold on each text's or byte set's body until the call ends.
class ViewedArguments {
public:
    ViewedArguments() {}  // NOLINT(modernize-use-equals-default): leaves the views unmade
    ViewedArguments(const ViewedArguments&) = delete;
    ~ViewedArguments() { LetGo(); }

    void LetGo() {
        for (std::size_t i = 0; i < heldCount; ++i) Value::LetGo(held[i]);
        heldCount = 0;
    }

    [[gnu::always_inline]] void ViewText(std::size_t index, const Value& text) {
        held[heldCount++] = text.HoldBody();
        views[index] = TextView(text);
    }
    // Apart, so that texts, which are far more common, keep the short road.
    [[gnu::noinline]] void ViewByteSet(std::size_t index, const Value& bytes) {
        held[heldCount++] = bytes.HoldBody();
        views[index] = BlockView(bytes);
    }

    union {
        AnyValue views[CommandPlan::kMostPlain];
    };
    PlainResult::Bits copies[CommandPlan::kMostPlain];
    ValueBody* held[CommandPlan::kMostPlain];
    std::size_t heldCount = 0;
};

// A view left unmade, for one that is read only once it is set.
struct UnmadeView {
    UnmadeView() {}  // NOLINT(modernize-use-equals-default): leaves the view unmade
    union {
        AnyValue view;
    };
};

// Whether the first argument of a call that `bindsOnViewsAfterACall` is a call that chooses, for one that takes a text
// as it is.
inline bool IsChoiceOfText(const Operand& call) {
    return call.operands[0].kind == Operand::Command && call.operands[0].plan.chooses &&
           TakenAsItIs(call.plan.given[0].wanted, kTextType);
}

// An element of an array of numbers, which has no value of its own to view: its bytes are copied, at their width, as a
// variable's are. False where it is not found so, or is not taken as it is.
[[gnu::always_inline]] inline bool ElementViewed(Value* locals, const Operand& operand, const CommandPlan::Given& how,
                                                 AnyValue& view, PlainResult::Bits& copy) {
    // The commonest, an int or a double of an array by one index that a constant or an int variable gives, is read
    // here; any other, or one out of range, as ElementScalarFound finds it.
    if (operand.operands.size() == 1) {
        const Value& whole = operand.variable ? *operand.variable : locals[operand.slot];
        const Operand& index = operand.operands[0];
        const Value* held = index.kind != Operand::Variable ? nullptr
                            : index.variable                ? index.variable
                                                            : &locals[index.slot];
        const bool isWide = whole.type == kDoubleType;
        std::uint32_t number = 0;
        if (index.kind == Operand::QuickLiteral && index.quick.IsWhole())
            number = index.quick.Payload() - 1u;
        else if (held && held->form == Form::Int)
            number = held->As<std::int32_t>() - 1u;
        else
            number = ~0u;
        if (whole.form == Form::Array && (isWide || whole.type == kIntType) && TakenAsItIs(how.wanted, whole.type)) {
            const Bytes& bytes = whole.Body().bytes;
            if (number < bytes.size() >> (isWide ? 3 : 2)) {
                const auto* at = bytes.data() + (std::size_t{number} << (isWide ? 3 : 2));
                copy = isWide ? LoadAs<std::uint64_t>(at) : LoadAs<std::uint32_t>(at);
                view = {{whole.type, false, &copy, isWide ? 8 : 4}};
                return true;
            }
        }
    }
    TypeCode type;
    std::uint64_t bits;
    std::size_t size;
    if (!ElementScalarFound(locals, operand, type, bits, size) || !TakenAsItIs(how.wanted, type)) return false;
    copy = bits;
    view = {{type, false, &copy, static_cast<std::int32_t>(size)}};
    return true;
}

// The place from 0 that the one index of an element gives where a constant or a variable that holds an int gives it;
// false for any other.
[[gnu::always_inline]] inline bool IndexFoundHere(Value* locals, const Operand& index, std::uint32_t& number) {
    if (index.kind == Operand::QuickLiteral && index.quick.IsWhole()) {
        number = index.quick.Payload() - 1u;
        return true;
    }
    if (index.kind != Operand::Variable) return false;
    const Value& held = index.variable ? *index.variable : locals[index.slot];
    if (held.form != Form::Int) return false;
    number = held.As<std::int32_t>() - 1u;
    return true;
}

// The commonest parts that PartInPlace finds, found here where they lie: a member of a record variable, one step
// along, and an element of an array of texts or records by one index that a constant or an int variable gives. Null
// for any other, or where one is not found so, which PartInPlace then finds as it would.
[[gnu::always_inline]] inline const Value* PartFoundHere(Value* locals, const Operand& operand) {
    if (!operand.memberSteps.empty()) {
        const NumberStep& step = operand.memberSteps.back();
        const MemberPath& path = *step.members;
        if (step.op != NumberStep::Member || path.count != 1 || path.isOfElement) return nullptr;
        const Value& record = step.variable ? *step.variable : locals[step.slot];
        if (record.form != Form::Record || record.type != path.hops[0].record) return nullptr;
        const auto* members = reinterpret_cast<const std::uint8_t*>(record.Body().parts.Members());
        return reinterpret_cast<const Value*>(members + path.hops[0].offset);
    }
    if (operand.kind != Operand::Element || !operand.textMemberSteps.empty() || operand.operands.size() != 1)
        return nullptr;
    const Value& whole = operand.variable ? *operand.variable : locals[operand.slot];
    std::uint32_t number;
    if (!IndexFoundHere(locals, operand.operands[0], number)) return nullptr;
    return whole.form == Form::List ? whole.Body().parts.Find(number) : nullptr;
}

// Whether the bytes of a text, the NUL that ends it left out, hold a NUL, which the text as a command reads it ends
// at. A short text is looked through a word at a time, its words overlapping where it is not a whole number of them,
// which a call of memchr costs more than.
[[gnu::always_inline]] inline bool HoldsANul(const std::uint8_t* chars, std::size_t size) {
    const auto hasZero = [](auto word) {
        using Word = decltype(word);
        constexpr Word kOnes = static_cast<Word>(~Word{0}) / 0xFF;
        return ((word - kOnes) & ~word & (kOnes << 7)) != 0;
    };
    if (size >= 8 && size <= 16)
        return hasZero(LoadAs<std::uint64_t>(chars)) || hasZero(LoadAs<std::uint64_t>(chars + size - 8));
    if (size >= 4 && size < 8)
        return hasZero(LoadAs<std::uint32_t>(chars)) || hasZero(LoadAs<std::uint32_t>(chars + size - 4));
    if (size < 4) {
        for (std::size_t i = 0; i < size; ++i) {
            if (chars[i] == 0) return true;
        }
        return false;
    }
    return std::memchr(chars, 0, size) != nullptr;
}

// The quick value of an int or a double that a variable or a member holds, taken as it is; kSpilled for any other.
[[gnu::always_inline]] inline Quick NumberHeld(const Value& held, TypeCode wanted) {
    if (!TakenAsItIs(wanted, held.type)) return Quick(Quick::kSpilled);
    if (held.form == Form::Int && held.type == kIntType) return Quick(Quick::kInt, held.As<std::int32_t>());
    return held.form == Form::Double && held.type == kDoubleType ? Quick::Of(Form::Double, held.scalar)
                                                                 : Quick(Quick::kSpilled);
}

// Of a call that `chooses`, an element of numbers by one index that a constant or an int variable gives, found as
// ElementViewed finds it, and read where it is chosen into `chosen` at its width, with no view made: 1 where it is
// found so, -1 where it is not taken as it is, and 0 for any other, or one whose index leaves the array, which
// ElementViewed then finds as it would.
[[gnu::always_inline]] inline int NumberElementChosen(Value* locals, const Operand& operand,
                                                      const CommandPlan::Given& how, bool isChosen, Quick& chosen) {
    std::uint32_t number;
    if (operand.operands.size() != 1 || !IndexFoundHere(locals, operand.operands[0], number)) return 0;
    const Value& whole = operand.variable ? *operand.variable : locals[operand.slot];
    if (whole.form != Form::Array) return 0;
    const Bytes& bytes = whole.Body().bytes;
    if (whole.type == kIntType) {
        if (number >= bytes.size() / sizeof(std::int32_t)) return 0;
        if (!TakenAsItIs(how.wanted, kIntType)) return -1;
        if (isChosen) chosen = Quick(Quick::kInt, LoadAs<std::int32_t>(bytes.data() + number * sizeof(std::int32_t)));
        return 1;
    }
    if (whole.type != kDoubleType || number >= bytes.size() / sizeof(double)) return 0;
    if (!TakenAsItIs(how.wanted, kDoubleType)) return -1;
    if (isChosen) chosen = Quick::Of(Form::Double, bytes.data() + std::size_t{number} * sizeof(double));
    return 1;
}

// Of a call that `chooses`, an argument that is a part or a calculation found as ChoiceFound finds it where it is not
// chosen, and read as ValueChosen reads it into `chosen` where it is, an int or a double; false where it is not found
// so, or is chosen and is neither.
[[gnu::always_inline]] inline bool PartOrWorkChosen(Value* locals, const Operand& operand,
                                                    const CommandPlan::Given& how, bool isChosen, Quick& chosen) {
    if (how.binding == CommandPlan::Part) {
        if (IsNumberElement(operand)) {
            if (const int found = NumberElementChosen(locals, operand, how, isChosen, chosen)) return found > 0;
            PlainResult::Bits copy;
            UnmadeView unmade;
            AnyValue& view = unmade.view;
            if (!ElementViewed(locals, operand, how, view, copy)) return false;
            if (!isChosen) return true;
            if (view.type == kIntType && view.size == 4) {
                chosen = Quick(Quick::kInt, LoadAs<std::int32_t>(view.data));
            } else if (view.type == kDoubleType && view.size == 8) {
                chosen = Quick::Of(Form::Double, view.data);
            }
            return true;
        }
        const Value* member = operand.memberSteps.empty() ? nullptr : PartFoundHere(locals, operand);
        if (!member) return false;
        if (isChosen) chosen = NumberHeld(*member, how.wanted);
        return isChosen || (TakenAsItIs(how.wanted, member->type) && member->form <= Form::Logical);
    }
    if (how.binding == CommandPlan::Whole) {
        int whole;
        if (!operand.onInts(locals, operand, whole)) return false;
        if (isChosen && operand.kind != Operand::Comparison && how.wanted != kDoubleType)
            chosen = Quick(Quick::kInt, whole);
        return true;
    }
    if (how.binding != CommandPlan::Real) return false;
    if (int whole; isChosen && operand.intShape != NumberStep::NotOfInts && operand.onInts(locals, operand, whole)) {
        chosen = operand.kind == Operand::Comparison ? Quick::Logical(whole) : Quick(Quick::kWholeDouble, whole);
        return true;
    }
    std::uint64_t bits;
    if (!RealBitsFound(locals, operand, bits)) return false;
    if (isChosen) chosen = Quick::Of(Form::Double, &bits);
    return true;
}

// A number that a call that `chooses` gives, found here where its arguments are the plainest: chosen as ChoiceHere
// finds the choice, among int and double literals, variables that are no references, elements of numbers, members one
// step along and calculations. Each that is not chosen is found as ChoiceFound finds it, and the one chosen read as
// ValueChosen reads it, an int or a double. kSpilled where any is not so, which has changed nothing, for ValueChosen to
// find it all again; where all are found so but the one chosen is a variable that holds a float or a long, which has
// no quick form, that variable is left in `wide`, for ValueChosen to put aside.
[[gnu::always_inline]] inline Quick NumberChosenHere(Value* locals, const Operand& call, const Value** wide = nullptr) {
    constexpr Quick kNot(Quick::kSpilled);
    const CommandPlan& plan = call.plan;
    const CommandPlan::Given* how = plan.given.data();
    const Operand* operand = call.operands.data();
    const int choice = ChoiceHere(locals, call);
    if (choice == 0) return kNot;
    const int count = plan.plainCount;
    Quick chosen = kNot;
    const Value* wideChosen = nullptr;
    for (int i = 1; i < count; ++i) {
        ++how;
        ++operand;
        // Parts first, which take the longest to find.
        if (how->binding == CommandPlan::Part) {
            if (!PartOrWorkChosen(locals, *operand, *how, i == choice, chosen)) return kNot;
            continue;
        }
        const Value* variable;
        switch (how->binding) {
        case CommandPlan::Local: variable = &locals[how->slot]; break;
        case CommandPlan::Literal:
            if (i != choice) continue;
            if (how->type == kIntType && how->size == 4) {
                chosen = Quick(Quick::kInt, LoadAs<std::int32_t>(&how->bits));
            } else if (how->type == kDoubleType && how->size == 8) {
                chosen = Quick::Of(Form::Double, &how->bits);
            }
            continue;
        case CommandPlan::InPlace:
            if (operand->kind != Operand::Variable || !operand->variable) return kNot;
            variable = operand->variable;
            break;
        default:
            if (!PartOrWorkChosen(locals, *operand, *how, i == choice, chosen)) return kNot;
            continue;
        }
        if (variable->form == Form::Reference) return kNot;
        if (i == choice) {
            chosen = NumberHeld(*variable, how->wanted);
            const bool isWide = variable->form == Form::Scalar && !variable->HasBody() && !variable->IsNone() &&
                                (variable->type == kFloatType || variable->type == kLongType);
            if (wide && isWide && TakenAsItIs(how->wanted, variable->type)) wideChosen = variable;
        }
    }
    if (wide && chosen.Is(Quick::kSpilled)) *wide = wideChosen;
    return chosen;
}

// What a variable holds, or what a reference in it names whole while that lives; null for any other reference.
[[gnu::always_inline]] inline const Value* HeldWhole(const Value* variable) {
    if (variable->form != Form::Reference) [[likely]]
        return variable;
    const ValueBody& reference = variable->Body();
    const Value* named = reference.anchor.variable;
    const bool isWhole = reference.bytes.size() == kItemsOffset + 1 && named && reference.anchor.IsLive();
    return isWhole && named->form != Form::Reference ? named : nullptr;
}

// A text chosen, as the command would hand it back; null for any other value, or a text that holds a NUL before its
// end, which the command's text would end at.
[[gnu::always_inline]] inline const Value* TextAsGiven(const Value& chosen) {
    if (!IsText(chosen)) return nullptr;
    const Bytes& bytes = chosen.Body().bytes;
    if (bytes.empty() || bytes.back() != 0) return nullptr;
    return HoldsANul(bytes.data(), bytes.size() - 1) ? nullptr : &chosen;
}

// A text that a call that `chooses` chooses, found here where its arguments are the plainest: chosen by a comparison
// or a calculation of ints that runs on ints, or by an int or logical variable, among literals, variables and elements
// of texts of one index that a constant or an int variable gives. Each that is not chosen is found as ChoiceFound finds
// it; an element is found where it lies, and one out of range is not found. Null where any is not so, which has
// changed nothing, or where the text chosen is taken otherwise or holds a NUL before its end, which the command's text
// would end at.
[[gnu::always_inline]] inline const Value* TextChosenHere(Value* locals, const Operand& call) {
    const CommandPlan& plan = call.plan;
    const CommandPlan::Given* how = plan.given.data();
    const Operand* operand = call.operands.data();
    const int count = plan.plainCount;
    const int choice = ChoiceHere(locals, call);
    if (choice == 0) return nullptr;
    const Value* chosen = nullptr;
    for (int i = 1; i < count; ++i) {
        ++how;
        ++operand;
        const Value* place;
        bool isFound = false;  // where the command's road would find it without fail
        if (how->binding == CommandPlan::Local) {
            place = &locals[how->slot];
            isFound = place->form != Form::Reference;
        } else if (how->binding == CommandPlan::InPlace && operand->kind == Operand::Literal) {
            place = &operand->value;
            isFound = true;
        } else if (how->binding == CommandPlan::InPlace && operand->kind == Operand::Variable && operand->variable) {
            place = operand->variable;
            isFound = place->form != Form::Reference;
        } else if (how->binding == CommandPlan::Part && !IsNumberElement(*operand)) {
            place = PartFoundHere(locals, *operand);
            if (!place) return nullptr;
        } else {
            return nullptr;
        }
        if (!isFound) {
            // As ChoiceViewed views it: a number, a logical or a text, taken as it is.
            place = HeldWhole(place);
            if (!place || !TakenAsItIs(how->wanted, place->type) ||
                (place->form > Form::Logical && (place->form != Form::Block || place->type != kTextType))) {
                return nullptr;
            }
        }
        if (i == choice) chosen = place;
    }
    return TakenAsItIs(plan.given[choice].wanted, kTextType) ? TextAsGiven(*chosen) : nullptr;
}

// The same of a call that `choosesTexts`, whose literals and variables, none a parameter by reference, are found
// without fail: only its elements are looked for, each by its one index, an int literal or variable.
[[gnu::always_inline]] inline const Value* TextAmongTexts(Value* locals, const Operand& call) {
    const int choice = ChoiceHere(locals, call);
    if (choice == 0) return nullptr;
    const CommandPlan::Given* how = call.plan.given.data();
    const Operand* operand = call.operands.data();
    // The one chosen, where it is no element, is found at once; each element is looked for, chosen or not, where
    // there are any.
    const Value* chosen = nullptr;
    if (const CommandPlan::Given& given = how[choice]; given.binding != CommandPlan::Part) {
        const Operand& place = operand[choice];
        chosen = given.binding == CommandPlan::Local ? &locals[given.slot]
                 : place.kind == Operand::Literal    ? &place.value
                                                     : place.variable;
    }
    const int count = call.plan.looksForParts ? call.plan.plainCount : 1;
    for (int i = 1; i < count; ++i) {
        ++how;
        ++operand;
        if (how->binding != CommandPlan::Part) [[likely]]
            continue;
        const Value& array = operand->variable ? *operand->variable : locals[operand->slot];
        const Operand& index = operand->operands[0];
        std::uint32_t number;
        if (index.kind == Operand::QuickLiteral) {
            number = index.quick.Payload() - 1u;
        } else {
            const Value& held = index.variable ? *index.variable : locals[index.slot];
            if (held.form != Form::Int) return nullptr;
            number = held.As<std::int32_t>() - 1u;
        }
        const Value* element = array.form == Form::List ? array.Body().parts.Find(number) : nullptr;
        if (!element || !IsText(*element)) return nullptr;
        if (i == choice) chosen = element;
    }
    return TextAsGiven(*chosen);
}

}  // namespace

[[gnu::noinline]] const Value* TextChosenAmongTexts(Value* locals, const Operand& call) {
    return TextAmongTexts(locals, call);
}

[[gnu::noinline]] bool ChosenTextMeasured(Value* locals, const Operand& call, int& length) {
    const Value* text = TextAmongTexts(locals, call);
    if (!text) return false;
    length = static_cast<int>(text->Body().bytes.size() - 1);
    return true;
}

// What an argument that is not found where it lies stands for: a value that no view takes.
constinit const Value kNotInPlace;

// An argument that a part, a calculation or a literal text gives: the part that it is viewed as, kNotInPlace
// where it is not found where it lies, or null where it is viewed already. Apart, so that the arguments that are most
// common, variables and literal numbers, keep their values in registers.
[[gnu::noinline]] const Value* Interpreter::ViewedApart(const Operand& operand, const CommandPlan::Given& how,
                                                        AnyValue& view, PlainResult::Bits& copy) {
    if (how.binding == CommandPlan::Part) {
        if (IsNumberElement(operand))
            return ElementViewed(top_->variables.data(), operand, how, view, copy) ? nullptr : &kNotInPlace;
        const Value* part = PartInPlace(operand);
        return part ? part : &kNotInPlace;
    }
    if (int whole; how.binding == CommandPlan::Whole) {
        if (!operand.onInts(top_->variables.data(), operand, whole)) return &kNotInPlace;
        if (operand.kind == Operand::Comparison) {
            copy = LogicalBits(whole);
            view = {{kLogicalType, false, &copy, kQuickSizes[static_cast<int>(Form::Logical)]}};
        } else if (how.wanted == kDoubleType) {
            copy = DoubleBitsOfInt(whole);
            view = {{kDoubleType, false, &copy, kQuickSizes[static_cast<int>(Form::Double)]}};
        } else {
            copy = static_cast<std::uint32_t>(whole);
            view = {{kIntType, false, &copy, kQuickSizes[static_cast<int>(Form::Int)]}};
        }
        return nullptr;
    }
    if (std::uint64_t bits; how.binding == CommandPlan::Real) {
        if (!RealBitsFound(top_->variables.data(), operand, bits)) return &kNotInPlace;
        copy = bits;
        view = {{kDoubleType, false, &copy, kQuickSizes[static_cast<int>(Form::Double)]}};
        return nullptr;
    }
    if (!IsViewedBlock(operand.value) || !TakenAsItIs(how.wanted, operand.value.type)) return &kNotInPlace;
    // A literal's text or byte set lies in the decoded body, which outlives the call.
    view = BlockView(operand.value);
    return nullptr;
}

// Each argument of a call that `bindsOnViews` is viewed where it lies, as CallPlainly views it, from the `first`
// on (the one before it, where there is one, is `given`, which a call gave, or the text `chosen` where it lies, which
// a call that chooses chose without a side effect), and the command runs on the views. Where a variable or a part
// holds what is not taken so, or a part or a calculation is not found on the short road, nothing has happened yet but
// the call that gave the first argument, if any, and the call takes the road of the others with what that gave.
template <std::size_t first>
[[gnu::always_inline]] inline Quick Interpreter::CalledOnViews(const Operand& call, ShortText* shortText,
                                                               const ShortText* given, const Value* chosen) {
    const CommandPlan& plan = call.plan;
    const CommandPlan::Given* how = plan.given.data() + first;
    const Value* const locals = top_->variables.data();
    ViewedArguments arguments;
    if constexpr (first == 1) {
        if (chosen)
            arguments.ViewText(0, *chosen);
        else
            arguments.views[0] = {{kTextType, false, given->chars, given->size + 1}};
    }
    for (std::size_t i = first, count = plan.plainCount; i < count; ++i, ++how) {
        const Value* variable;
        if (how->binding == CommandPlan::Local) [[likely]] {
            variable = &locals[how->slot];
            // A parameter by reference is read where what it names lies.
            if (variable->form == Form::Reference) [[unlikely]] {
                variable = ReferredInPlace(*variable);
                if (!variable) variable = &kNotInPlace;
            }
        } else if (how->binding == CommandPlan::Literal) {
            arguments.views[i] = {{how->type, false, &how->bits, how->size}};
            continue;
        } else if (how->binding == CommandPlan::InPlace && call.operands[i].kind != Operand::Literal) {
            variable = ReadInPlace(call.operands[i]);
            if (!variable) variable = &kNotInPlace;
        } else if (how->binding == CommandPlan::Omitted) {
            arguments.views[i] = {{kNoType, false, nullptr, 0}};
            continue;
        } else if (variable = ViewedApart(call.operands[i], *how, arguments.views[i], arguments.copies[i]); !variable) {
            continue;
        }
        if (TakenAsItIs(how->wanted, variable->type)) [[likely]] {
            if (variable->form <= Form::Logical) {
                arguments.copies[i] = LoadAs<std::uint64_t>(variable->scalar);
                arguments.views[i] = {
                    {variable->type, false, &arguments.copies[i], kQuickSizes[static_cast<int>(variable->form)]}};
                continue;
            }
            if (variable->form == Form::Block && variable->type == kTextType) {
                arguments.ViewText(i, *variable);
                continue;
            }
            if (variable->form == Form::Block && variable->type == kByteSetType) {
                arguments.ViewByteSet(i, *variable);
                continue;
            }
        } else if (how->wanted == kDoubleType && variable->form == Form::Int && variable->type == kIntType) {
            arguments.copies[i] = DoubleBitsOfInt(*variable);
            arguments.views[i] = {
                {kDoubleType, false, &arguments.copies[i], kQuickSizes[static_cast<int>(Form::Double)]}};
            continue;
        }
        // What is not found where it lies stands as kNotInPlace, which no view takes. A first argument that a call
        // gave has been found, and is not found again.
        arguments.LetGo();
        if constexpr (first == 1) {
            // A choice has changed nothing, and is made again on the road of the others.
            if (!chosen) return ValueCalledAfter(call, Quick::kNothing, *given, shortText);
        }
        return shortText ? ValueCalledGenerally(call, *shortText) : ValueCalledGenerally(call);
    }
    const ScopedValue position(top_->entry.nextOffset, top_->entry.nextOffset);
    return RunPlainly(call, arguments.views, plan.plainCount, shortText);
}

// The commands that measure a text and a byte set read its bytes alone, and can neither fail nor change them: a text
// or a byte set found where CalledOnViews would view it, a part that a parameter by reference names among them, is
// measured with no view made, as its view would count it. False where it is found otherwise, which has changed
// nothing, and the command, which converts it, is to be called.
[[gnu::always_inline]] inline bool Interpreter::MeasuredWithNoView(const Operand& call, int& length) {
    if (!call.plan.measuresText && call.id != kMeasureBytes) return false;  // a change of case
    const TypeCode type = call.plan.measuresText ? kTextType : kByteSetType;
    if (const CommandPlan::Given& how = call.plan.given[0]; how.binding == CommandPlan::Local) {
        // A part that a parameter by reference names is measured where the reference finds it.
        if (const Value& local = top_->variables[how.slot]; local.form == Form::Reference) {
            const int measured = LengthReferred(local, type);
            if (measured < 0 || !errors_.IsEmpty()) return false;
            length = measured;
            return true;
        }
    }
    const Value* const found = FoundWithNoView(call, 0);
    if (!found || found->form != Form::Block || found->type != type || !errors_.IsEmpty()) return false;
    length = static_cast<int>(type == kTextType ? TextContent(*found).size() : found->Body().bytes.size());
    return true;
}

// A call that `bindsOnViews`, each of its arguments viewed where it lies; a call that a debugger watches, which may
// stop before the arguments are bound, takes the general road. A call of the command that orders two texts orders
// them with no view made, each found where CalledOnViews would view it and read as the command reads it, whether case
// matters given as a logical literal or variable: the command can neither fail nor change what it reads, so nothing
// need hold the texts while they are compared. Where an argument is not found so, which has changed nothing, the call
// is made on views.
[[gnu::noinline]] Quick Interpreter::ValueCalledOnViews(const Operand& call, ShortText* shortText) {
    stack.Check();
    const auto ordered = [&](int& order) __attribute__((noinline)) {
        const Value* texts[2];
        for (std::size_t i = 0; i < 2; ++i) {
            if (!(texts[i] = FoundWithNoView(call, i)) || !IsText(*texts[i])) return false;
        }
        return errors_.IsEmpty() &&
               TextsOrderedAsGiven(call.plan.given[2], top_->variables.data(), *texts[0], *texts[1], order);
    };
    const auto measured = [&](int& length) __attribute__((noinline)) { return MeasuredWithNoView(call, length); };
    // The commands that change the case of a text change its letters of one byte alone, and can neither fail nor
    // change what they read: a text found so that fits the room given for the result is changed as it is copied
    // there, up to a NUL that it holds, as the command's result would be left there. Tried last, so that the calls
    // on views keep their registers as they were.
    const auto caseChanged = [](Interpreter & self, const Operand& call, ShortText& room) __attribute__((noinline)) {
        if (call.id != kToUpper && call.id != kToLower) return false;
        const Value* const found = self.FoundWithNoView(call, 0);
        if (!found || !IsText(*found) || !self.errors_.IsEmpty()) return false;
        const std::string_view text = TextContent(*found);
        if (text.size() > ShortText::kMost) return false;
        const bool raises = call.id == kToUpper;
        std::size_t size = 0;
        for (bool isTrail = false; size < text.size() && text[size] != '\0'; ++size) {
            const char byte = text[size];
            room.chars[size] = isTrail ? byte : raises ? ToUpperAscii(byte) : ToLowerAscii(byte);
            isTrail = !isTrail && IsLeadByte(byte);
        }
        room.size = static_cast<std::uint8_t>(size);
        return true;
    };
    if (call.plan.readsWithNoView) [[unlikely]] {
        if (int order; call.id == kCompareTexts && ordered(order)) return {Quick::kInt, order};
        if (int length; call.id != kCompareTexts && measured(length)) return {Quick::kInt, length};
        if (shortText && caseChanged(*this, call, *shortText)) return Quick::kNothing;
    }
    return CalledOnViews<0>(call, shortText, nullptr);
}

// A call of ours that reads with no view made, as ValueCalledOnViews would answer it where no debugger watches: the
// text or the byte set that a command that measures one is given is measured where it lies, and anything else is
// evaluated. What a parameter by reference names is measured first, by MeasuredOrEvaluated.
[[gnu::noinline]] Quick Interpreter::MeasuredOrEvaluatedApart(const Operand& call) {
    if (int length; call.id != kCompareTexts && MeasuredWithNoView(call, length)) return {Quick::kInt, length};
    return Evaluate(call);
}

// The doubles that CalledOnViews would view for the arguments of a call of a command of doubles, found with no view
// made; false where one is not found so, which has changed nothing.
[[gnu::always_inline]] inline bool Interpreter::RealsFound(const Operand& call, PlainResult::Bits* reals) {
    const CommandPlan& plan = call.plan;
    const CommandPlan::Given* how = plan.given.data();
    Value* const locals = top_->variables.data();
    for (std::size_t i = 0, count = plan.plainCount; i < count; ++i, ++how) {
        const Operand& operand = call.operands[i];
        const Value* variable = nullptr;
        if (how->binding == CommandPlan::Local) [[likely]] {
            variable = &locals[how->slot];
            if (variable->form == Form::Reference) [[unlikely]]
                variable = ReferredInPlace(*variable);
        } else if (how->binding == CommandPlan::Literal) {
            if (how->type != kDoubleType) return false;
            reals[i] = how->bits;
            continue;
        } else if (std::uint64_t bits; how->binding == CommandPlan::Real) {
            if (!RealBitsFound(locals, operand, bits)) return false;
            reals[i] = bits;
            continue;
        } else if (int whole; how->binding == CommandPlan::Whole) {
            if (!operand.onInts(locals, operand, whole)) return false;
            reals[i] = DoubleBitsOfInt(whole);
            continue;
        } else if (how->binding == CommandPlan::InPlace) {
            variable = ReadInPlace(operand);
        } else if (how->binding == CommandPlan::Part) {
            variable = PartInPlace(operand);
        }
        if (!variable) return false;
        if (variable->form == Form::Double && variable->type == kDoubleType) [[likely]] {
            reals[i] = LoadAs<std::uint64_t>(variable->scalar);
        } else if (variable->form == Form::Int && variable->type == kIntType) {
            reals[i] = DoubleBitsOfInt(*variable);
        } else {
            return false;
        }
    }
    return true;
}

// A call of a command of doubles that has `real`: the command is given the doubles of its arguments (RealsFound), and
// where one is not found so, the call is made on views as the others are. It reads nothing but its doubles, and needs
// neither the statement's place nor the library's name while it runs.
[[gnu::noinline]] Quick Interpreter::RealCalled(const Operand& call, ShortText* shortText) {
    PlainResult::Bits reals[CommandPlan::kMostPlain];
    if (!RealsFound(call, reals)) return CalledOnViews<0>(call, shortText, nullptr);
    PlainResult::Bits result;
    const int status = call.plan.real(reals, result);
    if (status != 0 || !errors_.IsEmpty()) [[unlikely]]
        TranslateStatus(*call.plan.library, status);
    const Quick quick = Quick::Of(Form::Double, &result);
    return quick.Is(Quick::kSpilled) ? Spill(ValueOfScalar(kDoubleType, result)) : quick;
}

// A call that has `real`, as ValueCalledOnViews makes the others, apart, so that they pay nothing for it.
[[gnu::noinline]] Quick Interpreter::ValueCalledOnReals(const Operand& call, ShortText* shortText) {
    stack.Check();
    return RealCalled(call, shortText);
}

// An argument of a call that `chooses`, found as CalledOnViews would view it, its view naming where it lies: the bytes
// of a number or a logical, at their width, in the variable or the member that holds them, or in `copy` where they are
// worked out or an element holds them, or a text's bytes. False where it is not found so, or holds what is not taken
// as it is.
[[gnu::always_inline]] inline bool Interpreter::ChoiceViewed(const Operand& call, std::size_t i, AnyValue& view,
                                                             PlainResult::Bits& copy) {
    const CommandPlan::Given& how = call.plan.given[i];
    const Operand& operand = call.operands[i];
    const Value* variable;
    if (how.binding == CommandPlan::Local) {
        variable = &top_->variables[how.slot];
        if (variable->form == Form::Reference) [[unlikely]]
            variable = ReferredInPlace(*variable);
    } else if (how.binding == CommandPlan::Literal) {
        view = {{how.type, false, &how.bits, how.size}};
        return true;
    } else if (how.binding == CommandPlan::InPlace && operand.kind != Operand::Literal) {
        variable = ReadInPlace(operand);
    } else if (how.binding == CommandPlan::Part) {
        Value* const locals = top_->variables.data();
        if (IsNumberElement(operand)) return ElementViewed(locals, operand, how, view, copy);
        variable = PartFoundHere(locals, operand);
        if (!variable) variable = PartInPlace(operand);
    } else {
        variable = ViewedApart(operand, how, view, copy);
        if (!variable) return true;
    }
    if (!variable || variable == &kNotInPlace || !TakenAsItIs(how.wanted, variable->type)) return false;
    if (variable->form <= Form::Logical) {
        view = {{variable->type, false, variable->scalar, kQuickSizes[static_cast<int>(variable->form)]}};
        return true;
    }
    // A long or a float, at its width, as binding views it.
    if (variable->form == Form::Scalar && (variable->type == kLongType || variable->type == kFloatType)) {
        view = {{variable->type, false, variable->scalar, variable->type == kLongType ? 8 : 4}};
        return true;
    }
    if (variable->form != Form::Block || variable->type != kTextType) return false;
    view = TextView(*variable);
    return true;
}

// What a variable, a literal text or a part that a call that `chooses` chooses holds, where it lies; null for any
// other argument, or one that is not found so.
[[gnu::always_inline]] inline const Value* Interpreter::PlaceChosen(const Operand& call, std::size_t choice) {
    const CommandPlan::Given& how = call.plan.given[choice];
    const Operand& operand = call.operands[choice];
    if (how.binding == CommandPlan::Local) {
        const Value* variable = &top_->variables[how.slot];
        return variable->form == Form::Reference ? ReferredInPlace(*variable) : variable;
    }
    if (how.binding == CommandPlan::InPlace)
        return operand.kind == Operand::Literal ? &operand.value : ReadInPlace(operand);
    if (how.binding != CommandPlan::Part || IsNumberElement(operand)) return nullptr;
    const Value* part = PartFoundHere(top_->variables.data(), operand);
    return part ? part : PartInPlace(operand);
}

// Of a call that `chooses`: the operand that its first argument chooses, by its number, and each of the others that
// finding could fail in found as CalledOnViews would view it; 0 where the first chooses none or one is not found so,
// which has changed nothing. Finding has no side effect, and a literal or a variable of the frame or of the program
// that is no reference binds as any value without fail, so that nothing is left out that the command's road would do.
[[gnu::always_inline]] inline std::size_t Interpreter::ChoiceFound(const Operand& call) {
    const CommandPlan& plan = call.plan;
    const Value* const locals = top_->variables.data();
    const std::size_t count = plan.plainCount;
    PlainResult::Bits copy;
    UnmadeView unmade;
    AnyValue& view = unmade.view;
    // A logical chooses the first of two or the second, an int by its number. A comparison or a calculation of ints
    // that chooses is run on the ints, with no view made of what it gives.
    const Operand& chooser = call.operands[0];
    bool isLogical;
    int choice;
    if (const bool isComparison = chooser.kind == Operand::Comparison;
        plan.given[0].binding == CommandPlan::Whole &&
        plan.given[0].wanted == (isComparison ? kLogicalType : kIntType)) {
        int whole;
        if (!chooser.onInts(top_->variables.data(), chooser, whole)) return 0;
        isLogical = isComparison;
        choice = isLogical ? 2 - (whole != 0) : whole;
    } else {
        if (!ChoiceViewed(call, 0, view, copy) || view.type != plan.given[0].wanted) return 0;
        isLogical = view.type == kLogicalType;
        choice = isLogical ? 2 - static_cast<int>(view.AsBool()) : view.AsInt();
    }
    if (choice < 1 || choice >= static_cast<int>(count) || (isLogical && count != 3)) return 0;
    for (std::size_t i = 1; i < count; ++i) {
        const CommandPlan::Given& how = plan.given[i];
        const Operand& operand = call.operands[i];
        if (static_cast<int>(i) == choice || how.binding == CommandPlan::Literal ||
            (how.binding == CommandPlan::Local && locals[how.slot].form != Form::Reference))
            continue;
        if (how.binding == CommandPlan::InPlace &&
            (operand.kind == Operand::Literal ||
             (operand.kind == Operand::Variable && operand.variable && operand.variable->form != Form::Reference)))
            continue;
        if (!ChoiceViewed(call, i, view, copy)) return 0;
    }
    return static_cast<std::size_t>(choice);
}

// A float or a long that a variable holds, put aside as a call that chooses it gives it.
[[gnu::noinline]] Quick Interpreter::WideChosen(const Value& variable) {
    std::uint64_t bits;
    BitsAtWidth(variable.scalar, variable.type == kFloatType ? 4 : 8, bits);
    return Spill(ValueOfScalar(variable.type, bits));
}

// A call that `chooses`, its choice found by ChoiceFound. The one chosen is read by its binding where that is plain, or
// found where it lies, as ChoiceViewed finds it, and read there at its width, as RunPlainly takes what the command sets
// of it: a number or logical at once as its quick value, a text into the caller's room; a calculation of ints chosen is
// found on the ints, as its steps would find it. Where the first chooses none, or one is not found so, nothing has
// happened, and the call takes the road of the others; or, where that is left to the caller (`givesWay`), answers
// kSpilled with nothing put aside.
[[gnu::noinline]] Quick Interpreter::ValueChosen(const Operand& call, ShortText* shortText, bool givesWay) {
    // The caller that leaves the way to the others to it has found the plainest already.
    if (!givesWay) {
        const Value* wide = nullptr;
        if (const Quick quick = NumberChosenHere(top_->variables.data(), call, &wide); !quick.Is(Quick::kSpilled))
            return quick;
        if (wide) return WideChosen(*wide);
    }
    return ChoiceFoundApart(call, shortText, givesWay);
}

// The same for a call whose number a calculation reads as the operator's command reads it: a float or a long chosen
// from a variable is read so where it lies (WideAsCalculated), not put aside.
[[gnu::noinline]] Quick Interpreter::ValueChosenToCalculate(const Operand& call) {
    const Value* wide = nullptr;
    if (const Quick quick = NumberChosenHere(top_->variables.data(), call, &wide); !quick.Is(Quick::kSpilled))
        return quick;
    return wide ? WideAsCalculated(*wide) : ChoiceFoundApart(call, nullptr, false);
}

// The rest of ValueChosen, apart, so that a number found at once pays for none of its frame.
[[gnu::noinline]] Quick Interpreter::ChoiceFoundApart(const Operand& call, ShortText* shortText, bool givesWay) {
    if (const std::size_t choice = ChoiceFound(call)) [[likely]] {
        const Operand& operand = call.operands[choice];
        const CommandPlan::Given& how = call.plan.given[choice];
        Value* const locals = top_->variables.data();
        PlainResult::Bits copy;
        UnmadeView unmade;
        AnyValue& view = unmade.view;
        // The commonest are read by their binding, as their views would be read below: a variable that holds an int
        // or a double, an int literal, a calculation of ints that gives an int, an element of numbers.
        const Value* variable = nullptr;
        bool isViewed = false;
        switch (how.binding) {
        case CommandPlan::Local: variable = &locals[how.slot]; break;
        case CommandPlan::InPlace: variable = operand.kind == Operand::Variable ? operand.variable : nullptr; break;
        case CommandPlan::Literal:
            if (how.type == kIntType && how.size == 4) return Quick(Quick::kInt, LoadAs<std::int32_t>(&how.bits));
            break;
        case CommandPlan::Whole:
            if (int whole; operand.kind != Operand::Comparison && how.wanted != kDoubleType &&
                           operand.onInts(locals, operand, whole)) {
                return Quick(Quick::kInt, whole);
            }
            break;
        case CommandPlan::Part:
            isViewed = IsNumberElement(operand) && ElementViewed(locals, operand, how, view, copy);
            break;
        case CommandPlan::Real:
            if (int whole; operand.intShape != NumberStep::NotOfInts && operand.onInts(locals, operand, whole))
                return operand.kind == Operand::Comparison ? Quick::Logical(whole) : Quick(Quick::kWholeDouble, whole);
            break;
        default: break;
        }
        if (variable && TakenAsItIs(how.wanted, variable->type)) {
            if (variable->form == Form::Int && variable->type == kIntType)
                return Quick(Quick::kInt, variable->As<std::int32_t>());
            if (variable->form == Form::Double && variable->type == kDoubleType) {
                if (const Quick quick = Quick::Of(Form::Double, variable->scalar); !quick.Is(Quick::kSpilled))
                    return quick;
            }
        }
        if (isViewed || ChoiceViewed(call, choice, view, copy)) {
            // The most common first, read as QuickOfScalar reads them.
            if (view.type == kIntType && view.size == 4) [[likely]]
                return Quick(Quick::kInt, LoadAs<std::int32_t>(view.data));
            if (view.type == kDoubleType && view.size == 8) {
                if (const Quick quick = Quick::Of(Form::Double, view.data); !quick.Is(Quick::kSpilled)) return quick;
            }
            if (view.type == kTextType) {
                // Its bytes but the NUL that ends them, as the command sets them and RunPlainly takes them.
                const char* const chars = static_cast<const char*>(view.data);
                const std::size_t size = chars ? static_cast<std::size_t>(view.size) : 0;
                const std::string_view text(chars, size - (size > 0 && chars[size - 1] == '\0'));
                if (IntoShortText(text, shortText)) return Quick::kNothing;
                return Spill(Value::Text(UpToNul(text)));
            }
            if (std::uint64_t bits;
                (IsNumericType(view.type) || view.type == kLogicalType || view.type == kDateTimeType) &&
                BitsAtWidth(view.data, view.size, bits)) {
                if (const Quick quick = QuickOfScalar(view.type, bits); !quick.Is(Quick::kSpilled)) return quick;
                return Spill(ValueOfScalar(view.type, bits));
            }
        }
    }
    if (givesWay) return Quick(Quick::kSpilled);
    return shortText ? ValueCalledGenerally(call, *shortText) : ValueCalledGenerally(call);
}

// A text that a call that `chooses` chooses, where it lies, as the command would hand it back: the others found as
// ChoiceFound finds them. Null where the call takes another road, or the text holds a NUL before its end, which the
// command's text would end at.
const Value* Interpreter::TextChosen(const Operand& call) {
    if (!call.plan.chooses || observer) return nullptr;
    Value* const locals = top_->variables.data();
    if (const Value* text = call.plan.choosesTexts ? TextAmongTexts(locals, call) : TextChosenHere(locals, call))
        [[likely]] {
        return text;
    }
    const std::size_t choice = ChoiceFound(call);
    if (choice == 0) return nullptr;
    const Value* text = PlaceChosen(call, choice);
    if (!text || !IsText(*text) || !TakenAsItIs(call.plan.given[choice].wanted, kTextType)) return nullptr;
    const Bytes& bytes = text->Body().bytes;
    if (bytes.empty() || bytes.back() != 0) return nullptr;
    return HoldsANul(bytes.data(), bytes.size() - 1) ? nullptr : text;
}

// A call that `bindsOnViewsAfterACall`: the call that gives its first argument is made first, into a room of its own,
// and where it leaves a short text there that the argument takes, the text is viewed where it lies and the others as
// ValueCalledOnViews views them; otherwise what it gave is taken as evaluated. A choice of a text goes apart.
[[gnu::noinline]] Quick Interpreter::ValueCalledOnViewsAfterACall(const Operand& call, ShortText* shortText) {
    stack.Check();
    if (IsChoiceOfText(call)) [[unlikely]]
        return ValueCalledOnAChoice(call, shortText);
    return CalledOnViewsAfterACall(call, shortText);
}

[[gnu::always_inline]] inline Quick Interpreter::CalledOnViewsAfterACall(const Operand& call, ShortText* shortText) {
    ShortText room;
    // The command that measures a text would find the length of the room's, which is all that it does: a subroutine
    // may leave that alone there, where no error is pending, for a text that takes the room and its NUL.
    const bool isTaken = TakenAsItIs(call.plan.given[0].wanted, kTextType);
    const bool isMeasured = isTaken && call.plan.measuresText && call.plan.plainCount == 1;
    if (isMeasured) room.size = ShortText::kOnlyMeasured;
    const Quick called = CalledInto(call.operands[0], room);
    if (!called.Is(Quick::kNothing) || room.size >= ShortText::kMost || !isTaken)
        return ValueCalledAfter(call, called, room, shortText);
    if (isMeasured && errors_.IsEmpty()) return {Quick::kInt, static_cast<std::int32_t>(room.size)};
    room.chars[room.size] = '\0';  // as a text's body ends
    return CalledOnViews<1>(call, shortText, &room);
}

// A call that `measuresACall`: the call that gives the text is made into a room that asks for its size alone, which is
// all that the command finds of it. Where the call answers a value, leaves no short text, or an error is pending, the
// text is taken as CalledOnViewsAfterACall takes it. Apart, with a small frame, so that a recursion through it goes
// deep.
[[gnu::noinline]] Quick Interpreter::LengthOfACall(const Operand& call, ShortText* shortText) {
    stack.Check();
    ShortText room;
    room.size = ShortText::kOnlyMeasured;
    const Quick called = CalledInto(call.operands[0], room);
    if (called.Is(Quick::kNothing) && room.size < ShortText::kMost && errors_.IsEmpty()) [[likely]]
        return {Quick::kInt, static_cast<std::int32_t>(room.size)};
    return LengthAfter(call, called, room, shortText);
}

[[gnu::noinline]] Quick Interpreter::LengthAfter(const Operand& call, Quick called, ShortText& room,
                                                 ShortText* shortText) {
    if (!called.Is(Quick::kNothing) || room.size >= ShortText::kMost)
        return ValueCalledAfter(call, called, room, shortText);
    room.chars[room.size] = '\0';  // as a text's body ends
    return CalledOnViews<1>(call, shortText, &room);
}

// The same where the first argument is a call that chooses, whose text, where it chooses one, is viewed where it lies,
// not copied; apart, so that a call that gives the first argument takes no more room on the stack.
[[gnu::noinline]] Quick Interpreter::ValueCalledOnAChoice(const Operand& call, ShortText* shortText) {
    if (const Value* text = TextChosen(call.operands[0])) {
        // The command that measures a text would find the length of the one chosen, which holds no NUL before the one
        // that ends it.
        if (call.plan.measuresText && call.plan.plainCount == 1 && errors_.IsEmpty())
            return {Quick::kInt, static_cast<std::int32_t>(TextContent(*text).size())};
        return CalledOnViews<1>(call, shortText, nullptr, text);
    }
    return CalledOnViewsAfterACall(call, shortText);
}

Quick Interpreter::NumberCalled(const Operand& call) {
    if (call.plan.chooses && !call.plan.real) {
        if (const Quick quick = NumberChosenHere(top_->variables.data(), call); !quick.Is(Quick::kSpilled))
            return quick;
    }
    const Quick value = call.plan.bindsOnViews ? ValueCalledOnViews(call, nullptr)
                        : call.plan.real       ? RealCalled(call, nullptr)
                                               : ChoiceFoundApart(call, nullptr, true);
    if (value.Is(Quick::kSpilled)) spilled_ = {};
    return value;
}

// A call whose first argument a call gave, as a value or as a short text in `room` where it answered nothing, which
// is not viewed where it lies: that argument is bound as any that is evaluated is, and the others after it as the
// general road binds them.
[[gnu::noinline]] Quick Interpreter::ValueCalledAfter(const Operand& call, Quick first, const ShortText& room,
                                                      ShortText* shortText) {
    Value evaluated = first.Is(Quick::kNothing) ? Value::Text(room.View()) : ValueOf(first);
    const ScopedValue position(top_->entry.nextOffset, top_->entry.nextOffset);
    const Quick value = CallPlainly(call, true, std::span(&evaluated, 1), 1, shortText);
    if (value.Is(Quick::kNothing)) {
        FailUnless(shortText && shortText->IsSet(), kErrNoValueGiven);
    } else if (shortText) {
        shortText->Forget();  // a text that a later result replaced
    }
    return value;
}

// A call of ours or of a subroutine for a value that is read at once: a short text that it gives is left in its room,
// and the call answers nothing.
Quick Interpreter::CalledInto(const Operand& call, ShortText& room) {
    return call.kind == Operand::SubCall ? SubCalledInto(call, room) : ValueCalledPlainly(call, room);
}

namespace {

// What a call that counts members or tests omission answers of a variable found where it lies: its members counted, or
// the flags that the table would tell of it, as it reads them; nothing for one without a value, which it refuses.
Quick WholeVariableAnswer(const CommandPlan& plan, const Value& variable) {
    if (!plan.testsOmission) return {Quick::kInt, MemberCount(variable)};
    return variable.IsNone() ? Quick(Quick::kNothing) : Quick::Logical(variable.attributes & kReferenceOmitted);
}

}  // namespace

// The members of a variable that is found where it lies, or of an array that it names whole, are counted there, and
// whether a parameter was left out is read from its flags there, with neither a designation nor a copy; the table's
// road takes any other, which tells its own errors.
[[gnu::noinline]] Quick Interpreter::WholeVariableRead(const Operand& call, bool wantsValue, std::span<Value> evaluated,
                                                       std::size_t next) {
    const Value* variable = wantsValue && evaluated.empty() && next == 0 ? VariableInPlace(call.operands[0]) : nullptr;
    if (const Quick read = variable ? WholeVariableAnswer(call.plan, *variable) : Quick::kNothing;
        !read.Is(Quick::kNothing)) {
        return read;
    }
    return CallThroughTable(call, wantsValue, evaluated, next);
}

// A call for a value, as any operand is evaluated; a flow command must not move the running subroutine.
[[gnu::noinline]] Quick Interpreter::ValueCalledGenerally(const Operand& call) {
    // Where no debugger watches, the members of a variable found where it lies are counted, and whether a parameter
    // was left out is read from its flags, as WholeVariableRead reads them, with nothing bound.
    if ((call.plan.countsMembers || call.plan.testsOmission) && !observer) [[unlikely]] {
        const Value* const variable = VariableInPlace(call.operands[0]);
        if (const Quick read = variable ? WholeVariableAnswer(call.plan, *variable) : Quick::kNothing;
            !read.Is(Quick::kNothing)) {
            return read;
        }
    }
    PausePoint();
    const ScopedValue position(top_->entry.nextOffset, top_->entry.nextOffset);
    const Quick value = CallPlainly(call, true, {}, 0, nullptr);
    FailUnless(!value.Is(Quick::kNothing), kErrNoValueGiven);
    return value;
}

// The same for a value that is read at once: a short text is left in its room, and the call answers nothing.
[[gnu::noinline]] Quick Interpreter::ValueCalledGenerally(const Operand& call, ShortText& shortText) {
    stack.Check();
    PausePoint();
    const ScopedValue position(top_->entry.nextOffset, top_->entry.nextOffset);
    const Quick value = CallPlainly(call, true, {}, 0, &shortText);
    if (value.Is(Quick::kNothing)) {
        FailUnless(shortText.IsSet(), kErrNoValueGiven);
    } else {
        shortText.Forget();  // a text that a later result replaced
    }
    return value;
}

// The array that a call of a command gives, for a copy into `array`, which takes it where it lies where it can;
// called as any operand is for a value.
Value Interpreter::ArrayCalledInto(const Operand& call, Value& array) {
    stack.Check();
    if (!call.plan.bindsPlainly) return EvaluatedValue(call);
    PausePoint();
    const ScopedValue position(top_->entry.nextOffset, top_->entry.nextOffset);
    const Quick value = CallPlainly(call, true, {}, 0, nullptr, &array);
    FailUnless(!value.Is(Quick::kNothing), kErrNoValueGiven);
    return ValueOf(value);
}

// A copy into a whole array variable, found where it lies, of the array that a call of a command gives: the array is
// stored into the variable where the variable can take it so (ArrayCalledInto), and otherwise copied as the value
// that it is, which is what its packed form would read back as, so that the results and errors are the host's.
[[gnu::noinline]] Quick Interpreter::ArrayResultCopied(const Operand& call) {
    const CommandPlan& plan = call.plan;
    const CommandPlan::Argument& wanted = plan.arguments[1];
    Value* const found = VariableInPlace(call.operands[0]);
    Value array = ArrayCalledInto(call.operands[1], *found);
    Adapted(array, wanted.type, wanted.attributes, false);
    const ScopedValue running(top_->entry.runningLibrary, call.library + 1);
    const int status = ServiceReply(CurrentRun(), [&] {
        Value* variable = VariableInPlace(call.operands[0]);
        FailUnless(variable && variable->IsArray(), kErrArrayRequired);
        CopyMembersInto(*variable, std::move(array));
        return 0;
    });
    if (status != 0 || !errors_.IsEmpty()) [[unlikely]]
        TranslateStatus(*plan.library, status);
    return Quick::kNothing;
}

// An argument of an edit after the array, as the table binds it: its value, adapted to what it wants. A number or
// logical that it takes as it is needs no adapting.
Value Interpreter::EditedValue(const Operand& call, std::size_t index) {
    Value value = index < call.operands.size() ? PlainValue(call.operands[index]) : Value();
    const CommandPlan::Argument& wanted = call.plan.arguments[index];
    const bool takesArrayAlone = (wanted.attributes & (kTakesEither | kTakesArray)) == kTakesArray;
    if (value.form <= Form::Logical && TakenAsItIs(wanted.type, value.type) && !takesArrayAlone) [[likely]]
        return value;
    const Taking taking = TakingOf(wanted.type, wanted.attributes, value);
    if (value.IsNone() || !taking.isCompatible || value.IsArray() != taking.isArray)
        Adapted(value, wanted.type, wanted.attributes, false);
    return value;
}

// The same of an int argument, as the command reads it, or `ifOmitted` where it is left out. An int literal or
// variable is read where it lies, and the members of a variable found where it lies are counted there, as the call
// would count them where no debugger watches. Anything else is evaluated as any operand is, and a whole number that it
// gives is the int that its value converts to.
int Interpreter::EditedWhole(const Operand& call, std::size_t index, int ifOmitted) {
    const CommandPlan::Argument& wanted = call.plan.arguments[index];
    if (index >= call.operands.size()) {
        FailUnless(wanted.attributes & kMayBeOmitted, kErrValueRequired);  // as Adapted finds it
        return ifOmitted;
    }
    const Operand& operand = call.operands[index];
    if (wanted.type == kIntType) [[likely]] {
        if (operand.kind == Operand::QuickLiteral && operand.quick.Is(Quick::kInt)) return operand.quick.Payload();
        const bool isCounted = operand.kind == Operand::Command && operand.plan.countsMembers && !observer;
        const Value* found = VariableInPlace(isCounted ? operand.operands[0] : operand);
        if (found && isCounted) return MemberCount(*found);
        if (found && found->form == Form::Int && operand.kind == Operand::Variable) return found->As<std::int32_t>();
    }
    const auto generally = [&]() __attribute__((noinline)) {
        Value value;
        if (operand.kind == Operand::Variable || operand.kind == Operand::QuickLiteral ||
            operand.kind == Operand::Literal) {
            value = PlainValue(operand);
        } else {
            const Quick found = Evaluate(ResolveConstant(image_, operand, stack));
            if (wanted.type == kIntType && (found.Is(Quick::kInt) || found.Is(Quick::kWholeDouble)))
                return found.Payload();
            value = ValueOf(found);
        }
        Adapted(value, wanted.type, wanted.attributes, false);
        if (value.IsNone()) return ifOmitted;
        AnyValue view;
        Bytes packed;
        if (!ViewInPlace(value, view)) view = {RecordOf(value, packed)};
        return view.AsInt();
    };
    return generally();
}

// The edit made to the array variable, found anew where it lies, as the host would make it, with its errors.
template <class Edit>
[[gnu::always_inline]] inline void Interpreter::EditInPlace(const Operand& call, Edit edit) {
    const ScopedValue running(top_->entry.runningLibrary, call.library + 1);
    const int status = ServiceReply(CurrentRun(), [&] {
        Value* variable = VariableInPlace(call.operands[0]);
        FailUnless(variable && variable->IsArray(), kErrArrayRequired);
        edit(*variable);
        return 0;
    });
    if (status != 0 || !errors_.IsEmpty()) [[unlikely]]
        TranslateStatus(*call.plan.library, status);
}

// The array variable that a call edits, a whole one found where it lies, its operands after it bound in turn as the
// table binds them, and the edit made as the host would make it, with the same errors in the same order. Any other
// call, or one for a value that the command gives none of, takes the table's road, before anything is evaluated.
[[gnu::noinline]] Quick Interpreter::ArrayEdited(const Operand& call, bool wantsValue, std::span<Value> evaluated,
                                                 std::size_t next) {
    const CommandPlan& plan = call.plan;
    const ArrayEdit edit = plan.editsArray;
    const bool givesCount = edit == ArrayEdit::Remove;
    const Value* found =
        evaluated.empty() && next == 0 && (givesCount || !wantsValue) ? VariableInPlace(call.operands[0]) : nullptr;
    const CommandPlan::Argument& container = plan.arguments[0];
    if (!found || !found->IsArray() || !TakingOf(container.type, container.attributes, *found).isCompatible)
        return CallThroughTable(call, wantsValue, evaluated, next);
    TypeSystem& types = image_.types;
    switch (edit) {
    case ArrayEdit::Remove: {
        const int position = EditedWhole(call, 1, 0), count = EditedWhole(call, 2, 1);
        int removed = 0;
        EditInPlace(call, [&](Value& variable) { removed = RemoveMembersFrom(variable, position, count); });
        return wantsValue ? Quick{Quick::kInt, removed} : Quick::kNothing;
    }
    case ArrayEdit::Append:
    case ArrayEdit::Insert: {
        const bool isAppended = edit == ArrayEdit::Append;
        const int position = isAppended ? kAtEnd : EditedWhole(call, 1, 0);
        const Value members = EditedValue(call, isAppended ? 1 : 2);
        // A number's view reads back as the very number that it views.
        if (members.form <= Form::Logical) {
            EditInPlace(call, [&](Value& variable) { AddMemberTo(variable, position, members); });
        } else {
            AnyValue view;
            Bytes packed;
            if (!ViewInPlace(members, view)) view = {RecordOf(members, packed)};
            EditInPlace(call, [&](Value& variable) { AddMembersTo(types, variable, position, view); });
        }
        return Quick::kNothing;
    }
    case ArrayEdit::Copy: {
        if (call.operands.size() == 2 && GivesArray(call.operands[1])) [[unlikely]]
            return ArrayResultCopied(call);
        const Value members = EditedValue(call, 1);
        AnyValue view;
        Bytes packed;
        if (!ViewInPlace(members, view)) view = {RecordOf(members, packed)};
        EditInPlace(call, [&](Value& variable) { CopyMembersInto(types, variable, view); });
        return Quick::kNothing;
    }
    case ArrayEdit::Clear: EditInPlace(call, [](Value& variable) { ClearMembers(variable); }); return Quick::kNothing;
    case ArrayEdit::None: break;
    }
    return Quick::kNothing;
}

Quick Interpreter::CallLibCommand(const Operand& call, bool wantsValue, std::span<Value> evaluated, std::size_t next) {
    if (call.plan.bindsPlainly) [[likely]]
        return CallPlainly(call, wantsValue, evaluated, next, nullptr);
    if (call.plan.editsArray != ArrayEdit::None) [[unlikely]]
        return ArrayEdited(call, wantsValue, evaluated, next);
    return CallThroughTable(call, wantsValue, evaluated, next);
}

}  // namespace corl
