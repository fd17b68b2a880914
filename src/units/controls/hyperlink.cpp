// 超级链接框: a text that opens an e-mail or Internet address.
#include <windows.h>

#include <shellapi.h>
#include <windowsx.h>

#include "frame/command.h"
#include "frame/unit_type.h"

namespace corl {
namespace {

constexpr int kTypeIndex = 28;
constexpr int kHandCursor = 1032;
// ShellExecuteA and WinExec both report success with a value above this one.
constexpr UINT_PTR kLastLaunchError = 32;

// Reads the default value of a key under HKEY_CLASSES_ROOT. The first call asks for the size, the
// second fills the buffer; if either fails there is no value. Returning c_str() cuts the string at
// its terminator, which the size includes.
std::optional<std::string> ClassesValue(const std::string& key) {
    LONG size = 0;
    if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    std::string value(size, '\0');
    if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), value.data(), &size) != ERROR_SUCCESS) return std::nullopt;
    return value.c_str();
}

// Stays one argument whatever it holds. Backslashes at its end would escape the closing quote unless doubled.
std::string Quoted(std::string_view target) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    while (!target.empty()) {
        // Goes by whole characters, since the second byte of a double-byte character can have the
        // value of a backslash and must not be counted as one.
        const std::string_view character = target.substr(0, CharSize(target, 0));
        target.remove_prefix(character.size());
        for (const char byte : character) quoted += byte == '"' ? std::string("%22") : std::string(1, byte);
        backslashes = character == "\\" ? backslashes + 1 : 0;
    }
    return quoted.append(backslashes, '\\') + '"';
}

bool OpenInBrowser(const std::string& target, int showCommand) {
    if (target.starts_with('-') || target.starts_with('/')) return false;  // the browser would take it for an option
    // Two steps through the registry: .htm names a file type, and that type's key holds the
    // command that opens it.
    const std::optional<std::string> fileType = ClassesValue(".htm");
    const std::optional<std::string> command =
        fileType ? ClassesValue(*fileType + "\\shell\\open\\command") : std::nullopt;
    if (!command || command->empty()) return false;
    const std::size_t quoted = command->find("\"%1\"");
    // Keeps what stands before the placeholder, quoted or bare, and drops the rest: from b.exe -u
    // "%1" -x remains b.exe -u and a space. With no placeholder, find gives npos and the whole
    // command is kept.
    const std::string browser = command->substr(0, quoted != std::string::npos ? quoted : command->find("%1"));
    return WinExec((browser + ' ' + Quoted(target)).c_str(), showCommand) > kLastLaunchError;
}

struct CHyperLinkerProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        // There is one layout so far, so the version returned is not needed. Reordering the fields
        // below would misread stored data.
        archive.Version(1);
        archive(isUrl, textColour, visitedColour, hotColour, backColour, border, font, caption, email, url);
    }

    int isUrl = false, border = 0;
    COLORREF textColour = RGB(0, 0, 255), visitedColour = RGB(128, 0, 0), hotColour = GetSysColor(COLOR_HIGHLIGHT);
    COLORREF backColour = kDefaultColour;
    Bytes font;
    std::string caption, email, url;
};

// A click or the goto command opens the address through OpenLink. isHot_ and isVisited_ affect
// nothing but the text colour chosen in Paint.
class CHyperLinkerUnit : public UnitWith<CHyperLinkerProperties> {
public:
    bool IsEmail() const { return !props.isUrl; }
    bool IsUrl() const { return props.isUrl; }

    // Drops the result and leaves isVisited_ as it is; the visited colour follows clicks alone.
    void Goto() { OpenLink(SW_SHOW); }

private:
    const std::string& Address() const { return IsUrl() ? props.url : props.email; }

    // Tries the system's handler for the address first and starts the browser directly if that
    // fails. An empty address counts as not opened, so a click on it does not mark the link as
    // visited.
    bool OpenLink(int showCommand) {
        if (Address().empty()) return false;
        const std::string target = (IsUrl() ? "" : "mailto:") + Address();
        const HINSTANCE result = ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, showCommand);
        return reinterpret_cast<UINT_PTR>(result) > kLastLaunchError || OpenInBrowser(target, showCommand);
    }

    bool CreateUnit(const UnitCreation& creation) override {
        const HCURSOR hand = LoadCursorA(ThisModule(), MAKEINTRESOURCEA(kHandCursor));
        return CreateControl(creation, PlainWindowClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, nullptr, hand), 0,
                             props.caption);
    }

    void Paint() {
        const PaintDc dc(Handle());
        FillSolid(dc, dc.ClipBox(), ResolveColour(props.backColour));
        SetBkMode(dc, TRANSPARENT);
        // Hot goes before visited, so a visited link still lights up under the mouse.
        SetTextColor(dc, isHot_ ? props.hotColour : isVisited_ ? props.visitedColour : props.textColour);
        const Selected withFont(dc, UnitFont());
        const std::string caption = Text();
        // An empty caption falls back to the bare address, without the mailto: prefix that
        // OpenLink adds.
        RECT client = ClientRect();
        DrawTextA(dc, (caption.empty() ? Address() : caption).c_str(), -1, &client,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    }

    // The capture is what tells the link that the mouse has left.
    void OnMouseMove(POINT point) {
        const RECT client = ClientRect();
        // A link that is not hot becomes hot on any move, as without the capture moves arrive just
        // from over the window. Once hot, it also gets moves from outside and the rectangle
        // decides: in a client area 100 wide, a move at x = 120 ends the hot state.
        const bool isHot = !isHot_ || PtInRect(&client, point);
        if (std::exchange(isHot_, isHot) != isHot) RepaintWithoutErasing();
        if (!isHot) {
            ReleaseCapture();
        } else if (GetCapture() != Handle()) {
            // Checked on each move while hot, so a capture lost in the meantime is taken again.
            SetCapture(Handle());
        }
    }

    LRESULT OnMessage(const Message& message) override {
        switch (message.id) {
        case WM_PAINT: Paint(); return 0;
        case WM_MOUSEMOVE: OnMouseMove({GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)}); return 0;
        // Assigned, not just set: a click that opens nothing takes the visited colour away again.
        // The fall-through repaints in the new colour and still passes the click to Unit.
        case WM_LBUTTONDOWN: isVisited_ = OpenLink(SW_SHOW); [[fallthrough]];
        case WM_SETTEXT:
        // The base class must get the new text or font as well, hence no return here.
        case WM_SETFONT: RepaintWithoutErasing(); [[fallthrough]];
        default: return Unit::OnMessage(message);
        }
    }

    bool isHot_ = false, isVisited_ = false;
};

using Record = CHyperLinkerProperties;

const UnitType kHyperLinker{
    Of<CHyperLinkerUnit>,
    {kTypeIndex, "超级链接框", "HyperLinker", "单击后打开一个电子信箱地址或 Internet 地址。", kTypeUnit | kTypeNoFocus,
     1024},
    {
        CaptionProperty(&Record::caption),
        Property{"类型", "type", "所链接的是哪一种地址。", kind::OneOf({"电子信箱地址", "Internet地址"}),
                 &Record::isUrl}
            .Repaints(),
        Property{"电子信箱地址", "email", "收信人的地址；标题为空时显示它。", kind::Text, &Record::email}
            .Repaints()
            .When(&CHyperLinkerUnit::IsEmail)
            .Indented(),
        Property{"Internet地址", "url", "要打开的网址；标题为空时显示它。", kind::Text, &Record::url}
            .Repaints()
            .When(&CHyperLinkerUnit::IsUrl)
            .Indented(),
        TextColourProperty(&Record::textColour),
        Property{"访问后的颜色", "VisitedColor", "链接被单击打开之后文字的颜色。", kind::Colour, &Record::visitedColour}
            .Repaints(),
        Property{"热点颜色", "HotColor", "鼠标停在链接上时文字的颜色。", kind::Colour, &Record::hotColour}.Repaints(),
        BackColourProperty(&Record::backColour),
        BorderProperty(&Record::border),
        FontProperty(&Record::font),
    }};

// The command finds its unit type through kTypeIndex, which must stay the index given in
// kHyperLinker.
const CommandSet kMethods{MethodsOf{kTypeIndex},
                          {{429, "跳转", "goto", "打开所链接的地址", Implemented<&CHyperLinkerUnit::Goto>}}};

}  // namespace
}  // namespace corl
