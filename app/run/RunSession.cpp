#include "run/RunSession.h"

#include "boxes/UnitDialogCreateThread.h"
#include "changes/ChangeMarks.h"
#include "changes/LineMapIndex.h"
#include "changes/LinkedLines.h"
#include "changes/SlotPicture.h"
#include "editor/CodeEditor.h"
#include "tabs/InfoTab.h"
#include "tabs/ReportModel.h"

#include <QApplication>
#include <QTimer>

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

} // namespace

TRunSession::TRunSession(const TRunViews& views, std::unique_ptr<TBackgroundRun> run,
                         QObject* parent)
    : QObject(parent), views_(views), run_(std::move(run)),
      answerKeys_(new TAnswerKeyGuard({&views_.source, &views_.result}, this)),
      deliveryTurn_(new QTimer(this)) {
    connect(run_.get(), &TBackgroundRun::Ended, this, &TRunSession::TakeRunEnd);
    deliveryTurn_->setSingleShot(true);
    deliveryTurn_->setInterval(0);
    connect(deliveryTurn_, &QTimer::timeout, this, &TRunSession::DeliverNextPiece);
    connect(&views_.freshness, &TResultFreshness::StateChanged, this,
            &TRunSession::ResultFreshnessChanged);
}

TRunSession::~TRunSession() {
    run_->StopAndWait();
}

bool TRunSession::Start(RunOptions options, const ReferenceTables& tables, QStringList warnings,
                        TSourcePart part) {
    if (state_ != RunState::Idle) {
        return false;
    }
    const TextFileFormat format = views_.source.FileFormat();
    options.encoding = format.encoding;
    runEncoding_ = format.encoding;
    warnings_ = std::move(warnings);
    part_ = std::move(part);
    answerForAll_ = {};
    runLines_.clear();
    runHolders_.clear();
    focusBefore_ = QApplication::focusWidget();
    asked_ = false;
    summary_.Start();
    SetState(RunState::Running);
    const TRunSource source{views_.source.Utf8View(),
                            static_cast<std::size_t>(views_.source.lines()), format.lineEnd};
    run_->Start(*this, source, options, tables);
    return true;
}

void TRunSession::Stop() {
    if (state_ != RunState::Running && state_ != RunState::Asking) {
        return;
    }
    const bool asking = state_ == RunState::Asking;
    SetState(RunState::Stopping);
    run_->Stop();
    views_.dialog.Withdraw();
    if (asking) {
        QuestionDone();
    }
}

void TRunSession::SetState(RunState state) {
    if (state == RunState::Asking && state_ != RunState::Asking) {
        summary_.QuestionOpened();
    } else if (state != RunState::Asking && state_ == RunState::Asking) {
        summary_.QuestionClosed();
    }
    state_ = state;
    views_.source.setReadOnly(state != RunState::Idle);
    emit StateChanged(state);
}

// A stop that came after the run's last step still drops its result. Outside the states of a
// converting run there is no run whose end this could be.
void TRunSession::TakeRunEnd() {
    if (state_ == RunState::Idle || state_ == RunState::Delivering) {
        return;
    }
    TBackgroundRun::Result result = run_->TakeResult();
    if (state_ == RunState::Asking) {
        WithdrawQuestion();
    }
    if (result.outcome == TBackgroundRun::Outcome::Stopped || state_ == RunState::Stopping) {
        AddWindowEntry(tr("Преобразование остановлено пользователем; результат "
                          "остался прежним."),
                       ReportLevel::Warning);
        Finish(summary_.Stopped(), {});
        return;
    }
    switch (result.outcome) {
    case TBackgroundRun::Outcome::Finished:
        SetState(RunState::Delivering);
        DeliverResult(std::move(result.text));
        break;
    case TBackgroundRun::Outcome::Stopped:
        break;
    // What a failed run built is partial: the result editor keeps what it held, perhaps an
    // unsaved result of an earlier run.
    case TBackgroundRun::Outcome::Failed: {
        const QString error = FromRun(result.error);
        //: %1: the error's text
        AddWindowEntry(tr("Преобразование прервано ошибкой: %1; результат остался "
                          "прежним.")
                           .arg(error),
                       ReportLevel::Important);
        Finish(summary_.Failed(error), error);
        break;
    }
    case TBackgroundRun::Outcome::Unencodable: {
        const QString reason = DescribeUnencodable(result.unencodable, runEncoding_);
        Finish(TRunSummary::NotStarted(reason), reason + tr("; ничего не преобразовано"));
        break;
    }
    }
}

void TRunSession::Finish(const QString& status, const QString& error) {
    SetState(RunState::Idle);
    if (asked_) {
        RestoreFocus();
        answerKeys_->Arm();
    }
    emit Ended(status, error);
}

// The result reaches its editor a piece per turn of the event loop, so that a result of tens
// of megabytes does not stop the window.
void TRunSession::DeliverResult(std::string text) {
    TCodeEditor& editor = views_.result;
    editor.SetEncoding(runEncoding_);
    views_.marks.ClearAll();
    views_.links.SetCurrent(false);
    // Windows-1251 letters take two bytes in UTF-8; in a script most bytes are ASCII.
    editor.BeginReplace(text.size() + text.size() / 8);
    delivery_ = std::move(text);
    delivered_ = 0;
    DeliverNextPiece();
}

void TRunSession::DeliverNextPiece() {
    TCodeEditor& editor = views_.result;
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
    views_.freshness.RunDelivered();
    ShowRunMaps();
    Finish(summary_.Finished(), {});
}

void TRunSession::ShowRunMaps() {
    views_.lineIndex = TLineMapIndex(std::move(runLines_));
    views_.marks.Show();
    views_.links.SetCurrent(true);
    std::vector<TSlotCell> cells;
    cells.reserve(runHolders_.size());
    for (const SlotHolder& holder : runHolders_) {
        cells.push_back({holder.kind, FromRun(holder.name)});
    }
    runHolders_.clear();
    // The run tells its script type by the slots it may use.
    deliveredType_ = runBudget_ == kMissionSlotBudget ? ScriptType::Mission : ScriptType::Thread;
    views_.info.SlotPicture->SetCells(std::move(cells), runBudget_);
}

// The marks and links describe the source and result of the delivered run only.
void TRunSession::ResultFreshnessChanged(TResultFreshness::State state) {
    views_.links.SetCurrent(state == TResultFreshness::State::Current);
    if (state == TResultFreshness::State::OutOfDate) {
        views_.marks.ClearSource();
    } else if (state == TResultFreshness::State::NoRun) {
        views_.marks.ClearAll();
    }
}

} // namespace scrivane
