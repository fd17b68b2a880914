#include "tabledata/printing/table_printer.h"

#include <winspool.h>

#include <algorithm>

#include "frame/gbk.h"

namespace corl {
namespace {

// Without a key, the section's keys, each ended by a NUL.
std::string ReadProfile(const char* section, const char* key) {
    constexpr std::size_t kFirstTry = 1024, kEndMarks = 2;
    for (std::string text(kFirstTry, '\0');; text.resize(text.size() * 2)) {
        const DWORD length = GetProfileStringA(section, key, "", text.data(), text.size());
        if (length + kEndMarks < text.size()) return text.substr(0, length);
    }
}

DEVMODEA* AsDevMode(Bytes& block) { return block.empty() ? nullptr : reinterpret_cast<DEVMODEA*>(block.data()); }

class PrinterDriver {
public:
    explicit PrinterDriver(std::string name) : name_(std::move(name)) {
        if (HANDLE handle; OpenPrinterA(name_.data(), &handle, nullptr)) printer_.Reset(handle);
    }

    bool IsOpen() const { return printer_ != nullptr; }

    // Empty when the driver does not answer.
    Bytes DevModeFor(const CPrintSetup& setup) {
        constexpr LONG kLeastSize = offsetof(DEVMODEA, dmPaperLength);
        const LONG size = Ask(nullptr, nullptr, nullptr, 0);
        if (size < kLeastSize) return {};
        Bytes block = setup.DevMode;
        if (std::ssize(block) != size) {
            block.assign(size, 0);
            if (Ask(nullptr, AsDevMode(block), nullptr, DM_OUT_BUFFER) != IDOK) return {};
            AsDevMode(block)->dmFields |= DM_PAPERSIZE | DM_ORIENTATION;
        }
        AsDevMode(block)->dmPaperSize = setup.Paper;
        AsDevMode(block)->dmOrientation = setup.Orient;
        return block;
    }

    bool Prompt(HWND owner, DEVMODEA* mode) {
        return Ask(owner, mode, mode, DM_IN_PROMPT | DM_IN_BUFFER | DM_OUT_BUFFER) == IDOK;
    }

private:
    static void Close(HANDLE printer) { ClosePrinter(printer); }

    LONG Ask(HWND owner, DEVMODEA* out, DEVMODEA* in, DWORD what) {
        return DocumentPropertiesA(owner, printer_, name_.data(), out, in, what);
    }

    std::string name_;
    Owned<HANDLE, Close> printer_;
};

}  // namespace

PrinterList PrinterList::FromProfile() {
    PrinterList list;
    const std::string defaultEntry = ReadProfile("windows", "device"), names = ReadProfile("devices", nullptr);
    list.defaultName = defaultEntry.substr(0, defaultEntry.find(','));
    for (std::string_view rest = names; !rest.empty();) {
        const std::string name(SplitFirst(rest, '\0')), entry = ReadProfile("devices", name.c_str());
        std::string_view fields = entry;
        const std::string driver(SplitFirst(fields, ',')), port(SplitFirst(fields, ','));
        if (!driver.empty() && !port.empty() && !EqualsNoCase(port, "none"))
            list.printers.push_back({name, driver, port});
    }
    return list;
}

std::size_t PrinterList::Choose(const std::string& name) const {
    for (const std::string& wanted : {name, defaultName}) {
        const auto found =
            std::ranges::find_if(printers, [&](auto& entry) { return EqualsNoCase(entry.name, wanted); });
        if (found != printers.end()) return found - printers.begin();
    }
    return 0;
}

bool EditPrinterProperties(HWND owner, const std::string& printerName, CPrintSetup& setup) {
    PrinterDriver driver(printerName);
    Bytes block = driver.IsOpen() ? driver.DevModeFor(setup) : Bytes();
    DEVMODEA* mode = AsDevMode(block);
    if (mode && driver.Prompt(owner, mode)) {
        setup.Paper = mode->dmPaperSize;
        setup.Orient = mode->dmOrientation;
        setup.DevMode = block;
    }
    return mode != nullptr;
}

DeviceContext CreatePrinterDC(const CDataSource& source) {
    const PrinterList list = PrinterList::FromProfile();
    if (!source.GetProvider() || list.printers.empty()) return {};
    const CPrintSetup setup = source.GetPrintSetup();
    const auto& [name, driverName, port] = list.printers[list.Choose(setup.PrinterName)];
    PrinterDriver driver(name);
    if (!driver.IsOpen()) return {};
    Bytes block = driver.DevModeFor(setup);
    return DeviceContext(CreateDCA(driverName.c_str(), name.c_str(), port.c_str(), AsDevMode(block)));
}

PageMetrics GetPrinterPageMetrics(HDC printer) {
    if (!printer) return {};
    const auto span = [&](auto... indexes) { return PaperSpan::OfDevice(GetDeviceCaps(printer, indexes)...); };
    return {span(LOGPIXELSX, PHYSICALWIDTH, PHYSICALOFFSETX, HORZRES),
            span(LOGPIXELSY, PHYSICALHEIGHT, PHYSICALOFFSETY, VERTRES)};
}

}  // namespace corl
