/*
 * Gives programs the system's dialogs for opening files, saving files and choosing a font, and its
 * help, all through one method. The style property picks the branch and also decides which other
 * properties apply. Each dialog starts from the properties and, when the user confirms, writes the
 * choice back into them; cancelling leaves them unchanged. Program code can run while a dialog is
 * open and may even destroy the unit, so after a dialog the unit must be found alive before its
 * properties are touched.
 */
#include <windows.h>

#include <commdlg.h>

#include "frame/command.h"
#include "frame/unit_type.h"
#include "platform/file.h"
#include "runtime/hosting/live_units.h"
#include "runtime/run_context.h"
#include "units/choosers/patterns.h"

namespace corl {
namespace {

// Used both for the unit type and for the set of methods below, which ties the method to this
// type.
constexpr int kTypeIndex = 30;
// The values are positions in the choice list of the style property and are stored with the unit,
// so the order must not change.
enum Style { kOpenFile, kSaveFile, kChooseFont, kHelp };
// These follow the choice list of the help command property and also index kCommands in OpenHelp;
// all three must keep the same order.
enum HelpCommand { kTopics, kContext, kContextPopup, kForceFile, kHelpOnHelp, kQuitHelp };

struct CCommonDlgProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(style, filterIndex, createPrompt, fileMustExist, overwritePrompt, pathMustExist, noChangeDir);
        archive(fontColour, bold, italic, strikeOut, underline, fontSize, helpCommand, helpContext);
        archive(caption, fileName, filter, initialDir, defaultExtension, fontName, helpFileName);
    }

    // Translates the logical properties into flags without regard to the style, so both file
    // dialogs get the same set. With the initial values these are OFN_FILEMUSTEXIST,
    // OFN_OVERWRITEPROMPT and OFN_PATHMUSTEXIST besides the two fixed ones.
    DWORD FileFlags() const {
        return OFN_EXPLORER | OFN_HIDEREADONLY | (createPrompt ? OFN_CREATEPROMPT : 0) |
               (fileMustExist ? OFN_FILEMUSTEXIST : 0) | (overwritePrompt ? OFN_OVERWRITEPROMPT : 0) |
               (pathMustExist ? OFN_PATHMUSTEXIST : 0) | (noChangeDir ? OFN_NOCHANGEDIR : 0);
    }

    int style = kOpenFile, filterIndex = 0;
    int createPrompt = 0, fileMustExist = 1, overwritePrompt = 1, pathMustExist = 1, noChangeDir = 0;
    COLORREF fontColour = 0;
    int bold = 0, italic = 0, strikeOut = 0, underline = 0, fontSize = 0;
    int helpCommand = kTopics, helpContext = 0;
    std::string caption, fileName, filter, initialDir, defaultExtension, fontName, helpFileName;
};

// Null lets the system use its default. Otherwise the pointer leads into the text itself, which
// must outlive the call that uses it and stay unchanged.
const char* OrNone(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

// The system's form: a NUL after each text, and enough of them to end even a pair that lacks its pattern.
std::string SystemFilter(std::string_view filter) {
    std::string texts;
    // "Text|*.txt" becomes Text, NUL, *.txt, NUL, and the return adds one more NUL to end the
    // list. A lone "Text" becomes Text and two NULs, followed by the string's own terminator: a
    // pair with an empty pattern, then the end.
    for (filter = WithoutTrailingSpace(filter); !filter.empty();) texts.append(SplitFirst(filter, '|')).push_back('\0');
    // No filter stays an empty string, which OrNone then turns into null; a lone NUL would be
    // passed on as a list.
    return texts.empty() ? texts : texts + '\0';
}

// Takes a copy, since handlers may change the properties while the dialog is open.
std::optional<std::string> AskForFile(const CCommonDlgProperties settings) {
    constexpr std::size_t kLongestPath = 32767;
    std::string path = settings.fileName;
    // Fills the rest with NULs, which ends the initial name and gives the dialog room to write a
    // longer path over it. A name beyond the limit is cut.
    path.resize(kLongestPath);
    // Kept in a variable because the request points into it until the dialog closes.
    const std::string filter = SystemFilter(settings.filter);
    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.lpstrFilter = OrNone(filter);
    request.nFilterIndex = settings.filterIndex;
    request.lpstrFile = path.data();
    request.nMaxFile = path.size();
    // The system's dialog copies the directory into a buffer of one path's length; a longer text names no directory.
    request.lpstrInitialDir = settings.initialDir.size() < MAX_PATH ? OrNone(settings.initialDir) : nullptr;
    request.lpstrTitle = OrNone(settings.caption);
    request.Flags = settings.FileFlags();
    request.lpstrDefExt = OrNone(settings.defaultExtension);
    // Any style but kOpenFile means saving here, as Open asks for a file only with these two
    // styles. Cancelling and failing both give no path.
    if (!(settings.style == kOpenFile ? GetOpenFileNameA(&request) : GetSaveFileNameA(&request))) return std::nullopt;
    // Goes through the C string to drop the padding: the buffer still has its full length, and the
    // path ends at the first NUL.
    return path.c_str();
}

// The dialogs have no owner, so the unit's window can be closed while one is open.
class CCommonDlgUnit : public UnitWith<CCommonDlgProperties> {
public:
    // Help is what remains when the style is neither for files nor for fonts.
    bool Open() { return IsForFiles() ? OpenFileDialog() : IsForFonts() ? OpenFontDialog() : OpenHelp(); }

    // This and the following tests also serve as conditions of the properties in the table below,
    // so a change here alters which properties are available.
    bool IsForFiles() const { return IsForOpening() || IsForSaving(); }
    bool IsForOpening() const { return props.style == kOpenFile; }
    bool IsForSaving() const { return props.style == kSaveFile; }
    bool HasFilter() const { return IsForFiles() && !props.filter.empty(); }
    bool IsForFonts() const { return props.style == kChooseFont; }
    bool IsForHelp() const { return props.style == kHelp; }
    bool IsForHelpContext() const {
        return IsForHelp() && (props.helpCommand == kContext || props.helpCommand == kContextPopup);
    }

private:
    bool CreateUnit(const UnitCreation& creation) override { return CreateNonVisual(creation); }

    bool OpenFileDialog() {
        // The parameter is taken by value, so this call makes the copy that the dialog works on.
        const std::optional<std::string> path = AskForFile(props);
        // The order of the tests does not matter, but both must come before the assignment: the
        // unit may have been destroyed while the dialog was open.
        if (!path || !IsAlive()) return false;
        props.fileName = *path;
        return true;
    }

    // Carries the properties into a LOGFONTA, lets the dialog edit that, and carries it back.
    // Nothing is written to the properties before the user has confirmed.
    bool OpenFontDialog() {
        LOGFONTA font{};
        font.lfHeight = PointsToFontHeight(props.fontSize);
        font.lfWeight = props.bold ? FW_BOLD : FW_DONTCARE;
        font.lfItalic = props.italic != 0;
        font.lfStrikeOut = props.strikeOut != 0;
        font.lfUnderline = props.underline != 0;
        // Copies at most 31 characters and adds no NUL; the terminator is there because the
        // structure was zeroed.
        props.fontName.copy(font.lfFaceName, LF_FACESIZE - 1);

        CHOOSEFONTA request{};
        request.lStructSize = sizeof request;
        request.lpLogFont = &font;
        // CF_INITTOLOGFONTSTRUCT makes the dialog start from the font filled in above. CF_EFFECTS
        // adds strikeout, underline and colour, without which rgbColors would have no use.
        request.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
        request.rgbColors = props.fontColour;
        if (!ChooseFontA(&request) || !IsAlive()) return false;

        props.fontColour = request.rgbColors;
        // The weight is reduced to yes or no. A weight of 600 counts as not bold, and 900 counts
        // as bold but is offered as FW_BOLD, 700, the next time.
        props.bold = font.lfWeight >= FW_BOLD;
        props.italic = font.lfItalic != 0;
        props.strikeOut = font.lfStrikeOut != 0;
        props.underline = font.lfUnderline != 0;
        // The field has a fixed length, so the name is cut at its NUL.
        props.fontName = TextUpToNul(BytesOf(font.lfFaceName));
        props.fontSize = FontHeightToPoints(font.lfHeight);
        return true;
    }

    // Help is tied to a window, so the live window of this unit is looked up first, and the method
    // answers false if no program is running or the window does not exist.
    bool OpenHelp() {
        CWindowDef* definition = theApp.run ? theApp.run->image.windows.Find(Ref().windowId) : nullptr;
        ProgramWindow* window = definition ? GetLiveWindow(*definition) : nullptr;
        if (!window) return false;
        // Help on help and quitting concern no particular file. For them the name stays empty and
        // null is passed to the system, and no file has to exist.
        const bool needsFile = props.helpCommand != kHelpOnHelp && props.helpCommand != kQuitHelp;
        const std::string file = needsFile ? HelpFileOr(props.helpFileName) : "";
        if (needsFile && !FileExists(file)) return false;

        constexpr UINT kCommands[] = {HELP_FINDER,    HELP_CONTEXT,    HELP_CONTEXTPOPUP,
                                      HELP_FORCEFILE, HELP_HELPONHELP, HELP_QUIT};
        // The context is used only by the two commands that show a given topic; for the others a
        // number left in the property is ignored.
        const int context = IsForHelpContext() ? props.helpContext : 0;
        // Context 0 means the topics, whichever of the two context commands is set. With kContext,
        // 25 gives HELP_CONTEXT for topic 25, while 0 gives HELP_FINDER.
        const UINT command = IsForHelpContext() && context == 0 ? HELP_FINDER : Pick(kCommands, props.helpCommand);
        // Keeps on the window whether help was last asked for or told to quit.
        window->helpOpen = command != HELP_QUIT;
        WinHelpA(window->Handle(), OrNone(file), command, context);
        return true;
    }
};

using P = CCommonDlgProperties;
using U = CCommonDlgUnit;

// clang-format off
const UnitType kCommonDlg{Of<U>, {kTypeIndex, "通用对话框", "CommonDlg", "系统的打开文件、保存文件、字体选择对话框和帮助。",
                                  kTypeUnit | kTypeNonVisual, 1027}, {
    Property{"类型", "style", "“打开”方法显示哪一种对话框。",
             kind::OneOf({"打开文件", "保存文件", "字体选择", "打开帮助"}), &P::style}.Flags(kPropertyEndsGroup),

    Property{"标题", "caption", "文件对话框的标题。", kind::Text, &P::caption}.When(&U::IsForFiles),
    Property{"文件名", "FileName", "初始的文件名；用户确认后是所选文件的完整路径。", kind::Text, &P::fileName}
        .When(&U::IsForFiles),
    Property{"过滤器", "filter", "成对的说明和文件名模式，各以“|”分隔，如“文本|*.txt”。", kind::Text, &P::filter}
        .When(&U::IsForFiles),
    Property{"初始过滤器", "FilterIndex", "起初使用第几对过滤器；0 和 1 都表示第一对。", kind::AtLeast(0), &P::filterIndex}
        .When(&U::HasFilter).Indented(),
    Property{"初始目录", "InitialDir", "起初显示的目录。", kind::Text, &P::initialDir}.When(&U::IsForFiles),
    Property{"默认文件后缀", "DefExt", "用户没有输入后缀时补上的后缀。", kind::Text, &P::defaultExtension}
        .When(&U::IsForFiles),
    Property{"创建时提示", "CreatePrompt", "文件不存在时是否询问要不要创建。", kind::Logical, &P::createPrompt}
        .When(&U::IsForOpening),
    Property{"文件必须存在", "FileMustExist", "是否只接受已经存在的文件。", kind::Logical, &P::fileMustExist}
        .When(&U::IsForOpening),
    Property{"文件覆盖提示", "OverWritePrompt", "文件已经存在时是否询问要不要覆盖。", kind::Logical, &P::overwritePrompt}
        .When(&U::IsForSaving),
    Property{"目录必须存在", "PathMustExist", "是否只接受已经存在的目录。", kind::Logical, &P::pathMustExist}
        .When(&U::IsForFiles),
    Property{"不改变目录", "NoChangeDir", "对话框关闭后是否恢复原来的当前目录。", kind::Logical, &P::noChangeDir}
        .When(&U::IsForFiles).Flags(kPropertyEndsGroup),

    Property{"字体颜色", "FontColor", "字体的颜色。", kind::Colour, &P::fontColour}.When(&U::IsForFonts),
    Property{"加粗", "FontBold", "是否为粗体。", kind::Logical, &P::bold}.When(&U::IsForFonts),
    Property{"倾斜", "FontItalic", "是否为斜体。", kind::Logical, &P::italic}.When(&U::IsForFonts),
    Property{"删除线", "StrikeOut", "是否带有删除线。", kind::Logical, &P::strikeOut}.When(&U::IsForFonts),
    Property{"下划线", "UnderLine", "是否带有下划线。", kind::Logical, &P::underline}.When(&U::IsForFonts),
    Property{"字体名称", "FontName", "字体的名称。", kind::Text, &P::fontName}.When(&U::IsForFonts),
    Property{"字体大小", "FontSize", "字体的磅数；0 表示没有指定。", kind::AtLeast(0), &P::fontSize}
        .When(&U::IsForFonts).Flags(kPropertyEndsGroup),

    Property{"帮助文件名", "HelpFileName", "帮助文件；为空时使用与程序同名的 hlp 文件。", kind::Text, &P::helpFileName}
        .When(&U::IsForHelp),
    Property{"帮助命令", "HelpCommand", "要求帮助系统做什么。",
             kind::OneOf({"显示帮助主题", "显示指定标志信息", "弹出指定标志信息", "确定帮助已显示", "显示帮助软件使用方法",
                          "退出帮助"}), &P::helpCommand}.When(&U::IsForHelp),
    Property{"帮助标志值", "HelpContext", "要显示的帮助信息的标志；0 表示帮助主题。", kind::Int, &P::helpContext}
        .When(&U::IsForHelpContext).Indented(),
}};

const CommandSet kMethods{MethodsOf{kTypeIndex}, {
    {233, "打开", "open", "显示对话框。用户确认后把结果写入各个属性并返回真。", Implemented<&U::Open>},
}};
// clang-format on

}  // namespace
}  // namespace corl
