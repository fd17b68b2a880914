#include "platform/handles.h"

#include "platform/scope.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace corl {

HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

std::string ModuleFileName(HMODULE module) {
    char path[MAX_PATH];
    return std::string(path, GetModuleFileNameA(module, path, MAX_PATH));
}

GlobalBlock MakeGlobalBlock(ByteView bytes) {
    GlobalBlock block(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size()));
    if (void* data = block ? GlobalLock(block) : nullptr) {
        std::memcpy(data, bytes.data(), bytes.size());
        GlobalUnlock(block);
    }
    return block;
}

Bytes ReadGlobalBlock(HGLOBAL block) {
    const void* data = GlobalLock(block);
    const OnExit unlock([&] { GlobalUnlock(block); });
    return ToBytes(ViewBytes(data, GlobalSize(block)));
}

std::optional<Bytes> ReadClipboard(UINT format) {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    const OnExit close(CloseClipboard);
    const HANDLE block = GetClipboardData(format);
    if (!block) return std::nullopt;
    return ReadGlobalBlock(block);
}

bool WriteClipboard(UINT format, ByteView bytes) {
    GlobalBlock block = MakeGlobalBlock(bytes);
    if (!block || !OpenClipboard(nullptr)) return false;
    const OnExit close(CloseClipboard);
    if (!EmptyClipboard() || !SetClipboardData(format, block)) return false;
    block.Release();
    return true;
}

bool ClearClipboard() {
    if (!OpenClipboard(nullptr)) return false;
    const OnExit close(CloseClipboard);
    return EmptyClipboard();
}

}  // namespace corl
