// The general road of evaluation: operands as values, designations, binding, and expressions for later.
#include "runtime/interpreter/interpreter.h"

namespace corl {
namespace {

constexpr std::uint8_t kCallFollows = 0xFF;

void AppendMemberItem(Bytes& designation, Id selector, Id qualifier) {
    designation.push_back(kMemberItem);
    AppendAs(designation, selector);
    AppendAs(designation, qualifier);
}

// Inside an expression for later, a database command that works on a whole table is called only once.
bool StaysACall(const Operand& call) {
    if (call.kind < Operand::Command) return false;
    FailUnless(call.command, kErrNoSuchCommand);
    return call.command->category != kDatabaseCategory || call.command->flags & kCommandPerRecord;
}

bool TakesVariable(const CommandDesc& command, int index) {
    constexpr std::uint32_t kAnyKind = kArgVariable | kArgArrayVariable | kArgAnyVariable;
    return command.argCount > 0 && command.args[std::min(index, command.argCount - 1)].flags & kAnyKind;
}

}  // namespace

ValueRecord RecordOf(const Value& value, Bytes& packed) {
    const bool isPacked = value.form == Form::Record || value.form == Form::List;
    if (isPacked && packed.empty()) AppendStoredForm(packed, value);
    const ByteView data = isPacked ? ByteView(packed) : value.Data();
    // Even an empty byte set has an address.
    const void* address = !data.empty() ? data.data() : value.Is(kByteSetType) ? value.scalar : nullptr;
    return {value.type, value.IsArray(), address, static_cast<int>(data.size())};
}

Quick Interpreter::Spill(Value value) {
    const Quick quick = Quick::Of(value.form, value.scalar);
    if (quick.Is(Quick::kSpilled)) spilled_ = std::move(value);
    return quick;
}

Value Interpreter::ValueOf(Quick value) {
    if (value.Is(Quick::kSpilled)) return std::move(spilled_);
    return value.Is(Quick::kNothing) ? Value() : value.ToValue();
}

Quick Interpreter::CallDll(const Operand& call, bool wantsValue) {
    Value value = CallDllCommand(call, wantsValue);
    return Handed(value);
}

Value Interpreter::ExecCall(const Operand& call) {
    return ValueOf(call.kind > Operand::Command ? Evaluate(call) : Dispatch(call, true));
}

Argument Interpreter::EvalOperand(const Operand& written) {
    const Operand& operand = ResolveConstant(image_, written, stack);
    Argument argument;
    if (operand.IsContainer()) {
        argument.source = ResolveDesignation(operand);
        argument.value = ReadContainer(argument.source);
    } else {
        argument.value = ValueOf(Evaluate(operand));
    }
    return argument;
}

Value Interpreter::EvalConstantSet(const Operand& set) {
    Value array = Value::EmptyArray(kIntType);
    TypeCode commonType = kNoType;
    for (const Operand& member : set.operands) {
        FailUnless(member.kind != Operand::Literal || !member.value.IsNone(), kErrOmittedInSet);
        Value value = ValueOf(Evaluate(member));
        const TypeCode type = member.IsContainer() ? kReferenceType : value.type;
        if (&member == set.operands.data()) commonType = type, array = Value::EmptyArray(value.type);
        FailUnless(type == commonType && value.type == array.type, kErrMixedSet);
        FailUnless(!value.IsNone(), kErrOmittedInSet);
        FailUnless(!value.IsArray(), kErrArrayMismatch);
        if (array.form == Form::List) {
            array.OwnBody().parts.push_back(std::move(value));
        } else {
            AppendBytes(array.OwnBody().bytes, value.Data());
        }
    }
    array.Flatten();
    return array;
}

Value Interpreter::ResolveDesignation(const Operand& container, std::span<const int> knownIndexes) {
    if (container.kind == Operand::Reference) return container.value;
    Value designation = Value::WithBody(kReferenceType, Form::Reference);
    ValueBody& body = designation.OwnBody();
    body.anchor = container.slot >= 0 ? top_->AnchorOf(container.slot) : Anchor{container.variable};

    Bytes& bytes = body.bytes;
    bytes.push_back(kRoot);
    if (IsUnitId(container.id)) {
        const CModuleDef* module = top_->routine->module;
        FailUnless(module && module->windowId != 0, kErrBadDesignation);
        AppendAs(bytes, module->windowId);  // NOLINT(clang-analyzer-core.NullDereference): checked above
        AppendMemberItem(bytes, container.id, module->windowId);
    } else {
        AppendAs(bytes, container.id);
    }
    for (std::size_t i = 0; const Operand& item : container.operands) {
        if (item.kind == Operand::Member) {
            AppendMemberItem(bytes, item.id, item.qualifier);
        } else {
            const int index = knownIndexes.empty() ? IndexOf(item) : knownIndexes[i++];
            bytes.insert(bytes.end(), {kIndexItem, kConstantIndex});
            AppendAs(bytes, index);
        }
    }
    bytes.push_back(kEndOfItems);
    return designation;
}

// Leaves an omitted argument without a value.
void Interpreter::BindArgument(Argument& argument, TypeCode type, std::uint16_t attributes, Callee callee) {
    const bool needsContainer = attributes & kByReference && callee == Callee::Command;
    if (Adapted(argument.value, type, attributes, needsContainer)) return;
    if (argument.source.IsNone()) return FailUnless(!needsContainer, kErrContainerRequired);
    const bool isArray = argument.value.IsArray();
    argument.isByReference = attributes & kByReference || callee == Callee::Dll ||
                             (callee == Callee::Sub && (isArray || IsByReferenceType(argument.value.type)));
}

bool Interpreter::Adapted(Value& value, TypeCode type, std::uint16_t attributes, bool needsContainer) {
    if (value.IsNone()) {
        FailUnless(attributes & kMayBeOmitted, kErrValueRequired);
        return true;
    }
    const auto [isArray, isCompatible] = TakingOf(type, attributes, value);
    if (!isCompatible) {
        FailUnless(!needsContainer, kErrContainerRequired);
        value = ConvertValueForContainer(type == kAnyType ? kByteSetType : type, isArray, std::move(value));
        return true;
    }
    FailUnless(value.IsArray() == isArray, kErrArrayMismatch);
    return false;
}

Value Interpreter::InitialValueOfOmitted(const VariableRecord& parameter) {
    const bool isArray = (parameter.attributes & (kTakesArray | kTakesEither)) == kTakesArray;
    if (isArray && parameter.dimensions.empty()) return Value::EmptyArray(parameter.type);
    return image_.types.MakeInitialValue(parameter.type, parameter.dimensions);
}

// A parameter left out holds what the general binding would make for it; one that it would refuse, or make anew, it
// binds.
[[gnu::noinline]] void Interpreter::BindOmitted(Frame& frame, int index) {
    const Value& omitted = frame.routine->omittedValues[index];
    if (omitted.IsNone()) [[unlikely]]
        return BindParameter(frame, index, nullptr, std::nullopt);
    // Shared, in place of what the last call left, a text or a reference, which is kept where nothing else holds it.
    Value& parameter = frame.variables[index];
    // Moved one way, for the spare holds no body to keep.
    if (parameter.form == Form::Reference && parameter.Body().owners == 1 && !frame.spareReference.HasBody()) {
        std::destroy_at(&frame.spareReference);
        std::construct_at(&frame.spareReference, std::move(parameter));
    }
    std::destroy_at(&parameter);
    std::construct_at(&parameter, omitted);
}

// Library calls stay calls; everything else is evaluated now. `encoded` receives the same tree as a call record.
Operand Interpreter::BuildDeferredExpression(const Operand& call, Bytes& encoded) {
    stack.Check();
    Operand deferred = call;
    AppendBytes(encoded, call.head);
    for (int index = 0; Operand & operand : deferred.operands) {
        if (operand.kind == Operand::NoCall) {
            encoded.push_back(kTagOmitted);
        } else if (StaysACall(operand)) {
            encoded.push_back(kTagCall);
            operand = BuildDeferredExpression(operand, encoded);
        } else {
            const bool staysAContainer = operand.IsContainer() && TakesVariable(*call.command, index);
            operand = LiteralOperand(staysAContainer ? ResolveDesignation(operand) : ValueOf(Evaluate(operand)));
            Bytes blob;
            AppendValueBlob(blob, operand.value);
            encoded.push_back(kTagEmbedded);
            AppendAs<std::uint32_t>(encoded, blob.size());
            AppendBytes(encoded, blob);
        }
        ++index;
    }
    encoded.push_back(kEndOfArguments);
    return deferred;
}

Argument Interpreter::EvalDeferring(const Operand& operand, Deferring mode, ArgumentTable& table) {
    if (StaysACall(operand)) {
        Argument argument;
        Bytes encoded{kCallFollows};
        argument.deferred = &table.deferredCalls.emplace_back(BuildDeferredExpression(operand, encoded));
        argument.value = Value::Block(kExpressionType, encoded);
        return argument;
    }
    Argument argument = EvalOperand(operand);
    if (mode == Deferring::Condition && argument.value.form == Form::Logical) {
        argument.value = Value::Block(kExpressionType, Bytes{argument.value.AsBool()});
        argument.source = {};
    }
    return argument;
}

}  // namespace corl
