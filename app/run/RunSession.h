// TRunSession: one run in the window at a time. It starts the run on its own thread over the
// source editor's text, takes the run's host calls into the views it drives, puts the run's
// questions through the replacement dialog and brings the result into the result editor a piece
// per turn of the event loop; the window only starts and stops it and follows its state.
//
// The states: Idle -> Running at Start; Running <-> Asking while a question is open; Running or
// Asking -> Stopping at Stop, which withdraws an open question; Running -> Delivering when the
// run has ended with a result; back to Idle when the run has ended and its result is in place,
// or was dropped. Start is taken only in Idle, and Stop only in Running and Asking: in
// Delivering the result is already complete. A question that comes outside Running, and an
// answer that comes outside Asking, are answered with a stop. While the session is not Idle the
// source editor is read-only, since the run reads its buffer in place.
//
// A question highlights the line it asks about without selecting it, and once it is answered or
// withdrawn the keyboard focus goes back to the widget that had it when the run started, again
// at the run's end when that widget was off meanwhile: keys pressed on through the questions
// never reach a selection that they would replace, and an Enter a moment after an answer or
// after the run's end is not typed into either editor (TAnswerKeyGuard).
#pragma once

#include "ConversionHost.h"
#include "ReferenceTables.h"
#include "changes/ResultFreshness.h"
#include "run/AnswerKeyGuard.h"
#include "run/BackgroundRun.h"
#include "run/RunSummary.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QProgressBar;
class QTimer;

namespace scrivane {

class TChangeMarks;
class TCodeEditor;
class TDialogCreateThread;
class TInfoTab;
class TLineMapIndex;
class TLinkedLines;
class TReportAlert;
class TReportModel;
struct TReplaceTexts;

enum class RunState : std::uint8_t { Idle, Running, Asking, Stopping, Delivering };

// When the source editor shows a part of a larger file: what the report takes from the file.
struct TSourcePart {
    // Entries about the part that a run of its text cannot make, with the file's lines; they
    // follow the window's warnings.
    std::vector<ReportEntry> findings;
    // The file's number of each source line, from 1; the run's lines are reported as these.
    std::vector<int> fileLines;
};

// The views a session drives; each outlives it.
struct TRunViews {
    TCodeEditor& source;
    TCodeEditor& result;
    TReportModel& report;
    TReportAlert& alert;
    // The tables and the slot picture.
    TInfoTab& info;
    QProgressBar& gauge;
    // What the change marks and the linked lines read: the delivered run's line map.
    TLineMapIndex& lineIndex;
    TChangeMarks& marks;
    TLinkedLines& links;
    TResultFreshness& freshness;
    TDialogCreateThread& dialog;
};

class TRunSession : public QObject, public TRunWindow {
    Q_OBJECT
public:
    TRunSession(const TRunViews& views, std::unique_ptr<TBackgroundRun> run,
                QObject* parent = nullptr);
    // Stops an active run and waits for its thread.
    ~TRunSession() override;
    TRunSession(const TRunSession&) = delete;
    TRunSession& operator=(const TRunSession&) = delete;
    TRunSession(TRunSession&&) = delete;
    TRunSession& operator=(TRunSession&&) = delete;

    // Starts a run of the source editor's text with `options` in the encoding and line ends of
    // the editor's file; `tables` must outlive the run. `warnings`, the window's own, head the
    // run's report, and `part` says when the text is a part of a larger file. False, and
    // nothing started, outside Idle.
    bool Start(RunOptions options, const ReferenceTables& tables, QStringList warnings,
               TSourcePart part = {});
    void Stop();
    [[nodiscard]] RunState State() const { return state_; }
    // The script type of the run whose result was delivered last; a thread before the first.
    [[nodiscard]] ScriptType DeliveredType() const { return deliveredType_; }

    // TRunWindow.
    void ClearReport() override;
    void BeginRun() override;
    void EndRun() override;
    void AddReportEntry(const ReportEntry& entry) override;
    void SetProgress(int percent) override;
    void ShowLocals(const std::vector<VariableRow>& rows) override;
    void ShowGlobals(const std::vector<VariableRow>& rows) override;
    void ShowSlots(const std::vector<bool>& occupied) override;
    // Asks through the dialog, unless an earlier answer of this run was given to all questions
    // of the same kind.
    void AskReplace(const ReplaceQuestion& question, AnswerReply reply) override;
    void StartReportAlert() override;
    void WarningBeep() override;
    // Both wait until the run's result is delivered; a stopped or failed run drops them.
    void ShowLineMap(std::vector<ResultLine> lines) override;
    void ShowSlotHolders(std::vector<SlotHolder> holders, int budget) override;

signals:
    void StateChanged(scrivane::RunState state);
    // The session is Idle again. `status` says how the run ended, for the status line;
    // `error`, when not empty, why it failed or did not start.
    void Ended(const QString& status, const QString& error);

private:
    void SetState(RunState state);
    void TakeRunEnd();
    void Finish(const QString& status, const QString& error);
    void DeliverResult(std::string text);
    void DeliverNextPiece();
    // The delivered run's line map and slot holders reach the marks, the linked lines and the
    // slot picture.
    void ShowRunMaps();
    void ResultFreshnessChanged(TResultFreshness::State state);
    void AskThroughDialog(const ReplaceQuestion& question, const TReplaceTexts& texts,
                          const AnswerReply& reply);
    void TakeAnswer(int result, const ReplaceQuestion& question, const TReplaceTexts& texts,
                    const AnswerReply& reply);
    void WithdrawQuestion();
    // The question is closed: its line's highlight goes, the focus goes back.
    void QuestionDone();
    void RestoreFocus();
    // A report row whose line is the file's already.
    void AddFileEntry(const ReportEntry& entry);
    // A report row of the session's own, after the run's rows.
    void AddWindowEntry(const QString& message, ReportLevel level);
    [[nodiscard]] QString FromRun(const std::string& bytes) const;
    [[nodiscard]] QString ReportTime();

    TRunViews views_;
    std::unique_ptr<TBackgroundRun> run_;
    RunState state_ = RunState::Idle;
    TextEncoding runEncoding_ = TextEncoding::Windows1251;
    TRunSummary summary_;
    QStringList warnings_;
    // Where the keyboard was when the run started, and whether a question of the run took it.
    QPointer<QWidget> focusBefore_;
    bool asked_ = false;
    TAnswerKeyGuard* answerKeys_;
    TSourcePart part_;
    // The open question's wait for the dialog's answer.
    QMetaObject::Connection question_;
    // The answer given to all remaining questions, by kind: thread creation, mission start.
    std::array<std::optional<ReplaceChoice>, 2> answerForAll_;
    // What the active run sent; shown only once its result is delivered.
    std::vector<ResultLine> runLines_;
    std::vector<SlotHolder> runHolders_;
    int runBudget_ = 0;
    ScriptType deliveredType_ = ScriptType::Thread;
    // The result on its way into the result editor, and how much of it is there.
    std::string delivery_;
    std::size_t delivered_ = 0;
    QTimer* deliveryTurn_;
    int timeSecond_ = -1;
    QString timeText_;
};

} // namespace scrivane
