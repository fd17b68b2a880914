// The printer that a table's print settings choose.
#pragma once

#include "platform/handles.h"
#include "tabledata/printing/pagination.h"

namespace corl {

struct InstalledPrinter {
    std::string name, driver, port;
};

// The printers of the system's profile that have a driver and a port.
struct PrinterList {
    static PrinterList FromProfile();

    // The index of the printer with this name, else of the default one, else 0.
    std::size_t Choose(const std::string& name) const;

    std::vector<InstalledPrinter> printers;
    std::string defaultName;
};

// Shows the driver's property sheet, and takes what is confirmed there into the settings.
// False when the printer cannot be opened.
bool EditPrinterProperties(HWND owner, const std::string& printerName, CPrintSetup& setup);

// Null without a provider or a printer.
DeviceContext CreatePrinterDC(const CDataSource& source);

// A4 for a null context.
PageMetrics GetPrinterPageMetrics(HDC printer);

}  // namespace corl
