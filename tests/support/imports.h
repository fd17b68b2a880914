// Stand-ins for what the library asks of the system, where the test must not or cannot make the system do it.
#pragma once

#include <windows.h>

namespace corl::test {

// While it lives, the library calls the stand-in in place of a function that it imports by name.
class ReplacedImport {
public:
    template <class Function>
    ReplacedImport(const char* name, Function* standIn) : ReplacedImport(name, reinterpret_cast<void*>(standIn)) {}
    ReplacedImport(const ReplacedImport&) = delete;
    ~ReplacedImport();

    // The system's own function.
    template <class Function>
    Function* Original() const {
        return reinterpret_cast<Function*>(original_);
    }

private:
    ReplacedImport(const char* name, void* standIn);

    void** slot_ = nullptr;
    void* original_ = nullptr;
};

}  // namespace corl::test
