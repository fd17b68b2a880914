/*
 * Sets up a PostScript printer under Wine and reads back what was printed on it. TestPrinter saves
 * a printer description in the scratch folder, registers a driver and a printer with it, and makes
 * a file in that folder the printer's port. Pages then has Ghostscript render the job in the
 * current directory, one file a page, and loads each as a PrintedPage. The folder must therefore
 * still exist when Pages is called.
 */
#include "support/printer.h"

#include <gtest/gtest.h>
#include <winspool.h>

#include <cstdio>

#include "platform/file.h"

namespace corl::test {
namespace {

// The printable areas leave 18 points at each edge, a quarter of an inch or 63.5 tenths of a
// millimetre, which kUnprintable rounds to 64. Change them together.
constexpr std::string_view kDescription = R"ppd(*PPD-Adobe: "4.3"
*NickName: "Test Printer"
*LanguageLevel: "2"
*ColorDevice: True
*DefaultResolution: 300dpi
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*ImageableArea A4/A4: "18 18 577 824"
*ImageableArea Letter/Letter: "18 18 594 774"
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/Letter: "612 792"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd";

std::string UnixPath(const std::string& path) {
    // Looked up at run time, since only Wine's kernel32 has this function.
    const auto convert = FindExport<char* (*)(const wchar_t*)>(GetModuleHandleA("kernel32"), "wine_get_unix_file_name");
    char* converted = convert(std::wstring(path.begin(), path.end()).c_str());
    const std::string result = converted;
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

}  // namespace

PrintedPage::PrintedPage(Bytes ppmFile) {
    std::sscanf(std::string(AsChars(ppmFile).substr(0, 200)).c_str(), "P6 #%*[^\n] %d %d", &width_, &height_);
    // Taken from the end, 3 bytes a dot, so the length of the header need not be known.
    pixels_.assign(ppmFile.end() - 3 * width_ * height_, ppmFile.end());
}

COLORREF PrintedPage::At(int x, int y) const {
    // With a width of 420 dots, the point (12, 7) is column 2 of row 1, at byte 3 * (420 + 2) =
    // 1266. x must stay below width_ * kDot, or it would count into a following row.
    const std::uint8_t* pixel = &pixels_.at(3 * (y / kDot * width_ + x / kDot));
    return RGB(pixel[0], pixel[1], pixel[2]);
}

RECT PrintedPage::Bounds(COLORREF colour) const {
    RECT bounds{};
    const std::uint8_t* pixel = pixels_.data();
    for (int y = 0; y < height_ * kDot; y += kDot) {
        for (int x = 0; x < width_ * kDot; x += kDot, pixel += 3) {
            const RECT dot{x, y, x + kDot, y + kDot};
            // UnionRect ignores an empty rectangle, so the first dot found replaces the initial
            // zeros instead of stretching the bounds from the corner.
            if (RGB(pixel[0], pixel[1], pixel[2]) == colour) UnionRect(&bounds, &bounds, &dot);
        }
    }
    return bounds;
}

TestPrinter::TestPrinter(const ScratchFolder& folder) {
    std::string name = kName, driver = "wineps.drv", type = "RAW", processor = "WinPrint", none;
    std::string description = folder / "printer.ppd", port = UnixPath(folder / kOutput);
    SaveFile(description, AsBytes(kDescription));

    DRIVER_INFO_3A driverInfo{};
    driverInfo.cVersion = 3;
    driverInfo.pName = name.data();
    driverInfo.pDriverPath = driverInfo.pConfigFile = driver.data();
    driverInfo.pDataFile = description.data();
    driverInfo.pDefaultDataType = type.data();
    AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driverInfo), APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY);

    // A test that was killed leaves its printer behind.
    if (OpenPrinterA(name.data(), &printer_, nullptr)) DeletePrinter(printer_), ClosePrinter(printer_);
    PRINTER_INFO_2A info{};
    // The driver was registered under this same name, which ties the printer to it.
    info.pPrinterName = info.pDriverName = name.data();
    info.pPortName = port.data();
    info.pDatatype = type.data();
    info.pPrintProcessor = processor.data();
    info.pParameters = info.pShareName = info.pSepFile = none.data();
    printer_ = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    EXPECT_TRUE(printer_ && SetDefaultPrinterA(kName)) << GetLastError();
}

TestPrinter::~TestPrinter() {
    DeletePrinter(printer_);
    ClosePrinter(printer_);
}

std::vector<PrintedPage> TestPrinter::Pages(const std::string& file, const std::string& name) const {
    // 50.8 dots an inch make each dot 0.5 mm wide, which is kDot; the two must change together.
    std::string command = "gs -q -sDEVICE=ppmraw -r50.8 -o page-%d.ppm " + file;
    if (!name.empty()) {
        const std::string folder = BuildFolder() + "screenshots";
        CreateDirectoryA(folder.c_str(), nullptr);
        command += " && gs -q -sDEVICE=png16m -r100 -o '" + UnixPath(folder) + "/" + name + "-%d.png' " + file;
    }
    EXPECT_TRUE(RunShell(command)) << command;
    std::vector<PrintedPage> pages;
    for (;;) {
        const std::string path = "page-" + std::to_string(pages.size() + 1) + ".ppm";
        const std::optional<Bytes> rendered = LoadFile(path);
        if (!rendered) return pages;
        pages.emplace_back(*rendered);
        // Removed so that a later call with fewer pages does not pick up pages of this one.
        DeleteFileA(path.c_str());
    }
}

}  // namespace corl::test
