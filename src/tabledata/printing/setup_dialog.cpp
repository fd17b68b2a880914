/*
 * Lets the operator edit a table's print setup and stores it when confirmed. The dialog works on a
 * copy: OnInitDialog fills the controls from it and ReadControls writes them back on OK, so
 * cancelling drops every change. Margins, Counts and Flags pair controls with members of the
 * setup, and the same pairs serve both directions. Numbers with arrows are listed in kSteppers,
 * which gives their limits and links each entry to its up-down control.
 */
#include "tabledata/printing/setup_dialog.h"

#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>

#include <algorithm>
#include <climits>

#include "frame/conversions.h"
#include "frame/file_dialog.h"
#include "frame/gbk.h"
#include "platform/dialog.h"
#include "tabledata/printing/table_printer.h"

namespace corl {
namespace {

constexpr int kTemplate = 1084;

// clang-format off
enum Control {
    // The numbers must match the template. kEverything, kPageRange and kRowRange must also stay
    // consecutive, because RangeMode is added to kEverything to find the button to check.
    kPrinter = 1087, kProperties = 1088, kToFile = 1089, kFileName = 1090, kBrowse = 1092,
    kTopMargin = 1001, kBottomMargin = 1002, kLeftMargin = 1097, kRightMargin = 1099,
    kFitToWidth = 1117, kShrinkToWidth = 1118, kOwnScale = 1121, kPercent = 1119,
    kPageMode = 1101, kEverything = 1102, kPageRange = 1103, kRowRange = 1104,
    kBeginLabel = 1085, kBegin = 1105, kEndLabel = 1086, kEnd = 1107, kToTheEnd = 1109,
    kCopies = 1091, kPageNumberPlace = 1110, kFirstPageNumber = 1111,
    kAutoFill = 1012, kAutoLines = 1094, kRowsPerPage = 1113,
};
// clang-format on

struct Stepper {
    // The upper limit holds only for the arrows. ReadControls applies the lower one to typed
    // counts.
    int edit, upDown, least, most = INT_MAX;
};

constexpr Stepper kSteppers[] = {
    {kTopMargin, 1095, 0},   {kBottomMargin, 1096, 0},    {kLeftMargin, 1098, 0}, {kRightMargin, 1100, 0},
    {kCopies, 1093, 1},      {kFirstPageNumber, 1112, 1}, {kBegin, 1106, 1},      {kEnd, 1108, 1},
    {kRowsPerPage, 1114, 0}, {kPercent, 1120, 20, 1000},
};

std::string TenthsToText(std::int64_t tenths) {
    // The sign is handled apart, since -5 / 10 is 0 and would lose it: -5 gives "-0.5", 105 gives
    // "10.5" and 100 gives "10". In 64 bits even the smallest int has an absolute value.
    const std::int64_t size = std::abs(tenths);
    return (tenths < 0 ? "-" : "") + IntToText(size / 10) + (size % 10 ? "." + IntToText(size % 10) : "");
}

// Digit by digit, since a double would make 22 of 2.3. What is negative gives 0.
int TextToTenths(std::string_view text) {
    // Takes one digit off the front of the text, or nothing if another character stands there.
    const auto takeDigit = [&]() -> std::optional<int> {
        if (text.empty() || !IsDigit(text[0])) return std::nullopt;
        return std::exchange(text, text.substr(1))[0] - '0';
    };
    // A text of blanks alone finds no position, so the size is used and the text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t whole = 0;
    while (const std::optional<int> digit = takeDigit()) whole = Saturated(whole * 10 + *digit);
    // Only the first digit after the point counts, so "2.39" gives 23, and ".5" gives 5. Other
    // characters end the number, and a text without digits gives 0.
    text = text.starts_with('.') ? text.substr(1) : "";
    return Saturated(whole * 10 + takeDigit().value_or(0));
}

class CGridPrintSetupDlg : public Dialog {
public:
    explicit CGridPrintSetupDlg(CPrintSetup& setup) : Dialog(kTemplate), setup_(setup) {}

private:
    bool OnInitDialog() override {
        ListPrinters();
        FillList(kPageMode, {"打印全部页", "仅打印奇数页", "仅打印偶数页"}, setup_.PageMode);
        FillList(kPageNumberPlace, {"无", "上边左", "上边中", "上边右", "下边左", "下边中", "下边右"}, setup_.PageNum);
        for (const auto& [id, margin] : Margins()) SetItemText(id, TenthsToText(*margin));
        for (const auto& [id, count] : Counts()) SetItemText(id, IntToText(*count));
        for (const auto& [id, flag] : Flags()) Check(id, *flag == 1);
        SetItemText(kFileName, setup_.FileName);

        // RangeMode serves as the offset from the first of the three buttons.
        Check(kEverything + setup_.RangeMode);
        // An End below 1 means up to the last page or row; its entry then stays blank.
        Check(kToTheEnd, setup_.End < 1);
        if (setup_.End >= 1) SetItemText(kEnd, IntToText(setup_.End));

        const int scale = setup_.GetEffectiveScale();
        Check(kFitToWidth, scale == CPrintSetup::kFitToWidth);
        Check(kShrinkToWidth, scale == CPrintSetup::kShrinkToWidth);
        Check(kOwnScale, scale > 0);
        if (scale > 0) SetItemText(kPercent, IntToText(scale));
        // Comes last because it reads the buttons checked above.
        EnableControls();
        return true;
    }

    void ReadControls() {
        setup_.PrinterName = ChosenPrinter();
        // A list without a selection answers -1, which is stored as 0, the first item.
        setup_.PageMode = std::max(Selection(kPageMode), 0);
        setup_.PageNum = std::max(Selection(kPageNumberPlace), 0);
        for (const auto& [id, margin] : Margins()) *margin = TextToTenths(ItemText(id));
        // Typed values below the lower limit are raised to it, so 0 copies become 1.
        for (const auto& [id, count] : Counts()) *count = std::max(Number(id), StepperOf(id).least);
        for (const auto& [id, flag] : Flags()) *flag = IsChecked(id);
        setup_.FileName = ItemText(kFileName);

        setup_.RangeMode = CPrintSetup::kEverything;
        if (IsChecked(kPageRange)) setup_.RangeMode = CPrintSetup::kPageRange;
        if (IsChecked(kRowRange)) setup_.RangeMode = CPrintSetup::kRowRange;
        // 0 stands for the end of the table, so a typed end is at least 1 to stay distinct from
        // it.
        setup_.End = IsChecked(kToTheEnd) ? 0 : std::max(Number(kEnd), 1);

        setup_.Scale = Number(kPercent);
        if (IsChecked(kFitToWidth)) setup_.Scale = CPrintSetup::kFitToWidth;
        if (IsChecked(kShrinkToWidth)) setup_.Scale = CPrintSetup::kShrinkToWidth;
        // The typed percentage is replaced by a chosen fitting mode first; what is stored is then
        // the scale that pagination will use.
        setup_.Scale = setup_.GetEffectiveScale();
    }

    void OnCommand(int id, int code) override {
        switch (id) {
        case kProperties: return ShowPrinterProperties();
        case kBrowse: return ChooseFile();
        case kToFile:
        case kFitToWidth:
        case kShrinkToWidth:
        case kOwnScale:
        case kEverything:
        case kPageRange:
        case kRowRange:
        case kToTheEnd: return EnableControls();
        // The controls are read while they still exist, before the base class handles OK.
        case IDOK: ReadControls(); break;
        }
        Dialog::OnCommand(id, code);
    }

    LRESULT OnMessage(const Message& message) override {
        if (message.id != WM_NOTIFY || message.Record<NMHDR>().code != UDN_DELTAPOS) return Dialog::OnMessage(message);
        const auto& change = message.Record<NMUPDOWN>();
        const auto stepper = std::ranges::find(kSteppers, static_cast<int>(change.hdr.idFrom), &Stepper::upDown);
        // An up-down control's own range runs downwards.
        if (stepper != std::end(kSteppers)) Step(*stepper, change.iDelta <= 0 ? 1 : -1);
        return TRUE;  // its position stays, and so never reaches an end
    }

    // The controls that each show one member of the settings.
    using Fields = std::vector<std::pair<int, std::int32_t*>>;
    // The pointers lead into setup_, so writing through them changes the settings directly. The
    // names must follow the stored order left, top, right, bottom.
    Fields Margins() {
        auto& [left, top, right, bottom] = setup_.Margins;
        return {{kLeftMargin, &left}, {kTopMargin, &top}, {kRightMargin, &right}, {kBottomMargin, &bottom}};
    }
    Fields Counts() {
        return {{kCopies, &setup_.PrintCopies},
                {kFirstPageNumber, &setup_.FirstPageNum},
                {kRowsPerPage, &setup_.LinesPrePage},
                {kBegin, &setup_.Begin}};
    }
    Fields Flags() {
        return {{kToFile, &setup_.IsPrintIntoFile}, {kAutoFill, &setup_.AutoFill}, {kAutoLines, &setup_.AutoAddLine}};
    }

    void ListPrinters() {
        const PrinterList list = PrinterList::FromProfile();
        // Without a default printer the box stays empty, and ChosenPrinter then answers an empty
        // name.
        if (list.defaultName.empty()) return;
        printers_ = list.printers;
        std::vector<std::string> items;
        for (const InstalledPrinter& printer : printers_) items.push_back(printer.port + "上的" + printer.name);
        FillList(kPrinter, items, list.Choose(setup_.PrinterName));
    }

    std::string ChosenPrinter() const {
        // No selection is -1, which becomes a huge unsigned index and fails the range test below.
        const std::size_t index = Selection(kPrinter);
        return index < printers_.size() ? printers_[index].name : "";
    }

    void ShowPrinterProperties() {
        const std::string name = ChosenPrinter();
        // Nothing happens without a printer. The setup passed is the dialog's copy, so changes
        // made there are also lost on cancel.
        if (name.empty() || EditPrinterProperties(Handle(), name, setup_)) return;
        MessageBoxA(Handle(), "不能打开打印机设备.", "错误", MB_ICONSTOP);
    }

    void ChooseFile() {
        const std::string path = AskFileToSave(
            Handle(), {"打印输出文件 (*.prn)|*.prn|所有文件 (*.*)|*.*||", "prn", "请选择欲打印到文件名:", "out.prn"});
        // An empty path leaves the present file name in place.
        if (!path.empty()) Enter(kFileName, path);
    }

    // Has to run after each change of a button that it reads. The end can be typed only when a
    // range is chosen and it does not run to the end. The labels switch between rows and pages
    // because both ranges share the same two entries.
    void EnableControls() {
        const bool byRows = IsChecked(kRowRange), hasRange = byRows || IsChecked(kPageRange);
        EnableWindow(Item(kFileName), IsChecked(kToFile));
        EnableWindow(Item(kBrowse), IsChecked(kToFile));
        EnableWindow(Item(kToTheEnd), hasRange);
        EnableStepper(kBegin, hasRange);
        EnableStepper(kEnd, hasRange && !IsChecked(kToTheEnd));
        EnableStepper(kPercent, IsChecked(kOwnScale));
        SetItemText(kBeginLabel, byRows ? "起始行号:" : "起始页号:");
        SetItemText(kEndLabel, byRows ? "结束行号:" : "结束页号:");
    }

    // The result is used without a check, so every entry passed here or listed in Counts must have
    // a line in kSteppers.
    static const Stepper& StepperOf(int edit) { return *std::ranges::find(kSteppers, edit, &Stepper::edit); }

    void EnableStepper(int edit, bool enabled) {
        EnableWindow(Item(edit), enabled);
        EnableWindow(Item(StepperOf(edit).upDown), enabled);
    }

    void Step(const Stepper& stepper, std::int64_t step) {
        // The sum is made in 64 bits and saturated, so a step up from the largest int stays there.
        // The clamp then brings the value into range: a percentage of 5 stepped up becomes 20, and
        // 1000 stays 1000.
        Enter(stepper.edit, IntToText(std::clamp(Saturated(Number(stepper.edit) + step), stepper.least, stepper.most)));
    }

    void Enter(int edit, const std::string& text) {
        SetItemText(edit, text);
        // Selects the whole text, so that typing replaces it.
        SendMessageA(Item(edit), EM_SETSEL, 0, -1);
        SetFocus(Item(edit));
    }

    void FillList(int id, const std::vector<std::string>& items, int selection) {
        for (const std::string& item : items)
            SendMessageA(Item(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        // An index outside the list leaves nothing selected, which ReadControls later stores as 0.
        SendMessageA(Item(id), CB_SETCURSEL, selection, 0);
    }

    int Selection(int id) const { return SendMessageA(Item(id), CB_GETCURSEL, 0, 0); }
    int Number(int id) const { return ParseInt(ItemText(id)); }
    bool IsChecked(int id) const { return IsDlgButtonChecked(Handle(), id) == BST_CHECKED; }
    void Check(int id, bool checked = true) { CheckDlgButton(Handle(), id, checked); }

    CPrintSetup& setup_;
    std::vector<InstalledPrinter> printers_;  // as the box lists them
};

}  // namespace

bool PrintSetupDialog(CDataSource& source) {
    // A copy, so the source keeps its settings until SetPrintSetup.
    CPrintSetup setup = source.GetPrintSetup();
    // The steps run from left to right: without a provider no dialog opens, and without OK nothing
    // is stored. If the source refuses the new settings, the answer is false as well.
    return source.GetProvider() && CGridPrintSetupDlg(setup).DoModal() == IDOK && source.SetPrintSetup(setup);
}

}  // namespace corl
