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

int ResolveFieldArg(const CDbTable& table, const AnyValue& argument) {
    if (argument.Is(kTextType)) return table.FindFieldIndex(argument.AsText());
    if (!argument.IsNumber()) throw CommandFailure(kErrTypeMismatch);
    const int position = argument.AsInt();
    return position >= 1 && position <= table.FieldCount() ? position - 1 : -1;
}

ByteView ValueForField(const DbFieldDesc& field, const AnyValue& value, Bytes& buffer) {
    DbRequire(!value.isArray, kDbTypeMismatch);
    return ConvertForField(value.type, DbFieldTypeToDataType(field.type), value.AsBytes(), buffer);
}

DbCondition ToDbCondition(const std::optional<Condition>& condition) {
    if (!condition) return {};
    return [condition = *condition] {
        const std::optional<bool> truth = condition.EvalCondition();
        DbRequire(truth.has_value(), kDbExpressionFailed);
        return *truth;
    };
}

AnyValue Evaluate(Expression& expression) {
    const std::optional<AnyValue> value = expression.EvalToValue();
    DbRequire(value.has_value(), kDbExpressionFailed);
    return *value;
}

double EvaluateNumber(Expression& expression) {
    const AnyValue value = Evaluate(expression);
    RequireExpressionType(value.IsNumber());
    return value.AsDouble();
}

DateTime EvaluateDate(Expression& expression) {
    const AnyValue value = Evaluate(expression);
    RequireExpressionType(value.Is(kDateTimeType));
    return value.AsDate();
}

}  // namespace corl
