/*
 * Checks how a database table behaves behind a CDataSource: cell text goes through a
 * CDbTableProvider into a record on disk and is read back as text. The fixture creates a scratch
 * file with one field of each listed type and opens it with byte sets shown as pictures. The table
 * and the fixture share one provider, so reopening the provider in a test changes the columns that
 * the table reports. Columns follow the order of the field list, and rows are records.
 */
#include "tabledata/model/db_provider.h"

#include <gtest/gtest.h>

#include "support/library.h"
#include "tabledata/model/data_source.h"

namespace corl {
namespace {

class TableOverDatabase : public testing::Test {
protected:
    // kByteSetColumn is the zero-based position of "data" in the field list of SetUp, so the two
    // must change together.
    static constexpr int kUnit = 20, kByteSetColumn = 10;

    void SetUp() override {
        using enum DbFieldType;
        const DbFieldDef fields[] = {
            {"b", Byte},       {"s", Short},          {"i", Int},         {"l", Long},         {"f", Float},
            {"d", Double},     {"longname", Logical}, {"when", DateTime}, {"sub", SubPointer}, {"text", Text, 8},
            {"data", ByteSet}, {"memo", Memo},        {"wide", Text, 300}};
        ASSERT_EQ(CDbTable::Create(path, fields), kDbOk);
        ASSERT_TRUE(provider->Open(path, ByteSetMode::AsPictures, kUnit));
        table.SetProvider(provider);
    }

    test::ScratchFolder folder;
    const std::string path = folder / "all.HDB";
    std::shared_ptr<CDbTableProvider> provider = std::make_shared<CDbTableProvider>(CellSize{300, 50});
    CDataSource table;
};

TEST_F(TableOverDatabase, FieldsOfEveryTypeAreWrittenAndReadAsText) {
    // Column, text written, text read back. Integers keep only the low bits of their field: 456 -
    // 256 = 200 in a byte, and 65535 is -1 in 16 bits. Digits before other characters count, and
    // text without a usable value leaves the field empty.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "456", "200"},
        {1, "65535", "-1"},
        {2, "12abc", "12"},
        {2, "abc", ""},
        {3, "-9000000000", "-9000000000"},
        {4, "3.14159265", "3.14159"},
        {5, "0.1234567890123456", "0.1234567890123"},
        {6, "True", "真"},
        {6, "no", "假"},
        {7, "2004-3-5", "2004年3月5日"},
        {7, "never", ""},
        {9, "0123456789", "01234567"},
        {11, "备注", "备注"},
        {11, "", ""},
    };
    ASSERT_TRUE(table.AppendRows(2));
    for (const auto& [col, written, read] : cases) {
        EXPECT_TRUE(table.SetCellText(1, col, written)) << written;
        EXPECT_EQ(table.GetCellText(1, col), read);
        // Row 0 is never written, so a write that strayed into the neighbouring record would show
        // here. A blank logical field reads as the false word, not as empty text.
        EXPECT_EQ(table.GetCellText(0, col), col == 6 ? "假" : "");
    }
    EXPECT_FALSE(table.SetCellText(1, 8, "1"));
    EXPECT_FALSE(table.SetCellData(1, 9, AsBytes("x")));
    EXPECT_TRUE(table.SetCellData(1, kByteSetColumn, AsBytes("xyz")));
    EXPECT_EQ(AsChars(table.GetCell(1, kByteSetColumn)->GetPictureData()), "xyz");
    EXPECT_EQ(table.GetCellFlags(1, kByteSetColumn), 0x8001u);
    EXPECT_EQ(table.GetCellFlags(1, 7), 0x2000001u);
}

TEST_F(TableOverDatabase, ColumnsComeFromTheFields) {
    // The text field of 300 characters is as wide as 100: 100 * 20 + 27 = 2027.
    for (const auto& [col, characters] : {std::pair{0, 4}, {6, 9}, {7, 26}, {9, 8}, {11, 40}, {12, 100}}) {
        EXPECT_EQ(table.GetColWidth(col), characters * kUnit + 27) << col;
    }
    EXPECT_EQ(table.FindColumn("memo"), 11);
    // Hiding the byte set closes the gap, so "memo" moves from 11 to 10 and 12 columns remain. A
    // designator may also be a one-based number: "03" is column 2, and "13" is past the end.
    ASSERT_TRUE(provider->Open(path, ByteSetMode::Hidden, kUnit));
    for (const auto& [designator, col] :
         {std::pair{"memo", 10}, {"MEMO", -1}, {"data", -1}, {"03", 2}, {"0", -1}, {"13", -1}}) {
        EXPECT_EQ(table.FindColumn(designator), col) << designator;
    }
    // A failed open also gives up the table opened before, so no columns are left.
    EXPECT_FALSE(provider->Open(folder / "missing.HDB", ByteSetMode::Hidden, kUnit));
    EXPECT_EQ(table.GetColCount(), 0);
    EXPECT_FALSE(table.AppendRows(1));
    EXPECT_FALSE(table.SetSize(0, 0));
}

TEST_F(TableOverDatabase, RecordsAreOnlyAppendedAndAreRemovedAtOnce) {
    // The column count must match the 13 fields; SetSize then only appends records.
    ASSERT_TRUE(table.SetSize(3, 13));
    table.SetCellText(2, 2, "7");
    EXPECT_FALSE(table.InsertRows(1, 1));
    EXPECT_FALSE(table.InsertColumns(0, 1));
    EXPECT_FALSE(table.SetSize(1, 2));
    EXPECT_TRUE(table.RemoveRows(0, 2));
    EXPECT_EQ(table.GetCellText(0, 2), "7");

    // A second handle on the file, opened while the provider still holds it, shows that the
    // removed records are gone from the file itself.
    CDbTable other;
    ASSERT_EQ(other.Open(path), kDbOk);
    EXPECT_EQ(other.GetRecordCount(), 1);
}

}  // namespace
}  // namespace corl
