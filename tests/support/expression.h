// Expressions and statements of a test program, written as the program would read. See program.h.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "corl/base.h"
#include "platform/bytes.h"

namespace corl::test {

// One encoded operand. C++ numbers, bools and texts convert to literals; Bytes to a byte set.
class Expr {
public:
    Expr(int number) : Expr(static_cast<double>(number)) {}
    Expr(unsigned number) : Expr(static_cast<int>(number)) {}
    Expr(unsigned long number) : Expr(static_cast<int>(number)) {}
    Expr(double number);
    Expr(bool truth);
    Expr(const char* text) : Expr(std::string(text)) {}
    Expr(const std::string& text);
    Expr(const Bytes& byteSet);
    static Expr Encoded(Bytes bytes, TypeCode type = kNoType);

    // An element of an array or a byte of a byte set, counted from 1.
    Expr operator[](const Expr& index) const;
    Expr operator[](int index) const { return (*this)[Expr(index)]; }
    // A property of a unit, or a member of a font or another library record, by its Chinese name.
    Expr operator[](const char* name) const;
    // A member by its ID or number.
    Expr Member(Id selector, TypeCode type = kNoType) const;

    // A method of the unit, by its Chinese name: list.Call("加入项目", "a").
    template <class... Arguments>
    Expr Call(const char* method, const Arguments&... arguments) const {
        return CallMethod(method, {Expr(arguments)...});
    }
    Expr CallMethod(const char* method, const std::vector<Expr>& arguments) const;

    const Bytes& Code() const { return code_; }
    // Of a container, when it is known.
    TypeCode Type() const { return type_; }

private:
    Expr() = default;
    Expr WithItem(const Bytes& item, TypeCode type) const;

    Bytes code_;
    TypeCode type_ = kNoType;
};

Expr CallRecord(Id target, std::uint16_t library, const std::vector<Expr>& arguments, const Expr* object = nullptr);
Expr CallCommand(const char* name, const std::vector<Expr>& arguments);

// A command of the core library, by its Chinese name: Cmd("取文本左边", "abc", 2).
template <class... Arguments>
Expr Cmd(const char* name, const Arguments&... arguments) {
    return CallCommand(name, {Expr(arguments)...});
}

// A constant of the core library, by its Chinese name.
Expr Const(const char* name);
// The core library's data type with this Chinese name.
TypeCode TypeNamed(const char* name);

Expr Omitted();
Expr Date(double days);
Expr ArrayOf(const std::vector<Expr>& members);
// A value of exactly this type, from its stored form.
Expr Embedded(TypeCode type, ByteView data, const std::vector<std::uint32_t>& dimensions = {});
inline Expr Byte(std::uint8_t value) { return Embedded(kByteType, BytesOf(value)); }
inline Expr Short(std::int16_t value) { return Embedded(kShortType, BytesOf(value)); }
inline Expr Long(std::int64_t value) { return Embedded(kLongType, BytesOf(value)); }
inline Expr Float(float value) { return Embedded(kFloatType, BytesOf(value)); }
inline Expr Double(double value) { return Embedded(kDoubleType, BytesOf(value)); }

// At least one side must be an Expr, so that these never take over plain C++ arithmetic.
template <class A, class B>
concept Operands = std::is_convertible_v<A, Expr> && std::is_convertible_v<B, Expr> &&
    (std::is_base_of_v<Expr, A> || std::is_base_of_v<Expr, B>);

#define CORL_TEST_OPERATOR(symbol, command) \
    template <class A, class B>             \
    requires Operands<A, B> Expr operator symbol(const A& a, const B& b) { return Cmd(command, a, b); }
CORL_TEST_OPERATOR(+, "相加")
CORL_TEST_OPERATOR(-, "相减")
CORL_TEST_OPERATOR(*, "相乘")
CORL_TEST_OPERATOR(/, "相除")
CORL_TEST_OPERATOR(%, "求余数")
CORL_TEST_OPERATOR(==, "等于")
CORL_TEST_OPERATOR(!=, "不等于")
CORL_TEST_OPERATOR(<, "小于")
CORL_TEST_OPERATOR(>, "大于")
CORL_TEST_OPERATOR(<=, "小于或等于")
CORL_TEST_OPERATOR(>=, "大于或等于")
CORL_TEST_OPERATOR(&&, "并且")
CORL_TEST_OPERATOR(||, "或者")
#undef CORL_TEST_OPERATOR
inline Expr operator!(const Expr& truth) { return Cmd("取反", truth); }

// Encoded statements. A call converts to a statement, and a braced list of statements to a block.
struct Block {
    Block() = default;
    Block(const Expr& call);
    Block(std::initializer_list<Block> statements);
    static Block Encoded(Bytes bytes);

    Block& operator+=(const Block& more);

    Bytes code;
};

Block Set(const Expr& container, const Expr& value);
Block Return(const Expr& value = Omitted());
Block If(const Expr& condition, const Block& body);
Block IfElse(const Expr& condition, const Block& whenTrue, const Block& whenFalse);
Block Switch(const std::vector<std::pair<Expr, Block>>& branches, const Block& otherwise = {});
Block While(const Expr& condition, const Block& body);
Block DoWhile(const Block& body, const Expr& condition);
Block Repeat(const Expr& passes, const Block& body);
Block Count(const Expr& passes, const Expr& variable, const Block& body);
Block For(const Expr& start, const Expr& target, const Expr& step, const Expr& variable, const Block& body);

}  // namespace corl::test
