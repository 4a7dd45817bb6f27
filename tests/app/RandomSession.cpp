/*
 * Drives the application's windows through random or scripted user actions and compares them with
 * a model after each one. Run and RunSteps pass the actions to Perform, which empties the plan,
 * makes the main window active, performs the action and, unless it failed, calls Check. Modal
 * windows reach AnswerModal through the answerer; it takes replies from plan_ and notes there what
 * it met. Answers to replacement questions gather in answers_, beside flags for a stopped run and
 * a refused name. Pick and Chance draw from one seeded generator, so the order of draws is part of
 * what a seed replays.
 */
#include "RandomSession.h"

#include "FileBytes.h"
#include "FindByName.h"
#include "RandomActions.h"
#include "boxes/UnitDialogCreateThread.h"
#include "editor/CodeEditor.h"
#include "run/AnswerKeyGuard.h"
#include "text/TextCodec.h"
#include "window/UnitMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <set>

using namespace scrivane;

namespace {

// CheckFolder expects these two besides the model's files, by name only; their bytes are not
// compared.
const std::set<QString> kTables = {QStringLiteral("keywords.txt"),
                                   QStringLiteral("CustomVariables.ini")};

// Choices count from 1, so 3 gives index 2, RdDelete; a choice outside 1 to 3 makes at() throw.
QRadioButton* Option(TDialogCreateThread& dialog, int choice) {
    return std::array{dialog.RdReplace, dialog.RdNone, dialog.RdDelete}.at(
        static_cast<std::size_t>(choice - 1));
}

// Where two texts first differ, with a little of each around it.
QString Difference(const QString& actual, const QString& expected) {
    // If one text is the start of the other, this ends at the shorter one's length.
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
        ++at;
    }
    // With a difference at 50 the excerpts cover 30 to 89; with one at 5 they start at 0.
    const qsizetype from = std::max<qsizetype>(0, at - 20);
    // The two excerpts go into one arg call, so that a "%1" inside the first is not taken for a
    // place to fill.
    return QStringLiteral("differs at %1 of %2 (expected %3): \"%4\" instead of \"%5\"")
        .arg(at)
        .arg(actual.size())
        .arg(expected.size())
        .arg(Shown(actual.mid(from, 60)), Shown(expected.mid(from, 60)));
}

} // namespace

RandomSession::RandomSession(std::filesystem::path folder, unsigned seed)
    : folder_(std::move(folder)), random_(seed) {
    // The answerer is set up before the windows, so it is already there for a modal window that
    // opens while they are created and shown.
    answerer_ = std::make_unique<ModalAnswerer>(
        [this](QWidget* modal) { AnswerModal(modal); },
        [this](QWidget* modal) {
            Fail(QStringLiteral("%1 \"%2\" never became the active window")
                     .arg(QString::fromLatin1(modal->metaObject()->className()),
                          modal->windowTitle()));
            modal->close();
        });
    RecreateWindows();
}

RandomSession::~RandomSession() {
    // The answerer goes first, because its callbacks use this session and, through Form(), the
    // windows.
    answerer_.reset();
    windows_.reset();
}

TForm1& RandomSession::Form() const {
    return *windows_->Form1;
}

TDialogCreateThread& RandomSession::Dialog() const {
    return *windows_->DialogCreateThread;
}

TCodeEditor& RandomSession::Editor(bool result) const {
    return result ? *ResultEditor(Form()) : *SourceEditor(Form());
}

QString RandomSession::PathOf(const QString& name) const {
    return QString::fromStdString((folder_ / name.toStdString()).string());
}

// Gives 0 to count - 1, both included, so count must be at least 1.
int RandomSession::Pick(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

// Each call uses up a draw, even when the result is false; an added or skipped call changes the
// choices after it.
bool RandomSession::Chance(double probability) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < probability;
}

// Keeps the first problem only, so that what follows from it does not hide it.
void RandomSession::Fail(const QString& problem) {
    if (failure_.isEmpty()) {
        failure_ = problem;
    }
}

bool RandomSession::Run(int count) {
    const std::vector<RandomAction>& actions = RandomActions();
    int total = 0;
    for (const RandomAction& action : actions) {
        total += action.weight;
    }
    for (int step = 1; step <= count && !Failed(); ++step) {
        // With weights 3, 5 and 2 a ticket of 7 passes the first action, becomes 4 and stops at
        // the second. The ticket is below the total, so the walk ends inside the table.
        int ticket = Pick(total);
        const RandomAction* action = actions.data();
        for (; ticket >= action->weight; ++action) {
            ticket -= action->weight;
        }
        Perform(action->name, action->perform);
    }
    return !Failed();
}

bool RandomSession::RunSteps(const std::vector<ScriptStep>& steps) {
    for (const ScriptStep& step : steps) {
        if (Failed()) {
            break;
        }
        Perform(step.name, step.perform);
    }
    return !Failed();
}

void RandomSession::Perform(const char* name, const std::function<void(RandomSession&)>& perform) {
    // The number is one ahead of the counter, which goes up only after the action; the failure
    // report's count then matches the last line logged here.
    log_ << QStringLiteral("%1. %2").arg(counts_.actions + 1).arg(QString::fromLatin1(name));
    // Replies left unused by one action must not answer the next one's windows.
    plan_ = {};
    Activate();
    perform(*this);
    ++counts_.actions;
    if (!Failed()) {
        Check();
    }
}

void RandomSession::Activate() {
    Form().activateWindow();
    // The wait is bounded and its running out is not a failure here; the action goes on either
    // way.
    QDeadlineTimer deadline(2000);
    while (QApplication::activeWindow() != &Form() && !deadline.hasExpired()) {
        QTest::qWait(2);
    }
}

// Waits, with events running, until no run, question or modal window is left, and answers the
// questions that the answerer does not see.
void RandomSession::SettleRun() {
    const auto settled = [this] {
        return !Form().Running() && !Dialog().isVisible() &&
               QApplication::activeModalWidget() == nullptr;
    };
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        // A question shown without blocking the window is answered here, not by the answerer,
        // once it is the active window.
        if (Dialog().isVisible() && QApplication::activeModalWidget() != &Dialog() &&
            QApplication::activeWindow() == &Dialog()) {
            AnswerReplace(Dialog());
        }
        if (settled()) {
            // A box queued as the run ended still gets its turn.
            QTest::qWait(10);
            if (settled()) {
                // Only when questions were answered since the last settling does the clock
                // restart, so that WaitOutAnswerKeys counts from the end of the run and not from
                // the answer itself.
                if (counts_.questions != questionsSettled_) {
                    questionsSettled_ = counts_.questions;
                    sinceAnswer_.start();
                }
                return;
            }
        }
        QTest::qWait(5);
    }
    Fail(QStringLiteral("the run did not end within a minute"));
}

// Returns at once if no question has been answered yet, as the clock is then not valid.
void RandomSession::WaitOutAnswerKeys() {
    while (sinceAnswer_.isValid() && sinceAnswer_.elapsed() <= TAnswerKeyGuard::kAnswerKeysMs) {
        QTest::qWait(10);
    }
}

void RandomSession::RecreateWindows() {
    // Without this reset the new windows would be created while the old ones still exist, since
    // the assignment destroys those last.
    windows_.reset();
    windows_ = std::make_unique<TApplicationWindows>(CreateApplicationWindows());
    Form().resize(900, 600);
    Form().show();
    Activate();
    // Files on disk and the clipboard outlive the windows, so they are carried over; the rest of
    // the model returns to its defaults.
    std::map<QString, FileModel> files = std::move(model_.files);
    const QString clipboard = model_.clipboard;
    model_ = {};
    model_.files = std::move(files);
    model_.clipboard = clipboard;
}

// Anything left from an earlier run would be taken for the next one's: a kept label, for instance,
// would be given to its first question.
void RandomSession::ClearRunState() {
    answers_.Clear();
    runStopped_ = false;
    nameRefused_ = false;
    askedAgainLabel_.reset();
}

void RandomSession::AnswerModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<TDialogCreateThread*>(modal)) {
        AnswerReplace(*dialog);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (box->objectName() == QLatin1String("ErrorBox")) {
            // The flag is cleared as it is read, so only the first error box after a refused name
            // is noted as the refusal.
            plan_.met << (std::exchange(nameRefused_, false) ? QStringLiteral("name refused: ")
                                                             : QStringLiteral("error: ")) +
                             box->text();
            box->button(QMessageBox::Ok)->click();
            return;
        }
        // Agreed to at once: declining is a table test's matter, and the model stays simple.
        if (box->objectName() == QLatin1String("SourceLookBox")) {
            plan_.met << QStringLiteral("looks wrong: ") + box->text();
            ClickButton(box, QStringLiteral("Да"));
            return;
        }
        plan_.met << QStringLiteral("question: ") + box->text();
        // With no answer planned the question is cancelled ("Отмена"). Planned answers are used in
        // order, each a button's text or "Esc" for the key.
        const QString answer = plan_.questionAnswers.empty() ? QStringLiteral("Отмена")
                                                             : plan_.questionAnswers.front();
        if (!plan_.questionAnswers.empty()) {
            plan_.questionAnswers.pop_front();
        }
        if (answer == QLatin1String("Esc")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            ClickButton(box, answer);
        }
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        plan_.met << modal->objectName();
        QString path;
        if (!plan_.fileNames.empty()) {
            path = plan_.fileNames.front();
            plan_.fileNames.pop_front();
        }
        ChooseFile(files, path);
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        plan_.met << QStringLiteral("go to line %1 of %2..%3")
                         .arg(input->intValue())
                         .arg(input->intMinimum())
                         .arg(input->intMaximum());
        // Zero, or less, means that the action planned no line, and the dialog is cancelled.
        if (plan_.goToLine > 0) {
            input->setIntValue(plan_.goToLine);
            input->accept();
        } else {
            input->reject();
        }
    } else {
        plan_.met << QStringLiteral("unexpected: %1 \"%2\"")
                         .arg(QString::fromLatin1(modal->metaObject()->className()),
                              modal->windowTitle());
        modal->close();
    }
}

// A random answer: an option, perhaps a new name, perhaps for all, given by OK, Enter or the
// close box; now and then a stop, by the stop button or by Esc.
void RandomSession::AnswerReplace(TDialogCreateThread& dialog) {
    // Past this point the dialog is visible, which the test of RdDelete below relies on: in a
    // hidden dialog each option would count as hidden.
    if (!dialog.isVisible()) {
        return;
    }
    ++counts_.questions;
    sinceAnswer_.start();
    const bool missionStart = !dialog.RdDelete->isVisible();
    const QString proposed = dialog.EdCleoScriptName->text();
    const bool planned = !plan_.questionStops.empty();
    // A planned stop skips the draw; its value chooses Esc (true) or the stop button (false).
    if (planned || Chance(0.1)) {
        const bool byEsc = planned ? plan_.questionStops.front() : Chance(0.5);
        if (planned) {
            plan_.questionStops.pop_front();
        }
        Note(byEsc ? QStringLiteral("[question: Esc]") : QStringLiteral("[question: stop]"));
        runStopped_ = true;
        if (byEsc) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            dialog.BtnStop->click();
        }
        return;
    }
    GivenAnswer answer;
    answer.missionStart = missionStart;
    // A question asked again keeps the label of its first asking, whatever name the field holds
    // now. Otherwise "HELPER.cs" gives the label "HELPER".
    answer.label = askedAgainLabel_                          ? *std::exchange(askedAgainLabel_, {})
                   : proposed.endsWith(QLatin1String(".cs")) ? proposed.chopped(3)
                                                             : proposed;
    // At a mission start the delete option is hidden, so only 1 and 2 are drawn.
    answer.choice = 1 + Pick(missionStart ? 2 : 3);
    Option(dialog, answer.choice)->click();
    // Read after the option is clicked, so an answer that leaves the name alone records what the
    // field holds by then.
    answer.name = dialog.EdCleoScriptName->text();
    if (answer.choice == 1 && Chance(0.35)) {
        answer.name = Chance(0.15) ? QString() : RandomName(*this);
        dialog.EdCleoScriptName->setFocus();
        dialog.EdCleoScriptName->selectAll();
        // Clears the field by itself, since an empty name types nothing over the selection.
        QTest::keyClick(dialog.EdCleoScriptName, Qt::Key_Backspace);
        TypeInto(dialog.EdCleoScriptName, answer.name);
    }
    answer.forAll = Chance(0.15);
    // A click toggles the box, so it is made only when the state differs from the one drawn.
    if (answer.forAll != dialog.ChApplyToAll->isChecked()) {
        dialog.ChApplyToAll->click();
    }
    const int way = Pick(5); // OK three times in five, else Enter or the close box
    const QString ways[] = {QString(), QString(), QString(), QStringLiteral(" by Enter"),
                            QStringLiteral(" by closing")};
    Note(QStringLiteral("[question %1: %2 \"%3\"%4%5]")
             .arg(answer.label)
             .arg(answer.choice)
             .arg(Shown(answer.name), answer.forAll ? QStringLiteral(" for all") : QString(),
                  ways[way]));
    // A name the run's encoding cannot hold is refused and the same question asked again.
    const bool refused =
        answer.choice == 1 &&
        !EncodeText(answer.name, SourceEditor(Form())->FileFormat().encoding, nullptr);
    // A refused name is no answer, so it stays out of answers_. This is recorded before the dialog
    // is confirmed below, because the error box may open during that call and AnswerModal reads
    // the flag.
    if (refused) {
        nameRefused_ = true;
        askedAgainLabel_ = answer.label;
    } else {
        answers_.Add(answer);
    }
    // Closing is recorded above just like OK, with the option and name chosen.
    if (way == 4) {
        dialog.close();
    } else if (way == 3) {
        QWidget* focus = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
        QTest::keyClick(focus, Qt::Key_Return);
    } else {
        dialog.Button1->click();
    }
}

// Stops early if something is still open, since the comparisons below are meant for an idle
// window. Fail keeps the first problem, so the order of the checks decides which one is reported.
void RandomSession::Check() {
    if (Form().Running() || Dialog().isVisible() || QApplication::activeModalWidget() != nullptr) {
        Fail(QStringLiteral("a run or a modal window is left after the action"));
        return;
    }
    CheckEditor(false);
    CheckEditor(true);
    if (Find<TResultFreshness>(Form(), "Freshness")->Current() != model_.freshness) {
        Fail(QStringLiteral("the result's freshness is %1, expected %2")
                 .arg(int(Find<TResultFreshness>(Form(), "Freshness")->Current()))
                 .arg(int(model_.freshness)));
    }
    if (SourceEditor(Form())->isReadOnly() ||
        !Find<QPushButton>(Form(), "BtnOptimize")->isEnabled() ||
        Find<QPushButton>(Form(), "BtnStop")->isEnabled()) {
        Fail(QStringLiteral("the window is left as if running"));
    }
    if (Find<QCheckBox>(Form(), "ChAutoSrcType")->isChecked() != model_.autoDetect ||
        Find<QRadioButton>(Form(), "ScrTypeMission")->isChecked() != model_.mission ||
        Find<QCheckBox>(Form(), "ChDeflagLocal")->isChecked() != model_.closeGaps) {
        Fail(QStringLiteral("the run options are not the ones chosen"));
    }
    CheckFolder();
}

// Compares text, then the modified mark, then the encoding, and reports the first that differs;
// the encoding is the only part of the file format compared.
void RandomSession::CheckEditor(bool result) {
    const EditorModel& model = ModelOf(result);
    const TCodeEditor& editor = Editor(result);
    const QString side = result ? QStringLiteral("result") : QStringLiteral("source");
    const QString text = editor.PlainText();
    if (text != model.Text()) {
        Fail(QStringLiteral("the %1 editor's text %2").arg(side, Difference(text, model.Text())));
    } else if (editor.isModified() != model.Modified()) {
        // The message tells the editor's state, the opposite of the model's.
        Fail(QStringLiteral("the %1 editor is %2modified")
                 .arg(side, model.Modified() ? "not " : ""));
    } else if (editor.FileFormat().encoding != model.Format().encoding) {
        Fail(QStringLiteral("the %1 editor's encoding is not the file's").arg(side));
    }
}

// Only the files the actions wrote, with the bytes they should have; nothing in the home folder.
void RandomSession::CheckFolder() {
    // Names are held in sets, so the order in which the directory lists them does not matter.
    std::set<QString> present;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        present.insert(QString::fromStdString(entry.path().filename().string()));
    }
    std::set<QString> expected = kTables;
    for (const auto& [name, file] : model_.files) {
        expected.insert(name);
        if (scrivane::test::ReadFileBytes(folder_ / name.toStdString()) != file.bytes) {
            Fail(QStringLiteral("%1 does not hold the bytes saved").arg(name));
        }
    }
    if (present != expected) {
        Fail(QStringLiteral("the folder holds %1, expected %2")
                 .arg(QStringList(present.begin(), present.end()).join(", "),
                      QStringList(expected.begin(), expected.end()).join(", ")));
    }
    // The home folder lies beside the session's folder, as the test's RunSession lays them out; if
    // there is none, the check passes.
    const std::filesystem::path home = folder_.parent_path() / "home";
    if (std::filesystem::exists(home) && !std::filesystem::is_empty(home)) {
        // The folder is known not to be empty here, so the iterator has a first entry to name.
        Fail(QStringLiteral("something was written in the home folder: %1")
                 .arg(QString::fromStdString(
                     std::filesystem::recursive_directory_iterator(home)->path().string())));
    }
}
