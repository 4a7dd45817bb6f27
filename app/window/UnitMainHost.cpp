// TForm1 as the conversion run's window: the run's bytes are decoded here, in the source
// editor's encoding, and the run's effects land in the window's controls.
#include "boxes/ErrorBox.h"
#include "boxes/SourceLookQuestion.h"
#include "boxes/UnitDialogCreateThread.h"
#include "changes/ChangeMarks.h"
#include "changes/LinkedLines.h"
#include "changes/ResultFreshness.h"
#include "changes/SlotPicture.h"
#include "editor/CodeEditor.h"
#include "tabs/ConversionTab.h"
#include "tabs/InfoTab.h"
#include "tabs/ReportAlert.h"
#include "tabs/ReportTab.h"
#include "window/UnitMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <algorithm>

namespace scrivane {
namespace {

// A result reaches its editor in pieces of about this many bytes.
constexpr std::size_t kResultPiece = std::size_t{2} << 20;

// Where the piece that starts at `from` ends: after the last line end within the piece's size,
// so that no CR LF or character is cut, or after the next one when a line is longer.
std::size_t PieceEnd(std::string_view text, std::size_t from) {
    if (text.size() - from <= kResultPiece) {
        return text.size();
    }
    std::size_t lineEnd = text.rfind('\n', from + kResultPiece - 1);
    if (lineEnd == std::string_view::npos || lineEnd < from) {
        lineEnd = text.find('\n', from + kResultPiece);
    }
    return lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
}

// Lines shown before and after the asked one.
constexpr int kContextLines = 3;

// `fileLines`: the whole file's number of each source line, when the source is an entry point.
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
    for (int at = first; !fileLines.empty() && at <= last; ++at) {
        const auto index = static_cast<std::size_t>(at);
        texts.lineNumbers.push_back(index < fileLines.size() ? fileLines[index] : 0);
    }
    texts.askedIndex = asked - first;
}

} // namespace

QString TForm1::FromRun(const std::string& bytes) const {
    return DecodeBytes(bytes, runEncoding_);
}

QString TForm1::ReportTime() {
    const QTime now = QTime::currentTime();
    const int second = now.msecsSinceStartOfDay() / 1000;
    if (second != timeSecond_) {
        timeSecond_ = second;
        timeText_ = now.toString(QStringLiteral("H:mm:ss"));
    }
    return timeText_;
}

void TForm1::ClearReport() {
    TabLog->Model->Clear();
    Alert->RunStarted();
    ReportMissingTables();
    if (runLook_ != SourceLook::Text) {
        AddWindowEntry(SourceLookText(runLook_), ReportLevel::Warning);
    }
    for (const ReportEntry& finding : runFindings_) {
        AddFileEntry(finding);
    }
}

void TForm1::BeginRun() {
    TabLog->Model->Hold();
}

void TForm1::EndRun() {
    TabLog->Model->Release();
}

// A line of an entry point's text is reported as the whole file's line.
void TForm1::AddReportEntry(const ReportEntry& entry) {
    if (entry.line > 0 && static_cast<std::size_t>(entry.line) <= runFileLines_.size()) {
        ReportEntry inFile = entry;
        inFile.line = runFileLines_[static_cast<std::size_t>(entry.line - 1)];
        AddFileEntry(inFile);
        return;
    }
    AddFileEntry(entry);
}

void TForm1::AddFileEntry(const ReportEntry& entry) {
    summary_.Count(entry.level);
    TabLog->Model->Add({FromRun(entry.message), entry.line, ReportTime(), entry.level});
    Alert->EntryAdded(entry.level);
}

void TForm1::SetProgress(int percent) {
    TabOptimize->Gauge1->setValue(percent);
}

void TForm1::ShowLocals(const std::vector<VariableRow>& rows) {
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    for (const VariableRow& row : rows) {
        texts.push_back({FromRun(row.name), QString::number(row.size)});
    }
    TabInfo->LocModel->SetRows(std::move(texts));
}

void TForm1::ShowGlobals(const std::vector<VariableRow>& rows) {
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    for (const VariableRow& row : rows) {
        texts.push_back({FromRun(row.name), QString::number(row.size), QString::number(row.slot)});
    }
    TabInfo->GlobModel->SetRows(std::move(texts));
}

void TForm1::ShowSlots(const std::vector<bool>& occupied) {
    std::vector<QStringList> texts;
    texts.reserve(occupied.size());
    for (std::size_t slot = 0; slot < occupied.size(); ++slot) {
        texts.push_back({QString::number(slot), occupied[slot] ? tr("Да") : tr("Нет")});
    }
    TabInfo->SlotModel->SetRows(std::move(texts));
}

void TForm1::AskReplace(const ReplaceQuestion& question, AnswerReply reply) {
    if (runState_ != RunState::Running) {
        reply(std::nullopt);
        return;
    }
    const std::optional<ReplaceChoice>& forAll = answerForAll_.at(question.isMissionStart ? 1 : 0);
    if (forAll) {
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
    if (IsSourceLine(question.line)) {
        AddSourceContext(*SynEdit1(), question.line, runFileLines_, texts);
        SynEdit1()->ShowLine(question.line);
    }
    AskThroughDialog(question, texts, reply);
}

void TForm1::AskThroughDialog(const ReplaceQuestion& question, const TReplaceTexts& texts,
                              const AnswerReply& reply) {
    SetRunState(RunState::Asking);
    // A single shot: the dialog lives on, and a connection left behind would answer the next
    // question too.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(dialog_, &QDialog::finished, this,
                          [this, connection, question, texts, reply](int result) {
                              disconnect(*connection);
                              TakeAnswer(result, question, texts, reply);
                          });
    dialog_->Ask(texts);
}

void TForm1::TakeAnswer(int result, const ReplaceQuestion& question, const TReplaceTexts& texts,
                        const AnswerReply& reply) {
    if (runState_ != RunState::Asking) {
        reply(std::nullopt);
        return;
    }
    if (result == TDialogCreateThread::kStopRun) {
        StopRun();
        reply(std::nullopt);
        return;
    }
    SetRunState(RunState::Running);
    std::optional<ReplaceChoice>& forAll = answerForAll_.at(question.isMissionStart ? 1 : 0);
    ReplaceAnswer answer;
    answer.choice = static_cast<ReplaceChoice>(result);
    if (dialog_->ApplyToAll()) {
        forAll = answer.choice;
    }
    if (answer.choice != rcReplace) {
        reply(std::move(answer));
        return;
    }
    UnencodableChar unencodable;
    const QString name = dialog_->EdCleoScriptName->text();
    if (auto bytes = EncodeText(name, runEncoding_, &unencodable)) {
        answer.name = std::move(*bytes);
        reply(std::move(answer));
        return;
    }
    // A name the run's encoding cannot hold is asked for again rather than altered.
    forAll.reset();
    TReplaceTexts again = texts;
    again.proposedName = name;
    again.selectReplace = false;
    SetRunState(RunState::Asking);
    OpenErrorBox(this, DescribeUnencodable(unencodable, runEncoding_),
                 [this, question, again, reply] {
                     if (runState_ == RunState::Asking) {
                         AskThroughDialog(question, again, reply);
                     } else {
                         reply(std::nullopt);
                     }
                 });
}

void TForm1::ShowLineMap(std::vector<ResultLine> lines) {
    runLines_ = std::move(lines);
}

void TForm1::ShowSlotHolders(std::vector<SlotHolder> holders, int budget) {
    runHolders_ = std::move(holders);
    runBudget_ = budget;
}

void TForm1::ShowRunMaps() {
    lineIndex_ = TLineMapIndex(std::move(runLines_));
    Marks->Show();
    Links->SetCurrent(true);
    std::vector<TSlotCell> cells;
    cells.reserve(runHolders_.size());
    for (const SlotHolder& holder : runHolders_) {
        cells.push_back({holder.kind, FromRun(holder.name)});
    }
    runHolders_.clear();
    resultBudget_ = runBudget_;
    TabInfo->SlotPicture->SetCells(std::move(cells), runBudget_);
}

// The marks and links describe the source and result of the delivered run only.
void TForm1::ResultFreshnessChanged(TResultFreshness::State state) {
    Links->SetCurrent(state == TResultFreshness::State::Current);
    if (state == TResultFreshness::State::OutOfDate) {
        Marks->ClearSource();
    } else if (state == TResultFreshness::State::NoRun) {
        Marks->ClearAll();
    }
}

void TForm1::StartReportAlert() {
    Alert->Start();
}

void TForm1::WarningBeep() {
    QApplication::beep();
}

// The result reaches its editor a piece per turn of the event loop, so that a result of tens
// of megabytes does not stop the window.
void TForm1::DeliverResult(std::string text) {
    TCodeEditor& editor = *SynEdit2();
    editor.SetEncoding(runEncoding_);
    Marks->ClearAll();
    Links->SetCurrent(false);
    // Windows-1251 letters take two bytes in UTF-8; in a script most bytes are ASCII.
    editor.BeginReplace(text.size() + text.size() / 8);
    delivery_ = std::move(text);
    delivered_ = 0;
    DeliverNextPiece();
}

void TForm1::DeliverNextPiece() {
    TCodeEditor& editor = *SynEdit2();
    if (delivered_ < delivery_.size()) {
        const std::size_t end = PieceEnd(delivery_, delivered_);
        editor.AppendUtf8(EditorTextFromRun(
            std::string_view(delivery_).substr(delivered_, end - delivered_), runEncoding_));
        delivered_ = end;
        deliveryTurn_->start();
        return;
    }
    delivery_ = {};
    editor.EndReplace();
    Freshness->RunDelivered();
    ShowRunMaps();
    FinishRun(summary_.Finished(), {});
}

} // namespace scrivane
