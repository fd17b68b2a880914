// The base of all unit types: what a window's unit does whatever its type. unit_type.h describes a type to hosts.
#pragma once

#include "corl/units.h"
#include "frame/command_values.h"
#include "frame/display.h"
#include "platform/archive.h"
#include "platform/window.h"

namespace corl {

class UnitType;

// A unit's own properties. Member initialisers give the defaults; Serialize lists the block's fields once.
struct CUnitProperties {
    virtual ~CUnitProperties() = default;
    virtual void Serialize(Archive& archive) = 0;

    // An empty block leaves the defaults; a damaged or newer one answers false.
    bool LoadBlock(ByteView block);
    GlobalBlock SaveBlock();
};

// Where and how the host wants a unit's window.
struct UnitCreation {
    DWORD style;
    HWND parent;
    UINT ctrlId;
    HMENU menu;
    RECT rect;
};

struct ControlColours {
    COLORREF text, back;
};

// A unit ends with its window and then tells the host. It outlives its running calls: after Raise, or anything else
// that can run program code, ask IsAlive() before going on.
class Unit : public Window {
public:
    // The unit behind a unit object that came from outside; null when it is not ours or has gone.
    static Unit* FromObject(const void* object) { return dynamic_cast<Unit*>(FromAddress(object)); }
    // The live unit of ours that a program's value names, or null.
    static Unit* Find(UnitRef ref);

    const UnitType& Type() const { return *type_; }
    UnitRef Ref() const { return ref_; }
    bool IsDesignMode() const { return designMode_; }
    HWND Designer() const { return designer_; }

    virtual CUnitProperties& Properties() = 0;

    // Runs the program's handler, if there is one, and answers what that returned, if anything.
    template <class... Arguments>
    std::optional<int> Raise(int event, Arguments... arguments) {
        const Hold hold(*this);
        return RaiseEvent({ref_, event, sizeof...(arguments), {static_cast<std::int32_t>(arguments)...}});
    }
    static std::optional<int> RaiseEvent(UnitEventRecord record);

    // The usual effects of a property. A font of any size but a LOGFONT's means the default one.
    void SetUnitFont(ByteView font);
    void ApplyUnitBorder(int border);
    HFONT UnitFont() const { return font_ ? font_ : DefaultGuiFont(); }

protected:
    // Makes the window, once the properties are loaded. Most types call one of the three functions below, which
    // add WS_CHILD and WS_CLIPSIBLINGS and then apply the properties that are marked AlsoAtCreation.
    virtual bool CreateUnit(const UnitCreation& creation) = 0;
    bool CreateControl(const UnitCreation& creation, const char* className, DWORD style = 0,
                       const std::string& text = {}, DWORD exStyle = 0);
    bool CreateSelfDrawn(const UnitCreation& creation, const std::string& text = {});
    // In design mode the window shows the type's toolbox bitmap.
    bool CreateNonVisual(const UnitCreation& creation);
    void ApplyAtCreation();

    // What the unit's control tells its parent.
    virtual void OnControlCommand(int /*code*/) {}
    virtual Answer OnControlNotify(NMHDR&) { return std::nullopt; }
    virtual std::optional<ControlColours> Colours() { return std::nullopt; }

    // True when WM_SETFOCUS and WM_KILLFOCUS raise the focus events.
    virtual bool RaisesFocusEvents() const { return false; }

    // Sets a context up for Colours() and answers the background brush, as the colour messages want it.
    Answer AnswerColours(HDC dc);
    HBRUSH BackBrush(COLORREF colour);

    LRESULT OnMessage(const Message& message) override;
    Answer OnReflected(const Message& message) override;
    void OnFinalMessage() override;

private:
    friend class Property;
    friend class UnitType;

    const UnitType* type_ = nullptr;
    UnitRef ref_;
    HWND designer_ = nullptr;
    bool designMode_ = false;
    bool created_ = false;
    Font font_;
    Brush brush_;
    COLORREF brushColour_ = 0;
    Bytes answeredValue_;  // what the latest computed property points to
};

template <class Record, class Base = Unit>
class UnitWith : public Base {
public:
    Record& Properties() override { return props; }

    Record props;
};

// The unit on which a method is called; null when it has gone or is not ours.
Unit* GetMethodUnitObject(const Call& call);

// A method's function takes its unit as a reference, or is a member of it. The unit is held until it returns.
template <class U>
requires std::is_base_of_v<Unit, U>
struct Parameter<U> {
    struct Held {
        operator U&() const { return unit; }
        U& operator*() const { return unit; }

        U& unit;
        Window::Hold hold{unit};
    };

    static constexpr ValueShape kShape{.role = ValueShape::Object};
    static Held Fetch(const Call& call, int) {
        U* unit = dynamic_cast<U*>(GetMethodUnitObject(call));
        if (!unit) throw UnitGone();
        return {*unit};
    }
};

}  // namespace corl
