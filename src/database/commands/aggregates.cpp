// Values computed over all records that meet a condition.
#include "database/commands/frame.h"

namespace corl {
namespace {

using Filter = std::optional<Condition>;

// Average needs both numbers from a single pass, so they are gathered together.
struct Total {
    double sum;
    int count;
};

// Scans the current table once, evaluating the expression for each record that passes the filter.
// If an evaluation throws halfway, the partial total is lost and AskCurrentTable answers with
// zeros, so a failure on the third record does not yield the sum of the first two.
Total AddUp(Expression& expression, const Filter& filter) {
    return AskCurrentTable([&](CDbTable& table) {
        RecordEvaluation evaluation(filter, {expression});
        Total total{};
        DbCheck(table.Scan(evaluation.Filter(), [&](ByteView) {
            total.sum += evaluation.Number(0);
            ++total.count;
        }));
        return total;
    });
}

double Sum(Expression expression, Filter filter) { return AddUp(expression, filter).sum; }

double Average(Expression expression, Filter filter) {
    const Total total = AddUp(expression, filter);
    // Without records this is 0 / 1 = 0 instead of a division by zero. Values 2, 4 and 9 give 15 /
    // 3 = 5.
    return total.sum / std::max(total.count, 1);
}

// The two overloads turn numbers and dates into doubles, so that Extreme can compare either with
// the same functor.
double Rank(double number) { return number; }
double Rank(DateTime date) { return ToLinearDays(date); }

// The first record with the extreme value becomes current.
template <class T, T (RecordEvaluation::*EvaluateAs)(std::size_t), class Outdoes>
T Extreme(Expression expression, Filter filter) {
    return AskCurrentTable([&](CDbTable& table) {
        RecordEvaluation evaluation(filter, {expression});
        T extreme{};
        // A negative position means that no record has been taken yet. The first one is therefore
        // accepted whatever its value: for the maximum of -5 and -2 the result is -2, not the
        // initial 0.
        int position = -1;
        DbCheck(table.Scan(evaluation.Filter(), [&](ByteView) {
            // Read before the expression is evaluated, since an interpreted expression can run
            // program code that moves the current record.
            const int record = table.CurrentRecord();
            const T value = (evaluation.*EvaluateAs)(0);
            // The comparison is strict, so among equal values the earliest record stays: for the
            // maximum of 4, 7, 7 it is the second.
            if (position < 0 || Outdoes()(Rank(value), Rank(extreme))) extreme = value, position = record;
        }));
        if (position >= 0) table.SetCurrentRecord(position);
        return extreme;
    });
}

int Count(Filter filter) {
    return AskCurrentTable([&](CDbTable& table) {
        // No expressions are passed, so the condition is all that gets evaluated.
        RecordEvaluation evaluation(filter);
        int count = 0;
        DbCheck(table.Scan(evaluation.Filter(), [&](ByteView) { ++count; }));
        return count;
    });
}

constexpr ArgumentRow kNumberRow{"计算表达式", "对每条记录计算一次，结果须为数值。"};
constexpr ArgumentRow kDateRow{"计算表达式", "对每条记录计算一次，结果须为日期时间。"};

// clang-format off
const CommandSet kCommands{Category::Database, {
    {370, "取平均值", "avg", "返回表达式在各记录上的平均值；没有记录时返回 0。", Implemented<Average>, {kNumberRow, kConditionRow}},
    {371, "求和", "sum", "返回表达式在各记录上的总和。", Implemented<Sum>, {kNumberRow, kConditionRow}},
    {372, "取最大值", "max", "返回表达式的最大值，并跳到第一条取得该值的记录。",
        Implemented<Extreme<double, &RecordEvaluation::Number, std::greater<>>>, {kNumberRow, kConditionRow}},
    {373, "取最小值", "min", "返回表达式的最小值，并跳到第一条取得该值的记录。",
        Implemented<Extreme<double, &RecordEvaluation::Number, std::less<>>>, {kNumberRow, kConditionRow}},
    {374, "取最大时间", "MaxTime", "返回表达式的最晚时间，并跳到第一条取得该值的记录。",
        Implemented<Extreme<DateTime, &RecordEvaluation::Date, std::greater<>>>, {kDateRow, kConditionRow}},
    {375, "取最小时间", "MinTime", "返回表达式的最早时间，并跳到第一条取得该值的记录。",
        Implemented<Extreme<DateTime, &RecordEvaluation::Date, std::less<>>>, {kDateRow, kConditionRow}},
    {376, "计算数目", "count", "返回符合条件的记录数，带删除标记的记录也算在内。", Implemented<Count>, {kConditionRow}},
}};
// clang-format on

}  // namespace
}  // namespace corl
