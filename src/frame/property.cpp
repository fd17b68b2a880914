/*
 * Builds the rows that describe properties and runs them against a unit. The chained setters fill
 * in a row; Read and Write then move values between the caller, the unit's record and the hooks.
 * Write clamps, stores and runs the effect in that order, and its answer tells whether the unit
 * must be made anew.
 */
#include "frame/property.h"

namespace corl {

PropertyKind::PropertyKind(PropertyType propertyType, std::initializer_list<std::string_view> texts)
    : type(propertyType) {
    // The string's own terminator then closes the list with a second 0.
    for (const std::string_view text : texts) items.append(text).push_back('\0');
    if (type == PropertyType::Choice) low = 0, high = texts.size() - 1;
}

PropertyKind BorderKind() { return kind::OneOf({"无边框", "凹入式", "凸出式", "浅凹入式", "镜框式", "单线边框式"}); }

Property::Property(const char* name, const char* englishName, const char* explanation, PropertyKind kind)
    : desc_{name, englishName, explanation, kind.type, 0, nullptr}, kind_(std::move(kind)) {}

Property::Property(const Property&) = default;
Property::~Property() = default;

Property& Property::Repaints() { return Then(&Window::Repaint); }

Property& Property::Recreates() {
    // A row holds one effect, so this replaces any that was set earlier in the chain.
    return Then([](Unit&) { return true; });
}

Property& Property::IfChanged() {
    onlyIfChanged_ = true;
    return *this;
}

Property& Property::AlsoAtCreation() {
    alsoAtCreation_ = true;
    return *this;
}

Property& Property::Flags(std::uint16_t flags) {
    desc_.flags |= flags;
    return *this;
}

PropertyDesc Property::Describe() const {
    PropertyDesc desc = desc_;
    // Points into this row's own string, so the description must not outlive the row.
    if (!kind_.items.empty()) desc.items = kind_.items.c_str();
    return desc;
}

void Property::ReadLive(Unit& unit) const {
    if (live_ && !unit.IsDesignMode()) store_(unit, live_(unit));
}

UnitPropertyValue Property::Read(Unit& unit) const {
    ReadLive(unit);
    return get_ ? get_(unit) : UnitPropertyValue{};
}

bool Property::Write(Unit& unit, UnitPropertyValue value) const {
    if (PropertyTypeToDataType(kind_.type) == kIntType) value.number = std::clamp(value.number, kind_.low, kind_.high);
    if (store_ && !isSetByHook_) {
        // The comparison comes after the clamp: with a limit of 100, writing 150 over 100 is no
        // change, and under IfChanged the effect is skipped.
        if (!store_(unit, value) && onlyIfChanged_) return false;
        // The caller's text or bytes may have been the field's own, which the store has just replaced.
        value = get_(unit);
    }
    return effect_ && effect_(unit, value);
}

}  // namespace corl
