// Calls of the functions that a program declares in arbitrary Windows libraries.
#include <deque>

#include "frame/conversions.h"
#include "frame/gbk.h"
#include "runtime/run_context.h"
#include "runtime/support_libs.h"

// Calls a function of either convention with `count` words. The stack, the direction flag and the floating-point
// state are put back whatever it did; spare stack takes up what a wrongly declared function removes too much.
extern "C" std::uint32_t CallWithWords(void* function, const std::uint32_t* words, int count);
asm(R"(
    .text
_CallWithWords:
    push    %ebp
    mov     %esp, %ebp
    push    %ebx
    push    %esi
    push    %edi
    sub     $264, %esp
    fnstcw  -16(%ebp)
    stmxcsr -20(%ebp)
    mov     12(%ebp), %edx
    mov     16(%ebp), %ecx
1:  jecxz   2f
    dec     %ecx
    push    (%edx,%ecx,4)
    jmp     1b
2:  call    *8(%ebp)
    cld
    fninit
    fldcw   -16(%ebp)
    ldmxcsr -20(%ebp)
    lea     -12(%ebp), %esp
    pop     %edi
    pop     %esi
    pop     %ebx
    pop     %ebp
    ret
)");

namespace corl {
namespace {

bool FindEntryIn(std::shared_ptr<HINSTANCE__> module, CDllCmdDef& command) {
    const std::string& name = command.entryName;
    const char* entry = name[0] == '#' ? MAKEINTRESOURCEA(ParseInt(name.substr(1))) : name.c_str();
    command.entry = module ? FindExport<void*>(module.get(), entry) : nullptr;
    if (command.entry) command.module = std::move(module);
    return command.entry;
}

std::shared_ptr<HINSTANCE__> LoadNamedLibrary(const CDllCmdDef& command, const std::string& programDirectory) {
    if (command.isInTempDirectory) {
        char directory[MAX_PATH];
        const DWORD length = GetTempPathA(MAX_PATH, directory);
        return length > 0 && length < MAX_PATH ? LoadSharedModule(WithBackslash(directory) + command.libraryFile)
                                               : nullptr;
    }
    const auto beside =
        programDirectory.empty() ? nullptr : LoadSharedModule(WithBackslash(programDirectory) + command.libraryFile);
    return beside ? beside : LoadSharedModule(command.libraryFile);
}

void ResolveEntry(CDllCmdDef& command) {
    FailUnless(!command.entryName.empty(), kErrNoDllEntryName);
    if (!command.libraryFile.empty()) {
        FindEntryIn(LoadNamedLibrary(command, CurrentRun().start.directory), command);
    } else {
        for (const char* library : {"Kernel32.dll", "Gdi32.dll", "User32.dll", "Mpr.dll", "Advapi32.dll"}) {
            if (FindEntryIn(LoadSharedModule(library), command)) break;
        }
    }
    FailUnless(command.entry, kErrDllEntryNotFound);
}

// The arguments of one call as the function sees them: packed, with 32-bit logicals and with addresses in place of
// the texts and byte sets inside records.
class NativeArguments {
public:
    explicit NativeArguments(TypeSystem& types) : types_(types) {}

    void Add(const Value& value) {
        starts_.push_back(bytes_.size());
        if (value.type == kTextType || value.type == kByteSetType) {
            FailUnless(!value.IsArray(), kErrDllArrayRefused);
            AppendBytes(bytes_, value.Data());
        } else {
            MarshalDllValue(value);
        }
    }

    // After the last argument. Programs are known to offer a function less room than it fills.
    void Seal() {
        constexpr std::size_t kSpareBytes = 512;
        starts_.push_back(bytes_.size());
        bytes_.resize(bytes_.size() + kSpareBytes);
    }

    ByteView At(std::size_t index) const { return {&bytes_[starts_[index]], starts_[index + 1] - starts_[index]}; }

    // Gives a value what the function has left in its place.
    void ReadBack(std::size_t index, Value& value) const {
        ByteReader reader(At(index));
        if (value.Is(kTextType)) {
            value = Value::Text(TextUpToNul(At(index)));
        } else if (value.Is(kByteSetType)) {
            value = Value::Block(kByteSetType, At(index));
        } else {
            Unmarshal(reader, value);
        }
    }

private:
    void MarshalDllValue(const Value& value) {
        if (value.IsArray() && value.ElementCount() == 0) return;
        if (value.type == kTextType || value.type == kByteSetType) {
            FailUnless(!value.IsArray(), kErrDllMemberRefused);
            Bytes& kept = members_.emplace_back();
            AppendStoredForm(kept, value);
            kept.push_back(0);
            AppendAs(bytes_, kept.data() + (value.type == kByteSetType ? sizeof(std::uint32_t) : 0));
        } else if (value.form == Form::Record || value.form == Form::List) {
            for (const Value& part : value.Body().parts) MarshalDllValue(part);
        } else if (value.type == kLogicalType) {
            for (ByteReader truths(value.Data()); !truths.AtEnd();)
                AppendAs<BOOL>(bytes_, truths.Read<std::int16_t>() != 0);
        } else {
            FailUnless(!types_.IsUnitType(value.type), kErrDllMemberRefused);
            AppendBytes(bytes_, value.Data());
        }
    }

    static void Unmarshal(ByteReader& reader, Value& value) {
        if (value.form == Form::Record || value.form == Form::List) {
            for (Value& part : value.OwnBody().parts) Unmarshal(reader, part);
        } else if (value.type == kTextType) {
            value = Value::Text(TextOrEmpty(reader.Read<const char*>()));
        } else if (value.type == kByteSetType) {
            const auto* bytes = reader.Read<const std::uint8_t*>();
            value = Value::Block(kByteSetType,
                                 ViewBytes(bytes, bytes ? LoadAs<std::int32_t>(bytes - sizeof(std::int32_t)) : 0));
        } else {
            const std::size_t size = value.Data().size();
            std::uint8_t* data = value.IsArray() ? value.OwnBody().bytes.data() : value.scalar;
            if (value.type != kLogicalType) std::ranges::copy(reader.Take(size), data);
            for (std::size_t at = 0; value.type == kLogicalType && at < size; at += sizeof(std::int16_t)) {
                StoreAs(data + at, ToLogical(reader.Read<BOOL>()));
            }
        }
    }

    TypeSystem& types_;
    Bytes bytes_;
    std::vector<std::size_t> starts_;
    std::deque<Bytes> members_;
};

void AppendByValue(std::vector<std::uint32_t>& words, TypeCode type, ByteView native) {
    if (type == kByteType || type == kShortType) return words.push_back(NumberAsLong(type, native.data()));
    for (ByteReader reader(native); !reader.AtEnd();) words.push_back(reader.Read<std::uint32_t>());
}

Value ResultOf(TypeCode type, std::uint32_t word) {
    if (type == kNoType) return {};
    if (type == kLogicalType) return Value::Logical(word != 0);
    if (type == kTextType) return Value::Text(TextOrEmpty(reinterpret_cast<const char*>(word)));
    FailUnless(IsNumericType(type) && TypeDataSize(type) <= 4, kErrUndefined);
    return Value::Scalar(type, BytesOf(word).first(TypeDataSize(type)));
}

}  // namespace

Value Interpreter::CallDllCommand(const Operand& call, bool wantsValue) {
    FailUnless(!call.Object(), kErrDllThroughObject);
    CDllCmdDef* command = image_.dllCommands.FindObject(call.id);
    FailUnless(command, kErrNoSuchDllCommand);
    if (!command->entry) ResolveEntry(*command);

    std::vector<Argument> arguments;
    for (const Operand& operand : call.operands) {
        const VariableRecord* parameter = command->parameters.GetAt(arguments.size());
        FailUnless(parameter, kErrTooManyArguments);
        Argument& argument = arguments.emplace_back(EvalOperand(operand));
        BindArgument(argument, parameter->type, parameter->attributes, Callee::Dll);
        if (argument.value.IsNone()) argument.value = InitialValueOfOmitted(*parameter);
    }
    FailUnless(std::ssize(arguments) == command->parameters.Count(), kErrTooFewArguments);

    NativeArguments native(image_.types);
    for (const Argument& argument : arguments) native.Add(argument.value);
    native.Seal();
    std::vector<std::uint32_t> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Value& value = arguments[i].value;
        if (command->parameters.GetAt(i)->attributes & kByReference || value.IsArray() || IsReferenceType(value.type)) {
            words.push_back(reinterpret_cast<Word>(native.At(i).data()));
        } else {
            arguments[i].isByReference = false;
            AppendByValue(words, value.type, native.At(i));
        }
    }

    const std::uint32_t result = CallWithWords(command->entry, words.data(), words.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!arguments[i].isByReference) continue;
        native.ReadBack(i, arguments[i].value);
        StoreContainer(arguments[i].source, std::move(arguments[i].value));
    }
    FailIfErrorsPending();
    return wantsValue ? ResultOf(command->returnType, result) : Value();
}

}  // namespace corl
