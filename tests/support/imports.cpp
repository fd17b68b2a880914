/*
 * Redirects one function that the loaded library imports, by overwriting its entry in the
 * library's import address table. The constructor finds the entry by name and remembers the
 * address in it; the destructor puts that address back. Two replacements of the same function must
 * therefore end in the reverse order of their creation.
 */
#include "support/imports.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "support/library.h"

namespace corl::test {
namespace {

void** ImportSlot(const char* name) {
    auto* const base = reinterpret_cast<std::uint8_t*>(Library());
    const auto& headers =
        *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         library->Name; ++library) {
        auto* slot = reinterpret_cast<void**>(base + library->FirstThunk);
        // Walks two parallel tables. The loader has overwritten the first thunks with addresses,
        // so names can be read only from the original ones, while the slot to patch is the one at
        // the same position in the other.
        for (auto* entry = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
             entry->u1.AddressOfData; ++entry, ++slot) {
            // An import by ordinal has no name to compare; the loop header still advances both
            // tables.
            if (IMAGE_SNAP_BY_ORDINAL(entry->u1.Ordinal)) continue;
            const auto* named = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + entry->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(named->Name), name) == 0) return slot;
        }
    }
    throw std::runtime_error(std::string("the library does not import ") + name);
}

void WriteSlot(void** slot, void* function) {
    DWORD protection;
    // Import tables may lie in read-only pages, so the page is opened for the write and then gets
    // its former protection back.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = function;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

}  // namespace

ReplacedImport::ReplacedImport(const char* name, void* standIn) : slot_(ImportSlot(name)), original_(*slot_) {
    WriteSlot(slot_, standIn);
}

ReplacedImport::~ReplacedImport() { WriteSlot(slot_, original_); }

}  // namespace corl::test
