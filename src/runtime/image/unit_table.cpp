#include "runtime/image/unit_table.h"

#include <algorithm>
#include <unordered_set>

namespace corl {
namespace {

template <class Item>
std::vector<Item> ReadItems(ByteReader& reader) {
    const ByteView bytes = reader.Take(std::uint64_t{reader.Read<std::uint32_t>()} * sizeof(Item));
    std::vector<Item> items(bytes.size() / sizeof(Item));
    std::ranges::copy(bytes, reinterpret_cast<std::uint8_t*>(items.data()));
    return items;
}

}  // namespace

UnitRecord ReadUnitHead(ByteReader& reader) {
    constexpr int kDesignerBytes = 16;
    UnitRecord unit;
    unit.type = reader.Read<TypeCode>();
    unit.sourceId = reader.Read<Id>();
    reader.Take(kDesignerBytes);
    unit.name = reader.TakeText();
    reader.TakeText();  // the comment
    return unit;
}

MenuItem ReadMenuItem(ByteReader& reader) {
    return {reader.Read<std::int32_t>(), reader.Read<std::int32_t>(), reader.Read<std::uint32_t>(),
            std::string(reader.TakeText()), reader.Read<Id>()};
}

UnitRecord ReadUnitRecord(Id id, ByteView bytes) {
    constexpr int kUnreadWord = 4, kUnreadTail = 20;
    ByteReader reader(bytes);
    UnitRecord unit = ReadUnitHead(reader);
    unit.id = id;
    if (unit.IsMenuItem()) {
        unit.menu = ReadMenuItem(reader);
        return unit;
    }
    reader.Take(kUnreadWord);  // the place of the object
    for (std::int32_t* edge : {&unit.left, &unit.top, &unit.width, &unit.height}) *edge = reader.Read<std::int32_t>();
    reader.Take(kUnreadWord);  // the place of the cursor
    unit.parentId = reader.Read<Id>();
    unit.children = ReadItems<Id>(reader);
    unit.mousePointer = ToBytes(reader.TakeBlock());
    unit.tag = reader.TakeText();
    reader.Take(kUnreadWord);
    unit.flags = reader.Read<std::uint32_t>();
    unit.tabOrder = reader.Read<std::int32_t>();
    unit.events = ReadItems<EventBinding>(reader);
    reader.Take(kUnreadTail);
    unit.propertyBlock = ToBytes(reader.Rest());
    return unit;
}

std::span<UnitRecord> CUnitTable::GetMenuItemRun() {
    const auto first = std::ranges::find_if(*this, &UnitRecord::IsMenuItem);
    return {first, std::ranges::find_if_not(first, end(), &UnitRecord::IsMenuItem)};
}

const UnitRecord& CUnitTable::EventSourceOf(const UnitRecord& unit) {
    const UnitRecord* current = &unit;
    std::unordered_set<Id> passed;
    while (const UnitRecord* source = Find(current->sourceId)) {
        passed.insert(current->id);
        if (source->type != unit.type || passed.contains(source->id)) break;
        current = source;
    }
    return *current;
}

void CUnitTable::SetLive(UnitRecord& unit, void* object, HWND__* window) {
    idsByWindow_.erase(unit.window);
    unit.object = object;
    unit.window = window;
    if (window) idsByWindow_[window] = unit.id;
}

UnitRecord* CUnitTable::FindByWindow(HWND__* window) {
    const auto found = idsByWindow_.find(window);
    return found == idsByWindow_.end() ? nullptr : FindObject(found->second);
}

}  // namespace corl
