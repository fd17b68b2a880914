// The base of the units that own a table provider and lend it to the data sources of their window.
#pragma once

#include "frame/unit.h"
#include "tabledata/metrics.h"

namespace corl {

inline constexpr std::uint32_t kProviderTypeState = kTypeUnit | kTypeNonVisual | kTypeDataProvider;

class CProviderUnit : public Unit {
public:
    virtual std::shared_ptr<CTableProvider> Provider() const = 0;

protected:
    // Tells every data source that uses the provider that its table is another now.
    void ResetDataSources();

    bool CreateUnit(const UnitCreation& creation) override { return CreateNonVisual(creation); }
    // Runs when the window's units all exist. Attaches the provider to the data sources that name this unit.
    virtual void OnBind();
    LRESULT OnMessage(const Message& message) override;

private:
    void Withdraw();
};

template <class Record, class Table>
class ProviderUnitWith : public UnitWith<Record, CProviderUnit> {
public:
    std::shared_ptr<CTableProvider> Provider() const override { return table; }

    const std::shared_ptr<Table> table = std::make_shared<Table>(GetDefaultCellSize());
};

// The provider of the window's first unit with that name, if that is a provider unit.
std::shared_ptr<CTableProvider> FindProviderByName(Id windowId, std::string_view name);

}  // namespace corl
