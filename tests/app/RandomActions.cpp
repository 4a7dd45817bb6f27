// Editing, finding, going to a line, switching tabs, resizing and the run options, and the table
// of every action with its weight.
#include "RandomActions.h"

#include "FindByName.h"
#include "RandomSession.h"
#include "editor/CodeEditor.h"
#include "editor/FindBar.h"
#include "tabs/ReportFilter.h"
#include "tabs/ReportModel.h"
#include "window/UnitMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace scrivane;

namespace {

// Lines a thread source is made of: thread creations and mission starts that ask questions,
// labels, variables, arrays, timers, comments, and a few that stop the run with an error.
const QStringList kLines = {"004F: create_thread @HELPER",
                            "004F: create_thread @Second",
                            "00D7: create_thread_wb @HELPER",
                            "004F: create_thread @third",
                            "0417: start_mission 3",
                            "0001: wait 0 ms",
                            ":HELPER",
                            ":Second",
                            "03A4: name_thread 'HELP'",
                            "0004: $G1 = 5",
                            "0006: 1@ = 10",
                            "0006: 7@ = 0",
                            "000A: 3@ += 1",
                            "014E: start_timer_at $T1 count_in_direction 1",
                            "0151: remove_status_text $B",
                            "00D6: if",
                            "0038:   $ONMISSION == 0",
                            "004D: jump_if_false @HELPER",
                            "0002: jump @Second",
                            "004E: end_thread",
                            "mission_cleanup",
                            "var",
                            "$ARR: array 5",
                            "end",
                            "$ARR[3] = 1",
                            "bad_word 5",
                            "// комментарий",
                            "{ блок }",
                            "0004: $Сумма = 1",
                            "'текст строки'",
                            ""};

// Pieces() picks single QChars from this string, so each character in it must fit in one UTF-16
// unit. The Cyrillic letters take two bytes in UTF-8 and so make byte and character positions
// differ.
const QString kTypingLetters = QStringLiteral("abcxyzQ0123456789 $@:=.'{}/;абвжзиЖЩ");

// Where the caret goes: a place in the model's text, as the editor counts it (UTF-8 bytes).
void PlaceCaret(TCodeEditor& editor, const QString& text, qsizetype at) {
    // Key events that follow are meant for this editor, so it takes the focus before the caret is
    // moved.
    editor.setFocus();
    // The model counts UTF-16 units and Scintilla counts bytes, so the text before the place is
    // converted and measured. In "$Сумма" the end is place 6 but byte 11: one byte for the sign
    // and two for each of the five letters.
    const auto position = static_cast<unsigned long>(text.left(at).toUtf8().size());
    editor.SendScintilla(QsciScintilla::SCI_GOTOPOS, position);
}

// Takes the range as places in the model's text, converted as in PlaceCaret(). SCI_SETSEL puts the
// anchor at the start and the caret at the end.
void Select(TCodeEditor& editor, const QString& text, qsizetype from, qsizetype to) {
    editor.setFocus();
    const auto start = static_cast<unsigned long>(text.left(from).toUtf8().size());
    const auto end = static_cast<long>(text.left(to).toUtf8().size());
    editor.SendScintilla(QsciScintilla::SCI_SETSEL, start, end);
}

// Draws anew on each call, true with a chance of 0.2. An action must call it once and keep the
// answer, or it could press keys in one editor and update the model of the other.
bool ResultSide(RandomSession& session) {
    return session.Chance(0.2);
}

qsizetype RandomPlace(RandomSession& session, const QString& text) {
    // The added 1 makes the place after the last character possible: a text of 5 characters gives
    // 0 to 5, and an empty text gives 0.
    return session.Pick(static_cast<int>(text.size()) + 1);
}

// The source changed while its result was current: the result is out of date.
void SourceChanged(RandomSession& session, bool result) {
    WindowModel& model = session.Model();
    // Only an edit of the source outdates the result, and only a current one. Any other state, and
    // any edit of the result itself, leaves the model's freshness as it is.
    if (!result && model.freshness == TResultFreshness::State::Current) {
        model.freshness = TResultFreshness::State::OutOfDate;
    }
}

void TypeText(RandomSession& session) {
    const bool result = ResultSide(session);
    const QString typed = RandomTyping(session);
    TypeAt(session, result, RandomPlace(session, session.ModelOf(result).Text()), typed);
}

// The indentation the editor gives a line broken at `at`: that of the nearest line before the
// new one that is not empty.
qsizetype IndentationAt(const QString& text, qsizetype at) {
    // Only the text before the break counts. For "  ab\n\ncd", places 4, 5 and 6 all give 2, since
    // the empty pieces after "  ab" are dropped first.
    QStringList lines = text.left(at).split(QLatin1Char('\n'));
    // A line made only of spaces is not empty and is kept: its spaces then count as the
    // indentation.
    while (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.pop_back();
    }
    if (lines.isEmpty()) {
        return 0;
    }
    const QString& line = lines.back();
    qsizetype spaces = 0;
    while (spaces < line.size() && line[spaces] == QLatin1Char(' ')) {
        ++spaces;
    }
    return spaces;
}

// A line break where the editor leaves the new line's indentation alone: an indentation it
// changes is an undo step of its own.
void TypeLineBreak(RandomSession& session) {
    const bool result = ResultSide(session);
    EditorModel& model = session.ModelOf(result);
    const QString& text = model.Text();
    const qsizetype at = RandomPlace(session, text);
    // The place is given up rather than drawn again, so this action may do nothing; the note
    // records why.
    if (IndentationAt(text, at) > 0) {
        session.Note(QStringLiteral("skipped: indentation at %1").arg(at));
        return;
    }
    session.Note(QStringLiteral("%1 at %2").arg(result ? "result" : "source").arg(at));
    session.WaitOutAnswerKeys();
    PlaceCaret(session.Editor(result), text, at);
    QTest::keyClick(&session.Editor(result), Qt::Key_Return);
    // The model is told of the break only after the key press. The caret's byte position was
    // worked out from the text without it.
    model.Type(at, QStringLiteral("\n"));
    SourceChanged(session, result);
}

void Paste(RandomSession& session) {
    const bool result = ResultSide(session);
    WindowModel& window = session.Model();
    // A clipboard that already holds something is used again with a chance of 0.4. That way a text
    // cut by DeleteSelection() can also be pasted.
    if (window.clipboard.isEmpty() || session.Chance(0.6)) {
        QString lines = RandomLines(session);
        if (session.Chance(0.3)) {
            lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        }
        window.clipboard = lines;
    }
    // Set even when the old content is reused, so the system clipboard and the model's agree
    // before Ctrl+V.
    QApplication::clipboard()->setText(window.clipboard);
    QString pasted = window.clipboard;
    // The editor is expected to hold plain \n breaks: "a\r\nb" on the clipboard must arrive as
    // "a\nb". The model's clipboard keeps the \r, because that is what was really put there.
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // RandomLines() can return an empty text, when it picks a single empty line and adds no break
    // at the end.
    if (pasted.isEmpty()) {
        session.Note(QStringLiteral("skipped: nothing to paste"));
        return;
    }
    EditorModel& model = session.ModelOf(result);
    const qsizetype at = RandomPlace(session, model.Text());
    session.Note(QStringLiteral("%1 at %2: \"%3\"")
                     .arg(result ? "result" : "source")
                     .arg(at)
                     .arg(Shown(window.clipboard)));
    PlaceCaret(session.Editor(result), model.Text(), at);
    QTest::keyClick(&session.Editor(result), Qt::Key_V, Qt::ControlModifier);
    // The insertion is made in a copy, and the model gets the whole new text through Edit(), not
    // Type(), as a paste is one change and not a row of typed characters.
    model.Edit(QString(model.Text()).insert(at, pasted));
    SourceChanged(session, result);
}

// A selection deleted with Delete or Backspace, or cut with Ctrl+X.
void DeleteSelection(RandomSession& session) {
    const bool result = ResultSide(session);
    EditorModel& model = session.ModelOf(result);
    const QString& text = model.Text();
    // The widening below needs at least one character to select, so an empty text ends the action
    // here.
    if (text.isEmpty()) {
        session.Note(QStringLiteral("skipped: no text"));
        return;
    }
    qsizetype from = RandomPlace(session, text);
    qsizetype to = RandomPlace(session, text);
    if (from == to) {
        // Makes an empty range one character long. At the end of a 5 character text, 5 and 5
        // become 5 and 4, which the swap puts in order; elsewhere the range grows to the right.
        to = from == text.size() ? from - 1 : from + 1;
    }
    if (from > to) {
        std::swap(from, to);
    }
    // 0 is Delete, 1 Backspace and 2 Ctrl+X. The array of names and the array of keys below are
    // both indexed by it and must keep the same order.
    const std::size_t how = session.PickIndex(3);
    session.Note(QStringLiteral("%1 %2..%3 by %4")
                     .arg(result ? "result" : "source")
                     .arg(from)
                     .arg(to)
                     .arg(std::array{"Delete", "Backspace", "Ctrl+X"}[how]));
    Select(session.Editor(result), text, from, to);
    QTest::keyClick(&session.Editor(result),
                    std::array{Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_X}[how],
                    how == 2 ? Qt::ControlModifier : Qt::NoModifier);
    // Of the three ways only the cut touches the clipboard. The model takes the expected text
    // first, and the real clipboard is then compared with it.
    if (how == 2) {
        session.Model().clipboard = text.mid(from, to - from);
        if (QApplication::clipboard()->text() != session.Model().clipboard) {
            session.Fail(QStringLiteral("Ctrl+X put \"%1\" on the clipboard")
                             .arg(Shown(QApplication::clipboard()->text())));
        }
    }
    model.Edit(QString(text).remove(from, to - from));
    SourceChanged(session, result);
}

void UndoOrRedo(RandomSession& session) {
    const bool result = ResultSide(session);
    EditorModel& model = session.ModelOf(result);
    const bool undo = session.Chance(0.6);
    session.Note(
        QStringLiteral("%1 %2").arg(result ? "result" : "source", undo ? "Ctrl+Z" : "Ctrl+Y"));
    session.Editor(result).setFocus();
    // The key is pressed even when the model has nothing to undo or redo; the editor's text must
    // then stay unchanged, just as the model's does.
    QTest::keyClick(&session.Editor(result), undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    // Only the chosen one of Undo() and Redo() is called. Its return value says whether a step was
    // taken: a key with no effect must not mark the result as out of date.
    if (undo ? model.Undo() : model.Redo()) {
        SourceChanged(session, result);
    }
}

// A zoom key or a Ctrl chord without a command in an editor: the text stays as it was (the
// session's own check), both editors share the zoom, and Ctrl+0 takes it back to none.
void ZoomOrChord(RandomSession& session) {
    struct Chord {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* text;
    };
    static const std::array<Chord, 7> kChords = {{
        {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, "="},
        {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, "+"},
        {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, "-"},
        {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, "0"},
        {"Ctrl+1", Qt::Key_1, Qt::ControlModifier, "1"},
        {"Ctrl+.", Qt::Key_Period, Qt::ControlModifier, "."},
        {"Ctrl+;", Qt::Key_Semicolon, Qt::ControlModifier, ";"},
    }};
    const bool result = ResultSide(session);
    const Chord& chord = kChords.at(session.PickIndex(kChords.size()));
    session.Note(QStringLiteral("%1 %2").arg(result ? "result" : "source", chord.name));
    TCodeEditor& editor = session.Editor(result);
    editor.setFocus();
    // The event carries the chord's character as its text, so an editor that typed it instead of
    // ignoring it would differ from the model afterwards.
    QKeyEvent press(QEvent::KeyPress, chord.key, chord.mods, QString::fromLatin1(chord.text));
    QApplication::sendEvent(&editor, &press);
    const int zoom = session.Editor(false).Zoom();
    // Two rules in one check: whichever editor got the key, both must have the same zoom, and
    // after Ctrl+0 that zoom must be 0.
    if (session.Editor(true).Zoom() != zoom || (chord.key == Qt::Key_0 && zoom != 0)) {
        session.Fail(QStringLiteral("zoom %1 in the source, %2 in the result")
                         .arg(zoom)
                         .arg(session.Editor(true).Zoom()));
    }
}

// Ctrl+F in an editor, a text typed into the bar, then Enter, F3 or Shift+F3 and perhaps Esc.
void Find(RandomSession& session) {
    const bool result = ResultSide(session);
    const QString& text = session.ModelOf(result).Text();
    QString wanted;
    if (!text.isEmpty() && session.Chance(0.7)) {
        // RandomPlace() may return the place after the last character, where nothing can be read;
        // the remainder turns it into 0.
        const qsizetype at = RandomPlace(session, text) % text.size();
        // Takes 1 to 6 characters and keeps what comes before the first line break, as the find
        // bar has one line: "ab\ncd" becomes "ab". Starting on a break leaves nothing, which the
        // next check catches.
        wanted = text.mid(at, 1 + session.Pick(6)).section(QLatin1Char('\n'), 0, 0);
    }
    if (wanted.trimmed().isEmpty()) {
        wanted = RandomTyping(session).trimmed();
    }
    if (session.Chance(0.5)) {
        // Half the searches change the case of the whole text, so a search that minded case would
        // miss places that FindIn() expects it to find.
        wanted = session.Chance(0.5) ? wanted.toUpper() : wanted.toLower();
    }
    const auto key = static_cast<FindKey>(session.Pick(3));
    const bool close = session.Chance(0.5);
    FindIn(session, result, RandomPlace(session, text), wanted, key, close);
}

// Ctrl+G: the line asked for is selected, the box offers the editor's lines from the caret's.
void GoToLine(RandomSession& session) {
    const bool result = ResultSide(session);
    const QString& text = session.ModelOf(result).Text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype at = RandomPlace(session, text);
    const int caretLine = static_cast<int>(text.left(at).count(QLatin1Char('\n'))) + 1;
    // 0 means that no line is asked for. The box is still expected, but the check of the selected
    // line is left out.
    const int line = session.Chance(0.8) ? 1 + session.Pick(static_cast<int>(lines.size())) : 0;
    session.Note(QStringLiteral("%1 from line %2 to %3")
                     .arg(result ? "result" : "source")
                     .arg(caretLine)
                     .arg(line));
    TCodeEditor& editor = session.Editor(result);
    PlaceCaret(editor, text, at);
    // The answer has to be planned before the key press: the box opens and is answered while
    // keyClick() runs, and what was met is read right after it.
    session.Plan().goToLine = line;
    QTest::keyClick(&editor, Qt::Key_G, Qt::ControlModifier);
    const QString asked = QStringLiteral("go to line %1 of 1..%2").arg(caretLine).arg(lines.size());
    // The whole list is compared, so no box, a second box, or one with the wrong caret line or
    // line count all fail.
    if (session.Plan().met != QStringList{asked}) {
        session.Fail(
            QStringLiteral("met %1, expected %2").arg(session.Plan().met.join(" | "), asked));
    } else if (line > 0 && editor.selectedText() != lines[line - 1]) {
        session.Fail(
            QStringLiteral("line %1 shown as \"%2\"").arg(line).arg(editor.selectedText()));
    }
}

void SwitchTab(RandomSession& session) {
    QTabWidget& tabs = *Find<QTabWidget>(session.Form(), "PageControl1");
    const int index = session.Pick(tabs.count());
    session.Note(QString::number(index));
    QTabBar& bar = *tabs.tabBar();
    // Clicks the tab itself instead of calling setCurrentIndex(), so the tab bar's own handling is
    // tried. The index may be that of the current tab, which must then stay.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(index).center());
    if (tabs.currentIndex() != index) {
        session.Fail(
            QStringLiteral("clicking tab %1 shows tab %2").arg(index).arg(tabs.currentIndex()));
    }
}

void Resize(RandomSession& session) {
    // Widths run from 200 to 1399 and heights from 150 to 1049, so the layout meets cramped
    // windows as well as roomy ones.
    const QSize size(200 + session.Pick(1200), 150 + session.Pick(900));
    session.Note(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    session.Form().resize(size);
    // Lets the event loop run briefly so that events waiting after the resize are handled before
    // the next action.
    QTest::qWait(1);
}

// One of the three run options clicked on the settings tab; the script type only takes a click
// while the automatic choice is off.
void ChangeOption(RandomSession& session) {
    WindowModel& model = session.Model();
    Find<QTabWidget>(session.Form(), "PageControl1")->setCurrentIndex(TForm1::kTabOptions);
    const std::size_t which = session.PickIndex(4);
    // The names follow the cases of the switch below: 0 is the automatic choice, 1 and 2 the two
    // script types, 3 the gaps.
    session.Note(
        std::array{"automatic type", "plain thread", "mission thread", "close gaps"}[which]);
    switch (which) {
    case 0:
        Find<QCheckBox>(session.Form(), "ChAutoSrcType")->click();
        model.autoDetect = !model.autoDetect;
        break;
    case 1:
    case 2:
        Find<QRadioButton>(session.Form(), which == 1 ? "ScrTypeSimple" : "ScrTypeMission")
            ->click();
        // click() does nothing on a disabled button. While the automatic choice is on, the model
        // therefore keeps its script type; otherwise it becomes mission for case 2 and plain for
        // case 1.
        model.mission = model.autoDetect ? model.mission : which == 2;
        break;
    default:
        Find<QCheckBox>(session.Form(), "ChDeflagLocal")->click();
        model.closeGaps = !model.closeGaps;
        break;
    }
}

// A level of the report's filter toggled or a text to filter by, perhaps, then F6 or Shift+F6 on
// the report tab or elsewhere: the current row is then an important entry the filter shows,
// whenever there is one; elsewhere the status line tells of it and the conversion tab shows.
void StepToImportant(RandomSession& session) {
    TForm1& form = session.Form();
    QTabWidget& pages = *Find<QTabWidget>(form, "PageControl1");
    QWidget& report = *Find<QWidget>(form, "TabLog");
    const std::array<QToolButton*, 3> levels = {Find<QToolButton>(form, "BtnShowInfo"),
                                                Find<QToolButton>(form, "BtnShowWarnings"),
                                                Find<QToolButton>(form, "BtnShowImportant")};
    QLineEdit& text = *Find<QLineEdit>(form, "EdFilterText");
    // One index more than there are buttons: 0 to 2 toggle a level, and 3 leaves all of them as
    // they are.
    const std::size_t level = session.PickIndex(levels.size() + 1);
    if (level < levels.size()) {
        levels.at(level)->click();
    }
    if (session.Chance(0.3)) {
        // Half of these changes clear the filter. The others set at most three characters, since a
        // longer random text would seldom match a report row.
        text.setText(session.Chance(0.5) ? QString() : RandomTyping(session).left(3).trimmed());
    }
    const bool onReport = session.Chance(0.5);
    const bool forward = session.Chance(0.7);
    session.Note(QStringLiteral("levels %1%2%3 \"%4\", %5 on the %6 tab")
                     .arg(int(levels[0]->isChecked()))
                     .arg(int(levels[1]->isChecked()))
                     .arg(int(levels[2]->isChecked()))
                     .arg(text.text(), forward ? "F6" : "Shift+F6",
                          onReport ? "report" : "current, not the report,"));
    // When the step should start elsewhere, only the report tab has to be left; any other current
    // tab stays, so the key is tried from various pages.
    if (onReport) {
        pages.setCurrentWidget(&report);
    } else if (pages.currentWidget() == &report) {
        pages.setCurrentIndex(TForm1::kTabInfo);
    }
    QTest::keyClick(&form, Qt::Key_F6, forward ? Qt::NoModifier : Qt::ShiftModifier);
    const TReportModel& model = *Find<TReportModel>(form, "ReportModel");
    const TReportFilter& filter = *Find<TReportFilter>(form, "ReportFilter");
    // The legend's rows, before the first run, have no time.
    const bool legend = model.rowCount() > 0 && model.Row(0).time.isEmpty();
    bool anyShown = false;
    // Goes through the filter's rows, not the model's, because hidden entries cannot be stepped
    // to. Each row is mapped back to the model, which knows its level.
    for (int row = 0; row < filter.rowCount() && !legend; ++row) {
        anyShown = anyShown || model.Row(filter.mapToSource(filter.index(row, 0)).row()).level ==
                                   ReportLevel::Important;
    }
    // The list shows the filter, so its current index is a filter index and needs mapping to a
    // model row as well. An invalid index is ruled out before that.
    const QModelIndex current = Find<QTreeView>(form, "ListViewLog")->currentIndex();
    if (anyShown && (!current.isValid() || model.Row(filter.mapToSource(current).row()).level !=
                                               ReportLevel::Important)) {
        session.Fail(QStringLiteral("the step did not reach an important entry"));
    }
    const QString status = Find<QLabel>(form, "StatusLine")->text();
    // Checks both directions: the status line must begin with these words when an important entry
    // is shown by the filter, and must not when there is none. The conversion tab has to be
    // current in either case.
    if (!onReport && (pages.currentIndex() != TForm1::kTabOptimize ||
                      status.startsWith(QStringLiteral("Важное сообщение")) != anyShown)) {
        session.Fail(QStringLiteral("stepping from another tab says \"%1\"").arg(status));
    }
}

// Gives 1 to `most` characters, each drawn on its own, so repeats are possible and the text is
// never empty. `letters` must not be empty.
QString Pieces(RandomSession& session, const QString& letters, int most) {
    QString text;
    const int count = 1 + session.Pick(most);
    for (int i = 0; i < count; ++i) {
        text += letters[session.Pick(static_cast<int>(letters.size()))];
    }
    return text;
}

} // namespace

void TypeAt(RandomSession& session, bool result, qsizetype at, const QString& typed) {
    EditorModel& model = session.ModelOf(result);
    session.Note(
        QStringLiteral("%1 at %2: \"%3\"").arg(result ? "result" : "source").arg(at).arg(typed));
    // The caret is placed using the model's text as it is before the typing; updating the model
    // first would shift the byte position.
    PlaceCaret(session.Editor(result), model.Text(), at);
    TypeInto(&session.Editor(result), typed);
    model.Type(at, typed);
    SourceChanged(session, result);
}

// The editor's selection is a place of the text, ignoring case, exactly when the text occurs.
void FindIn(RandomSession& session, bool result, qsizetype caret, const QString& wanted,
            FindKey key, bool close) {
    const QString& text = session.ModelOf(result).Text();
    // The arrays of key names and of keys are indexed by this number, so their order must match
    // FindKey: Enter, F3, Shift+F3.
    const auto keyIndex = static_cast<std::size_t>(key);
    session.Note(QStringLiteral("%1 \"%2\" then %3%4")
                     .arg(result ? "result" : "source", wanted,
                          std::array{"Enter", "F3", "Shift+F3"}[keyIndex], close ? ", Esc" : ""));
    TCodeEditor& editor = session.Editor(result);
    TFindBar& bar = *Find<TFindBar>(session.Form(), "FindBar1");
    // Also gives this editor the focus. The bar must then belong to it, which matters when an
    // earlier search left the bar open for the other editor.
    PlaceCaret(editor, text, caret);
    QTest::keyClick(&editor, Qt::Key_F, Qt::ControlModifier);
    if (!bar.isVisible() || bar.Editor() != &editor) {
        session.Fail(QStringLiteral("Ctrl+F did not open the find bar for the editor"));
        // The remaining steps type into the bar and would prove nothing without it.
        return;
    }
    // The field may still hold the text of an earlier search, so it is emptied with keys before
    // the new text is typed.
    bar.EdFind->selectAll();
    QTest::keyClick(bar.EdFind, Qt::Key_Backspace);
    TypeInto(bar.EdFind, wanted);
    QTest::keyClick(bar.EdFind, std::array{Qt::Key_Return, Qt::Key_F3, Qt::Key_F3}[keyIndex],
                    key == FindKey::ShiftF3 ? Qt::ShiftModifier : Qt::NoModifier);
    // Looks through the whole text, not only the part after the caret. A match before the caret
    // counts for F3 and one after it for Shift+F3, so the search has to go on past the end of the
    // text.
    const bool occurs = text.contains(wanted, Qt::CaseInsensitive);
    // Compares the selected text only, so any of several matches will do. Nothing is asked of the
    // selection when the text does not occur.
    if (occurs && editor.selectedText().compare(wanted, Qt::CaseInsensitive) != 0) {
        session.Fail(
            QStringLiteral("found \"%1\" looking for \"%2\"").arg(editor.selectedText(), wanted));
    }
    // The label must be hidden exactly when there is a match. isHidden() asks about the label's
    // own state, so it does not depend on whether its parents are visible.
    if (bar.LblNotFound->isHidden() != occurs) {
        session.Fail(QStringLiteral("the find bar says \"%1\" %2 found")
                         .arg(wanted, occurs ? "is not" : "is"));
    }
    if (close) {
        QTest::keyClick(bar.EdFind, Qt::Key_Escape);
        if (bar.isVisible() || QApplication::focusWidget() != &editor) {
            session.Fail(QStringLiteral("Esc left the find bar open or the focus away"));
        }
    }
}

// Gives a whole source line with a chance of 0.4, otherwise 1 to 10 random characters. An empty
// line falls through to the second way, so the text is never empty, though it may be only spaces.
// It holds no line break.
QString RandomTyping(RandomSession& session) {
    if (session.Chance(0.4)) {
        const QString& line = kLines[session.Pick(static_cast<int>(kLines.size()))];
        if (!line.isEmpty()) {
            return line;
        }
    }
    return Pieces(session, kTypingLetters, 10);
}

// Gives 1 to 6 lines, repeats allowed, with a final break half the time. Unlike RandomTyping() it
// may return an empty text.
QString RandomLines(RandomSession& session) {
    QStringList lines;
    const int count = 1 + session.Pick(6);
    for (int i = 0; i < count; ++i) {
        lines << kLines[session.Pick(static_cast<int>(kLines.size()))];
    }
    return lines.join(QLatin1Char('\n')) + (session.Chance(0.5) ? "\n" : "");
}

QString RandomName(RandomSession& session) {
    // One name in ten starts with a character outside Latin and Cyrillic, followed by 1 to 3
    // letters and no ".cs". The others take 1 to 8 characters from a single alphabet and end in
    // ".cs".
    if (session.Chance(0.1)) {
        return QStringLiteral("名") + Pieces(session, QStringLiteral("ab"), 3);
    }
    return Pieces(session,
                  session.Chance(0.5) ? QStringLiteral("abcXYZ_1.") : QStringLiteral("имяскрипт"),
                  8) +
           QStringLiteral(".cs");
}

void TypeInto(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // QTest::keyClick() takes a plain char, which is enough for ASCII. Other characters are
        // sent as a press and a release that carry the character as their text, with no real key
        // behind them.
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &event);
        }
    }
}

QString Shown(const QString& text) {
    // replace() changes the string it is called on, so it works on a copy. The text "a\r\nb" comes
    // out as "a␍⏎b", which keeps a note on one line and the kind of break visible.
    return QString(text)
        .replace(QLatin1Char('\n'), QStringLiteral("⏎"))
        .replace(QLatin1Char('\r'), QStringLiteral("␍"));
}

const std::vector<RandomAction>& RandomActions() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The weights add up to 93; only their proportions matter in a weighted draw, where
    // "type" with 14 would come up about 15 times in 100.
    static const std::vector<RandomAction> actions = {
        {"type", 14, TypeText},
        {"line break", 5, TypeLineBreak},
        {"paste", 10, Paste},
        {"delete selection", 6, DeleteSelection},
        {"undo or redo", 10, UndoOrRedo},
        {"find", 4, Find},
        {"zoom or chord", 2, ZoomOrChord},
        {"go to line", 3, GoToLine},
        {"switch tab", 3, SwitchTab},
        {"resize", 2, Resize},
        {"change option", 4, ChangeOption},
        {"write file", 3, WriteFileAction},
        {"open", 4, OpenAction},
        {"drop", 2, DropAction},
        {"save", 4, SaveAction},
        {"convert", 12, ConvertAction},
        {"close", 3, CloseAction},
        {"step to important", 2, StepToImportant},
    };
    return actions;
}
