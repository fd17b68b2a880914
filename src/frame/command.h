// How a command is written: one plain function and one row.
//
//     std::string_view Left(std::string_view text, int count) { return text.substr(0, std::max(count, 0)); }
//
//     const CommandSet kCommands{Category::Text, {
//         {77, "取文本左边", "left", "…", Implemented<Left>, {{"文本", "…"}, {"字符数", "…", Default{1}}}},
//     }};
//
// The signature gives the argument and result types of the description; command_values.h lists the types that it
// may use. A command fails by throwing CommandFailure.
#pragma once

#include <array>
#include <bit>
#include <initializer_list>

#include "frame/command_values.h"

namespace corl {

// clang-format off
enum class Category : std::uint16_t {
    Flow = 1, Arithmetic, Comparison, Bits, Containers, Arrays, Environment, Pinyin, Text, ByteSets, Numbers, Time,
    Disk, Files, System, Media, Debugging, Other, Database, Network, Wizard,
};
// clang-format on

using CommandFunc = int (*)(void* arguments, void* result);
using DirectCommandFunc = int (*)(void* arguments, std::span<const AnyValue> values, void* result,
                                  const DirectServices& services);

// What a command that reads each argument from its view gives back: a scalar as the bits of its type, a text or a
// byte set as it stands, or any other value as its record; a text, a byte set or a record may lie in an argument, and
// is read before the arguments are let go.
// Left unmade until the command sets it.
struct PlainResult {
    std::string_view Text() const { return {chars, size}; }
    ByteView ByteSet() const { return ViewBytes(chars, size); }

    // Aligned as its halves are, so that the frame that holds it keeps the stack as it comes.
    using Bits [[gnu::aligned(4)]] = std::uint64_t;

    // A value that is neither a scalar nor a text, to be taken as a record set as the result is.
    ValueRecord Record() const { return {recordType, isArray, chars, static_cast<std::int32_t>(size)}; }

    TypeCode type;  // kAnyType where the value is a record
    union {
        Bits bits;
        // Where a text that the command makes is to lie until the caller has taken it; the caller gives it, and a
        // command that gives any other result writes its bits over it.
        std::string* madeText;
    };
    const char* chars;  // of a text, a byte set or a record
    std::size_t size;
    TypeCode recordType;
    std::int32_t isArray;
};
// Given the views of as many arguments as the call binds, those that are left out among them; all three in registers,
// so that a call of it holds no room on the stack.
using PlainCommandFunc = int(__attribute__((regparm(3))) *)(const AnyValue* views, int count, PlainResult& result);
// A command whose parameters and result are doubles, given each argument and giving its result as the bits of a double.
using RealCommandFunc = int (*)(const std::uint64_t* arguments, std::uint64_t& result);

struct Implementation {
    CommandFunc function;
    DirectCommandFunc direct;  // the same command, for the interpreter of this library
    // The same again, where each parameter is read from its view and the result is a scalar or a text.
    PlainCommandFunc plain;
    RealCommandFunc real;  // and again, of a command of doubles
    ValueShape result;
    std::span<const ValueShape> parameters;
};

namespace detail {

// The status of what a command's body threw, called while it is caught; where its unit is gone, it gives the neutral
// result.
template <class Neutral>
[[gnu::noinline]] int StatusOfFailure(Neutral neutralResult) {
    try {
        try {
            throw;
        } catch (const UnitGone&) {
            neutralResult();
        }
        return 0;
    } catch (const CommandFailure& failure) {
        return failure.status;
    } catch (...) {
        return kErrUnnamed;
    }
}

// Runs a command's body and turns whatever it throws into a status. What was thrown is told apart out of line, so that
// the body's normal return stays with the body.
template <class Body, class Neutral>
[[gnu::always_inline]] inline int Guarded(Body body, Neutral neutralResult) {
    int status = 0;
    try {
        body();
    } catch (...) {
        status = StatusOfFailure(neutralResult);
    }
    return status;
}

// The host's road, shared by all commands.
int RunCommand(Call call, void (*body)(Call&), void (*neutralResult)(Call&));

template <auto Function, class Object, class... Values>
decltype(auto) CallMember(Object&& object, Values&&... values) {
    return ((*object).*Function)(std::forward<Values>(values)...);
}

template <auto Function, class... Values>
decltype(auto) CallFunction(Values&&... values) {
    if constexpr (std::is_member_function_pointer_v<decltype(Function)>) {
        return CallMember<Function>(std::forward<Values>(values)...);
    } else {
        return Function(std::forward<Values>(values)...);
    }
}

// The results that a command hands back as a PlainResult.
template <class R>
concept PlainlyReturned = std::same_as<R, bool> || std::same_as<R, int> || std::same_as<R, std::int64_t> ||
    std::same_as<R, double> || std::same_as<R, DateTime> || std::same_as<R, std::string_view> ||
    std::same_as<R, const char*> || std::same_as<R, std::string> || std::same_as<R, ByteView> ||
    std::same_as<R, AnyNumber> || std::same_as<R, AnyValue>;

// The parameters that a plain entry takes from the views: each one read from its view, and the last one, where it
// repeats, as the views from its position on.
template <class P>
concept PlainlyTaken = ReadFromItsView<P> ||(IsRest<P>&& ReadFromItsView<typename P::Element>);

// A value of any type as a record set as a command's result takes it: a number, a logical or a date that is no array
// as the bits that its view holds of its type, a text that is no array up to the NUL that ends it, and anything else
// as it is.
[[gnu::always_inline]] inline void SetPlainOfAny(PlainResult& result, const AnyValue& value) {
    const TypeCode type = value.type;
    const bool isScalar = IsNumericType(type) || type == kLogicalType || type == kDateTimeType;
    if (!value.isArray && isScalar && value.size >= 0) {
        result.type = type, result.bits = 0;
        if (value.data) std::memcpy(&result.bits, value.data, std::min(TypeDataSize(type), value.size));
    } else if (!value.isArray && type == kTextType && value.size >= 0) {
        const char* const chars = static_cast<const char*>(value.data);
        std::size_t size = chars ? value.size : 0;
        if (size > 0 && chars[size - 1] == '\0') --size;
        result.type = kTextType, result.chars = chars, result.size = size;
    } else {
        result.type = kAnyType, result.recordType = type, result.isArray = value.isArray;
        result.chars = static_cast<const char*>(value.data), result.size = static_cast<std::size_t>(value.size);
    }
}

// As Call::Return sets it.
template <PlainlyReturned R>
[[gnu::always_inline]] inline void SetPlain(PlainResult& result, R value) {
    if constexpr (std::same_as<R, std::string_view> || std::same_as<R, const char*>) {
        std::string_view text;
        if constexpr (std::same_as<R, const char*>) {
            if (value) text = value;
        } else {
            text = value;
        }
        result.type = kTextType, result.chars = text.data(), result.size = text.size();
    } else if constexpr (std::same_as<R, std::string>) {
        // Kept where the caller gave room for it, so that it outlives the command's frame.
        std::string& made = *result.madeText;
        made = std::move(value);
        result.type = kTextType, result.chars = made.data(), result.size = made.size();
    } else if constexpr (std::same_as<R, ByteView>) {
        result.type = kByteSetType, result.chars = reinterpret_cast<const char*>(value.data());
        result.size = value.size();
    } else if constexpr (std::same_as<R, AnyValue>) {
        SetPlainOfAny(result, value);
    } else if constexpr (std::same_as<R, AnyNumber>) {  // of its own type, as its view would be returned
        result.type = value.type;
        std::memcpy(&result.bits, value.data, sizeof result.bits);
    } else {
        const auto scalar = [&] {
            if constexpr (std::same_as<R, bool>)
                return ToLogical(value);
            else
                return value;
        }();
        result.type = std::same_as<R, bool>           ? kLogicalType
                      : std::same_as<R, int>          ? kIntType
                      : std::same_as<R, std::int64_t> ? kLongType
                      : std::same_as<R, double>       ? kDoubleType
                                                      : kDateTimeType;
        result.bits = 0;
        std::memcpy(&result.bits, &scalar, sizeof scalar);
    }
}

template <auto Function, class R, class... Ps>
struct Adapter {
    static constexpr std::array<ValueShape, sizeof...(Ps)> kShapes{Parameter<std::remove_cvref_t<Ps>>::kShape...};

    static constexpr int ArgumentIndex(std::size_t parameter) {
        int index = 0;
        for (std::size_t i = 0; i < parameter; ++i) index += kShapes[i].role != ValueShape::Context;
        return index;
    }

    template <std::size_t... I>
    static void Invoke(Call& call, std::index_sequence<I...>) {
        // One expression, so that a result may point into what was fetched.
        if constexpr (std::is_void_v<R>) {
            CallFunction<Function>(Parameter<std::remove_cvref_t<Ps>>::Fetch(call, ArgumentIndex(I))...);
        } else {
            call.Return(CallFunction<Function>(Parameter<std::remove_cvref_t<Ps>>::Fetch(call, ArgumentIndex(I))...));
        }
    }

    static void Body(Call& call) { Invoke(call, std::index_sequence_for<Ps...>()); }

    static int Run(void* arguments, void* result) {
        return RunCommand({arguments, result}, Body, ReturnNeutral<std::remove_cvref_t<R>>);
    }

    // The interpreter's road, with the body made for it.
    static int RunDirectly(void* arguments, std::span<const AnyValue> values, void* result,
                           const DirectServices& services) {
        Call call(arguments, values, result, services);
        return Guarded(
            [&]() __attribute__((always_inline)) { Body(call); }, [&] { ReturnNeutral<std::remove_cvref_t<R>>(call); });
    }

    static constexpr bool kIsPlain = PlainlyReturned<std::remove_cvref_t<R>> &&
                                     (PlainlyTaken<std::remove_cvref_t<Ps>> && ...) &&
                                     !std::is_member_function_pointer_v<decltype(Function)>;
    static constexpr bool kRepeats = (IsRest<std::remove_cvref_t<Ps>> || ...);

    template <class P>
    [[gnu::always_inline]] static decltype(auto) TakenPlainly(const AnyValue* views, const Call& call,
                                                              std::size_t index) {
        if constexpr (IsRest<P>)
            return Parameter<P>::Fetch(call, static_cast<int>(index));
        else
            return Parameter<P>::Read(views[index]);
    }

    template <std::size_t... I>
    [[gnu::always_inline]] static void InvokePlainly(const AnyValue* views, [[maybe_unused]] int count,
                                                     PlainResult& result, std::index_sequence<I...>) {
        using Result = std::remove_cvref_t<R>;
        if constexpr (kRepeats) {
            // A parameter that repeats asks the call how many there are.
            const Call call(std::span(views, static_cast<std::size_t>(count)));
            SetPlain<Result>(result, CallFunction<Function>(TakenPlainly<std::remove_cvref_t<Ps>>(views, call, I)...));
        } else {
            SetPlain<Result>(result, CallFunction<Function>(Parameter<std::remove_cvref_t<Ps>>::Read(views[I])...));
        }
    }

    [[gnu::regparm(3)]] static int RunPlainly(const AnyValue* views, int count, PlainResult& result) {
        return Guarded(
            [&]() __attribute__((always_inline)) {
                InvokePlainly(views, count, result, std::index_sequence_for<Ps...>());
            },
            [&] { SetPlain<std::remove_cvref_t<R>>(result, {}); });
    }

    static constexpr PlainCommandFunc PlainEntry() {
        if constexpr (kIsPlain) return RunPlainly;
        return nullptr;
    }

    // A double read from its view is the double viewed, and a double result is put as its bits, so that the same
    // doubles given here give what RunPlainly gives.
    static constexpr bool kIsOnReals = std::same_as<std::remove_cvref_t<R>, double> &&
                                       (std::same_as<std::remove_cvref_t<Ps>, double> && ...) &&
                                       !std::is_member_function_pointer_v<decltype(Function)>;

    template <std::size_t... I>
    [[gnu::always_inline]] static void InvokeOnReals(const std::uint64_t* arguments, std::uint64_t& result,
                                                     std::index_sequence<I...>) {
        result = std::bit_cast<std::uint64_t>(
            static_cast<double>(CallFunction<Function>(std::bit_cast<double>(arguments[I])...)));
    }

    static int RunOnReals(const std::uint64_t* arguments, std::uint64_t& result) {
        const auto body = [&]() __attribute__((always_inline)) {
            InvokeOnReals(arguments, result, std::index_sequence_for<Ps...>());
        };
        return Guarded(body, [&] { result = 0; });
    }

    static constexpr RealCommandFunc RealEntry() {
        if constexpr (kIsOnReals) return RunOnReals;
        return nullptr;
    }

    static constexpr Implementation kImplementation{
        Run, RunDirectly, PlainEntry(), RealEntry(), kResultShape<std::remove_cvref_t<R>>, kShapes};
};

template <auto F, class R, class... Ps>
Adapter<F, R, Ps...> AdapterOf(R (*)(Ps...));
template <auto F, class R, class Object, class... Ps>
Adapter<F, R, Object&, Ps...> AdapterOf(R (Object::*)(Ps...));
template <auto F, class R, class Object, class... Ps>
Adapter<F, R, Object&, Ps...> AdapterOf(R (Object::*)(Ps...) const);

}  // namespace detail

// Takes a function, or a member function of the unit on which a method is called.
template <auto Function>
inline constexpr const Implementation* Implemented = &decltype(detail::AdapterOf<Function>(Function))::kImplementation;

// What a row can say of an argument beyond its signature.
struct Default {  // offered by the development environment; a logical is given as a bool
    std::int32_t value;
};
struct Declared {  // in place of the type that the signature gives
    TypeCode type;
};
struct Takes {  // ArgFlags, in place of those that the signature gives; "optional" stays
    std::uint32_t flags;
};
struct DesignWord {
    std::uint32_t word;
};

struct ArgumentRow {
    template <class... Details>
    constexpr ArgumentRow(const char* name, const char* explanation, Details... details)
        : desc{name, explanation, 0, kNoType, 0, 0} {
        (Add(details), ...);
    }

    ArgDesc desc;

private:
    constexpr void Add(Default detail) { desc.defaultValue = detail.value, desc.flags |= kArgHasDefault; }
    constexpr void Add(Declared detail) { desc.type = detail.type; }
    constexpr void Add(Takes detail) { desc.flags |= detail.flags; }
    constexpr void Add(DesignWord detail) { desc.designWord = detail.word; }
};

// The edits of an array variable's members that the interpreter makes in place, with no round trip through the host.
enum class ArrayEdit : std::uint8_t { None, Append, Insert, Remove, Clear, Copy };

struct CommandTraits {
    BuiltIn kind = BuiltIn::None;
    std::uint16_t level = 1;
    std::uint16_t flags = 0;  // beyond "repeats" and "array result", which the signature gives
    std::uint32_t designWord = 0;
    std::optional<TypeCode> declaredResult = std::nullopt;  // in place of the signature's
    bool countsMembers = false;  // answers the number of members of the container that it is given, and nothing else
    // Answers whether the variable that it is given is a parameter left out, and nothing else.
    bool testsOmission = false;
    // Answers the length of the text that it is given, as its view reads it, and nothing else; it cannot fail.
    bool measuresText = false;
    // Answers, as it is, one of the arguments after the first, which the first chooses: a logical the first of two
    // where it is true and the second where it is false, an int by its number from 1; and does nothing else.
    bool choosesAnArgument = false;
    ArrayEdit editsArray = ArrayEdit::None;  // what it does to the array variable that it is given first
};

struct Command {
    int index;
    const char* name;
    const char* englishName;
    const char* explanation;
    const Implementation* implementation;
    std::initializer_list<ArgumentRow> arguments = {};  // without a method's object
    CommandTraits traits = {};
};

struct MethodsOf {
    int typeIndex;
};

// A static set enters its commands into the library while the library loads.
struct CommandSet {
    CommandSet(Category category, std::initializer_list<Command> commands);
    CommandSet(MethodsOf owner, std::initializer_list<Command> methods);
};

inline constexpr int CommandCount = 559;

// All that the sets have entered, by command index.
struct CommandCatalogue {
    std::array<CommandDesc, CommandCount> descriptions{};
    std::array<CommandFunc, CommandCount> CommandTable{};
    std::array<DirectCommandFunc, CommandCount> directCommands{};
    // Plain arrays: as a template argument a type would lose its attributes under the flags of some of the interpreter.
    PlainCommandFunc plainCommands[CommandCount]{};
    RealCommandFunc realCommands[CommandCount]{};
    std::array<bool, CommandCount> countsMembers{};
    std::array<bool, CommandCount> testsOmission{};
    std::array<bool, CommandCount> measuresText{};
    std::array<bool, CommandCount> choosesAnArgument{};
    std::array<ArrayEdit, CommandCount> arrayEdits{};
    std::array<std::vector<ArgDesc>, CommandCount> arguments;
    std::array<std::optional<int>, CommandCount> methodOwners;

    static CommandCatalogue& Instance();
};

}  // namespace corl
