// A window and what lies around it: the system's resources, the tray, the help viewer and other libraries.
#include <gtest/gtest.h>

#include <shellapi.h>

#include <fstream>

#include "corl/services.h"
#include "platform/scope.h"
#include "support/input.h"
#include "support/pictures.h"
#include "support/probe.h"

namespace corl::test {
namespace {

// One blue pixel.
Bytes IconFile() {
    using Word16 = std::uint16_t;
    const Bytes image = Stored(40, 1, 2, Word16{1}, Word16{24}, 0, 0, 0, 0, 0, 0, 0xFF, 0);
    return Join({Stored(Word16{0}, Word16{1}, Word16{1}, 0x0101, Word16{1}, Word16{24}, image.size(), 22), image});
}

struct Resources {
    Resources() {
        // A handle is recognised by its lower half alone.
        for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle) {
            gdiObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
            if (handle % 2 == 0 && handle < 0x2000)
                userObjects += IsWindow(reinterpret_cast<HWND>(handle)) + IsMenu(reinterpret_cast<HMENU>(handle));
        }
        HANDLE heaps[64];
        for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
            for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
                heapBlocks += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
        }
    }

    int gdiObjects = 0, userObjects = 0, heapBlocks = 0;
};

TEST(WindowSurroundings, OpeningAndClosingLeaksNothing) {
    constexpr int kPasses = 20, kCacheSlack = kPasses / 2;
    Program program;
    Form& form = program.AddForm();
    form.place = {0, 0, 120, 100};
    form.AddMenuItem(0, "文件");
    FormUnit &item = form.AddMenuItem(1, "保存", 19), &edit = form.Add("编辑框"), &button = form.Add("按钮", {0, 24});
    const Block once{form.Load(),
                     Set(form["图标"], IconFile()),
                     Set(form["底图"], BmpFileOf("R")),
                     Set(form["底图方式"], 2),
                     Set(form["外形"], 3),
                     Set(item["选中"], true),
                     Set(edit["字体"]["加粗"], true),
                     Set(edit["调节器方式"], 1),
                     Set(button["图片"], BmpFileOf("G")),
                     form.Call("销毁")};
    std::vector<Resources> counts;
    const Block count = Do([&] { counts.emplace_back(); });
    ASSERT_EQ(Summary(program.Run({Repeat(3, once), count, Repeat(kPasses, once), count})), "");
    EXPECT_GT(std::min({counts[0].gdiObjects, counts[0].userObjects, counts[0].heapBlocks}), 0);
    EXPECT_LT(counts[1].gdiObjects - counts[0].gdiObjects, kCacheSlack);
    EXPECT_LT(counts[1].userObjects - counts[0].userObjects, kCacheSlack);
    EXPECT_LT(counts[1].heapBlocks - counts[0].heapBlocks, kCacheSlack);
}

TEST(WindowSurroundings, AUnitThatTakesItsWindowAlongIsThereAgainNextTime) {
    Program program;
    Form& form = program.AddForm();
    const Expr copy = program.Global(TypeNamed("按钮"));
    FormUnit& button = form.Add("按钮");
    // A copy made before the window opens counts among its stored units.
    const Expr isArmed = program.Global(kLogicalType);
    form.On("获得焦点", If(isArmed, {Set(isArmed, false), form.Call("销毁")}));
    const Outcome outcome = program.Run({Cmd("复制窗口单元", button, copy), form.Load(), copy.Call("获取焦点"),
                                         Set(isArmed, true), copy.Call("销毁"), Print(Cmd("是否已创建", form)),
                                         form.Load(), Print(Cmd("是否已创建", copy)), form.Call("销毁")});
    EXPECT_EQ(Summary(outcome), "false true");
}

// Stands in for a program that the system finds by its window class and sends its requests to.
class Listener {
public:
    struct Request {
        ULONG_PTR code;
        Bytes data;
    };

    explicit Listener(const char* className) : className_(className) {
        requests.clear();
        WNDCLASSA description{};
        description.lpfnWndProc = Procedure;
        description.lpszClassName = className;
        RegisterClassA(&description);
        window_ = CreateWindowExA(WS_EX_TOPMOST, className, "", WS_POPUP, 0, 0, 1, 1, {}, {}, {}, {});
    }
    ~Listener() { DestroyWindow(window_), UnregisterClassA(className_, nullptr); }

    static inline std::vector<Request> requests;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_COPYDATA) return DefWindowProcA(window, message, wParam, lParam);
        const auto& copied = *reinterpret_cast<COPYDATASTRUCT*>(lParam);
        requests.push_back({copied.dwData, ToBytes(ViewBytes(copied.lpData, copied.cbData))});
        return TRUE;
    }

    const char* className_;
    HWND window_;
};

TEST(WindowSurroundings, TrayIconComesChangesAndGoesWithTheWindow) {
    const Listener tray("Shell_TrayWnd");
    Program program;
    Form& form = program.AddForm();
    form.On("托盘事件", [](auto& arguments) { return Print(arguments[0]); });
    Block clicks;
    for (const int mouse : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP})
        clicks += form.Call("发送信息", 0x8064, 100, mouse);
    const Block show = form.Call("置托盘图标", IconFile(), "提示");
    const Block hide = form.Call("置托盘图标", Omitted(), Omitted());
    EXPECT_EQ(Summary(program.Run({form.Load(), show, show, clicks, hide, hide, show, form.Call("销毁")})), "1 2 3");
    std::vector<int> codes;
    for (const auto& request : tray.requests) codes.push_back(request.code);
    EXPECT_EQ(codes, (std::vector<int>{NIM_ADD, NIM_MODIFY, NIM_DELETE, NIM_ADD, NIM_DELETE}));
}

TEST(WindowSurroundings, HelpKeyOpensAnExistingFileAndTheWindowClosesIt) {
    const Listener viewer("MS_WINHELP");
    const ScratchFolder folder;
    std::ofstream(folder / "a.hlp") << "help";
    Program program;
    Form& form = program.AddForm();
    form.On("按下某键", Print("key"));
    const Outcome outcome =
        program.Run({form.Load(), Set(form["F1键打开帮助"], true), Set(form["帮助文件名"], folder / "none.hlp"),
                     Press(VK_F1), Set(form["帮助文件名"], folder / "a.hlp"), Press(VK_F1), Set(form["帮助标志值"], 7),
                     Press(VK_F1), form.Call("销毁")});
    EXPECT_EQ(Summary(outcome), "\"key\"");
    std::vector<std::pair<int, int>> commands;
    for (const auto& request : viewer.requests)
        commands.emplace_back(LoadAs<WORD>(&request.data[2]), LoadAs<int>(&request.data[4]));
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{HELP_FINDER, 0}, {HELP_CONTEXT, 7}, {HELP_QUIT, 0}}));
}

// A unit type for the probe. Its object is no address, so a host that looks into it crashes.
namespace gadget {

constexpr int kValueProperty = kCommonPropertyCount + 1;

UnitRef ref;
int value, created;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) Probe().host(SvcUnitDestroyed, ref.windowId, ref.unitId);
    if (message == WM_LBUTTONUP) {
        UnitEventRecord event{ref};
        Probe().host(SvcRaiseEvent, reinterpret_cast<Word>(&event), 0);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void* CORL_CALL Create(const void* block, int, std::uint32_t style, HWND parent, unsigned id, HMENU, int x, int y,
                       int cx, int cy, Id windowId, Id unitId, HWND, int) {
    ref = {windowId, unitId};
    value = LoadAs<int>(block);
    const HWND window =
        CreateWindowA("STATIC", "", style | WS_CHILD, x, y, cx, cy, parent, reinterpret_cast<HMENU>(id), {}, {});
    SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG>(Procedure));
    return reinterpret_cast<void*>(++created);
}

int CORL_CALL Write(void*, int, const UnitPropertyValue* wanted, std::uint32_t*) { return value = wanted->number, 1; }
int CORL_CALL Read(void*, int, UnitPropertyValue* out) { return out->number = value, 1; }
void* CORL_CALL Save(void*) { return MakeGlobalBlock(Stored(value)).Release(); }

void* CORL_CALL Interface(int operation) {
    switch (operation) {
    case kUnitCreate: return reinterpret_cast<void*>(Create);
    case kUnitSetProperty: return reinterpret_cast<void*>(Write);
    case kUnitSaveProperties: return reinterpret_cast<void*>(Save);
    case kUnitGetProperty: return reinterpret_cast<void*>(Read);
    default: return nullptr;
    }
}

// Keeps the key K for itself.
int CORL_CALL Notify(int code, Word p1, Word p2) {
    if (code == kNoticeHostCallback) Probe().host = reinterpret_cast<HostFunc>(p1);
    return code == kNoticePreTranslate && std::cmp_equal(p1, created) && reinterpret_cast<MSG*>(p2)->wParam == 'K';
}

}  // namespace gadget

TEST(WindowSurroundings, AnotherLibrarysUnitLivesOnAWindow) {
    std::vector<PropertyDesc> properties(Description().dataTypes[0].properties,
                                         Description().dataTypes[0].properties + kCommonPropertyCount);
    properties.push_back({"值", "", "", PropertyType::Int, 0, nullptr});
    const EventDesc clicked{"被单击", "", 0, 0, nullptr};
    DataTypeDesc type{};
    type.name = "部件", type.state = kTypeUnit, type.unitInterface = gadget::Interface;
    type.eventCount = 1, type.events = &clicked;
    type.propertyCount = properties.size(), type.properties = properties.data();
    LibInf library = *Probe().description;
    library.dataTypes = &type, library.notify = gadget::Notify;
    const ScopedValue described(*Probe().description, library);

    Program program;
    Form& form = program.AddForm();
    FormUnit& group = form.Add("分组框", {10, 10, 200, 100});
    FormUnit& unit = form.Add(LibraryType(kProbeLibrary, 0), {20, 30}).Inside(group).WithBlock(Stored(5));
    unit.On(0, form.AddSub().Body(Print("clicked")));
    unit.On("按下某键", [](auto& arguments) { return Print(arguments[0]); });
    const Expr value = unit.Member(gadget::kValueProperty), left = unit.Member(1);
    const Block once{form.Load(), Print(value), Set(value, 6), Print(value, left),
                     Click(unit), Press('K'),   Press('A'),    form.Call("销毁")};
    EXPECT_EQ(Summary(program.Run({once, once})), R"(5 6 20 "clicked" 65 5 6 20 "clicked" 65)");
    EXPECT_EQ(gadget::created, 4);
}

}  // namespace
}  // namespace corl::test
