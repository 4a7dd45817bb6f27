// TForm1: the main window. It lays out the four tabs, carries the commands and receives what a
// conversion run sends (a TRunWindow); the conversion itself is entirely the engine's.
#pragma once

#include "ReferenceTables.h"
#include "SourceLook.h"
#include "builder/BuilderLink.h"
#include "changes/LineMapIndex.h"
#include "changes/ResultFreshness.h"
#include "files/BuilderFolder.h"
#include "highlighter/SannyHighlighter.h"
#include "run/BackgroundRun.h"
#include "run/RunSummary.h"
#include "window/WindowSettings.h"

#include <QTime>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QTabWidget;

namespace scrivane {

class TChangeMarks;
class TCodeEditor;
class TConversionTab;
class TDialogCreateThread;
class TEntryView;
class TEditorContextMenu;
class TFileCommands;
class TFormAbout;
class TInfoTab;
class TLinkedLines;
class TReportAlert;
class TReportTab;
class TSettingsTab;
struct TReplaceTexts;

class TForm1 : public QWidget, public TRunWindow {
    Q_OBJECT
public:
    static constexpr int kTabOptimize = 0;
    static constexpr int kTabInfo = 1;
    static constexpr int kTabLog = 2;
    static constexpr int kTabOptions = 3;

    // Creating the window runs FormCreate: the first tab, then the reference tables. The window
    // takes its place, size and splitter position from `start` and leaves them there when
    // destroyed.
    explicit TForm1(QWidget* parent = nullptr, TStartSettings start = {});
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;
    TForm1(TForm1&&) = delete;
    TForm1& operator=(TForm1&&) = delete;

    // The windows created after this one at start-up.
    void SetWindows(TDialogCreateThread* dialog, TFormAbout* about);
    // Also greys "Копировать из:" when the link can reach no builder.
    void SetBuilderLink(std::unique_ptr<TBuilderLink> link);

    std::unique_ptr<TSannyHighlighter> SynSannySyn1;
    QTabWidget* PageControl1;
    TConversionTab* TabOptimize;
    TInfoTab* TabInfo;
    TReportTab* TabLog;
    TSettingsTab* TabOptions;
    TReportAlert* Alert;
    TEditorContextMenu* PopupMenu1;
    TResultFreshness* Freshness;
    TChangeMarks* Marks;
    TLinkedLines* Links;
    // What the source editor shows of a whole file: all of it or one entry point.
    TEntryView* Entries;
    std::unique_ptr<TFileCommands> Files;

    [[nodiscard]] TCodeEditor* SynEdit1() const;
    [[nodiscard]] TCodeEditor* SynEdit2() const;
    [[nodiscard]] const ReferenceTables& Tables() const { return tables_; }
    // From the click that starts a run until RunEnded.
    [[nodiscard]] bool Running() const { return runState_ != RunState::Idle; }
    [[nodiscard]] const TBuilderFolder& Builder() const { return builder_; }

    // Reads the reference tables from `folder` ("" for the working directory) and remembers it.
    void SetBuilderFolder(const QString& folder);

    // Event handlers.
    void FormCreate();
    // Starts a run and returns; RunEnded follows.
    void BtnOptimizeClick();
    void BtnStopClick();
    void Button2Click();
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void SynEdit1DropFiles(const QStringList& paths);
    void ChNumerationClick();
    void ChLinkLinesClick();
    void PageControl1Change(int index);
    void BtnAboutClick();
    // Says at once that the hand-over is under way and then how it ended, on the status line;
    // failures also in the error box.
    void BtnCopyInSBClick();
    void DropdownMenuPopup();
    // A builder tab chosen in "Копировать из:": its text replaces the source, once the source's
    // hand-made edits are saved or let go.
    void DropdownMenuClick(int index);
    void RecentMenuPopup();
    void RecentFileClick(const QString& path);
    // Opens a file in the source editor, as "Открыть..." does after its dialog; an error goes
    // to the error box.
    void OpenSourceFile(const QString& path);
    // Shows the conversion tab with the caret on a source line (1-based).
    void ShowSourceLine(int line);
    // F6 and Shift+F6: on the report tab the next or previous important entry shown becomes the
    // current row; elsewhere also, and the conversion tab shows it on the status line with its
    // source line, when it has one.
    void StepToImportant(bool forward);
    // Ctrl+S (`askName` false) saves a side to the file its text came from or was last saved
    // to; without one, and for Ctrl+Shift+S, the save dialog asks, offering that file or, for a
    // result without one, the name beside the source that the run's script type gives.
    void SaveSideKey(bool resultSide, bool askName);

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
    void ShowLineMap(std::vector<ResultLine> lines) override;
    void ShowSlotHolders(std::vector<SlotHolder> holders, int budget) override;

signals:
    // A run has ended: its result is in the right editor (or it stopped or failed) and the
    // window takes commands again.
    void RunEnded();

protected:
    // Closing during a run stops the run first; then hand-made edits in either editor are
    // offered for saving, and cancelling keeps the window.
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectHandlers();
    void TakeBuilderTab(const BuilderAnswer& answer);
    void ShowBuilderAnswer(const BuilderAnswer& answer, bool failed);
    void OpenInto(TCodeEditor& editor);
    void LoadSource(const QString& path);
    // The source editor's text now belongs to `path` ("" for none): the title says so and the
    // file heads the recent files.
    void SourceFileNamed(const QString& path);
    // The source editor holds a whole file's text again, named `path` ("" for none).
    void SourceTextReplaced(const QString& path);
    // The file a result not yet saved is offered as: LABEL.cs or LABEL.cm for an entry point's,
    // beside the source file when there is one; otherwise as ResultFileBeside says.
    [[nodiscard]] QString ResultFileToPropose() const;
    // Saves the entry point the source editor shows to a file of its own; the whole file keeps
    // its name.
    bool SaveShownEntry();
    void UpdateTitle();
    // Both editors' gutters follow "Нумерация".
    void ShowNumbering();
    // False when the save dialog was cancelled or the file could not be written. A non-empty
    // `proposed` is the name the dialog offers.
    bool SaveFrom(TCodeEditor& editor, const QString& proposed = {});
    // Writes the editor to `path`, which its side then saves to, and says so on the status line.
    void SaveEditor(TCodeEditor& editor, const QString& path);
    void EditorZoomChanged(int level);
    // The result goes to the builder; an empty one goes nowhere.
    void HandOverResult();
    void HandOverAfterRun();
    // True when the editor's text may be replaced: its hand-made edits were saved or let go.
    bool MayReplaceText(TCodeEditor& editor);
    // A run's states. Idle -> Running at the click; Running <-> Asking while a question is open;
    // Running or Asking -> Stopping at a stop or a close; Running -> Delivering when the run has
    // ended with a result, which reaches the result editor a piece at a time; back to Idle when
    // the run has ended and its result is in place. A click is taken only in Idle; a close
    // outside Idle stops the run and closes the window once it is Idle.
    enum class RunState : std::uint8_t { Idle, Running, Asking, Stopping, Delivering };

    void Convert();
    // What the run's report takes from the entry point the source editor shows, if any: the
    // outline's findings first, and the whole file's number of each line.
    void TakeShownEntry(TextLanguage language);
    void StopRun();
    void SetRunState(RunState state);
    void OnRunEnded(const TBackgroundRun::Result& result);
    void DeliverResult(std::string text);
    void DeliverNextPiece();
    // The delivered run's line map, slot holders and slot budget reach the marks, the linked
    // lines and the slot picture.
    void ShowRunMaps();
    void ResultFreshnessChanged(TResultFreshness::State state);
    // Back to Idle; `status` goes to the status line, a non-empty `error` to the error box.
    void FinishRun(const QString& status, const QString& error);
    void AskThroughDialog(const ReplaceQuestion& question, const TReplaceTexts& texts,
                          const AnswerReply& reply);
    void TakeAnswer(int result, const ReplaceQuestion& question, const TReplaceTexts& texts,
                    const AnswerReply& reply);
    // A report row whose line is the whole file's already.
    void AddFileEntry(const ReportEntry& entry);
    // A report row of the window's own, after the run's rows.
    void AddWindowEntry(const QString& message, ReportLevel level);
    [[nodiscard]] QString FromRun(const std::string& bytes) const;
    [[nodiscard]] QString ReportTime();
    void LoadBuilderTables();
    [[nodiscard]] bool ConfirmRunWithoutTables();
    void ReportMissingTables();

    TWindowSettings settings_;
    TBuilderFolder builder_;
    ReferenceTables tables_;
    TDialogCreateThread* dialog_ = nullptr;
    TFormAbout* about_ = nullptr;
    std::unique_ptr<TBuilderLink> builderLink_;
    TBackgroundRun run_;
    TextEncoding runEncoding_ = TextEncoding::Windows1251;
    RunState runState_ = RunState::Idle;
    TRunSummary summary_;
    // How the source looked when the run started: a warning at the top of the run's report.
    SourceLook runLook_ = SourceLook::Text;
    QString sourceFile_;
    // Where the result editor's text came from or was last saved to; cleared with a new source
    // file.
    QString resultFile_;
    // The slot budget of the run whose result was delivered last: its script type.
    int resultBudget_ = 0;
    // "Копировать в SB" chose to convert first: the run's result goes to the builder.
    bool handOverAfterRun_ = false;
    // The result on its way into the result editor, and how much of it is there.
    std::string delivery_;
    std::size_t delivered_ = 0;
    QTimer* deliveryTurn_ = new QTimer(this);
    bool closeAfterRun_ = false;
    // The answer given to all remaining questions, by kind: thread creation, mission start.
    std::array<std::optional<ReplaceChoice>, 2> answerForAll_;
    // What the active run sent; shown only once its result is delivered.
    std::vector<ResultLine> runLines_;
    std::vector<SlotHolder> runHolders_;
    int runBudget_ = 0;
    // Of the entry point the run converts: the outline's findings, the file's number of each
    // source line, the name its result is saved under; and the name the delivered result's is.
    std::vector<ReportEntry> runFindings_;
    std::vector<int> runFileLines_;
    QString runResultName_;
    QString resultName_;
    // The delivered result's line map.
    TLineMapIndex lineIndex_;
    int timeSecond_ = -1;
    QString timeText_;
};

} // namespace scrivane
