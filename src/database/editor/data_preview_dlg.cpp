/*
 * Lets the user view, play or replace one stored value, in a presentation that depends on the
 * field type and the bytes. The constructor picks the kind of content and OnInitDialog arranges
 * the controls for it, after which ShowData fills them from value_. Import and Clear replace
 * value_ through SetValue, while typed text stays in the edit control until TakeText copies it
 * back, on OK and before an export. The caller reads Value() after the dialog has closed.
 */
#include "database/editor/data_preview_dlg.h"

#include <algorithm>

#include "frame/conversions.h"
#include "frame/display.h"
#include "frame/file_dialog.h"
#include "graphics/decoders/decoders.h"
#include "platform/file.h"

namespace corl {
namespace {

constexpr int kTemplate = 286;
// The IDs from IDOK (1) to kStop (7) must stay consecutive, because MakeRoomForSoundOnly moves the
// buttons by counting through them.
enum Control { kImport = 3, kExport, kPlay, kClear, kStop, kEditor = 1001, kReadOnlyText, kPicture = 1129 };

bool IsSound(ByteView value) { return IsWaveData(value) || IsMidiHeader(value); }

// The bytes 1, 0, 255 become "1,0,255". Of 601 bytes the first 600 are listed and "  ..." follows,
// which keeps the text short for large values.
std::string ListOfNumbers(ByteView bytes) {
    constexpr std::size_t kMostShown = 600;
    std::string text;
    for (const std::uint8_t byte : bytes.first(std::min(bytes.size(), kMostShown))) {
        text += (text.empty() ? "" : ",") + IntToText(byte);
    }
    return bytes.size() > kMostShown ? text + "  ..." : text;
}

Bytes MemoOf(std::string_view text) {
    Bytes memo;
    AppendTextWithNul(memo, text);
    return memo;
}

}  // namespace

CDataPreviewDlg::CDataPreviewDlg(DbFieldType type, Bytes value, bool isReadOnly, bool detectsContent)
    : Dialog(kTemplate), value_(std::move(value)), isReadOnly_(isReadOnly), content_(Content::Memo) {
    // Detection reads value_, since the parameter has been moved from by now. A memo is never
    // examined, whatever its bytes look like.
    if (type != DbFieldType::Memo) content_ = detectsContent ? DetectContent(value_) : Content::Numbers;
}

CDataPreviewDlg::Content CDataPreviewDlg::DetectContent(ByteView value) {
    // Pictures are tried before sounds, and what neither test recognises falls back to the list of
    // numbers.
    if (DetectPicKind(value) != PicKind{}) return Content::Picture;
    return IsSound(value) ? Content::Sound : Content::Numbers;
}

// Only a memo that may be changed uses the editable control. Lists of numbers go to the read-only
// one even in an editable dialog, so they can't be typed over.
int CDataPreviewDlg::EditId() const { return content_ == Content::Memo && !isReadOnly_ ? kEditor : kReadOnlyText; }

bool CDataPreviewDlg::OnInitDialog() {
    for (const int button : {int{kClear}, int{kImport}, IDOK}) EnableWindow(Item(button), !isReadOnly_);
    editor_.Attach(Item(kEditor));
    // Zero lifts the edit control's default limit on typed text.
    editor_.Send(EM_LIMITTEXT, 0);
    // This can turn content_ into Numbers, so it must come before ShowData, and the tests below
    // read content_ afresh.
    if (content_ == Content::Picture) CreatePictureView();
    if (content_ == Content::Sound) MakeRoomForSoundOnly();
    ShowData();
    if (content_ == Content::Picture) return true;

    const HWND first = Item(content_ == Content::Sound ? kPlay : EditId());
    ShowWindow(first, SW_SHOW);
    SetFocus(first);
    return false;
}

// The picture takes the place of the edit control. If its window can't be made, the value is
// listed as numbers instead.
void CDataPreviewDlg::CreatePictureView() {
    if (picture_.Create(WS_VISIBLE | WS_BORDER, RectInParent(Item(EditId())), Handle(), kPicture, RGB(255, 255, 255))) {
        picture_.View().SetDrawWay(kDrawCentred);
    } else {
        ShowErrorBox("创建图片预览失败");
        content_ = Content::Numbers;
    }
}

void CDataPreviewDlg::MakeRoomForSoundOnly() {
    // Measured before the loop, which moves the play button itself. With the edit's top at 10 and
    // the button's at 210, the buttons rise by 200, and a window 300 high shrinks to 100.
    const int unused = RectInParent(Item(kPlay)).top - RectInParent(Item(EditId())).top;
    for (int button = IDOK; button <= kStop; ++button) {
        const RECT place = RectInParent(Item(button));
        MoveWindow(Item(button), place.left, place.top - unused, Width(place), Height(place), FALSE);
    }
    ShowWindow(Item(kStop), SW_SHOW);
    const RECT frame = WindowRect(Handle());
    const int height = Height(frame) - unused;
    MoveWindow(Handle(), frame.left, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, Width(frame), height, FALSE);
}

void CDataPreviewDlg::ShowData() {
    const bool isMemo = content_ == Content::Memo;
    if (isMemo) SetItemText(EditId(), std::string(TextUpToNul(value_)));
    if (content_ == Content::Numbers) SetItemText(EditId(), ListOfNumbers(value_));
    if (content_ == Content::Picture) picture_.View().PutData(value_);
    // A memo's size leaves out its NUL: "abc" is held as 4 bytes and shown as 3.
    const int size = isMemo ? TextUpToNul(value_).size() : value_.size();
    SetText(Format("%s%s - [数据尺寸: %d]", isMemo ? "备注字段" : "字节集字段", isReadOnly_ ? "查看" : "编辑", size));
}

void CDataPreviewDlg::SetValue(Bytes value) {
    Stop();
    // A memo is cut at its first NUL and given exactly one again, so an imported file can't leave
    // text behind the terminator. An empty value becomes a lone NUL.
    value_ = content_ == Content::Memo ? MemoOf(TextUpToNul(value)) : std::move(value);
    ShowData();
}

void CDataPreviewDlg::TakeText() {
    // Other contents have no editable text, so their value_ stays as it is.
    if (EditId() == kEditor) value_ = MemoOf(editor_.Text());
}

std::string CDataPreviewDlg::AskForPath(bool isForSaving) const {
    FileQuestion question{.filter = "所有文件 (*.*)|*.*||"};
    if (content_ == Content::Memo) {
        question.filter.insert(0, "文本文件 (*.txt)|*.txt|");
        question.defaultExtension = "TXT";
    } else if (content_ == Content::Picture) {
        // Pictures replace the whole filter, whereas text and sounds put their own entries before
        // the one for all files.
        question.filter = GetFileFilterStr();
    } else if (content_ == Content::Sound) {
        question.filter.insert(0,
                               "所有声音文件 (*.WAV;*.MID)|*.WAV;*.MID|WAV文件 (*.WAV)|*.WAV|MIDI文件 (*.MID)|*.MID|");
    }
    return isForSaving ? AskFileToSave(Handle(), question) : AskFileToOpen(Handle(), question);
}

void CDataPreviewDlg::Import() {
    const std::string path = AskForPath(/*isForSaving=*/false);
    // A cancelled question or a failed read leaves the present value and any playback alone.
    if (path.empty()) return;
    std::optional<Bytes> contents = LoadFile(path, FileShare::DenyNone);
    contents ? SetValue(std::move(*contents)) : ShowErrorBox("读入文件失败");
}

void CDataPreviewDlg::Export() {
    // Typed text is taken first, so that the file gets what is on the screen. This changes value_
    // even if the user then cancels the question.
    TakeText();
    const std::string path = AskForPath(/*isForSaving=*/true);
    const ByteView contents = content_ == Content::Memo ? AsBytes(TextUpToNul(value_)) : value_;
    if (!path.empty() && !SaveFile(path, contents)) ShowErrorBox("写出文件失败");
}

void CDataPreviewDlg::Play() {
    if (content_ != Content::Sound || value_.empty()) return;
    // Tested again because an import may have put other bytes into a sound dialog, whose content_
    // doesn't follow.
    if (!IsSound(value_)) return ShowErrorBox("不是声音数据");
    music_.Start(value_, /*loop=*/false);
    EnableWindow(Item(kStop), TRUE);
}

void CDataPreviewDlg::Stop() {
    music_.Stop();
    // A disabled button would keep the focus, and the keys with it.
    if (GetFocus() == Item(kStop)) Send(WM_NEXTDLGCTL, Item(kPlay), TRUE);
    EnableWindow(Item(kStop), FALSE);
}

void CDataPreviewDlg::OnCommand(int id, int code) {
    // Refuses the commands whose buttons OnInitDialog disables. IDOK thus never reaches the base
    // class from here in a read-only dialog.
    if (isReadOnly_ && (id == IDOK || id == kImport || id == kClear)) return;
    switch (id) {
    case kImport: return Import();
    case kExport: return Export();
    case kPlay: return Play();
    case kStop: return Stop();
    case kClear: return SetValue({});
    // Leaves the switch instead of returning, so that the base class handles IDOK once value_ is
    // up to date. Cancel doesn't undo an import or a clear, so the caller has to go by the
    // dialog's answer.
    case IDOK: TakeText(); break;
    }
    Dialog::OnCommand(id, code);
}

}  // namespace corl
