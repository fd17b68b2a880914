// Texts, records and parameters that more than one name reaches, held against the same program written with another
// library's copy of the commands: a change made through one name shows through the names that share the place and
// never through a copy, alike on the short roads and the general one.
#include <gtest/gtest.h>

#include "support/agreement.h"
#include "support/program.h"

namespace corl::test {
namespace {

constexpr Id kMultiply = 15, kAdd = 19, kSubtract = 20, kAssign = 52, kLength = 76, kLeft = 77, kToUpper = 84,
             kRepeat = 98;

// Writes `make` once for our commands and once for the copy's, and expects both to show the same.
template <class Make>
void ExpectAgree(Program& program, const Block& setUp, Make make) {
    const int copy = program.AddLibrary(program.libraries[0].first);
    ExpectBlocksAgree(program, setUp, make(std::uint16_t{0}), make(static_cast<std::uint16_t>(copy)));
}

// A text joined onto itself, directly and through references that name it or a copy that shares it.
TEST(Aliases, TextsJoinedOntoThemselvesLeaveTheirCopiesAlone) {
    Program program;
    RecordType& card = program.AddRecordType();
    const Id label = card.Member(kTextType);
    const Expr text = program.Global(kTextType), copy = program.Global(kTextType),
               texts = program.Global(kTextType, {2}), held = program.Global(card.type),
               other = program.Global(card.type), pass = program.Global(kIntType);
    ExpectAgree(program, {Set(text, "ab"), Set(texts[1], "cd"), Set(held.Member(label), "中e")}, [&](std::uint16_t l) {
        const auto join = [l](const std::vector<Expr>& parts) { return CallRecord(kAdd, l, parts); };
        const auto left = [l](const Expr& of, const Expr& count) { return CallRecord(kLeft, l, {of, count}); };
        Sub& both = program.AddSub();
        const Expr q = both.Param(kTextType, kByRef), r = both.Param(kTextType, kByRef);
        both.Body({Set(q, join({q, r})), Set(r, join({r, "z", q})), Print(q, r)});
        Sub& twice = program.AddSub(kIntType);
        const Expr t = twice.Param(kTextType, kByRef);
        twice.Body({Set(t, join({t, t})), Return(CallRecord(kLength, l, {t}))});
        return std::vector<Block>{
            {Set(copy, text), Set(text, join({text, "x"})), Print(text, copy)},
            {Count(5, pass, Set(text, join({text, text}))), Print(text, CallRecord(kLength, l, {text}))},
            {Set(copy, text), Count(3, pass, Set(text, join({text, "x", text}))), Print(text, copy)},
            {Set(copy, text), Set(text, join({"y", text, text})), Print(text, copy)},
            {Set(copy, text), Count(4, pass, Set(text, join({text, left(text, 2)}))), Print(text, copy)},
            {Set(copy, text), both(text, text), Print(text, copy)},
            {Set(copy, text), both(text, copy), Print(text, copy)},
            {Set(copy, texts[1]), both(texts[1], texts[1]), Print(texts[1], copy)},
            {Set(other, held), both(held.Member(label), held.Member(label)), Print(held.Member(label)),
             Print(other.Member(label))},
            {Set(other, held), Set(held.Member(label), join({held.Member(label), held.Member(label)})),
             Print(held.Member(label), other.Member(label))},
            {Set(copy, text), Print(twice(text), twice(text)), Print(text, copy)},
            {Set(copy, texts[1]), Print(join({twice(texts[1]), texts[1]})), Print(copy)},
            {Set(texts[2], texts[1]), Count(3, pass, Print(twice(texts[pass % 2 + 1]))), Print(texts[1], texts[2])},
        };
    });
}

// Joins into a text target of parts of each kind: literals, variables, elements, members, calls of ours that give a
// short text or a long one, and calls of subroutines, which may change or replace the target. The target's own text
// comes first, again among the later parts before or after a call, shared with a copy, or not at all; texts are empty
// or long, and a join of five parts is the general road's. Each join shows what the copy's commands join, leaves the
// copy as it was, and one with a part that is no text fails as the command does.
TEST(Aliases, JoinsOfEachKindOfPartIntoATextAgree) {
    Program program;
    RecordType& card = program.AddRecordType();
    const Id label = card.Member(kTextType);
    const Expr text = program.Global(kTextType), copy = program.Global(kTextType), empty = program.Global(kTextType),
               texts = program.Global(kTextType, {2}), held = program.Global(card.type),
               lengthy = program.Global(kTextType), pass = program.Global(kIntType);
    const Block setUp = {Set(text, "ab"), Set(texts[1], "cd"), Set(held.Member(label), "中e"),
                         Set(lengthy, Cmd("取重复文本", 30, "xyz"))};
    ExpectAgree(program, setUp, [&](std::uint16_t l) {
        const auto join = [l](const std::vector<Expr>& parts) { return CallRecord(kAdd, l, parts); };
        const auto upper = [l](const Expr& of) { return CallRecord(kToUpper, l, {of}); };
        const auto repeated = [l](int times, const Expr& of) { return CallRecord(kRepeat, l, {times, of}); };
        const auto length = [l](const Expr& of) { return CallRecord(kLength, l, {of}); };
        Sub& word = program.AddSub(kTextType);
        word.Body(Return("w"));
        Sub& grows = program.AddSub(kTextType);
        grows.Body({Set(text, join({text, "!"})), Return("g")});
        Sub& replaces = program.AddSub(kTextType);
        replaces.Body({Set(text, "new"), Return("r")});
        Sub& raises = program.AddSub(kTextType);
        raises.Body({Set(text, upper(text)), Return("u")});
        return std::vector<Block>{
            {Count(2, pass, Set(text, join({text, raises()}))), Print(text)},
            {Count(3, pass, Set(text, join({upper("q"), text, text}))), Print(text)},
            {Set(copy, text), Set(text, join({word(), text})), Print(text, copy)},
            {Set(texts[1], join({texts[1], text, grows(), text})), Print(texts[1], text)},
            {Count(2, pass, Set(text, join({text, "-", replaces(), text}))), Print(text)},
            {Set(copy, text), Count(2, pass, Set(text, join({text, word(), "a", text, upper(copy)}))),
             Print(text, copy)},
            {Count(3, pass, Set(text, join({text, "-", word()}))), Print(text)},
            {Set(text, join({text, upper(texts[1]), held.Member(label)})), Print(text)},
            {Set(copy, text), Count(3, pass, Set(text, join({text, upper(text), text}))), Print(text, copy)},
            {Set(copy, text), Count(3, pass, Set(text, join({text, word(), empty}))), Print(text, copy)},
            {Count(3, pass, Set(text, join({empty, text, upper(empty)}))), Print(text)},
            {Count(3, pass, Set(text, join({text, repeated(20, "ab"), lengthy}))), Print(length(text), text)},
            {Set(texts[2], join({upper(held.Member(label)), texts[1], text})), Print(texts[2])},
            {Set(held.Member(label), join({held.Member(label), grows(), text})), Print(held.Member(label), text)},
            {Set(copy, texts[1]), Set(texts[1], join({texts[1], upper(copy), word()})), Print(texts[1], copy)},
            {Set(text, join({text, grows(), text})), Print(text)},
            {Set(lengthy, join({lengthy, upper(lengthy), lengthy})), Print(length(lengthy))},
            {Set(copy, text), Set(text, join({text, upper("z"), 5})), Print(text, copy)},
        };
    });
}

// Records copied whole keep their members apart; members written through a reference reach the record that the
// reference names, and a record replaced under a reference is the one written afterwards.
TEST(Aliases, RecordsCopiedAndReplacedUnderReferencesAgree) {
    Program program;
    RecordType& point = program.AddRecordType();
    const Id x = point.Member(kDoubleType), n = point.Member(kIntType), name = point.Member(kTextType);
    const Expr here = program.Global(point.type), there = program.Global(point.type),
               points = program.Global(point.type, {2}), pass = program.Global(kIntType);
    const Block setUp = {Set(here.Member(x), 1.5),   Set(here.Member(n), 2),  Set(here.Member(name), "h"),
                         Set(there.Member(x), -4.0), Set(there.Member(n), 7), Set(there.Member(name), "t")};
    ExpectAgree(program, setUp, [&](std::uint16_t l) {
        const auto add = [l](const Expr& a, const Expr& b) { return CallRecord(kAdd, l, {a, b}); };
        Sub& moved = program.AddSub();
        const Expr value = moved.Param(kDoubleType, kByRef), count = moved.Param(kIntType, kByRef);
        moved.Body({Set(value, add(value, 1)), Set(here, there), Set(value, add(value, 10)),
                    Set(count, CallRecord(kMultiply, l, {count, 3})), Print(value, count)});
        Sub& whole = program.AddSub();
        const Expr record = whole.Param(point.type);
        whole.Body({Set(record.Member(x), add(record.Member(x), 0.25)), Set(record.Member(name), "w"),
                    Set(points[1], record), Set(record.Member(n), add(record.Member(n), 1))});
        return std::vector<Block>{
            {Set(there, here), Set(here.Member(x), add(here.Member(x), 1)),
             Set(here.Member(name), add(here.Member(name), "!")), Print(here.Member(x), there.Member(x)),
             Print(here.Member(name), there.Member(name))},
            {Set(points[2], here), Count(3, pass, Set(here.Member(n), add(here.Member(n), pass))),
             Print(points[2].Member(n), here.Member(n))},
            {moved(here.Member(x), here.Member(n)), Print(here.Member(x), here.Member(n), there.Member(x))},
            {moved(points[1].Member(x), here.Member(n)), Print(points[1].Member(x), here.Member(n))},
            {whole(here), Print(here.Member(x), here.Member(name), here.Member(n)), Print(points[1].Member(n)),
             Print(points[1].Member(x))},
            {Set(points[2], here), whole(points[2]), Print(points[2].Member(n), here.Member(n), points[1].Member(n))},
        };
    });
}

// A statement whose value calls a subroutine that changes what the statement stores into or reads: the text joined
// onto, the index of the element, the array, the record. The assignment of the copy's commands finds its target and
// reads its operands in their order, and so must ours.
TEST(Aliases, CallsThatChangeTheirStatementsTargetAgree) {
    Program program;
    RecordType& card = program.AddRecordType();
    const Id label = card.Member(kTextType), count = card.Member(kIntType), real = card.Member(kDoubleType);
    const Expr text = program.Global(kTextType), at = program.Global(kIntType), whole = program.Global(kIntType),
               fraction = program.Global(kDoubleType), wide = program.Global(kLongType),
               ints = program.Global(kIntType, {3}), texts = program.Global(kTextType, {3}),
               held = program.Global(card.type), other = program.Global(card.type), pass = program.Global(kIntType);
    const Block setUp = {Set(text, "ab"),
                         Set(at, 1),
                         Set(whole, 5),
                         Set(fraction, 1.5),
                         Set(wide, Long(7)),
                         Set(ints[1], 10),
                         Set(ints[2], 20),
                         Set(ints[3], 30),
                         Set(texts[1], "p"),
                         Set(texts[2], "q"),
                         Set(texts[3], "r"),
                         Set(held.Member(label), "h"),
                         Set(held.Member(count), 4),
                         Set(held.Member(real), 0.5),
                         Set(other.Member(label), "o"),
                         Set(other.Member(count), 9),
                         Set(other.Member(real), 8.25)};
    ExpectAgree(program, setUp, [&](std::uint16_t l) {
        const auto add = [l](const Expr& a, const Expr& b) { return CallRecord(kAdd, l, {a, b}); };
        const auto assign = [l](const Expr& target, const Expr& value) {
            return Block(CallRecord(kAssign, l, {target, value}));
        };
        // Each changes something and gives a text or a number.
        Sub& grows = program.AddSub(kTextType);
        grows.Body({Set(text, add(text, "X")), Set(texts[1], add(texts[1], "X")),
                    Set(held.Member(label), add(held.Member(label), "X")), Return("Y")});
        Sub& moves = program.AddSub(kIntType);
        moves.Body({Set(at, add(at, 1)), Return(100)});
        Sub& shrinks = program.AddSub(kIntType);
        shrinks.Body({Cmd("重定义数组", ints, false, 1), Cmd("重定义数组", texts, false, 1), Return(7)});
        Sub& replaces = program.AddSub(kIntType);
        replaces.Body({Set(held, other), Return(3)});
        Sub& bumps = program.AddSub(kIntType);
        bumps.Body(
            {Set(whole, add(whole, 1000)), Set(fraction, add(fraction, 1000)), Set(wide, add(wide, 1000)), Return(1)});
        Sub& movesText = program.AddSub(kTextType);
        movesText.Body({Set(at, add(at, 1)), Return("M")});
        return std::vector<Block>{
            {assign(text, add(text, grows())), Print(text)},
            {assign(text, add(add(text, grows()), text)), Print(text)},
            {Count(3, pass, assign(text, add(text, grows()))), Print(text)},
            {assign(texts[1], add(texts[1], grows())), Print(texts[1])},
            {assign(held.Member(label), add(held.Member(label), grows())), Print(held.Member(label))},
            {assign(ints[at], moves()), Print(ints[1], ints[2], at)},
            {assign(ints[at], add(ints[at], moves())), Print(ints[1], ints[2], at)},
            {assign(texts[at], add(texts[at], movesText())), Print(texts[1], texts[2], at)},
            {Set(at, 2), assign(ints[at], shrinks()), Print(ints[1])},
            {Set(at, 2), assign(ints[at], add(ints[at], shrinks())), Print(ints[1])},
            {Set(at, 2), assign(texts[at], add(texts[at], movesText())), Print(texts[2], texts[3])},
            {assign(held.Member(count), replaces()), Print(held.Member(count), other.Member(count))},
            {assign(held.Member(real), add(held.Member(real), replaces())), Print(held.Member(real))},
            {assign(held.Member(count), add(held.Member(count), replaces())), Print(held.Member(count))},
            {assign(whole, add(whole, bumps())), Print(whole)},
            {assign(whole, add(bumps(), whole)), Print(whole)},
            {assign(fraction, add(fraction, bumps())), Print(fraction)},
            {assign(wide, add(wide, bumps())), Print(wide)},
            {assign(wide, CallRecord(kSubtract, l, {bumps(), wide})), Print(wide)},
            {Count(2, pass, assign(whole, add(add(whole, bumps()), whole))), Print(whole)},
        };
    });
}

}  // namespace
}  // namespace corl::test
