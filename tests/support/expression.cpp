#include "support/expression.h"

#include <algorithm>

#include "frame/types.h"
#include "support/library.h"

namespace corl::test {
namespace {

template <class T>
Bytes Tagged(std::uint8_t tag, T payload) {
    Bytes bytes{tag};
    AppendAs(bytes, payload);
    return bytes;
}

// The position of the description with a name.
template <class Desc>
std::optional<int> FindNamed(const Desc* all, int count, std::string_view name) {
    const Desc* found =
        std::ranges::find(all, all + count, name, [](const Desc& desc) { return std::string_view(desc.name); });
    return found == all + count ? std::nullopt : std::optional<int>(found - all);
}

int Required(std::optional<int> found, const char* name) {
    if (!found) throw std::invalid_argument(std::string("nothing is named ") + name);
    return *found;
}

const DataTypeDesc& CoreType(TypeCode type) {
    if (type >> 16 != 1) throw std::invalid_argument("only the core library's types know their names");
    return Description().dataTypes[(type & 0xFFFF) - 1];
}

std::optional<int> FindMethod(TypeCode type, std::string_view name) {
    for (const int index : std::span(CoreType(type).methods, CoreType(type).methodCount)) {
        if (Description().commands[index].name == name) return index;
    }
    return std::nullopt;
}

Block Coded(char code, const Expr& call) {
    Block statement = Block::Encoded(call.Code());
    statement.code[0] = code;
    return statement;
}

Block Mark(char code) { return Block::Encoded({static_cast<std::uint8_t>(code)}); }

Block Loop(const Expr& head, const Block& body, const Expr& tail) { return {Coded('p', head), body, Coded('q', tail)}; }

}  // namespace

Expr::Expr(double number) : code_(Tagged(23, number)) {}
Expr::Expr(bool truth) : code_(Tagged(24, ToLogical(truth))) {}

Expr::Expr(const std::string& text) : code_(Tagged<std::uint32_t>(26, text.size() + 1)) {
    AppendTextWithNul(code_, text);
}

Expr::Expr(const Bytes& byteSet) {
    Bytes stored;
    AppendAs<std::uint32_t>(stored, byteSet.size());
    AppendBytes(stored, byteSet);
    *this = Embedded(kByteSetType, stored);
}

Expr Expr::Encoded(Bytes bytes, TypeCode type) {
    Expr expression;
    expression.code_ = std::move(bytes);
    expression.type_ = type;
    return expression;
}

Expr Expr::WithItem(const Bytes& item, TypeCode type) const {
    Bytes longer = code_;
    longer.insert(longer.end() - 1, item.begin(), item.end());
    return Encoded(longer, type);
}

Expr Expr::operator[](const Expr& index) const {
    Bytes item{':'};
    const ByteView source = index.code_;
    if (source[0] == 23) {
        AppendBytes(item, Tagged<std::int32_t>(';', LoadAs<double>(&source[1])));
    } else {
        AppendBytes(item, source.subspan(source[0] == 29 ? 1 : 0));
    }
    return WithItem(item, type_);
}

Expr Expr::operator[](const char* name) const {
    const DataTypeDesc& type = CoreType(type_);
    if (type.memberCount > 0) return Member(Required(FindNamed(type.members, type.memberCount, name), name) + 1);
    const int property = Required(FindNamed(type.properties, type.propertyCount, name), name);
    return Member(property + 1, PropertyTypeToDataType(type.properties[property].type));
}

Expr Expr::Member(Id selector, TypeCode type) const { return WithItem(Tagged<std::uint64_t>('9', selector), type); }

Expr Expr::CallMethod(const char* method, const std::vector<Expr>& arguments) const {
    const std::optional<int> own = FindMethod(type_, method);
    return CallRecord(Required(own ? own : FindMethod(kWindowType, method), method), 0, arguments, this);
}

Expr CallRecord(Id target, std::uint16_t library, const std::vector<Expr>& arguments, const Expr* object) {
    Bytes call = Tagged('!', target);
    AppendAs(call, library);
    call.resize(call.size() + 10);  // a word and two empty blocks
    AppendBytes(call, object ? ByteView(object->Code()).subspan(1) : AsBytes("6"));
    for (const Expr& argument : arguments) AppendBytes(call, argument.Code());
    call.push_back(1);
    return Expr::Encoded(call);
}

Expr CallCommand(const char* name, const std::vector<Expr>& arguments) {
    for (int index = 0; index < Description().commandCount; ++index) {
        const CommandDesc& command = Description().commands[index];
        if (command.category != kMethodCategory && std::strcmp(command.name, name) == 0)
            return CallRecord(index, 0, arguments);
    }
    return Required(std::nullopt, name);
}

Expr Const(const char* name) {
    const int index = Required(FindNamed(Description().constants, Description().constantCount, name), name);
    return Expr::Encoded(Tagged<std::uint32_t>(28, (index + 1) << 16 | 1));
}

TypeCode TypeNamed(const char* name) {
    return LibraryType(0, Required(FindNamed(Description().dataTypes, Description().dataTypeCount, name), name));
}

Expr Omitted() { return Expr::Encoded({22}); }
Expr Date(double days) { return Expr::Encoded(Tagged(25, days)); }

Expr ArrayOf(const std::vector<Expr>& members) {
    Bytes set{31};
    for (const Expr& member : members) AppendBytes(set, member.Code());
    set.push_back(32);
    return Expr::Encoded(set);
}

Expr Embedded(TypeCode type, ByteView data, const std::vector<std::uint32_t>& dimensions) {
    Bytes operand = Tagged<std::uint32_t>(34, 9 + 4 * dimensions.size() + data.size());
    AppendAs(operand, type);
    AppendAs<std::uint16_t>(operand, 0);
    operand.push_back(dimensions.size());
    for (const std::uint32_t size : dimensions) AppendAs(operand, size);
    AppendAs<std::uint16_t>(operand, 0);
    AppendBytes(operand, data);
    return Expr::Encoded(operand);
}

Block::Block(const Expr& call) : code(Coded('j', call).code) {}

Block::Block(std::initializer_list<Block> statements) {
    for (const Block& statement : statements) *this += statement;
}

Block Block::Encoded(Bytes bytes) {
    Block block;
    block.code = std::move(bytes);
    return block;
}

Block& Block::operator+=(const Block& more) {
    AppendBytes(code, more.code);
    return *this;
}

Block Set(const Expr& container, const Expr& value) { return Cmd("赋值", container, value); }
Block Return(const Expr& value) { return Cmd("返回", value); }
Block If(const Expr& condition, const Block& body) { return {Coded('l', Cmd("如果真", condition)), body, Mark('s')}; }

Block IfElse(const Expr& condition, const Block& whenTrue, const Block& whenFalse) {
    return {Coded('k', Cmd("如果", condition)), whenTrue, Mark('P'), whenFalse, Mark('r')};
}

Block Switch(const std::vector<std::pair<Expr, Block>>& branches, const Block& otherwise) {
    Block block = Mark('m');
    for (const auto& [condition, body] : branches) block += {Coded('n', Cmd("判断", condition)), body, Mark('S')};
    return block += {Mark('o'), otherwise, Mark('t')};
}

Block While(const Expr& condition, const Block& body) {
    return Loop(Cmd("判断循环首", condition), body, Cmd("判断循环尾"));
}
Block DoWhile(const Block& body, const Expr& condition) {
    return Loop(Cmd("循环判断首"), body, Cmd("循环判断尾", condition));
}
Block Repeat(const Expr& passes, const Block& body) { return Count(passes, Omitted(), body); }

Block Count(const Expr& passes, const Expr& variable, const Block& body) {
    return Loop(Cmd("计次循环首", passes, variable), body, Cmd("计次循环尾"));
}

Block For(const Expr& start, const Expr& target, const Expr& step, const Expr& variable, const Block& body) {
    return Loop(Cmd("容器循环首", start, target, step, variable), body, Cmd("容器循环尾"));
}

}  // namespace corl::test
