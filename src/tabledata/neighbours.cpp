#include "tabledata/neighbours.h"

#include "frame/gbk.h"
#include "runtime/run_context.h"

namespace corl {

std::vector<Neighbour> UnitsOfWindow(Id windowId) {
    // The image is taken from our own run: that of any other host has a layout of its own.
    const CWindowDef* window = theApp.run ? theApp.run->image.windows.Find(windowId) : nullptr;
    if (!window) return {};
    std::vector<Neighbour> units;
    for (const UnitRecord& unit : window->units) {
        if (!unit.IsMenuItem() && unit.object) units.push_back({unit.id, unit.name, unit.window, unit.object});
    }
    return units;
}

std::string NameOfUnit(UnitRef ref) {
    for (const Neighbour& unit : UnitsOfWindow(ref.windowId)) {
        if (unit.unitId == ref.unitId) return unit.name;
    }
    return "";
}

Unit* FindUnitByName(Id windowId, std::string_view name) {
    if (name.empty()) return nullptr;
    for (const Neighbour& unit : UnitsOfWindow(windowId)) {
        if (EqualsNoCase(unit.name, name)) return Unit::FromObject(unit.object);
    }
    return nullptr;
}

}  // namespace corl
