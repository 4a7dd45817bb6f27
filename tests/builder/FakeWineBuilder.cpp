// A stand-in for the script builder as Wine runs it, built with mingw-w64: a "TWorkbookMainForm"
// whose "TPageControl" holds three "TEditorTabSheet"s, captioned "main.txt", "Миссия.txt" (set
// as Windows-1251 bytes) and "Поток" with 150 "ж" (set from UTF-8, 310 bytes of it), each with
// an edit control as the tab's editor: "{$CLEO}" and "wait 0" in the first, two lines of
// Windows-1251 Cyrillic in the second, nothing in the third; and an edit control in place of the
// builder's editor. Ctrl+N empties the edit control, Ctrl+V pastes
// the clipboard into it, Ctrl+Home moves to its start and Ctrl+S saves it.
//
// Reports on standard output, one line each: "ready" once its windows are shown, "down XX" and
// "up XX" for every key event with its virtual-key code, and on Ctrl+S "saved " and the edit
// control's text in UTF-8, with backslash, CR and LF written as \\, \r and \n.
#include <windows.h>
// <commctrl.h> needs the types of <windows.h>, so it comes after it.
#include <commctrl.h>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <utility>

namespace {

constexpr int kTabCount = 3;

LRESULT CALLBACK PageControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == TCM_GETITEMCOUNT) {
        return kTabCount;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Register(const wchar_t* className, WNDPROC procedure) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&windowClass);
}

HWND Create(const wchar_t* className, HWND parent, DWORD style, int top) {
    return CreateWindowExW(0, className, L"", style | WS_VISIBLE, 0, top, 400, 100, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

std::wstring FromCodePage(UINT codePage, const std::string& bytes) {
    std::wstring text(bytes.size(), L'\0');
    text.resize(static_cast<std::size_t>(
        MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                            static_cast<int>(text.size()))));
    return text;
}

std::string ToUtf8(const std::wstring& text) {
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                            static_cast<int>(bytes.size()), nullptr, nullptr)));
    return bytes;
}

void Report(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\n':
            escaped += "\\n";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string LongCyrillicCaption() {
    std::string caption = "Поток";
    for (int i = 0; i < 150; ++i) {
        caption += "ж";
    }
    return caption;
}

class TFakeBuilder {
public:
    TFakeBuilder() {
        const HWND main =
            Create(L"TWorkbookMainForm", nullptr, WS_OVERLAPPEDWINDOW & ~WS_THICKFRAME, 0);
        SetWindowTextW(main, L"Fake builder");
        const HWND pages = Create(L"TPageControl", main, WS_CHILD, 0);
        const std::pair<std::wstring, std::wstring> tabs[] = {
            {FromCodePage(CP_UTF8, "main.txt"), FromCodePage(CP_UTF8, "{$CLEO}\r\nwait 0")},
            {FromCodePage(1251, "\xCC\xE8\xF1\xF1\xE8\xFF.txt"),
             FromCodePage(1251, "// \xCC\xE8\xF1\xF1\xE8\xFF\r\n:\xD1\xD2\xC0\xD0\xD2\r\n")},
            {FromCodePage(CP_UTF8, LongCyrillicCaption()), std::wstring()},
        };
        for (const auto& [caption, text] : tabs) {
            const HWND sheet = Create(L"TEditorTabSheet", pages, WS_CHILD, 0);
            SetWindowTextW(sheet, caption.c_str());
            SetWindowTextW(Create(L"EDIT", sheet, WS_CHILD | ES_MULTILINE, 0), text.c_str());
        }
        editor_ = Create(L"EDIT", main, WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL, 100);
    }

    // Keys are taken here, before any window sees them, as the builder's shortcuts would be.
    void Key(const MSG& message) {
        const bool down = message.message == WM_KEYDOWN;
        const unsigned key = static_cast<unsigned>(message.wParam);
        char line[16];
        std::snprintf(line, sizeof line, "%s %02X", down ? "down" : "up", key);
        Report(line);
        if (key == VK_CONTROL) {
            control_ = down;
        } else if (down && control_) {
            Shortcut(key);
        }
    }

private:
    void Shortcut(unsigned key) {
        switch (key) {
        case 'N':
            SetWindowTextW(editor_, L"");
            break;
        case 'V':
            SendMessageW(editor_, WM_PASTE, 0, 0);
            break;
        case VK_HOME:
            SendMessageW(editor_, EM_SETSEL, 0, 0);
            break;
        case 'S':
            Report("saved " + Escaped(ToUtf8(EditorText())));
            break;
        default:
            break;
        }
    }

    std::wstring EditorText() const {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(editor_)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(editor_, text.data(), static_cast<int>(text.size()))));
        return text;
    }

    HWND editor_ = nullptr;
    bool control_ = false;
};

} // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);
    Register(L"TWorkbookMainForm", DefWindowProcW);
    Register(L"TPageControl", PageControlProc);
    Register(L"TEditorTabSheet", DefWindowProcW);
    TFakeBuilder builder;
    Report("ready");
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_KEYDOWN || message.message == WM_KEYUP) {
            builder.Key(message);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
