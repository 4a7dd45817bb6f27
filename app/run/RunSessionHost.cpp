// TRunSession as the run's window: the run's bytes are decoded here, in the source editor's
// encoding, and the run's effects land in the views.
#include "boxes/ErrorBox.h"
#include "boxes/UnitDialogCreateThread.h"
#include "editor/CodeEditor.h"
#include "run/RunSession.h"
#include "tabs/InfoTab.h"
#include "tabs/ReportAlert.h"
#include "tabs/ReportModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTime>
#include <algorithm>

namespace scrivane {
namespace {

// Lines shown before and after the asked one.
constexpr int kContextLines = 3;

// `fileLines`: the file's number of each source line, when the source is a part of a file.
void AddSourceContext(const TCodeEditor& source, int line, const std::vector<int>& fileLines,
                      TReplaceTexts& texts) {
    const int asked = line - 1;
    const int first = std::max(0, asked - kContextLines);
    const int last = std::min(source.lines() - 1, asked + kContextLines);
    for (int at = first; at <= last; ++at) {
        QString text = source.text(at);
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) {
            text.chop(1);
        }
        texts.context += text;
    }
    texts.firstLine = first + 1;
    // Runs only for a part of a file. A line past the end of fileLines gets 0, so lineNumbers
    // still holds one number for each line shown.
    for (int at = first; !fileLines.empty() && at <= last; ++at) {
        const auto index = static_cast<std::size_t>(at);
        texts.lineNumbers.push_back(index < fileLines.size() ? fileLines[index] : 0);
    }
    texts.askedIndex = asked - first;
}

} // namespace

// Decodes with the run's encoding. TakeAnswer encodes a typed name with the same runEncoding_, so
// text goes out to the dialog and back in one encoding.
QString TRunSession::FromRun(const std::string& bytes) const {
    return DecodeBytes(bytes, runEncoding_);
}

// The text is formatted again only when the second changes, so a burst of entries within one
// second shares one cached string.
QString TRunSession::ReportTime() {
    const QTime now = QTime::currentTime();
    const int second = now.msecsSinceStartOfDay() / 1000;
    if (second != timeSecond_) {
        timeSecond_ = second;
        timeText_ = now.toString(QStringLiteral("H:mm:ss"));
    }
    return timeText_;
}

// For text that is already a QString and belongs to no source line; bytes from the run go through
// AddFileEntry instead. Both keep the summary, the report and the alert in step.
void TRunSession::AddWindowEntry(const QString& message, ReportLevel level) {
    summary_.Count(level);
    views_.report.Add({message, kNoLine, ReportTime(), level});
    views_.alert.EntryAdded(level);
}

// Entries known apart from the run's own reporting are put back after the clearing, so they stand
// first. They are counted in summary_ again too, which is not reset here. The findings go straight
// to AddFileEntry, so their line numbers are not mapped through fileLines.
void TRunSession::ClearReport() {
    views_.report.Clear();
    views_.alert.RunStarted();
    for (const QString& warning : warnings_) {
        AddWindowEntry(warning, ReportLevel::Warning);
    }
    for (const ReportEntry& finding : part_.findings) {
        AddFileEntry(finding);
    }
}

void TRunSession::BeginRun() {
    views_.report.Hold();
}

void TRunSession::EndRun() {
    views_.report.Release();
}

// A line of a part's text is reported as the file's line.
void TRunSession::AddReportEntry(const ReportEntry& entry) {
    const std::vector<int>& lines = part_.fileLines;
    if (entry.line > 0 && static_cast<std::size_t>(entry.line) <= lines.size()) {
        ReportEntry inFile = entry;
        inFile.line = lines[static_cast<std::size_t>(entry.line - 1)];
        AddFileEntry(inFile);
        return;
    }
    AddFileEntry(entry);
}

void TRunSession::AddFileEntry(const ReportEntry& entry) {
    summary_.Count(entry.level);
    views_.report.Add({FromRun(entry.message), entry.line, ReportTime(), entry.level});
    views_.alert.EntryAdded(entry.level);
}

void TRunSession::SetProgress(int percent) {
    views_.gauge.setValue(percent);
}

void TRunSession::ShowLocals(const std::vector<VariableRow>& rows) {
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    for (const VariableRow& row : rows) {
        texts.push_back({FromRun(row.name), QString::number(row.size)});
    }
    views_.info.LocModel->SetRows(std::move(texts));
}

void TRunSession::ShowGlobals(const std::vector<VariableRow>& rows) {
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    for (const VariableRow& row : rows) {
        texts.push_back({FromRun(row.name), QString::number(row.size), QString::number(row.slot)});
    }
    views_.info.GlobModel->SetRows(std::move(texts));
}

void TRunSession::ShowSlots(const std::vector<bool>& occupied) {
    std::vector<QStringList> texts;
    texts.reserve(occupied.size());
    for (std::size_t slot = 0; slot < occupied.size(); ++slot) {
        texts.push_back({QString::number(slot), occupied[slot] ? tr("Да") : tr("Нет")});
    }
    views_.info.SlotModel->SetRows(std::move(texts));
}

// Replies at once with nothing when no run is going, or with a remembered choice; otherwise the
// reply waits for the dialog. Index 1 of answerForAll_ is for mission starts and 0 for the rest,
// so an answer for all covers one kind only.
void TRunSession::AskReplace(const ReplaceQuestion& question, AnswerReply reply) {
    if (state_ != RunState::Running) {
        reply(std::nullopt);
        return;
    }
    const std::optional<ReplaceChoice>& forAll = answerForAll_.at(question.isMissionStart ? 1 : 0);
    if (forAll) {
        // The proposed name goes back as the bytes it came in, without a round trip through
        // QString.
        reply(ReplaceAnswer{*forAll, question.proposedName});
        return;
    }
    TReplaceTexts texts{.caption = FromRun(question.caption),
                        .explanation =
                            FromRun(question.explanation).replace(QStringLiteral("\r\n"), "\n"),
                        .nameLabel = FromRun(question.nameLabel),
                        .proposedName = FromRun(question.proposedName),
                        .showDelete = question.showDelete,
                        .selectReplace = question.selectReplace};
    // The mark uses the editor's own line number; the file's numbers go only into the dialog's
    // texts.
    if (IsSourceLine(question.line)) {
        AddSourceContext(views_.source, question.line, part_.fileLines, texts);
        views_.source.MarkAskedLine(question.line);
    }
    asked_ = true;
    // The state changes before the dialog opens, because TakeAnswer turns away a result that
    // arrives in any state but Asking.
    SetState(RunState::Asking);
    AskThroughDialog(question, texts, reply);
}

// A single shot: the dialog lives on, and a connection left behind would answer the next
// question too.
void TRunSession::AskThroughDialog(const ReplaceQuestion& question, const TReplaceTexts& texts,
                                   const AnswerReply& reply) {
    // The question, texts and reply are captured by value: the caller's references may be gone
    // when the dialog finishes.
    question_ = connect(&views_.dialog, &QDialog::finished, this,
                        [this, question, texts, reply](int result) {
                            // Must come before TakeAnswer, which can lead to another question that
                            // stores its own connection in question_. Disconnecting afterwards
                            // could cut that one.
                            disconnect(question_);
                            TakeAnswer(result, question, texts, reply);
                        });
    views_.dialog.Ask(texts);
}

// The question goes without an answer: its run needs none any more.
void TRunSession::WithdrawQuestion() {
    // Disconnected first, so that closing the dialog cannot reach TakeAnswer.
    disconnect(question_);
    views_.dialog.Withdraw();
    QuestionDone();
}

// The common end of an answered and a withdrawn question. It leaves state_ alone; TakeAnswer sets
// that itself.
void TRunSession::QuestionDone() {
    views_.source.ClearAskedLine();
    RestoreFocus();
    answerKeys_->Arm();
}

// A widget that is off now (the convert button during the run) gets the focus at the run's end.
void TRunSession::RestoreFocus() {
    if (focusBefore_ && focusBefore_->isEnabled()) {
        focusBefore_->setFocus(Qt::OtherFocusReason);
    }
}

void TRunSession::TakeAnswer(int result, const ReplaceQuestion& question,
                             const TReplaceTexts& texts, const AnswerReply& reply) {
    if (state_ != RunState::Asking) {
        reply(std::nullopt);
        return;
    }
    if (result == TDialogCreateThread::kStopRun) {
        Stop();
        reply(std::nullopt);
        return;
    }
    ReplaceAnswer answer;
    // Apart from kStopRun, the dialog's result code is the ReplaceChoice value itself.
    answer.choice = static_cast<ReplaceChoice>(result);
    if (answer.choice == rcReplace) {
        UnencodableChar unencodable;
        const QString name = views_.dialog.EdCleoScriptName->text();
        auto bytes = EncodeText(name, runEncoding_, &unencodable);
        // A name the run's encoding cannot hold is asked for again rather than altered.
        if (!bytes) {
            TReplaceTexts again = texts;
            again.proposedName = name;
            again.selectReplace = false;
            // The state stays Asking and the line stays marked while the error box is open, and no
            // answer for all is stored yet. The state is checked again on closing, since the run
            // may have ended meanwhile.
            OpenErrorBox(views_.source.window(), DescribeUnencodable(unencodable, runEncoding_),
                         [this, question, again, reply] {
                             if (state_ == RunState::Asking) {
                                 AskThroughDialog(question, again, reply);
                             } else {
                                 reply(std::nullopt);
                             }
                         });
            return;
        }
        answer.name = std::move(*bytes);
    }
    if (views_.dialog.ApplyToAll()) {
        // Only the choice is remembered, not the typed name: later questions of this kind take
        // their own proposed names.
        answerForAll_.at(question.isMissionStart ? 1 : 0) = answer.choice;
    }
    // The reply comes last, as it may let the run ask its next question at once, and AskReplace
    // refuses one unless the state is Running.
    QuestionDone();
    SetState(RunState::Running);
    reply(std::move(answer));
}

void TRunSession::ShowLineMap(std::vector<ResultLine> lines) {
    // Only kept for later; no view changes here, and the same holds for ShowSlotHolders.
    runLines_ = std::move(lines);
}

void TRunSession::ShowSlotHolders(std::vector<SlotHolder> holders, int budget) {
    runHolders_ = std::move(holders);
    runBudget_ = budget;
}

void TRunSession::StartReportAlert() {
    views_.alert.Start();
}

void TRunSession::WarningBeep() {
    QApplication::beep();
}

} // namespace scrivane
