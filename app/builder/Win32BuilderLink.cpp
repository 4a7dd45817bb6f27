// The builder's windows reached directly, on the window's own thread: the commands end before
// the call returns.
#include "BuilderHandOver.h"
#include "BuilderLink.h"
#include "QtClipboardText.h"

namespace scrivane {
namespace {

class TWin32BuilderLink final : public TBuilderLink {
public:
    void HandOver(const QString& text) override {
        TQtClipboardText clipboard;
        HandOverToBuilder(text, clipboard, *MakeBuilderWindows());
    }
    void EditorTabNames(TabNamesReady ready) override {
        ready(BuilderTabCaptions(*MakeBuilderWindows()));
    }
};

} // namespace

// The Win32 calls report no errors of their own, so there is nothing to show.
std::unique_ptr<TBuilderLink> MakeBuilderLink(BuilderErrorReport /*reportError*/) {
    return std::make_unique<TWin32BuilderLink>();
}

} // namespace scrivane
