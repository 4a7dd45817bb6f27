// The hand-over to a running script builder ("Копировать в SB") and the list of its open
// editor tabs ("Копировать из:"). The window only calls this interface; how the builder is
// reached depends on the platform.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace scrivane {

class TBuilderLink {
public:
    using TabNamesReady = std::function<void(const QStringList&)>;

    virtual ~TBuilderLink() = default;
    // `text`: the result editor's lines joined by CR LF, no line end after the last. The text is
    // on the clipboard when this returns (EClipboardError when it cannot be put there); the
    // builder may receive its keys later, from the event loop.
    virtual void HandOver(const QString& text) = 0;
    // Calls `ready` once with the names, at once or later from the event loop, and never after
    // the link is gone; with no names when no builder runs or the builder cannot be reached.
    virtual void EditorTabNames(TabNamesReady ready) = 0;
};

// Shows a failure to reach the builder, which may come after the command that met it returned.
using BuilderErrorReport = std::function<void(const QString&)>;

// On Windows the builder's windows through the Win32 API; elsewhere the builder under Wine,
// through scrivane-builder-bridge.exe.
std::unique_ptr<TBuilderLink> MakeBuilderLink(BuilderErrorReport reportError);

} // namespace scrivane
