// Builds a program's window with its menu and units.
#include <algorithm>
#include <unordered_set>

#include "corl/run.h"
#include "platform/scope.h"
#include "runtime/run_context.h"
#include "windows/menus.h"
#include "windows/win_form.h"

namespace corl {
namespace {

constexpr UINT kFirstControlId = 100, kControlIdStep = 50;

// No program code runs while it builds, so the records stay where they are.
class WindowBuilder {
public:
    WindowBuilder(CProgramImage& image, CWindowDef& definition) : image_(image), definition_(definition) {
        for (UnitRecord& unit : definition.units) {
            if (&unit != &Own() && !unit.IsMenuItem()) units_.push_back(&unit);
        }
    }

    CWinFormUnit* Build(bool hosted, bool modal, HWND owner) {
        // A hosted instance over an open one keeps the open one's units, which are the program's again when it ends.
        const bool covers = LiveWindowOf(&Own());
        if (covers) {
            definition_.coveredInstances.push_back(definition_.units);
        } else {
            definition_.designCopy = definition_.units;
        }
        CWinFormUnit* form = CreateForm(modal, owner);
        if (!form) {
            if (covers) {
                definition_.coveredInstances.pop_back();
            } else {
                definition_.designCopy = {};
            }
            return nullptr;
        }
        form->hosted = hosted;
        if (!CreateUnits(form->Handle())) {
            const ScopedValue keepRunning(theApp.quitOnLastWindow, false);
            form->Destroy();
            return nullptr;
        }
        Arrange();
        LoadUnitCursor(Own());
        for (UnitRecord* unit : units_) LoadUnitCursor(*unit);
        SendMessageA(form->Handle(), kMessageBind, 0, 0);
        for (const UnitRecord* unit : units_) SendMessageA(unit->window, kMessageBind, 0, 0);
        ShowUnits();
        return form;
    }

private:
    UnitRecord& Own() { return *definition_.units.GetAt(0); }

    bool Create(UnitRecord& unit, const UnitCreation& creation) {
        const LiveUnit made =
            CreateUnitObject(image_, unit.type, {definition_.id, unit.id}, unit.propertyBlock, creation);
        if (made.object) definition_.units.SetLive(unit, made.object, made.window);
        return made.object;
    }

    CWinFormUnit* CreateForm(bool modal, HWND owner) {
        if (Own().type != kWindowType) return nullptr;
        MenuBar bar = BuildMenuBar(definition_.units);
        UnitCreation creation = CreationOf(image_, Own(), owner, 0);
        creation.menu = bar.menu;
        const ScopedValue creating(CWinFormUnit::isCreatingModal, modal);
        const bool created = Create(Own(), creation);
        if (created || !IsMenu(bar.menu)) bar.menu.Release();
        if (!created) return nullptr;
        CWinFormUnit* form = CWinFormUnit::Of(definition_);
        form->accelerators = std::move(bar.accelerators);
        return form;
    }

    bool CreateUnits(HWND form) {
        UINT ctrlId = kFirstControlId - kControlIdStep;
        return std::ranges::all_of(units_, [&](UnitRecord* unit) {
            return Create(*unit, CreationOf(image_, *unit, form, ctrlId += kControlIdStep));
        });
    }

    // Siblings keep the order of their records.
    void Arrange() {
        for (const UnitRecord* unit : units_)
            SetUnitParent(unit->window, LiveWindowOf(definition_.units.FindOrWindow(unit->parentId)));
        std::unordered_map<Id, HWND> lastChildren;
        for (const UnitRecord* unit : units_)
            PlaceAfter(unit->window, std::exchange(lastChildren[unit->parentId], unit->window));
    }

    void ShowUnits() {
        std::unordered_set<Id> onOtherPages;
        for (const UnitRecord* tab : units_) {
            if (!(image_.StateOf(tab->type) & kTypeTab)) continue;
            const int current = std::max(CurrentTabPage(image_, *tab), 0);
            for (int page = 0; const Id child : tab->children) {
                if (page != current) onOtherPages.insert(child);
                page += child == 0;
            }
        }
        for (const UnitRecord* unit : units_) {
            const bool isShown = unit->flags & kUnitVisible && !(image_.StateOf(unit->type) & kTypeNonVisual) &&
                                 !onOtherPages.contains(unit->id);
            ShowWindow(unit->window, isShown ? SW_SHOWNA : SW_HIDE);
        }
    }

    CProgramImage& image_;
    CWindowDef& definition_;
    std::vector<UnitRecord*> units_;  // without the window itself and its menu
};

int StartUpShowCommand(int asked, int position) {
    if (asked != SW_SHOWNORMAL && asked != SW_SHOWDEFAULT) return asked;
    return position == kPositionMinimised   ? SW_SHOWMINIMIZED
           : position == kPositionMaximised ? SW_SHOWMAXIMIZED
                                            : SW_SHOW;
}

void Show(CRunContext& run, CWindowDef& definition, CWinFormUnit& form, bool isStartUp) {
    ShowWindow(form.Handle(), isStartUp ? StartUpShowCommand(run.start.showCommand, form.props.position) : SW_SHOW);
    if (!form.IsAlive()) return;
    const HWND focus = GetFocus();
    const UnitRecord* focused =
        focus == form.Handle() ? definition.units.GetAt(0) : FindUnitByHwnd(run.image, definition, focus);
    if (focused) Unit::RaiseEvent({{definition.id, focused->id}, kEventGotFocus});
}

bool BringForward(CWindowDef& definition) {
    const HWND open = LiveWindowOf(definition.units.GetAt(0));
    if (open && IsIconic(open)) {
        ShowWindow(open, SW_RESTORE);
    } else if (open) {
        SetActiveWindow(open);
    }
    return open;
}

bool OpenDefinedWindow(CRunContext& run, CWindowDef& definition, bool hosted, bool startUp, bool modal, HWND owner) {
    if (definition.units.Count() == 0) return false;
    if (!hosted && BringForward(definition)) return true;
    modal = modal && IsAnyWindowOpen(run.image);
    if (modal) owner = nullptr;
    if ((owner && !IsWindow(owner)) || NotifySys(SvcBlockEvents) == -1) return false;

    std::optional<Window::Hold> hold;
    CWinFormUnit* form = nullptr;
    const bool isVisible = definition.units.GetAt(0)->flags & kUnitVisible;
    {
        const OnExit unblock([] { NotifySys(SvcUnblockEvents); });
        if (!hosted && BringForward(definition)) return true;  // a message that was still waiting has opened it
        form = WindowBuilder(run.image, definition).Build(hosted, modal, owner);
        if (!form) return false;
        hold.emplace(*form);
    }
    for (const int event : {kWindowCreated, kWindowMoved, kWindowSized}) {
        if (form->IsAlive()) form->Raise(event);
    }
    if (form->IsAlive() && (modal || isVisible)) Show(run, definition, *form, startUp && !hosted);
    if (form->IsAlive() && modal) form->DisableOthers();
    return true;
}

}  // namespace

int CORL_CALL CreateWin(void* definition, int hosted, int startUp, int modal, HWND owner) {
    return Guarded(false, [&] {
        CRunContext& run = CurrentRun();
        for (CWindowDef& window : run.image.windows) {
            if (&window == definition) return OpenDefinedWindow(run, window, hosted, startUp, modal, owner);
        }
        return false;
    });
}

}  // namespace corl
