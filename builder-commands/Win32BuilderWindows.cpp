// The builder's windows through the Win32 API.
#include "BuilderWindows.h"

#include <windows.h>
// <commctrl.h> needs the types of <windows.h>, so it comes after it.
#include <algorithm>
#include <commctrl.h>
#include <string>

namespace scrivane {
namespace {

constexpr auto kAnswerTimeoutMs = static_cast<UINT>(kWindowAnswerTimeout.count());

HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}
WindowHandle ToHandle(HWND window) {
    return reinterpret_cast<WindowHandle>(window);
}

class TWin32BuilderWindows final : public TBuilderWindows {
public:
    WindowHandle FindTopLevel(const char* className) override {
        // The null title matches any caption, so the class name alone decides.
        return ToHandle(FindWindowA(className, nullptr));
    }

    WindowHandle FindNextChild(WindowHandle parent, WindowHandle after,
                               const char* className) override {
        return ToHandle(FindWindowExA(ToHwnd(parent), ToHwnd(after), className, nullptr));
    }

    void BringToTop(WindowHandle window) override { BringWindowToTop(ToHwnd(window)); }

    int TabCount(WindowHandle tabControl) override {
        // The count comes back as the message's result, with no buffer to share, so asking a
        // window of another process works.
        return static_cast<int>(SendMessageA(ToHwnd(tabControl), TCM_GETITEMCOUNT, 0, 0));
    }

    void ReadWindowText(WindowHandle window, std::span<char> buffer) override {
        if (window != kNoWindow) {
            // The size passed includes the closing zero, which GetWindowTextA writes even when it
            // has to cut the text.
            GetWindowTextA(ToHwnd(window), buffer.data(), static_cast<int>(buffer.size()));
        }
    }

    // SendMessage, as GetWindowText asks a window of another program nothing and gives its
    // caption instead.
    std::string ReadWholeText(WindowHandle window) override {
        // The length leaves out the closing zero. It is 0 for an empty text as well as for a
        // window that gave no answer.
        const std::size_t length = window == kNoWindow ? 0 : Ask(window, WM_GETTEXTLENGTH, 0, 0);
        if (length == 0) {
            return {};
        }
        // WM_GETTEXT's size counts the closing zero, hence one byte more: a length of 5 asks with
        // 6, gets 5 back and is cut to 5.
        std::string text(length + 1, '\0');
        const std::size_t copied =
            Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
        // The text can change between the two messages, so the number copied decides, and the
        // closing zero is never kept. A second message without an answer gives 0 and so an empty
        // text.
        text.resize(std::min(copied, length));
        return text;
    }

    void SendKey(std::uint8_t virtualKey, KeyDirection direction) override {
        const DWORD flags = direction == KeyDirection::Release ? KEYEVENTF_KEYUP : 0;
        keybd_event(virtualKey, 0, flags, 0);
    }

    void Wait(std::chrono::milliseconds duration) override {
        Sleep(static_cast<DWORD>(duration.count()));
    }

private:
    // The answer, or 0 when the window gave none in time.
    static std::size_t Ask(WindowHandle window, UINT message, WPARAM wParam, LPARAM lParam) {
        // SendMessageTimeoutA's own result only tells whether the window answered; the answer
        // itself arrives here. An answer of 0 and a missing one look alike to the caller.
        DWORD_PTR answer = 0;
        return SendMessageTimeoutA(ToHwnd(window), message, wParam, lParam, SMTO_ABORTIFHUNG,
                                   kAnswerTimeoutMs, &answer) == 0
                   ? 0
                   : answer;
    }
};

} // namespace

std::unique_ptr<TBuilderWindows> MakeBuilderWindows() {
    return std::make_unique<TWin32BuilderWindows>();
}

} // namespace scrivane
