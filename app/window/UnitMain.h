// TForm1: the main window. It lays out the four tabs and carries the commands; a conversion run
// is its session's (TRunSession), which it starts and stops and whose state it follows. The
// conversion itself is entirely the engine's.
#pragma once

#include "ReferenceTables.h"
#include "builder/BuilderLink.h"
#include "changes/LineMapIndex.h"
#include "files/BuilderFolder.h"
#include "highlighter/SannyHighlighter.h"
#include "run/RunSession.h"
#include "window/WindowSettings.h"

#include <QWidget>
#include <memory>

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

class TForm1 : public QWidget {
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

    // The windows created after this one at start-up; the run's session starts with the dialog.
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
    [[nodiscard]] bool Running() const;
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
    // SaveSideKey's save, also while the side's save button is off; false when nothing was
    // saved.
    bool SaveSide(bool resultSide, bool askName);
    // Writes the editor to `path`, which its side then saves to, and says so on the status line.
    void SaveEditor(TCodeEditor& editor, const QString& path);
    void EditorZoomChanged(int level);
    // The result goes to the builder; an empty one goes nowhere.
    void HandOverResult();
    void HandOverAfterRun();
    // True when the editor's text may be replaced: its hand-made edits were saved or let go.
    bool MayReplaceText(TCodeEditor& editor);
    // While a run converts, neither a second run nor a change of its source can start; while
    // its result arrives, the result side takes no command either.
    void RunStateChanged(RunState state);
    // `status` goes to the status line, a non-empty `error` to the error box; a close that
    // waited for the run goes on.
    void RunFinished(const QString& status, const QString& error);
    void LoadBuilderTables();
    [[nodiscard]] bool ConfirmRunWithoutTables();

    TWindowSettings settings_;
    TBuilderFolder builder_;
    ReferenceTables tables_;
    TDialogCreateThread* dialog_ = nullptr;
    TFormAbout* about_ = nullptr;
    std::unique_ptr<TBuilderLink> builderLink_;
    QString sourceFile_;
    // Where the result editor's text came from or was last saved to; cleared with a new source
    // file.
    QString resultFile_;
    // "Копировать в SB" chose to convert first: the run's result goes to the builder.
    bool handOverAfterRun_ = false;
    bool closeAfterRun_ = false;
    // The name the result of the entry point a run converts is saved under, and the delivered
    // result's; empty for a whole source.
    QString runResultName_;
    QString resultName_;
    // The delivered result's line map, which the session fills.
    TLineMapIndex lineIndex_;
    std::unique_ptr<TRunSession> session_;
};

} // namespace scrivane
