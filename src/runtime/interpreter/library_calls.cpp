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

// This library's own commands are called without the host's round trip; what has none goes through the entry, which
// answers for it as it always has.
DirectCommandFunc DirectCommandOf(const LibInf& library, Id command) {
    const auto& direct = CommandCatalogue::Instance().directCommands;
    return &library == GetLibInf() && command < direct.size() ? direct[command] : nullptr;
}

}  // namespace

// Lends one call an argument table, whose memory the next call at the same depth uses again.
class Interpreter::TableLease {
public:
    explicit TableLease(Interpreter& interpreter) : table(Next(interpreter)), interpreter_(interpreter) {}
    TableLease(const TableLease&) = delete;

    ~TableLease() {
        table.arguments.clear();
        if (!table.deferredCalls.empty()) table.deferredCalls.clear();
        table.result.value = {};
        if (!table.result.bytes.IsEmpty()) table.result.bytes.Free();
        --interpreter_.tablesInUse_;
    }

    ArgumentTable& table;

private:
    static ArgumentTable& Next(Interpreter& interpreter) {
        auto& tables = interpreter.tables_;
        if (interpreter.tablesInUse_ == tables.size()) tables.push_back(std::make_unique<ArgumentTable>());
        return *tables[interpreter.tablesInUse_++];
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
    for (const Argument& argument :
         tablesInUse_ ? std::span(tables_[tablesInUse_ - 1]->arguments) : std::span<Argument>()) {
        if (argument.source.IsNone()) continue;
        if (argument.source.Data().data() == address) return argument.source;
        if (!equal && std::ranges::equal(argument.source.Data(), bytes)) equal = &argument.source;
    }
    return equal ? *equal : Value::Reference(bytes);
}

const Operand* Interpreter::FindDeferredCall(const void* data) const {
    for (std::size_t i = tablesInUse_; i-- > 0;) {
        for (const Argument& argument : tables_[i]->arguments) {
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

// Answers a value when one of the arguments of 并且 or 或者 has decided the result. This library's own commands never
// ask where an argument that they take by value came from, so that is worked out only for the others.
std::optional<Value> Interpreter::BindCommandArguments(const Operand& call, ArgumentTable& table,
                                                       std::span<Value> evaluated, std::size_t next, bool isOurs) {
    const CommandDesc& command = *call.command;
    const bool mayDecide = command.kind == BuiltIn::And || command.kind == BuiltIn::Or;
    const int given = evaluated.size() + call.operands.size() - next;
    for (int i = 0; i < std::max(given, command.argCount); ++i) {
        FailUnless(i < command.argCount || (command.flags & kCommandRepeatsLast && command.argCount > 0),
                   kErrTooManyArguments);
        const ArgDesc& description = command.args[std::min(i, command.argCount - 1)];
        const std::uint16_t attributes = AttributesOf(command, description);
        const bool isReplacement = command.kind == BuiltIn::DbReplace && i >= 2 && i % 2 == 0;
        const Operand* operand = i >= std::ssize(evaluated) && i < given ? &call.operands[next++] : nullptr;

        Argument& argument = table.arguments.emplace_back();
        if (!operand) {
            if (i < given) argument.value = std::move(evaluated[i]);
        } else if (description.flags & kArgReferrer && operand->IsContainer()) {
            argument.value = argument.source = ResolveDesignation(*operand);
            argument.isByReference = true;
            continue;
        } else if (description.flags & kArgGivesValue || isReplacement) {
            argument = EvalDeferring(*operand, Deferring::Value, table);
        } else if (description.type == kExpressionType) {
            argument = EvalDeferring(*operand, Deferring::Condition, table);
        } else if (isOurs && !mayDecide && !(attributes & kByReference)) {
            // A variable, or the one that a reference names whole, is read where it lies.
            if (const Value* variable = operand->kind == Operand::Variable ? VariableInPlace(*operand) : nullptr) {
                argument.value = *variable;
                argument.value.attributes = 0;
            } else {
                argument.value = ValueOf(Evaluate(ResolveConstant(image_, *operand, stack)));
            }
        } else {
            argument = EvalOperand(*operand);
        }

        if (mayDecide && argument.source.IsNone() && argument.value.form == Form::Logical &&
            argument.value.AsBool() == (command.kind == BuiltIn::Or)) {
            return argument.value;
        }
        BindArgument(argument, QualifyTypeCode(call.library, description.type), attributes, Callee::Command);
        if (argument.isByReference) {
            const Value& value = argument.value;
            argument.container = {value.type, value.attributes,
                                  value.IsArray() ? value.Body().dimensions : Dimensions()};
            argument.value = argument.source;
        }
    }
    return std::nullopt;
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

Value Interpreter::CallLibCommand(const Operand& call, bool wantsValue, std::span<Value> evaluated, std::size_t next) {
    FailUnless(call.command, kErrNoSuchCommand);
    const CommandDesc& command = *call.command;
    const LibInf& library = *image_.GetLibraryInfo(call.library);
    FailUnless(library.execute, kErrNoImplementation);
    if (command.category == kDatabaseCategory && command.kind != BuiltIn::DbErrorCode &&
        command.kind != BuiltIn::DbErrorText) {
        lastDbError_ = 0;
    }
    if (image_.kind == ImageKind::Release && command.flags & kCommandDebugOnly && command.resultType == kNoType)
        return {};

    const TableLease lease(*this);
    if (command.category == kMethodCategory) {
        lease.table.arguments.push_back(MethodObject(call));
    } else {
        FailUnless(!call.Object(), kErrCommandThroughObject);
    }
    const DirectCommandFunc direct = DirectCommandOf(library, call.id);
    if (std::optional<Value> decided = BindCommandArguments(call, lease.table, evaluated, next, direct)) {
        return *decided;
    }

    ResultBuffer& result = lease.table.result;
    {
        const ScopedValue running(top_->entry.runningLibrary, call.library + 1);
        ResultBuffer* const into = wantsValue ? &result : nullptr;
        TranslateStatus(library, direct ? direct(&lease.table, into, kDirectServices)
                                        : library.execute(call.id, &lease.table, into));
    }
    if (command.kind == BuiltIn::End) {
        FailUnless(CurrentRun().DoEvents(), RunFailure::kRecorded);
        ++CurrentRun().eventBlocks;
        Fail(kErrProgramEnded);
    }
    return result.bytes.IsEmpty() ? std::move(result.value) : image_.types.ParseValueBlob(result.bytes.View());
}

}  // namespace corl
