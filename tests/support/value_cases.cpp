/*
 * Stands in for the host of the command library, so that a test can call a command by name without
 * running a program. Execute hands the library a pointer to the argument vector and one to the
 * result; the library passes them back to Host, which casts them to what they were. File flags and
 * the call value live in globals and carry over from one call to the next.
 */
#include "support/value_cases.h"

#include "frame/var_blob.h"

namespace corl::test::values {
namespace {

std::map<Word, int> fileFlags;
Word callValue = 0;

Value Copy(Word record) {
    const AnyValue value{*reinterpret_cast<const ValueRecord*>(record)};
    return OwnedValue{value.type, ToBytes(value.AsBytes()), value.isArray != 0};
}

// The designation is memory that holds a Value's address, as Into packs it, so a store reaches the
// test's own variable.
Value& Designated(const void* designation) { return *LoadAs<Value*>(designation); }

// isArray picks the row and has to be 0 or 1. The table is static because the request keeps a
// pointer into it after the return.
void DescribeReference(int index, VarRefRequest& request) {
    static constexpr std::uint8_t kDimensions[2][5] = {{0}, {1}};
    const Value& variable = Designated(static_cast<std::vector<Value>*>(request.arguments)->at(index).bytes.data());
    request.type = variable.type;
    request.dimensions = kDimensions[variable.isArray];
}

// Members of a reference type are packed in a blob that knows their count; others lie side by
// side, so 12 bytes of 4-byte ints make 3.
int MemberCount(const Value& array) {
    return IsReferenceType(array.type) ? VarBlobGetCount(array.bytes) : array.bytes.size() / TypeDataSize(array.type);
}

int OtherService(int code, Word p1, Word p2) {
    switch (code) {
    case SvcGetArgCount: return reinterpret_cast<std::vector<Value>*>(p1)->size();
    case SvcGetArgReference: return DescribeReference(p1, *reinterpret_cast<VarRefRequest*>(p2)), 0;
    case SvcStoreValue: return Designated(reinterpret_cast<void*>(p1)) = Copy(p2), 0;
    case SvcGetArraySize: return MemberCount(Designated(reinterpret_cast<void*>(p1)));
    // The variable is left as it is; SvcStoreValue replaces the whole value, its size included.
    case SvcRedimArray: return 0;
    case SvcGetCommandLine: return reinterpret_cast<Word>(commandLine);
    case SvcGetCallValue: return callValue;
    case SvcSetCallValue: return callValue = p1, 0;
    // contains comes first because operator[] would add a missing file with flag 0.
    case SvcGetFileFlag: return fileFlags.contains(p1) ? fileFlags[p1] : -1;
    case SvcAddFile: return fileFlags.emplace(p1, p2), 0;
    case SvcRemoveFile: return fileFlags.erase(p1);
    default: ADD_FAILURE() << "unexpected service " << code; return 0;
    }
}

int CORL_CALL Host(int code, Word p1, Word p2) {
    if (code == SvcGetArg) {
        auto& request = *reinterpret_cast<ArgRequest*>(p2);
        const auto& arguments = *static_cast<const std::vector<Value>*>(request.arguments);
        // An index past the end leaves the request as the library set it up.
        if (p1 < arguments.size()) request.value = arguments[p1].View();
    } else if (code == SvcSetResult) {
        *reinterpret_cast<Value*>(p1) = Copy(p2);
    } else {
        return OtherService(code, p1, p2);
    }
    return 0;
}

auto Fields(const Value& value) { return std::tie(value.status, value.type, value.isArray, value.bytes); }

}  // namespace

Value Execute(std::string_view command, const std::vector<Value>& arguments) {
    const LibInf& library = Description();
    const std::span commands(library.commands, library.commandCount);
    const int index = std::ranges::find(commands, command, &CommandDesc::name) - commands.begin();
    // Host has to be known to the library before the command runs, since the command fetches its
    // arguments through it.
    library.notify(kNoticeHostCallback, reinterpret_cast<Word>(Host), 0);
    Value result;
    const int status = library.execute(index, const_cast<std::vector<Value>*>(&arguments), &result);
    // Set last, because storing a result replaces the whole Value, its status with it.
    result.status = status;
    return result;
}

// The calls in the list have all run, in order, before the first comparison here.
void ExpectValues(std::initializer_list<ValueCase> cases) {
    for (const auto& [actual, expected, where] : cases) {
        EXPECT_EQ(Fields(actual), Fields(expected)) << "line " << where.line() << " " << actual.View().AsText();
    }
}

}  // namespace corl::test::values
