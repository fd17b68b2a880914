// The unit through which a program prints what it draws.
#pragma once

#include "graphics/drawing/canvas.h"
#include "graphics/drawing/printer_device.h"
#include "graphics/drawing/printing_dialog.h"

namespace corl {

struct CPrinterProperties : CanvasProperties {
    // For the copies, "as the device likes"; for pages and the selection, "none".
    static constexpr int kUnset = -1;
    static constexpr int kMostCopies = 65535, kHighestPage = 32767;

    CPrinterProperties() { unit = kTenthsOfMm; }
    void Serialize(Archive& archive) override;

    // What the print dialog starts with, and what is kept of its result.
    PrintChoices Offer() const;
    void Accept(const PrintChoices& choices);

    std::string jobName;
    int copies = 1, minPage = kUnset, maxPage = kUnset, firstPage = 1, lastPage = kUnset, selection = kUnset;
    BOOL collates = FALSE;
    int leftMargin = 0, topMargin = 0, rightMargin = 0, bottomMargin = 0;
};

// A page is started by the first drawing on it. A page that fails ends the job.
class CPrinterUnit : public UnitWith<CPrinterProperties, Canvas> {
public:
    bool IsPrinting() const { return job_.Dc() != nullptr; }
    int DeviceHandle() const { return reinterpret_cast<Word>(job_.Dc()); }
    int CurrentPage() const { return IsPrinting() ? page_ : 1; }
    int CurrentCopy() const { return IsPrinting() ? copy_ : 1; }
    bool WasAborted() const { return wasAborted_; }
    // What the margins leave of the printable area, in the drawing unit; 0 by 0 without a job.
    SIZE BodySize();

    // On the run's printer. Without one the user is asked in any case.
    bool StartPrinting(bool asksUser, bool showsStatus);
    // What was printed so far stays in the job.
    void EndPrinting();
    bool NewPage();
    bool NewCopy();

private:
    bool CreateUnit(const UnitCreation& creation) override { return CreateNonVisual(creation); }
    LRESULT OnMessage(const Message& message) override;

    void DrawOnSurfaces(Purpose purpose, const TargetWork& drawing) override;
    void WithDevice(const std::function<void(HDC)>& work) override;
    int FontHeight(int screenHeight) override;
    COLORREF PaperColour() override { return RGB(255, 255, 255); }
    bool BeginLine() override;
    bool MakeRoom(HDC dc, TextFlow flow, LONG& y, int height) override;

    bool StartJob(DeviceContext context, const std::string& file, bool showsStatus);
    // Lets the user cancel. False unless the job that was open still is.
    bool PumpMessages();
    // Ends the job unless the step succeeded.
    bool Require(bool succeeded);
    SIZE BodySizeOn(HDC inUnit) const;

    // Null when there is none, or the user has closed it.
    CPrintingDlg* Status() const { return dynamic_cast<CPrintingDlg*>(FromHandle(status_)); }
    void OpenStatus(const std::string& jobName, const std::string& file);
    void UpdateStatus();

    PrintJob job_;
    HWND status_ = nullptr;
    int page_ = 1, copy_ = 1;
    bool wasAborted_ = false;
};

}  // namespace corl
