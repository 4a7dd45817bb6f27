// The builder as it runs on Linux: a Windows program under Wine, whose windows only a Windows
// program in the same Wine prefix can see. The link puts the text on the clipboard itself (Wine
// shares the X clipboard) and runs scrivane-builder-bridge.exe through Wine for the rest, one run
// at a time and never waiting for it on the event loop's thread.
#pragma once

#include "builder/BuilderLink.h"
#include "builder/BuilderMessages.h"

#include <QProcess>
#include <QTimer>
#include <chrono>
#include <deque>

namespace scrivane {

struct WineBridgeSetup {
    QString wine;   // the program that runs Windows programs; empty when there is none
    QString bridge; // scrivane-builder-bridge.exe
    QString prefix; // the Wine prefix whose programs are reached
    std::chrono::milliseconds timeout{5000};
};

// `wine` from SCRIVANE_WINE when set, else from PATH; the bridge next to this program, else in
// ../libexec/scrivane/ from it (the installed layout); the prefix of WINEPREFIX, else ~/.wine, as
// Wine itself chooses it. The bridge inherits the environment. A prefix that Wine has not begun
// to make (no folder, or an empty one) runs no builder, so Wine is not started for it: making it
// would take longer than any time-out.
WineBridgeSetup FindWineBridge();

class TWineBuilderLink final : public TBuilderLink {
public:
    explicit TWineBuilderLink(WineBridgeSetup setup);
    ~TWineBuilderLink() override;
    TWineBuilderLink(const TWineBuilderLink&) = delete;
    TWineBuilderLink& operator=(const TWineBuilderLink&) = delete;

    [[nodiscard]] QString Unavailable() const override;
    void HandOver(const QString& text, Answered done) override;
    void EditorTabNames(Answered done) override;
    void TabText(int index, Answered done) override;

    // Whether a run of the bridge is under way or waiting for its turn.
    [[nodiscard]] bool Busy() const { return !runs_.empty(); }

private:
    // Takes the bridge's output of a run that succeeded into the answer and returns the detail
    // of its message (see DescribeOutcome).
    using ReadOutput = std::function<QString(const QByteArray&, BuilderAnswer&)>;

    struct Run {
        BuilderCommand command;
        QStringList arguments; // the verb and what follows it
        ReadOutput read;
        Answered done;
    };

    void Enqueue(Run run);
    void StartFront();
    void Finished(int exitCode, QProcess::ExitStatus status);
    void FailedToStart();
    void EndFront(BuilderOutcome outcome, const QString& detail);
    static void Answer(const Run& run, BuilderOutcome outcome, const QString& detail,
                       const QByteArray& output = {});

    WineBridgeSetup setup_;
    std::deque<Run> runs_;
    QProcess process_;
    QTimer deadline_;
    QTimer startNext_;
    bool timedOut_ = false;
};

} // namespace scrivane
