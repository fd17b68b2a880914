#include "runtime/deferred.h"

#include "runtime/run_context.h"

namespace corl {
namespace {

const Operand* DeferredCallOf(const AnyValue& argument) {
    return argument.type == kExpressionType ? CurrentRun().interpreter.FindDeferredCall(argument.data) : nullptr;
}

template <class Work>
auto Recording(Work work) -> std::optional<decltype(work(CurrentRun().interpreter))> try {
    return work(CurrentRun().interpreter);
} catch (...) {
    CurrentRun().errors.RecordCurrentException();
    return std::nullopt;
}

}  // namespace

Condition::Condition(const AnyValue& argument)
    : call_(DeferredCallOf(argument)), settled_(argument.AsBytes().empty() || argument.AsBytes()[0] != 0) {}

std::optional<bool> Condition::EvalCondition() const {
    if (!call_) return settled_;
    return Recording([&](Interpreter& interpreter) {
        const Value truth = interpreter.ExecCall(*call_);
        FailUnless(truth.form == Form::Logical, kErrConditionNotLogical);
        return truth.AsBool();
    });
}

Expression::Expression(const AnyValue& argument) : argument_(argument), call_(DeferredCallOf(argument)) {}

std::optional<AnyValue> Expression::EvalToValue() {
    if (!call_) return argument_;
    return Recording([&](Interpreter& interpreter) {
        value_ = interpreter.ExecCall(*call_);
        FailUnless(!value_.IsNone(), kErrNoValueGiven);
        FailUnless(!value_.IsArray(), kErrArrayMismatch);
        packed_.clear();
        return AnyValue{RecordOf(value_, packed_)};
    });
}

}  // namespace corl
