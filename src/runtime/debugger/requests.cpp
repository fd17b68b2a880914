// The environment's requests for the data of a stopped program.
#include "platform/scope.h"
#include "runtime/debugger/debugger_link.h"

namespace corl {
namespace {

constexpr std::size_t kExchangeOffset = offsetof(DebugBlock, exchange);
constexpr std::size_t kDataOffset = offsetof(DebugBlock, exchange.data);
constexpr std::size_t kMaxInlineData = 1080, kMaxReadErrorText = 1081, kMaxWriteErrorText = 1093;

// Answers the text of the errors that the work ends with. They stay out of the run's list, which may hold the error
// that the program has stopped for.
template <class Work>
std::string ErrorsOf(CRunContext& run, Work work) {
    const ScopedValue aside(run.errors, CErrorList());
    try {
        work();
    } catch (...) {
        run.errors.RecordCurrentException();
    }
    return run.errors.Format();
}

Value DesignationAt(ByteView block, std::size_t offset) {
    const Bytes copy = ToBytes(block.first(offsetof(DebugBlock, stepMode)).subspan(offset));
    const ByteView designation = ResolvedDesignationAt(copy.data(), copy.size());
    FailUnless(!designation.empty(), kErrBadDesignation);
    return Value::Reference(designation);
}

Bytes DataToWrite(ByteView block, const DebugExchange& exchange) {
    if (exchange.isInline == 1) {
        ByteReader reader(block);
        reader.Seek(exchange.where);
        return ToBytes(reader.Take(exchange.size));
    }
    Bytes data(exchange.size);
    const auto* address = reinterpret_cast<const void*>(exchange.where);
    RequireIntact(ReadProcessMemory(GetCurrentProcess(), address, data.data(), data.size(), nullptr));
    return data;
}

Bytes DescribeArrays(CRunContext& run) {
    Bytes list;
    const auto add = [&](Id id, Value value) {
        if (value.form == Form::Reference) ErrorsOf(run, [&] { value = run.interpreter.ReadContainer(value); });
        if (!value.IsArray()) return;
        AppendAs(list, id);
        AppendArrayDesc(list, value.Body().dimensions);
    };
    if (const Frame* frame = run.interpreter.TopCall()) {
        const Routine& routine = *frame->routine;
        auto value = frame->variables.begin();
        for (const VariableRecord& parameter : routine.sub.parameters) add(parameter.id, *value++);
        for (const VariableRecord& local : routine.sub.locals) add(local.id, *value++);
        if (routine.module) {
            for (const VariableRecord& variable : routine.module->variables) add(variable.id, variable.value);
        }
    }
    for (const VariableRecord& variable : run.image.globals) add(variable.id, variable.value);
    return list;
}

}  // namespace

void DebuggerLink::ServeDebuggerRequest() {
    switch (Command()) {
    case DebugCommand::ListArrays: return ListArrays();
    case DebugCommand::ReadContainer: return ReadContainer();
    case DebugCommand::ReserveBuffer: return ReserveBuffer();
    case DebugCommand::WriteContainer: return WriteContainer();
    default: return;
    }
}

// Returns when the environment no longer needs the memory that the answer points to.
void DebuggerLink::HandOver(DebugCommand command) {
    Answer(command);
    if (WaitFor(DebugCommand::AnswerTaken)) Answer(DebugCommand::AnswerTaken);
}

void DebuggerLink::ListArrays() {
    const Bytes list = DescribeArrays(*run_);
    Block().exchange.where = reinterpret_cast<Word>(list.data());
    Block().exchange.size = list.size();
    HandOver(DebugCommand::ListArrays);
}

void DebuggerLink::ReadContainer() {
    Bytes data;
    const std::string error = ErrorsOf(*run_, [&] {
        Value designation = DesignationAt(memory_.GetView(), kExchangeOffset);
        const Value value = run_->interpreter.ReadContainer(designation);
        value.Is(kByteSetType) ? AppendBytes(data, value.Data()) : AppendStoredForm(data, value);
    });
    DebugExchange& answer = Block().exchange;
    if (error.empty()) {
        answer.size = data.size();
        answer.isInline = data.size() <= kMaxInlineData;
        answer.where = answer.isInline ? kDataOffset : reinterpret_cast<Word>(data.data());
        if (answer.isInline) std::ranges::copy(data, answer.data);
    } else {
        answer = {.where = 0, .size = -1, .isInline = false, .data = {}};
        WriteCutText(answer.data, kMaxReadErrorText, error);
    }
    HandOver(DebugCommand::ReadContainer);
}

void DebuggerLink::ReserveBuffer() {
    Bytes buffer;
    Guarded([&] { buffer.resize(Block().exchange.where); });
    Block().exchange.where = reinterpret_cast<Word>(buffer.data());
    Answer(DebugCommand::ReserveBuffer);
    if (!buffer.empty() && WaitFor(DebugCommand::WriteContainer)) WriteContainer();
}

void DebuggerLink::WriteContainer() {
    const std::string error = ErrorsOf(*run_, [&] {
        Value designation = DesignationAt(memory_.GetView(), kDataOffset);
        const Bytes data = DataToWrite(memory_.GetView(), Block().exchange);
        run_->interpreter.StoreContainer(designation, run_->image.types.ParseValueBlob(data));
    });
    WriteCutText(&Block().exchange, kMaxWriteErrorText, error);
    Answer(DebugCommand::WriteContainer);
}

}  // namespace corl
