/*
 * Fills a drop-down list with the machine's drives, narrowed to one kind if asked, and keeps the
 * chosen letter in the property record. Fill rebuilds the list, SelectWantedDrive then looks for
 * the wanted letter among the items, and StoreSelectedDrive writes back what the list really
 * shows. A choice by the user ends in the same write-back, so outside design mode the record
 * follows the list.
 */
#include <direct.h>

#include "frame/unit_type.h"
#include "units/lists/list_control.h"

namespace corl {
namespace {

// kAllDrives is the first choice of 类型 and makes Fill skip the comparison of kinds, so the first
// entry of kDriveKinds is never looked up there.
constexpr int kDriveChanged = 0, kAllDrives = 0;
// By the choices of 类型.
constexpr UINT kDriveKinds[] = {DRIVE_UNKNOWN, DRIVE_REMOVABLE, DRIVE_FIXED, DRIVE_CDROM, DRIVE_REMOTE, DRIVE_RAMDISK};

struct CDriverBoxProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(drive, type, textColour, backColour, font);
    }

    char drive = 0;  // 0 stands for the current drive
    int type = kAllDrives;
    COLORREF textColour = 0, backColour = RGB(255, 255, 255);
    Bytes font;
};

std::string VolumeLabel(const char* root) {
    // Starts out empty, so a volume without a label adds nothing to the item, not even the space.
    char label[MAX_PATH + 1] = "";
    GetVolumeInformationA(root, label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0);
    return *label ? std::string(" ") + label : "";
}

std::string Describe(const char* root, UINT kind) {
    switch (kind) {
    case DRIVE_FIXED: return " （硬盘）" + VolumeLabel(root);
    case DRIVE_REMOTE: return " （网络驱动器）";
    case DRIVE_CDROM: return " （光驱）";
    case DRIVE_RAMDISK: return " （内存虚拟驱动器）";
    default: return "";
    }
}

// An item's value is its drive's letter.
class CDriverBoxUnit : public UnitWith<CDriverBoxProperties> {
public:
    // One letter, or empty text when neither the record nor the current directory names a drive.
    std::string GetDrive() const { return std::string(WantedDrive() ? 1 : 0, WantedDrive()); }

    void SetDrive(std::string_view text) {
        // Just the first character counts, so "c:\" asks for C. Empty text goes back to the
        // current drive.
        props.drive = text.empty() ? 0 : ToUpperAscii(text[0]);
        SelectWantedDrive();
    }

    void Fill() {
        List().Clear();
        const DWORD present = GetLogicalDrives();
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            // Bit 0 stands for A, so a mask of 12 (binary 1100) lists C and D.
            if (!(present >> (letter - 'A') & 1)) continue;
            const char root[] = {letter, ':', '\\', 0};
            const UINT kind = GetDriveTypeA(root);
            if (props.type != kAllDrives && kind != Pick(kDriveKinds, props.type)) continue;
            List().Add((std::string{letter, ':'} + Describe(root, kind)).c_str(), letter);
        }
        SelectWantedDrive();
    }

private:
    ListControl List() const { return ListControl(Handle(), kComboBoxMessages); }

    // 0 while the current directory is on no drive.
    char WantedDrive() const {
        if (props.drive) return props.drive;
        // Counts from 1 for A: 3 gives 'A' + 3 - 1, which is C.
        const int number = _getdrive();
        return number ? 'A' + number - 1 : 0;
    }

    void SelectWantedDrive() {
        // Runs down to -1, the combo box's index for no selection, when the wanted drive is not
        // listed, for example because 类型 leaves it out.
        int index = List().Count() - 1;
        while (index >= 0 && List().Value(index) != WantedDrive()) --index;
        List().SetCurrent(index);
        StoreSelectedDrive();
    }

    void StoreSelectedDrive() {
        // The floor of 0 keeps a negative answer from being stored as a letter. In design mode the
        // record keeps the drive that was asked for, even if this machine does not list it.
        if (!IsDesignMode()) props.drive = std::max(List().Value(List().Current()), 0);
    }

    bool CreateUnit(const UnitCreation& creation) override {
        UnitCreation placed = creation;
        // The height of a drop-down combo box includes its opened list, so a unit drawn one line
        // high would otherwise have no room to drop.
        placed.rect.bottom = placed.rect.top + std::max(Height(creation.rect), kLeastComboBoxHeight);
        return CreateControl(placed, "COMBOBOX", CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | WS_VSCROLL);
    }

    std::optional<ControlColours> Colours() override { return {{props.textColour, props.backColour}}; }

    LRESULT OnMessage(const Message& message) override {
        if (IsInnerColourRequest(message)) return *AnswerColours(reinterpret_cast<HDC>(message.wParam));
        return Unit::OnMessage(message);
    }

    void OnControlCommand(int code) override {
        if (code == CBN_SELENDOK) {
            // Comes before the event, so that a handler asking for the drive gets the new one.
            StoreSelectedDrive();
            Raise(kDriveChanged);
        }
        if (code == CBN_SETFOCUS) Raise(kEventGotFocus);
        if (code == CBN_KILLFOCUS) Raise(kEventLostFocus);
    }
};

using P = CDriverBoxProperties;
using U = CDriverBoxUnit;

// clang-format off
const UnitType kDriverBox{Of<U>, {24, "驱动器框", "DriverBox", "列出本机的驱动器，供选择其中一个。", kTypeUnit, 1005}, {
    Property{"驱动器", "drive", "被选择驱动器的字母；置为空文本时选择当前驱动器。", kind::Text}
        .Get(&U::GetDrive).Set(&U::SetDrive).Flags(kPropertyRunTimeOnly),
    Property{"类型", "type", "列出哪一类驱动器。",
             kind::OneOf({"全部驱动器", "可抽取式驱动器", "固定驱动器", "光盘驱动器", "网络驱动器", "内存虚拟驱动器"}),
             &P::type}
        .Then(&U::Fill).AlsoAtCreation(),
    TextColourProperty(&P::textColour),
    BackColourProperty(&P::backColour),
    FontProperty(&P::font),
}, {
    {"驱动器被改变", "用户选择了一个驱动器。"},
}};
// clang-format on

}  // namespace
}  // namespace corl
