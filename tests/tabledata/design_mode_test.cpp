/*
 * Creates units in design mode from stored property blocks, reads a property of each, saves them
 * and compares the bytes. The unit functions are reached as the designer reaches them, through the
 * interface function in the library's description, with a plain window as parent.
 */
#include <gtest/gtest.h>

#include "corl/units.h"
#include "platform/window.h"
#include "support/library.h"

namespace corl::test {
namespace {

using namespace std::string_literals;

// Function has to match the signature behind the operation, since the cast checks nothing.
template <class Function>
Function Operation(int type, UnitOperation operation) {
    return reinterpret_cast<Function>(Description().dataTypes[type].unitInterface(operation));
}

TEST(DataUnitsInDesignMode, KeepTheirBlocksAndRefuseNewerOnes) {
    struct Case {
        int type;
        std::string block;
        int property, value;
    };
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
    const Case cases[] = {
        {41, "\1\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0\1\0\0\0p"s, 2, 1},  // may append, may not delete
        {42, "\1\0\0\0\2\0\0\0\3\0\0\0"s, 1, 3},
        {43, "\1\0\0\0\2\0\0\0\1\0\0\0t"s, 1, 2},
    };
    Window designer;
    ASSERT_TRUE(designer.Create({PlainWindowClass()}));
    // The bindings are a copy of the case, so the block can be patched below; create refers to it
    // and sees the patched byte on its second call.
    for (auto [type, block, property, expected] : cases) {
        const auto create = [&] {
            return Operation<UnitCreateFunc>(type, kUnitCreate)(block.data(), block.size(), 0, designer.Handle(), 1,
                                                                nullptr, 0, 0, 32, 32, 0, 0, designer.Handle(), TRUE);
        };
        void* unit = create();
        ASSERT_TRUE(unit);
        UnitPropertyValue value{};
        Operation<UnitGetPropertyFunc>(type, kUnitGetProperty)(unit, property, &value);
        EXPECT_EQ(value.number, expected);
        const GlobalBlock saved(Operation<UnitSavePropertiesFunc>(type, kUnitSaveProperties)(unit));
        EXPECT_EQ(AsChars(ReadGlobalBlock(saved)), block);
        EXPECT_FALSE(Operation<void*>(type, kUnitPropertyApplicable));
        // Raises the leading number of the block from 1 to 2, and creation must now fail.
        block[0] = 2;
        EXPECT_FALSE(create());
    }
}

}  // namespace
}  // namespace corl::test
