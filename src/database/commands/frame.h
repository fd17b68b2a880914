// What the database commands share: the run's tables, its last database error, and their kinds of argument.
#pragma once

#include "database/commands/record_formula.h"
#include "database/table_list.h"
#include "frame/command.h"
#include "runtime/deferred.h"
#include "runtime/run_context.h"

namespace corl {

inline CDbTableList& OpenTables() { return CurrentRun().Resource<CDbTableList>(); }

// Makes the code that the work throws or answers the run's last database error. True when that is 0.
template <class Work>
bool ReturnDbSuccess(Work&& work) {
    return (CurrentRun().LastDbError = DbAttempt(kDbUnknown, work)) == kDbOk;
}

// The same for work on the current table, which stays alive even when an event handler closes it.
template <class Work>
bool OnCurrentTable(Work&& work) {
    const CDbTableList::Table table = OpenTables().Current();
    if (!table) return ReturnDbSuccess([] { return kDbNoCurrentTable; });
    return ReturnDbSuccess([&] { return std::invoke(work, *table); });
}

// The command that is just one operation of the current table.
template <auto Operation>
bool TableOperation() {
    return OnCurrentTable(Operation);
}

// What the work finds out about the current table; the type's empty value when that fails.
template <class Work>
auto AskCurrentTable(Work&& work) {
    std::remove_cvref_t<std::invoke_result_t<Work, CDbTable&>> answer{};
    OnCurrentTable([&](CDbTable& table) { answer = std::invoke(work, table); });
    return answer;
}

// An argument that is a text or an array of texts.
struct Texts {
    std::vector<std::string_view> items;
};

template <>
struct Parameter<Texts> {
    static constexpr ValueShape kShape{kTextType, kArgArrayOrNot};
    static Texts Fetch(const Call& call, int index) { return {call[index].AsTexts()}; }
};

using FieldRange = Rest<std::optional<Texts>>;

// The fields that the arguments name, each once; all fields when they name none.
std::vector<int> CollectCopyFields(const CDbTable& table, const FieldRange& range);

// The field that an argument names or numbers from 1, or -1. An argument of another type ends the command.
int ResolveFieldArg(const CDbTable& table, const AnyValue& argument);

// A value's bytes in the field's own type. Throws kDbTypeMismatch when it has none there.
ByteView ValueForField(const DbFieldDesc& field, const AnyValue& value, Bytes& buffer);

// The condition and the expressions of one command, evaluated for each record that the current table presents.
// They are compiled together, once, when each of them can be (record_formula.h), and otherwise all evaluated by the
// interpreter; a record that a formula cannot finish is evaluated by the interpreter as well.
class RecordEvaluation {
public:
    explicit RecordEvaluation(std::optional<Condition> condition, std::vector<Expression> expressions = {});
    RecordEvaluation(const RecordEvaluation&) = delete;

    // True when the evaluation runs no code of the program: everything was compiled, or needs no evaluation.
    bool RunsNoCode() const { return runsNoCode_; }
    // Empty when there is no condition.
    DbCondition Filter();
    // These throw kDbExpressionFailed. A value is valid until its expression is evaluated again.
    AnyValue Value(std::size_t expression);
    // A value that is no number, or no date, is a run-time error as well as kDbExpressionType.
    double Number(std::size_t expression);
    DateTime Date(std::size_t expression);

private:
    struct Part {
        std::optional<RecordFormula> formula;
        FormulaValue value;
        std::string text;
    };

    // The record that the formulas read, while it is presented and its table is current.
    ByteView Record() const;

    const CDbTableList& tables_;
    const CDbTable* table_;
    std::optional<Condition> condition_;
    std::vector<Expression> expressions_;
    Part conditionPart_;
    std::vector<Part> parts_;
    bool runsNoCode_ = false;
};

// Rows of arguments that several commands have.
inline constexpr ArgumentRow kFieldRow{"字段名称或位置", "文本表示字段的名称，数值表示字段从 1 开始的位置。"};
inline constexpr ArgumentRow kConditionRow{"记录条件",
                                           "对每条记录计算一次，只处理结果为真的记录；省略则处理全部记录。"};
inline constexpr ArgumentRow kFieldRangeRow{"字段范围",
                                            "字段名称或名称的数组；不存在的名称被跳过，一个也没有则为全部字段。"};

}  // namespace corl
