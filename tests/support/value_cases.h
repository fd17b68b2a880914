// Tables of calls and the values that they must give. The calls enter the DLL through its execute-command entry, with
// the test as their host, so a result is seen in the type that the command gave it.
#pragma once

#include <gtest/gtest.h>

#include <source_location>

#include "frame/command_values.h"
#include "support/library.h"

namespace corl::test::values {

struct Value : OwnedValue {
    Value(OwnedValue value = {}) : OwnedValue(std::move(value)) {}
    Value(int number) : Value(Of(kIntType, number)) {}
    Value(double number) : Value(Of(kDoubleType, number)) {}
    Value(bool truth) : Value(Of(kLogicalType, ToLogical(truth))) {}
    Value(DateTime time) : Value(Of(kDateTimeType, time)) {}
    Value(const char* text) : Value(Text(text)) {}
    Value(Bytes byteSet) : OwnedValue{kByteSetType, std::move(byteSet)} {}
    Value(LibError error) : status(CommandFailure(error).status) {}

    int status = 0;  // of a command that failed
};

inline const Value kOmitted;

inline Value Byte(std::uint8_t number) { return OwnedValue::Of(kByteType, number); }
inline Value Short(std::int16_t number) { return OwnedValue::Of(kShortType, number); }
inline Value Long(std::int64_t number) { return OwnedValue::Of(kLongType, number); }
inline Value Float(float number) { return OwnedValue::Of(kFloatType, number); }
inline Value Texts(const std::vector<std::string>& texts) { return PackArray(texts); }
inline Value ByteSets(const std::vector<Bytes>& byteSets) { return PackArray(byteSets); }

// Passes a value as a variable that the command may store into.
inline Value Into(Value& variable) { return OwnedValue::Of(kReferenceType, &variable); }

inline const char* commandLine = "";

Value Execute(std::string_view command, const std::vector<Value>& arguments);

template <class... Arguments>
Value Do(std::string_view command, const Arguments&... arguments) {
    return Execute(command, {Value(arguments)...});
}

struct ValueCase {
    Value actual, expected;
    std::source_location where = std::source_location::current();
};

void ExpectValues(std::initializer_list<ValueCase> cases);

}  // namespace corl::test::values
