// The units of a window. Entry 0 is the window itself.
#pragma once

#include <memory>

#include "runtime/image/tables.h"

namespace corl {

enum UnitFlag : std::uint32_t { kUnitVisible = 0x1, kUnitDisabled = 0x2, kUnitTabStop = 0x4 };
enum MenuFlag : std::uint32_t { kMenuHidden = 0x1, kMenuDisabled = 0x2, kMenuChecked = 0x4 };

struct MenuItem {
    std::int32_t keyIndex = 0;
    std::int32_t level = 0;
    std::uint32_t flags = 0;
    std::string caption;
    Id handler = 0;
};

struct EventBinding {
    std::int32_t event;
    Id handler;
};

struct UnitRecord {
    bool IsMenuItem() const { return IsMenuItemId(id); }

    Id id = 0;
    TypeCode type = kNoType;
    Id sourceId = 0;  // the unit whose handlers this one uses; 0 for its own
    std::string name;

    std::int32_t left = 0, top = 0, width = 0, height = 0;
    Id parentId = 0;           // 0 for the window
    std::vector<Id> children;  // a tab ends each page's with a 0
    Bytes mousePointer;
    std::string tag;
    std::uint32_t flags = 0;
    std::int32_t tabOrder = 0;
    std::vector<EventBinding> events;
    Bytes propertyBlock;

    MenuItem menu;  // in place of the above for a menu item

    // While the unit exists. The object is a token that only its own library looks into.
    void* object = nullptr;
    HWND__* window = nullptr;
    std::shared_ptr<HICON__> cursor;
};

// Reads the head, name and comment that all unit records begin with.
UnitRecord ReadUnitHead(ByteReader& reader);
// Reads what follows them in a menu item, up to and including its handler.
MenuItem ReadMenuItem(ByteReader& reader);
UnitRecord ReadUnitRecord(Id id, ByteView bytes);

class CUnitTable : public CObjectTable<UnitRecord> {
public:
    // The ID 0 means the window itself.
    UnitRecord* FindOrWindow(Id id) { return id == 0 ? GetAt(0) : Find(id); }
    bool IsWindowItself(Id id) { return id == 0 || IndexOf(id) == 0; }

    // The first run of menu items: those of the window's menu.
    std::span<UnitRecord> GetMenuItemRun();

    // The unit whose handlers answer for this one. Redirections that run in a circle end before they would repeat.
    const UnitRecord& EventSourceOf(const UnitRecord& unit);

    void SetLive(UnitRecord& unit, void* object, HWND__* window);
    UnitRecord* FindByWindow(HWND__* window);

private:
    std::unordered_map<HWND__*, Id> idsByWindow_;
};

}  // namespace corl
