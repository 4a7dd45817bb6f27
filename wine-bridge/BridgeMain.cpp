// scrivane-builder-bridge.exe: the window's two builder commands carried out inside Wine, where
// the builder's windows are Win32 windows that only another Win32 program can see.
#include "BridgeProtocol.h"
#include "BuilderCommands.h"
#include "Utf8BuilderWindows.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <string_view>

using namespace scrivane;

namespace {

int ListTabs(TBuilderWindows& windows) {
    if (!BuilderRuns(windows)) {
        return bridge::kExitNoBuilder;
    }
    // Caption bytes go out as they are, with no CR added before a line feed.
    _setmode(_fileno(stdout), _O_BINARY);
    for (const std::string& caption : ListBuilderTabs(windows)) {
        std::fwrite(caption.data(), 1, caption.size(), stdout);
        std::fputc('\0', stdout);
    }
    return std::fflush(stdout) == 0 ? bridge::kExitDone : bridge::kExitFailed;
}

int HandOver(TBuilderWindows& windows) {
    return TypeHandOverChords(windows) ? bridge::kExitDone : bridge::kExitNoBuilder;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view verb = argc == 2 ? argv[1] : "";
    const std::unique_ptr<TBuilderWindows> windows = bridge::MakeUtf8BuilderWindows();
    if (verb == bridge::kListTabsVerb) {
        return ListTabs(*windows);
    }
    if (verb == bridge::kHandOverVerb) {
        return HandOver(*windows);
    }
    std::fprintf(stderr, "usage: %s %s|%s\n", bridge::kProgramName, bridge::kListTabsVerb,
                 bridge::kHandOverVerb);
    return bridge::kExitUsage;
}
