/*
 * Drives the script builder from outside, by finding its windows by class and then either sending
 * it keys or reading its texts. Handing over goes clipboard first, then focus, then the chords,
 * since the keys land in whichever window has the focus. Reading goes from the main window to its
 * tab control, then to the tab windows and their children. No handle is kept between calls: each
 * command searches again from the main window, so a tab index means something only while the
 * builder's tabs stay as they were listed.
 */
#include "BuilderCommands.h"

#include <algorithm>
#include <array>

namespace scrivane {
namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t kVkControl = 0x11;

struct KeyChord {
    std::chrono::milliseconds waitBefore;
    std::uint8_t key;
};

// New script, paste, back to the top, save. The waits give the builder time to open the new
// script before the paste reaches it.
constexpr std::array<KeyChord, 4> kHandOverChords{{
    {100ms, 0x4E}, // N
    {50ms, 0x56},  // V
    {50ms, 0x24},  // Home
    {0ms, 0x53},   // S
}};

// Ctrl goes down first and up last, so the key arrives while Ctrl is held. Without the last
// release Ctrl would stay down for whatever is typed next.
void SendChord(TBuilderWindows& windows, std::uint8_t key) {
    windows.SendKey(kVkControl, KeyDirection::Press);
    windows.SendKey(key, KeyDirection::Press);
    windows.SendKey(key, KeyDirection::Release);
    windows.SendKey(kVkControl, KeyDirection::Release);
}

std::string ReadCaption(TBuilderWindows& windows, WindowHandle window) {
    // The zero fill matters: ReadWindowText writes nothing for kNoWindow, and the search for the
    // first zero then gives an empty caption.
    std::array<char, kWindowTextCapacity> buffer{};
    windows.ReadWindowText(window, buffer);
    return {buffer.begin(), std::find(buffer.begin(), buffer.end(), '\0')};
}

// Takes kNoWindow, so a caller can pass on FindTopLevel's result unchecked. It must not reach the
// search, where Win32 takes a null parent for the desktop.
WindowHandle FindTabControl(TBuilderWindows& windows, WindowHandle mainWindow) {
    return mainWindow == kNoWindow
               ? kNoWindow
               : windows.FindNextChild(mainWindow, kNoWindow, kBuilderTabControlClass);
}

// A tab control that counts more tabs than it has tab windows gets no window for the search that
// runs out, and the search after that begins again at the first tab window.
WindowHandle NextTabWindow(TBuilderWindows& windows, WindowHandle tabControl,
                           WindowHandle previous) {
    return windows.FindNextChild(tabControl, previous, kBuilderEditorTabClass);
}

} // namespace

std::string JoinResultLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes before each line but the first: "a" and "b" give "a\r\nb". An empty
        // list and a single empty line both give an empty text.
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    return text;
}

bool BuilderRuns(TBuilderWindows& windows) {
    return windows.FindTopLevel(kBuilderMainClass) != kNoWindow;
}

std::string BuilderCaption(TBuilderWindows& windows) {
    const WindowHandle mainWindow = windows.FindTopLevel(kBuilderMainClass);
    return mainWindow == kNoWindow ? std::string() : ReadCaption(windows, mainWindow);
}

bool TypeHandOverChords(TBuilderWindows& windows) {
    const WindowHandle mainWindow = windows.FindTopLevel(kBuilderMainClass);
    if (mainWindow == kNoWindow) {
        return false;
    }
    windows.BringToTop(mainWindow);
    for (const KeyChord& chord : kHandOverChords) {
        if (chord.waitBefore > 0ms) {
            windows.Wait(chord.waitBefore);
        }
        SendChord(windows, chord.key);
    }
    return true;
}

void CopyToBuilder(const std::vector<std::string>& resultLines, TClipboardText& clipboard,
                   TBuilderWindows& windows) {
    // The clipboard is filled before any key is sent, because Ctrl+V pastes what it holds. If
    // SetText throws, the builder has received nothing.
    clipboard.SetText(JoinResultLines(resultLines));
    TypeHandOverChords(windows);
}

std::vector<std::string> ListBuilderTabs(TBuilderWindows& windows) {
    const WindowHandle tabControl =
        FindTabControl(windows, windows.FindTopLevel(kBuilderMainClass));
    if (tabControl == kNoWindow) {
        return {};
    }
    const int tabCount = windows.TabCount(tabControl);
    std::vector<std::string> captions;
    WindowHandle previous = kNoWindow;
    for (int i = 0; i < tabCount; ++i) {
        // With three tabs counted but two tab windows, the third search gives kNoWindow and so an
        // empty caption; the list still has three entries and keeps its indices.
        previous = NextTabWindow(windows, tabControl, previous);
        captions.push_back(ReadCaption(windows, previous));
    }
    return captions;
}

BuilderTabText ReadBuilderTab(TBuilderWindows& windows, int index) {
    const WindowHandle mainWindow = windows.FindTopLevel(kBuilderMainClass);
    if (mainWindow == kNoWindow) {
        return {};
    }
    // From here on a builder is known to run, so each early return says NoText; the default-made
    // result above says NoBuilder.
    BuilderTabText tab{.status = TabTextStatus::NoText, .caption = {}, .text = {}};
    const WindowHandle tabControl = FindTabControl(windows, mainWindow);
    if (tabControl == kNoWindow || index < 0 || index >= windows.TabCount(tabControl)) {
        return tab;
    }
    WindowHandle tabWindow = kNoWindow;
    // Takes the same steps as ListBuilderTabs, index + 1 of them, so that an index means the same
    // tab in both: index 2 needs three searches.
    for (int i = 0; i <= index; ++i) {
        tabWindow = NextTabWindow(windows, tabControl, tabWindow);
    }
    if (tabWindow == kNoWindow) {
        return tab;
    }
    tab.caption = ReadCaption(windows, tabWindow);
    for (WindowHandle child = windows.FindNextChild(tabWindow, kNoWindow, nullptr);
         child != kNoWindow; child = windows.FindNextChild(tabWindow, child, nullptr)) {
        // A child that does not answer in time gives an empty text too and is passed over like one
        // without text. If none has text, the caption is still returned, with NoText.
        tab.text = windows.ReadWholeText(child);
        if (!tab.text.empty()) {
            tab.status = TabTextStatus::Read;
            break;
        }
    }
    return tab;
}

} // namespace scrivane
