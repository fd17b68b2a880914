#include "windows/form_input.h"

#include <algorithm>

#include "frame/gbk.h"
#include "platform/file.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

constexpr std::uint32_t kMarkerTypes = kTypeLabel | kTypeGroupBox;
constexpr std::uint32_t kMnemonicTypes = kMarkerTypes | kTypeRadioBox | kTypeButton | kTypeCheckBox;

bool IsUsable(const UnitRecord& unit) {
    return LiveWindowOf(&unit) && IsWindowVisible(unit.window) && IsWindowEnabled(unit.window);
}

int ModifierFlags(bool ctrl, bool shift, bool alt) { return ctrl | shift << 1 | alt << 2; }

bool HasMnemonic(std::string_view caption, char character) {
    for (std::size_t at = 0; at + 1 < caption.size(); at += CharSize(caption, at)) {
        if (caption[at] == '&' && ToUpperAscii(caption[at + 1]) == character) return true;
    }
    return false;
}

std::optional<UnitEventRecord> CommonEventOf(const MSG& message) {
    const auto mouse = [&](int event) {
        const int modifiers = ModifierFlags(IsKeyDown(VK_CONTROL), IsKeyDown(VK_SHIFT), IsKeyDown(VK_MENU));
        return UnitEventRecord{{}, event, 3, {LOWORD(message.lParam), HIWORD(message.lParam), modifiers}};
    };
    const auto key = [&](int event) {
        const WORD code = KeyCodeWithModifiers(message);
        return UnitEventRecord{
            {}, event, 2, {code & ~kKeyModifiers, ModifierFlags(code & kKeyCtrl, code & kKeyShift, code & kKeyAlt)}};
    };
    switch (message.message) {
    case WM_MOUSEMOVE: return mouse(kEventMouseMove);
    case WM_LBUTTONDOWN: return mouse(kEventLeftDown);
    case WM_LBUTTONUP: return mouse(kEventLeftUp);
    case WM_LBUTTONDBLCLK: return mouse(kEventDoubleClick);
    case WM_RBUTTONDOWN: return mouse(kEventRightDown);
    case WM_RBUTTONUP: return mouse(kEventRightUp);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return key(kEventKeyDown);
    case WM_KEYUP:
    case WM_SYSKEYUP: return key(kEventKeyUp);
    case WM_CHAR: return UnitEventRecord{{}, kEventCharacter, 1, {static_cast<int>(message.wParam)}};
    default: return std::nullopt;
    }
}

}  // namespace

bool CWinFormUnit::PreTranslateMessage(MSG& message) {
    CWindowDef* definition = Definition();
    if (definition && FormInput(*this, *definition).OfferToOtherLibraries(message)) return true;
    if (IsKeyMessage(message.message)) {
        if (IsAlive() && !IsWindowEnabled(message.hwnd)) return false;
        if (accelerators && TranslateAcceleratorA(Handle(), accelerators, &message)) return true;
    }
    const bool isOurs = message.hwnd == Handle() || IsChild(Handle(), message.hwnd);
    return (definition && isOurs && FormInput(*this, *definition).Translate(message)) || !IsAlive();
}

bool CWinFormUnit::OpenHelp() {
    const std::string file = HelpFileOr(props.helpFile);
    if (!FileExists(file)) return false;
    helpOpen = true;
    WinHelpA(Handle(), file.c_str(), props.helpContext == 0 ? HELP_FINDER : HELP_CONTEXT, props.helpContext);
    return true;
}

FormInput::FormInput(CWinFormUnit& form, CWindowDef& definition)
    : form_(form), definition_(definition), image_(CurrentRun().image) {}

bool FormInput::OfferToOtherLibraries(MSG& message) {
    for (HWND window = message.hwnd; window && window != form_.Handle(); window = GetParent(window)) {
        const UnitRecord* unit = definition_.units.FindByWindow(window);
        const LibInf* library = unit ? image_.GetLibraryInfo((unit->type >> 16) - 1) : nullptr;
        if (!library || library == GetLibInf()) continue;
        // A library that does not know the notice answers -1.
        if (library->notify(kNoticePreTranslate, reinterpret_cast<Word>(unit->object),
                            reinterpret_cast<Word>(&message)) > 0)
            return true;
    }
    return false;
}

bool FormInput::Translate(MSG& message) {
    if (form_.props.hitMove && message.message == WM_LBUTTONDOWN &&
        (message.hwnd == form_.Handle() || StateOf(UnitOf(message.hwnd)) & kTypeNoFocus)) {
        PostMessageA(form_.Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
        return false;
    }
    if (message.message == WM_SETCURSOR) return form_.SetUnitCursor(message.hwnd);
    return OnKey(message.hwnd, KeyMessageCode(message)) || RaiseCommonEvent(message);
}

bool FormInput::UnitWantsKey(WORD key) const {
    const UnitRecord* unit = UnitOf(GetFocus());
    const auto wantsKey = unit ? UnitOperationOf<UnitWantsKeyFunc>(image_, unit->type, kUnitWantsKey) : nullptr;
    return wantsKey && wantsKey(unit->object, key) == TRUE;
}

bool FormInput::OnKey(HWND target, WORD key) {
    switch (key) {
    case VK_TAB:
    case VK_TAB | kKeyShift:
        if (UnitWantsKey(key)) return false;
        MoveFocus(target, key == VK_TAB);
        return true;
    case VK_RETURN: return !UnitWantsKey(key) && OnEnter(target);
    case VK_ESCAPE:
        if (!form_.props.escCloses || UnitWantsKey(key)) return false;
        form_.Send(WM_CLOSE);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return OnRadioArrow(target, key >= VK_RIGHT);
    case VK_F1: return form_.props.f1OpensHelp && !UnitWantsKey(key) && form_.OpenHelp();
    }
    const char character = LOBYTE(key);
    const bool isMnemonic =
        (key & kKeyModifiers) == kKeyAlt && (IsDigit(character) || (character >= 'A' && character <= 'Z'));
    return isMnemonic && !UnitWantsKey(key) && OnMnemonic(character);
}

bool FormInput::PressIfDefaultButton(const UnitRecord* unit) {
    const bool isDefault = StateOf(unit) & kTypeButton && LiveWindowOf(unit) && IsWindowEnabled(unit->window) &&
                           GetWindowLongA(unit->window, GWL_STYLE) & BS_DEFPUSHBUTTON;
    if (isDefault) RaiseClick(unit->id);
    return isDefault;
}

bool FormInput::OnEnter(HWND target) {
    if (PressIfDefaultButton(UnitOf(target))) return true;
    if (form_.props.enterMovesFocus) {
        MoveFocus(target, true);
        return true;
    }
    return std::ranges::any_of(definition_.units, [&](const UnitRecord& unit) { return PressIfDefaultButton(&unit); });
}

bool FormInput::OnRadioArrow(HWND target, bool forward) {
    const bool isRadio = StateOf(UnitOf(target)) & kTypeRadioBox;
    if (isRadio) MoveFocus(target, forward, true);
    return isRadio;
}

void FormInput::CheckRadio(const UnitRecord& radio) {
    UncheckRadioUnits(image_, definition_, GetParent(radio.window));
    SendMessageA(radio.window, BM_SETCHECK, BST_CHECKED, 0);
    RaiseClick(radio.id);
}

bool FormInput::OnMnemonic(char character) {
    const auto found = std::ranges::find_if(definition_.units, [&](const UnitRecord& unit) {
        return StateOf(&unit) & kMnemonicTypes && !(StateOf(&unit) & kTypeNonVisual) && IsUsable(unit) &&
               HasMnemonic(WindowText(unit.window), character);
    });
    if (found == definition_.units.end()) return false;
    const std::uint32_t state = StateOf(&*found);
    const HWND window = found->window;
    if (state & kMarkerTypes) {
        MoveFocus(window, true, false, state & kTypeGroupBox ? window : nullptr);
    } else if (state & kTypeRadioBox) {
        CheckRadio(*found);
    } else {
        if (state & kTypeCheckBox)
            SendMessageA(window, BM_SETCHECK, SendMessageA(window, BM_GETCHECK, 0, 0) != BST_CHECKED, 0);
        RaiseClick(found->id);
    }
    return true;
}

bool FormInput::RaiseCommonEvent(MSG& message) {
    std::optional<UnitEventRecord> event = CommonEventOf(message);
    const UnitRecord* unit = message.hwnd == form_.Handle() ? definition_.units.GetAt(0) : UnitOf(message.hwnd);
    if (!event || !unit) return false;
    event->unit = {definition_.id, unit->id};
    const std::optional<int> answer = Unit::RaiseEvent(*event);
    if (answer && message.message == WM_CHAR) message.wParam = *answer;
    return answer == 0;
}

std::vector<const UnitRecord*> FormInput::FocusCandidates() const {
    std::vector<const UnitRecord*> candidates;
    for (int index = definition_.units.Count() - 1; index > 0; --index) {
        const UnitRecord* unit = definition_.units.GetAt(index);
        if (unit->flags & kUnitTabStop && !(StateOf(unit) & (kTypeNonVisual | kTypeNoFocus)) && IsUsable(*unit)) {
            candidates.push_back(unit);
        }
    }
    std::ranges::stable_sort(candidates, {}, &UnitRecord::tabOrder);
    return candidates;
}

void FormInput::FocusFirstUnit() {
    const std::vector<const UnitRecord*> candidates = FocusCandidates();
    if (!candidates.empty()) SetFocus(candidates[0]->window);
}

const UnitRecord* FormInput::Successor(const std::vector<const UnitRecord*>& candidates, const UnitRecord& current,
                                       bool forward) const {
    const int count = candidates.size();
    const auto positionOf = [&](auto matches) -> int {
        return std::ranges::find_if(candidates, matches) - candidates.begin();
    };
    if (StateOf(&current) & kMarkerTypes) {
        const int order = StateOf(&current) & kTypeGroupBox ? 0 : current.tabOrder;
        const int position = positionOf([&](const UnitRecord* unit) { return unit->tabOrder >= order; }) - !forward;
        return position >= 0 && position < count ? candidates[position] : nullptr;
    }
    if (count == 0) return nullptr;
    int position = positionOf([&](const UnitRecord* unit) { return unit == &current; });
    if (position < count && forward) return candidates[(position + 1) % count];
    // Records lie in table order, so their addresses compare as their indexes do.
    if (position == count) position = positionOf([&](const UnitRecord* unit) { return unit <= &current; });
    if (position == count) position = forward ? 0 : count - 1;
    return candidates[forward ? position : (position + count - 1) % count];
}

void FormInput::MoveFocus(HWND from, bool forward, bool radioOnly, HWND within) {
    const UnitRecord* current = UnitOf(from);
    if (!current) return;
    std::vector<const UnitRecord*> candidates = FocusCandidates();
    std::erase_if(candidates, [&](const UnitRecord* unit) {
        const bool isFellowRadio = StateOf(unit) & kTypeRadioBox && GetParent(unit->window) == GetParent(from);
        return (radioOnly && !isFellowRadio) || (within && !IsChild(within, unit->window));
    });
    const UnitRecord* target = Successor(candidates, *current, forward);
    if (!target || target->window == from) return;
    const HWND window = target->window;
    if (radioOnly) CheckRadio(*target);
    if (IsWindow(window)) SetFocus(window);
}

}  // namespace corl
