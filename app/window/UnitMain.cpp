/*
 * Builds the main window, connects its controls and carries the commands that load, convert and
 * save the two editors' texts. The constructor makes everything except the run session, which
 * SetWindows adds; until then no run can start. A run goes from BtnOptimizeClick through
 * RunStateChanged, which switches the controls, to RunFinished, which reports the end and resumes
 * a postponed close. Commands that would replace a text first pass MayReplaceText, and a new
 * source then goes through SourceTextReplaced, which brings the title, recent files and entry
 * points into line with it.
 */
#include "window/UnitMain.h"

#include "boxes/ErrorBox.h"
#include "boxes/SourceLookQuestion.h"
#include "boxes/UnitDialogCreateThread.h"
#include "changes/ChangeMarks.h"
#include "changes/LinkedLines.h"
#include "editor/CodeEditor.h"
#include "editor/EditorContextMenu.h"
#include "entries/EntryView.h"
#include "files/FileCommands.h"
#include "files/MissingTablesNotice.h"
#include "files/RecentFiles.h"
#include "files/UnsavedEdits.h"
#include "tabs/ConversionTab.h"
#include "tabs/InfoTab.h"
#include "tabs/ReportAlert.h"
#include "tabs/ReportTab.h"
#include "tabs/SettingsTab.h"
#include "tabs/SnapSplitter.h"
#include "window/AppIcons.h"
#include "window/UnitAbout.h"
#include "window/WindowKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace scrivane {

// builder_ reads settings_, which works because settings_ is declared before it and so is
// initialised first. A folder given in `start` wins over the remembered one.
TForm1::TForm1(QWidget* parent, TStartSettings start)
    : QWidget(parent), SynSannySyn1(std::make_unique<TSannyHighlighter>()),
      PageControl1(new QTabWidget(this)), Files(std::make_unique<TFileCommands>(this)),
      settings_(std::move(start.remembered)),
      builder_(start.builderFolder.value_or(settings_.Get(remembered::kBuilderFolder))) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Scrivane[*]"));
    SynSannySyn1->TestAttri->SetBackground(clSilver);
    const std::vector<QIcon> images2 = MakeImageList2();
    TabOptimize = new TConversionTab(*SynSannySyn1, PageControl1);
    TabInfo = new TInfoTab(PageControl1);
    TabLog = new TReportTab(MakeImageList1(), PageControl1);
    TabOptions = new TSettingsTab(PageControl1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The order of these four calls must match kTabOptimize to kTabOptions (0 to 3), which select
    // pages by index. The images follow their own order, so the report takes the tick at 3 and the
    // settings the gear at 2.
    PageControl1->addTab(TabOptimize, images2[0], tr("Преобразование"));
    PageControl1->addTab(TabInfo, images2[1], tr("Информация"));
    PageControl1->addTab(TabLog, images2[3], tr("Отчёт"));
    PageControl1->addTab(TabOptions, images2[2], tr("Настройки"));
    PageControl1->setUsesScrollButtons(true);
    Alert = new TReportAlert(PageControl1, TabLog, TabLog->ListViewLog, images2);
    PopupMenu1 = new TEditorContextMenu(this);
    SynEdit1()->SetContextMenu(PopupMenu1);
    SynEdit2()->SetContextMenu(PopupMenu1);
    // From here on the helpers take references to the editors and other controls of TabOptimize,
    // so the tabs must exist first. Marks and Links share lineIndex_, the same index the session
    // is given.
    Freshness = new TResultFreshness(*SynEdit1(), *TabOptimize->ResultOutdated, this);
    Marks = new TChangeMarks(*SynEdit1(), *SynEdit2(), lineIndex_, this);
    Links = new TLinkedLines(*SynEdit1(), *SynEdit2(), lineIndex_, this);
    Entries = new TEntryView(
        *SynEdit1(), *TabOptimize->EntryList1, *TabOptimize->EntryBanner1,
        [this] { return SaveShownEntry(); }, this);
    // setChecked does not emit clicked, the signal the handlers listen to, so the remembered state
    // has to be applied by hand as well: Links->SetOn here, ShowNumbering below.
    TabOptimize->ChLinkLines->setChecked(settings_.Get(remembered::kLinkLines));
    Links->SetOn(settings_.Get(remembered::kLinkLines));
    SynEdit1()->SetZoom(settings_.Get(remembered::kEditorZoom));
    SynEdit2()->SetZoom(settings_.Get(remembered::kEditorZoom));
    TabOptimize->ChNumeration->setChecked(settings_.Get(remembered::kNumbering));
    ShowNumbering();
    TabOptions->ShowLanguage(settings_.Get(remembered::kLanguage), WindowLanguage());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl1);
    // Starting place and size; RestoreWindow comes after them so that what it restores prevails.
    move(200, 134);
    resize(544, 374);
    settings_.RestoreWindow(*this, *TabOptimize->Splitter1);
    SetBuilderLink(MakeBuilderLink());
    // Connected only after the remembered zoom and check boxes are set, so restoring them does not
    // run the handlers that write settings.
    ConnectHandlers();
    InstallWindowKeys(*this, *PageControl1, *TabOptimize,
                      [this](bool resultSide, bool askName) { SaveSideKey(resultSide, askName); });
    InstallReportKeys(*this, [this](bool forward) { StepToImportant(forward); });
    // Comes last because it may report missing tables and uses the tabs, builder_ and Entries.
    FormCreate();
}

TForm1::~TForm1() {
    // The run reads the source editor's buffer.
    session_.reset();
    // Must come before the delete below: the splitter is reached through TabOptimize, which goes
    // with PageControl1.
    settings_.SaveWindow(*this, *TabOptimize->Splitter1);
    // The editors' lexers hold on to SynSannySyn1, a member: they must go before it does, not
    // with the window's other children after the members.
    delete PageControl1;
}

// `dialog` must not be null, since the session gets it by reference; `about` may be, and
// BtnAboutClick checks for that. The views are references into this window, which is why the
// destructor ends the session first.
void TForm1::SetWindows(TDialogCreateThread* dialog, TFormAbout* about) {
    dialog_ = dialog;
    about_ = about;
    const TRunViews views{.source = *SynEdit1(),
                          .result = *SynEdit2(),
                          .report = *TabLog->Model,
                          .alert = *Alert,
                          .info = *TabInfo,
                          .gauge = *TabOptimize->Gauge1,
                          .lineIndex = lineIndex_,
                          .marks = *Marks,
                          .links = *Links,
                          .freshness = *Freshness,
                          .dialog = *dialog};
    session_ = std::make_unique<TRunSession>(views, std::make_unique<TBackgroundRun>());
    connect(session_.get(), &TRunSession::StateChanged, this, &TForm1::RunStateChanged);
    connect(session_.get(), &TRunSession::Ended, this, &TForm1::RunFinished);
}

// Before SetWindows there is no session and the answer is false. Every state but Idle counts as
// running, including the delivery of the result.
bool TForm1::Running() const {
    return session_ && session_->State() != RunState::Idle;
}

// Usable only once the constructor has made TabOptimize.
TCodeEditor* TForm1::SynEdit1() const {
    return TabOptimize->SynEdit1;
}
TCodeEditor* TForm1::SynEdit2() const {
    return TabOptimize->SynEdit2;
}

void TForm1::ConnectHandlers() {
    TConversionTab* tab = TabOptimize;
    connect(tab->BtnOptimize, &QPushButton::clicked, this, &TForm1::BtnOptimizeClick);
    connect(tab->BtnStop, &QPushButton::clicked, this, &TForm1::BtnStopClick);
    connect(tab->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(tab->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(tab->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(tab->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(tab->BtnCopyInSB, &QPushButton::clicked, this, &TForm1::BtnCopyInSBClick);
    connect(tab->ChNumeration, &QCheckBox::clicked, this, &TForm1::ChNumerationClick);
    connect(tab->ChLinkLines, &QCheckBox::clicked, this, &TForm1::ChLinkLinesClick);
    connect(tab->DropdownMenu, &QMenu::aboutToShow, this, &TForm1::DropdownMenuPopup);
    connect(tab->RecentMenu, &QMenu::aboutToShow, this, &TForm1::RecentMenuPopup);
    // Shows or hides the [*] mark that UpdateTitle puts in the title.
    connect(tab->SynEdit1, &QsciScintilla::modificationChanged, this, &QWidget::setWindowModified);
    connect(tab->SynEdit1, &TCodeEditor::FilesDropped, this, &TForm1::SynEdit1DropFiles);
    for (TCodeEditor* editor : {tab->SynEdit1, tab->SynEdit2}) {
        connect(editor, &TCodeEditor::ZoomChanged, this, &TForm1::EditorZoomChanged);
    }
    // RunFinished emits this signal directly, so the hand-over is started before RunFinished goes
    // on to its error box and the postponed close.
    connect(this, &TForm1::RunEnded, this, &TForm1::HandOverAfterRun);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
    connect(TabOptions->BtnAbout, &QPushButton::clicked, this, &TForm1::BtnAboutClick);
    connect(TabOptions->BtnCompare, &QPushButton::clicked, this, &TForm1::BtnAboutClick);
    connect(TabLog, &TReportTab::LineActivated, this, &TForm1::ShowSourceLine);
    connect(TabOptions, &TSettingsTab::BuilderFolderChosen, this, &TForm1::SetBuilderFolder);
    // The choice is only stored here; the texts already on screen stay as they are.
    connect(TabOptions, &TSettingsTab::LanguageChosen, this,
            [this](LanguageChoice choice) { settings_.Set(remembered::kLanguage, choice); });
}

void TForm1::FormCreate() {
    PageControl1->setCurrentIndex(kTabOptimize);
    // The tables are read first because Entries is given them on the next line. The empty name
    // stands for a source without a file.
    LoadBuilderTables();
    Entries->WholeTextReplaced(tables_, {});
}

// The window's own warnings head the run's report: the builder's files that are missing, and
// how the source looks when it does not look like a script.
void TForm1::BtnOptimizeClick() {
    // The button is greyed during a run, but BtnCopyInSBClick calls this method too. The question
    // about missing tables comes last, so it is not asked when no run could start. After any early
    // return Running() is still false, and BtnCopyInSBClick relies on that to drop its pending
    // hand-over.
    if (Running() || !session_ || !ConfirmRunWithoutTables()) {
        return;
    }
    const SourceLook look = LookOfSource(SynEdit1()->Utf8View());
    if (!AskConvertAnyway(this, look)) {
        return;
    }
    QStringList warnings = MissingTablesReportLines(builder_);
    if (look != SourceLook::Text) {
        warnings.append(SourceLookText(look));
    }
    TabOptimize->ShowStatus(tr("Преобразование..."));
    const RunOptions options = TabOptions->Options(SynEdit1()->FileFormat().encoding);
    // Kept apart from resultName_ until delivery: while the run converts, the result editor still
    // holds the earlier text, which can be saved under its own name.
    runResultName_ = Entries->ResultFileName();
    session_->Start(options, tables_, std::move(warnings),
                    {Entries->Findings(options.language), Entries->FileLines()});
}

void TForm1::BtnStopClick() {
    if (session_) {
        session_->Stop();
    }
}

void TForm1::RunStateChanged(RunState state) {
    const bool idle = state == RunState::Idle;
    // Once the result is being delivered there is nothing left to stop.
    const bool stoppable = state == RunState::Running || state == RunState::Asking;
    TConversionTab& tab = *TabOptimize;
    tab.BtnOptimize->setEnabled(idle);
    tab.BtnStop->setEnabled(stoppable);
    tab.Button2->setEnabled(idle);
    tab.BtnRecent->setEnabled(idle);
    // The result side stays usable while the run converts, because its text is touched only on
    // delivery.
    for (QPushButton* resultSide : {tab.Button1, tab.Button4, tab.BtnCopyInSB}) {
        resultSide->setEnabled(state != RunState::Delivering);
    }
    TabOptions->SetBuilderFolderEnabled(idle);
    Entries->SetEnabled(idle);
    // The name changes together with the text. A run that ends without delivering leaves the old
    // result and its old name paired.
    if (state == RunState::Delivering) {
        resultName_ = runResultName_;
    }
}

void TForm1::RunFinished(const QString& status, const QString& error) {
    // Shown before RunEnded so that a hand-over started by that signal can replace it with its own
    // message.
    TabOptimize->ShowStatus(status);
    emit RunEnded();
    if (!error.isEmpty()) {
        OpenErrorBox(this, error);
    }
    if (closeAfterRun_) {
        // Cleared before close(), which may be refused when the user cancels the saving of edits.
        // Left set, it would close the window after some later run.
        closeAfterRun_ = false;
        close();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (Running()) {
        // The close is refused for now and repeated by RunFinished. The flag is set before Stop,
        // so it is in place however soon the run ends.
        closeAfterRun_ = true;
        session_->Stop();
        event->ignore();
        return;
    }
    // The source is settled first; cancelling there keeps the window without asking about the
    // result.
    if (!MayReplaceText(*SynEdit1()) || !MayReplaceText(*SynEdit2())) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TForm1::OpenInto(TCodeEditor& editor) {
    // Edits are settled before the file dialog opens, so they may already be saved or let go when
    // the user cancels the dialog.
    if (!MayReplaceText(editor)) {
        return;
    }
    RunCommand(this, [this, &editor] {
        const QString path = Files->RunOpenDialog();
        if (path.isEmpty()) {
            return;
        }
        if (&editor == SynEdit1()) {
            LoadSource(path);
            return;
        }
        LoadFileInto(editor, path);
        // The opened text is no entry point's result, so no LABEL name is offered for it. Ctrl+S
        // on this side now writes to `path`, and Freshness learns that the text did not come from
        // a run.
        resultName_.clear();
        resultFile_ = path;
        Freshness->ResultReplaced();
    });
}

// Does not ask about unsaved edits: callers go through MayReplaceText first, as RecentFileClick
// and SynEdit1DropFiles do.
void TForm1::OpenSourceFile(const QString& path) {
    RunCommand(this, [this, &path] { LoadSource(path); });
}

void TForm1::LoadSource(const QString& path) {
    // `view` only borrows these bytes, so they must outlive it. The editor is untouched until the
    // question is answered, and a refusal leaves the old text, name and title.
    const QByteArray bytes = ReadTextFile(path);
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!AskOpenAnyway(this, path, LookOfSource(view))) {
        return;
    }
    SetFileText(*SynEdit1(), bytes);
    SourceTextReplaced(path);
}

// Call it after the new text is in the editor, since the title's edit mark is read from there. A
// text from a builder tab arrives with an empty path.
void TForm1::SourceTextReplaced(const QString& path) {
    SourceFileNamed(path);
    Entries->WholeTextReplaced(tables_, QFileInfo(path).fileName());
    // The last run's line speaks of another source.
    TabOptimize->ShowStatus({});
}

void TForm1::SourceFileNamed(const QString& path) {
    // Opening the same file again keeps the result's file. Going from a.txt to b.txt clears it, so
    // that Ctrl+S cannot write the result of b.txt over that of a.txt.
    if (path != sourceFile_) {
        resultFile_.clear();
    }
    sourceFile_ = path;
    if (!path.isEmpty()) {
        TRecentFiles recent(settings_.Get(remembered::kRecentFiles));
        recent.Add(path);
        settings_.Set(remembered::kRecentFiles, recent.Paths());
    }
    UpdateTitle();
}

// "name.txt — Scrivane", with Qt's edit mark after the name while the source has hand edits.
void TForm1::UpdateTitle() {
    const QString name = QFileInfo(sourceFile_).fileName();
    setWindowTitle(name.isEmpty() ? QStringLiteral("Scrivane[*]")
                                  : name + QStringLiteral("[*] — Scrivane"));
    // The mark is read afresh because modificationChanged reports only changes. The title is set
    // first, as Qt expects the [*] placeholder to be there.
    setWindowModified(SynEdit1()->isModified());
}

void TForm1::RecentMenuPopup() {
    QMenu& menu = *TabOptimize->RecentMenu;
    // Rebuilt at each opening, so changes to the remembered list need no other update of the menu.
    menu.clear();
    const QStringList paths = settings_.Get(remembered::kRecentFiles);
    if (paths.isEmpty()) {
        menu.addAction(tr("Недавних файлов нет"))->setEnabled(false);
        return;
    }
    for (const QString& path : paths) {
        QAction* entry = menu.addAction(QDir::toNativeSeparators(path));
        // `path` is captured by value: the list it comes from is gone by the time an entry is
        // clicked.
        connect(entry, &QAction::triggered, this, [this, path] { RecentFileClick(path); });
    }
    menu.addSeparator();
    connect(menu.addAction(tr("Очистить список")), &QAction::triggered, this,
            [this] { settings_.Set(remembered::kRecentFiles, {}); });
}

void TForm1::RecentFileClick(const QString& path) {
    if (Running()) {
        return;
    }
    // Checked before MayReplaceText, so nobody is asked to give up edits for a file that cannot be
    // opened.
    if (!QFileInfo::exists(path)) {
        TRecentFiles recent(settings_.Get(remembered::kRecentFiles));
        recent.Remove(path);
        settings_.Set(remembered::kRecentFiles, recent.Paths());
        //: %1: the path of the recent file that is gone
        OpenErrorBox(this, tr("Файл \"%1\" не найден; он убран из списка недавних "
                              "файлов")
                               .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (MayReplaceText(*SynEdit1())) {
        OpenSourceFile(path);
    }
}

bool TForm1::SaveShownEntry() {
    return SaveFrom(*SynEdit1());
}

// While an entry point is shown, the whole file waiting aside is what a new text would replace:
// the shown text's edits are settled on the way back to it.
bool TForm1::MayReplaceText(TCodeEditor& editor) {
    // When the way back to the whole file is refused, the replacement is refused too. The result
    // editor has no entry points and skips this step.
    if (&editor == SynEdit1() && !Entries->ShowWhole()) {
        return false;
    }
    const EditorSide side = &editor == SynEdit1() ? EditorSide::Source : EditorSide::Result;
    // Saved as Ctrl+S saves: to the side's own file when it has one.
    return SettleEdits(this, editor, side,
                       [this, side] { return SaveSide(side == EditorSide::Result, false); });
}

void TForm1::Button2Click() {
    OpenInto(*SynEdit1());
}
void TForm1::Button1Click() {
    OpenInto(*SynEdit2());
}
void TForm1::Button3Click() {
    SaveFrom(*SynEdit1());
}
// The result of an entry point is offered as LABEL.cs or LABEL.cm.
void TForm1::Button4Click() {
    // With no entry point name the proposal is left empty, and SaveFrom gets the same arguments as
    // for the source.
    SaveFrom(*SynEdit2(), resultName_.isEmpty() ? QString() : ResultFileToPropose());
}

void TForm1::SynEdit1DropFiles(const QStringList& paths) {
    // MayReplaceText stands last because it may ask the user; an empty drop or one during a run is
    // ignored silently. Of several files only the first is opened.
    if (paths.isEmpty() || Running() || !MayReplaceText(*SynEdit1())) {
        return;
    }
    OpenSourceFile(paths.constFirst());
}

void TForm1::ChNumerationClick() {
    ShowNumbering();
    settings_.Set(remembered::kNumbering, TabOptimize->ChNumeration->isChecked());
}

void TForm1::ShowNumbering() {
    const bool shown = TabOptimize->ChNumeration->isChecked();
    SynEdit1()->SetNumbering(shown);
    SynEdit2()->SetNumbering(shown);
}

// Either editor's zoom sets both, so the two sides keep one text size and one level is remembered.
void TForm1::EditorZoomChanged(int level) {
    SynEdit1()->SetZoom(level);
    SynEdit2()->SetZoom(level);
    settings_.Set(remembered::kEditorZoom, level);
}

void TForm1::ChLinkLinesClick() {
    // clicked comes after the box has changed, so this is already the new state.
    const bool on = TabOptimize->ChLinkLines->isChecked();
    Links->SetOn(on);
    settings_.Set(remembered::kLinkLines, on);
}

void TForm1::PageControl1Change(int index) {
    Alert->PageControl1Change(index);
}

void TForm1::BtnAboutClick() {
    // There is no About window until SetWindows has been called.
    if (about_ != nullptr) {
        about_->exec();
    }
}

void TForm1::StepToImportant(bool forward) {
    const bool inReport = PageControl1->currentWidget() == TabLog;
    // The step is taken whichever tab is open, so repeated presses move on through the report
    // without showing it. An empty entry means there was nothing to step to: the report tab beeps,
    // the conversion tab gives the reason in words.
    const std::optional<TImportantEntry> entry = TabLog->StepToImportant(forward);
    if (inReport) {
        TabLog->ListViewLog->setFocus(Qt::ShortcutFocusReason);
        if (!entry) {
            QApplication::beep();
        }
        return;
    }
    PageControl1->setCurrentIndex(kTabOptimize);
    if (!entry) {
        TabOptimize->ShowStatus(TabLog->NoImportantReason());
        return;
    }
    // In both texts below the message is inserted last, so a "%1" inside it is not taken for a
    // place marker by a later arg().
    const TReportRow& row = TabLog->Model->Row(entry->row);
    if (IsSourceLine(row.line)) {
        SynEdit1()->ShowLine(row.line);
        //: %1: the entry's place among the important entries shown, %2: how many are shown,
        //: %3: its source line, %4: its message
        TabOptimize->ShowStatus(tr("Важное сообщение %1 из %2 (строка %3): %4")
                                    .arg(entry->ordinal)
                                    .arg(entry->count)
                                    .arg(row.line)
                                    .arg(row.message));
    } else {
        //: %1: the entry's place among the important entries shown, %2: how many are shown,
        //: %3: its message
        TabOptimize->ShowStatus(tr("Важное сообщение %1 из %2: %3")
                                    .arg(entry->ordinal)
                                    .arg(entry->count)
                                    .arg(row.message));
    }
}

void TForm1::ShowSourceLine(int line) {
    PageControl1->setCurrentIndex(kTabOptimize);
    // The editor may be showing a single entry point, so Entries translates the line into the
    // editor's own numbering. The tab is switched first, because a widget on a hidden page cannot
    // take the focus.
    SynEdit1()->ShowLine(Entries->EditorLineOf(line));
    SynEdit1()->setFocus(Qt::OtherFocusReason);
}

} // namespace scrivane
