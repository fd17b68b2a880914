// An optional companion module that lies beside the library and is loaded on first use.
#pragma once

#include "platform/handles.h"

namespace corl {

class CModuleLoader {
public:
    // Frees a module loaded earlier. The file is NAME.run, with the library's build number after NAME if asked.
    void Init(std::string_view baseName, bool withBuildNumber = false);

    // Null when the module or the export is missing. A module that failed to load is not tried again.
    template <class Function>
    Function GetProc(const char* name) {
        return Load() ? FindExport<Function>(module_, name) : nullptr;
    }

private:
    bool Load();

    std::string path_;
    Module module_;
};

}  // namespace corl
