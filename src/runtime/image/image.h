// The compiled program in memory. What only the development environment needs is checked and then left out.
#pragma once

#include "runtime/image/type_system.h"
#include "runtime/image/unit_table.h"

namespace corl {

struct Operand;
struct Routine;

struct CDataTypeDef {
    Id id = 0;
    CVariableTable members;
};

struct CModuleDef {
    Id id = 0;
    Id windowId = 0;  // 0 when the module belongs to no window
    CVariableTable variables;
};

struct CSubDef {
    // Where a parameter or local lies in a call's frame; -1 for any other ID.
    int SlotOf(Id variable) const;

    Id id = 0;
    Id moduleId = 0;
    TypeCode returnType = kNoType;
    CVariableTable locals, parameters;
    Bytes body;
    std::shared_ptr<Routine> routine;  // made at the first call
};

struct CDllCmdDef {
    Id id = 0;
    bool isInTempDirectory = false;
    TypeCode returnType = kNoType;
    std::string libraryFile, entryName;
    CVariableTable parameters;
    std::shared_ptr<HINSTANCE__> module;  // these two are found at the first call
    void* entry = nullptr;
};

struct CWindowDef {
    Id id = 0;
    CUnitTable units;       // of its newest instance while it is open
    CUnitTable designCopy;  // while the window is open: the units as they were before
    // The units of the instances that are still open under a newer one, which a host shows as another instance.
    std::vector<CUnitTable> coveredInstances;
};

struct ConstantRecord {
    Id id = 0;
    Bytes data;                        // an encoded operand, or the byte set of a resource
    std::shared_ptr<Operand> decoded;  // made at the first use
};

struct SupportLibrary {
    const LibInf* info = nullptr;  // null for an empty reference
    std::shared_ptr<HINSTANCE__> module = {};
};

// Where the value of each global and module variable lies, for designations that arrive by ID.
using VarWriteCache = std::unordered_map<Id, Value*>;

enum class ImageKind : std::uint32_t { Unknown, EditOnly, Debug, Release };

class CProgramImage {
public:
    CProgramImage() = default;
    CProgramImage(const CProgramImage&) = delete;

    Id NextId();

    // All of these answer null for what does not exist.
    const LibInf* GetLibraryInfo(int library) const;
    const CommandDesc* GetLibCommandDesc(int library, std::uint32_t command) const;
    const DataTypeDesc* GetLibDataType(TypeCode type) const;
    CSubDef* FindSub(Id id) { return KindOf(id) == IdKind::Sub ? subs.Find(id) : nullptr; }
    UnitRecord* FindUnit(UnitRef ref);
    Value* FindStaticVariable(Id id);

    // The TypeState bits of a library type; 0 for any other.
    std::uint32_t StateOf(TypeCode type) const;

    // Gives the global and module variables their initial values.
    void InitVariables();

    std::vector<SupportLibrary> libraries;  // first, so that they are freed last
    ImageKind kind = ImageKind::Unknown;
    Id idCounter = 0xFFFF;
    Id startUpItem = 0;
    std::vector<std::string> moduleNames;
    std::vector<Id> moduleInitialisers;
    CObjectTable<CDataTypeDef> dataTypes;
    CVariableTable globals;
    CObjectTable<CSubDef> subs;
    CObjectTable<CModuleDef> modules;
    CObjectTable<CDllCmdDef> dllCommands;
    CObjectTable<CWindowDef> windows;
    CObjectTable<ConstantRecord> constants;
    TypeSystem types{*this};

private:
    VarWriteCache staticVariables_;
};

}  // namespace corl
