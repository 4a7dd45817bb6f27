// scrivane-builder-bridge.exe: the window's builder commands carried out inside Wine, where the
// builder's windows are Win32 windows that only another Win32 program can see.
#include "BridgeProtocol.h"
#include "BuilderCommands.h"
#include "Utf8BuilderWindows.h"

#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace scrivane;

namespace {

// Texts go out as they are, with no CR added before a line feed.
int Print(const std::vector<std::string_view>& parts) {
    _setmode(_fileno(stdout), _O_BINARY);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Zero bytes stand between parts, not after the last: "a" and "b" go out as a, 0, b, and a
        // single part has none.
        if (i > 0) {
            std::fputc('\0', stdout);
        }
        std::fwrite(parts[i].data(), 1, parts[i].size(), stdout);
    }
    return std::fflush(stdout) == 0 ? bridge::kExitDone : bridge::kExitFailed;
}

int ListTabs(TBuilderWindows& windows) {
    if (!BuilderRuns(windows)) {
        return bridge::kExitNoBuilder;
    }
    const std::vector<std::string> captions = ListBuilderTabs(windows);
    // Each caption is followed by a zero byte, the last one too.
    std::vector<std::string_view> parts(captions.begin(), captions.end());
    // An empty last part makes Print add the closing zero: captions A and B go out as A, 0, B, 0.
    // With no captions nothing is printed, yet the exit code is still that of Print, which tells
    // an empty list from a builder that is not running.
    if (!parts.empty()) {
        parts.emplace_back();
    }
    return Print(parts);
}

int HandOver(TBuilderWindows& windows) {
    // Read before the chords are typed, so the caption printed is the one the builder had when the
    // hand-over began.
    const std::string caption = BuilderCaption(windows);
    return TypeHandOverChords(windows) ? Print({caption}) : bridge::kExitNoBuilder;
}

int TabText(TBuilderWindows& windows, int index) {
    const BuilderTabText tab = ReadBuilderTab(windows, index);
    switch (tab.status) {
    case TabTextStatus::Read:
        // An empty text still leaves the zero after the caption.
        return Print({tab.caption, tab.text});
    case TabTextStatus::NoBuilder:
        return bridge::kExitNoBuilder;
    case TabTextStatus::NoText:
        break;
    }
    return bridge::kExitNoText;
}

std::optional<int> TabIndex(std::string_view digits) {
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole argument must be a number: "3x" parses as 3 but stops before the x, "-1" parses
    // and fails the range check, and an empty string or a number too large for int sets the error.
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0) {
        return std::nullopt;
    }
    return index;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::unique_ptr<TBuilderWindows> windows = bridge::MakeUtf8BuilderWindows();
    if (arguments.size() == 1 && arguments[0] == bridge::kListTabsVerb) {
        return ListTabs(*windows);
    }
    if (arguments.size() == 1 && arguments[0] == bridge::kHandOverVerb) {
        return HandOver(*windows);
    }
    if (arguments.size() == 2 && arguments[0] == bridge::kTabTextVerb) {
        // An index that does not parse falls through to the usage message and kExitUsage, as an
        // unknown verb or a wrong number of arguments does.
        if (const std::optional<int> index = TabIndex(arguments[1])) {
            return TabText(*windows, *index);
        }
    }
    std::fprintf(stderr, "usage: %s %s|%s|%s INDEX\n", bridge::kProgramName, bridge::kListTabsVerb,
                 bridge::kHandOverVerb, bridge::kTabTextVerb);
    return bridge::kExitUsage;
}
