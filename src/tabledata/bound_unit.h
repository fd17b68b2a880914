// The base of the units that show a column of a data source.
//
//     struct CLabelProperties : BoundProperties { ... };  // its Serialize lists dataSource and dataCol
//     class CLabelUnit : public UnitWith<CLabelProperties, BoundUnit> {
//         void RefreshFromSource() override { SetCaption(BoundCell().GetDisplayText()); }
//     };
//     ... DataSourceProperty(), DataColumnProperty() ...
#pragma once

#include "frame/property.h"
#include "tabledata/model/data_source.h"
#include "tabledata/window_link.h"

namespace corl {

// Answers the window of the data source that a unit names.
inline constexpr UINT kMessageGetSourceWindow = 0x8070;

struct BoundProperties : CUnitProperties {
    std::string dataSource;  // a unit's name
    std::string dataCol;     // a column's name, or its number from 1
};

class BoundUnit : public Unit {
public:
    BoundProperties& Properties() override = 0;

    bool NamesSource() { return !Properties().dataSource.empty(); }
    // Attaches to the source that the properties name, or to none; then updates the state and refreshes.
    void Rebind();

protected:
    CDataSource* Source() const { return link_.GetSource(); }
    bool IsSourceReadOnly() const { return Source() && Source()->IsReadOnly(); }
    // -1 when there is no such column, or no source.
    int BoundColumn() { return Source() ? Source()->FindColumn(Properties().dataCol) : -1; }
    bool IsBoundColumnIn(const CellRange& range);

    // The bound column's cell in the current row, or in another; an empty text cell when there is none.
    CTableCell BoundCell() { return BoundCell(Source() ? Source()->GetCurrentRow() : -1); }
    CTableCell BoundCell(int row);
    std::string BoundText() { return std::string(BoundCell().GetText()); }
    // Leaves a cell alone that already reads so: the text of a stored number is a rounded one.
    void StoreBoundText(std::string_view text);

    virtual void RefreshFromSource() = 0;
    virtual void UpdateReadOnlyState() {}
    virtual void WriteBack() {}
    // Calls the three above as a unit needs it that shows the current row. A list overrides it.
    virtual void OnDataNotice(const Notice& notice);

    LRESULT OnMessage(const Message& message) override;

private:
    WindowLink<BoundUnit, &BoundUnit::OnDataNotice> link_{*this};
};

// Both rebind when they are set. The column applies only while a source is named.
Property DataSourceProperty();
Property DataColumnProperty();

}  // namespace corl
