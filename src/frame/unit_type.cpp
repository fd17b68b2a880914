/*
 * Turns the table of a unit type into the descriptions that a host reads, and carries out the
 * host's operations on units of that type. The constructor enters the type into the catalogue,
 * joins the common properties with the type's own and fills the table of operations. CreateUnit
 * makes a unit and gives it to its window. Later calls bring back the object's address; those on a
 * single property go through WithProperty, which finds the unit and the row.
 */
#include "frame/unit_type.h"

#include "platform/scope.h"

namespace corl {
namespace {

constexpr PropertyDesc kCommonProperties[kCommonPropertyCount] = {
    {"左边", "left", "左边缘到父单元用户区左边的像素数。", kind::Int, 0, nullptr},
    {"顶边", "top", "上边缘到父单元用户区顶边的像素数。", kind::Int, 0, nullptr},
    {"宽度", "width", "以像素计的宽度。", kind::Int, 0, nullptr},
    {"高度", "height", "以像素计的高度。", kind::Int, 0, nullptr},
    {"标记", "tag", "供程序自行使用的一段文本。", kind::Text, 0, nullptr},
    {"可视", "visible", "是否显示出来。", kind::Logical, 0, nullptr},
    {"禁止", "disable", "为真时不接受键盘和鼠标操作。", kind::Logical, 0, nullptr},
    {"鼠标指针", "MousePointer", "鼠标停在上面时的指针形状。", kind::MousePointer, 0, nullptr},
};

// Must be initialised at compile time: static UnitType objects in other source files write to it
// while the library loads, in an order that is not fixed between files.
constinit DataTypeDesc dataTypes[kDataTypeCount] = {};

}  // namespace

std::span<DataTypeDesc, kDataTypeCount> DataTypeCatalogue() { return dataTypes; }

DataTypeDesc& EnterDataType(const TypeInfo& info) {
    // The index is not checked; it must be from 0 to kDataTypeCount - 1, and a second type with
    // the same index would overwrite the first.
    DataTypeDesc& type = DataTypeCatalogue()[info.index];
    type.name = info.name;
    type.englishName = info.englishName;
    type.explanation = info.explanation;
    type.fixedWords[1] = 1;
    type.fixedWords[2] = 0xFFFF;
    type.fixedTail[0] = 1;
    type.state = info.state;
    type.toolboxBitmap = info.toolboxBitmap;
    return type;
}

// Out of line, since every row of every table would otherwise carry a copy.
PropertyRows::PropertyRows(const Property& one) : rows{one} {}
PropertyRows::PropertyRows(std::vector<Property> run) : rows(std::move(run)) {}
PropertyRows::~PropertyRows() = default;

UnitType::UnitType(const TypeInfo& info, std::initializer_list<PropertyRows> properties,
                   std::initializer_list<Event> events, UnitInterfaceFunc unitInterface)
    : description_(EnterDataType(info)), propertyDescs_(std::begin(kCommonProperties), std::end(kCommonProperties)) {
    // Holds only the type's own rows, while propertyDescs_ starts with the common ones. Row 0 here
    // is therefore described by entry kCommonPropertyCount there.
    for (const auto& [rows] : properties) properties_.insert(properties_.end(), rows.begin(), rows.end());
    for (const Property& property : properties_) {
        propertyDescs_.push_back(property.Describe());
        if (property.applies_) operations_[kUnitPropertyApplicable] = reinterpret_cast<void*>(IsApplicable);
        if (property.edit_) operations_[kUnitPropertyDialog] = reinterpret_cast<void*>(EditInDialog);
    }
    operations_[kUnitSetProperty] = reinterpret_cast<void*>(SetProperty);
    operations_[kUnitSaveProperties] = reinterpret_cast<void*>(SaveProperties);
    operations_[kUnitGetProperty] = reinterpret_cast<void*>(GetProperty);

    for (const Event& event : events) {
        std::vector<EventArgDesc>& arguments = eventArguments_.emplace_back();
        for (const auto& [name, explanation] : event.arguments) arguments.push_back({name, explanation, 0});
        // The pointer to the arguments stays good when eventArguments_ grows, since moving an
        // inner vector keeps its buffer. The arguments must all be in place before it is taken.
        eventDescs_.push_back(
            {event.name, event.explanation, event.flags, static_cast<int>(arguments.size()), arguments.data()});
    }
    // Taken only now that both vectors are full, as each push_back could have moved their
    // contents. The catalogue points into this object from here on, so the vectors must not change
    // and the object must last as long as hosts read the catalogue.
    description_.propertyCount = propertyDescs_.size();
    description_.properties = propertyDescs_.data();
    description_.eventCount = eventDescs_.size();
    description_.events = eventDescs_.data();
    description_.unitInterface = unitInterface;
}

UnitType::~UnitType() = default;

void UnitType::ApplyAtCreation(Unit& unit) const {
    for (const Property& property : properties_) {
        // Runs the effect with the value just loaded into the properties. A row marked for
        // creation needs both a getter and an effect.
        if (property.alsoAtCreation_) property.effect_(unit, property.get_(unit));
    }
}

Window* UnitType::CreateUnit(std::unique_ptr<Unit> (*make)(), ByteView block, const UnitCreation& creation, UnitRef ref,
                             HWND designer, bool designMode) const {
    return Guarded<Window*>(nullptr, [&]() -> Window* {
        std::unique_ptr<Unit> unit = make();
        // These fields come before the window: its messages and ApplyAtCreation reach for type_,
        // and CreateNonVisual asks for the design mode.
        unit->type_ = this;
        unit->ref_ = ref;
        unit->designMode_ = designMode;
        unit->designer_ = designMode ? designer : nullptr;
        // The block is loaded first, since the window is made from the properties. On failure the
        // unique_ptr still owns the unit and deletes it.
        if (!unit->Properties().LoadBlock(block) || !unit->CreateUnit(creation)) return nullptr;
        // Set only after success, so that OnFinalMessage tells the host of no unit that it never
        // received.
        unit->created_ = true;
        return Window::OwnedByWindow(std::move(unit));
    });
}

// A unit that has gone gives FALSE, whatever the operation; an index outside the type's own rows
// gives the caller's fallback. With three rows, index 3 is TRUE for IsApplicable and FALSE for
// GetProperty. The hold keeps the unit in being while the work runs program code or a dialog.
template <class Work>
int UnitType::WithProperty(void* object, int index, int otherwise, Work work) {
    Unit* unit = Unit::FromObject(object);
    if (!unit) return FALSE;
    const std::vector<Property>& properties = unit->Type().properties_;
    if (index < 0 || index >= std::ssize(properties)) return otherwise;
    const Window::Hold hold(*unit);
    return Guarded(false, [&] { return work(*unit, properties[index]); });
}

int CORL_CALL UnitType::IsApplicable(void* object, int index) {
    return WithProperty(object, index, TRUE, [](Unit& unit, const Property& property) {
        // A row without the hook always applies.
        return !property.applies_ || property.applies_(unit);
    });
}

int CORL_CALL UnitType::EditInDialog(void* object, int index, int* changed, BufferLayout* editLog) {
    // Cleared before the second check, so that a caller who passes no edit log still finds FALSE
    // there.
    if (changed) *changed = FALSE;
    if (!changed || !editLog) return FALSE;
    return *changed = WithProperty(object, index, FALSE, [&](Unit& unit, const Property& property) {
        return property.edit_ && property.edit_(unit, MemBuffer::Of(*editLog));
    });
}

int CORL_CALL UnitType::SetProperty(void* object, int index, const UnitPropertyValue* value, std::uint32_t* out) {
    if (out) *out = 0;
    return value && WithProperty(object, index, FALSE,
                                 [&](Unit& unit, const Property& property) { return property.Write(unit, *value); });
}

int CORL_CALL UnitType::GetProperty(void* object, int index, UnitPropertyValue* value) {
    return value && WithProperty(object, index, FALSE, [&](Unit& unit, const Property& property) {
               *value = property.Read(unit);
               return true;
           });
}

void* CORL_CALL UnitType::SaveProperties(void* object) {
    Unit* unit = Unit::FromObject(object);
    if (!unit) return nullptr;
    return Guarded<void*>(nullptr, [&] {
        // Comes before SaveBlock, so that what ReadLive brings into the properties is part of the
        // block. Release hands the memory to the caller, who has to free it.
        for (const Property& property : unit->Type().properties_) property.ReadLive(*unit);
        return unit->Properties().SaveBlock().Release();
    });
}

}  // namespace corl
