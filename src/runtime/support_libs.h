// Finds, checks and loads the support libraries that an image names.
#pragma once

#include "runtime/image/image_reader.h"

namespace corl {

// Loads libraries from disk and shows the reader's messages in boxes.
class SystemLoadEnvironment final : public LoadEnvironment {
public:
    std::optional<std::string> LoadSupportLib(CProgramImage& image, const std::string& reference,
                                              LibraryNeeds needs) override;
    void ShowError(const std::string& text) override;
    void ShowWarning(const std::string& text) override;
};

// Null when it cannot be loaded.
std::shared_ptr<HINSTANCE__> LoadSharedModule(const std::string& path);

}  // namespace corl
