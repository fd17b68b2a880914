// A named block of memory that other processes see too.
#pragma once

#include "platform/handles.h"

namespace corl {

class CSharedMem {
public:
    // Both close what was open, and answer false unless all `size` bytes could be mapped.
    bool Open(const std::string& name, std::size_t size) {
        return Map(OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, name.c_str()), size);
    }
    // Opens the block if it exists.
    bool Create(std::size_t size, const std::string& name) {
        return Map(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name.c_str()), size);
    }

    // Empty when nothing is open.
    std::span<std::uint8_t> GetView() const { return {static_cast<std::uint8_t*>(view_.Get()), size_}; }

private:
    bool Map(HANDLE mapping, std::size_t size) {
        mapping_.Reset(mapping);
        view_.Reset(mapping && size > 0 ? MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, size) : nullptr);
        size_ = view_ ? size : 0;
        return size_ > 0;
    }

    KernelHandle mapping_;
    MappedView view_;
    std::size_t size_ = 0;
};

}  // namespace corl
