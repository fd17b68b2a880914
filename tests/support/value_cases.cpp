#include "support/value_cases.h"

namespace corl::test::values {
namespace {

int CORL_CALL Host(int code, Word p1, Word p2) {
    if (code == SvcGetArg) {
        auto& request = *reinterpret_cast<ArgRequest*>(p2);
        const auto& arguments = *static_cast<const std::vector<Value>*>(request.arguments);
        if (p1 < arguments.size()) request.value = arguments[p1].View();
    } else if (code == SvcSetResult) {
        const AnyValue result{*reinterpret_cast<const ValueRecord*>(p2)};
        *reinterpret_cast<Value*>(p1) = OwnedValue{result.type, ToBytes(result.AsBytes()), result.isArray != 0};
    } else {
        ADD_FAILURE() << "unexpected service " << code;
    }
    return 0;
}

auto Fields(const Value& value) { return std::tie(value.status, value.type, value.isArray, value.bytes); }

}  // namespace

Value Execute(std::string_view command, const std::vector<Value>& arguments) {
    const LibInf& library = Description();
    const std::span commands(library.commands, library.commandCount);
    const int index = std::ranges::find(commands, command, &CommandDesc::name) - commands.begin();
    library.notify(kNoticeHostCallback, reinterpret_cast<Word>(Host), 0);
    Value result;
    const int status = library.execute(index, const_cast<std::vector<Value>*>(&arguments), &result);
    result.status = status;
    return result;
}

void ExpectValues(std::initializer_list<ValueCase> cases) {
    for (const auto& [actual, expected, where] : cases) {
        EXPECT_EQ(Fields(actual), Fields(expected)) << "line " << where.line() << " " << actual.View().AsText();
    }
}

}  // namespace corl::test::values
