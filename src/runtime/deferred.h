// Parameter types for the expressions that a database command evaluates once for each record.
// A failed evaluation has recorded its run-time error, which ends the program once the command returns.
#pragma once

#include "frame/command_values.h"
#include "runtime/image/code.h"

namespace corl {

class Condition {
public:
    // A condition that every record meets.
    Condition() = default;
    explicit Condition(const AnyValue& argument);

    // Nothing when the evaluation failed.
    std::optional<bool> EvalCondition() const;
    // The decoded call that is evaluated, or null for a condition that is settled already.
    const Operand* Tree() const { return call_; }

private:
    const Operand* call_ = nullptr;
    bool settled_ = true;
};

class Expression {
public:
    // Takes an argument of any type; one that is no expression is its own value each time.
    explicit Expression(const AnyValue& argument);

    // Nothing when the evaluation failed. The answer is valid until the next evaluation.
    std::optional<AnyValue> EvalToValue();
    // The decoded call that is evaluated, or null for a value that stays the same.
    const Operand* Tree() const { return call_; }
    const AnyValue& Argument() const { return argument_; }

private:
    AnyValue argument_;
    const Operand* call_ = nullptr;
    Value value_;
    Bytes packed_;
};

template <>
struct Parameter<Condition> {
    static constexpr ValueShape kShape{kExpressionType};
    static Condition Fetch(const Call& call, int index) { return Condition(call[index]); }
};

template <>
struct Parameter<Expression> {
    static constexpr ValueShape kShape{kExpressionType, kArgGivesValue};
    static Expression Fetch(const Call& call, int index) { return Expression(call[index]); }
};

}  // namespace corl
