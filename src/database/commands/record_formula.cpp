/*
 * Turns an operand tree into a tree of typed nodes and reads each record's value through it.
 * Compile runs the Compiler once, which settles types, field offsets, the way of comparing and the
 * constant arguments; Evaluate, Test and Number then walk the nodes with a reader for each kind of
 * value. A command call goes through Invoke, which keeps arguments and result in a FormulaCall
 * that copies of the formula share, so evaluations of them must not overlap. A NeedsInterpreter
 * thrown anywhere in the walk ends at those three entry points as an empty result.
 */
#include "database/commands/record_formula.h"

#include "database/commands/frame.h"
#include "frame/command.h"
#include "frame/signed_numbers.h"
#include "runtime/image/code.h"
#include "runtime/value_order.h"

namespace corl {

// Commands by their numbers in the command table: the two that read a field of the current record, and the absolute
// value.
constexpr Id kReadCommand = 392, kReadFieldCommand = 394, kAbsoluteCommand = 23;

// The commands of this library whose answer and failure depend on their arguments alone: no state of the run, no
// program code, no effect. A formula calls them through their direct entry.
constexpr Id kPureCommands[] = {
    22,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,               // numbers
    48,  49,  50,  51,                                                            // bits
    76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89, 90, 91,  // texts
    92,  93,  94,  95,  96,  97,  98,  99,  114, 115, 116, 117, 118,              //
    119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131,              // times
};

// A call of a pure command: its arguments, those that are constant built once, and its last result.
struct FormulaCall {
    // Set by PureCall, which refuses a command that has no direct entry.
    DirectCommandFunc direct = nullptr;
    // This and the next three vectors run in parallel, one entry for each bound argument. PureCall
    // sizes them once; resizing later would break the pointers that the arguments hold into
    // `values` and `texts`.
    std::vector<AnyValue> arguments;  // each a view of its value, and of its text with its NUL
    std::vector<FormulaValue> values;
    std::vector<std::string> texts;
    std::vector<bool> isConstant;
    FormulaValue result;
    // The result's text is a view of this string, so it holds only until the same call runs again.
    std::string resultText;
    bool hasResult = false;
};

// A result that a formula can hold: a text, or one value of a fixed size.
void KeepResult(FormulaCall& call, TypeCode type, std::string_view text, ByteView bytes) {
    // The bytes must have exactly the size of the type and fit into `data`. An empty view is
    // refused even if the type's size is 0.
    call.hasResult = type == kTextType || (bytes.size() == std::size_t(TypeDataSize(type)) &&
                                           bytes.size() <= sizeof call.result.data && !bytes.empty());
    if (!call.hasResult) return;
    // Also clears the bytes and the text of the previous result.
    call.result = {type};
    if (type == kTextType) {
        call.resultText.assign(text);
        // Taken after the assignment, which may move the string's storage.
        call.result.text = call.resultText;
    } else {
        std::memcpy(call.result.data, bytes.data(), bytes.size());
    }
}

// The state is the FormulaCall that Invoke hands to the direct entry.
FormulaCall& CallOf(void* state) { return *static_cast<FormulaCall*>(state); }

// Receives the command's answer in whichever form it comes: a record, a text, the bits of a value
// or an array. An array cannot be held, so it clears hasResult and still returns 0; Invoke then
// sees the missing result and gives the record up.
const DirectServices kCallServices{
    [](void* state, const ValueRecord* record) {
        const AnyValue value{*record};
        if (value.isArray) return CallOf(state).hasResult = false, 0;
        KeepResult(CallOf(state), value.type, value.AsText(), value.AsBytes());
        return 0;
    },
    [](void* state, std::string_view text) {
        // A text ends at its first NUL: "ab", NUL, "cd" is kept as "ab".
        KeepResult(CallOf(state), kTextType, text.substr(0, text.find('\0')), {});
        return 0;
    },
    [](void* state, TypeCode type, std::uint64_t bits) { KeepResult(CallOf(state), type, {}, BytesOf(bits)); },
    [](void* state, const ArrayElements&) { return CallOf(state).hasResult = false, 0; },
};

// One step of a formula. `op` decides which members count: `literal` and `text` for Literal,
// `offset` and `size` for Field, `order` for Comparison, `call` for Call; `type` is the type of
// the value given. The call is held by pointer, so Invoke can change it through a const node, and
// its arguments keep their addresses when the node moves.
struct RecordFormula::Node {
    enum Op : std::uint8_t { Literal, Field, Arithmetic, Comparison, And, Or, Not, BeginsWith, Call, Negate, Absolute };
    // How a comparison orders its operands, as the comparison commands do.
    enum Order : std::uint8_t { Wholes, Floats, Reals, Texts, Dates, Logicals };

    // With these defaults Node{} is a literal of no type, which PureCall uses for an argument left
    // out.
    Op op = Literal;
    BuiltIn builtIn = BuiltIn::None;
    TypeCode type = kNoType;
    Order order = Wholes;
    FormulaValue literal = {};  // its text lies in `text`
    // Kept apart from the literal's view, since a view of a short string would dangle once the
    // node is moved into its parent's operands.
    std::string text = {};
    DbFieldType fieldType{};
    int offset = 0, size = 0;
    std::vector<Node> operands = {};
    std::shared_ptr<FormulaCall> call = {};
};

namespace {

using Node = RecordFormula::Node;

// Thrown where the interpreter must take over a record.
struct NeedsInterpreter {};

// Numbers are ordered by other rules, and logicals can only be equal or not, so Comparison handles
// both separately.
bool IsOrderable(TypeCode type) { return type == kDateTimeType || type == kTextType; }

// Declared early because Invoke and ValueOf call each other when an argument is itself a command.
FormulaValue ValueOf(const Node& node, ByteView record);

// Calls the command with the values of the operands. A command that fails leaves the record to the interpreter,
// which fails the same way, since nothing that the formula did has changed anything.
const FormulaValue& Invoke(const Node& node, ByteView record) {
    FormulaCall& call = *node.call;
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        // PureCall has already built these; an argument left out counts as constant and keeps its
        // default AnyValue.
        if (call.isConstant[i]) continue;
        // Stored before the argument is made, because the argument points into the stored value.
        // An operand that is a call writes to its own FormulaCall and leaves this one alone.
        call.values[i] = ValueOf(node.operands[i], record);
        call.arguments[i] = ToAnyValue(call.values[i], call.texts[i]);
    }
    // Cleared after the operands and before the call, so that an earlier record's result is not
    // taken for this one's.
    call.hasResult = false;
    // The result must also have the type settled at compile time, because the readers choose how
    // to load the bytes by node.type.
    if (call.direct(&call, call.arguments, &call, kCallServices) != 0 || !call.hasResult ||
        call.result.type != node.type)
        throw NeedsInterpreter();
    return call.result;
}

// The bytes of a literal, of a command's result, or of a field in the record.
const std::uint8_t* DataOf(const Node& node, ByteView record) {
    // The pointer holds until this call runs again.
    if (node.op == Node::Call) return Invoke(node, record).data;
    // The offset is not checked here: the record must have the layout of the table that the
    // formula was compiled for. Arithmetic and sign nodes have no bytes of their own, so callers
    // deal with them first.
    return node.op == Node::Literal ? node.literal.data : record.data() + node.offset;
}

// Each of these reads a node of its kind: a number of an integer type, of any type, a text, a date, a logical.
std::string_view Text(const Node& node, ByteView record);
AnyNumber NumberOf(const Node& node, ByteView record);

// These compute a value instead of having one in memory, so the readers send them through
// NumberOf.
bool IsSign(const Node& node) { return node.op == Node::Negate || node.op == Node::Absolute; }

// Used where neither side of a comparison is real. Arithmetic always gives a double, so it does
// not come here.
std::int64_t Whole(const Node& node, ByteView record) {
    if (IsSign(node)) return NumberOf(node, record).AsLong();
    const std::uint8_t* data = DataOf(node, record);
    if (node.type == kIntType) return LoadAs<std::int32_t>(data);
    return NumberAsLong(node.type, data);
}

// Arithmetic is done in double whatever the operand types, from left to right with one operator:
// 10 - 3 - 2 goes to 7, then to 5.
double Real(const Node& node, ByteView record) {
    if (IsSign(node)) return NumberOf(node, record).AsDouble();
    if (node.op != Node::Arithmetic) {
        const std::uint8_t* data = DataOf(node, record);
        if (node.type == kDoubleType) return LoadAs<double>(data);
        if (node.type == kIntType) return LoadAs<std::int32_t>(data);
        return NumberAsDouble(node.type, data);
    }
    double total = Real(node.operands[0], record);
    for (std::size_t i = 1; i < node.operands.size(); ++i) {
        const double next = Real(node.operands[i], record);
        // Tested at every step, before the division, so that the interpreter can raise the error.
        if (Divides(node.builtIn) && next == 0) throw NeedsInterpreter();
        total = Calculate(node.builtIn, total, next);
    }
    return total;
}

// A number in its own type, from any node that gives one.
AnyNumber NumberOf(const Node& node, ByteView record) {
    switch (node.op) {
    case Node::Arithmetic: return {kDoubleType, Real(node, record)};
    // A sign keeps its operand's type. Going through double instead would round large 64-bit
    // integers.
    case Node::Negate: return Negate(NumberOf(node.operands[0], record));
    case Node::Absolute: return Absolute(NumberOf(node.operands[0], record));
    default: {
        AnyNumber number;
        number.type = node.type;
        std::memcpy(number.data, DataOf(node, record), TypeDataSize(node.type));
        return number;
    }
    }
}

float Float(const Node& node, ByteView record) {
    // The temporary number lives only to the end of this statement, so its bytes must be loaded
    // here.
    return LoadAs<float>(IsSign(node) ? NumberOf(node, record).data : DataOf(node, record));
}

std::string_view Text(const Node& node, ByteView record) {
    if (node.op == Node::Call) return Invoke(node, record).text;
    // A field's text ends at its first NUL or at the field's size. The view points into the record
    // or the node, without a copy.
    return node.op == Node::Literal ? std::string_view(node.text) : TextUpToNul(record.subspan(node.offset, node.size));
}

DateTime Date(const Node& node, ByteView record) {
    const double days = LoadAs<double>(DataOf(node, record));
    // Only a field's days go through MakeDateTime; a literal or a command's result is taken as it
    // stands.
    return node.op == Node::Field ? MakeDateTime(days) : DateTime{days};
}

bool Truth(const Node& node, ByteView record);

// Reads exactly two operands, by the order that Compiler::Comparison chose from their types.
bool Satisfies(const Node& node, ByteView record) {
    const Node &a = node.operands[0], &b = node.operands[1];
    switch (node.order) {
    case Node::Wholes: return Holds(node.builtIn, OrderOf(Whole(a, record), Whole(b, record)));
    // Two floats are compared exactly, in their own precision, while Reals allow a tolerance.
    case Node::Floats: return Holds(node.builtIn, OrderOf(Float(a, record), Float(b, record)));
    case Node::Reals: return Holds(node.builtIn, OrderWithTolerance(Real(a, record), Real(b, record)));
    // compare gives a negative number, 0 or a positive one, which is then ordered against 0: "abc"
    // against "abd" is negative, so less. Both views can be held at once because each call keeps
    // its own text.
    case Node::Texts: return Holds(node.builtIn, OrderOf(Text(a, record).compare(Text(b, record)), 0));
    case Node::Dates: return Holds(node.builtIn, OrderOfDates(Date(a, record), Date(b, record)));
    // For equality, true and true give true == true. For inequality, true and false give false ==
    // false, which is true as well.
    case Node::Logicals: return (Truth(a, record) == Truth(b, record)) == (node.builtIn == BuiltIn::Equal);
    }
    throw NeedsInterpreter();
}

// Of 并且 and 或者: the first operand that decides, or none.
const Node* Decider(const Node& node, ByteView record) {
    // And is decided by its first false operand, Or by its first true one. Later operands are not
    // evaluated, so a zero divisor there does not matter.
    const bool deciding = node.op == Node::Or;
    for (const Node& operand : node.operands) {
        if (Truth(operand, record) == deciding) return &operand;
    }
    return nullptr;
}

bool Truth(const Node& node, ByteView record) {
    switch (node.op) {
    // A literal or a result holds a logical in 16 bits, but a record holds it in one byte, as the
    // next case reads it.
    case Node::Literal: return LoadAs<std::int16_t>(node.literal.data) != 0;
    case Node::Field: return record[node.offset] != 0;
    case Node::Call: return LoadAs<std::int16_t>(Invoke(node, record).data) != 0;
    case Node::Comparison: return Satisfies(node, record);
    case Node::And:
    // Without a decider, And gives false == false, so true, and Or gives false == true, so false.
    // With one, each answer turns round.
    case Node::Or: return (Decider(node, record) != nullptr) == (node.op == Node::Or);
    case Node::Not: return !Truth(node.operands[0], record);
    // An empty second text gives true for every first text.
    case Node::BeginsWith: return Text(node.operands[0], record).starts_with(Text(node.operands[1], record));
    default: throw NeedsInterpreter();
    }
}

// A node's value in the form in which the interpreter gives it.
FormulaValue ValueOf(const Node& node, ByteView record) {
    // The copy's text is still a view of the call's own string.
    if (node.op == Node::Call) return Invoke(node, record);
    FormulaValue value{node.type};
    if (node.type == kTextType) {
        value.text = Text(node, record);
    } else if (node.type == kDateTimeType) {
        StoreAs(value.data, Date(node, record));
    } else if (node.type == kLogicalType) {
        // 并且 and 或者 answer the operand that decides as it stands, and a literal keeps its bits.
        const Node* decider = node.op == Node::And || node.op == Node::Or ? Decider(node, record) : nullptr;
        // Where no operand decides, the lines below give true for And and false for Or, in the
        // form that ToLogical makes.
        if (decider) return ValueOf(*decider, record);
        if (node.op == Node::Literal) return node.literal;
        StoreAs(value.data, ToLogical(Truth(node, record)));
    } else if (node.op == Node::Arithmetic) {
        StoreAs(value.data, Real(node, record));
    } else {
        std::memcpy(value.data, NumberOf(node, record).data, TypeDataSize(node.type));
    }
    return value;
}

// Points into the value, so it must not outlive the operand tree.
AnyValue ValueOfLiteral(const Value& value) {
    const ByteView data = value.Data();
    return {{value.type, false, data.data(), static_cast<int>(data.size())}};
}

bool IsLiteral(const Operand& operand) {
    return (operand.kind == Operand::QuickLiteral || operand.kind == Operand::Literal) && !operand.value.IsArray();
}

// Builds nodes from operands recursively. Each method gives nothing for what it cannot reproduce,
// and that passes up unchanged, so a single unsupported operand refuses the whole tree.
class Compiler {
public:
    explicit Compiler(const CDbTable& table) : table_(table) {}

    std::optional<Node> Build(const Operand& operand) {
        if (IsLiteral(operand)) return Literal(operand.value);
        switch (operand.kind) {
        case Operand::Arithmetic: return Calculation(operand);
        case Operand::Comparison: return Comparison(operand);
        case Operand::Logic: return Logic(operand, operand.builtIn == BuiltIn::Or ? Node::Or : Node::And);
        case Operand::Not: return Logic(operand, Node::Not);
        case Operand::Command: return Command(operand);
        default: return std::nullopt;
        }
    }

private:
    static std::optional<Node> Literal(const Value& value) {
        Node node{.type = value.type};
        node.literal.type = value.type;
        if (value.type == kTextType) {
            node.text = ValueOfLiteral(value).AsText();
        } else if (IsNumericType(value.type) || value.type == kLogicalType || value.type == kDateTimeType) {
            // Copies all 8 bytes for every type; the readers take only as many as the type has.
            std::memcpy(node.literal.data, value.scalar, sizeof node.literal.data);
        } else {
            return std::nullopt;
        }
        return node;
    }

    // Operands of the given types, or nothing.
    template <class Accepts>
    bool Operands(const Operand& call, Node& node, Accepts accepts) {
        for (const Operand& operand : call.operands) {
            std::optional<Node> built = Build(operand);
            if (!built || !accepts(built->type)) return false;
            node.operands.push_back(std::move(*built));
        }
        return true;
    }

    std::optional<Node> Calculation(const Operand& call) {
        Node node{.op = Node::Arithmetic, .builtIn = call.builtIn, .type = kDoubleType};
        return Operands(call, node, IsNumericType) ? std::optional(std::move(node)) : std::nullopt;
    }

    std::optional<Node> Comparison(const Operand& call) {
        Node node{.op = Node::Comparison, .builtIn = call.builtIn, .type = kLogicalType};
        // Every type passes here, because only the pair decides whether the two can be compared.
        if (!Operands(call, node, [](TypeCode) { return true; })) return std::nullopt;
        const TypeCode a = node.operands[0].type, b = node.operands[1].type;
        const bool isEquality = call.builtIn == BuiltIn::Equal || call.builtIn == BuiltIn::NotEqual;
        if (IsNumericType(a) && IsNumericType(b)) {
            // Two floats must be recognised first, or the test for reals would take them. A float
            // with an int goes to Reals, two ints to Wholes.
            node.order = a == kFloatType && b == kFloatType ? Node::Floats
                         : IsRealType(a) || IsRealType(b)   ? Node::Reals
                                                            : Node::Wholes;
        } else if (a == b && IsOrderable(a)) {
            node.order = a == kTextType ? Node::Texts : Node::Dates;
        } else if (a == b && a == kLogicalType && isEquality) {
            // Less and greater have no node for logicals, so they are refused.
            node.order = Node::Logicals;
        } else {
            return std::nullopt;
        }
        return node;
    }

    std::optional<Node> Logic(const Operand& call, Node::Op op) {
        Node node{.op = op, .type = kLogicalType};
        const auto isLogical = [](TypeCode type) { return type == kLogicalType; };
        return Operands(call, node, isLogical) ? std::optional(std::move(node)) : std::nullopt;
    }

    std::optional<Node> Command(const Operand& call) {
        // The command numbers below mean these commands only in library 0, so this test comes
        // first.
        if (call.library != 0 || call.Object()) return std::nullopt;
        const std::vector<Operand>& operands = call.operands;
        const auto isText = [](TypeCode type) { return type == kTextType; };
        if (call.builtIn == BuiltIn::Like && operands.size() == 2) {
            Node node{.op = Node::BeginsWith, .type = kLogicalType};
            return Operands(call, node, isText) ? std::optional(std::move(node)) : std::nullopt;
        }
        // Absolute value is missing from kPureCommands because it is handled here; with another
        // number of operands it is refused.
        if ((call.builtIn == BuiltIn::Negate || call.id == kAbsoluteCommand) && operands.size() == 1) {
            Node node{.op = call.builtIn == BuiltIn::Negate ? Node::Negate : Node::Absolute};
            if (!Operands(call, node, IsNumericType)) return std::nullopt;
            node.type = node.operands[0].type;
            return node;
        }
        if (std::ranges::count(kPureCommands, call.id)) return PureCall(call);
        const bool isRead = call.id == kReadCommand && operands.size() == 1;
        const bool isReadField = call.id == kReadFieldCommand && (operands.size() == 1 || operands.size() == 2);
        // The field must be named by a literal: its offset is settled once, while a computed name
        // could differ from record to record.
        if (!(isRead || isReadField) || !IsLiteral(operands[0])) return std::nullopt;
        if (operands.size() == 2 && !NamesThisTable(operands[1])) return std::nullopt;
        return Field(ValueOfLiteral(operands[0].value));
    }

    // A call that binds its arguments as the interpreter would without converting one, and gives one value of a
    // known type.
    std::optional<Node> PureCall(const Operand& call) {
        const CommandDesc* command = call.command;
        const DirectCommandFunc direct = CommandCatalogue::Instance().directCommands[call.id];
        if (!command || !direct || command->flags & kCommandArrayResult || !IsScalar(command->resultType))
            return std::nullopt;
        // With one argument given out of three declared, count is 3, so those left out at the end
        // get entries too.
        const int given = call.operands.size(), count = std::max(given, command->argCount);
        // More than declared is allowed only if the last parameter repeats: with two declared and
        // five given, arguments 2 to 4 use args[1] below.
        if (given > command->argCount && !(command->flags & kCommandRepeatsLast && command->argCount > 0))
            return std::nullopt;
        Node node{.op = Node::Call, .type = command->resultType, .call = std::make_shared<FormulaCall>()};
        FormulaCall& state = *node.call;
        state.direct = direct;
        state.arguments.resize(count);
        state.values.resize(count);
        state.texts.resize(count);
        state.isConstant.resize(count);
        for (int i = 0; i < count; ++i) {
            const ArgDesc& description = command->args[std::min(i, command->argCount - 1)];
            const Operand* operand = i < given && !IsOmitted(call.operands[i]) ? &call.operands[i] : nullptr;
            // A parameter with any other flag, or one that takes an expression, needs binding that
            // is not done here.
            if (description.flags & ~(kArgOptional | kArgHasDefault) || description.type == kExpressionType)
                return std::nullopt;
            std::optional<Node> argument = operand ? Build(*operand) : Node{};
            // A given argument must bind unconverted, and one left out must be optional; a default
            // alone is not enough.
            if (!argument || (operand ? !Binds(description.type, argument->type) : !(description.flags & kArgOptional)))
                return std::nullopt;
            if (argument->op == Node::Literal) {
                state.isConstant[i] = true;
                state.values[i] = LiteralValue(*argument);
                // The text is copied into texts[i], so the argument does not depend on the node,
                // which is moved below.
                if (operand) state.arguments[i] = ToAnyValue(state.values[i], state.texts[i]);
            }
            node.operands.push_back(std::move(*argument));
        }
        return node;
    }

    // An argument left out, or one that the interpreter evaluated to nothing before it handed the tree over.
    static bool IsOmitted(const Operand& operand) {
        return operand.kind == Operand::NoCall || (IsLiteral(operand) && operand.value.IsNone());
    }

    static bool IsScalar(TypeCode type) {
        return IsNumericType(type) || type == kTextType || type == kLogicalType || type == kDateTimeType;
    }

    // Whether the interpreter binds a value of the type as it stands.
    static bool Binds(TypeCode parameter, TypeCode value) {
        return parameter == kAnyType || parameter == value || (parameter == kAnyNumberType && IsNumericType(value));
    }

    // The text is a view of the node's string and holds only while that node stays in place.
    static FormulaValue LiteralValue(const Node& literal) {
        FormulaValue value = literal.literal;
        if (literal.type == kTextType) value.text = literal.text;
        return value;
    }

    bool NamesThisTable(const Operand& name) const {
        // A name left out means the current table, so the formula's table must be the current one.
        if (name.kind == Operand::NoCall) return true;
        if (!IsLiteral(name) || !name.value.Is(kTextType)) return false;
        // Compares the table found, not its name, so every name that leads to this table is
        // accepted. A name that finds nothing gives null and does not match.
        return CurrentRun().Resource<CDbTableList>().FindTable(ValueOfLiteral(name.value).AsText()).get() == &table_;
    }

    std::optional<Node> Field(const AnyValue& argument) {
        int number;
        try {
            number = ResolveFieldArg(table_, argument);
        } catch (const CommandFailure&) {
            // The interpreter then evaluates the tree and reports the failure itself.
            return std::nullopt;
        }
        const DbFieldDesc* field = table_.GetField(number);
        // The formula sees only the record's own bytes, so a field whose data is chained elsewhere
        // is refused.
        if (!field || field->IsChained() || field->type == DbFieldType::SubPointer) return std::nullopt;
        return Node{.op = Node::Field,
                    .type = DbFieldTypeToDataType(field->type),
                    .fieldType = field->type,
                    .offset = field->offset,
                    .size = field->GetSize()};
    }

    const CDbTable& table_;
};

}  // namespace

// Reads the type from root_, not from the parameter, which has been moved from by then. This
// relies on root_ being declared before type_.
RecordFormula::RecordFormula(std::shared_ptr<const Node> root) : root_(std::move(root)), type_(root_->type) {}

std::optional<RecordFormula> RecordFormula::Compile(const Operand& tree, const CDbTable& table) {
    std::optional<Node> root = Compiler(table).Build(tree);
    if (!root) return std::nullopt;
    return RecordFormula(std::make_shared<const Node>(std::move(*root)));
}

// A text result may be a view of the record, the formula or a call's string, so it must be copied
// before any of them changes or the formula runs again.
std::optional<FormulaValue> RecordFormula::Evaluate(ByteView record) const try {
    return ValueOf(*root_, record);
} catch (const NeedsInterpreter&) {
    return std::nullopt;
}

// Only for a formula whose Type() is logical: a number field, for instance, would be judged by its
// first byte alone.
std::optional<bool> RecordFormula::Test(ByteView record) const try {
    return Truth(*root_, record);
} catch (const NeedsInterpreter&) {
    return std::nullopt;
}

// Only for a formula whose Type() is numeric, since the bytes are loaded as a number without
// another test.
std::optional<double> RecordFormula::Number(ByteView record) const try {
    return Real(*root_, record);
} catch (const NeedsInterpreter&) {
    return std::nullopt;
}

// Anything but a text points into `value`, which must therefore outlive the result and keep its
// place.
AnyValue ToAnyValue(const FormulaValue& value, std::string& text) {
    if (value.type != kTextType) return {{value.type, false, value.data, TypeDataSize(value.type)}};
    text.assign(value.text);
    // The size counts the NUL: "abc" gives 4.
    return {{kTextType, false, text.c_str(), static_cast<int>(text.size() + 1)}};
}

}  // namespace corl
