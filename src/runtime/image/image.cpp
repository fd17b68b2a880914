#include "runtime/image/image.h"

namespace corl {

VariableRecord ReadVariableHead(ByteReader& reader) {
    VariableRecord variable{0, reader.Read<TypeCode>(), reader.Read<std::uint16_t>(), ReadArrayDesc(reader)};
    reader.TakeText();  // the name
    reader.TakeText();  // the comment
    return variable;
}

int CSubDef::SlotOf(Id variable) const {
    if (KindOf(variable) != IdKind::Variable || FlagsOf(variable) != kLocalFlags || !IsUsableId(variable)) return -1;
    const int parameter = parameters.IndexOf(variable), local = locals.IndexOf(variable);
    return parameter >= 0 || local < 0 ? parameter : parameters.Count() + local;
}

Id CProgramImage::NextId() {
    constexpr Id kLastStoredSerial = 0xFFFF;
    if (idCounter >= kSerialMask) idCounter = kLastStoredSerial;
    return ++idCounter;
}

const LibInf* CProgramImage::GetLibraryInfo(int library) const {
    return library >= 0 && library < std::ssize(libraries) ? libraries[library].info : nullptr;
}

const CommandDesc* CProgramImage::GetLibCommandDesc(int library, std::uint32_t command) const {
    const LibInf* info = GetLibraryInfo(library);
    return info && info->commands && std::cmp_less(command, info->commandCount) ? &info->commands[command] : nullptr;
}

const DataTypeDesc* CProgramImage::GetLibDataType(TypeCode type) const {
    const LibInf* info = GetLibraryInfo(static_cast<int>(type >> 16) - 1);
    const int index = static_cast<int>(type & 0xFFFF) - 1;
    const bool exists = TypeCodeClass(type) == TypeClass::Library && info && index >= 0 && index < info->dataTypeCount;
    return exists ? &info->dataTypes[index] : nullptr;
}

std::uint32_t CProgramImage::StateOf(TypeCode type) const {
    const DataTypeDesc* description = GetLibDataType(type);
    return description ? description->state : 0;
}

UnitRecord* CProgramImage::FindUnit(UnitRef ref) {
    CWindowDef* window = windows.Find(ref.windowId);
    return window ? window->units.FindOrWindow(ref.unitId) : nullptr;
}

Value* CProgramImage::FindStaticVariable(Id id) {
    const auto found = staticVariables_.find(id);
    return found == staticVariables_.end() ? nullptr : found->second;
}

void CProgramImage::InitVariables() {
    const auto initialise = [&](CVariableTable& variables, int flags) {
        for (VariableRecord& variable : variables) {
            variable.value = types.MakeInitialValue(variable);
            if (IsUsableId(variable.id) && KindOf(variable.id) == IdKind::Variable && FlagsOf(variable.id) == flags) {
                staticVariables_.emplace(variable.id, &variable.value);
            }
        }
    };
    initialise(globals, kGlobalFlags);
    for (CModuleDef& module : modules) initialise(module.variables, kModuleFlags);
}

}  // namespace corl
