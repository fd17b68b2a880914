/*
 * Checks cells, the table model with its notices, and the stored forms of tables, cell ranges and
 * print settings. The model tests edit a Table and often write its flags out as digits, so one
 * comparison covers the whole grid, neighbours included. Each Table carries a Listener that
 * records what it hears; reading the record empties it, so the order of calls within a test
 * matters. Stored forms are built by hand from 32-bit words and compared as bytes.
 */
#include <gtest/gtest.h>

#include "platform/file.h"
#include "support/library.h"
#include "tabledata/cell_picture.h"
#include "tabledata/metrics.h"
#include "tabledata/model/data_source.h"
#include "tabledata/model/mem_provider.h"
#include "tabledata/model/record_provider.h"

namespace corl {
namespace {

using namespace std::string_literals;
using Kinds = std::vector<Notice::Kind>;

struct Listener : CDataLink {
    void OnNotify(const Notice& notice) override {
        kinds.push_back(notice.kind);
        range = notice.range;
        // Must stay last: a reaction may release the table that owns this listener, and kinds and
        // range go with it.
        if (react) react(notice);
    }
    Kinds Heard() { return std::exchange(kinds, {}); }

    Kinds kinds;
    CellRange range;
    std::function<void(const Notice&)> react;
};

// A database of two text fields that refuses the text "no".
struct Records : RecordProvider {
    Records() : RecordProvider({300, 50}) { ResetColumns({1, 2}); }
    int GetRowCount() override { return count; }
    std::optional<CTableCell> GetCell(int, int, bool) override { return CTableCell(); }
    bool SetText(int, int, std::string_view text) override { return text != "no"; }
    bool SetData(int, int, ByteView) override { return false; }
    bool RemoveRows(int, int removed) override { return count -= removed, true; }
    bool RemoveAllRecords() override { return count = 0, true; }
    bool AppendBlankRecord() override { return ++count; }

    int count = 0;
};

// The listener is attached last, so notices from setting the provider and the size are not in its
// record. As a member it is destroyed before the CDataSource base it listens to.
struct Table : CDataSource {
    Table(int rows, int cols) {
        SetProvider(std::make_shared<CMemTableProvider>(CellSize{300, 50}));
        SetSize(rows, cols);
        listener.SetSource(this);
    }

    // One hexadecimal digit for the four flags of each cell: left 1, top 2, right 4, bottom 8.
    std::string Map(CellFlags field) const {
        std::string map;
        ForEachCell({0, 0, GetRowCount(), GetColCount()}, [&](int row, int col) {
            if (row > 0 && col == 0) map += ' ';
            // The field's value is the index, so it must lie in 0 to 15. A merged 2 x 2 block
            // reads "c9 63": its first cell joins right and below, 4 + 8 = c, its last left and
            // above, 1 + 2 = 3.
            map += "0123456789abcdef"[GetCell(row, col)->GetField(field)];
        });
        return map;
    }

    Listener listener;
};

std::string Words(std::initializer_list<std::uint32_t> words) {
    std::string bytes;
    for (const std::uint32_t word : words) bytes += AsChars(BytesOf(word));
    return bytes;
}

// The words are flags, text colour, background colour, font size with margin, length of the font
// name and length of the data. The name length is 0, so no name bytes precede the last word.
std::string StoredCell(std::uint32_t flags, const std::string& data = "") {
    return Words({flags, 0, 0xFF000000, 0x00090028, 0, data.size()}) + data;
}

const std::string kDefaultSetup = Words({230, 230, 230, 230, 0x00640000, 0x00010000, 0, 0, 0});

TEST(TableCell, NormalisesTextByItsValueType) {
    using enum ValueType;
    // Numbers are read up to the first character that does not fit, then clamped: " -70000x"
    // becomes -32768 as a Short. Zero is stored as empty text, so -5 as a Byte is clamped to 0 and
    // vanishes. 1899-12-30, day zero of OLE Automation dates, ends up empty too.
    const std::tuple<ValueType, const char*, const char*> cases[] = {
        {Plain, "0", "0"},
        {Byte, "300", "255"},
        {Byte, "-5", ""},
        {Short, " -70000x", "-32768"},
        {Int, "0", ""},
        {Int, "99999999999", "2147483647"},
        {Long, "+99999999999", "99999999999"},
        {Float, "3.14159265", "3.14159"},
        {Double, "1.50", "1.5"},
        {Logical, "ZHEN", "真"},
        {Logical, "", "假"},
        {DateTime, "2004/3/5/06:07", "2004年3月5日6时7分"},
        {DateTime, "1899年12月30日", ""},
        {DateTime, "soon", ""},
        {ValueType{12}, "007", "007"},
    };
    for (const auto& [type, text, stored] : cases) {
        CTableCell cell;
        cell.SetValueType(type);
        cell.SetText(text);
        EXPECT_EQ(cell.GetText(), stored) << text;
        cell.SetContentKind(ContentKind::PictureFile);
        cell.SetText(text);
        EXPECT_EQ(cell.GetText(), text);
    }
}

TEST(TableCell, KeepsTextAndDataApartAndSharesThemWithCopies) {
    CTableCell cell;
    EXPECT_FALSE(cell.SetData(AsBytes("abc")));
    cell.SetContentKind(ContentKind::ByteSet);
    EXPECT_FALSE(cell.SetText("abc"));
    EXPECT_TRUE(cell.SetData(AsBytes("xyz")));
    EXPECT_EQ(cell.GetText(), "");

    CTableCell copy = cell;
    // Equal addresses show that the copy shares the bytes. SetText on the copy must then give it
    // bytes of its own, which the later look at cell's data confirms.
    EXPECT_EQ(copy.GetPictureData().data(), cell.GetPictureData().data());
    copy.SetContentKind(ContentKind::Text);
    EXPECT_EQ(copy.GetText(), "xyz");
    copy.SetText("密码");
    copy.flags |= kCellPassword;
    EXPECT_EQ(copy.GetDisplayText(), "****");
    EXPECT_EQ(AsChars(cell.GetPictureData()), "xyz");

    cell.SetFontName(std::string(30, 'f'));
    EXPECT_EQ(cell.GetFontName().size(), 30u);
    cell.SetFontName(std::string(31, 'f'));
    EXPECT_EQ(cell.GetFontName(), "宋体");
}

TEST(TableCell, APictureIsDecodedOncePerContent) {
    // A bitmap of one pixel: 2 + 14 * 4 = 58 bytes, pixels at offset 54. 0x00180001 holds one
    // plane and 24 bits, and the row of 3 bytes is padded to 4.
    const std::string bitmap = "BM" + Words({58, 0, 54, 40, 1, 1, 0x00180001, 0, 4, 0, 0, 0, 0, 0xFF});
    CTableCell cell;
    cell.SetContentKind(ContentKind::PictureData);
    cell.SetData(AsBytes(bitmap));
    const auto picture = GetPicture(cell);
    ASSERT_TRUE(picture);
    EXPECT_EQ(GetPicture(CTableCell(cell)), picture);
    cell.SetData(AsBytes("no picture"));
    EXPECT_FALSE(GetPicture(cell));

    const test::ScratchFolder folder;
    cell.SetContentKind(ContentKind::PictureFile);
    cell.SetText(folder / "dot.bmp");
    // The file does not exist yet. This miss must not be remembered, or the path would stay
    // without a picture once the file is saved.
    EXPECT_FALSE(GetPicture(cell));
    SaveFile(folder / "dot.bmp", AsBytes(bitmap));
    EXPECT_EQ(GetPicture(cell), picture);
}

TEST(TableModel, DefaultSizeIsMeasuredInTenthsOfAMillimetre) {
    const CellSize unit = GetDefaultCellUnit(), size = GetDefaultCellSize();
    EXPECT_NEAR(unit.height, 40, 4);
    EXPECT_NEAR(unit.width, 19, 5);
    EXPECT_EQ(size.width, 14 * unit.width + 18);
    EXPECT_EQ(size.height, unit.height + 18);
}

TEST(TableModel, MergedBlocksFollowRowAndColumnEdits) {
    // Both tables start as two blocks of two, "8 2 8 2" down and "4141" across. Inserting at 1
    // falls inside the first block and stretches it; inserting at 2 falls between the blocks and
    // stays unmerged. A block cut to one cell loses its flags.
    const std::tuple<bool, int, int, const char*, const char*> cases[] = {
        // inserts, at, count, two blocks of two rows afterwards, the same for columns
        {true, 1, 2, "8 a a 2 8 2", "455141"}, {true, 2, 1, "8 2 0 8 2", "41041"}, {false, 0, 1, "0 8 2", "041"},
        {false, 3, 1, "8 2 0", "410"},         {false, 1, 2, "0 0", "00"},
    };
    for (const auto& [inserts, at, count, rows, columns] : cases) {
        Table tall(4, 1), wide(1, 4);
        for (const int first : {0, 2}) tall.Merge({first, 0, 2, 1}), wide.Merge({0, first, 1, 2});
        EXPECT_TRUE(inserts ? tall.InsertRows(at, count) : tall.RemoveRows(at, count));
        EXPECT_TRUE(inserts ? wide.InsertColumns(at, count) : wide.RemoveColumns(at, count));
        EXPECT_EQ(tall.Map(kCellJoins), rows);
        EXPECT_EQ(wide.Map(kCellJoins), columns);
    }

    Table table(3, 2);
    table.Merge({0, 0, 3, 2});
    table.InsertRows(2, 1);
    EXPECT_EQ(table.Map(kCellJoins), "c9 eb eb 63");
    table.SetFixedRowCount(1);
    // The fixed area may not cut a block, so the one row asked for grows to the four that the
    // block covers.
    EXPECT_EQ(table.GetFixedRowCount(), 4);
    table.RemoveRows(1, 2);
    EXPECT_EQ(table.Map(kCellJoins), "c9 63");
    EXPECT_EQ(table.GetFixedRowCount(), 2);
}

TEST(TableModel, MergingDissolvesWhatItTouchesAndStopsAtTheEdge) {
    Table table(4, 3);
    table.Merge({0, 0, 3, 1});
    // The row count is cut at the table's edge, leaving rows 2 and 3. The old block shares just
    // one cell with the new one but dissolves entirely, so the notice covers rows 0 to 3.
    table.Merge({2, 0, INT_MAX, 2});
    EXPECT_EQ(table.Map(kCellJoins), "000 000 c90 630");
    EXPECT_EQ(table.listener.range, (CellRange{0, 0, 4, 2}));

    table.FormatRange({0, 0, 4, 3}, [](CTableCell& cell) { cell.flags |= kCellJoins; });
    table.SetFixedColCount(1);
    EXPECT_EQ(table.GetFixedColCount(), 3);
    EXPECT_TRUE(table.Unmerge(1, 1));
    EXPECT_EQ(table.Map(kCellJoins), "000 000 000 000");
}

TEST(TableModel, NeighboursAgreeOnBorders) {
    Table table(3, 3);
    // Both cells beside a line hold it: the box around the lower right 2 x 2 also gives the cells
    // above it a bottom (8) and those to its left a right side (4).
    table.SetBorders({1, 1, 2, 2}, kLineBox, false);
    EXPECT_EQ(table.Map(kCellBorders), "088 436 49c");
    table.SetBorders({1, 1, 2, 2}, kLineInnerHorizontal | kLineInnerVertical | kLineCross, false);
    EXPECT_EQ(table.Map(kCellBorders), "088 4ff 4ff");
    EXPECT_EQ(table.GetCellFlags(1, 1), 0x4F1u);
    EXPECT_EQ(table.GetCellFlags(1, 2), 0xF1u);
    // With true the named lines are cleared: cell (2, 2) loses its left, f - 1 = e, and its
    // neighbour the matching right, f - 4 = b.
    table.SetBorders({2, 2}, kLineLeft, true);
    EXPECT_EQ(table.Map(kCellBorders), "088 4ff 4be");
    table.RemoveRows(0, 1);
    table.InsertRows(0, 1);
    EXPECT_EQ(table.Map(kCellBorders), "4ff 4dd 4be");
    table.RemoveColumns(0, 2);
    EXPECT_EQ(table.Map(kCellBorders), "f d e");
}

TEST(TableModel, CurrentRowAndNotices) {
    Table table(10, 1);
    EXPECT_TRUE(table.SetCurrentRow(3));
    EXPECT_FALSE(table.SetCurrentRow(3));
    EXPECT_EQ(table.listener.Heard(), (Kinds{Notice::CommitEdits, Notice::CurrentRowChanged}));
    table.InsertRows(3, 2);
    EXPECT_EQ(table.listener.Heard(), (Kinds{Notice::CommitEdits, Notice::RowsInserted, Notice::CurrentRowChanged}));
    EXPECT_EQ(table.GetCurrentRow(), 5);

    table.SetReadOnly(true);
    // Read-only does not stop edits made through the model; here it spares the CommitEdits notice.
    // The current row stays at index 5 although two rows above it go.
    table.RemoveRows(0, 2);
    EXPECT_EQ(table.listener.Heard(), (Kinds{Notice::ReadOnlyChanged, Notice::RowsRemoved}));
    EXPECT_EQ(table.GetCurrentRow(), 5);
    table.RemoveRows(4, INT_MAX);
    EXPECT_EQ(table.GetCurrentRow(), 4);
    EXPECT_EQ(table.GetRowCount(), 4);
    EXPECT_FALSE(table.RemoveRows(4, 1));
    table.SetCurrentRow(100);
    EXPECT_EQ(table.GetCurrentRow(), 3);
}

TEST(TableModel, ListenersMayChangeEverythingDuringANotice) {
    auto table = std::make_shared<Table>(5, 1);
    auto second = std::make_unique<Listener>();
    Listener third;
    second->SetSource(table.get());
    third.SetSource(table.get());
    third.Send({Notice::Refresh});
    EXPECT_EQ(second->Heard(), Kinds{Notice::Refresh});
    EXPECT_EQ(third.Heard(), Kinds{});

    table->listener.react = [&](const Notice& notice) {
        second.reset();
        // RemoveRows sends CommitEdits before it works, and this reaction leaves a single row. The
        // range must be checked after the notice: row 3 is gone, so the call returns false.
        if (notice.kind == Notice::CommitEdits) table->SetSize(1, 1);
    };
    EXPECT_FALSE(table->RemoveRows(3, 2));

    // The table is released in the midst of its own InsertRows, which must still finish and return
    // true. From then on table is empty, so the last check goes through third.
    table->listener.react = [&](const Notice&) { table.reset(); };
    EXPECT_TRUE(table->InsertRows(0, 1));
    EXPECT_EQ(third.GetSource(), nullptr);
}

TEST(TableModel, RefusesSizesThatCannotBeHeld) {
    Table table(2, 2);
    table.SetCellText(1, 1, "kept");
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits; 40000 * 40000 fits an int and is refused
    // all the same. The next two overflow the sum of old and new counts.
    EXPECT_FALSE(table.SetSize(65536, 65536));
    EXPECT_FALSE(table.SetSize(40000, 40000));
    EXPECT_FALSE(table.AppendRows(INT_MAX));
    EXPECT_FALSE(table.InsertColumns(0, INT_MAX - 1));
    EXPECT_TRUE(table.InsertColumns(1, 1));
    EXPECT_EQ(table.GetCellText(1, 2), "kept");
}

TEST(TableModel, AppendsRowsOfAnotherTable) {
    Table from(4, 3), table(1, 1);
    from.Merge({0, 0, 4, 1});
    from.SetCellText(2, 2, "x");
    EXPECT_FALSE(table.AppendFrom(table.GetProvider(), 0, -1));
    EXPECT_FALSE(table.AppendFrom(from.GetProvider(), 2, 3));
    // Rows 1 and 2 are the middle of a block of four, so the copy is closed into a block of two:
    // 8, then 2. The table also widens from one column to three.
    EXPECT_TRUE(table.AppendFrom(from.GetProvider(), 1, 2));
    EXPECT_EQ(table.Map(kCellJoins), "000 800 200");
    EXPECT_EQ(table.GetCellText(2, 2), "x");
}

TEST(TableModel, ARefusingDatabaseGetsNoBlankRecordsAndItsViewsAreTold) {
    Table wide(1, 3), refused(1, 2), table(0, 0);
    refused.SetCellText(0, 1, "no");
    table.SetProvider(std::make_shared<Records>());
    table.SetReadOnly(true);
    table.listener.Heard();
    // Three columns do not fit two fields, which is found before a record is appended or a view
    // told.
    EXPECT_FALSE(table.AppendFrom(wide.GetProvider(), 0, -1));
    EXPECT_FALSE(table.LoadRangeFromBytes(wide.SaveRangeToBytes({0, 0, 1, 3}), 0, 0, true));
    EXPECT_FALSE(table.LoadTableFromBytes(wide.SaveTableToBytes()));
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.listener.Heard(), Kinds{});

    // The widths match here, so the refusal of "no" comes only while text is being written. The
    // records may have changed by then, so each failed call still sends Reset.
    EXPECT_FALSE(table.AppendFrom(refused.GetProvider(), 0, -1));
    EXPECT_FALSE(table.LoadRangeFromBytes(refused.SaveRangeToBytes({0, 0, 1, 2}), 0, 0, true));
    EXPECT_FALSE(table.LoadTableFromBytes(refused.SaveTableToBytes()));
    EXPECT_EQ(table.listener.Heard(), Kinds(3, Notice::Reset));
}

TEST(TableForms, WholeTableByteForByte) {
    EXPECT_EQ(AsChars(Table(0, 0).SaveTableToBytes()), "SDRK" + Words({0, 0, 0, 0}) + kDefaultSetup);

    // Rows, columns, fixed rows and fixed columns come first, then a height per row and a width
    // per column: 77, 111, 222. The s suffix keeps zero bytes in the cell data; a plain literal
    // would end at the first.
    const std::string stored = "SDRK" + Words({1, 2, 1, 0, 77, 111, 222}) +
                               Words({0x805, 0xFF, 0xFF00, 0x00030032, 4}) + "黑体" + Words({3}) + "hi\0"s +
                               StoredCell(0x10001, "\1\0\2"s) + Words({1, 2, 3, 4, 0xFFFE0005, 0x00020009, 1, 0, 25});
    Table table(3, 3);
    table.SetCurrentRow(2);
    ASSERT_TRUE(table.LoadTableFromBytes(AsBytes(stored)));
    EXPECT_EQ(AsChars(table.SaveTableToBytes()), stored);
    EXPECT_EQ(table.listener.Heard().back(), Notice::Reset);
    EXPECT_EQ(std::tuple(table.GetCurrentRow(), table.GetFixedRowCount(), table.GetRowHeight(0), table.GetColWidth(1)),
              std::tuple(0, 1, 77, 222));
    const CTableCell cell = *table.GetCell(0, 0);
    EXPECT_EQ(std::tuple(cell.textColour, cell.backColour, cell.fontSize, cell.GetMargin(), cell.GetFontName()),
              std::tuple(0xFFu, 0xFF00u, 50, 3, "黑体"));
    EXPECT_EQ(cell.GetText(), "hi");
    const CPrintSetup setup = table.GetPrintSetup();
    EXPECT_EQ(std::tuple(setup.Margins.top, setup.PageNum, setup.Scale, setup.Paper, setup.Orient, setup.AutoFill),
              std::tuple(2, 5, -2, 9, 2, 1));

    for (std::size_t size = 0; size < stored.size(); ++size) {
        EXPECT_FALSE(table.LoadTableFromBytes(AsBytes(stored).first(size)));
    }
    // In turn: the tag of the range form, a row count of -1, a cell count that wraps to 0 in 32
    // bits, and a font name of 32 bytes. The 99 bytes after the last would hold name, data length
    // and settings, 32 + 4 + 36, so they do not run short.
    for (const std::string& damaged : {"TSRK" + stored.substr(4), "SDRK" + Words({~0u, 0, 0, 0}) + kDefaultSetup,
                                       "SDRK" + Words({0x10000, 0x10000, 0, 0}) + kDefaultSetup,
                                       "SDRK" + Words({1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 32}) + std::string(99, 0)}) {
        EXPECT_FALSE(table.LoadTableFromBytes(AsBytes(damaged)));
    }
    EXPECT_EQ(AsChars(table.SaveTableToBytes()), stored);
    EXPECT_EQ(table.listener.Heard(), Kinds{});

    // Fixed counts are clamped, not refused: 9 becomes the one row there is, and ~0u, read as -1,
    // becomes 0. Text without a closing zero is taken whole.
    table.LoadTableFromBytes(AsBytes("SDRK" + Words({1, 1, 9, ~0u, 1, 1}) + StoredCell(1, "no end") + kDefaultSetup));
    EXPECT_EQ(std::tuple(table.GetFixedRowCount(), table.GetFixedColCount(), table.GetCellText(0, 0)),
              std::tuple(1, 0, "no end"));
}

TEST(TableForms, CellRangeByteForByte) {
    const std::string stored = "TSRK" + Words({2, 1}) + StoredCell(0x200001, "a\0"s) + StoredCell(0x80001, "b\0"s);
    Table table(2, 2);
    table.Merge({0, 0, 1, 2});
    EXPECT_FALSE(table.LoadRangeFromBytes(AsBytes(stored), 0, 0, true).value().resized);
    EXPECT_EQ(table.listener.range, (CellRange{0, 0, 2, 1}));
    EXPECT_EQ(table.Map(kCellJoins), "41 00");
    EXPECT_EQ(AsChars(table.SaveRangeToBytes({1, 0, 9, 9})),
              "TSRK" + Words({1, 2}) + StoredCell(1, "b\0"s) + StoredCell(1));

    EXPECT_FALSE(table.LoadRangeFromBytes(AsBytes(stored), 1, 0, false));
    // Growth may not leave a gap: row 3 is beyond the end of two rows, so this fails even with
    // resizing allowed. Starting at (2, 2) below touches the corner and makes the table 4 x 3.
    EXPECT_FALSE(table.LoadRangeFromBytes(AsBytes(stored), 3, 0, true));
    EXPECT_FALSE(table.LoadRangeFromBytes(AsBytes(stored).first(stored.size() - 1), 2, 2, true));
    EXPECT_FALSE(table.LoadRangeFromBytes(AsBytes("TSRK" + Words({0x10000, 0x10000})), 0, 0, true));
    EXPECT_EQ(table.Map(kCellJoins), "41 00");
    EXPECT_TRUE(table.LoadRangeFromBytes(AsBytes(stored), 2, 2, true).value().resized);
    EXPECT_EQ(table.GetCellText(3, 2), "b");
}

TEST(TableForms, AFailedSaveLeavesTheFileAlone) {
    const test::ScratchFolder folder;
    const std::string path = folder / "table.bin";
    Table table(1, 1);
    ASSERT_TRUE(table.SaveTableToFile(path));
    EXPECT_FALSE(table.SaveRangeToFile(path, {5, 5}));
    EXPECT_FALSE(CDataSource().SaveTableToFile(path));
    // The first save is still there: 4 bytes of tag, 16 of counts, 8 for a height and a width, 24
    // for the cell and 36 of settings.
    EXPECT_EQ(LoadFile(path).value().size(), 88u);
}

TEST(TablePrintSetup, ClampsTheLanguagesRecord) {
    CPrintSetup setup;
    setup.PrinterName = "kept";
    // Numbers out of range come back clamped: the third word, ~0u, as 0 and the seventh, 9, as 6.
    // Nonzero 16-bit truth values return with all bits set. The record leaves PrinterName alone.
    setup.FromPrintInf(
        AsBytes(Words({2, 1, ~0u, 2, 3, 4, 9, ~0u, 5}) + "\1\0a.prn\0\0\0\1\1"s + Words({7, 1, 0, 8, 9, 7})));
    EXPECT_EQ(std::tuple(setup.Paper, setup.Orient, setup.Scale, setup.PrinterName), std::tuple(9, 2, 7, "kept"));
    EXPECT_EQ(AsChars(setup.ToPrintInf()),
              Words({2, 1, 0, 2, 3, 4, 6, 0, 5}) + "\377\377a.prn\0\0\0\377\377"s + Words({2, 1, 1, 8, 9, 20}));
    // Negative scales are modes, not percentages: -1 stays, and -9 is raised to -2. Zero means
    // 100, and 5000 is cut to 1000.
    for (const auto& [scale, effective] : {std::pair{0, 100}, {5000, 1000}, {-9, -2}, {-1, -1}}) {
        setup.Scale = scale;
        EXPECT_EQ(setup.GetEffectiveScale(), effective);
    }
}

}  // namespace
}  // namespace corl
