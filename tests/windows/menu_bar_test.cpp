// The menu bar of a window in the designer, driven by the real mouse and keyboard.
#include "windows/menu_bar/menu_bar.h"

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "support/input.h"

namespace corl::test {
namespace {

constexpr UINT kAskHeight = 0x8385, kSetMenu = 0x8386, kRaise = 0x8387, kCommandChosen = 0x83FC;
constexpr const char* kTitles[] = {"文件(&F)", "&View", "帮助(&H)"};

// Each popup holds two commands, numbered from 20000; the last popup then a further one.
HMENU MakeMenu() {
    const HMENU menu = CreateMenu(), inner = CreatePopupMenu();
    AppendMenuA(inner, 0, 20006, "inner");
    for (int id = 20000; const char* title : kTitles) {
        const HMENU popup = CreatePopupMenu();
        for (const char* text : {"第一项", "&Very last"}) AppendMenuA(popup, 0, id++, text);
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), title);
    }
    AppendMenuA(GetSubMenu(menu, 2), MF_POPUP, reinterpret_cast<UINT_PTR>(inner), "more");
    return menu;
}

// Runs each step from whichever message loop is running, once the input of the step before has been handled.
void Script(std::vector<std::function<void()>> steps) {
    std::size_t next = 0;
    steps.push_back([] { EndMenu(), ReleaseCapture(); });  // so that a failed script ends too
    std::function<void()> advance = [&] {
        SCOPED_TRACE(testing::Message() << "step " << next);
        steps[next]();
        if (++next < steps.size()) Later(advance, 80);
    };
    Later(advance, 80);
    for (MSG message; next < steps.size();) PumpMessage(message);
}

struct Recorder : CSubclassWnd {
    LRESULT WindowProc(const Message& message) override {
        if (message.id == kCommandChosen) seen.push_back(message.wParam);
        return Default(message);
    }
    std::vector<int> seen;
};

class DesignMenuBar : public testing::Test {
protected:
    DesignMenuBar() {
        commands.HookWindow(form.designer);
        MoveMouse(frame, {200, 150});
        SetForegroundWindow(form.designer);
        SetFocus(frame);
        SendMessageA(frame, kSetMenu, reinterpret_cast<WPARAM>(menu), 0);
    }

    int DockedHeight() const { return SendMessageA(frame, kAskHeight, 0, 0); }

    // Of one row: each title is its text and 10 pixels wide.
    static int LeftOf(int title) {
        const MenuBarLook look;
        const ClientDc dc;
        const Selected font(dc, look.font);
        int left = 3;
        for (int i = 0; i < title; ++i) {
            RECT text{};
            DrawTextA(dc, kTitles[i], -1, &text, DT_CALCRECT | DT_SINGLELINE);
            left += text.right + 10;
        }
        return left;
    }
    static POINT On(int title) { return {LeftOf(title) + 8, 8}; }

    // For each title "^" when it is raised, "v" when pushed, or "-"; then the number of open popups.
    std::string Looks() const {
        std::string looks;
        for (int title = 0; title < 3; ++title) {
            const COLORREF edge = PixelAt(bar, LeftOf(title) + 4, 2);
            looks += edge == GetSysColor(COLOR_BTNFACE) ? '-' : edge == GetSysColor(COLOR_BTNSHADOW) ? 'v' : '^';
        }
        int popups = 0;
        for (HWND popup = nullptr; (popup = FindWindowExA(nullptr, popup, "#32768", nullptr));) {
            popups += IsWindowVisible(popup);
        }
        return looks + std::to_string(popups);
    }

    using Step = std::function<void()>;
    Step Sees(std::string looks) const {
        return [=, this] { EXPECT_EQ(Looks(), looks); };
    }
    static Step Keys(std::vector<int> keys) {
        return [=] { SendKeys(keys); };
    }
    Step MovesTo(POINT point) const {
        return [=, this] { MoveMouse(bar, point); };
    }
    Step Clicks(POINT point, int clicks = 1) const {
        return [=, this] { SendClick(bar, point, clicks); };
    }

    DesignedUnit form{"窗口", {}, {10, 10, 320, 220}};
    const HWND frame = form.Handle(), dockBar = GetDlgItem(frame, 0xE81B), bar = GetDlgItem(dockBar, 0xE804);
    const HMENU menu = MakeMenu();
    Recorder commands;
};

TEST_F(DesignMenuBar, ShowsWrapsHidesAndOwnsItsMenu) {
    EXPECT_EQ(SendMessageA(DesignedUnit("窗口").Handle(), kAskHeight, 0, 0), 0);
    EXPECT_EQ(WindowText(bar), "菜单条");
    const int oneRow = DockedHeight();
    EXPECT_EQ(oneRow, MenuBarLook().ItemHeight() + 4);
    MoveWindow(frame, 10, 10, LeftOf(3), 220, TRUE);
    EXPECT_EQ(DockedHeight(), 2 * oneRow - 4);
    EXPECT_EQ(Width(WindowRect(bar)), LeftOf(3));

    PlaceAfter(CreateWindowA("button", "", WS_CHILD, 0, 0, 9, 9, frame, nullptr, nullptr, nullptr), HWND_TOP);
    SendMessageA(frame, kRaise, 0, 0);
    EXPECT_EQ(GetTopWindow(frame), dockBar);

    SendMessageA(frame, kSetMenu, 0, 0);
    EXPECT_EQ(DockedHeight(), 0);
    const HMENU second = MakeMenu();
    SendMessageA(frame, kSetMenu, reinterpret_cast<WPARAM>(second), 0);
    EXPECT_FALSE(IsMenu(menu));
    DestroyWindow(bar);
    EXPECT_FALSE(IsMenu(second));
    EXPECT_EQ(DockedHeight(), 0);
}

TEST_F(DesignMenuBar, FollowsTheMouse) {
    const Step waits = [] {};
    // clang-format off
    Script({MovesTo(On(1)), Sees("-^-0"),
            MovesTo({200, 100}), waits, waits, waits, waits, Sees("---0"),
            Clicks(On(0)), Sees("v--1"),
            MovesTo(On(1)), Sees("-v-1"),
            [&] { SaveScreenshot(form.designer, "menu_bar_popup"); },
            Clicks(On(1)), Sees("-^-0"),
            Clicks(On(2)), Clicks({On(2).x, DockedHeight() + 10}), Sees("---0")});
    // clang-format on
    EXPECT_EQ(commands.seen, std::vector{20004});
}

TEST_F(DesignMenuBar, FollowsTheKeyboard) {
    // clang-format off
    Script({Keys({VK_MENU}), Sees("^--0"),
            Keys({VK_LEFT}), Keys({'Q'}), Sees("--^0"),
            Keys({VK_RIGHT}), Keys({VK_RIGHT}), Keys({VK_SPACE}), Sees("-v-1"),
            Keys({VK_RIGHT}), Sees("--v1"),
            Keys({VK_UP}), Keys({VK_RIGHT}), Sees("--v2"),
            Keys({VK_LEFT}), Sees("--v1"),
            Keys({VK_ESCAPE}), Sees("---0"),
            Keys({VK_MENU}), Keys({VK_ESCAPE}), Sees("---0"),
            Keys({VK_MENU, 'V'}), Sees("-v-1"),  // the letter must not choose in the popup too
            Keys({VK_MENU}), Sees("---0"),
            Keys({VK_MENU}), Keys({'F'}), Keys({'V'}), Sees("---0")});
    // clang-format on
    EXPECT_EQ(commands.seen, std::vector{20001});
}

TEST_F(DesignMenuBar, FloatsResizesAndIsDraggedBack) {
    const int oneRow = DockedHeight();
    const auto floating = [&] { return GetAncestor(bar, GA_ROOT); };
    const Step grabsCaption = [&] {
        MoveMouse(bar, {20, -8});
        SendMouse(MOUSEEVENTF_LEFTDOWN);
    };
    const Step releases = [] { SendMouse(MOUSEEVENTF_LEFTUP); };
    const auto dragsTo = [&](POINT point) { return [=, this] { MoveMouse(frame, point); }; };

    Script(
        {Clicks({LeftOf(3) + 20, 8}, 2), [] { SetDoubleClickTime(1); }, grabsCaption, dragsTo({100, 100}), releases});
    ASSERT_NE(floating(), form.designer);
    EXPECT_EQ(DockedHeight(), 0);
    EXPECT_EQ(Width(WindowRect(bar)), LeftOf(3) + 3);
    EXPECT_GT(WindowRect(bar).top, WindowRect(frame).top + 100);
    EXPECT_TRUE(GetMenuState(GetSystemMenu(floating(), FALSE), SC_CLOSE, 0) & MF_GRAYED);

    Script({[&] {
                MoveMouse(bar, {Width(WindowRect(bar)) + 1, 8});
                SendMouse(MOUSEEVENTF_LEFTDOWN);
            },
            MovesTo({LeftOf(2) + 20, 8}), MovesTo({LeftOf(2) + 10, 8}), releases});
    EXPECT_EQ(Height(WindowRect(bar)), 2 * oneRow - 4);
    SaveScreenshot(floating(), "menu_bar_floating");

    Script({grabsCaption, dragsTo({100, -3}), Keys({VK_ESCAPE}), releases, [&] { EXPECT_EQ(DockedHeight(), 0); },
            grabsCaption, dragsTo({100, -3}), releases});
    EXPECT_EQ(GetParent(bar), dockBar);
    EXPECT_EQ(DockedHeight(), oneRow);

    SendMessageA(bar, WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(Height(WindowRect(bar)), 2 * oneRow - 4);
    const HWND lastFloating = floating();
    DestroyWindow(frame);
    EXPECT_FALSE(IsWindow(lastFloating));
    EXPECT_FALSE(IsMenu(menu));
}

TEST_F(DesignMenuBar, SurvivesChangesWhileAPopupIsOpen) {
    Script({Clicks(On(2)), [&] { SendMessageA(frame, kSetMenu, reinterpret_cast<WPARAM>(MakeMenu()), 0); },
            Sees("---0"), Clicks(On(0)), Sees("v--1"), [&] { DestroyWindow(frame); }});
    EXPECT_FALSE(IsWindow(bar));
}

// No window of a program is an MDI frame, so this makes its own bar.
TEST(MdiMenuBar, ListsTheChildrenAndServesAMaximisedOne) {
    WNDCLASSA childClass{};
    childClass.lpfnWndProc = DefMDIChildProcA;
    childClass.lpszClassName = "child";
    RegisterClassA(&childClass);
    Window frame;
    frame.Create({.className = PlainWindowClass(), .style = WS_POPUP | WS_VISIBLE, .rect = {0, 0, 400, 300}});
    CLIENTCREATESTRUCT setUp{nullptr, 0xFF00};
    const HWND client = CreateWindowA("MDIClient", "", WS_CHILD | WS_VISIBLE, 0, 60, 400, 240, frame.Handle(), nullptr,
                                      nullptr, &setUp);
    const HWND bar = CMenuBar::CreateFor(frame.Handle())->Handle();
    const Menu menu(MakeMenu());
    const HMENU windowMenu = GetSubMenu(menu, 1);
    SendMessageA(client, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu.Get()), reinterpret_cast<LPARAM>(windowMenu));
    HWND child = nullptr;
    for (const char* title : {"a", "b"}) child = CreateMDIWindowA("child", title, 0, 0, 0, 99, 99, client, nullptr, 0);

    for (int times = 0; times < 2; ++times) frame.Send(WM_INITMENUPOPUP, windowMenu);
    char text[16] = "";
    GetMenuStringA(windowMenu, 0xFF01, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&2  b");
    EXPECT_EQ(GetMenuItemCount(windowMenu), 5);
    EXPECT_EQ(GetMenuState(windowMenu, 0xFF01, MF_BYCOMMAND), UINT{MF_CHECKED});

    ShowWindow(child, SW_MAXIMIZE);
    SendMessageA(client, WM_PAINT, 0, 0);
    Script({[&] { SendClick(bar, POINT{388, 10}); }});
    EXPECT_FALSE(IsWindow(child));
    frame.Destroy();
    EXPECT_TRUE(IsMenu(menu));
}

TEST(Subclassing, HooksComeAndGoInAnyOrder) {
    struct Digit : CSubclassWnd {
        explicit Digit(int value) : digit(value) {}
        LRESULT WindowProc(const Message& message) override {
            return message.id == WM_APP ? 10 * Default(message) + digit : Default(message);
        }
        int digit;
    } first(1), second(2), third(3);
    Window window;
    window.Create({.className = PlainWindowClass()});
    const LONG own = GetWindowLongA(window.Handle(), GWL_WNDPROC);
    for (Digit* hook : {&first, &second, &third}) hook->HookWindow(window.Handle());
    EXPECT_EQ(window.Send(WM_APP), 123);
    first.HookWindow(nullptr);
    EXPECT_EQ(window.Send(WM_APP), 23);
    third.HookWindow(nullptr);
    second.HookWindow(nullptr);
    EXPECT_EQ(GetWindowLongA(window.Handle(), GWL_WNDPROC), own);

    for (Digit* hook : {&first, &second}) hook->HookWindow(window.Handle());
    window.Destroy();
    EXPECT_FALSE(window.IsAlive() || first.HookedWindow() || second.HookedWindow());
}

}  // namespace
}  // namespace corl::test
