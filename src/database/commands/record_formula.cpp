#include "database/commands/record_formula.h"

#include "database/commands/frame.h"
#include "runtime/image/code.h"
#include "runtime/value_order.h"

namespace corl {

// The two commands that read a field of the current record, by their numbers in the command table.
constexpr Id kReadCommand = 392, kReadFieldCommand = 394;

struct RecordFormula::Node {
    enum Op : std::uint8_t { Literal, Field, Arithmetic, Comparison, And, Or, Not, BeginsWith };

    Op op = Literal;
    BuiltIn builtIn = BuiltIn::None;
    TypeCode type = kNoType;
    FormulaValue literal = {};  // its text lies in `text`
    std::string text = {};
    DbFieldType fieldType{};
    int offset = 0, size = 0;
    std::vector<Node> operands = {};
};

namespace {

using Node = RecordFormula::Node;

// Thrown where the interpreter must take over a record.
struct NeedsInterpreter {};

bool IsOrderable(TypeCode type) { return type == kDateTimeType || type == kTextType; }

AnyValue ViewOf(const FormulaValue& value) { return {{value.type, false, value.data, TypeDataSize(value.type)}}; }

FormulaValue Logical(bool truth) {
    FormulaValue value{kLogicalType};
    StoreAs(value.data, ToLogical(truth));
    return value;
}

bool AsBool(const FormulaValue& value) { return LoadAs<std::int16_t>(value.data) != 0; }

// The rules of the comparison commands, for types that they accept.
bool Satisfies(BuiltIn comparison, const FormulaValue& a, const FormulaValue& b) {
    if (a.type == kTextType) return Holds(comparison, OrderOf(a.text.compare(b.text), 0));
    if (a.type == kDateTimeType) return Holds(comparison, OrderOfDates(ViewOf(a).AsDate(), ViewOf(b).AsDate()));
    if (a.type == kLogicalType) return (AsBool(a) == AsBool(b)) == (comparison == BuiltIn::Equal);
    return Holds(comparison, OrderOfNumbers(ViewOf(a), ViewOf(b)));
}

FormulaValue ReadField(const Node& node, ByteView record) {
    FormulaValue value{node.type};
    const std::uint8_t* at = record.data() + node.offset;
    if (node.fieldType == DbFieldType::Text) {
        value.text = TextUpToNul(ByteView(at, node.size));
    } else if (node.fieldType == DbFieldType::Logical) {
        StoreAs(value.data, ToLogical(*at != 0));
    } else if (node.fieldType == DbFieldType::DateTime) {
        StoreAs(value.data, MakeDateTime(LoadAs<double>(at)));
    } else {
        std::memcpy(value.data, at, node.size);
    }
    return value;
}

FormulaValue EvaluateNode(const Node& node, ByteView record) {
    switch (node.op) {
    case Node::Literal: {
        FormulaValue value = node.literal;
        value.text = node.text;
        return value;
    }
    case Node::Field: return ReadField(node, record);
    case Node::Arithmetic: {
        double total = ViewOf(EvaluateNode(node.operands[0], record)).AsDouble();
        for (std::size_t i = 1; i < node.operands.size(); ++i) {
            const double next = ViewOf(EvaluateNode(node.operands[i], record)).AsDouble();
            if (Divides(node.builtIn) && next == 0) throw NeedsInterpreter();
            total = Calculate(node.builtIn, total, next);
        }
        FormulaValue value{kDoubleType};
        StoreAs(value.data, total);
        return value;
    }
    case Node::Comparison:
        return Logical(
            Satisfies(node.builtIn, EvaluateNode(node.operands[0], record), EvaluateNode(node.operands[1], record)));
    case Node::And:
    case Node::Or: {
        // The first operand that decides is the answer, as it stands.
        const bool deciding = node.op == Node::Or;
        for (const Node& operand : node.operands) {
            const FormulaValue truth = EvaluateNode(operand, record);
            if (AsBool(truth) == deciding) return truth;
        }
        return Logical(!deciding);
    }
    case Node::Not: return Logical(!AsBool(EvaluateNode(node.operands[0], record)));
    case Node::BeginsWith:
        return Logical(
            EvaluateNode(node.operands[0], record).text.starts_with(EvaluateNode(node.operands[1], record).text));
    }
    throw NeedsInterpreter();
}

AnyValue ValueOfLiteral(const Value& value) {
    const ByteView data = value.Data();
    return {{value.type, false, data.data(), static_cast<int>(data.size())}};
}

bool IsLiteral(const Operand& operand) {
    return (operand.kind == Operand::QuickLiteral || operand.kind == Operand::Literal) && !operand.value.IsArray();
}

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
        if (!Operands(call, node, [](TypeCode) { return true; })) return std::nullopt;
        const TypeCode a = node.operands[0].type, b = node.operands[1].type;
        const bool isEquality = call.builtIn == BuiltIn::Equal || call.builtIn == BuiltIn::NotEqual;
        const bool isAccepted =
            (IsNumericType(a) && IsNumericType(b)) || (a == b && (IsOrderable(a) || (a == kLogicalType && isEquality)));
        return isAccepted ? std::optional(std::move(node)) : std::nullopt;
    }

    std::optional<Node> Logic(const Operand& call, Node::Op op) {
        Node node{.op = op, .type = kLogicalType};
        const auto isLogical = [](TypeCode type) { return type == kLogicalType; };
        return Operands(call, node, isLogical) ? std::optional(std::move(node)) : std::nullopt;
    }

    std::optional<Node> Command(const Operand& call) {
        if (call.library != 0 || call.Object()) return std::nullopt;
        const std::vector<Operand>& operands = call.operands;
        if (call.builtIn == BuiltIn::Like && operands.size() == 2) {
            Node node{.op = Node::BeginsWith, .type = kLogicalType};
            const auto isText = [](TypeCode type) { return type == kTextType; };
            return Operands(call, node, isText) ? std::optional(std::move(node)) : std::nullopt;
        }
        const bool isRead = call.id == kReadCommand && operands.size() == 1;
        const bool isReadField = call.id == kReadFieldCommand && (operands.size() == 1 || operands.size() == 2);
        if (!(isRead || isReadField) || !IsLiteral(operands[0])) return std::nullopt;
        if (operands.size() == 2 && !NamesThisTable(operands[1])) return std::nullopt;
        return Field(ValueOfLiteral(operands[0].value));
    }

    bool NamesThisTable(const Operand& name) const {
        if (name.kind == Operand::NoCall) return true;
        if (!IsLiteral(name) || !name.value.Is(kTextType)) return false;
        return CurrentRun().Resource<CDbTableList>().FindTable(ValueOfLiteral(name.value).AsText()).get() == &table_;
    }

    std::optional<Node> Field(const AnyValue& argument) {
        int number;
        try {
            number = ResolveFieldArg(table_, argument);
        } catch (const CommandFailure&) {
            return std::nullopt;
        }
        const DbFieldDesc* field = table_.GetField(number);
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

RecordFormula::RecordFormula(std::shared_ptr<const Node> root) : root_(std::move(root)), type_(root_->type) {}

std::optional<RecordFormula> RecordFormula::Compile(const Operand& tree, const CDbTable& table) {
    std::optional<Node> root = Compiler(table).Build(tree);
    if (!root) return std::nullopt;
    return RecordFormula(std::make_shared<const Node>(std::move(*root)));
}

std::optional<FormulaValue> RecordFormula::Evaluate(ByteView record) const try {
    return EvaluateNode(*root_, record);
} catch (const NeedsInterpreter&) {
    return std::nullopt;
}

AnyValue ToAnyValue(const FormulaValue& value, std::string& text) {
    if (value.type != kTextType) return ViewOf(value);
    text.assign(value.text);
    return {{kTextType, false, text.c_str(), static_cast<int>(text.size() + 1)}};
}

}  // namespace corl
