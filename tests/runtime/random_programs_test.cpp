// Random programs, each written twice from one seed: once with the commands of ours, which the interpreter runs on
// its own roads, and once with every operation a call of another library's copy of them, which it calls as it calls
// any library's. Both must print the same lines, in the same types, and fail with the same error at the same point.
//
// The statements of flow are ours in both; what they are given is found by either.
//
// CORL_RANDOM_PROGRAMS=3000 CORL_RANDOM_SEED=7 scripts/test RandomPrograms runs more of them from another seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

#include "frame/conversions.h"
#include "support/program.h"

namespace corl::test {
namespace {

// The commands by their numbers, so that each program can call them of either library.
enum : Id {
    // An entry without a value counts on from the one before it, so kAdd comes to 19 and kBitXor
    // to 51. An entry put in or taken out shifts each one after it up to the next that has a value
    // of its own, and the calls built from those would then name other commands.
    kMultiply = 15,
    kDivide,
    kWholeDivide,
    kRemainder,
    kAdd,
    kSubtract,
    kNegate,
    kSign,
    kAbsolute,
    kFloor,
    kTruncate,
    kRound,
    kPower,
    kSquareRoot,
    kEqual = 38,
    kNotEqual,
    kLess,
    kGreater,
    kLessOrEqual,
    kGreaterOrEqual,
    kNearlyEqual,
    kAnd,
    kOr,
    kNot,
    kBitNot,
    kBitAnd,
    kBitOr,
    kBitXor,
    kAssign = 52,
    kCount = 56,
    kAddMember = 59,
    kInsertMember,
    kRemoveMember,
    kLength = 76,
    kLeft,
    kRight,
    kMiddle,
    kFind = 82,
    kUpper = 84,
    kTextToNumber = 89,
    kToText,
    kTrim = 93,
    kRepeat = 98,
    kBytesLength = 101,
    kToBytes,
    kFromBytes,
    kBytesLeft,
    kBytesRight,
    kBytesMiddle,
    kFindBytes,
    kFindBytesLast,
    kReplaceBytes,
    kReplaceSubBytes,
    kZeros,
    kRepeatBytes,
    kChangeTime = 119,
    kChoose = 201,
    kChooseAmong,
};

// An expression beside the way it reads, so that a difference can be shown.
struct Term {
    // The code is what runs; the text goes into the listing alone. Nothing checks one against the
    // other, so whoever builds a Term keeps the two in step.
    Expr code;
    std::string text;
};

// What a drawn term is meant to be. All six types of numbers share kNumber, so a byte can be drawn
// where a double could, and conversions between them come up without being asked for.
enum class Kind { kNumber, kLogical, kText, kDate, kBytes };

// Something with a place of its own, which can be read, stored into and given by reference, filed
// under the kind of value that it takes.
struct Container {
    Term term;
    Kind kind;
};

// The constructor makes every random draw and writes the whole program and its listing; Run only
// runs what is there. No draw depends on the library chosen, so two objects of one seed make the
// same draws in the same order and end with the same listing. A change that draws for one library
// and not for the other would make the two programs differ from that point on.
class RandomProgram {
public:
    RandomProgram(std::uint32_t seed, bool copied) : random_(seed) {
        // Added whichever library is used, so that both programs have the same libraries and
        // differ only in the number that their calls carry.
        const int copy = program_.AddLibrary(program_.libraries[0].first);
        library_ = copied ? copy : 0;
        Declare();
    }

    // What the program does, as it reads.
    const std::string& Listing() const { return listing_; }

    // A program that fails is an ordinary result here: its summary is compared like that of any
    // other, so nothing keeps the generator from writing one that fails.
    std::string Run() { return Summary(program_.Run({.mayFail = true})); }

private:
    // Picks 0 .. n - 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // Chance(30) holds for the picks 0 to 29 of 0 to 99. Each call is a draw, so adding, removing
    // or moving one changes the rest of the program that a seed yields, though both libraries
    // still get the same one.
    bool Chance(int percent) { return Pick(100) < percent; }
    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        // There must be at least one choice, as Pick(0) would ask for a number between 0 and -1.
        // The result refers into `choices`: where these are a temporary, it has to be copied or
        // used up before the statement ends.
        return choices[Pick(choices.size())];
    }

    // `name` is only for the listing. Where the command itself is drawn, callers pass one word for
    // all of them, such as "op", "bits" or "compare", and the listing does not tell which one it
    // was.
    Term Call(Id command, const std::vector<Term>& arguments, const char* name) {
        std::vector<Expr> codes;
        std::string text = std::string(name) + "(";
        for (const Term& argument : arguments) {
            // The comma is left out before the first argument, which is known by its address, not
            // by its value, so equal arguments are still parted.
            codes.push_back(argument.code);
            text += (&argument == &arguments[0] ? "" : ", ") + argument.text;
        }
        return {CallRecord(command, library_, codes), text + ")"};
    }
    // Seventeen digits tell any two doubles apart, so the listing gives the exact value: 0.1 reads
    // as 0.10000000000000001.
    static Term Number(double value) { return {value, Format("%.17g", value)}; }
    static Term Named(const Expr& code, const std::string& name) { return {code, name}; }
    static Term Omitted() { return {test::Omitted(), "_"}; }

    // Variables of every type: locals, globals, elements and members.
    void Declare() {
        Sub& main = program_.Main();
        const std::pair<TypeCode, const char*> numbers[] = {{kByteType, "byte"},   {kShortType, "short"},
                                                            {kIntType, "int"},     {kLongType, "long"},
                                                            {kFloatType, "float"}, {kDoubleType, "double"}};
        // Each of the six types twice, once local to the main program and once global, which makes
        // twelve plain variables of numbers.
        for (const auto& [type, name] : numbers) {
            Add(Kind::kNumber, main.Local(type), std::string("local ") + name);
            Add(Kind::kNumber, program_.Global(type), std::string("global ") + name);
        }
        Add(Kind::kLogical, main.Local(kLogicalType), "local logical");
        Add(Kind::kText, main.Local(kTextType), "local text");
        Add(Kind::kText, program_.Global(kTextType), "global text");
        Add(Kind::kDate, main.Local(kDateTimeType), "local date");
        Add(Kind::kBytes, main.Local(kByteSetType), "local bytes");
        Add(Kind::kBytes, program_.Global(kByteSetType), "global bytes");
        // Kept out of containers_, so that no drawn statement can store into it. Only its start at
        // 0 and the first line of each loop's body change it.
        guard_ = program_.Global(kIntType);
        for (int i = 0; i < 2; ++i) {
            // Also kept out of containers_: set once to 1 or 2 and not stored into afterwards,
            // which is what lets Index reckon with their range.
            indexes_.push_back({Named(main.Local(kIntType), Format("index%d", i)), Kind::kNumber});
        }
        // Arrays, read and stored by constant, variable and calculated indexes.
        const auto array = [&](Kind kind, const Expr& code, const std::string& name, bool grid) {
            // arrays_ and grids_ grow together: grids_[i] tells whether arrays_[i] takes two
            // indexes. An array added to one alone would give those after it the wrong number of
            // indexes.
            arrays_.push_back({Named(code, name), kind});
            grids_.push_back(grid);
        };
        array(Kind::kNumber, main.Local(kIntType, {3}), "ints", false);
        array(Kind::kNumber, program_.Global(kDoubleType, {2, 3}), "reals", true);
        array(Kind::kNumber, main.Local(kLongType, {2, 2}), "longs", true);
        array(Kind::kNumber, program_.Global(kShortType, {3}), "shorts", false);
        array(Kind::kText, main.Local(kTextType, {3}), "texts", false);
        array(Kind::kBytes, program_.Global(kByteSetType, {3}), "blobs", false);
        // The order counts: the array at 2 is the one of texts, and both the filling below and the
        // statements that add and insert choose the kind of value by that position.
        growing_ = {Named(main.Local(kIntType, {0}), "growing"), Named(program_.Global(kDoubleType, {0}), "grown"),
                    Named(main.Local(kTextType, {0}), "lines")};
        RecordType& record = program_.AddRecordType();
        const Id whole = record.Member(kIntType), real = record.Member(kDoubleType), text = record.Member(kTextType),
                 wide = record.Member(kLongType), bytes = record.Member(kByteSetType);
        held_ = Named(program_.Global(record.type), "record");
        // DeclareSubs takes the members at 0, 2 and 4 as the int, the text and the bytes, so this
        // order has to stay and the list has to be filled before it is called.
        members_ = {{whole, Kind::kNumber, "int"},
                    {real, Kind::kNumber, "double"},
                    {text, Kind::kText, "text"},
                    {wide, Kind::kNumber, "long"},
                    {bytes, Kind::kBytes, "bytes"}};
        // Each member of the single record counts as a variable of its kind, so assignments, loop
        // counters and arguments by reference can fall on it.
        for (const Member& member : members_)
            Add(member.kind, held_.code.Member(member.id), std::string("record.") + member.name);
        // An array of the records, whose elements' members are read and stored, and whose elements are copied whole
        // and given by reference.
        records_ = Named(main.Local(record.type, {3}), "records");
        table_ = Named(program_.Global(record.type, {2, 2}), "table");
        // Before any statement is drawn, since statements pick from these subroutines and an empty
        // list cannot be picked from.
        DeclareSubs(record.type);
        Block body;
        Add(body, listing_, Set(Named(guard_, "guard"), Number(0)));
        // Pick(2) gives 0 or 1, so each index starts, and stays, at 1 or 2.
        for (Container& index : indexes_) Add(body, listing_, Set(index.term, Number(1 + Pick(2))));
        // Texts, byte sets and the logical mostly start with something, so that what reads or compares them sees it.
        for (const Container& container : containers_) {
            // Numbers and dates are left as declared. Of the others about three in ten are left
            // too, so that values not yet stored into are read as well.
            if (container.kind == Kind::kNumber || container.kind == Kind::kDate || Chance(30)) continue;
            const Term value = container.kind == Kind::kLogical ? Term{Expr(Chance(50)), "truth"}
                               : container.kind == Kind::kText  ? TextLiteral()
                                                                : BytesLiteral(3 + Pick(5));
            Add(body, listing_, Set(container.term, value));
        }
        // So do the elements of the arrays of texts and byte sets, and the records' texts and byte sets.
        for (int i = 1; i <= 3; ++i) {
            // Counted from 1, as the arrays' elements are. One index is enough, since the arrays
            // of texts and of byte sets have a single dimension of three, as `records` has.
            const Term at = Number(i);
            for (const Container& array : arrays_) {
                if (array.kind == Kind::kText || array.kind == Kind::kBytes) {
                    if (Chance(30)) continue;
                    Add(body, listing_,
                        Set({array.term.code[at.code], array.term.text + "[" + at.text + "]"},
                            array.kind == Kind::kText ? TextLiteral() : BytesLiteral(3 + Pick(5))));
                }
            }
            for (const Member& member : members_) {
                if (member.kind == Kind::kNumber || Chance(30)) continue;
                Add(body, listing_,
                    Set({records_.code[at.code].Member(member.id), records_.text + "[" + at.text + "]." + member.name},
                        member.kind == Kind::kText ? TextLiteral() : BytesLiteral(3 + Pick(5))));
            }
        }
        // The growing arrays start with members, so that few removals fail.
        for (std::size_t at = 0; at < growing_.size(); ++at) {
            // None to three members, so an array may still be empty when the first removal or
            // insertion reaches it.
            for (int count = Pick(4); count > 0; --count) {
                const Term value = at == 2 ? TextLiteral() : Number(Pick(9) - 4);
                Add(body, listing_, Call(kAddMember, {growing_[at], value}, "加入成员"));
            }
        }
        // From 6 to 15 statements at the outermost level. The body is handed over only after all
        // of them are drawn.
        for (int statements = 6 + Pick(10); statements > 0; --statements) Statement(body, listing_, 0);
        program_.Main().Body(body);
    }

    void Add(Kind kind, const Expr& code, const std::string& name) { containers_.push_back({Named(code, name), kind}); }

    // Subroutines of numbers, by value and by reference, and one of texts; their bodies are written of the same
    // library as the program that calls them.
    void DeclareSubs(TypeCode recordType) {
        const TypeCode types[] = {kByteType, kShortType, kIntType, kLongType, kFloatType, kDoubleType};
        for (int i = 0; i < 3; ++i) {
            // The type of the result, of both parameters and of the local are each drawn alone, so
            // a call can convert on the way in, in the body, and on the way out through `q` and
            // the result.
            Sub& sub = program_.AddSub(types[Pick(6)]);
            const Term p = Named(sub.Param(types[Pick(6)]), "p"), q = Named(sub.Param(types[Pick(6)], kByRef), "q");
            const Term local = Named(sub.Local(types[Pick(6)]), "t");
            // Divided by a number of their own, so that few calls divide by 0.
            const Id operations[] = {kAdd, kSubtract, kMultiply, kDivide, kRemainder};
            // Pick(3) reaches only adding, subtracting and multiplying, since the right operand of
            // the first operation is `q`, which may be 0. The second may also divide or take the
            // remainder, its right operand being 3.
            const Id first = operations[Pick(3)], second = operations[Pick(5)];
            const Term returned = Chance(50) ? p : local;
            // The local takes its value from `q` before `q` is raised by 1. That raise reaches the
            // caller's variable, so each call leaves a trace beyond its result.
            sub.Body({AsBlock(Set(local, Call(first, {p, q}, "op"))), AsBlock(Set(q, Call(kAdd, {q, Number(1)}, "+"))),
                      test::Return(Call(second, {returned, Number(3)}, "op").code)});
            numberSubs_.push_back(&sub);
        }
        // A text by reference, lengthened and measured.
        Sub& measured = program_.AddSub(kIntType);
        const Term measuredText = Named(measured.Param(kTextType, kByRef), "q");
        // The text is lengthened first and measured after, so the result counts the added
        // character, and a second call on the same text finds it longer again.
        measured.Body(
            {AsBlock(Set(measuredText, Call(kAdd, {measuredText, {"中", "\"中\""}}, "+"))),
             test::Return(Call(kMultiply, {Call(kLength, {measuredText}, "取文本长度"), Number(3)}, "*").code)});
        measuredSub_ = &measured;
        // Two doubles by reference, swapped.
        Sub& swap = program_.AddSub();
        const Term a = Named(swap.Param(kDoubleType, kByRef), "a"), b = Named(swap.Param(kDoubleType, kByRef), "b"),
                   kept = Named(swap.Local(kDoubleType), "t");
        // The first value is kept before it is overwritten. Given one variable twice, the three
        // steps leave it with the value it had.
        swap.Body({AsBlock(Set(kept, a)), AsBlock(Set(a, b)), AsBlock(Set(b, kept))});
        swapSub_ = &swap;
        Sub& joined = program_.AddSub(kTextType);
        const Term text = Named(joined.Param(kTextType), "p"), count = Named(joined.Param(kIntType, kByRef), "q");
        // The count is raised first and then written after the text. The raise goes to a caller's
        // variable of any numeric type, though the parameter is an int.
        joined.Body({AsBlock(Set(count, Call(kAdd, {count, Number(1)}, "+"))),
                     test::Return(Call(kAdd, {text, Call(kToText, {count}, "到文本")}, "+").code)});
        textSub_ = &joined;
        // Parameters of any type, by value and by reference, which take whatever they are given and show it.
        Sub& any = program_.AddSub(kDoubleType);
        const Term given = Named(any.Param(kAnyType), "p"), named = Named(any.Param(kAnyType, kByRef), "q");
        // Both values are printed before anything is calculated from them, so if their kinds
        // cannot be added or multiplied, what arrived is already among the printed lines.
        any.Body({test::Print(given.code, named.code), AsBlock(Set(named, Call(kAdd, {named, given}, "+"))),
                  test::Return(Call(kMultiply, {given, Number(2)}, "*").code)});
        anySub_ = &any;
        // Records by reference, whose members are changed where they lie.
        Sub& changed = program_.AddSub(kIntType);
        const Expr records = changed.Param(recordType, kByRef);
        const Term added = Named(changed.Param(kIntType), "p");
        const Term number = Named(records.Member(members_[0].id), "r.int"),
                   words = Named(records.Member(members_[2].id), "r.text"),
                   bytes = Named(records.Member(members_[4].id), "r.bytes");
        // The three stores go through the reference into the caller's record. The result is made
        // from the members after the change, so it depends on the stores having reached them.
        changed.Body({AsBlock(Set(number, Call(kAdd, {number, added}, "+"))),
                      AsBlock(Set(words, Call(kAdd, {words, {"x", "\"x\""}}, "+"))),
                      AsBlock(Set(bytes, Call(kAdd, {bytes, {Bytes{7}, "<07>"}}, "+"))),
                      test::Return(Call(kAdd, {number, Call(kBytesLength, {bytes}, "取字节集长度")}, "+").code)});
        recordSub_ = &changed;
    }

    // The record variable or an element of an array of them.
    Term Records() {
        // About 30 in 100 give the single record, 17 or 18 an element of the table, and the rest
        // an element of `records`, since each chance is taken of what the one before left over.
        if (Chance(30)) return held_;
        if (Chance(25)) {
            const Term row = Index(2), column = Index(2);
            return {table_.code[row.code][column.code], table_.text + "[" + row.text + "][" + column.text + "]"};
        }
        // At times by a double, which the ints do not find.
        const Term index = Chance(5)    ? NumberTerm(1)
                           : Chance(20) ? Call(kMultiply, {OneOf(indexes_).term, {Double(1), "double(1)"}}, "*")
                                        : Index(3);
        return {records_.code[index.code], records_.text + "[" + index.text + "]"};
    }

    // An assignment, of the program's library.
    Term Set(const Term& target, const Term& value) {
        // Within the class this name and Print hide those of the support library, hence the
        // `test::` where those are meant. The finished statement is packed into a Term, so that it
        // can carry its text, and AsBlock unpacks it again.
        return {Expr::Encoded(Block(CallRecord(kAssign, library_, {target.code, value.code})).code),
                target.text + " = " + value.text};
    }
    static Block AsBlock(const Term& statement) { return Block::Encoded(statement.code.Code()); }

    // Puts the statement at the end of the block and its line at the end of the listing in one
    // step, which keeps the two in the same order. The line is indented by two spaces a level, so
    // depth 2 gives four.
    static void Add(Block& block, std::string& text, const Term& statement, int depth = 0) {
        block += AsBlock(statement);
        text += std::string(2 * depth, ' ') + statement.text + "\n";
    }
    static void Add(Block& block, std::string& text, const Block& statement, const std::string& line, int depth) {
        block += statement;
        text += std::string(2 * depth, ' ') + line + "\n";
    }

    // Declare adds at least one container of every kind, so there is something to pick. The
    // pointers gathered here hold because containers_ no longer grows once statements are being
    // drawn.
    const Container& ContainerOf(Kind kind) {
        std::vector<const Container*> fitting;
        for (const Container& container : containers_) {
            if (container.kind == kind) fitting.push_back(&container);
        }
        return *OneOf(fitting);
    }

    // Mostly within the bounds, which the index variables keep to 1 or 2.
    Term Index(int size) {
        // `size` must be at least 2, as one case picks below size - 1. With an index variable of 1
        // or 2, the sums stay within the size: for 3 they add 0 or 1 and reach at most 3, for 2
        // they add 0.
        switch (Pick(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: return OneOf(indexes_).term;
        case 5:
        case 6:
        case 7: return Call(kAdd, {OneOf(indexes_).term, Number(size > 2 ? Pick(2) : 0)}, "+");
        case 8:
        // Taking away a negative number: for size 4 the right side is 0, -1 or -2, so an index
        // variable of 2 comes to 2, 3 or 4.
        case 9: return Call(kSubtract, {OneOf(indexes_).term, Number(-Pick(size - 1))}, "-");
        // The one case that can leave the bounds: a number of any value, in about 3 of 200 draws.
        // The program may then fail there, and both libraries have to fail alike.
        case 10: return Chance(30) ? NumberTerm(1) : Number(1 + Pick(size));
        default: return Number(1 + Pick(size));
        }
    }

    // An element of one of the arrays of this kind, or a variable of it.
    Term Element(Kind kind) {
        std::vector<std::size_t> fitting;
        for (std::size_t i = 0; i < arrays_.size(); ++i) {
            if (arrays_[i].kind == kind) fitting.push_back(i);
        }
        // Logicals and dates have neither members in the record nor arrays, so they skip this
        // draw; otherwise the list of fitting members would be empty.
        if (kind != Kind::kLogical && kind != Kind::kDate && Chance(25)) {
            std::vector<const Member*> members;
            for (const Member& member : members_) {
                if (member.kind == kind) members.push_back(&member);
            }
            const Member& member = *OneOf(members);
            const Term index = Index(3);
            return {records_.code[index.code].Member(member.id), records_.text + "[" + index.text + "]." + member.name};
        }
        // For a kind without arrays the first test already decides, and no chance is drawn.
        if (fitting.empty() || Chance(50)) return ContainerOf(kind).term;
        const std::size_t at = OneOf(fitting);
        const Term& array = arrays_[at].term;
        if (!grids_[at]) {
            const Term index = Index(3);
            return {array.code[index.code], array.text + "[" + index.text + "]"};
        }
        // Both grids have at least two rows and two columns, so one pair of indexes up to 2 suits
        // either of them.
        const Term row = Index(2), column = Index(2);
        return {array.code[row.code][column.code], array.text + "[" + row.text + "][" + column.text + "]"};
    }

    Term Literal() {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        // Five of fourteen picks give a value of a type of its own, two a double near the edge of
        // some whole type, and the other seven a small whole number from -10 to 10.
        switch (Pick(14)) {
        case 0: return {Byte(static_cast<std::uint8_t>(Pick(256))), "byte"};
        case 1: return {Short(static_cast<std::int16_t>(Pick(65536) - 32768)), "short"};
        case 2: {
            // Values at which a detour through another type shows: 2^31 is one more than an int
            // holds, 2^53 + 1 cannot be held exactly by a double, and the largest and smallest
            // longs overflow when 1 is added or taken away.
            const std::int64_t longs[] = {0,
                                          -1,
                                          3,
                                          1LL << 31,
                                          (1LL << 53) + 1,
                                          std::numeric_limits<std::int64_t>::max(),
                                          std::numeric_limits<std::int64_t>::min(),
                                          -(1LL << 40)};
            const std::int64_t value = longs[Pick(std::size(longs))];
            return {Long(value), Format("long(%lld)", static_cast<long long>(value))};
        }
        case 3: {
            // 16777217 is 2^24 + 1, which a float rounds to 16777216, and 1e-40 is below the
            // smallest normal float. Nine digits are enough to tell any two floats apart.
            const float value = OneOf(std::vector<float>{0.1f, -2.5f, 16777217.0f, 3e38f, 1e-40f});
            return {Float(value), Format("float(%.9g)", value)};
        }
        case 4: {
            // NaN is unequal even to itself, and -0.0 equals 0 though its sign differs, so
            // comparisons, choices and the printing of numbers meet their special cases.
            // 9007199254740993 is 2^53 + 1 and rounds to the even number below it.
            const double value = OneOf(std::vector<double>{NAN, kInfinity, -kInfinity, -0.0, 1e300, 9007199254740993.0,
                                                           4294967296.0, 2147483648.0, 1e-13});
            return {Double(value), Format("double(%.17g)", value)};
        }
        case 5:
        case 6:
            return Number(OneOf(std::vector<double>{0.5, -2.5, 3.75, 0.1, -0.1, 2147483647, -2147483648.0, 2147483648.0,
                                                    65536, 1e10, 255, 256, 32767, 32768}));
        default: return Number(Pick(21) - 10);
        }
    }

    // A number of any of the types, of calculations up to `depth` deep.
    Term NumberTerm(int depth) {
        // Each calculation asks for operands one level less deep, which ends the nesting at a
        // value that is simply read. An index drawn there can be a NumberTerm(1) again, so depth
        // alone is no bound; that draw is rare enough for the nesting to run out.
        if (depth <= 0 || Chance(30)) {
            if (Chance(45)) return Literal();
            return Element(Kind::kNumber);
        }
        if (Chance(1)) return AnyTerm(depth - 1);  // of another kind, which the commands refuse
        // Draws a new operand at every call, so n() twice in one calculation gives two different
        // ones.
        const auto n = [&] { return NumberTerm(depth - 1); };
        // Of the thirty picks only 21 has no case of its own and falls to the default at the end;
        // 20 shares the case of 27, which makes bytes of byte sets twice as frequent.
        switch (Pick(30)) {
        case 0:
        case 1: return Call(kAdd, {n(), n()}, "+");
        case 2: return Call(kSubtract, {n(), n()}, "-");
        case 3: return Call(kMultiply, {n(), n()}, "*");
        case 4: return Call(kDivide, {n(), Divisor(depth)}, "/");
        case 5: return Call(kWholeDivide, {n(), Divisor(depth)}, "整除");
        case 6: return Call(kRemainder, {n(), Divisor(depth)}, "求余数");
        case 7: return Call(kNegate, {n()}, "负");
        case 8: return Call(kAdd, {n(), n(), n()}, "+");
        // Half the time a small whole exponent from -1 to 3, since freely drawn ones mostly lead
        // to very large or very small results.
        case 9: return Call(kPower, {n(), Chance(50) ? Number(Pick(5) - 1) : n()}, "求次方");
        case 10: return Call(OneOf(std::vector<Id>{kSign, kAbsolute, kFloor, kTruncate, kSquareRoot}), {n()}, "math");
        case 11: return Call(kRound, {n(), Chance(50) ? Omitted() : Number(Pick(5) - 2)}, "四舍五入");
        case 12: return Call(kBitNot, {n()}, "位取反");
        case 13: return Call(OneOf(std::vector<Id>{kBitAnd, kBitOr, kBitXor}), {n(), n()}, "bits");
        case 14: return Call(kLength, {TextTerm(depth - 1)}, "取文本长度");
        case 15: {
            const Term searched = TextTerm(depth - 1), sought = TextTerm(depth - 1);
            const Term from = Chance(60) ? Omitted() : n();
            return Call(kFind, {searched, sought, from, {Expr(Chance(50)), "truth"}}, "寻找文本");
        }
        case 16: return Call(kTextToNumber, {TextTerm(depth - 1)}, "文本到数值");
        case 17: return Call(kCount, {Chance(70) ? OneOf(growing_) : OneOf(arrays_).term}, "取数组成员数");
        case 18: return SubCall(depth);
        case 19: return Call(kMultiply, {n(), n(), n()}, "*");
        case 22: return ChoiceAmong(depth);
        case 23: {
            // Chosen by a logical variable or a comparison of ints, among numbers that lie where they are read.
            const Term chooser = Chance(40)   ? LogicalTerm(depth - 1)
                                 : Chance(50) ? ContainerOf(Kind::kLogical).term
                                              : Call(kLess, {Element(Kind::kNumber), Number(Pick(5) - 2)}, "<");
            const auto option = [&] { return Chance(50) ? Element(Kind::kNumber) : Literal(); };
            const Term a = option(), b = option();
            return Call(kChoose, {chooser, a, b}, "选择");
        }
        case 24: {
            // An Element and not a TextTerm, since the subroutine stores into what it is given.
            // The call changes that text in the middle of a calculation, so operands before and
            // after it can see different values.
            const Term held = Element(Kind::kText);
            return {(*measuredSub_)(held.code), "measured(" + held.text + ")"};
        }
        case 25: return Call(kBytesLength, {BytesTerm(depth - 1)}, "取字节集长度");
        case 26:
            return Call(Chance(50) ? kFindBytes : kFindBytesLast, {BytesTerm(depth - 1), BytesTerm(depth - 1)},
                        "寻找字节集");
        case 20:
        case 27: {
            // A byte of a byte set, mostly of a variable and within it.
            const Term held = Chance(60) ? ContainerOf(Kind::kBytes).term : Element(Kind::kBytes),
                       index = Chance(60) ? Number(1 + Pick(2)) : Index(3);
            return {held.code[index.code], held.text + "[" + index.text + "]"};
        }
        case 28: {
            // The value given is mostly a number while the one named can be of four kinds, so the
            // subroutine often has to add two kinds that do not match.
            const Term given = Chance(80) ? n() : AnyTerm(depth - 1),
                       named = Element(OneOf(
                           std::vector<Kind>{Kind::kNumber, Kind::kNumber, Kind::kText, Kind::kBytes, Kind::kLogical}));
            return {(*anySub_)(given.code, named.code), "any(" + given.text + ", " + named.text + ")"};
        }
        case 29: {
            // The record is changed while the calculation around the call is still going on, so a
            // member of it read elsewhere in the same calculation shows the order in which
            // operands are taken.
            const Term records = Records(), added = n();
            return {(*recordSub_)(records.code, added.code), "changed(" + records.text + ", " + added.text + ")"};
        }
        default: return Call(kSubtract, {n(), Literal()}, "-");
        }
    }

    // 多项选择 by an int, mostly within its options, among ints or doubles of the program's own, or among
    // variables, elements and members.
    Term ChoiceAmong(int depth) {
        // Two to four options. The shape is drawn once for all of them, so a list holds ints only,
        // doubles only, or only values read from their places.
        const int count = 2 + Pick(3);
        std::vector<Term> arguments = {Chance(20) ? NumberTerm(depth - 1) : Index(count)};
        const int shape = Pick(3);
        for (int i = 0; i < count; ++i) {
            if (shape == 0) {
                // The smallest int is written as a subtraction because 2147483648 does not fit an
                // int: its negative would be of a wider type, which the braces of a vector of ints
                // refuse.
                const int whole = OneOf(std::vector<int>{0, 31, -28, 7, 2147483647, -2147483647 - 1});
                arguments.push_back({whole, Format("%d", whole)});
            } else if (shape == 1) {
                arguments.push_back(Number(OneOf(std::vector<double>{0.5, -2.25, 1e300, 0.1, -0.0, 3.0})));
            } else {
                arguments.push_back(Element(Kind::kNumber));
            }
        }
        return Call(kChooseAmong, arguments, "多项选择");
    }

    // Mostly a number that is not 0.
    Term Divisor(int depth) {
        // One in ten is any number at all and may be 0, so that dividing by 0 is still tried; the
        // constants below are all different from 0.
        if (Chance(10)) return NumberTerm(depth - 1);
        return Number(OneOf(std::vector<double>{2, -3, 7, 2.5, -1.25, 65536, 2147483647}));
    }

    Term SubCall(int depth) {
        Sub& sub = *OneOf(numberSubs_);
        // The second argument is a variable or a member of the single record, as the subroutine
        // raises it by 1 through the reference.
        const Term given = NumberTerm(depth - 1), held = ContainerOf(Kind::kNumber).term;
        return {sub(given.code, held.code), Format("sub%d(", sub.id & 0xFF) + given.text + ", " + held.text + ")"};
    }

    Term LogicalTerm(int depth) {
        if (depth <= 0 || Chance(20)) {
            if (Chance(50)) return {Expr(Chance(50)), "truth"};
            return ContainerOf(Kind::kLogical).term;
        }
        const Id comparisons[] = {kEqual, kNotEqual, kLess, kGreater, kLessOrEqual, kGreaterOrEqual};
        // Drawn before the kind of term is known, so that the cases share it; it uses up a draw
        // even where no case needs it.
        const Id compared = comparisons[Pick(6)];
        switch (Pick(11)) {
        case 0:
        case 1:
        case 2: return Call(compared, {NumberTerm(depth - 1), NumberTerm(depth - 1)}, "compare");
        case 8:
        case 9: {
            // Of one length at times.
            const Term a = Placed(Kind::kBytes, depth - 1), b = Placed(Kind::kBytes, depth - 1);
            // Here all but about one in ten ask for equal or unequal; an order between byte sets
            // is asked for at times only. For texts, in the next case, orders are far more
            // frequent.
            return Call(Chance(85) ? OneOf(std::vector<Id>{kEqual, kNotEqual}) : compared, {a, b}, "compare");
        }
        case 3: {
            const Term a = Placed(Kind::kText, depth - 1), b = Placed(Kind::kText, depth - 1);
            return Call(Chance(60) ? OneOf(std::vector<Id>{kEqual, kNotEqual}) : compared, {a, b}, "compare");
        }
        case 4: return Call(compared, {DateTerm(depth - 1), DateTerm(depth - 1)}, "compare");
        case 5: return Call(Chance(50) ? kAnd : kOr, {LogicalTerm(depth - 1), LogicalTerm(depth - 1)}, "andor");
        case 6: return Call(kNot, {LogicalTerm(depth - 1)}, "取反");
        case 7: return Call(kNearlyEqual, {TextTerm(depth - 1), TextTerm(depth - 1)}, "近似等于");
        default: {
            // Mostly of one kind, which the comparisons take, and at times of any two, which they may refuse.
            if (Chance(30)) return Call(compared, {AnyTerm(depth - 1), AnyTerm(depth - 1)}, "compare");
            const Kind kind = OneOf(std::vector<Kind>{Kind::kNumber, Kind::kLogical, Kind::kText, Kind::kDate});
            const Id equality = Chance(50) ? kEqual : kNotEqual;
            // Logicals are only compared for being equal or not, while numbers, texts and dates
            // get all six comparisons.
            return Call(kind == Kind::kLogical ? equality : compared,
                        {TermOf(kind, depth - 1), TermOf(kind, depth - 1)}, "compare");
        }
        }
    }

    Term TextTerm(int depth) { return PartedTerm(Kind::kText, depth); }
    Term BytesTerm(int depth) { return PartedTerm(Kind::kBytes, depth); }

    // A text or a byte set, whose commands have the same shapes.
    Term PartedTerm(Kind kind, int depth) {
        const bool isText = kind == Kind::kText;
        if (depth <= 0 || Chance(30)) {
            // The chance stands before the test of the kind, so it is drawn for byte sets too and
            // then dropped, and they draw again below. Either kind gets a literal half the time.
            if (Chance(50) && isText) return TextLiteral();
            if (Chance(50) && !isText) return BytesLiteral();
            return Element(kind);
        }
        if (Chance(3)) return AnyTerm(depth - 1);
        const auto same = [&] { return PartedTerm(kind, depth - 1); };
        // Positions and lengths from -1 to 4 mostly, around the ends of the short literals, so
        // that 0, a negative number and one past the end all come up.
        const auto small = [&] { return Chance(70) ? Number(Pick(6) - 1) : NumberTerm(depth - 1); };
        switch (Pick(10)) {
        case 0:
        case 1: return Call(kAdd, {same(), same()}, "+");
        case 2: return Call(isText ? kMiddle : kBytesMiddle, {same(), small(), small()}, "取中间");
        case 3: {
            const bool isLeft = Chance(50);
            return Call(isText ? (isLeft ? kLeft : kRight) : (isLeft ? kBytesLeft : kBytesRight), {same(), small()},
                        isLeft ? "取左边" : "取右边");
        }
        case 4: return Call(isText ? kToText : kToBytes, {AnyTerm(depth - 1)}, isText ? "到文本" : "转换为字节集");
        case 5: return Call(isText ? kRepeat : kRepeatBytes, {Number(Pick(3)), same()}, "取重复");
        // Repeated twice at most, or not at all, which keeps texts and sets from growing fast when
        // such terms are nested.
        case 6:
            return isText ? Call(Chance(50) ? kTrim : kUpper, {same()}, "text")
                          : Call(kZeros, {small()}, "取空白字节集");
        case 7: {
            if (!isText)
                return Call(kReplaceBytes, {same(), small(), small(), Chance(30) ? Omitted() : same()}, "字节集替换");
            const Term given = same(), held = ContainerOf(Kind::kNumber).term;
            return {(*textSub_)(given.code, held.code), "joined(" + given.text + ", " + held.text + ")"};
        }
        default: return Call(kAdd, {same(), same(), same()}, "+");
        }
    }

    // Some of one length.
    Term TextLiteral() {
        const std::string text =
            OneOf(std::vector<std::string>{"", "a", "b", "abc", "abd", "xbc", "中文字", " x ", "12", "-3.5e2"});
        return {text, "\"" + text + "\""};
    }

    // Texts or byte sets that mostly lie where they are read: literals, variables, elements and members.
    Term Placed(Kind kind, int depth) {
        // About 35 in 100 are calculated, 39 read from an element, a member or a variable, and 26
        // literals.
        if (Chance(35)) return PartedTerm(kind, depth);
        if (Chance(60)) return Element(kind);
        return kind == Kind::kText ? TextLiteral() : BytesLiteral();
    }

    // Mostly of three bytes, which differ in their bytes; from 3 on, only those of three or four.
    static Term BytesLiteral(int pick) {
        const std::pair<Bytes, const char*> literals[] = {{{}, "<>"},
                                                          {{0}, "<00>"},
                                                          {{7}, "<07>"},
                                                          {{1, 2, 3}, "<01 02 03>"},
                                                          {{1, 2, 4}, "<01 02 04>"},
                                                          {{3, 2, 1}, "<03 02 01>"},
                                                          {{255, 0, 7}, "<ff 00 07>"},
                                                          {{255, 0, 7, 8}, "<ff 00 07 08>"}};
        // The remainder keeps any pick that is not negative within the eight literals. Picks 3 to
        // 7, which callers make as 3 + Pick(5), give the four sets of three bytes and the one of
        // four.
        const auto& [bytes, text] = literals[pick % std::size(literals)];
        return {bytes, text};
    }
    Term BytesLiteral() { return BytesLiteral(Pick(8)); }

    Term DateTerm(int depth) {
        if (depth <= 0 || Chance(40)) {
            if (Chance(50)) {
                const double days = OneOf(std::vector<double>{0, -1.25, 38412.5, 2958465, -657434});
                return {Date(days), Format("date(%g)", days)};
            }
            return ContainerOf(Kind::kDate).term;
        }
        return Call(kChangeTime, {DateTerm(depth - 1), Number(1 + Pick(9)), NumberTerm(depth - 1)}, "增减时间");
    }

    Term AnyTerm(int depth) {
        // Hands on the depth unchanged, as TermOf does, so a term that calls either of them has to
        // lower it first or the nesting would not shrink.
        switch (Pick(5)) {
        case 0: return NumberTerm(depth);
        case 1: return LogicalTerm(depth);
        case 2: return TextTerm(depth);
        case 3: return BytesTerm(depth);
        default: return DateTerm(depth);
        }
    }

    Term TermOf(Kind kind, int depth) {
        // Two in a hundred may be of a kind that does not fit, so that assignments and comparisons
        // meet values they have to convert or refuse.
        if (Chance(2)) return AnyTerm(depth);
        switch (kind) {
        case Kind::kNumber: return NumberTerm(depth);
        case Kind::kLogical: return LogicalTerm(depth);
        case Kind::kText: return TextTerm(depth);
        case Kind::kBytes: return BytesTerm(depth);
        default: return DateTerm(depth);
        }
    }

    Term Print(const Term& value) { return {Expr::Encoded(test::Print(value.code).code), "print " + value.text}; }

    // A loop's body starts by counting its passes in all loops, and leaves the loop when there were too many.
    Block Guarded(std::string& text, int depth) {
        // guard_ is not set back between loops: it counts the passes of all of them together. The
        // pass that raises it to 13 leaves its loop at once, and from then on each loop that
        // starts gets no further than this test. Twelve passes at most run their statements in the
        // whole program, which ends loops whose condition stays true.
        Block body;
        const Term guard = Named(guard_, "guard");
        Add(body, text, Set(guard, Call(kAdd, {guard, Number(1)}, "+")), depth + 1);
        // Leaves the innermost loop only; the one around it finishes its pass and stops at the
        // next. This line is not in the listing.
        body += If(CallRecord(kGreater, library_, {guard_, 12}), Cmd("跳出循环"));
        for (int statements = 1 + Pick(3); statements > 0; --statements) Statement(body, text, depth + 1);
        return body;
    }

    void Statement(Block& block, std::string& text, int depth) {
        // Loops are the picks 10 to 13, so they nest two deep at most. An if can still be drawn at
        // any depth, but it is one pick in ten there and holds one or two statements, so the
        // nesting runs out.
        const int kinds = depth < 2 ? 14 : 10;
        switch (Pick(kinds)) {
        case 0:
        case 1:
        case 2: {
            const Kind kind = OneOf(std::vector<Kind>{Kind::kNumber, Kind::kNumber, Kind::kNumber, Kind::kLogical,
                                                      Kind::kText, Kind::kDate, Kind::kBytes});
            const Term target = Element(kind);
            // Drawn even if the joining below replaces it, so its draws are used up either way.
            Term value = TermOf(kind, 3);
            if ((kind == Kind::kText || kind == Kind::kBytes) && Chance(50)) {
                // Joined onto the target itself, or of texts or sets that lie where they are read.
                std::vector<Term> terms = {Chance(50) ? target : Placed(kind, 1)};
                for (int count = 1 + Pick(2); count > 0; --count) terms.push_back(Placed(kind, 1));
                // Two or three operands. Where the first is the target, the value is read from the
                // very place it is stored into, and the later operands may be that place too.
                value = Call(kAdd, terms, "+");
            }
            Add(block, text, Set(target, value), depth);
            Add(block, text, Print(target), depth);
            break;
        }
        case 3: Add(block, text, Print(AnyTerm(3)), depth); break;
        case 4: {
            // A call, or a call combined with another operand, the target itself among them, or with a calculation
            // that holds the call.
            const Term target = Element(Kind::kNumber);
            Term value = SubCall(3);
            if (Chance(60)) {
                const Id operations[] = {kAdd, kSubtract, kMultiply, kDivide};
                if (Chance(30)) value = Call(operations[Pick(4)], {value, Element(Kind::kNumber)}, "op");
                // The call raises its second argument through a reference, and that may be the
                // same variable as the target or the operand beside it. The result then shows
                // whether the operand was read before or after the call.
                const Term beside = Chance(30) ? target : Element(Kind::kNumber);
                value = Chance(50) ? Call(operations[Pick(4)], {value, beside}, "op")
                                   : Call(operations[Pick(4)], {beside, value}, "op");
            }
            Add(block, text, Set(target, value), depth);
            Add(block, text, Print(target), depth);
            break;
        }
        case 5: {
            const std::size_t at = Pick(growing_.size());
            const Term& array = growing_[at];
            const Term value = TermOf(at == 2 ? Kind::kText : Kind::kNumber, 2);
            // What is added or inserted is shown with the array.
            switch (Pick(4)) {
            case 0:
                Add(block, text, Call(kAddMember, {array, value}, "加入成员"), depth);
                Add(block, text, Print(array), depth);
                break;
            case 1:
                Add(block, text, Call(kInsertMember, {array, Number(1), value}, "插入成员"), depth);
                Add(block, text, Print(array), depth);
                break;
            case 2:
                Add(block, text,
                    Print(Call(kRemoveMember, {array, Number(1), Chance(40) ? Omitted() : Index(3)}, "删除成员")),
                    depth);
                break;
            default: Add(block, text, Print(array), depth);
            }
            break;
        }
        case 6: {
            // A copy, of numbers mostly, or numbers swapped.
            const Kind kind = OneOf(std::vector<Kind>{Kind::kNumber, Kind::kNumber, Kind::kText, Kind::kBytes});
            // Drawn apart from each other, so both may be the same place: a copy onto itself, or a
            // swap of a variable with itself.
            const Term from = Element(kind), to = Element(kind);
            if (kind == Kind::kNumber && Chance(30)) {
                // The subroutine takes doubles by reference but may be given numbers of any type,
                // so values can change on their way into it and back.
                const Term swapped = {Expr::Encoded(Block((*swapSub_)(from.code, to.code)).code),
                                      "swap(" + from.text + ", " + to.text + ")"};
                Add(block, text, swapped, depth);
                Add(block, text, Print(from), depth);
            } else {
                Add(block, text, Set(to, from), depth);
            }
            Add(block, text, Print(to), depth);
            break;
        }
        case 7: {
            const Term condition = LogicalTerm(3);
            // The lines go into the listing as the parts are drawn, so each heading has to be
            // written before the statements under it. The else is listed even when nothing is
            // drawn for it.
            text += std::string(2 * depth, ' ') + "if " + condition.text + "\n";
            Block whenTrue, whenFalse;
            Statement(whenTrue, text, depth + 1);
            text += std::string(2 * depth, ' ') + "else\n";
            if (Chance(50)) Statement(whenFalse, text, depth + 1);
            block += IfElse(condition.code, whenTrue, whenFalse);
            break;
        }
        case 8: {
            // A record copied whole, between the variable and the array's elements, its source mostly given a member
            // first so that the copy changes its target, which is then shown.
            Term from = Records(), to = Records();
            // Makes one side the single record more often, so that copies between it and the
            // elements of the arrays are frequent in both directions.
            if (Chance(40)) (Chance(50) ? from : to) = held_;
            if (Chance(70)) {
                const Member& member = OneOf(members_);
                Add(block, text,
                    Set({from.code.Member(member.id), from.text + "." + member.name}, TermOf(member.kind, 1)), depth);
            }
            Add(block, text, Set(to, from), depth);
            const Member& shown = OneOf(members_);
            const Term part = {to.code.Member(shown.id), to.text + "." + shown.name};
            Add(block, text,
                {Expr::Encoded(test::Print(to.code, part.code).code), "print " + to.text + ", " + part.text}, depth);
            break;
        }
        case 9: {
            // A text or a byte set joined onto itself, joined of others, copied or compared, mostly of those that lie
            // where they are read, some of one length; then shown.
            const Kind kind = Chance(50) ? Kind::kText : Kind::kBytes;
            const auto nearby = [&] {
                if (Chance(60)) return Element(kind);
                return kind == Kind::kText ? TextLiteral() : BytesLiteral(Pick(2) == 0 ? 3 + Pick(5) : Pick(8));
            };
            const Term target = Element(kind);
            switch (Pick(4)) {
            case 0:
                // Twice at times, the second onto a text of its own.
                for (int count = 1 + Pick(2); count > 0; --count)
                    Add(block, text, Set(target, Call(kAdd, {target, nearby()}, "+")), depth);
                break;
            case 1: {
                const Term a = nearby(), b = nearby();
                Add(block, text, Set(target, Chance(50) ? Call(kAdd, {a, b}, "+") : Call(kAdd, {a, b, nearby()}, "+")),
                    depth);
                break;
            }
            case 2: Add(block, text, Set(target, nearby()), depth); break;
            // Nothing is stored: the target is only compared and printed as it stands.
            default: break;
            }
            if (Chance(50)) {
                const Term other = nearby();
                Add(block, text, Print(Call(Chance(50) ? kEqual : kNotEqual, {target, other}, "compare")), depth);
            }
            Add(block, text, Print(target), depth);
            break;
        }
        case 10: {
            // Mostly -1 to 3 passes, so loops that should not run at all are included. The
            // calculated numbers can be huge, and only the test in Guarded keeps such a loop
            // short.
            const Term passes = Chance(60) ? Number(Pick(5) - 1) : NumberTerm(2);
            const bool counted = Chance(80);
            // Any numeric variable or member can be the counter, even one that the loop's body
            // stores into or that the number of passes was calculated from.
            const Term counter = counted ? ContainerOf(Kind::kNumber).term : Omitted();
            text += std::string(2 * depth, ' ') + "count " + passes.text + " into " + counter.text + "\n";
            block += Count(passes.code, counter.code, Guarded(text, depth));
            // Shows what the loop left in its counter; without a counter the guard tells how many
            // passes were made.
            Add(block, text, Print(counted ? counter : guard()), depth);
            break;
        }
        case 11: {
            const Term start = Chance(60) ? Number(Pick(7) - 3) : NumberTerm(2);
            const Term end = Chance(60) ? Number(Pick(7) - 3) : NumberTerm(2);
            // The constants include fractions and steps that lead away from the end, and a
            // calculated step can come to 0. Guarded ends the loop in each of these cases.
            const Term step =
                Chance(70) ? Number(OneOf(std::vector<double>{1, -1, 2, -2, 0.5, -0.75, 1.5})) : NumberTerm(2);
            const Term counter = ContainerOf(Kind::kNumber).term;
            text += std::string(2 * depth, ' ') + "for " + counter.text + " from " + start.text + " to " + end.text +
                    " step " + step.text + "\n";
            block += For(start.code, end.code, step.code, counter.code, Guarded(text, depth));
            Add(block, text, Print(counter), depth);
            break;
        }
        case 12: {
            const Term condition = LogicalTerm(3);
            text += std::string(2 * depth, ' ') + "while " + condition.text + "\n";
            block += While(condition.code, Guarded(text, depth));
            // The condition may fail before the first pass; the guard printed here shows whether
            // the body ran, and how often.
            Add(block, text, Print(guard()), depth);
            break;
        }
        default: {
            text += std::string(2 * depth, ' ') + "do\n";
            // The body is drawn before the condition because both write to the listing, where the
            // condition's line comes after the body's.
            Block body = Guarded(text, depth);
            const Term condition = LogicalTerm(3);
            text += std::string(2 * depth, ' ') + "while " + condition.text + "\n";
            block += DoWhile(body, condition.code);
            Add(block, text, Print(guard()), depth);
        }
        }
    }

    Term guard() const { return Named(guard_, "guard"); }

    std::mt19937 random_;
    std::string listing_;
    Program program_;
    std::uint16_t library_ = 0;
    Expr guard_ = 0;
    // Statements store only into what containers_, arrays_, growing_ and the records hold.
    // indexes_ has the same type but is only read.
    std::vector<Container> containers_, indexes_, arrays_;
    std::vector<bool> grids_;
    std::vector<Term> growing_;
    // Pointers to subroutines that program_ owns, good as long as it keeps them where they were
    // made.
    std::vector<Sub*> numberSubs_;
    Sub* textSub_ = nullptr;
    Sub* measuredSub_ = nullptr;
    Sub* swapSub_ = nullptr;
    Sub* anySub_ = nullptr;
    Sub* recordSub_ = nullptr;
    // The methods above can use this type because their bodies are compiled once the class is
    // complete, but members_ needs it declared first.
    struct Member {
        Id id;
        Kind kind;
        const char* name;
    };
    std::vector<Member> members_;
    Term held_{0, ""}, records_{0, ""}, table_{0, ""};
};

int Setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    // A value that does not begin with a number reads as 0, not as `otherwise`. For the number of
    // programs, that means none are run.
    return value ? std::atoi(value) : otherwise;
}

TEST(RandomPrograms, AgreeWithTheCopyOfTheCommands) {
    const int programs = Setting("CORL_RANDOM_PROGRAMS", 100), first = Setting("CORL_RANDOM_SEED", 1);
    int differences = 0;
    // With 3000 programs from seed 7 the seeds are 7 to 3006. Ten differences end the run early,
    // since each one adds a whole listing to the output.
    for (int seed = first; seed < first + programs && differences < 10; ++seed) {
        RandomProgram quick(seed, false), general(seed, true);
        // Summaries are compared as text, so a program that fails in both counts as agreeing when
        // the printed lines and the failure read the same.
        const std::string ours = quick.Run(), copied = general.Run();
        if (ours == copied) continue;
        ++differences;
        // One listing is enough, as both are the same. To see a single difference again, give its
        // seed as the first one and run one program. Another standard library may yield a
        // different program for that seed, since it is free in how it draws from a range.
        ADD_FAILURE() << "seed " << seed << "\nours:   " << ours << "\ncopied: " << copied << "\n" << quick.Listing();
    }
}

}  // namespace
}  // namespace corl::test
