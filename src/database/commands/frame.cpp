/*
 * Resolves the arguments of the database commands into fields and evaluates their conditions and
 * expressions record by record. An evaluation first tries to compile all its trees against the
 * current table. During a scan the filter and the value functions read the presented record
 * through those formulas, and turn to the interpreter when a formula gives no result. It has to be
 * created while the table it serves is current, and it has to outlive the filter it hands out.
 */
#include "database/commands/frame.h"

#include <algorithm>
#include <numeric>

namespace corl {
namespace {

void RequireExpressionType(bool isSuitable) {
    if (!isSuitable) CurrentRun().errors.Raise(kErrTypeMismatch);
    DbRequire(isSuitable, kDbExpressionType);
}

}  // namespace

// Keeps the order in which the arguments name the fields and skips unknown names: "b", "a", "b" on
// a table with a and b gives {1, 0}. If all the names are unknown, the result is the whole table,
// the same as with no argument.
std::vector<int> CollectCopyFields(const CDbTable& table, const FieldRange& range) {
    std::vector<int> fields;
    for (const std::optional<Texts>& argument : range) {
        if (!argument) continue;
        for (const std::string_view name : argument->items) {
            const int field = table.FindFieldIndex(name);
            if (field >= 0 && !std::count(fields.begin(), fields.end(), field)) fields.push_back(field);
        }
    }
    if (fields.empty()) {
        fields.resize(table.FieldCount());
        std::iota(fields.begin(), fields.end(), 0);
    }
    return fields;
}

// Positions count from 1 and indexes from 0. With three fields, 3 gives 2, while 0 and 4 give -1.
int ResolveFieldArg(const CDbTable& table, const AnyValue& argument) {
    if (argument.Is(kTextType)) return table.FindFieldIndex(argument.AsText());
    if (!argument.IsNumber()) throw CommandFailure(kErrTypeMismatch);
    const int position = argument.AsInt();
    return position >= 1 && position <= table.FieldCount() ? position - 1 : -1;
}

// The result is a view, so the caller supplies the buffer and keeps both it and the value alive
// while reading. Arrays are refused before any conversion.
ByteView ValueForField(const DbFieldDesc& field, const AnyValue& value, Bytes& buffer) {
    DbRequire(!value.isArray, kDbTypeMismatch);
    return ConvertForField(value.type, DbFieldTypeToDataType(field.type), value.AsBytes(), buffer);
}

RecordEvaluation::RecordEvaluation(std::optional<Condition> condition, std::vector<Expression> expressions)
    : tables_(OpenTables()),
      table_(tables_.Current().get()),
      condition_(std::move(condition)),
      expressions_(std::move(expressions)),
      parts_(expressions_.size()) {
    // Under the debugger each command that the interpreter calls is a place to pause.
    bool isCompiled = table_ && !CurrentRun().interpreter.observer;
    // The first tree that cannot be compiled stops the compiling of those after it. A null tree
    // needs no formula and does not count as a failure.
    const auto compile = [&](const Operand* tree, Part& part) {
        if (isCompiled && tree) part.formula = RecordFormula::Compile(*tree, *table_);
        isCompiled = isCompiled && (!tree || part.formula);
    };
    if (condition_) compile(condition_->Tree(), conditionPart_);
    // Only a logical formula can serve as a filter; a condition of another type is left to the
    // interpreter.
    if (conditionPart_.formula && conditionPart_.formula->Type() != kLogicalType) isCompiled = false;
    for (std::size_t i = 0; i < parts_.size(); ++i) compile(expressions_[i].Tree(), parts_[i]);
    // A formula that gives way to the interpreter on a record still holds nothing but reads and operators.
    runsNoCode_ = isCompiled;
    if (isCompiled) return;
    // Formulas compiled before the failure are dropped too, so one command never mixes compiled
    // and uncompiled parts.
    conditionPart_.formula.reset();
    for (Part& part : parts_) part.formula.reset();
}

// Program code run by an evaluation can close the table or make another one current. The view is
// then empty, and the callers use the interpreter instead of a formula bound to the wrong table.
ByteView RecordEvaluation::Record() const {
    return tables_.Current().get() == table_ && table_->IsOpen() ? table_->PresentedRecord() : ByteView();
}

DbCondition RecordEvaluation::Filter() {
    if (!condition_) return {};
    // Captures this, so the condition must not be called after the evaluation is gone.
    return [this] {
        if (const ByteView record = Record(); conditionPart_.formula && !record.empty()) {
            if (const std::optional<bool> truth = conditionPart_.formula->Test(record)) return *truth;
        }
        const std::optional<bool> truth = condition_->EvalCondition();
        DbRequire(truth.has_value(), kDbExpressionFailed);
        return *truth;
    };
}

AnyValue RecordEvaluation::Value(std::size_t expression) {
    Part& part = parts_[expression];
    if (const ByteView record = Record(); part.formula && !record.empty()) {
        if (const std::optional<FormulaValue> value = part.formula->Evaluate(record)) {
            // Kept in the part because the returned value may refer to it. Each expression has its
            // own part, so evaluating one leaves the value of another intact.
            part.value = *value;
            return ToAnyValue(part.value, part.text);
        }
    }
    const std::optional<AnyValue> value = expressions_[expression].EvalToValue();
    DbRequire(value.has_value(), kDbExpressionFailed);
    return *value;
}

double RecordEvaluation::Number(std::size_t expression) {
    // Shortcut that avoids building an AnyValue for each record. A formula of another type skips
    // it and meets the type check below.
    const std::optional<RecordFormula>& formula = parts_[expression].formula;
    if (const ByteView record = Record(); formula && IsNumericType(formula->Type()) && !record.empty()) {
        if (const std::optional<double> number = formula->Number(record)) return *number;
    }
    const AnyValue value = Value(expression);
    RequireExpressionType(value.IsNumber());
    return value.AsDouble();
}

DateTime RecordEvaluation::Date(std::size_t expression) {
    const AnyValue value = Value(expression);
    RequireExpressionType(value.Is(kDateTimeType));
    return value.AsDate();
}

}  // namespace corl
