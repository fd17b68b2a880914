// Loads both saved forms of table data, then edits what was loaded: its join bits may be anything.
// sources: src/tabledata/model/cell.cpp src/tabledata/model/data_link.cpp src/tabledata/model/data_source.cpp
// sources: src/tabledata/model/data_source_cells.cpp src/tabledata/model/data_source_forms.cpp
// sources: src/tabledata/model/provider.cpp src/tabledata/model/mem_provider.cpp src/tabledata/model/print_setup.cpp
// sources: src/platform/archive.cpp src/platform/ole_date.cpp
// sources: src/frame/conversions.cpp src/frame/gbk.cpp src/frame/types.cpp
#include <cstdlib>

#include "tabledata/model/data_source.h"
#include "tabledata/model/mem_provider.h"

using namespace corl;

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void Edit(CDataSource& table) {
    const int row = table.GetRowCount() / 2, col = table.GetColCount() / 2;
    table.SetCellText(row, col, table.GetCellDisplayText(0, 0));
    table.SetFixedRowCount(1);
    table.SetFixedColCount(1);
    table.InsertRows(row, 1);
    table.RemoveColumns(col, 1);
    table.Merge({row, col, 2, 2});
    table.Unmerge(0, 0);
    table.RemoveRows(0, 2);
    Require(table.GetFixedRowCount() <= table.GetRowCount() && table.GetFixedColCount() <= table.GetColCount());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CDataSource table;
    table.SetProvider(std::make_shared<CMemTableProvider>(CellSize{300, 50}));
    table.SetSize(2, 2);
    const Bytes before = table.SaveTableToBytes();
    if (!table.LoadTableFromBytes({data, size}) && !table.LoadRangeFromBytes({data, size}, 1, 1, true)) {
        Require(table.SaveTableToBytes() == before);
        return 0;
    }
    const Bytes saved = table.SaveTableToBytes();
    Require(table.LoadTableFromBytes(saved) && table.SaveTableToBytes() == saved);
    Edit(table);
    return 0;
}
