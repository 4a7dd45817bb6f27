// What the two script-builder commands need from the window system and the clipboard, and no
// more. The commands decide the order of the calls and the waits; an implementation only carries
// out one call at a time.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace scrivane {

// A window of the window system; kNoWindow stands for none.
using WindowHandle = std::uintptr_t;
inline constexpr WindowHandle kNoWindow = 0;

inline constexpr std::chrono::milliseconds kWindowAnswerTimeout{2000};

enum class KeyDirection : std::uint8_t { Press, Release };

class TBuilderWindows {
public:
    virtual ~TBuilderWindows() = default;

    // The first top-level window of the class that the window system reports.
    virtual WindowHandle FindTopLevel(const char* className) = 0;
    // The next direct child of `parent` with the class after `after` (kNoWindow: the first); a
    // null `className` stands for any class.
    virtual WindowHandle FindNextChild(WindowHandle parent, WindowHandle after,
                                       const char* className) = 0;
    // Brings the window to the top and gives it the keyboard focus.
    virtual void BringToTop(WindowHandle window) = 0;
    virtual int TabCount(WindowHandle tabControl) = 0;
    // Writes at most buffer.size() - 1 bytes of the window's text and a closing zero; writes
    // nothing for kNoWindow. The text is 8-bit: in the ANSI code page on Windows, in UTF-8 in
    // scrivane-builder-bridge.exe under Wine.
    virtual void ReadWindowText(WindowHandle window, std::span<char> buffer) = 0;
    // The whole text of a window of any program, an editor's included, asked for with
    // WM_GETTEXTLENGTH and WM_GETTEXT, which change nothing in the window; 8-bit as
    // ReadWindowText's. Empty for kNoWindow and for a window that does not answer each within
    // kWindowAnswerTimeout.
    virtual std::string ReadWholeText(WindowHandle window) = 0;
    // One synthetic keyboard event for a Windows virtual-key code, sent to the focused window.
    virtual void SendKey(std::uint8_t virtualKey, KeyDirection direction) = 0;
    virtual void Wait(std::chrono::milliseconds duration) = 0;
};

class EClipboardError : public std::runtime_error {
public:
    EClipboardError() : std::runtime_error("Cannot open clipboard") {}
};

class TClipboardText {
public:
    virtual ~TClipboardText() = default;
    // Replaces everything on the clipboard by the UTF-8 text; throws EClipboardError when the
    // clipboard cannot be written.
    virtual void SetText(const std::string& text) = 0;
};

// The Win32 window system, for the window on Windows and for the bridge under Wine.
std::unique_ptr<TBuilderWindows> MakeBuilderWindows();

} // namespace scrivane
