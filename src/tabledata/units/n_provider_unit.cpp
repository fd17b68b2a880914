// 通用提供者: a table in memory.
#include "frame/unit_type.h"
#include "tabledata/model/mem_provider.h"
#include "tabledata/units/provider_unit.h"

namespace corl {
namespace {

struct CNProviderProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(rows, cols);
    }

    int rows = 0, cols = 0;
};

class CNProviderUnit : public ProviderUnitWith<CNProviderProperties, CMemTableProvider> {
public:
    // Wipes the table.
    void Resize() {
        // Negative sizes count as 0, so -3 rows and 4 columns ask for 0 by 4. The data sources are
        // told only if SetSize answers true.
        if (table->SetSize(std::max(props.rows, 0), std::max(props.cols, 0))) ResetDataSources();
    }

private:
    // Sizes the table before the base class attaches it, so that sources bound by name receive it
    // at its initial size. The reset notice in Resize can run program code that closes the window,
    // hence the test before the unit is used again.
    void OnBind() override {
        Resize();
        if (IsAlive()) CProviderUnit::OnBind();
    }
};

const UnitType kNProvider{
    Of<CNProviderUnit>,
    {42, "通用提供者", "NProvider", "在内存中存放表格的内容和全部格式。", kProviderTypeState, 1137},
    {
        Property{"初始行数", "Lines", "表格起初的行数；设置它会清空表格。", kind::AtLeast(0),
                 &CNProviderProperties::rows}
            .Then(&CNProviderUnit::Resize),
        Property{"初始列数", "Cols", "表格起初的列数；设置它会清空表格。", kind::AtLeast(0),
                 &CNProviderProperties::cols}
            .Then(&CNProviderUnit::Resize),
    }};

}  // namespace
}  // namespace corl
