/*
 * Compares the library's description record, which hosts read by position, with fixed expected
 * values. The tests start from Description() and go on to its commands, data types, constants and
 * entry functions. The expected rows for commands and types come from two included lists, so an
 * entry that has moved or changed shows up as a mismatch. No program is run here; the library is
 * only inspected, apart from direct calls to its entry functions and unit interfaces.
 */
#include <gtest/gtest.h>

#include "corl/services.h"
#include "corl/units.h"
#include "support/library.h"

namespace corl::test {
namespace {

struct ExpectedCommand {
    int index;
    const char *name, *englishName;
    // A negative owner means that no type is checked for the command.
    int category, owner, flags, kind, level;
};

struct ExpectedType {
    const char *name, *englishName;
    unsigned state;
    int methods, events, properties, members;
    unsigned bitmap;
};

constexpr ExpectedCommand kCommands[] = {
#include "commands.inc"
};

constexpr ExpectedType kTypes[] = {
#include "data_types.inc"
};

// Splits strings packed one after another, each closed by a zero, with an empty one at the end:
// "ab\0c\0\0" gives ab and c. Without that empty string the loop would read past the list.
std::vector<std::string> Items(const char* list) {
    std::vector<std::string> items;
    for (; *list; list += items.back().size() + 1) items.emplace_back(list);
    return items;
}

bool IsWritten(const char* text) { return text && *text; }

TEST(Description, RecordHoldsItsWordsWhereHostsReadThem) {
    // Reads the record as a plain array of words, so a field that is inserted or resized shifts
    // the numbers and fails. Words that hold addresses are turned back into pointers by the lambda
    // below.
    const auto* words = reinterpret_cast<const Word*>(&Description());
    const std::pair<int, Word> numbers[] = {{0, 20000101}, {2, 2},  {3, 0},   {4, 28},  {5, 2},    {7, 2},   {10, 1},
                                            {12, 1},       {13, 0}, {21, 47}, {23, 21}, {25, 559}, {33, 320}};
    for (const auto& [index, value] : numbers) EXPECT_EQ(words[index], value) << "word " << index;
    const auto text = [&](int index) { return reinterpret_cast<const char*>(words[index]); };
    EXPECT_STREQ(text(1), "7b3e9c50a2f14d8896c0e5d17a4b2f63");
    EXPECT_STREQ(text(9), "radorar");
    ASSERT_EQ(Items(text(24)).size(), 21u);
    EXPECT_EQ(Items(text(24))[18], "0021\xCA\xFD\xBE\xDD\xBF\xE2");
    ASSERT_EQ(Items(text(36)).size(), 20u);
    EXPECT_EQ(Items(text(36))[18], "指定字段不存在");
    EXPECT_TRUE(FindResourceA(Library(), "LIB_BITMAP", RT_BITMAP));
}

TEST(Description, CommandsStandWhereProgramsExpectThem) {
    for (const ExpectedCommand& expected : kCommands) {
        SCOPED_TRACE(expected.index);
        const CommandDesc& command = Description().commands[expected.index];
        EXPECT_STREQ(command.name, expected.name);
        EXPECT_STREQ(command.englishName, expected.englishName);
        EXPECT_EQ(command.category, expected.category);
        EXPECT_EQ(command.flags, expected.flags);
        if (expected.owner >= 0) {
            const DataTypeDesc& owner = Description().dataTypes[expected.owner];
            // The owner must list the command exactly once, so both a missing and a doubled entry
            // fail.
            EXPECT_EQ(std::count(owner.methods, owner.methods + owner.methodCount, expected.index), 1);
        }
        EXPECT_TRUE(IsWritten(command.explanation));
        EXPECT_EQ(static_cast<int>(command.kind), expected.kind);
        EXPECT_EQ(command.level, expected.level);
        for (const ArgDesc& argument : std::span(command.args, command.argCount)) {
            EXPECT_TRUE(IsWritten(argument.name) && IsWritten(argument.explanation) && argument.type != 0);
        }
    }
}

TEST(Description, DataTypesStandWhereProgramsExpectThem) {
    // Moves on with each row, so row n is held against type n and the rows must keep the library's
    // order.
    const DataTypeDesc* type = Description().dataTypes;
    for (const ExpectedType& expected : kTypes) {
        SCOPED_TRACE(expected.englishName);
        EXPECT_STREQ(type->name, expected.name);
        EXPECT_STREQ(type->englishName, expected.englishName);
        EXPECT_EQ(type->state, expected.state);
        EXPECT_EQ(type->methodCount, expected.methods);
        EXPECT_EQ(type->toolboxBitmap, expected.bitmap);
        // A type must have a unit interface exactly when its state carries kTypeUnit.
        EXPECT_EQ(type->unitInterface != nullptr, (type->state & kTypeUnit) != 0);
        EXPECT_EQ(type->eventCount, expected.events);
        EXPECT_EQ(type->propertyCount, expected.properties);
        EXPECT_EQ(type->memberCount, expected.members);
        // 0 stands for no toolbox bitmap; another number must exist as a resource.
        EXPECT_TRUE(!expected.bitmap || FindResourceA(Library(), MAKEINTRESOURCEA(expected.bitmap), RT_BITMAP));
        ++type;
    }
}

// The other unit types are asked in their own suites, as they are made in the designer.
TEST(Description, UnitsAnswerTheOperationsThatHostsAsk) {
    const std::pair<const char*, const char*> kOperations[] = {
        {"画板", "12456"},      {"打印机", "1456"},       {"表格", "1456"},         {"数据源", "1456"},
        {"通用提供者", "1456"}, {"数据库提供者", "1456"}, {"外部数据库", "1456"},   {"外部数据提供者", "1456"},
        {"选择夹", "123456"},   {"数据报", "1456"},       {"超文本浏览框", "1456"}, {"客户", "1456"},
        {"服务器", "1456"},     {"端口", "1456"},
    };
    const std::span types(Description().dataTypes, Description().dataTypeCount);
    for (const auto& [name, expected] : kOperations) {
        const auto type =
            std::ranges::find_if(types, [&](const DataTypeDesc& type) { return type.name == std::string_view(name); });
        ASSERT_NE(type, types.end()) << name;
        std::string answered;
        // Adds the digit of each operation for which the interface returns something: 1456 means
        // that 1, 4, 5 and 6 are answered and 2 and 3 are not.
        for (int operation = kUnitCreate; operation <= kUnitWantsKey; ++operation) {
            if (type->unitInterface(operation)) answered += static_cast<char>('0' + operation);
        }
        EXPECT_EQ(answered, expected) << name;
    }
}

TEST(Description, ConstantsKeepTheirPositions) {
    const ConstantDesc* constants = Description().constants;
    EXPECT_STREQ(constants[3].text, "\r\n");
    // The fourth word packs two values: the low half is 1 in both constants, the high half is 3
    // for the text and 1 for the number.
    EXPECT_EQ(reinterpret_cast<const Word*>(&constants[3])[3], 0x30001u);
    EXPECT_EQ(reinterpret_cast<const Word*>(&constants[4])[3], 0x10001u);
    const std::tuple<int, const char*, double> numbers[] = {
        {4, "pi", 3.1415926535}, {6, "黑色", 0}, {38, "透明", -16777216}, {200, "单引号键", 222}, {319, "资源", 1}};
    for (const auto& [index, name, value] : numbers) {
        EXPECT_STREQ(constants[index].name, name);
        EXPECT_EQ(constants[index].number, value);
    }
}

TEST(Description, EntriesRefuseWhatTheyDoNotKnow) {
    EXPECT_EQ(Description().execute(-1, nullptr, nullptr), 0);
    // 559 is also the value that the record test expects in word 25.
    EXPECT_EQ(Description().execute(559, nullptr, nullptr), 0);
    EXPECT_EQ(Description().notify(2, 0, 0), 0);
    EXPECT_EQ(Description().notify(3, 0x1234, 0), 0);
    EXPECT_EQ(Description().notify(7, 0, 0), -1);
}

}  // namespace
}  // namespace corl::test
