// Converting, started by the button or F9, with the questions answered at random; the run's
// result, report and error are then those of scrivane-cli for the same source, options and
// answers, whenever the command line can give those answers.
#include "CliRun.h"
#include "FileBytes.h"
#include "FindByName.h"
#include "RandomActions.h"
#include "RandomSession.h"
#include "boxes/ErrorBox.h"
#include "editor/CodeEditor.h"
#include "tabs/ReportModel.h"
#include "text/TextCodec.h"
#include "window/UnitMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

using namespace scrivane;

namespace {

// What one command line run gave, in the same terms as the window's side, so that Compare can test
// the two for plain equality.
struct CliOutcome {
    int exitCode = -1;
    QString result;
    QString error;
    QStringList report; // "level line message", one per entry
};

// Both sides' entries pass through here, so a difference in how "no line" is stored cannot show up
// as a difference in the report: level 2 with line -1 or 0 gives "2 0 message" either way. The
// message is put in last, so a %1 inside its text is not taken for a placeholder.
QString ReportLine(int level, int line, const QString& message) {
    return QStringLiteral("%1 %2 %3").arg(level).arg(line > 0 ? line : 0).arg(message);
}

// Reads the model under the report's filter, so rows the filter hides are compared too.
QStringList WindowReport(const TForm1& form) {
    const TReportModel& model = *Find<TReportModel>(form, "ReportModel");
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        const TReportRow& entry = model.Row(row);
        lines << ReportLine(static_cast<int>(entry.level), entry.line, entry.message);
    }
    return lines;
}

// Repeats the window's run with the model's source, encoding and options. It works in a folder
// beside the session's, since the files of the session's own folder are tracked in
// WindowModel::files.
CliOutcome RunCli(RandomSession& session, const std::vector<std::string>& answers) {
    const WindowModel& model = session.Model();
    const TextEncoding encoding = model.source.Format().encoding;
    const std::filesystem::path folder = session.Folder().parent_path() / "cli";
    std::filesystem::create_directories(folder);
    // The source must be encodable, as the result is dereferenced unchecked; Compare returns
    // before calling here when it is not.
    const std::optional<std::string> source = EncodeText(model.source.Text(), encoding, nullptr);
    scrivane::test::WriteFileBytes(folder / "source.txt", *source);
    // Auto-detection takes precedence over the mission flag, which counts only when detection is
    // off. The tables are those in the session's folder, not copies.
    std::vector<std::string> args = {"convert",
                                     "source.txt",
                                     "--report",
                                     "report.jsonl",
                                     "--encoding",
                                     encoding == TextEncoding::Utf8 ? "utf-8" : "windows-1251",
                                     "--type",
                                     model.autoDetect ? "auto"
                                     : model.mission  ? "mission"
                                                      : "thread",
                                     "--keywords",
                                     (session.Folder() / "keywords.txt").string(),
                                     "--custom-variables",
                                     (session.Folder() / "CustomVariables.ini").string()};
    if (model.closeGaps) {
        args.emplace_back("--close-gaps");
    }
    args.insert(args.end(), answers.begin(), answers.end());
    const scrivane::test::ProcessResult run = scrivane::test::RunCli(args, {}, folder);
    CliOutcome outcome;
    outcome.exitCode = run.exitCode;
    // The output is in the source's encoding; its line ends become \n before the text goes into
    // the model of the result editor.
    outcome.result =
        DecodeBytes(run.out, encoding).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    outcome.error =
        QString::fromStdString(run.err).remove(QStringLiteral("scrivane-cli: ")).trimmed();
    const QByteArray report =
        QByteArray::fromStdString(scrivane::test::ReadFileBytes(folder / "report.jsonl"));
    // The piece after the final \n is empty and parses to an empty object, which is skipped.
    for (const QByteArray& line : report.split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (!entry.isEmpty()) {
            outcome.report << ReportLine(entry["level"].toInt(), entry["line"].toInt(),
                                         entry["message"].toString());
        }
    }
    return outcome;
}

// Takes the error texts out of the modal windows met: "error: X" gives "X". Refused names and
// "looks wrong" entries are passed over as part of answering. Anything else is kept with a mark,
// so an unexpected window makes a compared run fail.
QStringList Errors(const QStringList& met) {
    QStringList errors;
    for (const QString& entry : met) {
        if (entry.startsWith(QLatin1String("error: "))) {
            errors << entry.mid(7);
        } else if (!entry.startsWith(QLatin1String("name refused: ")) &&
                   !entry.startsWith(QLatin1String("looks wrong: "))) {
            errors << QStringLiteral("(not an error) ") + entry;
        }
    }
    return errors;
}

// A run that fails leaves the result editor as it was and ends its report with a row of the
// window's own, after the rows the command line writes too.
void Failed(RandomSession& session, QStringList& report) {
    // The row is taken out of the caller's list, which then can equal the command line's report.
    // An empty report gives an empty string and fails the check below.
    const QString last = report.isEmpty() ? QString() : report.takeLast();
    if (!last.contains(QStringLiteral("Преобразование прервано ошибкой"))) {
        session.Fail(QStringLiteral("a failed run's report ends with \"%1\"").arg(last));
    }
}

// The result editor after a run that delivered a result.
void Delivered(RandomSession& session, const QString& text) {
    WindowModel& model = session.Model();
    TextFileFormat format = model.result.Format();
    // The result takes the source's encoding but keeps its own byte order mark setting, and that
    // just for UTF-8: a marked result after a windows-1251 source loses the mark.
    format.encoding = model.source.Format().encoding;
    format.byteOrderMark = format.byteOrderMark && format.encoding == TextEncoding::Utf8;
    model.result.Replace(text, format);
    model.freshness = TResultFreshness::State::Current;
}

// The run's outcome against the command line's, and the model brought up to date.
void Compare(RandomSession& session, const QStringList& errors) {
    WindowModel& model = session.Model();
    TForm1& form = session.Form();
    const std::optional<std::vector<std::string>> answers = session.Answers().CliOptions();
    const bool encodable =
        EncodeText(model.source.Text(), model.source.Format().encoding, nullptr).has_value();
    // Has to come before RunCli, which needs encodable text. The window must give exactly one
    // error here; the model stays as it was and neither comparison count goes up.
    if (!encodable) {
        if (errors.size() != 1 ||
            !errors[0].endsWith(QStringLiteral("; ничего не преобразовано."))) {
            session.Fail(QStringLiteral("an unencodable source gave %1").arg(errors.join(" | ")));
        }
        return;
    }
    const QString windowResult = ResultEditor(form)->PlainText();
    QStringList report = WindowReport(form);
    // With no command line run to compare with, the window's own text is taken into the model, and
    // a failed run is checked by its last report row alone.
    if (!answers) {
        ++session.Counts().uncomparedRuns;
        session.Note(QStringLiteral("[not comparable with scrivane-cli]"));
        if (errors.isEmpty()) {
            Delivered(session, windowResult);
        } else {
            Failed(session, report);
        }
        return;
    }
    ++session.Counts().comparedRuns;
    const CliOutcome cli = RunCli(session, *answers);
    // Exit code 1 goes with a failed conversion. The window's extra row must go before the reports
    // are compared.
    if (cli.exitCode == 1) {
        Failed(session, report);
    }
    if (cli.report != report) {
        session.Fail(
            QStringLiteral("the report differs from scrivane-cli's:\n  window: %1\n  cli:    %2")
                .arg(report.join("\n          "), cli.report.join("\n          ")));
    }
    if (cli.exitCode == 1) {
        if (errors != QStringList{ErrorBoxText(cli.error)}) {
            session.Fail(QStringLiteral("the window's errors %1 are not scrivane-cli's \"%2\"")
                             .arg(errors.join(" | "), cli.error));
        }
        return;
    }
    if (cli.exitCode != 0 || !errors.isEmpty()) {
        session.Fail(QStringLiteral("scrivane-cli ended with %1 (%2), the window with %3")
                         .arg(cli.exitCode)
                         .arg(cli.error, errors.join(" | ")));
        return;
    }
    // The model gets the command line's text, not the window's, so the check of the result editor
    // after the action is what compares the two results.
    Delivered(session, cli.result);
}

} // namespace

// Makes the random choices and leaves the run to Convert, which takes the way of starting as an
// argument. F9 is tried with the focus in either editor.
void ConvertAction(RandomSession& session) {
    const bool byKey = session.Chance(0.5);
    if (byKey) {
        session.Editor(session.Chance(0.5)).setFocus();
    }
    Convert(session, byKey);
}

void Convert(RandomSession& session, bool byKey) {
    session.Note(byKey ? QStringLiteral("by F9") : QStringLiteral("by button"));
    // The answers, the windows met and the stop flag are read after the run, so what an earlier
    // run left would be taken for this one's.
    session.ClearRunState();
    ++session.Counts().runs;
    if (byKey) {
        QTest::keyClick(&session.Form(), Qt::Key_F9);
    } else {
        Find<QPushButton>(session.Form(), "BtnOptimize")->click();
    }
    session.SettleRun();
    if (session.Failed()) {
        return;
    }
    const QStringList errors = Errors(session.Plan().met);
    if (!errors.isEmpty()) {
        session.Note(QStringLiteral("[%1]").arg(errors.join(" | ")));
    }
    // A stopped run is not compared and leaves the model's result and freshness alone. It must
    // show no error and end its report with the row saying it was stopped.
    if (session.RunStopped()) {
        ++session.Counts().stoppedRuns;
        const TReportModel& report = *Find<TReportModel>(session.Form(), "ReportModel");
        const QString last =
            report.rowCount() > 0 ? report.Row(report.rowCount() - 1).message : QString();
        if (!errors.isEmpty() || !last.contains(QStringLiteral("остановлено"))) {
            session.Fail(QStringLiteral("a stopped run ends with \"%1\" and %2")
                             .arg(last, errors.join(" | ")));
        }
        return;
    }
    Compare(session, errors);
}
