/*
 * Ties each provider unit to the data sources of its window. The bind message hands the provider
 * to the sources that name this unit, and destruction takes it from those that still hold it.
 * Attaching goes by name, while resetting and withdrawing compare the provider itself, so a source
 * that has since been given another provider is left alone.
 */
#include "tabledata/units/provider_unit.h"

#include "tabledata/neighbours.h"
#include "tabledata/units/data_src_unit.h"

namespace corl {

void CProviderUnit::ResetDataSources() {
    ForEachDataSource(Ref().windowId, [&](CDataSrcUnit& unit) {
        if (unit.Source()->GetProvider() == Provider()) unit.Source()->Broadcast({Notice::Reset});
    });
}

void CProviderUnit::OnBind() {
    const std::string name = NameOfUnit(Ref());
    // Without this, a unit with no name would match the sources whose provider property is empty.
    if (name.empty()) return;
    ForEachDataSource(Ref().windowId, [&](CDataSrcUnit& unit) {
        if (unit.props.provider == name) unit.Source()->SetProvider(Provider());
    });
}

void CProviderUnit::Withdraw() {
    ForEachDataSource(Ref().windowId, [&](CDataSrcUnit& unit) {
        if (unit.Source()->GetProvider() == Provider()) unit.Source()->SetProvider(nullptr);
    });
}

LRESULT CProviderUnit::OnMessage(const Message& message) {
    if (message.id == kMessageBind) {
        // A bind message with another wParam is consumed without binding.
        if (message.wParam == 0) OnBind();
        return 0;
    }
    const LRESULT result = Unit::OnMessage(message);
    if (message.id == WM_DESTROY) Withdraw();
    return result;
}

std::shared_ptr<CTableProvider> FindProviderByName(Id windowId, std::string_view name) {
    // The cast turns both a missing unit and a unit of another kind into null.
    const auto* unit = dynamic_cast<CProviderUnit*>(FindUnitByName(windowId, name));
    return unit ? unit->Provider() : nullptr;
}

}  // namespace corl
