// What the run does with the live windows and units of its program, whichever library they belong to.
// Anything that can run program code can also change a unit table, so records are looked up again afterwards.
#pragma once

#include "frame/unit.h"
#include "runtime/image/image.h"

namespace corl {

class CRunContext;

// What the run needs of a program's window.
class ProgramWindow : public Unit {
public:
    // True when the handler wants to be called again in this idle period.
    virtual bool FireIdleEvent(DWORD elapsed) = 0;
    virtual void RebuildMenu(CUnitTable& units) = 0;
    virtual void StopBackMusic() = 0;

    bool topmostByOrder = false;  // a modal window opened from this one is topmost too
    bool helpOpen = false;        // the window closes the help when it goes
};

// The named file, or else the help file that has the name of the program.
std::string HelpFileOr(const std::string& named);

// Null for no record, a menu item, or a unit that does not exist now.
HWND LiveWindowOf(const UnitRecord* unit);
ProgramWindow* GetLiveWindow(CWindowDef& window);
bool IsAnyWindowOpen(CProgramImage& image);

// The unit that a handle belongs to, never the window itself. A combo box's inner windows count as the combo box.
UnitRecord* FindUnitByHwnd(CProgramImage& image, CWindowDef& window, HWND handle, bool tryParent = false);

// Null when the type does not offer the operation.
template <class Function>
Function UnitOperationOf(const CProgramImage& image, TypeCode type, UnitOperation operation) {
    const DataTypeDesc* description = image.GetLibDataType(type);
    const bool isUnit = description && description->unitInterface;
    return isUnit ? reinterpret_cast<Function>(description->unitInterface(operation)) : nullptr;
}

struct LiveUnit {
    explicit operator bool() const { return window != nullptr; }

    void* object = nullptr;
    HWND window = nullptr;
};

// The style and the place that a record asks for.
UnitCreation CreationOf(const CProgramImage& image, const UnitRecord& unit, HWND parent, UINT ctrlId);
LiveUnit CreateUnitObject(const CProgramImage& image, TypeCode type, UnitRef ref, ByteView block,
                          const UnitCreation& creation);
// Makes the unit's cursor from its mouse-pointer block.
void LoadUnitCursor(UnitRecord& unit);
void SetUnitParent(HWND unit, HWND parent);

// Makes a unit anew from its saved properties, for a change that its window cannot take.
void RecreateUnit(CRunContext& run, UnitRef ref);

// Service 3.
void OnUnitDestroyed(CRunContext& run, UnitRef ref);
// Service 21.
bool OpenWindow(CRunContext& run, const OpenWindowRequest& request);

inline constexpr int kCurrentTabPage = 0x7FFFFFFF;

int CurrentTabPage(const CProgramImage& image, const UnitRecord& tab);
// The page of a tab that lists a unit, or -1.
int TabPageOf(const UnitRecord& tab, Id unit);
// Hides the units of all other pages and shows this page's. With kCurrentTabPage the first of them takes the focus.
void ShowTabPage(CProgramImage& image, UnitRef tab, bool applyOwnFlags, int page);

void UncheckRadioUnits(CProgramImage& image, CWindowDef& window, HWND parent);

}  // namespace corl
