// The builder as it runs on Linux: a Windows program under Wine, whose windows only a Windows
// program in the same Wine prefix can see. The link puts the text on the clipboard itself (Wine
// shares the X clipboard) and runs scrivane-builder-bridge.exe through Wine for the rest, one run
// at a time and never waiting for it on the event loop's thread.
#pragma once

#include "BuilderLink.h"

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
// Wine itself chooses it. The bridge inherits the environment.
WineBridgeSetup FindWineBridge();

class TWineBuilderLink final : public TBuilderLink {
public:
    TWineBuilderLink(WineBridgeSetup setup, BuilderErrorReport reportError);
    ~TWineBuilderLink() override;
    TWineBuilderLink(const TWineBuilderLink&) = delete;
    TWineBuilderLink& operator=(const TWineBuilderLink&) = delete;

    void HandOver(const QString& text) override;
    void EditorTabNames(TabNamesReady ready) override;

    // Whether a run of the bridge is under way or waiting for its turn.
    [[nodiscard]] bool Busy() const { return !runs_.empty(); }

private:
    struct Run {
        const char* verb;
        // The bridge's standard output, or nothing when there was no builder or an error.
        std::function<void(const QByteArray&)> done;
        QString failure; // what the user learns first when the run fails
    };

    void Enqueue(Run run);
    void StartFront();
    void Finished(int exitCode, QProcess::ExitStatus status);
    void FailedToStart();
    void EndFront(const QByteArray& output, const QString& error);

    WineBridgeSetup setup_;
    BuilderErrorReport reportError_;
    std::deque<Run> runs_;
    QProcess process_;
    QTimer deadline_;
    QTimer startNext_;
    bool timedOut_ = false;
};

} // namespace scrivane
