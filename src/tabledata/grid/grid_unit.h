// 表格: a grid that shows the data source which its properties name.
#pragma once

#include "tabledata/grid/grid_wnd.h"

namespace corl {

inline constexpr int kGridTypeIndex = 40;

struct CGridProperties : CUnitProperties {
    void Serialize(Archive& archive) override;

    std::string dataSource;
    COLORREF lineColour = 0;
    COLORREF backColour = 0xFFFFFF;
    int scale = 100;  // percent
    int enableSelection = TRUE;
    int showRuler = TRUE;
    int showHide = TRUE;
    int disableResizeRow = FALSE;
    int disableResizeCol = FALSE;
    int autoExtend = TRUE;
};

// To draw its table elsewhere, give GetDataSource() and GetLook() to a CellPainter.
class CGridUnit : public UnitWith<CGridProperties, CGridWnd> {
public:
    // The effects of the properties.
    void Rebind();
    void ApplyScale();
    int GetScale() const;

private:
    bool CreateUnit(const UnitCreation& creation) override;
    LRESULT OnMessage(const Message& message) override;
};

}  // namespace corl
