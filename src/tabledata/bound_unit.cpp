#include "tabledata/bound_unit.h"

#include "tabledata/units/data_src_unit.h"

namespace corl {

void BoundUnit::Rebind() {
    link_.SetSource(FindDataSourceByName(Ref().windowId, Properties().dataSource));
    UpdateReadOnlyState();
    if (IsAlive()) RefreshFromSource();
}

bool BoundUnit::IsBoundColumnIn(const CellRange& range) {
    const int col = BoundColumn();
    return col >= range.col && col < range.EndCol();
}

CTableCell BoundUnit::BoundCell(int row) {
    return Source() ? Source()->GetCell(row, BoundColumn()).value_or(CTableCell()) : CTableCell();
}

void BoundUnit::StoreBoundText(std::string_view text) {
    if (Source() && text != BoundText()) Source()->SetCellText(Source()->GetCurrentRow(), BoundColumn(), text);
}

void BoundUnit::OnDataNotice(const Notice& notice) {
    switch (notice.kind) {
    case Notice::Reset:
    case Notice::ColumnsInserted:
    case Notice::ColumnsRemoved:
    case Notice::RowsRemoved:  // the current row keeps its number, so it may now be another record
    case Notice::ProviderAttached:
    case Notice::CurrentRowChanged:
    case Notice::Refresh: return RefreshFromSource();
    case Notice::CellsChanged: return IsBoundColumnIn(notice.range) ? RefreshFromSource() : void();
    case Notice::ReadOnlyChanged: return UpdateReadOnlyState();
    case Notice::CommitEdits: return WriteBack();
    default: return;
    }
}

LRESULT BoundUnit::OnMessage(const Message& message) {
    if (message.id == kMessageBind) {
        if (IsBindingFor(message, Properties().dataSource)) Rebind();
        return 0;
    }
    if (message.id == kMessageGetSourceWindow) {
        HWND window = nullptr;
        FindDataSourceByName(Ref().windowId, Properties().dataSource, &window);
        return reinterpret_cast<LRESULT>(window);
    }
    const LRESULT result = Unit::OnMessage(message);
    if (message.id == WM_DESTROY) link_.SetSource(nullptr);
    return result;
}

Property DataSourceProperty() {
    return Property{"数据源", "DataSource", "同一窗口中为本单元提供数据的数据源单元的名称。", kind::DataSource,
                    &BoundProperties::dataSource}
        .Then(&BoundUnit::Rebind);
}

Property DataColumnProperty() {
    return Property{"数据列", "DataCol", "所用的列：列名，或者从 1 开始的列号。", kind::DataColumn,
                    &BoundProperties::dataCol}
        .Then(&BoundUnit::Rebind)
        .When(&BoundUnit::NamesSource);
}

}  // namespace corl
