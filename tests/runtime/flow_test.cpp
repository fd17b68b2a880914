#include <gtest/gtest.h>

#include "corl/services.h"
#include "frame/conversions.h"
#include "support/form.h"
#include "support/probe.h"

namespace corl::test {
namespace {

int Host(int service, auto p1, auto p2) { return Probe().host(service, (Word)p1, (Word)p2); }

// A command of ours by its name, or of the library numbered `library` that copies them.
Expr Of(std::uint16_t library, const char* name, const std::vector<Expr>& arguments) {
    for (int index = 0; index < Description().commandCount; ++index) {
        if (std::strcmp(Description().commands[index].name, name) == 0) return CallRecord(index, library, arguments);
    }
    return CallCommand(name, arguments);
}

TEST(Flow, BuilderEncodesTheKnownSizes) {
    Program program;
    const Expr x = program.Global(kIntType), y = program.Global(kIntType);
    EXPECT_EQ(Block(CallRecord(0, 0xFFFF, {})).code.size(), 19u);
    EXPECT_EQ(ArrayOf({1, 2, 3}).Code().size(), 29u);
    EXPECT_EQ(x[1][2].Code().size(), 1 + 18u);
    const Bytes body = IfElse(x > 1, Set(y, 2), Set(y, 3)).code;
    ASSERT_EQ(body.size(), 126u);
    EXPECT_EQ((Bytes{body[0], body[18], body[54], body[89], body[90], body[125]}), ToBytes(AsBytes("k!jPjr")));
}

TEST(Flow, BranchesSkipNestedBlocks) {
    Program program;
    const Expr i = program.Global(kIntType);
    const Outcome outcome = program.Run(Count(
        3, i,
        {
            IfElse(i == 1, IfElse(false, Print("a"), Print("b")), IfElse(i == 2, Print("c"), If(true, Print("d")))),
            Switch({{i == 1, Switch({{false, Print("e")}}, Print("f"))}, {i == 2, Print("g")}},
                   If(false, If(true, Print("h")))),
        }));
    EXPECT_EQ(Summary(outcome), R"("b" "f" "c" "g" "d")");
}

// A variable of each number type counts alike, whether it is a global, an element or a member of records.
TEST(Flow, LoopsCountAlikeWhateverTheirVariable) {
    enum Place { Global, Element, Member };
    for (const TypeCode type : {kIntType, kDoubleType, kShortType, kLongType, kFloatType})
        for (const Place place : {Global, Element, Member}) {
            Program program;
            RecordType& record = program.AddRecordType();
            const Id member = record.Member(type);
            const Expr at = program.Global(kIntType);
            const Expr variable = place == Global    ? program.Global(type)
                                  : place == Element ? program.Global(type, {3})[at]
                                                     : program.Global(record.type).Member(member);
            const Expr shown = program.Global(kIntType), passes = program.Global(kIntType);
            const Block show{Set(shown, variable), Print(shown)};
            const Outcome outcome = program.Run({
                Set(at, 2),
                Count(3, variable, show),
                show,
                Count(-1, variable, show),
                show,
                For(10, 1, -3, variable, {If(variable == 7, Cmd("到循环尾")), show}),
                show,
                For(1, 9, 0, variable, {Repeat(5, Cmd("跳出循环")), show, Cmd("跳出循环")}),
                Set(passes, 5),
                Count(passes, variable, {Set(passes, 2), Set(variable, 50)}),
                show,
            });
            EXPECT_EQ(Summary(outcome), "1 2 3 4 1 10 4 1 -2 1 51") << std::hex << type << " " << place;
        }
}

// A bound or step that a float, a double or a long holds, in a variable or a member, is cut to an int on each pass,
// after the body has changed it; a double or a long beyond the ints keeps the low bits of its whole number, which a
// float that large has none of.
TEST(Flow, WideBoundsAreCutOnEachPass) {
    enum Place { Local, Global, Member };
    for (const TypeCode type : {kFloatType, kDoubleType, kLongType})
        for (const Place place : {Local, Global, Member}) {
            Program program;
            RecordType& record = program.AddRecordType();
            const Id member = record.Member(type);
            Sub& main = program.Main();
            const Expr bound = place == Local    ? main.Local(type)
                               : place == Global ? program.Global(type)
                                                 : main.Local(record.type).Member(member);
            const Expr i = main.Local(kIntType);
            const Outcome outcome = program.Run({
                Set(bound, 5.75),
                For(1, bound, 1, i, {Print(i), If(i == 2, Set(bound, bound + 2))}),
                Set(bound, -3.5),
                For(10, 1, bound, i, Print(i)),
                Set(bound, 4294967301.5),
                For(1, bound, 2, i, Print(i)),
                Set(bound, -0.5),
                For(0, bound, -1, i, Print(i)),
            });
            EXPECT_EQ(Summary(outcome),
                      type == kFloatType ? "1 2 3 4 5 6 7 10 7 4 1 0" : "1 2 3 4 5 6 7 10 7 4 1 1 3 5 0")
                << std::hex << type << " " << place;
        }
}

// A loop's element is found again on each pass, by the index that the body moves, even at the head that ends the loop,
// and in the array that the body redefines; one that leaves its array, or holds no number, stops the program as the
// loop's command does.
TEST(Flow, ALoopsElementIsFoundOnEachPass) {
    Program program;
    RecordType& record = program.AddRecordType();
    const Id name = record.Member(kTextType);
    const Expr cells = program.Global(kFloatType, {4}), at = program.Global(kIntType),
               marks = program.Global(kIntType, {2});
    const Expr texts = program.Global(kTextType, {2}), holder = program.Global(record.type);
    const std::pair<Block, const char*> cases[] = {
        {{Set(at, 1), Count(3, cells[at], Set(at, at + 1)), Print(cells[1], cells[2], cells[3], cells[4])},
         "1f 1f 1f 1f"},
        {{Set(at, 2), For(-7, 20, 9, cells[at], Set(at, 5 - at)), Print(cells[1], cells[2], cells[3], cells[4])},
         "0f 11f 18f 0f"},
        {{Set(marks[1], 7), Count(4, marks[2], Cmd("重定义数组", marks, true, 9)), Print(marks[1], marks[2])}, "7 5"},
        {{For(1, 7.5, 3, marks[1], Cmd("重定义数组", marks, true, 300)), Print(marks[1], marks[2])}, "10 0"},
        {{Set(at, 3), Count(3, cells[at], Set(at, at + 1))}, "error 20063"},
        {{Count(3, marks[2], Cmd("重定义数组", marks, false, 1))}, "error 20063"},
        {{Count(2, texts[1], {})}, "error 20050"},
        {{Count(2, holder.Member(name), {})}, "error 20050"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Summary(program.Run(cases[i].first, {.mayFail = true})), cases[i].second) << "case " << i;
}

// Each pass of a do loop starts at its head again, a nested one's too, whether the pass before it went on, broke out
// of the inner loop or skipped to its tail.
TEST(Flow, ConditionalLoopsTestAtTheirOwnEnd) {
    Program program;
    const Expr i = program.Global(kIntType);
    Sub& nested = program.AddSub();
    const Expr total = nested.Local(kIntType), j = nested.Local(kIntType), k = nested.Local(kIntType);
    nested.Body({DoWhile({Set(j, 0), Set(k, k + 1),
                          DoWhile({Set(j, j + 1), If(j == k, Cmd("跳出循环")), Set(total, total + 10)}, j < 3),
                          If(k == 2, Cmd("到循环尾")), Set(total, total + j)},
                         k < 4),
                 Print(total, j, k)});
    const Outcome outcome = program.Run({
        Cmd("跳出循环"),
        Cmd("到循环尾"),
        While(i < 2, {Set(i, i + 1), Print(i)}),
        DoWhile({Set(i, i + 1), If(i < 4, Cmd("到循环尾")), Print(i)}, i < 5),
        DoWhile(Print(0), false),
        nested(),
    });
    EXPECT_EQ(Summary(outcome), "1 2 4 5 0 67 3 4");
}

// What another library's command sees of the statement that calls it, after a chain of statements of numbers,
// conditions, loops, texts and members that the interpreter runs on its own roads: the offset of that statement and
// the loop on top of the loop stack (its head's offset and its pass). The statements that call it hold it in each of
// the places that have a road of their own: a call alone, a subroutine's argument in a call, an assignment, a
// calculation, a join, an edit of an array, a condition, a loop's head, a 返回 in a subroutine and a loop's body. Each
// body is held against the offsets that the image lays its statements at, and against the same body with every
// operation of ours a call of another library's copy, which only the general road runs.
TEST(Flow, ACommandSeesTheOffsetOfTheStatementThatCallsIt) {
    Program program;
    const auto copy = static_cast<std::uint16_t>(program.AddLibrary(program.libraries[0].first));
    RecordType& record = program.AddRecordType();
    const Id number = record.Member(kIntType), name = record.Member(kTextType);
    const Expr i = program.Global(kIntType), j = program.Global(kIntType), k = program.Global(kIntType),
               m = program.Global(kIntType), at = program.Global(kIntType), d = program.Global(kDoubleType),
               w = program.Global(kLongType), text = program.Global(kTextType), word = program.Global(kTextType),
               ints = program.Global(kIntType, {3}), held = program.Global(record.type),
               list = program.Global(kIntType, {0});
    Sub& twice = program.AddSub(kIntType);
    twice.Body(Return(twice.Param(kIntType) * 2));

    std::vector<std::string> seen;
    const auto watched = [&](const Expr& value) {
        return Serve(
            [&](void* arguments, void* result) {
                auto& entry = *reinterpret_cast<CallStackEntry*>(Host(SvcGetCallEntry, 0, 0));
                const auto& loops = *static_cast<const BufferLayout*>(entry.loopStack);
                std::string line = std::to_string(entry.nextOffset - 1);
                if (loops.length >= 8) {
                    const auto* top = reinterpret_cast<const std::int32_t*>(loops.data + loops.length) - 2;
                    line += Format(" in %d:%d", top[0], top[1]);
                }
                seen.push_back(line);
                ArgRequest request{arguments};
                Host(SvcGetArg, 0, &request);
                return Host(SvcSetResult, result, &request.value);
            },
            {value});
    };

    const Block setUp = {Set(at, 2), Set(text, "ab"), Set(w, Long(1LL << 40))};
    const int before = static_cast<int>(setUp.code.size());
    struct Row {
        Block statement;
        int offset;  // where the command is to find itself
    };
    const auto make = [&](std::uint16_t library) {
        const auto op = [&](const char* command, std::vector<Expr> operands) { return Of(library, command, operands); };
        const auto set = [&](const Expr& target, const Expr& value) { return Block(op("赋值", {target, value})); };
        const Block chain = {
            set(i, op("相加", {i, 1})),
            set(d, op("相加", {op("相乘", {d, 0.5}), i})),
            set(ints[at], op("相减", {i, j})),
            set(held.Member(number), op("相加", {held.Member(number), ints[at]})),
            set(w, op("相减", {w, i})),
            If(op("大于", {i, j}), set(j, op("相加", {j, 1}))),
            Count(2, k, set(d, op("相加", {d, k}))),
            set(word, text),
            set(held.Member(name), word),
            IfElse(op("等于", {word, held.Member(name)}), set(k, op("相加", {k, 1})), set(k, op("相减", {k, 1}))),
            While(op("小于", {k, 5}), set(k, op("相加", {k, 2}))),
        };
        const int after = static_cast<int>(chain.code.size());
        const auto inMain = [&](const Block& statement) { return Row{{chain, statement}, before + after}; };
        Sub &returnsCall = program.AddSub(kIntType), &returnsSum = program.AddSub(kIntType);
        for (Sub* sub : {&returnsCall, &returnsSum}) {
            const Expr called = twice(watched(sub->Param(kIntType)));
            sub->Body({chain, Return(sub == &returnsCall ? called : op("相加", {called, 1}))});
        }
        const int head = static_cast<int>(Block(Cmd("计次循环首", 3, m)).code.size());
        return std::vector<Row>{
            inMain(watched(i)),
            inMain(twice(watched(i))),
            inMain(set(j, twice(watched(i)))),
            inMain(set(w, twice(watched(i)))),
            inMain(set(j, op("相加", {j, twice(watched(i))}))),
            inMain(set(w, op("相加", {w, twice(watched(i))}))),
            inMain(set(d, op("相减", {twice(watched(i)), d}))),
            inMain(set(j, op("相加", {op("相乘", {j, 2}), op("取文本长度", {watched(text)})}))),
            inMain(set(ints[at], twice(watched(i)))),
            inMain(set(held.Member(number), twice(watched(i)))),
            inMain(set(d, op("相加", {op("相乘", {watched(d), 2}), i}))),
            inMain(set(j, op("相加", {j, op("取文本长度", {watched(text)})}))),
            inMain(set(text, op("相加", {text, watched(word)}))),
            inMain(op("加入成员", {list, watched(i)})),
            inMain(If(op("大于", {twice(watched(i)), 0}), set(k, 1))),
            inMain(If(op("大于", {twice(watched(i)), twice(j)}), set(k, 1))),
            inMain(While(op("小于", {watched(k), 9}), set(k, op("相加", {k, 4})))),
            inMain(Count(twice(watched(1)), k, set(d, op("相加", {d, 1})))),
            {{chain, Count(3, m, {chain, Block(watched(m))})}, before + after + head + after},
            {returnsCall(i), after},
            {set(j, returnsSum(i)), after},
        };
    };
    const Block shown = Print(i, j, k, d, w, text, ints[at], held.Member(number), list);
    const std::vector<Row> quick = make(0), general = make(copy);
    for (std::size_t row = 0; row < quick.size(); ++row) {
        std::string outcome[2];
        std::vector<std::string> lines[2];
        for (const int road : {0, 1}) {
            const Row& run = (road == 0 ? quick : general)[row];
            seen.clear();
            outcome[road] = Summary(program.Run({setUp, run.statement, shown}, {.mayFail = true}));
            lines[road] = seen;
            EXPECT_FALSE(seen.empty()) << "row " << row;
            for (const std::string& line : seen) EXPECT_EQ(std::stoi(line), run.offset) << "row " << row;
        }
        EXPECT_EQ(outcome[0], outcome[1]) << "row " << row;
        EXPECT_EQ(lines[0], lines[1]) << "row " << row;
    }
}

TEST(Flow, MalformedBodiesAndMisusedCommandsAreErrors) {
    const auto cut = [](Block block) { return block.code.pop_back(), block; };
    const Expr text = Container(0x05000003, kTextType);
    const std::pair<Block, int> cases[] = {
        {cut(If(true, {})), 20066},
        {cut(IfElse(true, {}, {})), 20066},
        {cut(Switch({{true, {}}})), 20066},
        {Block::Encoded({'P'}), 20066},
        {cut(Print(1)), 20066},
        {Print(Expr::Encoded({99})), 20066},
        {Print(Embedded(kIntType, Bytes{1, 2}, {5})), 20066},
        {Print(Expr::Encoded({29, '8', 1, 0, 0, 5, '?', '7'})), 20021},
        {If(1, {}), 20026},
        {If(Omitted(), {}), 20003},
        {Repeat("3", {}), 20026},
        {Count(1, text, {}), 20050},
        {Repeat(1, Print(Cmd("跳出循环"))), 20014},
        {CallRecord(559, 0, {}), 20044},
        {CallRecord(0, 7, {}), 20044},
        {Cmd("取反", true, true), 20008},
        {CallRecord(215, 0, {}), 20045},
        {CallRecord(215, 0, {}, &text), 20046},
        {CallRecord(47, 0, {true}, &text), 20047},
        {{Cmd("结束"), Print(1)}, 20075},
    };
    for (const auto& [body, error] : cases) {
        Program program;
        ASSERT_EQ(program.Global(kTextType).Code(), text.Code());
        EXPECT_EQ(Summary(program.Run(body, {.mayFail = true})), "error " + std::to_string(error))
            << "case " << &body - &cases[0].first;
    }
}

// An object and a method must belong to one library, and the method to the object's type. Inside a window's module
// a method without an object is the window's.
TEST(Flow, AMethodOfAnotherLibraryOrTypeIsRefused) {
    enum Object { Record, Button, OwnWindow };
    const std::tuple<int, int, Object, const char*> cases[] = {
        {215, 0, Record, "error 20046"},                       // 取窗口句柄 of the other library's record
        {kProbeMethod, kProbeLibrary, Button, "error 20046"},  // the other library's method of a button
        {283, 0, Button, "error 20046"},                       // 画点, a method of the draw panel
        {283, 0, OwnWindow, "error 20046"},
        {215, 0, OwnWindow, "true"},
        {kProbePrint, kProbeLibrary, Record, "error 20047"},  // a command that is no method
    };
    for (const auto& [command, library, object, summary] : cases) {
        Program program;
        Form& form = program.AddForm();
        const FormUnit& button = form.Add("按钮");
        const Expr record = program.Global(LibraryType(kProbeLibrary, 0));
        const Expr& target = object == Record ? record : button;
        const Expr call = CallRecord(command, library, {}, object == OwnWindow ? nullptr : &target);
        const Sub& inside = form.AddSub().Body(Print(command == 215 ? call == form.Call("取窗口句柄") : call));
        EXPECT_EQ(Summary(program.Run({form.Load(), inside(), form.Call("销毁")}, {.mayFail = true})), summary)
            << "command " << command << " of " << object;
    }
}

}  // namespace
}  // namespace corl::test
