#include "Utf8BuilderWindows.h"

#include <algorithm>
#include <string>
#include <windows.h>

namespace scrivane::bridge {
namespace {

std::string ToUtf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

// The longest start of `utf8` of at most `limit` bytes that ends on a whole character.
std::size_t WholeCharactersWithin(const std::string& utf8, std::size_t limit) {
    if (utf8.size() <= limit) {
        return utf8.size();
    }
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0U) == 0x80U) {
        --end;
    }
    return end;
}

// Everything but the window texts is the Win32 backend's own work.
class TUtf8BuilderWindows final : public TBuilderWindows {
public:
    WindowHandle FindTopLevel(const char* className) override {
        return windows_->FindTopLevel(className);
    }
    WindowHandle FindNextChild(WindowHandle parent, WindowHandle after,
                               const char* className) override {
        return windows_->FindNextChild(parent, after, className);
    }
    void BringToTop(WindowHandle window) override { windows_->BringToTop(window); }
    int TabCount(WindowHandle tabControl) override { return windows_->TabCount(tabControl); }
    void SendKey(std::uint8_t virtualKey, KeyDirection direction) override {
        windows_->SendKey(virtualKey, direction);
    }
    void Wait(std::chrono::milliseconds duration) override { windows_->Wait(duration); }

    // The same cut as GetWindowTextA's, in UTF-8 bytes and never inside a character.
    void ReadWindowText(WindowHandle window, std::span<char> buffer) override {
        if (window == kNoWindow || buffer.empty()) {
            return;
        }
        const HWND handle = reinterpret_cast<HWND>(window);
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
        const std::string utf8 = ToUtf8(text);
        const std::size_t length = WholeCharactersWithin(utf8, buffer.size() - 1);
        std::copy_n(utf8.begin(), length, buffer.begin());
        buffer[length] = '\0';
    }

    // The Unicode messages: Wine turns an ANSI window's text into Unicode in the builder's own code
    // page, whatever this program's is.
    std::string ReadWholeText(WindowHandle window) override {
        const HWND handle = reinterpret_cast<HWND>(window);
        const std::size_t length = window == kNoWindow ? 0 : Ask(handle, WM_GETTEXTLENGTH, 0, 0);
        if (length == 0) {
            return {};
        }
        std::wstring text(length + 1, L'\0');
        const std::size_t copied =
            Ask(handle, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
        text.resize(std::min(copied, length));
        return ToUtf8(text);
    }

private:
    // The answer, or 0 when the window gave none in time.
    static std::size_t Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        DWORD_PTR answer = 0;
        const auto timeout = static_cast<UINT>(kWindowAnswerTimeout.count());
        return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, timeout,
                                   &answer) == 0
                   ? 0
                   : answer;
    }

    std::unique_ptr<TBuilderWindows> windows_ = MakeBuilderWindows();
};

} // namespace

std::unique_ptr<TBuilderWindows> MakeUtf8BuilderWindows() {
    return std::make_unique<TUtf8BuilderWindows>();
}

} // namespace scrivane::bridge
