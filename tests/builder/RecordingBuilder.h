// A window system and clipboard on paper: the windows are a list (a null class name finds any),
// and every call is written to one log so that tests can check the order of clipboard, window, key
// and wait calls together.
#pragma once

#include "BuilderWindows.h"

#include <string>
#include <vector>

namespace scrivane {

class TRecordingBuilder final : public TBuilderWindows, public TClipboardText {
public:
    // Windows are reported in the order they were added.
    WindowHandle AddWindow(WindowHandle parent, std::string className, std::string text = {});

    WindowHandle FindTopLevel(const char* className) override;
    WindowHandle FindNextChild(WindowHandle parent, WindowHandle after,
                               const char* className) override;
    void BringToTop(WindowHandle window) override;
    int TabCount(WindowHandle tabControl) override;
    void ReadWindowText(WindowHandle window, std::span<char> buffer) override;
    std::string ReadWholeText(WindowHandle window) override;
    void SendKey(std::uint8_t virtualKey, KeyDirection direction) override;
    void Wait(std::chrono::milliseconds duration) override;
    void SetText(const std::string& text) override;

    std::vector<std::string> log;
    int tabCount = 0;
    bool clipboardFails = false;

private:
    struct Window {
        WindowHandle parent;
        std::string className;
        std::string text;
    };
    WindowHandle Search(WindowHandle parent, WindowHandle after, const char* className) const;

    std::vector<Window> windows_;
};

// The four log entries of one Ctrl chord, the key as two hexadecimal digits.
std::vector<std::string> ChordLog(const std::string& key);

} // namespace scrivane
