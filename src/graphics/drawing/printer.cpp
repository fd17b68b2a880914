#include "graphics/drawing/printer.h"

#include <commdlg.h>

#include <climits>

#include "platform/scope.h"

namespace corl {
namespace {

std::string DisplayTitleOf(const std::string& path) {
    char title[MAX_PATH] = "";
    GetFileTitleA(path.c_str(), title, sizeof title);
    return title;
}

// Unlike std::clamp, this bears limits that cross.
int Limited(int value, int low, int high) { return std::min(std::max(value, low), high); }

}  // namespace

void CPrinterProperties::Serialize(Archive& archive) {
    archive.Version(1);
    SerializeTools(archive);
    archive(leftMargin, topMargin, rightMargin, bottomMargin, copies, collates, minPage, maxPage, firstPage, lastPage,
            selection, jobName, font);
    if (!archive.IsLoading()) return;
    KeepBetween(copies, kUnset, kMostCopies);
    KeepBetween(minPage, kUnset, kHighestPage);
    if (maxPage != kUnset) KeepBetween(maxPage, 1, kHighestPage);
    KeepBetween(firstPage, 1, kHighestPage);
    if (lastPage != kUnset) KeepBetween(lastPage, 1, kHighestPage);
    KeepBetween(selection, kUnset, 1);
}

PrintChoices CPrinterProperties::Offer() const {
    PrintChoices choices;
    choices.copies = std::max(copies, 1);
    if (copies == kUnset) choices.flags |= PD_USEDEVMODECOPIESANDCOLLATE;
    if (collates == TRUE) choices.flags |= PD_COLLATE;
    if (selection != 0) choices.flags |= selection < 0 ? PD_NOSELECTION : PD_SELECTION;
    if (minPage < 0) return choices.flags |= PD_NOPAGENUMS, choices;
    choices.minPage = minPage;
    choices.maxPage = maxPage == kUnset ? MAXWORD : std::max(maxPage, minPage);
    choices.fromPage = Limited(firstPage, choices.minPage, choices.maxPage);
    if (lastPage != kUnset) choices.toPage = Limited(lastPage, choices.fromPage, choices.maxPage);
    return choices;
}

void CPrinterProperties::Accept(const PrintChoices& choices) {
    if (copies != kUnset) copies = choices.copies;
    if (selection >= 0) selection = (choices.flags & PD_SELECTION) != 0;
    collates = (choices.flags & PD_COLLATE) != 0;
    if (minPage < 0) return;
    const bool isRange = choices.flags & PD_PAGENUMS;
    firstPage = isRange ? Limited(choices.fromPage, choices.minPage, choices.maxPage) : kUnset;
    lastPage = isRange ? Limited(choices.toPage, firstPage, choices.maxPage) : kUnset;
}

bool CPrinterUnit::StartPrinting(bool asksUser, bool showsStatus) {
    PrinterSettings& settings = PrinterSettings::OfRun();
    asksUser = !settings.EnsurePrinter() || asksUser;
    PrintChoices choices = props.Offer();
    DeviceContext context = asksUser ? settings.AskUser(choices) : settings.CreateContext();
    if (!context) return false;
    const std::optional<std::string> file = choices.flags & PD_PRINTTOFILE ? AskForPrintFile() : "";
    // Event handlers have run behind the dialogs.
    if (!file || !IsAlive() || IsPrinting()) return false;
    if (asksUser) props.Accept(choices);
    return StartJob(std::move(context), *file, showsStatus);
}

bool CPrinterUnit::StartJob(DeviceContext context, const std::string& file, bool showsStatus) {
    const std::string name = props.jobName.empty() ? "未命名打印作业" : props.jobName;
    writePosition_ = {};
    page_ = std::max(props.firstPage, 1);
    copy_ = 1;
    wasAborted_ = false;
    if (showsStatus) OpenStatus(name, file);
    if (IsPrinting()) return false;  // a handler was quicker
    // Starting may take long enough for the user to cancel.
    if (!Require(IsAlive() && job_.Start(std::move(context), name, file) && IsAlive() && !wasAborted_)) return false;
    RebuildFont();
    UpdateStatus();
    return true;
}

void CPrinterUnit::EndPrinting() {
    writePosition_ = {};
    job_.End();
    if (CPrintingDlg* status = Status()) status->Close();
}

bool CPrinterUnit::Require(bool succeeded) {
    if (!succeeded) EndPrinting();
    return succeeded;
}

bool CPrinterUnit::NewPage() {
    if (!IsPrinting()) return false;
    ++page_;
    writePosition_ = {};
    if (!Require(job_.OpenPage() && job_.ClosePage())) return false;
    if (Status() && PumpMessages()) UpdateStatus();
    return true;
}

bool CPrinterUnit::NewCopy() {
    if (!IsPrinting()) return true;
    ++copy_;
    page_ = std::max(props.firstPage, 1);
    writePosition_ = {};
    if (!Require(job_.ClosePage())) return false;
    UpdateStatus();
    return true;
}

void CPrinterUnit::OpenStatus(const std::string& jobName, const std::string& file) {
    const std::string destination = file.empty() ? PrinterSettings::OfRun().Destination() : DisplayTitleOf(file);
    if (CPrintingDlg* earlier = Status()) earlier->Close();
    CPrintingDlg* status = CPrintingDlg::Open(jobName, destination, [ref = Ref()] {
        auto* printer = dynamic_cast<CPrinterUnit*>(Find(ref));
        if (!printer) return;
        const Hold hold(*printer);
        printer->wasAborted_ = true;
        printer->EndPrinting();
    });
    if (!status) return;
    status_ = status->Handle();
    UpdateStatus();
    status->ShowAndDisableWindows();
}

void CPrinterUnit::UpdateStatus() {
    if (CPrintingDlg* status = Status()) status->ShowProgress(copy_, page_);
}

LRESULT CPrinterUnit::OnMessage(const Message& message) {
    if (message.id == WM_DESTROY) EndPrinting();
    return Canvas::OnMessage(message);
}

bool CPrinterUnit::PumpMessages() {
    const unsigned job = job_.Serial();
    RequireService(SvcDoEvents);
    return IsPrinting() && job_.Serial() == job;
}

void CPrinterUnit::DrawOnSurfaces(Purpose purpose, const TargetWork& drawing) {
    if (!PumpMessages() || !Require(job_.OpenPage())) return;
    PrepareDc(job_.Dc(), purpose);
    const OnExit reset([&] {
        if (IsPrinting()) ResetDc(job_.Dc(), purpose);
    });
    drawing({job_.Dc(), {props.leftMargin, props.topMargin}});
}

void CPrinterUnit::WithDevice(const std::function<void(HDC)>& work) {
    if (IsPrinting()) work(job_.Dc());
}

// A handler may draw, change the font or turn the page.
bool CPrinterUnit::BeginLine() {
    ResetDc(job_.Dc(), Purpose::Text);
    if (!PumpMessages() || !Require(job_.OpenPage())) return false;
    PrepareDc(job_.Dc(), Purpose::Text);
    return true;
}

bool CPrinterUnit::MakeRoom(HDC dc, TextFlow flow, LONG& y, int height) {
    if (flow != TextFlow::Lines || y <= 0 || std::int64_t{y} + height <= BodySizeOn(dc).cy) return true;
    ++page_;
    y = 0;
    ResetDc(dc, Purpose::Text);
    if (!Require(job_.ClosePage() && job_.OpenPage())) return false;
    PrepareDc(dc, Purpose::Text);
    UpdateStatus();
    return true;
}

SIZE CPrinterUnit::BodySize() { return IsPrinting() ? BodySizeOn(InUnit(job_.Dc(), props.unit)) : SIZE{}; }

SIZE CPrinterUnit::BodySizeOn(HDC inUnit) const {
    const SIZE printable = FromPixels(inUnit, SIZE{GetDeviceCaps(inUnit, HORZRES), GetDeviceCaps(inUnit, VERTRES)});
    const auto within = [](std::int64_t length, int before, int after) {
        return static_cast<LONG>(std::clamp<std::int64_t>(length - before - after, 0, INT_MAX));
    };
    return {within(printable.cx, props.leftMargin, props.rightMargin),
            within(printable.cy, props.topMargin, props.bottomMargin)};
}

int CPrinterUnit::FontHeight(int screenHeight) {
    constexpr double kPointsPerInch = 72, kInchesPerMm = 0.0394, kTwipsPerPoint = 20;
    if (!IsPrinting()) return screenHeight;
    const double points = std::abs(screenHeight) * kPointsPerInch / GetDeviceCaps(ClientDc(), LOGPIXELSY);
    const double byUnit[] = {GetDeviceCaps(job_.Dc(), LOGPIXELSY) * points / kPointsPerInch,
                             points * 10 / kPointsPerInch / kInchesPerMm,
                             points * 100 / kPointsPerInch / kInchesPerMm,
                             points * 100 / kPointsPerInch,
                             points * 1000 / kPointsPerInch,
                             points * kTwipsPerPoint};
    return -static_cast<int>(std::min<double>(Pick(byUnit, props.unit), INT_MAX));
}

}  // namespace corl
