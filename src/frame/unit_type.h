// Describes a unit type to hosts and answers the operations of its unit interface, all from one table.
#pragma once

#include "frame/property.h"

namespace corl {

inline constexpr int kDataTypeCount = 47;

struct TypeInfo {
    int index;
    const char* name;
    const char* englishName;
    const char* explanation;
    std::uint32_t state;
    std::uint32_t toolboxBitmap = 0;
};

// The library's data types by index, filled by static objects while the library loads.
std::span<DataTypeDesc, kDataTypeCount> DataTypeCatalogue();
DataTypeDesc& EnterDataType(const TypeInfo& info);

struct Event {
    const char* name;
    const char* explanation;
    std::vector<std::pair<const char*, const char*>> arguments = {};  // name and explanation
    std::uint32_t flags = 0;
};

// An item of a type's table: one property, or a run of them that several types share.
struct PropertyRows {
    PropertyRows(const Property& one);
    PropertyRows(std::vector<Property> run);
    ~PropertyRows();

    std::vector<Property> rows;
};

template <class U>
inline constexpr std::type_identity<U> Of;

// A static object of this class enters a unit type into the library:
//
//     const UnitType kTimer{Of<CTimerUnit>, {31, "时钟", "Timer", "…", kTypeUnit | kTypeNonVisual, 1003},
//                           {properties after the common ones}, {events}};
//
// The type answers "applicable" and "dialog" when some row has such a hook, "wants key" when the unit has a member
// bool WantsKey(WORD), and "copy item" when it has a static UnitCopyItemFunc named CopyItem.
class UnitType {
public:
    template <class U>
    UnitType(std::type_identity<U>, const TypeInfo& info, std::initializer_list<PropertyRows> properties,
             std::initializer_list<Event> events = {})
        : UnitType(info, properties, events, UnitInterface<U>) {
        instance<U> = this;
        operations_[kUnitCreate] = reinterpret_cast<void*>(Create<U>);
        if constexpr (requires { &U::WantsKey; }) operations_[kUnitWantsKey] = reinterpret_cast<void*>(WantsKey<U>);
        if constexpr (requires { &U::CopyItem; }) operations_[kUnitCopyItem] = reinterpret_cast<void*>(U::CopyItem);
    }
    UnitType(const UnitType&) = delete;
    ~UnitType();

    DataTypeDesc& Description() const { return description_; }
    void ApplyAtCreation(Unit& unit) const;

private:
    template <class U>
    static inline const UnitType* instance;

    UnitType(const TypeInfo& info, std::initializer_list<PropertyRows> properties, std::initializer_list<Event> events,
             UnitInterfaceFunc unitInterface);

    template <class U>
    static void* CORL_CALL UnitInterface(int operation) {
        return operation >= kUnitCreate && operation <= kUnitWantsKey ? instance<U>->operations_[operation] : nullptr;
    }

    template <class U>
    static void* CORL_CALL Create(const void* propBlock, int blockSize, std::uint32_t extraStyle, HWND parent,
                                  unsigned ctrlId, HMENU menu, int x, int y, int cx, int cy, Id windowId, Id unitId,
                                  HWND designer, int designMode) {
        return instance<U>->CreateUnit(
            []() -> std::unique_ptr<Unit> { return std::make_unique<U>(); }, ViewBytes(propBlock, blockSize),
            {extraStyle, parent, ctrlId, menu, RectAt(x, y, cx, cy)}, {windowId, unitId}, designer, designMode);
    }

    template <class U>
    static int CORL_CALL WantsKey(void* object, std::uint16_t key) {
        U* unit = dynamic_cast<U*>(Unit::FromObject(object));
        return unit && unit->WantsKey(key);
    }

    Window* CreateUnit(std::unique_ptr<Unit> (*make)(), ByteView block, const UnitCreation& creation, UnitRef ref,
                       HWND designer, bool designMode) const;

    template <class Work>
    static int WithProperty(void* object, int index, int otherwise, Work work);
    static int CORL_CALL IsApplicable(void* object, int index);
    static int CORL_CALL EditInDialog(void* object, int index, int* changed, BufferLayout* editLog);
    static int CORL_CALL SetProperty(void* object, int index, const UnitPropertyValue* value, std::uint32_t* out);
    static int CORL_CALL GetProperty(void* object, int index, UnitPropertyValue* value);
    static void* CORL_CALL SaveProperties(void* object);

    DataTypeDesc& description_;
    std::vector<Property> properties_;
    std::vector<PropertyDesc> propertyDescs_;
    std::vector<std::vector<EventArgDesc>> eventArguments_;
    std::vector<EventDesc> eventDescs_;
    void* operations_[kUnitWantsKey + 1] = {};
};

}  // namespace corl
