// Runs subroutines. A failure is thrown as RunFailure, and recorded where the interpreter was entered.
#pragma once

#include <deque>

#include "frame/command.h"
#include "frame/gbk.h"
#include "runtime/error_list.h"
#include "runtime/interpreter/frame.h"
#include "runtime/value_order.h"

namespace corl {

// An evaluated operand on its way into a parameter.
struct Argument {
    // As a new one, keeping what memory it has.
    void Empty() {
        value.Clear();
        if (!source.IsNone()) source.Clear();
        if (isByReference) container = {}, isByReference = false;
        deferred = nullptr;
        packed.clear();
    }

    Value value;
    Value source;  // the container that it came from, if any: a resolved designation
    bool isByReference = false;
    const Operand* deferred = nullptr;
    // All that a command is told of a container passed by reference. Holding its value would make changing it copy it.
    struct {
        TypeCode type = kReferenceType;
        std::uint16_t attributes = 0;
        Dimensions dimensions;
    } container;
    Bytes packed;  // made when a command asks for it
};

// What a command's argument handle points to, and where its result goes. The slots outlast the call, so that the
// next call at the same depth binds into them again; a call empties those that it used when it ends.
struct ArgumentTable {
    std::span<Argument> Arguments() { return {slots.data(), count}; }
    std::span<const Argument> Arguments() const { return {slots.data(), count}; }
    Argument& Add() {
        if (count == slots.size()) Reserve(1);
        return slots[count++];
    }
    // So that the next `more` arguments stay where they are bound.
    void Reserve(std::size_t more) {
        if (slots.size() >= count + more) return;
        slots.resize(count + more);
        views.resize(count + more);
    }

    std::vector<Argument> slots;
    std::size_t count = 0;
    std::vector<AnyValue> views;  // of the arguments, by slot, as this library's commands read them
    std::deque<Operand> deferredCalls;
    ResultBuffer result;
};

// Where an element with a quick form lies in its array or byte set.
struct ElementPlace {
    explicit operator bool() const { return form != Form::Scalar; }

    Form form = Form::Scalar;
    std::size_t offset = 0;
};

// How a parameter of a type and attributes takes a value: as an array or not, and as it is rather than converted.
struct Taking {
    bool isArray = false;
    bool isCompatible = false;
};
[[gnu::always_inline]] inline Taking TakingOf(TypeCode type, std::uint16_t attributes, const Value& value) {
    const bool isArray = attributes & kTakesEither ? value.IsArray() : attributes & kTakesArray;
    if (type == value.type) return {isArray, true};
    const bool isNumeric = IsNumericType(value.type);
    return {isArray,
            type == kAnyType ? !(isNumeric && value.IsArray() && !isArray) : type == kAnyNumberType && isNumeric};
}
// The types that a subroutine receives by reference even when its parameter does not say so.
inline bool IsByReferenceType(TypeCode type) { return type != kTextType && IsReferenceType(type); }

// The command of ours that orders two texts, as -1, 0 or 1.
constexpr Id kCompareTexts = 99;
// The command that counts the bytes of a byte set.
constexpr Id kMeasureBytes = 101;

// What that command gives for two texts found where they lie, whether case matters given by its third argument's
// binding, `how`, as a logical of the call's own or a local that holds one: by their bytes where case matters and by
// CompareNoCase where it does not. False where it is given otherwise, which the command's road takes.
[[gnu::always_inline]] inline bool TextsOrderedAsGiven(const CommandPlan::Given& how, const Value* locals,
                                                       const Value& a, const Value& b, int& order) {
    bool matchesCase;
    if (how.binding == CommandPlan::Literal && how.type == kLogicalType) {
        matchesCase = LoadAs<std::int16_t>(&how.bits) != 0;
    } else if (how.binding == CommandPlan::Local && locals[how.slot].form == Form::Logical &&
               locals[how.slot].type == kLogicalType) {
        matchesCase = locals[how.slot].AsBool();
    } else {
        return false;
    }
    const std::string_view x = TextContent(a), y = TextContent(b);
    order = matchesCase ? OrderOfBytes(x, y) : CompareNoCase(x, y);
    return true;
}

// The view of a value that commands get. It points into the value, or into `packed` when that had to be filled.
ValueRecord RecordOf(const Value& value, Bytes& packed);

// The bits of the double that the steps of a calculation or an element give, which is what the value of the one, or
// the number of the other, converts to; false where a step gives way.
bool RealBitsFound(Value* locals, const Operand& operand, std::uint64_t& bits);

// The length of the text that a call that chooses among texts chooses, as the command that measures texts finds it,
// the call's arguments found where they lie; false where any is not found so, which has changed nothing.
bool ChosenTextMeasured(Value* locals, const Operand& call, int& length);
// The text itself, where it lies; null where it is not found so.
const Value* TextChosenAmongTexts(Value* locals, const Operand& call);

// A variable that holds a long or a float, read as the operator commands read it to calculate: a long that an int
// holds as that int, any other as its double, and a float as the double that it rounds to (RoundFloatToDouble).
Quick WideAsCalculated(const Value& wide);

// The member that a way decoded for a designation leads to from the record at `place`, walked as the steps of members
// walk it; null where a record on the way is not of the type that the way was decoded for, or an element on the way
// is out of range. Writing makes each record and array on the way the variable's own.
template <bool isForWriting>
[[gnu::regparm(3)]] Value* PlaceAlong(Value* locals, Value* place, const MemberPath& path);

// What an element of an array of numbers or logicals holds, where it lies: the array's type, the element's bytes and
// their count; false where it is not found so, which has changed nothing.
bool ElementScalarFound(Value* locals, const Operand& operand, TypeCode& type, std::uint64_t& bits, std::size_t& size);

// The debugger's view of a run. Its presence is the only test that a release run pays for.
class RunObserver {
public:
    enum class Failing { Binding = 1, Statement };

    virtual void PausePoint() = 0;
    virtual void BeforeStatement(Frame& frame, const Statement& statement) = 0;
    virtual void AfterStatement(Frame& frame) = 0;
    // The frame has left the call stack.
    virtual void AfterCall(Frame& frame) = 0;
    // The error is in the list. The position is a statement's offset, or a parameter's index or -1.
    virtual void ReportErrorToDebugger(Failing what, int position) = 0;

protected:
    ~RunObserver() = default;
};

class Interpreter {
public:
    Interpreter(CProgramImage& image, CErrorList& errors, int& lastDbError);

    // Calls a subroutine from outside: without arguments, or as the handler of an event. Answers what it returned,
    // which may be no value; nothing when it failed, which is then recorded.
    std::optional<Value> CallSub(Id id, const UnitEventRecord* event = nullptr, const EventDesc* description = nullptr);

    // Makes a call for its value, which may be none.
    Value ExecCall(const Operand& call);

    // Containers. These rewrite the designation, so that it names the container itself rather than a reference to it.
    // The chain ends in a variable, or in null for a window.
    Value* FollowReferenceChain(Value& designation);
    Value ReadContainer(Value& designation);
    void StoreContainer(Value& designation, Value value);
    // The variable with an ID, a local in the innermost call that has it; empty when there is none.
    Anchor FindVariable(Id id);

    // What running commands hand back. A designation that was handed out keeps the call that it was made in.
    ArgumentTable* FindArgumentTable(const void* handle) const;
    Value DesignationAt(const void* address) const;
    const Operand* FindDeferredCall(const void* data) const;

    Frame* TopCall() const { return top_; }
    void PausePoint() {
        if (observer) observer->PausePoint();
    }

    static const Statement* AfterCalled(Frame& frame, const Statement* statement, Quick result);
    // The step of a statement that calls a subroutine, which runs as the flat statements' steps run.
    [[gnu::regparm(2)]] static const Statement* CallStep(Frame& frame, const Statement* statement);
    // The same of a call of a command of ours that edits an array where it lies (ArrayEdited).
    [[gnu::regparm(2)]] static const Statement* EditStep(Frame& frame, const Statement* statement);
    // The same of a call of any other command whose result, if any, is dropped: called as Dispatch calls it.
    [[gnu::regparm(2)]] static const Statement* CommandStep(Frame& frame, const Statement* statement);
    // The steps of an assignment of a call's number into a variable declared a number, and into one declared a long,
    // which run as the flat statements' steps run.
    [[gnu::regparm(2)]] static const Statement* AssignCalled(Frame& frame, const Statement* statement);
    [[gnu::regparm(2)]] static const Statement* AssignLongCalled(Frame& frame, const Statement* statement);
    // The step of an assignment into a text variable of the text that a call of ours that `choosesTexts` chooses, and
    // into a number variable of the number that one with `numberOptions` chooses.
    [[gnu::regparm(2)]] static const Statement* AssignChosenText(Frame& frame, const Statement* statement);
    [[gnu::regparm(2)]] static const Statement* AssignChosenNumber(Frame& frame, const Statement* statement);
    // The steps of an assignment of a call's number combined with one other operand, and of a 返回 of a call, which
    // run as the flat statements' steps run; the second ends the call, leaving what it returns in the frame.
    [[gnu::regparm(2)]] static const Statement* AssignCallCombined(Frame& frame, const Statement* statement);
    [[gnu::regparm(2)]] static const Statement* AssignLongCallCombined(Frame& frame, const Statement* statement);
    // The same for a call of ours combined with one other operand, which CombinedWithACall finds.
    [[gnu::regparm(2)]] static const Statement* AssignCommandCombined(Frame& frame, const Statement* statement);
    [[gnu::regparm(2)]] static const Statement* ReturnCalled(Frame& frame, const Statement* statement);
    // The step of a 返回 of a variable with no quick form, such as a long, which ends the call with it put aside.
    [[gnu::regparm(2)]] static const Statement* ReturnAside(Frame& frame, const Statement* statement);
    [[gnu::regparm(3)]] static const Statement* ReturnPutAside(Frame& frame, const Statement* statement,
                                                               const Value& variable);

    // A call of ours that calculates a number, made as a term of a flat statement's calculation: what it gives, or
    // kSpilled where that has no quick form, which is let go.
    Quick NumberCalled(const Operand& call);

    bool HasErrorsPending() const { return !errors_.IsEmpty(); }

    StackGuard stack;
    RunObserver* observer = nullptr;

private:
    class FrameLease;
    class TableLease;
    class ResultLease;
    enum class Callee { Sub, Command, Dll };
    enum class Deferring { No, Condition, Value };
    // Texts that a join or comparison takes where they lie, or holds aside while it evaluates the others.
    static constexpr std::size_t kMostTexts = 4;

    // subroutines.cpp: calls
    Routine& RoutineOf(Id id);
    Routine& RoutineCalledBy(const Operand& call);
    Quick CallSubWith(const Operand& call, bool wantsValue);
    // An expression's call, which needs a value and fails without one.
    Quick CallSubForValue(const Operand& call);
    template <bool needsValue>
    Quick CalledSub(const Operand& call, bool wantsValue, ShortText* room = nullptr);
    // A call for a value that is read at once: a text that its 返回 joins where the texts lie and that fits the room is
    // left there, and the call answers nothing.
    Quick SubCalledInto(const Operand& call, ShortText& room);
    // A call of ours that `measuresACall`, whose first argument is a call of a subroutine, beside another operand.
    Quick SubCallMeasured(const Operand& call, ShortText* shortText);
    // A room given is where a 返回 of a text subroutine may leave a short text that it joins.
    template <class Bind>
    Quick Invoke(Routine& routine, bool wantsValue, ShortText* room, Bind bind);
    void MakeLocalArrays(Frame& frame);
    [[gnu::regparm(3)]] void BindParameters(Frame& frame, const std::vector<Operand>& operands, int& position);
    [[gnu::regparm(3)]] void BindNamedWholes(Frame& frame, const std::vector<Operand>& operands, int& position);
    void RenameWholes(Frame& frame, const std::vector<Operand>& operands, int& position, const Operand* from);
    // The ways of binding that a call's decoding chooses (Operand::binds): any call's, one whose arguments are all of
    // kinds that each have a rule of their own, and one that names whole variables.
    friend __attribute__((regparm(3))) void BindAnyCall(Interpreter& interpreter, Frame& frame, const Operand& call,
                                                        int& position);
    template <unsigned kinds>
    friend __attribute__((regparm(3))) void BindArguments(Interpreter& interpreter, Frame& frame, const Operand& call,
                                                          int& position);
    friend __attribute__((regparm(3))) void BindWholesNamed(Interpreter& interpreter, Frame& frame, const Operand& call,
                                                            int& position);
    void BindWidely(Frame& frame, int index, const Operand& operand);
    void BindValueGenerally(Frame& frame, int index, const Operand& operand);
    bool BindReference(Frame& frame, int index, const Operand& operand);
    bool BindReferenceAnew(Frame& frame, int index, const Operand& operand);
    bool BindPartReference(Frame& frame, int index, const Operand& operand);
    bool BindText(Frame& frame, int index, const Operand& operand);
    void BindWideNumber(Frame& frame, int index, const Operand& operand);
    void BindParameter(Frame& frame, int index, const Operand* operand, std::optional<Quick> evaluated);
    void BindOmitted(Frame& frame, int index);
    void BindEvent(Frame& frame, const UnitEventRecord& event, const EventDesc& description, int& position);
    Quick RunObserved(Frame& frame);
    template <class Work>
    void Reporting(RunObserver::Failing what, const int& position, Work work);

    // subroutines.cpp: statements
    // A debugger is to see each statement that is observed.
    const Statement* Step(Frame& frame, const Statement* statement, Quick& result, bool isObserved);
    const Statement* StepGenerally(Frame& frame, const Statement* statement, Quick& result);
    Quick RunStatements(Frame& frame);
    void AssignWideCalled(const Operand& target, const Operand& source);
    const Statement* AssignWideCombined(Frame& frame, const Statement* statement);
    void StoreWideCalled(const Operand& target, Quick value);
    const Statement* Returning(Frame& frame, const Statement* statement, Quick& result);
    const Statement* ReturningGenerally(Frame& frame, const Statement* statement, Quick& result);
    const Statement* ReturningCalculated(Frame& frame, const Statement* statement, Quick& result);
    const Statement* Assigning(Frame& frame, const Statement* statement);
    const Statement* Calling(Frame& frame, const Statement* statement, Quick& result);
    // A condition or a loop's head that holds a call of a subroutine or of a command of ours, without the other
    // statements' general road.
    const Statement* StepCalled(Frame& frame, const Statement* statement);
    const Statement* StepCalledGenerally(Frame& frame, const Statement* statement);
    const Statement* Onward(Frame& frame, const Statement* statement, bool truth);
    const Statement* HeadCalled(Frame& frame, const Statement* statement);
    const Statement* RunCall(Frame& frame, const Statement* statement);
    const Statement* RunLoopHead(Frame& frame, const Statement* statement);
    Quick Return(Frame& frame, const Statement& statement);
    Quick Returned(Frame& frame, Value value);
    Quick TextCalledInto(const Operand& call, ShortText& room);
    Quick ReturnedQuick(Frame& frame, Quick value);
    bool ReturnedAside(Frame& frame, const Value& variable);
    Quick ReturnedInBuffer(Frame& frame);
    void Assign(const Operand& target, const Operand& source);
    void AssignGenerally(const Operand& target, std::span<const int> knownIndexes, const Operand& source);
    void StoreResult(const Operand& target, std::span<const int> knownIndexes, Quick result);

    // subroutines.cpp: expressions
    template <bool measuresAtOnce = false>
    Quick Fetch(const Operand& operand);
    Quick MeasuredOrEvaluated(const Operand& call);
    Quick MeasuredOrEvaluatedApart(const Operand& call);
    Quick Evaluate(const Operand& operand);
    Quick EvaluateRarer(const Operand& operand);
    Quick Arithmetic(const Operand& call);
    Quick Comparison(const Operand& call);
    Quick ComparedFromACall(const Operand& call);
    // A calculation or comparison with a `callSide`, and an operand that may be one or a plain call of ours alone.
    Quick CombinedWithACall(const Operand& calculation);
    Quick CalledForValue(const Operand& call);
    Quick FetchCalled(const Operand& operand);
    Quick ComparedWith(const Operand& call, Quick a);
    Quick ComparedAfter(const Operand& call, Quick first, const ShortText* firstText);
    Quick Logic(const Operand& call);
    const Value* TextInPlace(const Operand& operand);
    const Value* PartInPlace(const Operand& operand);
    template <bool isComparison = false>
    bool MayBeTextsInPlace(const Operand& call);
    bool MayBeJoinedInPlace(const Operand& call);
    bool MayBeJoinedApart(const Operand& call);
    bool TextsOfJoin(const Operand& join, const Value** texts, std::size_t& count, std::size_t depth);
    bool ComparedTexts(const Operand& call, Quick& truth);
    const Value* BlockInPlace(const Operand& operand);
    bool ComparedByteSets(const Operand& call, const Value& first, bool& truth);
    bool JoinedTexts(const Operand& call, Quick& joined);
    bool JoinedInto(const Operand& call, ShortText& room);
    // An operator whose first operands have been evaluated, and are no plain numbers.
    Quick CallOperator(const Operand& call, std::span<Value> evaluated, std::size_t next);
    bool AssignText(const Operand& target, std::span<const int> indexes, const Operand& source, Value& variable);
    void AssignCalledText(const Operand& target, std::span<const int> indexes, const Operand& call);
    // Whether a source is a plain call of ours that gives a text and chooses none of its arguments: its callers store
    // it by AssignCalledText at once, so that no frame of AssignText stays below the call.
    static bool GivesTextPlainly(const Operand& source) {
        return source.kind == Operand::Command && source.plan.bindsPlainly && !source.plan.chooses && source.command &&
               source.command->resultType == kTextType;
    }
    bool JoinedAtOnce(const Operand& target, std::span<const int> indexes, const Operand& source,
                      std::span<const Value* const> found, bool isOntoItself);
    Quick ReadElement(const Operand& element);
    Quick ReadGenerally(const Operand& container, std::span<const int> knownIndexes);
    Quick FinishGenerally(const Operand& call, std::size_t next, Quick first);
    Quick FinishGenerally(const Operand& call, std::size_t next, Quick first, Quick second);
    // A calculation from the operand that the quick rules left, where a long that a call put aside may be read as
    // its number; and a calculation with a call of ours whose operand was such a long.
    template <bool onWholes>
    [[gnu::regparm(3)]] Quick CalculatedAside(const Operand& call, const Operand* operand, Quick total, Quick next);
    [[gnu::regparm(3)]] Quick CombinedAside(const Operand& calculation, bool isSecondFound, Quick a, Quick b);
    Quick TakenBesideACall(const Operand& operand, bool isCall, bool isCalculated);
    void AssignCombinedGenerally(const Operand& target, const Operand& source, std::size_t next, Quick first,
                                 Quick second);
    Quick CombinedGenerally(const Operand& source, std::size_t next, Quick first, Quick second);
    // An operand beside a call of a subroutine in AssignCallCombined, a variable read from where it lies, and a
    // calculation of two of which one is such a call.
    Quick NumberBesideACall(const Operand& operand, const Value& named);
    Quick CalculatedBesideACall(const Operand& calculation);
    template <class Named>
    Quick OperandBesideACall(const Operand& operand, const Named& named);
    Quick Coerce(Quick value, TypeCode type);
    bool ConditionOf(const Operand& operand);
    bool TruthOf(Quick value);
    int IntOf(const Operand& operand);
    auto IndexesOf(const Operand& element);
    int IndexOf(const Operand& item);
    int CheckedIndex(Quick index);
    Value& VariableOf(const Operand& operand) const;

    // operands.cpp
    Quick Spill(Value value);
    // The same for a value that may be none, which it leaves empty or as it was.
    Quick Handed(Value& value) {
        if (value.IsNone()) return Quick::kNothing;
        const Quick quick = Quick::Of(value.form, value.scalar);
        if (quick.Is(Quick::kSpilled)) spilled_.Swap(value);
        return quick;
    }
    Value ValueOf(Quick value);
    Quick Dispatch(const Operand& call, bool wantsValue) {
        if (call.kind == Operand::NoCall) return Quick::kNothing;
        if (call.kind == Operand::SubCall || call.kind == Operand::PointerCall) return CallSubWith(call, wantsValue);
        PausePoint();
        return call.kind == Operand::DllCall ? CallDll(call, wantsValue) : CallLibCommand(call, wantsValue);
    }
    Quick CallDll(const Operand& call, bool wantsValue);
    Argument EvalOperand(const Operand& operand);
    Value EvalConstantSet(const Operand& set);
    Value ResolveDesignation(const Operand& container, std::span<const int> knownIndexes = {});
    void BindArgument(Argument& argument, TypeCode type, std::uint16_t attributes, Callee callee);
    // Adapts a value to what a parameter wants. False when it was left as it is, and may be bound by reference.
    static bool Adapted(Value& value, TypeCode type, std::uint16_t attributes, bool needsContainer);
    Value InitialValueOfOmitted(const VariableRecord& parameter);
    Argument EvalDeferring(const Operand& operand, Deferring mode, ArgumentTable& table);
    Operand BuildDeferredExpression(const Operand& call, Bytes& encoded);

    // library_calls.cpp
    // The first operands may have been evaluated already; then they stand for the first `next` of the call's.
    Quick CallLibCommand(const Operand& call, bool wantsValue, std::span<Value> evaluated = {}, std::size_t next = 0);
    Quick CallThroughTable(const Operand& call, bool wantsValue, std::span<Value> evaluated, std::size_t next);
    // A command of ours that counts members or tests an omission, given one whole variable.
    Quick WholeVariableRead(const Operand& call, bool wantsValue, std::span<Value> evaluated, std::size_t next);
    Quick ArrayEdited(const Operand& call, bool wantsValue, std::span<Value> evaluated, std::size_t next);
    Value EditedValue(const Operand& call, std::size_t index);
    int EditedWhole(const Operand& call, std::size_t index, int ifOmitted);
    template <class Edit>
    void EditInPlace(const Operand& call, Edit edit);
    Quick ArrayResultCopied(const Operand& call);
    Value ArrayCalledInto(const Operand& call, Value& array);
    // An array result is stored into `arrayInto` where that can take it as a copy would (ResultBuffer::arrayInto).
    Quick CallPlainly(const Operand& call, bool wantsValue, std::span<Value> evaluated, std::size_t next,
                      ShortText* shortText, Value* arrayInto = nullptr);
    Quick ValueCalledPlainly(const Operand& call);
    Quick ValueCalledPlainly(const Operand& call, ShortText& shortText);
    Quick ValueCalledGenerally(const Operand& call);
    Quick ValueCalledGenerally(const Operand& call, ShortText& shortText);
    Quick ValueCalledOnViews(const Operand& call, ShortText* shortText);
    const Value* FoundWithNoView(const Operand& call, std::size_t i);
    bool MeasuredWithNoView(const Operand& call, int& length);
    bool RealsFound(const Operand& call, PlainResult::Bits* reals);
    Quick RealCalled(const Operand& call, ShortText* shortText);
    Quick ValueCalledOnReals(const Operand& call, ShortText* shortText);
    Quick ValueCalledOnViewsAfterACall(const Operand& call, ShortText* shortText);
    Quick CalledOnViewsAfterACall(const Operand& call, ShortText* shortText);
    Quick CalledAfterACall(const Operand& call, ShortText* shortText);
    Quick LengthOfACall(const Operand& call, ShortText* shortText);
    Quick LengthAfter(const Operand& call, Quick called, ShortText& room, ShortText* shortText);
    Quick ValueCalledOnAChoice(const Operand& call, ShortText* shortText);
    Quick ValueChosen(const Operand& call, ShortText* shortText, bool givesWay = false);
    Quick WideChosen(const Value& variable);
    Quick ValueChosenToCalculate(const Operand& call);
    Quick ChoiceFoundApart(const Operand& call, ShortText* shortText, bool givesWay);
    bool ChoiceViewed(const Operand& call, std::size_t i, AnyValue& view, PlainResult::Bits& copy);
    std::size_t ChoiceFound(const Operand& call);
    const Value* PlaceChosen(const Operand& call, std::size_t choice);
    const Value* TextChosen(const Operand& call);
    template <std::size_t first>
    Quick CalledOnViews(const Operand& call, ShortText* shortText, const ShortText* given,
                        const Value* chosen = nullptr);
    Quick ValueCalledAfter(const Operand& call, Quick first, const ShortText& room, ShortText* shortText);
    Quick CalledInto(const Operand& call, ShortText& room);
    const Value* ViewedApart(const Operand& operand, const CommandPlan::Given& how, AnyValue& view,
                             PlainResult::Bits& copy);
    Quick RunPlainly(const Operand& call, const AnyValue* views, std::size_t count, ShortText* shortText);
    Quick RunPlainlyApart(const Operand& call, const AnyValue* views, std::size_t count, ShortText* shortText);
    Quick RecordHanded(const LibInf& library, const PlainResult& given, ShortText* shortText);
    void RunCommand(const Operand& call, void* arguments, std::span<const AnyValue> views, ResultBuffer* into);
    Argument MethodObject(const Operand& call);
    Value PlainValue(const Operand& operand);
    Value EvaluatedValue(const Operand& operand);
    bool BindCommandArguments(const Operand& call, ArgumentTable& table, std::span<Value> evaluated, std::size_t next,
                              Quick& decided);
    void TranslateStatus(const LibInf& library, int status);

    // containers.cpp
    Value* VariableInPlace(const Operand& operand) const;
    // For reading: the same, or a part that a reference names, which VariableInPlace leaves.
    const Value* ReadInPlace(const Operand& operand);
    const Value* ReferredInPlace(const Value& reference);
    const Value* ReferredAt(const Value& reference);
    int LengthReferred(const Value& reference, TypeCode type);
    const Value* PartReferredApart(const Value& whole, const Bytes& designation);
    Value* PlaceInPlace(const Operand& operand, bool isForWriting, std::span<const int> indexes = {});
    bool AssignInPlace(const Operand& target, std::span<const int> indexes, const Operand& source);
    // What a source gave stored into the target as AssignInPlace stores it, the target found where it lies anew.
    void StoreAssigned(const Operand& target, std::span<const int> indexes, Quick quick);
    void StoreAssignedHere(const Operand& target, std::span<const int> indexes, Quick quick);
    // A join that meets an operand that gives what is no text: what has been evaluated, each text that a call left in
    // room of its own made a value, handed to the command, and what it gives stored.
    void JoinHandedOn(const Operand& target, std::span<const int> indexes, const Operand& source,
                      std::span<const Value* const> values, const std::string_view* texts);

    // dll_calls.cpp
    Value CallDllCommand(const Operand& call, bool wantsValue);

    void FailIfErrorsPending() const { FailUnless(errors_.IsEmpty(), RunFailure::kRecorded); }

    CProgramImage& image_;
    CErrorList& errors_;
    int& lastDbError_;
    Frame* top_ = nullptr;
    std::uint32_t lastSerial_ = 0;
    Value spilled_;         // what a Quick::kSpilled stands for; whoever gets that takes it at once
    std::string madeText_;  // a text that a command's plain entry made, until RunPlainly has taken it
    std::vector<std::unique_ptr<ArgumentTable>> tables_;
    std::vector<std::unique_ptr<ResultBuffer>> results_;  // of the calls that bind plainly, by depth
    std::size_t resultsInUse_ = 0;
    // Where a member lies in its record: a pure result of the type and the selector, kept for the item that asked.
    struct MemberSlot {
        Id selector = 0;
        TypeCode type = kNoType;
        int index = 0;
    };
    static constexpr std::size_t kMemberSlots = 64;
    MemberSlot memberSlots_[kMemberSlots];
    std::size_t tablesInUse_ = 0;
};

}  // namespace corl
