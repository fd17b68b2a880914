// Shapes that the interpreter's short roads may take, each held against the same program written with another
// library's copy of the commands, which the general road calls as it calls any library's: both must show the same,
// in the same types, or fail with the same error.
#include <gtest/gtest.h>

#include <limits>

#include "support/agreement.h"
#include "support/program.h"

namespace corl::test {
namespace {

constexpr Id kMultiply = 15, kDivide = 16, kAdd = 19, kSubtract = 20, kGreater = 41, kLength = 76, kBytesLength = 101;

// A call combined with a parameter of any type, by value and by reference, holding each number type, into that
// parameter, and a long combined with an int that a call gives about 2 to the 53rd and at the least long: the type
// that the parameter holds afterwards and the number are those of the commands.
TEST(ShortRoads, CallsCombinedIntoParametersOfAnyTypeAgreeWithTheCommands) {
    Program program;
    const int copy = program.AddLibrary(program.libraries[0].first);
    const Expr given = program.Global(kIntType), held = program.Global(kLongType), other = program.Global(kLongType);
    Sub& giving = program.AddSub(kIntType);
    giving.Body(Return(given));
    const std::int64_t kExact = std::int64_t{1} << 53;
    const Expr values[] = {7, 2.5, Long(kExact), Float(0.1f), Short(-3), Byte(200)};
    std::vector<Block> ours, copied;
    for (const Id operation : {kAdd, kSubtract, kMultiply, kDivide}) {
        for (const bool isCallFirst : {true, false}) {
            const auto make = [&](std::uint16_t library) {
                const auto combined = [&](const Expr& operand) {
                    return CallRecord(operation, library,
                                      isCallFirst ? std::vector{giving(), operand} : std::vector{operand, giving()});
                };
                Sub& byValue = program.AddSub();
                const Expr any = byValue.Param(kAnyType);
                byValue.Body({Set(any, combined(any)), Print(any)});
                Sub& byReference = program.AddSub();
                const Expr named = byReference.Param(kAnyType, kByRef);
                byReference.Body({Set(named, combined(named)), Print(named)});
                Block block;
                for (const Expr& value : values) block += byValue(value);
                block += {Set(held, Long(5)), byReference(held), Print(held)};
                for (const Expr& value : values) block += {Set(held, other + 0), byReference(value)};
                block += {Set(held, combined(other)), Print(held)};
                return block;
            };
            ours.push_back(make(0));
            copied.push_back(make(static_cast<std::uint16_t>(copy)));
        }
    }
    const std::pair<int, std::int64_t> numbers[] = {{1, kExact},
                                                    {-1, -kExact},
                                                    {3, kExact / 2},
                                                    {2147483647, -kExact + 5},
                                                    {-2147483647 - 1, std::numeric_limits<std::int64_t>::min()},
                                                    {2, std::numeric_limits<std::int64_t>::max()},
                                                    {0, 1LL << 40}};
    for (const auto& [call, wide] : numbers)
        ExpectBlocksAgree(program, {Set(given, call), Set(other, Long(wide))}, ours, copied);
}

// A text and a byte set by reference that a callee measures, given on by reference to another callee that measures
// them too and to itself in a recursion, bound in a loop from two places of the same records in turn, and measured
// after the callee shrinks the array whose element holds them: as the copy's commands measure them.
TEST(ShortRoads, PartsByReferenceGivenOnAreMeasuredWhereTheyLie) {
    Program program;
    const int copy = program.AddLibrary(program.libraries[0].first);
    RecordType& card = program.AddRecordType();
    const Id label = card.Member(kTextType), note = card.Member(kTextType), blob = card.Member(kByteSetType);
    RecordType& deck = program.AddRecordType();
    const Id top = deck.Member(card.type);
    const Expr single = program.Global(card.type), pile = program.Global(deck.type),
               cards = program.Global(card.type, {3}), names = program.Global(kTextType, {2}),
               word = program.Global(kTextType), total = program.Global(kIntType), pass = program.Global(kIntType);
    const auto make = [&](std::uint16_t library) {
        const auto length = [&](const Expr& text) { return CallRecord(kLength, library, {text}); };
        const auto size = [&](const Expr& bytes) { return CallRecord(kBytesLength, library, {bytes}); };
        Sub& inner = program.AddSub(kIntType);
        const Expr text = inner.Param(kTextType, kByRef), bytes = inner.Param(kByteSetType, kByRef);
        inner.Body(
            Return(CallRecord(kAdd, library, {CallRecord(kMultiply, library, {length(text), 10}), size(bytes)})));
        Sub& outer = program.AddSub(kIntType);
        const Expr passed = outer.Param(kTextType, kByRef), set = outer.Param(kByteSetType, kByRef),
                   depth = outer.Param(kIntType);
        outer.Body({Print(inner(passed, set)), Set(passed, CallRecord(kAdd, library, {passed, "中"})),
                    Print(inner(passed, set), length(passed)),
                    If(CallRecord(kGreater, library, {depth, 0}),
                       Print(outer(passed, set, CallRecord(kSubtract, library, {depth, 1})))),
                    Cmd("重定义数组", cards, false, 1),
                    Return(CallRecord(kAdd, library, {length(passed), size(set)}))});
        const Block refill = {Cmd("重定义数组", cards, false, 3), Set(cards[1], single), Set(cards[2], single),
                              Set(cards[3], single)};
        const Block cases[] = {
            {Print(outer(single.Member(label), single.Member(blob), 2)), Print(single.Member(label))},
            {Print(outer(pile.Member(top).Member(note), pile.Member(top).Member(blob), 1))},
            {Print(outer(word, single.Member(blob), 0)), Print(outer(names[2], pile.Member(top).Member(blob), 1))},
            {Print(outer(cards[2].Member(label), cards[1].Member(blob), 0))},
            {Print(outer(cards[3].Member(label), cards[2].Member(blob), 0))},
            {Set(total, 0),
             Count(4, pass,
                   {Set(total, total + inner(single.Member(label), single.Member(blob))),
                    Set(total, total + inner(single.Member(note), single.Member(blob))),
                    Set(single.Member(label), single.Member(label) + "ab"),
                    Set(total, total + inner(cards[pass % 3 + 1].Member(label), cards[1].Member(blob))),
                    Set(cards[2], pile.Member(top))}),
             Print(total)},
        };
        std::vector<Block> blocks;
        for (const Block& each : cases) {
            Block block = refill;
            block += each;
            blocks.push_back(block);
        }
        return blocks;
    };
    const std::vector<Block> ours = make(0), copied = make(static_cast<std::uint16_t>(copy));
    const Block setUp = {Set(single.Member(label), "红a"),
                         Set(single.Member(note), ""),
                         Set(single.Member(blob), Bytes{1, 2, 3}),
                         Set(pile.Member(top).Member(label), "x"),
                         Set(pile.Member(top).Member(note), "longer note"),
                         Set(pile.Member(top).Member(blob), Bytes{}),
                         Set(word, "abc"),
                         Set(names[2], "de")};
    ExpectBlocksAgree(program, setUp, ours, copied);
}

}  // namespace
}  // namespace corl::test
