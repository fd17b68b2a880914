// A subroutine's body, checked and decoded once: jumps have their targets, variables their slots, and calls their
// definitions. What may not exist when it is reached (a variable, a command, a constant) fails only then.
#pragma once

#include <algorithm>
#include <deque>

#include "frame/command.h"
#include "frame/mem_buffer.h"
#include "runtime/image/failure.h"
#include "runtime/image/image.h"
#include "runtime/image/quick.h"

namespace corl {

// The way from a variable to what the members of its records lead to, worked out when the body is decoded: hop by
// hop, outer first, the type that each record on the way is declared with and where the next member lies in it, in
// bytes from its first member, or an element of an array of records on the way, by one index. A way longer than a
// descriptor holds goes on in the next one, which the decoded body holds too.
struct MemberPath {
    // A hop into a member `offset` bytes from the first of a record of type `record`; or, where `record` is
    // kByIndex, into the element that `offset` numbers, or where the hop after it names a place (`record` as its mask,
    // `offset` as its address, as `indexMask` and `indexAddress` below), the element that the int there numbers; or,
    // where `record` is kFurther, on along `further`. Neither is a record's type.
    struct Hop {
        TypeCode record = 0;
        std::uint32_t offset = 0;

        bool operator==(const Hop&) const = default;
    };
    static constexpr TypeCode kByIndex = kNoType, kFurther = kAnyType;
    static constexpr std::size_t kMostHops = 8;
    static_assert(sizeof(std::uintptr_t) == sizeof(Hop::record));

    // Whether two paths lead from the same start to the same member, whatever the variables hold.
    bool IsSameWay(const MemberPath& other) const {
        if (count != other.count || !std::equal(hops, hops + count, other.hops) || type != other.type ||
            isToArray != other.isToArray || hasIndexes != other.hasIndexes || isOfElement != other.isOfElement ||
            indexMask != other.indexMask || indexAddress != other.indexAddress || index != other.index ||
            !further != !other.further) {
            return false;
        }
        return !further || further->IsSameWay(*other.further);
    }
    // Of a way that starts at an element by an int variable.
    bool IsIndexRead() const { return (indexMask | indexAddress) != 0; }

    std::size_t count = 0;  // of `hops`
    Hop hops[kMostHops] = {};
    const MemberPath* further = nullptr;
    TypeCode type = 0;       // of the member that it leads to
    bool isToArray = false;  // where that member is an array, led to whole
    // Where an element lies on the way after its start, which then reads the variables that give indexes.
    bool hasIndexes = false;
    // Where the way has an element on it or is longer than a descriptor holds. Such a way starts with a descriptor of
    // one hop, on to the descriptors that hold it, and is walked apart from the walk along members alone.
    bool isLong = false;
    // Where the way starts at an element of the variable's array of records, by one index: that of an int variable,
    // or where there is none, `index`. The variable is found as a place of a flat statement is: `indexAddress` bytes
    // from the frame's first variable, taken through `indexMask`, all ones for the frame, or else none, for a global
    // or one of a module, whose address `indexAddress` then is.
    bool isOfElement = false;
    std::uintptr_t indexMask = 0, indexAddress = 0;
    std::int32_t index = 0;
};

struct Operand;

// A step of a calculation that needs no side effect to find: number literals, variables and elements of arrays, and
// calculations and comparisons of them. The interpreter runs the steps on a small stack of doubles, as the operator
// commands calculate, and a comparison leaves 1 or 0. Where a step meets anything but a plain number, or a divisor
// of 0, it stops having changed nothing, and the general road takes the operand from its start. Each step is chosen
// when the body is decoded, for its operation and the types that its operands are declared with; a variable that is
// declared otherwise, or not at all, is checked when it is read.
struct NumberStep {
    enum Op : std::uint8_t {
        // Of the variable's records, along `members`.
        Member,
        Number,
        IntVariable,   // one declared int
        RealVariable,  // one declared double
        // The count of the members of the variable, or of the array that it names whole, as a call of the command that
        // counts them finds it
        Counted,
        // The length of the text that the variable holds, or a text member of its records along `members`, as a call
        // of the command that measures texts finds it
        Measured,
        // The length of the text that a call of ours that chooses (`choice`) chooses, each of its texts a variable,
        // an element or a member found where it lies, or a literal, as a call of the command that measures texts
        // finds it
        MeasuredChoice,
        // The length of the text or, where `isOfBytes`, the byte set that a parameter by reference declared one holds
        // or names, a whole variable or the part that its binding renamed into it, found where it lies, as a call of
        // the command that measures them finds it
        MeasuredReferred,
        Variable,  // any other
        Element,   // of the variable, by the `indexes` values on top
        // Of a record that is an element of the variable, by the `indexes` values on top, along `members`.
        MemberOfElement,
        // The length of the text that an element of the variable holds, by the `indexes` values on top, or a text
        // member of its records along `members`, as Measured finds it
        MeasuredElement,
        // With the two values on top, in the order of the operator commands from 相乘 on.
        Multiply,
        Divide,
        DivideWhole,
        Remainder,
        Add,
        Subtract,
        // With the value on top and `number`.
        MultiplyBy,
        DivideBy,
        DivideWholeBy,
        RemainderBy,
        AddTo,
        SubtractFrom,
        // Comparisons, in the order of the commands from 等于 on.
        Equal,
        NotEqual,
        Less,
        Greater,
        LessOrEqual,
        GreaterOrEqual,
        EqualTo,
        NotEqualTo,
        LessThan,
        GreaterThan,
        LessOrEqualTo,
        GreaterOrEqualTo,
        // A call of ours that calculates a number, by its number among the calls of a calculation (`slot`): only the
        // layout of a flat statement reads it, which makes the call a term of its own.
        CallTerm,
        // Of the value on top, as a call of ours of one number calculates it: 负 and 取绝对值 of a double, and of an
        // int, whose least value they leave as it is; 取整 and 绝对取整 of any number; 位取反 of an int or a double.
        Negative,
        NegativeOfInt,
        AbsoluteValue,
        AbsoluteOfInt,
        Floor,
        Truncate,
        InvertBits,
        // Of the two values on top, each an int or a double, as 位与, 位或 and 位异或 combine them into an int.
        AndBits,
        OrBits,
        XorBits,
        // Of the value on top and the int `whole`, as the three above combine them: a number of the call's own, so
        // that its bits need not go through the stack to meet the value that they combine with.
        AndBitsWith,
        OrBitsWith,
        XorBitsWith,
    };
    static constexpr Op kCalculations = Multiply, kCalculationsBy = MultiplyBy, kComparisons = Equal,
                        kComparisonsTo = EqualTo, kComparisonsToEnd = CallTerm, kOfCalls = Negative;

    // The calculations and comparisons of ints that run on ints first, by where their operands lie.
    enum IntShape : std::uint8_t {
        NotOfInts,
        IntWithInt,        // an int read or number, with the int `whole` of the next step
        IntAndInt,         // two of them, with the third step
        IntWithTwoInts,    // an int read or number, with the `whole` of the second step, then of the third
        IntAndIntThenInt,  // two of them, calculated by the third step, then with the fourth by the fifth
        IntAndIntWithInt,  // two of them, calculated by the third step, then with the `whole` of the fourth
        // Any other steps of int reads, elements of three or more indexes of ints and int numbers, combined on ints by
        // calculations, a comparison last, and by the calls of ours that give an int of ints: 负 and 取绝对值 of an
        // int, and the bit commands
        IntSteps,
    };

    Op op = Number;
    std::uint8_t indexes = 0;         // of an Element
    BuiltIn builtIn = BuiltIn::None;  // of a calculation or comparison
    // Of a Variable declared a long, a short or a byte, which the steps of ints read where it holds an int's value.
    bool isWhole = false;
    bool isLong = false;  // of one declared a long, which they read as a long first
    // Of an IntVariable or RealVariable that a call of ours among the steps takes, whose result has the type of what
    // the variable holds: it gives way where the variable holds another form than declared.
    bool isExact = false;
    // Of an Element of three or more indexes of an array declared of ints, which the steps of ints read as an int.
    bool isIntElement = false;
    bool isOfBytes = false;     // of a MeasuredReferred of a byte set
    std::int32_t slot = -1;     // of a local variable or element
    Value* variable = nullptr;  // of a variable or element that is global or of a module
    std::int32_t whole = 0;     // `number`, where an int holds it
    double number = 0;          // of a Number, or the second operand
    // Of a Member or MemberOfElement; the decoded body holds it.
    const MemberPath* members = nullptr;
    // Of a MeasuredChoice: the call, which the operand that holds the steps holds among its own.
    const Operand* choice = nullptr;
};
inline constexpr std::size_t kMostNumberSteps = 16;

// How a call of a library's command binds its arguments, worked out when the body is decoded.
struct CommandPlan {
    struct Argument {
        TypeCode type = kNoType;       // wanted, as the command's library qualifies it
        std::uint16_t attributes = 0;  // as a parameter's
        std::uint32_t flags = 0;       // the command's description of it
        bool isPlain = false;          // a value by value, of which this library's command reads a view
    };

    // How an operand of a call that binds plainly is bound, chosen when the body is decoded.
    enum Binding : std::uint8_t {
        Evaluated,  // its value, adapted to what is wanted
        InPlace,    // a variable, or a text literal: viewed where it lies while it holds what is taken as it is
        Local,      // the same, of a variable of the running call's frame at `slot`
        // An element of an array whose elements have bodies, or a member along its path, whose indexes are found
        // without a side effect: viewed where it lies while it holds what is taken as it is
        Part,
        // A calculation of ints that runs on ints first, for an argument that wants an int or a double: viewed as the
        // int that the run gives, which is what the double that the calculation gives converts to, or as that
        // int's double, which is exact; or a comparison of ints that runs on ints first, for an argument that takes
        // a logical as it is: viewed as the logical that the run gives
        Whole,
        // A calculation that its steps find, for an argument that takes a double as it is, or an element that they
        // find, for one that wants a double: viewed as the double that the steps give, which is the value that the
        // calculation gives, and what the element's number converts to
        Real,
        Literal,  // a number or logical literal that is taken as it is, viewed as `type`, `size` and `bits`
        // A call of ours that binds plainly, or of a subroutine: a short text that it gives is viewed where it is left
        Called,
        Omitted,  // no operand: an argument that is left out
    };
    // By argument: how it binds, and what it wants, as its Argument says.
    struct Given {
        Binding binding = Evaluated;
        std::uint8_t size = 0;
        std::uint16_t attributes = 0;
        TypeCode wanted = kNoType;
        TypeCode type = kNoType;
        std::int32_t slot = -1;
        std::uint64_t bits = 0;
    };

    const LibInf* library = nullptr;
    DirectCommandFunc direct = nullptr;  // this library's own entry, if the command has one
    PlainCommandFunc plain = nullptr;    // and the one that reads each argument from its view, if it has that
    // Of a call of a command of doubles that would bind on its views: the entry given the doubles that they hold.
    RealCommandFunc real = nullptr;
    bool resetsDbError = false;  // a database command other than those that tell the last error
    bool isLeftOut = false;      // a command with no result that only a debugging run performs
    bool readsInPlace = false;   // of ours, except 并且 and 或者: arguments by value are read where they lie
    // Of ours, no method, with at most kMostPlain arguments, each of them plain: they are bound where the call runs,
    // with no argument table.
    bool bindsPlainly = false;
    // Of ours that counts members, given one whole variable: that is counted where it lies, as long as it is found
    // there, and the call binds plainly.
    bool countsMembers = false;
    // The same of ours that tells whether a parameter was left out: that is read where the variable lies.
    bool testsOmission = false;
    // Of ours that edits the array variable given first, a whole one, and none of the arguments after it left out
    // between others: the variable is edited where it lies, as long as it is found there and is an array.
    ArrayEdit editsArray = ArrayEdit::None;
    bool endsTheRun = false;  // 结束
    // Of a call that binds plainly, with a `plain` entry but no `real` one, every argument of which is given and not
    // Evaluated or Called: its views are made at once, and the command called on them.
    bool bindsOnViews = false;
    // The same but for the first argument, which is Called: that call is made first, and the others viewed after it.
    bool bindsOnViewsAfterACall = false;
    // Of a call that would bind on its views, of ours that `choosesAnArgument`: the first argument and the others are
    // found as they would be viewed, and the one that the first chooses is taken as the command would hand it back,
    // with no view made and the command not called.
    bool chooses = false;
    // Of one that `chooses`, by what a calculation or comparison of ints or a variable gives, among texts that
    // variables or elements of one index declared texts hold, or text literals: each is found where it lies.
    bool choosesTexts = false;
    // Of one that `chooses` by the same choosers, among numbers where each lies: an int or double literal, a variable
    // declared an int, a double, a float or a long, an element of an array declared of them by one index, an int
    // literal or variable, or a member of them of a record variable, one step along; none a parameter by reference.
    // Where it lies is found as a place of a flat statement is: `address` bytes from the frame's first variable taken
    // through `mask`, all ones for the frame and none for a global, whose address `address` then is.
    struct NumberOption {
        enum Kind : std::uint8_t { Literal, Variable, Element, Member };
        Kind kind = Literal;
        bool isDouble = false;  // declared a double, or of doubles; else an int, or of ints
        // Declared a float or a long, or of them: only a calculation takes it, which reads a float rounded as the
        // operator commands round it and a long as the double that holds it exactly.
        bool isWide = false;
        TypeCode type = kIntType;   // as declared, or of the elements
        Form form = Form::Int;      // that a variable or a member chosen holds, Scalar where it is wide
        std::uint8_t shift = 2;     // of an element's index, to its offset
        bool isIndexFixed = false;  // of an Element: by `index`, from 0; else by the int variable at `indexAt`
        // Of an Element, as `isIndexFixed` says; of a Member, where it lies, in bytes from the first member of the
        // records of type `records` that the variable holds.
        std::uint32_t index = 0;
        std::uintptr_t mask = 0, address = 0;  // of a Variable, the array of an Element or the records of a Member
        std::uintptr_t indexMask = 0, indexAt = 0;
        std::uint64_t bits = 0;  // of a Literal, at its width
        TypeCode records = kNoType;
    };
    // Of one that `bindsOnViews` or has `real`, of the arithmetic commands, that gives a number and moves no sequence
    // on: the same arguments give the same number, and nothing else changes, so a flat statement takes it as a term.
    // The same of one that `chooses`, whose term gives way where what it chooses is no number.
    bool calculates = false;
    // Of one that `bindsOnViews` or `bindsOnViewsAfterACall`, of ours that `measuresText`: the steps of numbers
    // measure a text that a variable, an element or a member holds where it lies, and make no call; after a call, the
    // text that the call leaves in its room is measured.
    bool measuresText = false;
    // Of one that `bindsOnViews`, of ours that measures a byte set: the steps of numbers measure one that a parameter
    // by reference holds or names where it lies.
    bool measuresBytes = false;
    // Of one that `bindsOnViewsAfterACall` and `measuresText`, of one argument, which a call that chooses gives not and
    // which is taken as a text as it is: the call that gives it is asked for its text's size alone.
    bool measuresACall = false;
    // Of one that `bindsOnViews`: the command orders two texts, or measures a text or a byte set, which is done where
    // they lie, with no view made, or changes the case of a text, which is done as it is copied into the room given
    // for a short result.
    bool readsWithNoView = false;
    // Of a call that binds plainly: the operands given, and the arguments bound, given or not.
    std::uint8_t plainGiven = 0, plainCount = 0;
    // Of one that `choosesTexts` or has `numberOptions`: whether an argument after the first is a part (an element
    // or a member), which is looked for where it lies, chosen or not; literals and variables are found without fail.
    bool looksForParts = false;
    std::vector<Argument> arguments;  // by described argument; a repeated last one has the last
    std::vector<Given> given;         // of a call that binds plainly, by argument, given or not

    static constexpr std::size_t kMostPlain = 8;
};

struct Operand;
struct Routine;
struct FlatNumbers;

// Runs a calculation or comparison of ints on ints, by its `intShape`: false where a variable holds another form or
// the result would leave the ints. The interpreter gives each operand of its routines a run made for its shape and
// operations; this one, of any, is the others' fallback.
using IntRun = bool(__attribute__((regparm(3))) *)(Value* locals, const Operand& operand, int& result);
__attribute__((regparm(3))) bool RunOnIntsOfAnyShape(Value* locals, const Operand& operand, int& result);
// Runs a calculation or comparison on doubles, as its steps do: false where a step gives way.
using DoubleRun = bool(__attribute__((regparm(3))) *)(Value* locals, const Operand& operand, Quick& result);

class Interpreter;
struct Frame;
// Binds the arguments of a call of a subroutine into the frame leased for it, keeping `position` at the parameter that
// it works on. The interpreter gives each call of its routines the way that its arguments and parameters take; this
// one, of any call, is the others' fallback.
using Binding = void(__attribute__((regparm(3))) *)(Interpreter& interpreter, Frame& frame, const Operand& call,
                                                    int& position);
__attribute__((regparm(3))) void BindAnyCall(Interpreter& interpreter, Frame& frame, const Operand& call,
                                             int& position);

struct Operand {
    enum Kind : std::uint8_t {
        QuickLiteral,
        Literal,
        Constant,  // one that is no literal
        Set,

        // Containers.
        Variable,   // a variable whose place is known
        Element,    // one of those with one or two indexes
        Container,  // any other designation
        Reference,  // an already resolved one, in `value`

        Member,  // an item of a designation; every other item is the operand that gives an index

        // Calls.
        NoCall,
        SubCall,
        DllCall,
        PointerCall,
        Command,
        // Commands of the core library that the interpreter performs itself on plain values.
        Arithmetic,
        Comparison,
        Logic,
        Not,
    };

    bool IsContainer() const { return kind >= Variable && kind <= Reference; }
    bool IsCall() const { return kind >= NoCall; }
    const Operand* Object() const { return object.empty() ? nullptr : object.data(); }

    Kind kind = Literal;
    // How binding copies an argument of a call of a subroutine while it holds the form and type of the parameter that
    // takes it: a variable declared with the parameter's plain type, or one with a number added or subtracted (`n - 1`,
    // `x + 0.5`), `copiedAddend`, for an int, long or double. It finds what it copies as the flat steps find a place
    // (`copiedMask`, `copiedAt`), so that a global is copied as a local is; an int, with a whole number added or none,
    // goes into a long as a long does, and a whole number or a logical of the argument's own is `copiedAddend` added to
    // a zero of the parameter's form, or an int's for a long, that lies apart. The plain and the wide copies come
    // first, so that binding tells both from the others, and each from the other, by one compare; of the three that
    // it tells apart next, the member comes between the text and a call, so that it is tried first and a call next.
    enum Copy : std::uint8_t {
        CopiedPlainly,  // a number or logical of a quick form, an int with the int `copiedAddend` added on ints
        CopiedWide,     // a long or float as it lies, a long with `copiedAddend` added where doubles hold both
        // A whole variable declared a text, given to a parameter that takes a text by value, which shares it while it
        // holds one; or an element or a text member so given, which binding shares where it lies, and which is found
        // at an int's zero, no text, so that the whole variable's test tells it apart.
        CopiedText,
        // A number or logical member of the records that a variable is declared with, found where it lies by its
        // `memberSteps`, for a plain parameter, which takes it as an assignment would.
        CopiedMember,
        NotCopied,
        CopiedDouble,  // a double with `copiedNumber` added
        // A whole variable named by a parameter by reference that takes its own type as it is, neither as an array
        // nor as any type, while the variable holds that type and no array: binding rewrites only what names it.
        NamedWhole,
        // The same of a parameter that takes an array of its own type, while the variable holds such an array.
        NamedWholeArray,
        // An element by one index or two, or a member along its `partPath` (from an element of records by as many
        // indexes, `partIndexes`, for a text or byte set), of a variable that is no unit, given to a parameter by
        // reference that takes its own type as it is: binding writes `partDesignation` with the indexes found.
        NamedPart,
        // The same of a member along its `partPath` from the variable, with no index.
        NamedMembers,
    };
    // Of an argument of a call of a subroutine that is a whole variable, a NamedPart or NamedMembers, given to a
    // parameter by reference: binding names the variable or the part first, as the general road would.
    bool isReferred = false;
    Copy copy = NotCopied;
    NumberStep::IntShape intShape = NumberStep::NotOfInts;  // of an Arithmetic or Comparison
    IntRun onInts = &RunOnIntsOfAnyShape;                   // where it has an `intShape`
    BuiltIn builtIn = BuiltIn::None;                        // of a command
    std::uint16_t library = 0;                              // of a call
    Id id = 0;         // a call's target, a designation's root, a member's selector, a constant
    Id qualifier = 0;  // of a member
    // Of an Arithmetic or Comparison whose `steps` are a read with a number, or two reads: the run made for that shape
    // and its operation, which a 返回 of it takes apart from its statement's frame. Null for any other.
    DoubleRun onDoubles = nullptr;
    Quick quick{Quick::kSpilled};
    Value* variable = nullptr;      // a root that is global or of a module
    int slot = -1;                  // a root that lies in the subroutine's frame
    std::int32_t copiedAddend = 0;  // of an argument that binding copies
    // Of one that binding copies, or a NamedWhole or NamedWholeArray: where it lies, the caller's first variable taken
    // through the mask, which is all ones for a variable of the caller's frame and none for any other, `copiedAt` bytes
    // from it.
    std::uintptr_t copiedMask = ~std::uintptr_t{0}, copiedAt = 0;
    TypeCode namedType = kNoType;  // of a NamedWhole, NamedWholeArray or NamedPart: the type that its parameter takes
    std::uint8_t partIndexes = 0;  // of a NamedPart: its leading items that are indexes
    // Of an Arithmetic or Comparison of two operands with no steps: the operand, counted from 1, that is a call of a
    // command of ours that binds plainly and gives a number or a logical, the first where both are; 0 where neither is.
    std::uint8_t callSide = 0;
    // Of a call of a subroutine given as many arguments as it has parameters, each a whole variable that binding
    // renames (`isReferred`, a NamedWhole or NamedWholeArray): it renames them in turn, with none of the tests of the
    // other kinds of argument, and binds the call generally where any is not renamed so.
    bool namesWholes = false;
    // Of a NamedPart: the designation that binding makes, each index 0.
    Bytes partDesignation;
    // Of a Container whose items after any leading indexes are members and elements by one index along records whose
    // types are known when the body is decoded: the way along them, which the decoded body holds, and which its member
    // steps, the places found where they lie and a NamedPart or NamedMembers follow; null for any other.
    const MemberPath* partPath = nullptr;
    // Of a call whose plan `chooses` among numbers each found where it lies: by argument after the first, how each is
    // found, which the decoded body holds; null for any other.
    const std::vector<CommandPlan::NumberOption>* numberOptions = nullptr;
    double copiedNumber = 0;  // of a CopiedDouble
    CSubDef* sub = nullptr;
    // Of a call of `sub` with no object: what calling it needs, kept once it is made.
    mutable Routine* routine = nullptr;
    const CommandDesc* command = nullptr;
    std::vector<Operand> operands;  // arguments, items, or the members of a set
    std::vector<Operand> object;    // of a call: none or one
    Value value;
    ByteView head;  // a call's record up to its arguments
    // Of an Arithmetic, Comparison or Element made only of steps, if not too many, or of a call of a bit command whose
    // operands have them, which is still called where its value is wanted as it is.
    std::vector<NumberStep> steps;
    // Of a Container that names a number or logical member of the records that its variable is declared with: the
    // steps that read it, which the steps of a calculation take in.
    std::vector<NumberStep> memberSteps;
    // The same for a text or byte set member, whose last step finds it where it lies; the steps of numbers never take
    // it in.
    std::vector<NumberStep> textMemberSteps;
    CommandPlan plan;  // of a call of a library's command that exists
    // Of a call of a subroutine: how its arguments are bound, chosen from what they are and what its parameters take.
    Binding binds = &BindAnyCall;
    // Of a comparison among conditions joined by 并且 or 或者, or turned by 取反: the same comparison laid out flat as
    // a branch's condition, whose `decide` finds it; null where it is not laid out.
    const FlatNumbers* laidOut = nullptr;
};
// The interpreter steps through operands by their index, which a size of a power of two makes a shift: the small
// fields above fill the room that the wider ones leave between them.
static_assert((sizeof(Operand) & (sizeof(Operand) - 1)) == 0);

Operand LiteralOperand(Value value);
// Fills a call's plan, once its command is found.
void PlanCommandCall(const CProgramImage& image, Operand& call);

struct Frame;
struct Statement;

// A statement on numbers, laid out flat when it is decoded, by the declared types of what it names: where its ints or
// doubles lie and how they are combined. The interpreter runs it in a step of its own, chosen for that layout, which
// gives way to the general road wherever a number is not of the type that it was laid out for.
struct FlatNumbers {
    // Where a number lies: in a variable that is global or of a module, or else in the running call's frame, `address`
    // bytes from its first variable. A number of the statement's own lies in `numbers`. The frame's first variable is
    // taken through `frameMask`, all ones for the frame and none for a global, whose address `address` then is, so
    // that finding either is the same two operations.
    struct Place {
        static Place Of(Value* global, int slot) {
            if (global) return {0, reinterpret_cast<std::uintptr_t>(global)};
            return {~std::uintptr_t{0}, static_cast<std::uintptr_t>(slot) * sizeof(Value)};
        }

        Value* Global() const { return frameMask ? nullptr : reinterpret_cast<Value*>(address); }
        // Of a place in the frame.
        int Slot() const { return static_cast<int>(address / sizeof(Value)); }

        std::uintptr_t frameMask = ~std::uintptr_t{0};
        std::uintptr_t address = 0;
        // Where the number is the member along this path of the records that lie there, or what they refer to.
        const MemberPath* members = nullptr;
    };
    // How an int of `bounds` is calculated: the int at `at` combined with `by[0]` by `first`, then with `by[1]` by
    // `second`, on ints, as `i % 4 + 1` is, where kTakenFrom subtracts the int from the number (`1000 - pass`). The
    // bound's own place then holds no number; where it is not calculated, `at` is that place.
    struct Calculation {
        // Negation, which takes one operand, names no operation of two.
        static constexpr BuiltIn kTakenFrom = BuiltIn::Negate;

        Place at;
        BuiltIn first = BuiltIn::None, second = BuiltIn::None;
        std::int32_t by[2] = {};
        // The int calculated is the count of the members of what lies at `at`, as the command that counts them finds
        // it, which the steps find apart.
        bool isCounted = false;
        // Of a For head's target: nothing that its loop runs can change what the target reads, since it is a number
        // of the head's own or reads only locals that no statement of the loop names, so that a pass may take what
        // the pass before it read (`Frame::heldTarget`).
        bool isHeld = false;
        // Of an element's index that the number road finds by steps of its own, which no int read with int numbers
        // is (`(low + high) 整除 2`, `2 * k`): that calculation, found apart as the general road finds an index. Then
        // `first` is None, and the index's own place holds no int.
        const Operand* calculated = nullptr;
        // Of a head's target or step that a variable declared a long, a float or a double holds: that operand, which
        // the steps convert apart as the general road converts a bound, where the place holds no int.
        const Operand* converted = nullptr;

        bool IsFoundApart() const { return isCounted || calculated; }
    };
    enum Way : std::uint8_t {
        None,
        Assign,         // `target` = the numbers combined
        AssignDouble,   // `target`, a double, an int or a float, = what the steps of the source give
        AssignElement,  // the element `bounds[0]` of the array `target` = the numbers combined
        Condition,      // of a branch, a while loop's head or a do loop's tail: the numbers compared
        Counter,        // a counting head of `terms[0]` passes, with `target` its variable if it has one
        For,            // a head from the ints combined to `bounds[0]` by `bounds[1]`, with `target` its variable
        LoopEnd,        // a loop's tail, which runs its head in the same step where no debugger is to see it
        AssignCall,     // `target`, a number variable, = what a call of a subroutine gives; the interpreter runs it
        AssignWhole,    // `target`, an int, = the doubles combined, cut to an int as any number stored in an int is
        // Of a branch, a while loop's head or a do loop's tail: the texts or byte sets at `terms[0]` and `terms[1]`
        // compared by `first`, each a literal or variable or, where its bit from 1 is in `textElements`, an element
        // of the array at its term by the index at `bounds` of the same number, or a member (kMemberOfTerm).
        TextCondition,
        // `target`, a variable declared a text, = the text at `terms[0]`, as a condition's texts lie; or where the bit
        // of kTargetIndex is in `textElements`, the element of the array at `target` by the index at `bounds` of that
        // number
        TextCopy,
        // A condition or a loop's head whose operands hold a call of a subroutine or of a command of ours that binds
        // its arguments plainly; the interpreter runs it
        Called,
        // Such a condition that takes no short road of a call of ours, as `如果 (f(n - 1) >= 0)`: the interpreter finds
        // it in the step's own frame, so that a recursion through it needs no more native stack
        CalledGenerally,
        // An assignment into a variable declared an int, a double, a short or a byte of a call of a subroutine combined
        // with one other operand, as `sum = sum + half(i)`; the interpreter runs it
        AssignCallCombined,
        // A 返回 of a calculation whose first or last operand is a call of a subroutine; the interpreter runs it
        ReturnCalculated,
        // An assignment into a variable of a calculation that has a `callSide`, as `total = total + 取文本长度(text)`;
        // the interpreter runs it
        AssignCommandCombined,
        AssignLongCall,          // AssignCall into a variable declared a long
        AssignLongCallCombined,  // AssignCallCombined into a variable declared a long
        // An element of an array of three or more dimensions, `elementTerms[0]`, each index an int that a number, a
        // variable or a calculation gives, = the number that the source's steps give, or that a number or a variable
        // holds; the interpreter runs it
        AssignDeepElement,
    };
    // The steps take the frame and the statement in registers, leaving one free for the jump by which a step goes on to
    // the next; the frame tells them whether a debugger is to see each statement.
    using Run = const Statement*(__attribute__((regparm(2))) *)(Frame& frame, const Statement* statement);
    // A loop's head, told the entry of its loop on the loop stack, which is null on its first pass.
    using Again = const Statement*(__attribute__((regparm(3))) *)(Frame& frame, const Statement* head,
                                                                  MemBuffer::Pair* loop);
    // The truth of a condition laid out flat, found alone; false where it gives way.
    using Decide = bool(__attribute__((regparm(3))) *)(Value* locals, const FlatNumbers& flat, bool& truth);

    // An element that a term is, where the terms are read by what each is (`kinds`): of the array at `array`, by what
    // `indexBy` gives, and by two indexes the second what `columnBy` gives, each the int at its calculation's place
    // where it is not calculated. A number of the statement's own for either lies in `numbers`. Where every index is
    // the int at its calculation's place with a number added or taken away, or none (`isByAddition`), `added` holds
    // those numbers, a difference's negated, by which a sum's steps find them in place. By three indexes or more,
    // `isByTwoIndexes` is true too, and `deeper` holds the indexes after the first. It is kept small, since the steps
    // find a term by its number.
    struct DeeperIndexes;
    struct ElementTerm {
        Place array;
        Calculation indexBy, columnBy;
        bool isByTwoIndexes = false;
        bool isByAddition = false;
        std::int32_t added[2] = {};
        Value numbers[2];
        const DeeperIndexes* deeper = nullptr;
    };
    // The indexes after the first of an element of three dimensions or more, each found as the first is, in their
    // order; the decoded body holds them.
    struct DeeperIndexes {
        static constexpr std::size_t kMost = kMostNumberSteps - 2;

        std::size_t count = 0;
        Calculation by[kMost];
        Value numbers[kMost];
    };
    // A term of a sum of any number of terms, each read by what it is: a number where it lies, or that number's
    // member along its path (`isMember`), or an element (`isElement`). It is taken from what the terms before it give
    // where `isTakenAway`, and otherwise added to it; a number of the statement's own lies in `number`.
    struct SumTerm {
        Place place;
        bool isMember = false, isElement = false, isTakenAway = false;
        ElementTerm element;
        Value number;
    };

    // Three terms, each read where it lies, with no element: a calculation's third term is combined by `second`.
    constexpr bool IsOfThreeRead() const { return count == 3 && !elementTerm && !isWithNumbers && !isSecondWithNumber; }

    Way way = None;
    std::uint8_t count = 0;  // of `terms`: 1 to 3
    bool hasTarget = false;
    bool isReal = false;  // of an assignment or condition: its terms and result are doubles, else ints
    // The term, counted from 1, that is the element `bounds[1]` of the array `element`; 0 where none is.
    std::uint8_t elementTerm = 0;
    bool isWithNumbers = false;  // the terms after the first are numbers of the statement's own
    // The third term is a number of the statement's own, which `second` combines with the second term before `first`
    // combines the first with what that gives.
    bool isSecondWithNumber = false;
    // A term or the target is a member, or a parameter by reference, which the steps look through; then no term is
    // an element.
    bool hasMembers = false;
    // The array of the element that a term reads or that the statement stores is a parameter, which names the array
    // that it was given; the steps look through it, and other statements pay nothing for it. Never with members.
    bool isArrayReferred = false;
    // Every element that the statement reads or stores is of an array of two dimensions, by two indexes: the first at
    // `bounds`, the second at `columns` of the same number, an int variable or number.
    bool isByTwoIndexes = false;
    // Of an assignment or a condition of two or three terms: each term is read by what it is, as `kinds` tells, and
    // `second` combines the third with what the first two give, or where `isSecondFirst`, the second with the third
    // before `first` combines the first with what that gives. The steps are made for neither operation, so that two
    // elements in one calculation, the operations and the places of each need no steps of their own.
    bool isByKind = false;
    bool isSecondFirst = false;
    // Of each term read by what it is: 0 where it lies at `terms` of the same number, kMemberTerm where it is the
    // member along the path of that place, or else the element of `elementTerms` numbered from 1.
    // kCallTerm where it is the call of ours at `calls` of the same number, which calculates a number, made where
    // the term is read, or kChoiceTerm where that call has `numberOptions` of which none is a member, which the term
    // finds first: only an assignment into a variable has such terms.
    static constexpr std::uint8_t kMemberTerm = 3, kCallTerm = 4, kChoiceTerm = 5;
    std::uint8_t kinds[3] = {};
    const Operand* calls[3] = {};
    // Of an assignment or a condition: its terms are logicals, which it copies, or compares by their truth.
    bool isLogical = false;
    // Of an assignment of a logical: it is turned, as 取反 turns it, before it is stored.
    bool isTurned = false;
    // A term or the target of an assignment is declared a short or a byte, which the steps of ints then take too; or
    // the variable of a counting head is declared any number but an int.
    bool hasNarrow = false;
    // Of an assignment of one term: a variable declared a short or a byte, of this type, copied into another declared
    // the same, which is copied at its width; no type otherwise.
    TypeCode narrowCopy = {};
    // Of an assignment that may have members: its first term names the target's place, and is read where the target
    // was found.
    bool isOntoTarget = false;
    // Of an assignment into a long whose terms are longs, ints, shorts and bytes, or elements of arrays of ints or
    // longs, each read by what it is (`kinds`), of which a term is a long: the steps combine them as longs, which give
    // what the doubles of the operator commands give while every long that they meet is one that a double holds
    // exactly, and give way where one is not. Both operations are known only as the statement runs.
    bool isOnLongs = false;
    // Of an assignment of one term on longs: a variable declared a long copied into another, which is copied as it
    // lies, or one declared an int, a short or a byte, which is widened into it.
    bool isLongCopy = false;
    bool isWidened = false;  // of such a copy, of a variable declared an int, a short or a byte
    // Of an assignment into a variable declared a float or a double, or of a condition, on doubles, with no element or
    // member, in which more than the first term is read: its first term is a variable declared a float, which the steps
    // read as a float first, and an assignment stores a float first. With `isByKind`: of a condition of two terms, each
    // a variable, member or element declared a float, which compare as floats with each other.
    bool isOfFloats = false;
    // Of a counting head: its number of passes is the count of the members of the variable at `terms[0]`, as a call
    // of the command that counts them, given that variable whole, finds it.
    bool isMemberCount = false;
    // Of a counting head: its variable is an element of an array of numbers by one index, the array at `target` and
    // the index, an int, at `columns[0]`, which the steps find where it lies on each pass, after the count or bounds.
    // A For head's start is then of one term.
    bool isElementCounted = false;
    // Of an assignment whose target is a variable: the width in bytes of its declared type. A float copied into it
    // (`narrowCopy`) is copied as it lies into a float, and cut towards 0 into an int, a short, a byte or a long, which
    // keeps those low bits of the long that it is cut to.
    std::uint8_t cutWidth = 0;
    // Of an assignment whose number is a sum or difference of terms that no layout of two or three takes, as eight
    // elements with calculated indexes are: its terms in the order combined, each read by what it is, and then, where
    // `first` is an operation, that sum combined by it with `numbers[0]`. `count` is 0; the rest is not used.
    std::vector<SumTerm> sum;
    BuiltIn first = BuiltIn::None, second = BuiltIn::None;  // combines the first two terms, then with the third
    Place target, element;
    Place terms[3], bounds[2], columns[2];
    Calculation boundsBy[2];  // of an element's index, or of a head's target and step, that is calculated
    std::uint8_t textElements = 0;
    static constexpr std::size_t kTargetIndex = 1;  // of the element that a TextCopy stores into, among `bounds`
    // Shifted by a term's number, in `textElements`: the term is the member along the path of its place's `members`,
    // from the element that its bit from 1 names, if that is set, or else from what its place holds.
    static constexpr unsigned kMemberOfTerm = 0x10;
    Value numbers[7];  // for the terms, then the bounds, then the columns
    ElementTerm elementTerms[2];
    Run run = nullptr;  // chosen by the interpreter for the way and the operations
    Again again = nullptr;
    Run end = nullptr;  // of a loop's head: the step of its tail, which runs the head in place
    // Of a condition of a branch: what its step decides by, for a part of conditions joined by 并且 or 或者, where the
    // interpreter chooses one.
    Decide decide = nullptr;
    // Of a condition, or of the logical that an assignment stores, that joins conditions by 并且 or 或者, turned by
    // 取反 or not, none of the conditions joined a variable or an element: the conditions at its ends, in the order in
    // which they are taken, each decided by the `decide` of its flat form, or else found by `find`, and the one taken
    // next where it holds and where it does not, or kHolds or kFails where the whole is then decided. The interpreter
    // lays them out, and `decide` then takes them.
    struct Junction {
        static constexpr std::uint8_t kHolds = 0xfe, kFails = 0xff;
        using Find = bool (*)(Value* locals, const Operand& operand, bool& truth);

        Decide decide = nullptr;
        const FlatNumbers* flat = nullptr;
        Find find = nullptr;
        const Operand* operand = nullptr;
        std::uint8_t ifHolds = kHolds, ifFails = kFails;
    };
    std::vector<Junction> junctions;
};

struct Statement {
    enum Kind : std::uint8_t {
        Call,
        Assign,
        Branch,  // to `target` when the condition is false
        Jump,    // a marker, not a call
        While,
        Do,
        DoEnd,
        Counter,
        For,
        LoopEnd,
        Continue,
        Break,
        Return,
        EndOfBody,
    };

    Kind kind = EndOfBody;
    std::int32_t offset = 0;            // of its code byte in the body
    const Statement* target = nullptr;  // of a flow command: where it leads, or for a loop's tail its head
    Operand call = {};
    bool hasLoopVariable = false;  // of a counting head: its last argument names its variable
    bool hasLoopPlace = false;     // or names an element, or a member of records that holds a number
    FlatNumbers flat = {};
};

// Markers that do nothing are left out; the last statement is always EndOfBody.
class DecodedBody {
public:
    // Fails with kErrUndefined or kErrBadDesignation when the body is malformed.
    DecodedBody(CProgramImage& image, const CSubDef& sub, StackGuard stack);
    DecodedBody(const DecodedBody&) = delete;

    const Statement* First() const { return statements_.data(); }
    std::span<Statement> Statements() { return statements_; }
    // The comparisons of conditions joined by 并且 or 或者, each laid out flat as a branch of its own, which no
    // statement jumps to.
    std::deque<Statement>& Parts() { return parts_; }
    // The first statement at or after an offset.
    const Statement* At(std::int32_t offset) const;

private:
    std::deque<MemberPath> memberPaths_;                                // where the steps of members point
    std::deque<std::vector<CommandPlan::NumberOption>> numberOptions_;  // where choices among numbers point
    std::deque<FlatNumbers::DeeperIndexes> deeperIndexes_;  // where the elements of three dimensions or more point
    std::deque<Value> choiceTables_;                        // the numbers that choices of them read as elements
    std::vector<Statement> statements_;
    std::deque<Statement> parts_;
};

// The operand that a constant stands for, through any constants that it names; other operands stand for themselves.
const Operand& ResolveConstant(CProgramImage& image, const Operand& operand, StackGuard stack);

}  // namespace corl
