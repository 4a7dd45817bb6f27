#include "WineBuilderLink.h"

#include "BridgeProtocol.h"
#include "BuilderHandOver.h"
#include "QtClipboardText.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>

namespace scrivane {
namespace {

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
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}

// Each caption ends with a zero byte.
QStringList CaptionsFrom(const QByteArray& output) {
    QStringList captions;
    qsizetype start = 0;
    for (qsizetype end = output.indexOf('\0'); end >= 0; end = output.indexOf('\0', start)) {
        captions.append(QString::fromUtf8(output.sliced(start, end - start)));
        start = end + 1;
    }
    return captions;
}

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
    setup.wine =
        chosenWine.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("wine")) : chosenWine;
    setup.bridge = BridgePath();
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    setup.prefix = prefix.isEmpty() ? QDir::homePath() + QStringLiteral("/.wine") : prefix;
    return setup;
}

TWineBuilderLink::TWineBuilderLink(WineBridgeSetup setup, BuilderErrorReport reportError)
    : setup_(std::move(setup)), reportError_(std::move(reportError)) {
    // Wine's own complaints (a missing 32-bit part, say) are not the user's business.
    process_.setStandardErrorFile(QProcess::nullDevice());
    deadline_.setSingleShot(true);
    // The next run starts from the event loop, once the last process has emitted its signals.
    startNext_.setSingleShot(true);
    QObject::connect(&startNext_, &QTimer::timeout, &process_, [this] { StartFront(); });
    QObject::connect(&deadline_, &QTimer::timeout, &process_, [this] {
        timedOut_ = true;
        process_.kill();
    });
    QObject::connect(
        &process_, &QProcess::finished, &process_,
        [this](int exitCode, QProcess::ExitStatus status) { Finished(exitCode, status); });
    QObject::connect(&process_, &QProcess::errorOccurred, &process_,
                     [this](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             FailedToStart();
                         }
                     });
}

TWineBuilderLink::~TWineBuilderLink() {
    QObject::disconnect(&process_, nullptr, nullptr, nullptr);
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
    if (Busy()) {
        ShowBusyCursor(false);
    }
}

void TWineBuilderLink::HandOver(const QString& text) {
    TQtClipboardText clipboard;
    PutResultOnClipboard(text, clipboard);
    Enqueue({bridge::kHandOverVerb, [](const QByteArray&) {},
             QStringLiteral("Текст результата помещён в буфер обмена, но в SB не передан")});
}

void TWineBuilderLink::EditorTabNames(TabNamesReady ready) {
    Enqueue({bridge::kListTabsVerb,
             [ready = std::move(ready)](const QByteArray& output) { ready(CaptionsFrom(output)); },
             QStringLiteral("Список вкладок SB не получен")});
}

void TWineBuilderLink::Enqueue(Run run) {
    QString problem;
    if (setup_.wine.isEmpty()) {
        problem = QStringLiteral("не найдена программа wine (её путь можно указать в переменной "
                                 "окружения SCRIVANE_WINE)");
    } else if (!QFileInfo::exists(setup_.bridge)) {
        problem = QStringLiteral("не найдена программа ") + QDir::toNativeSeparators(setup_.bridge);
    }
    if (!problem.isEmpty()) {
        run.done({});
        reportError_(run.failure + QStringLiteral(": ") + problem);
        return;
    }
    // Wine makes a prefix on its first run, which takes longer than any time-out; a builder
    // cannot run in a prefix that does not exist yet.
    if (!QFileInfo(setup_.prefix).isDir()) {
        run.done({});
        return;
    }
    runs_.push_back(std::move(run));
    if (runs_.size() == 1) {
        ShowBusyCursor(true);
        StartFront();
    }
}

void TWineBuilderLink::StartFront() {
    timedOut_ = false;
    // The time-out runs first: a program that cannot start may say so inside start().
    deadline_.start(setup_.timeout);
    process_.start(setup_.wine, {setup_.bridge, QString::fromLatin1(runs_.front().verb)});
}

void TWineBuilderLink::Finished(int exitCode, QProcess::ExitStatus status) {
    const QByteArray output = process_.readAllStandardOutput();
    if (timedOut_) {
        const double seconds = static_cast<double>(setup_.timeout.count()) / 1000.0;
        EndFront({}, BridgeName() + QStringLiteral(" не ответила за ") +
                         QLocale(QLocale::Russian).toString(seconds) + QStringLiteral(" с"));
    } else if (status == QProcess::CrashExit) {
        EndFront({}, BridgeName() + QStringLiteral(" завершилась аварийно"));
    } else if (exitCode == bridge::kExitDone) {
        EndFront(output, {});
    } else if (exitCode == bridge::kExitNoBuilder) {
        EndFront({}, {});
    } else {
        EndFront({}, BridgeName() + QStringLiteral(" завершилась с кодом ") +
                         QString::number(exitCode));
    }
}

void TWineBuilderLink::FailedToStart() {
    EndFront({}, QStringLiteral("не удалось запустить ") + QDir::toNativeSeparators(setup_.wine));
}

void TWineBuilderLink::EndFront(const QByteArray& output, const QString& error) {
    deadline_.stop();
    Run run = std::move(runs_.front());
    runs_.pop_front();
    if (runs_.empty()) {
        ShowBusyCursor(false);
    } else {
        startNext_.start(0);
    }
    run.done(output);
    if (!error.isEmpty()) {
        reportError_(run.failure + QStringLiteral(": ") + error);
    }
}

std::unique_ptr<TBuilderLink> MakeBuilderLink(BuilderErrorReport reportError) {
    return std::make_unique<TWineBuilderLink>(FindWineBridge(), std::move(reportError));
}

} // namespace scrivane
