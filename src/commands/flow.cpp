// Branches and loops. The interpreter runs their usual forms itself, by the same rules (Flow).
#include "frame/command.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

Frame& RunningCall() {
    Frame* frame = CurrentRun().interpreter.TopCall();
    if (!frame) throw CommandFailure(kErrBadRequest);
    return *frame;
}

// Moves the running subroutine to the statement that a rule answers.
template <class Rule>
void Follow(Rule rule) {
    Frame& frame = RunningCall();
    const Statement* running = frame.routine->body.At(frame.entry.nextOffset - 1);
    const Statement* next = rule(Flow(frame, running));
    if (next != running + 1) frame.entry.nextOffset = next->offset;
}

auto Adjusting(const std::optional<Variable>& variable) {
    return [&variable](int amount, bool isFirstPass) {
        if (variable) RequireService(isFirstPass ? SvcSetNumber : SvcAddToNumber, variable->designation, amount);
    };
}

// clang-format off
void Branch(bool condition) { Follow([=](Flow flow) { return flow.Branch(condition); }); }
void While(bool condition) { Follow([=](Flow flow) { return flow.While(condition); }); }
void Do() { While(true); }
void DoEnd(bool again) { Follow([=](Flow flow) { return flow.DoEnd(again); }); }
void LoopEnd() { Follow([](Flow flow) { return flow.LoopEnd(); }); }
void Continue() { Follow([](Flow flow) { return flow.Continue(); }); }
void Break() { Follow([](Flow flow) { return flow.Break(); }); }
// clang-format on

void Counter(int passes, std::optional<Variable> variable) {
    Follow([&](Flow flow) { return flow.Counter(passes, Adjusting(variable)); });
}

void For(int start, int target, int step, std::optional<Variable> variable) {
    Follow([&](Flow flow) { return flow.For(start, target, step, Adjusting(variable)); });
}

void Return(std::optional<AnyValue> value) {
    if (value) RequireService(SvcSetResult, RunningCall().entry.result, &*value);
}

// The interpreter ends the program once this has run.
void End() {}

constexpr std::uint32_t kBranchWord = 0x20003, kHeadWord = 0x30008, kTailWord = 0x3000B;
constexpr ArgumentRow kCondition{"条件", "决定走向的逻辑值。", DesignWord{0x30005}};

constexpr CommandTraits Head(BuiltIn kind) { return {.kind = kind, .designWord = kHeadWord}; }
constexpr CommandTraits Tail(BuiltIn kind) { return {.kind = kind, .flags = kCommandHidden, .designWord = kTailWord}; }

// clang-format off
const CommandSet kCommands{Category::Flow, {
    {0, "如果", "ife", "条件为真时执行前一部分，否则执行后一部分。", Implemented<Branch>, {kCondition},
     {.kind = BuiltIn::IfElse, .designWord = kBranchWord}},
    {1, "如果真", "if", "只在条件为真时执行其中的语句。", Implemented<Branch>, {kCondition},
     {.kind = BuiltIn::If, .designWord = kBranchWord}},
    {2, "判断", "switch", "执行第一个条件为真的分支；都不为真时执行默认部分。", Implemented<Branch>, {kCondition},
     {.kind = BuiltIn::Switch, .designWord = kBranchWord}},
    {3, "判断循环首", "while", "每一遍之前检查条件，为假时结束循环。", Implemented<While>, {kCondition}, Head(BuiltIn::While)},
    {4, "判断循环尾", "wend", "回到“判断循环首”。", Implemented<LoopEnd>, {}, Tail(BuiltIn::WhileEnd)},
    {5, "循环判断首", "DoWhile", "开始一个至少执行一遍的循环。", Implemented<Do>, {}, Head(BuiltIn::Do)},
    {6, "循环判断尾", "loop", "条件为真时回到“循环判断首”。", Implemented<DoEnd>, {kCondition}, Tail(BuiltIn::DoEnd)},
    {7, "计次循环首", "counter", "把其中的语句执行指定的遍数。", Implemented<Counter>,
     {{"循环次数", "每一遍之前都重新求值。"},
      {"已循环次数记录容器", "第一遍时为 1，此后每遍加 1。", Declared{kAnyNumberType}}}, Head(BuiltIn::Counter)},
    {8, "计次循环尾", "CounterLoop", "回到“计次循环首”。", Implemented<LoopEnd>, {}, Tail(BuiltIn::CounterEnd)},
    {9, "容器循环首", "for", "从起始值按递增值一步步走到目标值，每步执行一遍。", Implemented<For>,
     {{"容器起始值", "第一遍时的值。", Default{1}}, {"容器目标值", "越过它时循环结束。"},
      {"容器递增值", "每遍加上的数，可以为负。", Default{1}},
      {"循环容器", "随循环一同变化的容器。", Declared{kAnyNumberType}}}, Head(BuiltIn::For)},
    {10, "容器循环尾", "next", "回到“容器循环首”。", Implemented<LoopEnd>, {}, Tail(BuiltIn::ForEnd)},
    {11, "到循环尾", "continue", "略过这一遍余下的语句。", Implemented<Continue>, {},
     {.kind = BuiltIn::Continue, .designWord = 0x20010}},
    {12, "跳出循环", "break", "离开最里层的循环。", Implemented<Break>, {}, {.kind = BuiltIn::Break, .designWord = 0x20011}},
    {13, "返回", "return", "结束当前子程序。", Implemented<Return>, {{"返回到子程序调用处的值", "须符合子程序声明的类型。"}},
     {.kind = BuiltIn::Return, .designWord = 0x20013}},
    {14, "结束", "end", "结束整个程序。", Implemented<End>, {}, {.kind = BuiltIn::End}},
}};
// clang-format on

}  // namespace
}  // namespace corl
