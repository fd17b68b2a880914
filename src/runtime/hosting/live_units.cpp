#include "runtime/hosting/live_units.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "corl/run.h"
#include "frame/gbk.h"
#include "graphics/picture.h"
#include "platform/scope.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

constexpr TypeCode kTabType = LibraryType(0, 20);
constexpr int kTabPageProperty = 4;

std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// Another library's object says nothing to us, so its window is found among the children that are new.
HWND NewChildOf(const UnitCreation& creation, const std::vector<HWND>& before) {
    HWND found = nullptr;
    for (const HWND child : ChildrenOf(creation.parent)) {
        if (std::ranges::count(before, child) > 0) continue;
        if (!found || std::cmp_equal(GetDlgCtrlID(child), creation.ctrlId)) found = child;
    }
    return found;
}

void RestackUnit(CUnitTable& units, const UnitRecord& unit) {
    HWND after = HWND_TOP;
    for (int index = units.IndexOf(unit.id) - 1; index > 0 && !after; --index) {
        if (units.GetAt(index)->parentId == unit.parentId) after = LiveWindowOf(units.GetAt(index));
    }
    PlaceAfter(unit.window, after);
}

bool IsOurs(const CProgramImage& image, TypeCode type) { return image.GetLibraryInfo((type >> 16) - 1) == GetLibInf(); }

// An object of ours that is ending has let go of its window already; another library's is judged by its handle.
bool HasWindow(const CProgramImage& image, const UnitRecord& unit) {
    return IsOurs(image, unit.type) ? Window::FromAddress(unit.object) != nullptr : IsWindow(unit.window);
}

// The units of the instance whose unit has ended: the newest, unless its unit is still there and that of an instance
// under it is not.
CUnitTable& InstanceThatLost(const CProgramImage& image, CWindowDef& window, Id unitId) {
    const auto hasLost = [&](CUnitTable& units) {
        const UnitRecord* unit = units.FindOrWindow(unitId);
        return unit && unit->object && !HasWindow(image, *unit);
    };
    if (hasLost(window.units)) return window.units;
    const auto covered = std::ranges::find_if(window.coveredInstances, hasLost);
    return covered == window.coveredInstances.end() ? window.units : *covered;
}

void SelectTabPage(CProgramImage& image, UnitRef ref, int page) {
    const UnitRecord& tab = *image.FindUnit(ref);
    if (tab.type == kTabType) {
        const UnitPropertyValue value{.number = page};
        UnitOperationOf<UnitSetPropertyFunc>(image, tab.type, kUnitSetProperty)(tab.object, kTabPageProperty, &value,
                                                                                nullptr);
    } else {
        SendMessageA(tab.window, TCM_SETCURSEL, page, 0);
        ShowTabPage(image, ref, true, kCurrentTabPage);
    }
}

}  // namespace

std::string HelpFileOr(const std::string& named) {
    return named.empty() ? ReplaceExtension(TextOrEmpty(AskHostFor<const char*>(SvcGetExeName)), "hlp") : named;
}

HWND LiveWindowOf(const UnitRecord* unit) {
    return unit && unit->object && IsWindow(unit->window) ? unit->window : nullptr;
}

ProgramWindow* GetLiveWindow(CWindowDef& window) {
    const UnitRecord* own = window.units.GetAt(0);
    return own ? dynamic_cast<ProgramWindow*>(Unit::FromObject(own->object)) : nullptr;
}

bool IsAnyWindowOpen(CProgramImage& image) { return std::ranges::any_of(image.windows, GetLiveWindow); }

UnitRecord* FindUnitByHwnd(CProgramImage& image, CWindowDef& window, HWND handle, bool tryParent) {
    UnitRecord* unit = window.units.FindByWindow(handle);
    if (!unit && handle) {
        UnitRecord* parent = window.units.FindByWindow(GetParent(handle));
        if (parent && (tryParent || image.StateOf(parent->type) & kTypeComboBox)) unit = parent;
    }
    return unit == window.units.GetAt(0) ? nullptr : unit;
}

UnitCreation CreationOf(const CProgramImage& image, const UnitRecord& unit, HWND parent, UINT ctrlId) {
    const bool isDisabled = unit.flags & kUnitDisabled && !(image.StateOf(unit.type) & kTypeNonVisual);
    const DWORD style = (isDisabled ? WS_DISABLED : 0) | (unit.flags & kUnitTabStop ? WS_TABSTOP : 0);
    return {style, parent, ctrlId, nullptr, RectAt(unit.left, unit.top, unit.width, unit.height)};
}

LiveUnit CreateUnitObject(const CProgramImage& image, TypeCode type, UnitRef ref, ByteView block,
                          const UnitCreation& creation) {
    const auto create = UnitOperationOf<UnitCreateFunc>(image, type, kUnitCreate);
    if (!create) return {};
    const bool isOurs = IsOurs(image, type);
    const std::vector<HWND> before = isOurs ? std::vector<HWND>() : ChildrenOf(creation.parent);
    const RECT& rect = creation.rect;
    void* object =
        create(block.empty() ? nullptr : block.data(), block.size(), creation.style, creation.parent, creation.ctrlId,
               creation.menu, rect.left, rect.top, Width(rect), Height(rect), ref.windowId, ref.unitId, nullptr, FALSE);
    if (!object) return {};
    return {object, isOurs ? Unit::FromObject(object)->Handle() : NewChildOf(creation, before)};
}

void LoadUnitCursor(UnitRecord& unit) {
    const auto pointer = std::make_shared<MousePointer>(CursorFromRecord(unit.mousePointer));
    unit.cursor = {pointer, *pointer};
}

void SetUnitParent(HWND unit, HWND parent) {
    if (!unit || !parent || GetParent(unit) == parent) return;
    ReflectMessagesOf(parent);
    SetParent(unit, parent);
}

void RecreateUnit(CRunContext& run, UnitRef ref) {
    CProgramImage& image = run.image;
    UnitRecord* unit = image.FindUnit(ref);
    const HWND old = LiveWindowOf(unit);
    const auto save = old ? UnitOperationOf<UnitSavePropertiesFunc>(image, unit->type, kUnitSaveProperties) : nullptr;
    const std::uint32_t state = old ? image.StateOf(unit->type) : 0;
    const GlobalBlock block(save && !(state & kTypeWindow) ? save(unit->object) : nullptr);
    if (!block) return;

    const HWND focus = GetFocus();
    const bool hadFocus = focus == old || (state & kTypeComboBox && IsChild(old, focus));
    const DWORD oldStyle = GetWindowLongA(old, GWL_STYLE);
    const int page = state & kTypeTab ? CurrentTabPage(image, *unit) : 0;
    const UnitCreation creation{oldStyle & (WS_DISABLED | WS_TABSTOP), GetParent(old),
                                static_cast<UINT>(GetDlgCtrlID(old)), nullptr, RectInParent(old)};
    const LiveUnit made = CreateUnitObject(image, unit->type, ref, ReadGlobalBlock(block), creation);
    if (!made) return;

    if (state & kTypeContainer) {
        const std::vector<HWND> children = ChildrenOf(old);
        std::for_each(children.rbegin(), children.rend(), [&](HWND child) { SetUnitParent(child, made.window); });
    }
    CUnitTable& units = image.windows.Find(ref.windowId)->units;
    units.SetLive(*unit, made.object, made.window);
    RestackUnit(units, *unit);
    SendMessageA(made.window, kMessageBind, 0, 0);
    if (oldStyle & WS_VISIBLE) ShowWindow(made.window, SW_SHOWNA);
    if (state & kTypeTab) SelectTabPage(image, ref, page);
    {
        const ScopedValue recreating(run.isRecreatingUnit, true);
        DestroyWindow(old);
    }
    if (hadFocus) {
        SetFocus(made.window);
    } else if (IsWindow(focus) && GetFocus() != focus) {
        SetFocus(focus);
    }
}

void OnUnitDestroyed(CRunContext& run, UnitRef ref) {
    CWindowDef* window = run.image.windows.Find(ref.windowId);
    if (!window || run.isRecreatingUnit) return;
    CUnitTable& units = InstanceThatLost(run.image, *window, ref.unitId);
    UnitRecord* unit = units.FindOrWindow(ref.unitId);
    if (!unit) return;
    units.SetLive(*unit, nullptr, nullptr);
    unit->cursor.reset();
    if (!units.IsWindowItself(ref.unitId)) return;

    std::vector<CUnitTable>& covered = window->coveredInstances;
    if (&units != &window->units) {
        std::erase_if(covered, [&](const CUnitTable& instance) { return &instance == &units; });
    } else if (!covered.empty()) {
        window->units = std::move(covered.back());
        covered.pop_back();
    } else if (window->designCopy.Count() > 0) {
        window->units = std::exchange(window->designCopy, {});
    }
}

bool OpenWindow(CRunContext& run, const OpenWindowRequest& request) {
    CWindowDef* definition = run.image.windows.Find(request.windowId);
    const Window* owner = Window::FromAddress(request.owner);
    const auto* ownerWindow = dynamic_cast<const ProgramWindow*>(owner);
    const bool isOwnerTopmost = ownerWindow && ownerWindow->topmostByOrder;
    if (!definition || !CreateWin(definition, FALSE, FALSE, request.modal != 0, owner ? owner->Handle() : nullptr))
        return false;

    ProgramWindow* window = GetLiveWindow(*definition);
    if (!request.modal || !window) return true;
    const HWND handle = window->Handle();
    window->topmostByOrder |= isOwnerTopmost;
    if (isOwnerTopmost) PlaceAfter(handle, HWND_TOPMOST);
    run.MessageLoop(handle);
    return true;
}

int CurrentTabPage(const CProgramImage& image, const UnitRecord& tab) {
    if (tab.type != kTabType) return SendMessageA(tab.window, TCM_GETCURSEL, 0, 0);
    UnitPropertyValue page{};
    UnitOperationOf<UnitGetPropertyFunc>(image, tab.type, kUnitGetProperty)(tab.object, kTabPageProperty, &page);
    return page.number;
}

int TabPageOf(const UnitRecord& tab, Id unit) {
    const auto found = std::ranges::find(tab.children, unit);
    return found == tab.children.end() ? -1 : std::count(tab.children.begin(), found, Id{0});
}

void ShowTabPage(CProgramImage& image, UnitRef ref, bool applyOwnFlags, int page) {
    const UnitRecord* tab = image.FindUnit(ref);
    const HWND tabWindow = LiveWindowOf(tab);
    if (!tabWindow) return;
    const bool isCurrent = page == kCurrentTabPage;
    const int chosen = std::max<int>(isCurrent ? SendMessageA(tabWindow, TCM_GETCURSEL, 0, 0) : page, 0);

    std::vector<HWND> hidden, shown;
    const UnitRecord* first = nullptr;
    for (int onPage = 0; const Id id : tab->children) {
        onPage += id == 0;
        const UnitRecord* unit = id == 0 ? nullptr : image.FindUnit({ref.windowId, id});
        if (!LiveWindowOf(unit)) continue;
        const std::uint32_t state = image.StateOf(unit->type);
        if (onPage != chosen) {
            if (GetWindowLongA(unit->window, GWL_STYLE) & WS_VISIBLE) hidden.push_back(unit->window);
        } else if (!applyOwnFlags || (unit->flags & kUnitVisible && !(state & kTypeNonVisual))) {
            shown.push_back(unit->window);
            const bool takesFocus = applyOwnFlags && IsWindowEnabled(unit->window) && !(state & kTypeNoFocus);
            if (takesFocus && (!first || unit->tabOrder < first->tabOrder)) first = unit;
        }
    }
    const HWND focus = first && isCurrent ? first->window : nullptr;
    for (const HWND window : hidden) {
        RECT uncovered = WindowRect(window);
        MapWindowPoints(nullptr, GetParent(tabWindow), reinterpret_cast<POINT*>(&uncovered), 2);
        if (!isCurrent && IsWindow(tabWindow)) InvalidateRect(GetParent(tabWindow), &uncovered, TRUE);
        ShowWindow(window, SW_HIDE);
    }
    for (const HWND window : shown) ShowWindow(window, SW_SHOWNA);
    if (IsWindow(focus)) SetFocus(focus);
}

void UncheckRadioUnits(CProgramImage& image, CWindowDef& window, HWND parent) {
    for (const HWND child : ChildrenOf(parent)) {
        const UnitRecord* unit = window.units.FindByWindow(child);
        if (unit && image.StateOf(unit->type) & kTypeRadioBox && SendMessageA(child, BM_GETCHECK, 0, 0)) {
            SendMessageA(child, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
}

}  // namespace corl
