// The hand-over to a running script builder ("Копировать в SB"), the list of its open editor tabs
// and the text of one of them ("Копировать из:"). The window only calls this interface; how the
// builder is reached depends on the platform.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace scrivane {

enum class BuilderOutcome : std::uint8_t {
    Done,        // handed over, listed or read
    NoBuilder,   // no builder runs where the link looks for one
    NoText,      // the tab asked for is gone, or its editor gave no text
    Unreachable, // the builder cannot be reached: a program is missing, cannot start or failed
    TimedOut,    // the builder or the program that reaches it gave no answer in time
};

// How one command ended.
struct BuilderAnswer {
    BuilderOutcome outcome = BuilderOutcome::Done;
    // The whole outcome in the user's words, one line without a closing full stop.
    QString message;
    QStringList tabNames; // EditorTabNames: the tabs' captions, in the order the builder has them
    QString tabCaption;   // TabText: the tab's caption
    QString tabText;      // TabText: its editor's text, lines ended by CR LF as the editor has them
};

class TBuilderLink {
public:
    // Called once per command, at once or later from the event loop, and never after the link
    // is gone.
    using Answered = std::function<void(const BuilderAnswer&)>;

    virtual ~TBuilderLink() = default;

    // Why no command can reach a builder, whatever runs; empty when one may.
    [[nodiscard]] virtual QString Unavailable() const = 0;
    // `text`: the result editor's lines joined by CR LF, no line end after the last. The text is
    // on the clipboard when this returns (EClipboardError when it cannot be put there, and then
    // `done` is not called); the builder may receive its keys later. Done names the builder by
    // its main window's caption; every other outcome says that the text is on the clipboard.
    virtual void HandOver(const QString& text, Answered done) = 0;
    // Done with the names, none when the builder has no tab open.
    virtual void EditorTabNames(Answered done) = 0;
    // The text of the tab that EditorTabNames listed at `index`, read without changing anything
    // in the builder.
    virtual void TabText(int index, Answered done) = 0;
};

// On Windows the builder's windows through the Win32 API; elsewhere the builder under Wine,
// through scrivane-builder-bridge.exe.
std::unique_ptr<TBuilderLink> MakeBuilderLink();

} // namespace scrivane
