/*
 * Lists the files of one directory that match the patterns, attributes and dates in the property
 * record. Fill does the whole job and runs at creation and after a change to the directory or to a
 * filter: it finds the names, rebuilds the list, selects again what was selected before and stores
 * the selection that results. The stored selection is a single text of names parted by semicolons,
 * which is also what carries it from one filling, or one window, to the next.
 */
#include <unordered_set>

#include "frame/unit_type.h"
#include "platform/directory.h"
#include "units/choosers/patterns.h"
#include "units/lists/list_control.h"
#include "units/predecessor.h"

namespace corl {
namespace {

constexpr char kSeparator = ';';
constexpr int kRowSpacing = 2;
// Numbered like the rows of the event table at the end of the type.
enum { kSelectionChanged, kDoubleClicked };

struct CFileBoxProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        // The directory and the selection are left out, so a loaded unit starts without them;
        // CreateUnit copies them when a window replaces another.
        archive(allowMultiSel, normal, archived, readOnly, system, hidden, minDate, maxDate, border, textColour,
                backColour, pattern, font);
    }

    bool Admits(const WIN32_FIND_DATAA& entry) const {
        // Gathers the attributes that rule a file out. One unwanted attribute is enough: with
        // readOnly off, a file that is both read-only and archived is refused although archived is
        // on. Directories are refused whatever the switches say.
        const DWORD excluded = FILE_ATTRIBUTE_DIRECTORY | (normal ? 0 : FILE_ATTRIBUTE_NORMAL) |
                               (archived ? 0 : FILE_ATTRIBUTE_ARCHIVE) | (readOnly ? 0 : FILE_ATTRIBUTE_READONLY) |
                               (system ? 0 : FILE_ATTRIBUTE_SYSTEM) | (hidden ? 0 : FILE_ATTRIBUTE_HIDDEN);
        if (entry.dwFileAttributes & excluded) return false;
        // Both limits are inclusive: a file whose days value equals minDate or maxDate is listed.
        if (minDate.days != 0 && LocalWriteTime(entry).days < minDate.days) return false;
        return maxDate.days == 0 || LocalWriteTime(entry).days <= maxDate.days;
    }

    int allowMultiSel = 0, normal = 1, archived = 1, readOnly = 1, system = 0, hidden = 0, border = 1;
    DateTime minDate, maxDate;  // 0 is no limit
    COLORREF textColour = 0, backColour = RGB(255, 255, 255);
    std::string pattern, path, selectedFile;
    Bytes font;
};

class CFileBoxUnit : public UnitWith<CFileBoxProperties> {
public:
    void Fill() {
        // The current directory is written into the record, so later fillings stay with it even if
        // the program's current directory has changed meanwhile.
        if (props.path.empty()) props.path = CurrentDirectory();
        props.pattern = WithoutTrailingSpace(props.pattern);
        const std::vector<std::string> names = FindFiles();
        const RedrawPaused paused(Handle());
        // The names were collected beforehand, so the list is empty only while it is being
        // refilled, with redrawing paused.
        List().Clear(names.size());
        for (const std::string& name : names) List().Add(name.c_str());
        Reselect(names);
        // Drops names that are gone: if "a.txt;b.txt" was selected and b.txt no longer matches,
        // the record now says "a.txt".
        StoreSelection();
    }

    std::string GetSelectedFile() const { return props.selectedFile; }

private:
    ListControl List() const { return ListControl(Handle()); }

    // Each once, in the order in which they were found.
    std::vector<std::string> FindFiles() const {
        std::vector<std::string> names;
        std::unordered_set<std::string> seen;
        std::string_view patterns = props.pattern;
        // Covers both an empty text and one made of separators alone, such as ";;".
        if (patterns.find_first_not_of(kSeparator) == kNotFound) patterns = "*.*";
        while (!patterns.empty()) {
            ForEachEntry(WithBackslash(props.path).append(SplitFirst(patterns, kSeparator)), [&](const auto& entry) {
                // A file can match several patterns: with "*.c*;*.cpp", main.cpp is found twice
                // and kept once. The filter comes first, so refused files never enter the set.
                if (props.Admits(entry) && seen.insert(entry.cFileName).second) names.push_back(entry.cFileName);
            });
        }
        return names;
    }

    void Reselect(const std::vector<std::string>& names) {
        std::unordered_set<std::string> remembered;
        // Names are compared in lower case, so a file whose name has changed only in case is still
        // selected.
        for (std::string_view rest = props.selectedFile; !rest.empty();)
            remembered.insert(ToLower(SplitFirst(rest, kSeparator)));
        if (remembered.empty()) return;
        const auto wasSelected = [&](std::string_view name) { return remembered.contains(ToLower(name)); };
        if (List().SelectsMany()) {
            // Goes from the bottom up, so the topmost match is the last to be selected.
            for (int index = List().Count(); index-- > 0;) {
                if (wasSelected(List().Text(index))) List().Select(index);
            }
        } else if (const auto first = std::ranges::find_if(names, wasSelected); first != names.end()) {
            List().Select(List().Find(*first));
        }
    }

    void StoreSelection() {
        props.selectedFile.clear();
        for (const int index : List().Selection()) {
            // Only between names, so one file gives "a.txt" and two give "a.txt;b.txt".
            if (!props.selectedFile.empty()) props.selectedFile += kSeparator;
            props.selectedFile += List().Text(index);
        }
    }

    bool CreateUnit(const UnitCreation& creation) override {
        // Switching 允许选择多项 recreates the window, since a list box takes its selection mode at
        // creation. Fill below uses the copied path and selection to restore what the user saw.
        if (const CFileBoxUnit* predecessor = PredecessorOf(*this)) {
            props.path = predecessor->props.path;
            props.selectedFile = predecessor->props.selectedFile;
        }
        // Without LBS_NOTIFY the list would report neither selection changes nor double clicks.
        // LBS_NOINTEGRALHEIGHT keeps the size asked for instead of shrinking it to whole rows.
        const DWORD style = LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;
        if (!CreateControl(creation, "LISTBOX", style | (props.allowMultiSel ? LBS_EXTENDEDSEL : 0))) return false;
        // Rows of 16 pixels become 18.
        Send(LB_SETITEMHEIGHT, 0, Send(LB_GETITEMHEIGHT) + kRowSpacing);
        Fill();
        return true;
    }

    std::optional<ControlColours> Colours() override { return {{props.textColour, props.backColour}}; }

    void OnControlCommand(int code) override {
        if (code == LBN_SELCHANGE) {
            // Stored before the event, so that a handler reads the new names. An empty list raises
            // no event.
            StoreSelection();
            if (List().Count() > 0) Raise(kSelectionChanged);
        }
        if (code == LBN_DBLCLK) Raise(kDoubleClicked);
        if (code == LBN_SETFOCUS) Raise(kEventGotFocus);
        if (code == LBN_KILLFOCUS) Raise(kEventLostFocus);
    }
};

using P = CFileBoxProperties;
using U = CFileBoxUnit;

// clang-format off
const UnitType kFileBox{Of<U>, {26, "文件框", "FileBox", "列出一个目录中符合条件的文件，供用户选择。", kTypeUnit, 1130}, {
    Property{"目录", "path", "文件所在的目录；置为空文本时使用当前目录。", kind::Text, &P::path}
        .Then(&U::Fill).Flags(kPropertyRunTimeOnly),
    Property{"被选择文件", "SelectedFile", "被选择文件的名称，不带路径，以分号分隔。", kind::Text}
        .Get(&U::GetSelectedFile).Flags(kPropertyReadOnly),
    Property{"允许选择多项", "AllowSelMutil", "是否可以同时选择多个文件。", kind::Logical, &P::allowMultiSel}
        .Recreates().IfChanged(),
    Property{"通配符", "pattern", "以分号分隔的文件名模式；为空时列出所有文件。", kind::Text, &P::pattern}.Then(&U::Fill),
    Property{"通常", "normal", "是否列出没有任何属性的文件。", kind::Logical, &P::normal}.Then(&U::Fill),
    Property{"存档", "arc", "是否列出带有存档属性的文件。", kind::Logical, &P::archived}.Then(&U::Fill),
    Property{"只读", "ReadOnly", "是否列出只读文件。", kind::Logical, &P::readOnly}.Then(&U::Fill),
    Property{"系统", "sys", "是否列出系统文件。", kind::Logical, &P::system}.Then(&U::Fill),
    Property{"隐藏", "hide", "是否列出隐藏文件。", kind::Logical, &P::hidden}.Then(&U::Fill),
    Property{"最小日期", "MinDate", "不列出最后修改时间比它早的文件。", kind::DateTime, &P::minDate}.Then(&U::Fill),
    Property{"最大日期", "MaxDate", "不列出最后修改时间比它晚的文件。", kind::DateTime, &P::maxDate}.Then(&U::Fill),
    BorderProperty(&P::border),
    TextColourProperty(&P::textColour),
    BackColourProperty(&P::backColour),
    FontProperty(&P::font),
}, {
    {"选择文件被改变", "用户改变了所选择的文件。"},
    {"双击选择", "用户双击了一个文件。"},
}};
// clang-format on

}  // namespace
}  // namespace corl
