// A development environment that ends as soon as a wizard asks it something.
#include <windows.h>

int main() {
    constexpr DWORD kPatience = 60'000;
    WNDCLASSA description{};
    description.lpfnWndProc = DefWindowProcA;
    description.lpszClassName = "HMainFrame";
    RegisterClassA(&description);
    const HANDLE asked = CreateEventA(nullptr, FALSE, FALSE, "H_WEVT1");
    CreateEventA(nullptr, FALSE, FALSE, "H_WEVT2");
    CreateWindowA(description.lpszClassName, "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return WaitForSingleObject(asked, kPatience);
}
