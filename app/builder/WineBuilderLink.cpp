/*
 * Runs each request as one Wine process of the bridge and turns its exit code and output into a
 * BuilderAnswer. A public call builds a Run, which Enqueue either answers at once, when a check
 * fails, or appends to runs_. The front of that queue owns the single QProcess. StartFront
 * launches it, the process signals lead to Finished or FailedToStart, and both end in EndFront,
 * which removes the run, schedules the next one and passes the result to Answer. The busy cursor
 * is set when the queue stops being empty and restored when it is empty again.
 */
#include "builder/WineBuilderLink.h"

#include "BridgeProtocol.h"
#include "builder/BuilderHandOver.h"
#include "builder/QtClipboardText.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WineBuilderLink)
};

QString BridgeName() {
    return QString::fromLatin1(bridge::kProgramName);
}

// In the build tree the bridge lies beside the program; an installed program keeps it in
// libexec/scrivane/ of its prefix, out of the users' PATH.
QString BridgePath() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(BridgeName());
    const QString installed =
        QDir::cleanPath(programDir.filePath(QStringLiteral("../libexec/scrivane/") + BridgeName()));
    // With neither file present the path beside the program is returned, so that is the one
    // Unavailable names.
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}

// Each caption ends with a zero byte.
QStringList CaptionsFrom(const QByteArray& output) {
    QStringList captions;
    qsizetype start = 0;
    // "A", zero, "B", zero gives end 1 and then 3, so two captions. Two zeros in a row give an
    // empty caption, which keeps the later ones at their positions. Bytes after the last zero are
    // ignored.
    for (qsizetype end = output.indexOf('\0'); end >= 0; end = output.indexOf('\0', start)) {
        captions.append(QString::fromUtf8(output.sliced(start, end - start)));
        start = end + 1;
    }
    return captions;
}

// Wine fills the folder as soon as it starts making the prefix there.
bool PrefixMade(const QString& prefix) {
    const QDir folder(prefix);
    // Hidden and system entries count too, so a folder that holds nothing but dot files is not
    // taken for an empty one.
    return folder.exists() &&
           !folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Override cursors form a stack in Qt, so each call with true needs exactly one with false.
// Without a QGuiApplication there is no cursor to change.
void ShowBusyCursor(bool busy) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    if (busy) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace

WineBridgeSetup FindWineBridge() {
    WineBridgeSetup setup;
    const QString chosenWine = qEnvironmentVariable("SCRIVANE_WINE");
    // An empty SCRIVANE_WINE counts as unset. A path given there is taken unchecked, so a wrong
    // one shows up only when the process fails to start.
    setup.wine =
        chosenWine.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("wine")) : chosenWine;
    setup.bridge = BridgePath();
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    setup.prefix = prefix.isEmpty() ? QDir::homePath() + QStringLiteral("/.wine") : prefix;
    return setup;
}

TWineBuilderLink::TWineBuilderLink(WineBridgeSetup setup) : setup_(std::move(setup)) {
    // Wine's own complaints (a missing 32-bit part, say) are not the user's business.
    process_.setStandardErrorFile(QProcess::nullDevice());
    deadline_.setSingleShot(true);
    // The next run starts from the event loop, once the last process has emitted its signals.
    startNext_.setSingleShot(true);
    QObject::connect(&startNext_, &QTimer::timeout, &process_, [this] { StartFront(); });
    // kill() does not end the run here. The finished signal does that later, and the flag tells
    // Finished why the process died.
    QObject::connect(&deadline_, &QTimer::timeout, &process_, [this] {
        timedOut_ = true;
        process_.kill();
    });
    QObject::connect(
        &process_, &QProcess::finished, &process_,
        [this](int exitCode, QProcess::ExitStatus status) { Finished(exitCode, status); });
    // Other errors, such as a crash, are followed by finished, which ends the run. A failed start
    // has no finished signal, so it is the one error handled here; handling the others too would
    // end a run twice.
    QObject::connect(&process_, &QProcess::errorOccurred, &process_,
                     [this](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             FailedToStart();
                         }
                     });
}

TWineBuilderLink::~TWineBuilderLink() {
    // Must come before the kill: waitForFinished() would otherwise deliver finished and call back
    // into a link that is being destroyed. Runs still in the queue are dropped without an answer.
    QObject::disconnect(&process_, nullptr, nullptr, nullptr);
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
    // A queue that is not empty means its busy cursor is still set.
    if (Busy()) {
        ShowBusyCursor(false);
    }
}

QString TWineBuilderLink::Unavailable() const {
    if (setup_.wine.isEmpty()) {
        return Texts::tr("не найдена программа wine (её путь можно указать в переменной "
                         "окружения SCRIVANE_WINE)");
    }
    if (!QFileInfo::exists(setup_.bridge)) {
        return Texts::tr("не найдена программа ") + QDir::toNativeSeparators(setup_.bridge);
    }
    return {};
}

// The text goes to the clipboard before Enqueue makes its checks, so this step is taken even when
// the answer is that the bridge cannot be run.
void TWineBuilderLink::HandOver(const QString& text, Answered done) {
    TQtClipboardText clipboard;
    PutResultOnClipboard(text, clipboard);
    Enqueue({BuilderCommand::HandOver,
             {QString::fromLatin1(bridge::kHandOverVerb)},
             [](const QByteArray& output, BuilderAnswer&) { return QString::fromUtf8(output); },
             std::move(done)});
}

void TWineBuilderLink::EditorTabNames(Answered done) {
    Enqueue({BuilderCommand::ListTabs,
             {QString::fromLatin1(bridge::kListTabsVerb)},
             [](const QByteArray& output, BuilderAnswer& answer) {
                 answer.tabNames = CaptionsFrom(output);
                 return QString();
             },
             std::move(done)});
}

void TWineBuilderLink::TabText(int index, Answered done) {
    Enqueue({BuilderCommand::ReadTab,
             {QString::fromLatin1(bridge::kTabTextVerb), QString::number(index)},
             [](const QByteArray& output, BuilderAnswer& answer) {
                 // The output is the caption, a zero and the text: for "Main", zero, "abc" end is
                 // 4 and the text starts at 5. The limits keep both cuts inside the array when the
                 // output is empty, which gives an empty caption and text.
                 const qsizetype end = std::max<qsizetype>(output.indexOf('\0'), 0);
                 answer.tabCaption = QString::fromUtf8(output.first(end));
                 answer.tabText =
                     QString::fromUtf8(output.sliced(std::min(end + 1, output.size())));
                 return answer.tabCaption;
             },
             std::move(done)});
}

// A failed check calls the run's callback before this method returns, so callers must be ready for
// an answer during their own call.
void TWineBuilderLink::Enqueue(Run run) {
    if (const QString problem = Unavailable(); !problem.isEmpty()) {
        Answer(run, BuilderOutcome::Unreachable, problem);
        return;
    }
    if (!PrefixMade(setup_.prefix)) {
        Answer(
            run, BuilderOutcome::NoBuilder,
            //: %1: the path of the Wine prefix folder; the text follows "SB не найден"
            Texts::tr(" (префикс Wine %1 не создан)").arg(QDir::toNativeSeparators(setup_.prefix)));
        return;
    }
    runs_.push_back(std::move(run));
    // Only the first run in an empty queue starts here; the others wait for EndFront. The cursor
    // is set before the start because a failure inside start() restores it through EndFront, and
    // the opposite order would leave it busy.
    if (runs_.size() == 1) {
        ShowBusyCursor(true);
        StartFront();
    }
}

void TWineBuilderLink::StartFront() {
    timedOut_ = false;
    // The time-out runs first: a program that cannot start may say so inside start().
    deadline_.start(setup_.timeout);
    // The bridge is the first argument to wine, then the verb and its operands, such as a tab's
    // index.
    process_.start(setup_.wine, QStringList{setup_.bridge} + runs_.front().arguments);
}

void TWineBuilderLink::Finished(int exitCode, QProcess::ExitStatus status) {
    // Tested before the exit status, since a process killed by the deadline also reports
    // CrashExit.
    if (timedOut_) {
        // 5000 ms is shown as 5, and a fraction takes the locale's decimal sign.
        const double seconds = static_cast<double>(setup_.timeout.count()) / 1000.0;
        EndFront(BuilderOutcome::TimedOut, BridgeName() + Texts::tr(" не ответила за ") +
                                               QLocale().toString(seconds) + Texts::tr(" с"));
    } else if (status == QProcess::CrashExit) {
        EndFront(BuilderOutcome::Unreachable, BridgeName() + Texts::tr(" завершилась аварийно"));
    } else if (exitCode == bridge::kExitDone) {
        EndFront(BuilderOutcome::Done, {});
    } else if (exitCode == bridge::kExitNoBuilder) {
        EndFront(BuilderOutcome::NoBuilder,
                 Texts::tr(" в префиксе Wine ") + QDir::toNativeSeparators(setup_.prefix));
    } else if (exitCode == bridge::kExitNoText) {
        EndFront(BuilderOutcome::NoText, {});
    } else {
        EndFront(BuilderOutcome::Unreachable,
                 BridgeName() + Texts::tr(" завершилась с кодом ") + QString::number(exitCode));
    }
}

void TWineBuilderLink::FailedToStart() {
    EndFront(BuilderOutcome::Unreachable,
             Texts::tr("не удалось запустить ") + QDir::toNativeSeparators(setup_.wine));
}

// Every started run ends here once, whether the process finished or never began. The run leaves
// the queue before its callback is called, so Busy() inside the callback tells only of the runs
// that remain.
void TWineBuilderLink::EndFront(BuilderOutcome outcome, const QString& detail) {
    deadline_.stop();
    // Read before another run can start on the same process object, so the output belongs to this
    // run.
    const QByteArray output = process_.readAllStandardOutput();
    const Run run = std::move(runs_.front());
    runs_.pop_front();
    if (runs_.empty()) {
        ShowBusyCursor(false);
    } else {
        startNext_.start(0);
    }
    Answer(run, outcome, detail, output);
}

void TWineBuilderLink::Answer(const Run& run, BuilderOutcome outcome, const QString& detail,
                              const QByteArray& output) {
    BuilderAnswer answer;
    answer.outcome = outcome;
    // The reader runs only on success; it fills the answer's fields and returns the detail for the
    // message. For other outcomes the output is ignored and the given detail is used.
    const QString filled = outcome == BuilderOutcome::Done ? run.read(output, answer) : detail;
    answer.message = DescribeOutcome(run.command, outcome, filled);
    run.done(answer);
}

std::unique_ptr<TBuilderLink> MakeBuilderLink() {
    return std::make_unique<TWineBuilderLink>(FindWineBridge());
}

} // namespace scrivane
