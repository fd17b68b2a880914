// How a host creates and edits the units of a library. A unit object is opaque outside its own library.
#pragma once

#include "corl/base.h"

namespace corl {

enum UnitOperation : int {
    kUnitCreate = 1,
    kUnitPropertyApplicable,
    kUnitPropertyDialog,
    kUnitSetProperty,
    kUnitSaveProperties,
    kUnitGetProperty,
    kUnitCopyItem,
    kUnitWantsKey,
};

// The host keeps the first properties of every unit itself; the operations count the rest from 0.
inline constexpr int kCommonPropertyCount = 8;

// The colour that stands for the default, or for none.
inline constexpr std::uint32_t kDefaultColour = 0xFF000000;

// Sent to every unit once its neighbours exist, so that it can find its data source. wParam: a source's name or 0.
inline constexpr unsigned kMessageBind = 0x806F;

union UnitPropertyValue {
    struct {
        const void* data;
        std::int32_t size;
    } bytes;  // fonts, pictures and the like
    const char* text;
    std::int32_t number;
    double real;  // also a date
};
CORL_SIZE(UnitPropertyValue, 8);

using UnitCreateFunc = void*(CORL_CALL*)(const void* propBlock, int blockSize, std::uint32_t extraStyle, HWND__* parent,
                                         unsigned ctrlId, HMENU__* menu, int x, int y, int cx, int cy, Id windowId,
                                         Id unitId, HWND__* designer, int designMode);
using UnitPropertyApplicableFunc = int(CORL_CALL*)(void* unit, int property);
using UnitPropertyDialogFunc = int(CORL_CALL*)(void* unit, int property, int* changed, BufferLayout* editLog);
// Answers 1 when the change takes effect only after the host has made the unit anew from its saved block.
using UnitSetPropertyFunc = int(CORL_CALL*)(void* unit, int property, const UnitPropertyValue* value,
                                            std::uint32_t* out);
// Answers a global memory handle, which the caller then owns.
using UnitSavePropertiesFunc = void*(CORL_CALL*)(void* unit);
using UnitGetPropertyFunc = int(CORL_CALL*)(void* unit, int property, UnitPropertyValue* value);
using UnitCopyItemFunc = void*(CORL_CALL*)(const void* propBlock, int blockSize);
using UnitWantsKeyFunc = int(CORL_CALL*)(void* unit, std::uint16_t key);

}  // namespace corl
