/*
 * Builds the path from the library's own directory and loads the module on demand.
 */
#include "frame/module_loader.h"

#include "frame/conversions.h"
#include "frame/gbk.h"
#include "frame/lib_ref.h"

namespace corl {

void CModuleLoader::Init(std::string_view baseName, bool withBuildNumber) {
    module_.Reset();
    path_ = DirectoryOf(ModuleFileName(ThisModule())).append(baseName);
    path_ += (withBuildNumber ? IntToText(kCoreBuildNumber) : "") + ".run";
}

bool CModuleLoader::Load() {
    // Emptying the path at the first attempt keeps a failed load from being repeated.
    if (!module_ && !path_.empty()) module_.Reset(LoadLibraryA(std::exchange(path_, "").c_str()));
    return module_ != nullptr;
}

}  // namespace corl
