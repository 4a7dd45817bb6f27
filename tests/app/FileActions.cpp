// Writing files into the folder as another program would, opening them (the dialog or a drop),
// saving, and closing the window, each answering the question about unsaved edits at random.
#include "FileBytes.h"
#include "FindByName.h"
#include "RandomActions.h"
#include "RandomSession.h"
#include "SourceLook.h"
#include "editor/CodeEditor.h"
#include "window/UnitMain.h"

#include <QApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using namespace scrivane;

namespace {

const QStringList kWrittenNames = {"in1.txt", "in2.txt", "in3.txt"};
// Saved as typed: without a suffix the dialog adds ".txt". A name in a missing folder cannot be
// written; the dialog may already refuse it.
const QStringList kSavedNames = {"out.txt", "out", "in1.txt", "result.txt", "missing/out.txt"};
const QStringList kQuestionAnswers = {"Сохранить", "Не сохранять", "Отмена", "Esc"};

QString SideName(bool result) {
    return result ? QStringLiteral("result") : QStringLiteral("source");
}

QString QuestionOf(bool result) {
    return result
               ? QStringLiteral("question: Результат изменён вручную и не сохранён. Сохранить его?")
               : QStringLiteral(
                     "question: Исходный код изменён вручную и не сохранён. Сохранить его?");
}

// The modal windows an action is expected to meet, in order, each given by its beginning; an
// optional one may be missing.
class ExpectedModals {
public:
    void Add(const QString& start, bool optional = false) { starts_.push_back({start, optional}); }
    void Check(RandomSession& session) const {
        const QStringList& met = session.Plan().met;
        qsizetype next = 0;
        bool same = true;
        for (const auto& [start, optional] : starts_) {
            if (next < met.size() && met[next].startsWith(start)) {
                ++next;
            } else {
                same = same && optional;
            }
        }
        if (!same || next != met.size()) {
            QStringList expected;
            for (const auto& [start, optional] : starts_) {
                expected << start + (optional ? "… (or not)" : "…");
            }
            session.Fail(
                QStringLiteral("met %1; expected %2").arg(met.join(" | "), expected.join(" | ")));
        }
    }

private:
    std::vector<std::pair<QString, bool>> starts_;
};

// The file a side's text now belongs to; a source of another file leaves the result without.
void NameSide(RandomSession& session, bool result, const QString& name) {
    WindowModel& model = session.Model();
    if (result) {
        model.resultFile = name;
        return;
    }
    if (name != model.sourceFile) {
        model.resultFile.clear();
    }
    model.sourceFile = name;
}

// Saving a side's text to a file of the folder by its name.
bool ExpectSaveTo(RandomSession& session, bool result, const QString& name,
                  ExpectedModals& expected) {
    EditorModel& model = session.ModelOf(result);
    const std::optional<FileModel> file = FileWithText(model.Text(), model.Format());
    if (!file) {
        expected.Add(QStringLiteral("error: Символ"));
        return false;
    }
    session.Model().files[name] = *file;
    model.Saved();
    NameSide(session, result, name);
    return true;
}

// The save dialog answered with a random name or cancelled; what saving then does.
bool ExpectSave(RandomSession& session, bool result, ExpectedModals& expected) {
    const QString typed =
        session.Chance(0.15) ? QString() : kSavedNames[session.Pick(int(kSavedNames.size()))];
    session.Note(QStringLiteral("[save %1 as \"%2\"]").arg(SideName(result), typed));
    expected.Add(QStringLiteral("SaveDialog1"));
    session.Plan().fileNames.push_back(typed.isEmpty() ? QString() : session.PathOf(typed));
    if (typed.isEmpty()) {
        return false;
    }
    // A folder that is not there; a text the file's encoding cannot hold is refused first.
    if (typed.contains(QLatin1Char('/'))) {
        const EditorModel& model = session.ModelOf(result);
        if (FileWithText(model.Text(), model.Format())) {
            expected.Add(QStringLiteral("error: Cannot create file"), true);
        } else {
            expected.Add(QStringLiteral("error: Символ"));
        }
        return false;
    }
    return ExpectSaveTo(session, result, typed.contains(QLatin1Char('.')) ? typed : typed + ".txt",
                        expected);
}

// The question about unsaved edits, when the editor has them, answered at random; whether the
// text may then be dropped.
bool ExpectSettled(RandomSession& session, bool result, ExpectedModals& expected) {
    if (!session.ModelOf(result).Modified()) {
        return true;
    }
    const QString answer = kQuestionAnswers[session.Pick(int(kQuestionAnswers.size()))];
    session.Note(QStringLiteral("[%1 question: %2]").arg(SideName(result), answer));
    expected.Add(QuestionOf(result));
    session.Plan().questionAnswers.push_back(answer);
    if (answer == kQuestionAnswers[0]) {
        return ExpectSave(session, result, expected);
    }
    return answer == kQuestionAnswers[1];
}

// A source file that looks empty or binary is opened only after a question.
void ExpectLook(const FileModel& file, ExpectedModals& expected) {
    if (LookOfSource(file.bytes) != SourceLook::Text) {
        expected.Add(QStringLiteral("looks wrong: Файл"));
    }
}

// The editor's text replaced by a file's.
void Replaced(RandomSession& session, bool result, const FileModel& file) {
    WindowModel& model = session.Model();
    EditorModel& editor = session.ModelOf(result);
    const bool changed = !editor.Text().isEmpty() || !file.text.isEmpty();
    editor.Replace(file.text, file.format);
    if (result) {
        model.freshness = TResultFreshness::State::NoRun;
    } else if (changed && model.freshness == TResultFreshness::State::Current) {
        model.freshness = TResultFreshness::State::OutOfDate;
    }
}

const FileModel* RandomFile(RandomSession& session, QString& name) {
    std::map<QString, FileModel>& files = session.Model().files;
    if (files.empty()) {
        return nullptr;
    }
    auto file = files.begin();
    std::advance(file, session.Pick(int(files.size())));
    name = file->first;
    return &file->second;
}

} // namespace

void WriteFileAction(RandomSession& session) {
    const QString name = kWrittenNames[session.Pick(int(kWrittenNames.size()))];
    TextFileFormat format;
    const int encoding = session.Pick(3);
    format.encoding = encoding == 0 ? TextEncoding::Windows1251 : TextEncoding::Utf8;
    format.byteOrderMark = encoding == 2;
    const QStringList lineEnds =
        std::array<QStringList, 4>{QStringList{"\r\n"}, QStringList{"\n"}, QStringList{"\r"},
                                   QStringList{"\r\n", "\n", "\r"}}[session.PickIndex(4)];
    QString text = RandomLines(session);
    if (format.encoding == TextEncoding::Utf8 && session.Chance(0.3)) {
        text += QStringLiteral("// 名前\n");
    }
    session.Note(QStringLiteral("%1 in %2%3, line ends %4: \"%5\"")
                     .arg(name, encoding == 0 ? "Windows-1251" : "UTF-8",
                          format.byteOrderMark ? " with BOM" : "", Shown(lineEnds.join("")),
                          Shown(text)));
    const std::optional<FileModel> file = FileWithLineEnds(text, format, lineEnds);
    scrivane::test::WriteFileBytes(session.Folder() / name.toStdString(), file->bytes);
    session.Model().files[name] = *file;
}

// "Открыть..." on either side, Ctrl+O on the focused side.
void OpenAction(RandomSession& session) {
    const bool result = session.Chance(0.3);
    const bool byKey = session.Chance(0.5);
    session.Note(QStringLiteral("%1 by %2").arg(SideName(result), byKey ? "Ctrl+O" : "button"));
    ExpectedModals expected;
    QString name;
    const FileModel* file = nullptr;
    if (ExpectSettled(session, result, expected)) {
        expected.Add(QStringLiteral("OpenDialog1"));
        file = session.Chance(0.85) ? RandomFile(session, name) : nullptr;
        session.Note(QStringLiteral("[open \"%1\"]").arg(name));
        session.Plan().fileNames.push_back(file != nullptr ? session.PathOf(name) : QString());
    }
    if (byKey) {
        session.Editor(result).setFocus();
        QTest::keyClick(&session.Editor(result), Qt::Key_O, Qt::ControlModifier);
    } else {
        Find<QPushButton>(session.Form(), result ? "Button1" : "Button2")->click();
    }
    if (file != nullptr) {
        if (!result) {
            ExpectLook(*file, expected);
        }
        Replaced(session, result, *file);
        NameSide(session, result, name);
    }
    expected.Check(session);
}

// A file dragged from a file manager onto the source editor.
void DropAction(RandomSession& session) {
    QString name;
    const FileModel* file = RandomFile(session, name);
    if (file == nullptr) {
        session.Note(QStringLiteral("skipped: no file"));
        return;
    }
    session.Note(name);
    ExpectedModals expected;
    const bool goesOn = ExpectSettled(session, false, expected);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(session.PathOf(name))});
    TCodeEditor& editor = session.Editor(false);
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &drop);
    if (goesOn) {
        ExpectLook(*file, expected);
        Replaced(session, false, *file);
        NameSide(session, false, name);
    }
    expected.Check(session);
}

// "Сохранить..." on either side, Ctrl+S or Ctrl+Shift+S on the focused side: the button and
// Ctrl+Shift+S ask for a name, Ctrl+S only when the side has no file.
void SaveAction(RandomSession& session) {
    const bool result = session.Chance(0.3);
    const std::size_t how = session.PickIndex(3);
    session.Note(QStringLiteral("%1 by %2")
                     .arg(SideName(result), std::array{"button", "Ctrl+S", "Ctrl+Shift+S"}[how]));
    ExpectedModals expected;
    const WindowModel& model = session.Model();
    const QString known = result ? model.resultFile : model.sourceFile;
    if (how == 1 && !known.isEmpty()) {
        ExpectSaveTo(session, result, known, expected);
    } else {
        ExpectSave(session, result, expected);
    }
    if (how > 0) {
        session.Editor(result).setFocus();
        QTest::keyClick(&session.Editor(result), Qt::Key_S,
                        how == 1 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        Find<QPushButton>(session.Form(), result ? "Button4" : "Button3")->click();
    }
    expected.Check(session);
}

// Closing the window asks about the source's edits, then the result's; once closed, the windows
// are created again as at a new start.
void CloseAction(RandomSession& session) {
    ExpectedModals expected;
    const bool closes =
        ExpectSettled(session, false, expected) && ExpectSettled(session, true, expected);
    const bool closed = session.Form().close();
    expected.Check(session);
    if (closed != closes) {
        session.Fail(QStringLiteral("the window %1 closed").arg(closed ? "was" : "was not"));
    }
    if (closed) {
        session.RecreateWindows();
    }
}
