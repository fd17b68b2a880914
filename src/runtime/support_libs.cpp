#include "runtime/support_libs.h"

#include "frame/conversions.h"
#include "frame/gbk.h"
#include "frame/lib_ref.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

std::string InstallationDirectory() {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Marbrook\\H\\Install", 0, KEY_READ, &opened) != 0) return "";
    const RegistryKey key(opened);
    BYTE path[MAX_PATH];
    DWORD type = 0, size = sizeof path;
    if (RegQueryValueExA(key, "Path", nullptr, &type, path, &size) != 0 || type != REG_SZ) return "";
    return WithBackslash(TextUpToNul({path, size}));
}

bool IsValid(const LibInf* library) {
    return library && library->format == kLibInfFormat && library->majorVersion >= 1 && library->notify &&
           !TextOrEmpty(library->identifier).empty() && !TextOrEmpty(library->name).empty();
}

bool Offers(const LibInf& library, LibraryNeeds needs) {
    return std::cmp_greater_equal(library.commandCount, needs.commands) && library.dataTypeCount >= needs.dataTypes &&
           library.constantCount >= needs.constants;
}

void Admit(CProgramImage& image, SupportLibrary library) {
    library.info->notify(kNoticeHostCallback, reinterpret_cast<Word>(HostCallback), 0);
    image.libraries.push_back(std::move(library));
}

// Why a loaded file will not do; the reason is empty when it is merely another library of the same name.
std::optional<std::string> ObjectionTo(const LibInf* library, const LibRef& wanted, LibraryNeeds needs) {
    if (!IsValid(library)) return "无效的支持库";
    if (!EqualsNoCase(library->identifier, wanted.identifier)) return "";
    if (!Offers(*library, needs)) return "支持库版本太低";
    if (library->state & kLibDeclarationOnly) return "支持库仅为声明库，无程序运行支持。";
    const LibVersion required{library->coreMajor, library->coreMinor};
    if (LibVersion{GetLibInf()->majorVersion, GetLibInf()->minorVersion} >= required) return std::nullopt;
    return Format("支持库需要版本为 %d.%d 或以上的radorar的支持", required.major, required.minor);
}

std::optional<std::string> LoadFromDisk(CProgramImage& image, const LibRef& wanted, LibraryNeeds needs) {
    const std::string file = EqualsNoCase(wanted.file, "corl") ? "corln" : wanted.file;
    std::vector<std::string> directories{""};
    if (std::string installed = InstallationDirectory(); !installed.empty())
        directories.insert(directories.begin(), installed);

    std::string lastObjection;
    for (const std::string& directory : directories) {
        for (const char* extension : {".hlr", ".hlb"}) {
            const auto module = LoadSharedModule(directory + file + extension);
            if (!module) continue;
            const auto describe = FindExport<decltype(&GetLibInf)>(module.get(), "GetLibInf");
            const LibInf* library = describe ? describe() : nullptr;
            if (const auto objection = ObjectionTo(library, wanted, needs)) {
                lastObjection = *objection;
                continue;
            }
            Admit(image, {library, module});
            return std::nullopt;
        }
    }
    return "不能载入支持库文件“" + wanted.displayName + "”。" + (lastObjection.empty() ? "" : "\r\n" + lastObjection);
}

}  // namespace

std::shared_ptr<HINSTANCE__> LoadSharedModule(const std::string& path) {
    const HMODULE module = LoadLibraryA(path.c_str());
    return module ? std::shared_ptr<HINSTANCE__>(module, CloseModule) : nullptr;
}

// The reader has seen to it that the first reference names the core library.
std::optional<std::string> SystemLoadEnvironment::LoadSupportLib(CProgramImage& image, const std::string& reference,
                                                                 LibraryNeeds needs) {
    if (reference.empty()) {
        image.libraries.emplace_back();
        return std::nullopt;
    }
    if (!IsCoreLibRefText(reference)) {
        const std::optional<LibRef> wanted = ParseLibRef(reference);
        return wanted ? LoadFromDisk(image, *wanted, needs) : "无效的支持库指定";
    }
    const LibInf* core = GetLibInf();
    if (!IsValid(core)) return "无效的radorar";
    if (!Offers(*core, needs)) return "当前radorar版本太低";
    if (core->state & kLibDeclarationOnly) return "当前radorar仅为声明库，无程序运行支持。";
    Admit(image, {core});
    return std::nullopt;
}

void SystemLoadEnvironment::ShowError(const std::string& text) { ShowErrorBox(text); }
void SystemLoadEnvironment::ShowWarning(const std::string& text) { ShowWarningBox(text); }

}  // namespace corl
