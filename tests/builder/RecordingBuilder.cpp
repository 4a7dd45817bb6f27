/*
 * Imitates the builder's window tree and the clipboard in memory. Windows sit in a vector and a
 * handle is the position plus one, so handles stay valid as more windows are added. Both find
 * methods share one search, and the text methods index the vector by handle without a range check,
 * so they need a handle that AddWindow returned or kNoWindow. Interface calls write their log
 * entry before doing their work, except a failing SetText, which throws first.
 */
#include "RecordingBuilder.h"

#include <algorithm>
#include <array>

namespace scrivane {
namespace {

std::string Hex(std::uint8_t value) {
    constexpr std::array<char, 16> kDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                           '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    // The high four bits give the first digit, so 0x1B becomes "1B" and 0x05 keeps its leading
    // zero as "05".
    return {kDigits[value >> 4U], kDigits[value & 0xFU]};
}

} // namespace

WindowHandle TRecordingBuilder::AddWindow(WindowHandle parent, std::string className,
                                          std::string text) {
    windows_.push_back({parent, std::move(className), std::move(text)});
    return windows_.size();
}

WindowHandle TRecordingBuilder::Search(WindowHandle parent, WindowHandle after,
                                       const char* className) const {
    // The search starts just past the given handle, so passing each result back in walks the
    // matching children one by one. With children 3 and 4 under parent 2, a search after 3 gives
    // 4, and one after 4 gives kNoWindow.
    for (WindowHandle handle = after + 1; handle <= windows_.size(); ++handle) {
        const Window& window = windows_[handle - 1];
        if (window.parent == parent && (className == nullptr || window.className == className)) {
            return handle;
        }
    }
    return kNoWindow;
}

WindowHandle TRecordingBuilder::FindTopLevel(const char* className) {
    log.push_back(std::string("FindTopLevel ") + className);
    return Search(kNoWindow, kNoWindow, className);
}

WindowHandle TRecordingBuilder::FindNextChild(WindowHandle parent, WindowHandle after,
                                              const char* className) {
    log.push_back("FindNextChild " + std::to_string(parent) + " " + std::to_string(after) + " " +
                  (className == nullptr ? "*" : className));
    return Search(parent, after, className);
}

void TRecordingBuilder::BringToTop(WindowHandle window) {
    log.push_back("BringToTop " + std::to_string(window));
}

int TRecordingBuilder::TabCount(WindowHandle tabControl) {
    log.push_back("TabCount " + std::to_string(tabControl));
    // The count is set by the test and not taken from the window list, so the two can be made to
    // disagree.
    return tabCount;
}

// Like GetWindowTextA: the text cut to the buffer, always closed by a zero.
void TRecordingBuilder::ReadWindowText(WindowHandle window, std::span<char> buffer) {
    log.push_back("ReadWindowText " + std::to_string(window) + " " + std::to_string(buffer.size()));
    // The call is already logged here. An empty buffer has no room even for the zero, and its size
    // minus one would wrap round.
    if (window == kNoWindow || buffer.empty()) {
        return;
    }
    const std::string& text = windows_[window - 1].text;
    // One place is kept for the zero: 300 characters read into 255 bytes leave 254.
    const std::size_t length = std::min(text.size(), buffer.size() - 1);
    std::copy_n(text.begin(), length, buffer.begin());
    buffer[length] = '\0';
}

std::string TRecordingBuilder::ReadWholeText(WindowHandle window) {
    log.push_back("ReadWholeText " + std::to_string(window));
    return window == kNoWindow ? std::string() : windows_[window - 1].text;
}

void TRecordingBuilder::SendKey(std::uint8_t virtualKey, KeyDirection direction) {
    log.push_back(std::string(direction == KeyDirection::Press ? "KeyDown " : "KeyUp ") +
                  Hex(virtualKey));
}

void TRecordingBuilder::Wait(std::chrono::milliseconds duration) {
    log.push_back("Wait " + std::to_string(duration.count()));
}

void TRecordingBuilder::SetText(const std::string& text) {
    // Throwing before the log entry means that a failed call leaves no trace in the log.
    if (clipboardFails) {
        throw EClipboardError();
    }
    log.push_back("SetText " + text);
}

std::vector<std::string> ChordLog(const std::string& key) {
    // 11 is the Ctrl key's code. The key is inserted as given, so it must use capital digits as
    // Hex does.
    return {"KeyDown 11", "KeyDown " + key, "KeyUp " + key, "KeyUp 11"};
}

} // namespace scrivane
