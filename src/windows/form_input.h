// Makes a program's window behave like a dialog, and raises the key and mouse events that all units share.
#pragma once

#include "windows/win_form.h"

namespace corl {

// Lives for one message. It keeps IDs and handles, never records, across an event.
class FormInput {
public:
    FormInput(CWinFormUnit& form, CWindowDef& definition);

    // Lets the library of another's unit see a message for that unit; true when it took it.
    bool OfferToOtherLibraries(MSG& message);
    // True when the message has been dealt with.
    bool Translate(MSG& message);
    void FocusFirstUnit();

private:
    UnitRecord* UnitOf(HWND window) const { return FindUnitByHwnd(image_, definition_, window); }
    std::uint32_t StateOf(const UnitRecord* unit) const { return unit ? image_.StateOf(unit->type) : 0; }
    void RaiseClick(Id unit) const { Unit::RaiseEvent({{definition_.id, unit}}); }

    bool UnitWantsKey(WORD key) const;
    bool OnKey(HWND target, WORD key);
    bool OnEnter(HWND target);
    bool PressIfDefaultButton(const UnitRecord* unit);
    bool OnRadioArrow(HWND target, bool forward);
    bool OnMnemonic(char character);
    void CheckRadio(const UnitRecord& radio);
    bool RaiseCommonEvent(MSG& message);

    // In focus order; of equals, the one later in the table comes first.
    std::vector<const UnitRecord*> FocusCandidates() const;
    const UnitRecord* Successor(const std::vector<const UnitRecord*>& candidates, const UnitRecord& current,
                                bool forward) const;
    void MoveFocus(HWND from, bool forward, bool radioOnly = false, HWND within = nullptr);

    CWinFormUnit& form_;
    CWindowDef& definition_;
    CProgramImage& image_;
};

}  // namespace corl
