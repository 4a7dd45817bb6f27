// The builder's windows through the Win32 API.
#include "BuilderWindows.h"

#include <windows.h>
// <commctrl.h> needs the types of <windows.h>, so it comes after it.
#include <commctrl.h>

namespace scrivane {
namespace {

HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}
WindowHandle ToHandle(HWND window) {
    return reinterpret_cast<WindowHandle>(window);
}

class TWin32BuilderWindows final : public TBuilderWindows {
public:
    WindowHandle FindTopLevel(const char* className) override {
        // A null title matches any caption, so the class name alone decides.
        return ToHandle(FindWindowA(className, nullptr));
    }

    WindowHandle FindNextChild(WindowHandle parent, WindowHandle after,
                               const char* className) override {
        // The search starts behind `after`, so passing the previous result walks through the
        // children; a null `after` starts at the first.
        return ToHandle(FindWindowExA(ToHwnd(parent), ToHwnd(after), className, nullptr));
    }

    void BringToTop(WindowHandle window) override { BringWindowToTop(ToHwnd(window)); }

    int TabCount(WindowHandle tabControl) override {
        // The message carries no pointer, so it works across processes. The call returns only when
        // the control has answered.
        return static_cast<int>(SendMessageA(ToHwnd(tabControl), TCM_GETITEMCOUNT, 0, 0));
    }

    void ReadWindowText(WindowHandle window, std::span<char> buffer) override {
        // The size includes the closing zero: a buffer of 255 receives at most 254 bytes. For
        // kNoWindow the buffer is left as it was.
        if (window != kNoWindow) {
            GetWindowTextA(ToHwnd(window), buffer.data(), static_cast<int>(buffer.size()));
        }
    }

    void SendKey(std::uint8_t virtualKey, KeyDirection direction) override {
        const DWORD flags = direction == KeyDirection::Release ? KEYEVENTF_KEYUP : 0;
        // The key goes to whatever window has the keyboard focus, not to a given handle, so the
        // builder must be in front first.
        keybd_event(virtualKey, 0, flags, 0);
    }

    void Wait(std::chrono::milliseconds duration) override {
        Sleep(static_cast<DWORD>(duration.count()));
    }
};

} // namespace

std::unique_ptr<TBuilderWindows> MakeBuilderWindows() {
    return std::make_unique<TWin32BuilderWindows>();
}

} // namespace scrivane
