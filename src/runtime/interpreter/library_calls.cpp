// Calls of the commands of this and every other support library.
#include <algorithm>

#include "frame/command.h"
#include "platform/scope.h"
#include "runtime/hosting/live_units.h"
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

// What a command of this library reads of an argument: a number or a text where it lies, anything else as the host's
// road shows it.
[[gnu::always_inline]] inline AnyValue ViewOf(Argument& argument) {
    const Value& value = argument.value;
    constexpr int kQuickSizes[] = {4, 8, 1, 2, 2};  // by Form, up to Form::Logical
    if (value.form <= Form::Logical)
        return {{value.type, false, value.scalar, kQuickSizes[static_cast<int>(value.form)]}};
    if (value.form == Form::Block && value.type == kTextType) {
        const Bytes& text = value.Body().bytes;
        return {{kTextType, false, text.empty() ? nullptr : text.data(), static_cast<int>(text.size())}};
    }
    return {RecordOf(value, argument.packed)};
}

}  // namespace

void PlanCommandCall(const CProgramImage& image, Operand& call) {
    constexpr std::uint32_t kNotByValue =
        kArgVariable | kArgArrayVariable | kArgAnyVariable | kArgArray | kArgArrayOrNot | kArgReferrer | kArgGivesValue;
    const CommandDesc& command = *call.command;
    CommandPlan& plan = call.plan;
    plan.library = image.GetLibraryInfo(call.library);
    const auto& ownCommands = CommandCatalogue::Instance().directCommands;
    plan.direct = plan.library == GetLibInf() && call.id < ownCommands.size() ? ownCommands[call.id] : nullptr;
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
        auto& tables = interpreter.tables_;
        if (interpreter.tablesInUse_ == tables.size()) [[unlikely]]
            AddTable(tables);
        return *tables[interpreter.tablesInUse_++];
    }

    [[gnu::noinline]] static void AddTable(std::vector<std::unique_ptr<ArgumentTable>>& tables) {
        tables.push_back(std::make_unique<ArgumentTable>());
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

// A variable, or the one that a reference names whole, and a literal are read where they lie.
[[gnu::always_inline]] inline void Interpreter::ReadInPlace(const Operand& operand, Argument& argument) {
    const Value* local = operand.kind == Operand::Variable && !operand.variable && operand.slot >= 0
                             ? &top_->variables[operand.slot]
                             : nullptr;
    if (local && local->form != Form::Reference) {
        argument.value = *local;
        argument.value.attributes = 0;
    } else if (const Value* variable = operand.kind == Operand::Variable ? VariableInPlace(operand) : nullptr) {
        argument.value = *variable;
        argument.value.attributes = 0;
    } else if (operand.kind == Operand::QuickLiteral) {
        argument.value = operand.quick.ToValue();
    } else if (operand.kind == Operand::Literal) {
        argument.value = operand.value;
    } else {
        EvaluateInto(operand, argument.value);
    }
}

// A value that was put aside is taken as it lies.
[[gnu::noinline]] void Interpreter::EvaluateInto(const Operand& operand, Value& value) {
    const Quick quick = Evaluate(ResolveConstant(image_, operand, stack));
    if (quick.Is(Quick::kSpilled)) {
        value.Swap(spilled_);
        spilled_.Clear();
    } else {
        value = ValueOf(quick);
    }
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
            ReadInPlace(*operand, argument);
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
            ReadInPlace(*operand, argument);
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

Quick Interpreter::CallLibCommand(const Operand& call, bool wantsValue, std::span<Value> evaluated, std::size_t next) {
    FailUnless(call.command, kErrNoSuchCommand);
    const CommandDesc& command = *call.command;
    const CommandPlan& plan = call.plan;
    const LibInf& library = *plan.library;
    FailUnless(library.execute, kErrNoImplementation);
    if (plan.resetsDbError) lastDbError_ = 0;
    if (plan.isLeftOut) return Quick::kNothing;

    const TableLease lease(*this);
    if (command.category == kMethodCategory) {
        Argument object = MethodObject(call);
        lease.table.Add() = std::move(object);
    } else {
        FailUnless(!call.Object(), kErrCommandThroughObject);
    }
    // This library's own commands are called without the host's round trip; what has none goes through the entry,
    // which answers for it as it always has.
    const DirectCommandFunc direct = plan.direct;
    if (Quick decided; BindCommandArguments(call, lease.table, evaluated, next, decided)) return decided;

    ResultBuffer& result = lease.table.result;
    {
        const ScopedValue running(top_->entry.runningLibrary, call.library + 1);
        ResultBuffer* const into = wantsValue ? &result : nullptr;
        const int status =
            direct ? direct(&lease.table, std::span(lease.table.views.data(), lease.table.count), into, kDirectServices)
                   : library.execute(call.id, &lease.table, into);
        if (status != 0 || !errors_.IsEmpty()) [[unlikely]]
            TranslateStatus(library, status);
    }
    if (command.kind == BuiltIn::End) {
        FailUnless(CurrentRun().DoEvents(), RunFailure::kRecorded);
        ++CurrentRun().eventBlocks;
        Fail(kErrProgramEnded);
    }
    if (!result.bytes.IsEmpty()) result.value = image_.types.ParseValueBlob(result.bytes.View());
    return Handed(result.value);
}

}  // namespace corl
