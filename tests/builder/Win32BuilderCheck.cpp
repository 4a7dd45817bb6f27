// The commands through the Win32 API against builder windows that this program makes itself:
// a "TWorkbookMainForm" that records the keys it receives, a "TPageControl" that answers the tab
// count, and "TEditorTabSheet" children with known captions, each with an edit control. Prints one
// line per check and a closing "N passed, N failed"; the exit code is the number of failures.
#include "BuilderCommands.h"

#include <windows.h>
// <commctrl.h> needs the types of <windows.h>, so it comes after it.
#include <commctrl.h>
#include <cstdio>
#include <string>
#include <vector>

using namespace scrivane;

namespace {

// Filled by MainProc while messages are dispatched and never cleared, so its size is a total since
// the program began.
std::vector<std::string> g_keys;
std::vector<std::string> g_otherKeys;
int g_tabCount = 0;
int g_passed = 0;
int g_failed = 0;

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN || message == WM_KEYUP) {
        char line[16];
        std::snprintf(line, sizeof line, "%s %02X", message == WM_KEYDOWN ? "down" : "up",
                      static_cast<unsigned>(wParam));
        g_keys.emplace_back(line);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// This program's own window, which holds the focus when the hand-over begins.
LRESULT CALLBACK OtherProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN || message == WM_KEYUP) {
        // Only the number of entries is checked, so the text does not name the key.
        g_otherKeys.emplace_back("key");
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK PagesProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == TCM_GETITEMCOUNT) {
        // The answer does not depend on the tab windows that exist, which lets a check claim more
        // tabs than there are.
        return g_tabCount;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void Register(const char* className, WNDPROC procedure) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
}

HWND Create(const char* className, const std::string& caption, HWND parent) {
    const DWORD style =
        parent == nullptr ? WS_OVERLAPPEDWINDOW | WS_VISIBLE : WS_CHILD | WS_VISIBLE;
    return CreateWindowExA(0, className, caption.c_str(), style, 0, 0, 300, 200, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

class TRecordedClipboard final : public TClipboardText {
public:
    // The texts are kept in order of arrival, so the last one belongs to the latest hand-over.
    void SetText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

void PumpMessagesUntil(std::size_t keyCount) {
    const DWORD start = GetTickCount();
    // The count is the total in g_keys, not the number of new events. After five seconds the wait
    // ends without a message, and the comparison that follows shows which keys did not come. The
    // unsigned subtraction stays right when the tick counter wraps round.
    while (g_keys.size() < keyCount && GetTickCount() - start < 5000) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

// Both values must have the same type for T to be deduced, which is why callers spell out
// std::string and std::size_t{0}.
template <typename T>
void Check(const char* what, const T& actual, const T& expected) {
    const bool same = actual == expected;
    (same ? g_passed : g_failed) += 1;
    std::printf("%s: %s\n", same ? "ok" : "FAILED", what);
}

std::vector<std::string> ExpectedKeys() {
    std::vector<std::string> keys;
    // The codes are N, V, Home and S, each pressed while Ctrl is held. Four chords of four events
    // make the 16 that the hand-over check waits for; the first is "down 11", "down 4E", "up 4E",
    // "up 11".
    for (const char* key : {"4E", "56", "24", "53"}) {
        for (const std::string& event : {std::string("down 11"), "down " + std::string(key),
                                         "up " + std::string(key), std::string("up 11")}) {
            keys.push_back(event);
        }
    }
    return keys;
}

} // namespace

int main() {
    Register(kBuilderMainClass, MainProc);
    Register(kBuilderTabControlClass, PagesProc);
    // The default procedure is enough for a tab, which only has to hold its caption and its
    // children.
    Register(kBuilderEditorTabClass, DefWindowProcA);
    Register("TForm1", OtherProc);
    const std::vector<std::string> captions{"main.txt", std::string(300, 'x'), "cleo.txt"};

    TRecordedClipboard clipboard;
    const std::unique_ptr<TBuilderWindows> windows = MakeBuilderWindows();
    // This has to run before the main window is created below, as it checks the case without a
    // builder. The lines are joined by CR LF with none after the last.
    CopyToBuilder({"a", "b"}, clipboard, *windows);
    Check("no builder: the text is on the clipboard", clipboard.texts,
          std::vector<std::string>{"a\r\nb"});
    Check("no builder: the menu is empty", ListBuilderTabs(*windows).size(), std::size_t{0});

    const HWND mainWindow = Create(kBuilderMainClass, "Fake builder", nullptr);
    const HWND pages = Create(kBuilderTabControlClass, "", mainWindow);
    for (const std::string& caption : captions) {
        // A caption given to an edit control becomes its text. Only the first tab gets any, so the
        // others can serve as tabs without text.
        Create("EDIT", caption == "main.txt" ? "{$CLEO}\r\nwait 0" : "",
               Create(kBuilderEditorTabClass, caption, pages));
    }
    PumpMessagesUntil(0);

    g_tabCount = 3;
    // The caption of 300 characters comes back cut: 254 characters and the closing zero fill 255
    // bytes.
    const std::vector<std::string> expected{"main.txt", std::string(254, 'x'), "cleo.txt"};
    Check("three tabs", ListBuilderTabs(*windows), expected);
    // The repeated call shows that a listing does not depend on where the one before it stopped.
    Check("three tabs again", ListBuilderTabs(*windows), expected);
    // The fourth search finds no window after the last tab and yields an empty name. The fifth
    // then starts again from the beginning, so "main.txt" appears twice.
    g_tabCount = 5;
    Check("five tabs counted, three tab windows", ListBuilderTabs(*windows),
          std::vector<std::string>{"main.txt", std::string(254, 'x'), "cleo.txt", "", "main.txt"});

    Check("the builder's caption", BuilderCaption(*windows), std::string("Fake builder"));
    const BuilderTabText mainTab = ReadBuilderTab(*windows, 0);
    Check("tab text: read", mainTab.status, TabTextStatus::Read);
    Check("tab text: the editor's text", mainTab.text, std::string("{$CLEO}\r\nwait 0"));
    // Tabs are counted from 0, so index 2 is "cleo.txt".
    Check("tab text: an empty editor", ReadBuilderTab(*windows, 2).status, TabTextStatus::NoText);

    const HWND other = Create("TForm1", "Scrivane", nullptr);
    // Another window of this program takes the focus first, so the keys reach the builder only if
    // the hand-over brings it to the front.
    SetForegroundWindow(other);
    SetFocus(other);
    PumpMessagesUntil(0);
    CopyToBuilder({"{$CLEO}", ""}, clipboard, *windows);
    // Key messages are recorded only when they are dispatched, so both key lists are compared
    // after this wait.
    PumpMessagesUntil(16);
    // The earlier run without a builder also left a text, hence the last one is taken. An empty
    // last line turns into a closing CR LF.
    Check("hand-over: the clipboard text", clipboard.texts.back(), std::string("{$CLEO}\r\n"));
    Check("hand-over: the builder is in front", GetForegroundWindow(), mainWindow);
    Check("hand-over: the keys the builder received", g_keys, ExpectedKeys());
    Check("hand-over: no key for the window that had the focus", g_otherKeys.size(),
          std::size_t{0});

    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    return g_failed;
}
