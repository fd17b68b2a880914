// An expression over the records of one table, decoded once for a command from the interpreter's tree and then
// evaluated over each record's image without the interpreter: literals, the fields that 读 and 读字段 name, arithmetic
// on numbers, comparison, logic, signs, and calls of this library's pure commands through their direct entry. It
// follows the rules of the commands that it stands for to the bit. Whatever it cannot do exactly (another command, a
// memo, a type that the command would refuse or convert) it refuses to compile, and the interpreter then evaluates the
// tree as before.
#pragma once

#include "database/table.h"
#include "frame/command_values.h"

namespace corl {

struct Operand;

// A value on its way through a formula: a number or a date in the bytes of its type, a logical in 16 bits, or a text
// without its NUL.
struct FormulaValue {
    TypeCode type = kNoType;
    std::uint8_t data[8] = {};
    std::string_view text = {};
};

class RecordFormula {
public:
    // Nothing when the tree needs the interpreter. Fields are those of the table, whose records the formula is
    // given; a 读字段 that names another table needs the interpreter.
    static std::optional<RecordFormula> Compile(const Operand& tree, const CDbTable& table);

    TypeCode Type() const { return type_; }
    // Each gives nothing where the record needs the interpreter after all: a divisor of 0, which is an error there, or
    // a command that fails.
    std::optional<FormulaValue> Evaluate(ByteView record) const;
    // The same for a formula that gives a logical, or a number.
    std::optional<bool> Test(ByteView record) const;
    std::optional<double> Number(ByteView record) const;

    struct Node;

private:
    explicit RecordFormula(std::shared_ptr<const Node> root);

    std::shared_ptr<const Node> root_;
    TypeCode type_;
};

// A formula's value as a command receives it. A text is copied into `text`, with its NUL.
AnyValue ToAnyValue(const FormulaValue& value, std::string& text);

}  // namespace corl
