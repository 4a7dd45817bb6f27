// What a delivered run leaves beside the text: the change marks in both editors and the keys
// between them, the caret's linked line in the other editor, and the slot picture.
#include "ExampleFolder.h"
#include "FindByName.h"
#include "ModalAnswerer.h"
#include "WaitForRun.h"
#include "boxes/UnitDialogCreateThread.h"
#include "changes/ChangeMarks.h"
#include "changes/LinkedLines.h"
#include "changes/SlotPicture.h"
#include "editor/CodeEditor.h"
#include "startup/AppStartup.h"
#include "tabs/InfoTab.h"
#include "window/UnitMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <set>

using namespace scrivane;

namespace {

// Answered replace, keep and delete in turn; then a rewritten line and an unchanged one.
const char* const kChanges = "004F: create_thread @FIRST\n"
                             "004F: create_thread @SECOND\n"
                             "004F: create_thread @THIRD\n"
                             "$X = 1\n"
                             "0001: wait 0";

// Locals, a local array, globals, a global array, the timers and free slots, in a thread.
const char* const kEveryHolder = "var\n"
                                 "0@: array 3\n"
                                 "$ARR: array 2\n"
                                 "end\n"
                                 "5@ = 1\n"
                                 "$G = 2\n"
                                 "$ARR[1] = 3\n"
                                 "32@ = 0\n";

QString TipStart(TForm1& form, TCodeEditor& editor, int line) {
    return Find<TChangeMarks>(form, "Marks")->TipAt(editor, line).section(QLatin1Char(':'), 0, 0);
}

int LineContaining(const TCodeEditor& editor, const QString& text) {
    for (int line = 0; line < editor.lines(); ++line) {
        if (editor.text(line).contains(text)) {
            return line;
        }
    }
    return -1;
}

} // namespace

class LineMarksTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_ = EnterFolderWithExampleFiles();
        QVERIFY(dir_);
        windows_ = Start();
    }

    void cleanup() { windows_.reset(); }

    // Each changed line is marked with its kind in both editors; the opcode is named.
    void MarksOnTheChangedLines() {
        TForm1& form = *windows_->Form1;
        ConvertChanges();
        TCodeEditor& source = *SourceEditor(form);
        TCodeEditor& result = *ResultEditor(form);
        const QStringList kinds = {"Заменена", "Оставлена", "Удалена", "Переписана", ""};
        for (int line = 0; line < kinds.size(); ++line) {
            QCOMPARE(TipStart(form, source, line), kinds[line]);
        }
        QCOMPARE(Find<TChangeMarks>(form, "Marks")->TipAt(source, 1),
                 QStringLiteral("Оставлена: опкод 004F"));
        QStringList resultKinds;
        for (int line = 0; line < result.lines(); ++line) {
            if (const QString kind = TipStart(form, result, line); !kind.isEmpty()) {
                resultKinds << kind;
            }
        }
        QCOMPARE(resultKinds, kinds.mid(0, 4));
        QCOMPARE(TipStart(form, result, LineContaining(result, "@SECOND")), kinds[1]);
        QCOMPARE(TipStart(form, result, LineContaining(result, "X = 1")), kinds[3]);
        QCOMPARE(TipStart(form, result, 0), QString());
        // An edit of the source takes its marks away; the result keeps its own.
        source.setCursorPosition(4, 0);
        source.insert(QStringLiteral("\n"));
        QCOMPARE(Find<TChangeMarks>(form, "Marks")->TipAt(source, 0), QString());
        QCOMPARE(TipStart(form, result, LineContaining(result, "@SECOND")), kinds[1]);
    }

    // F8 and Shift+F8 step through the marked lines of the focused editor.
    void NextAndPreviousChange() {
        TForm1& form = *windows_->Form1;
        ConvertChanges();
        // The keys reach the window while it is the active one, as it is again after the
        // questions.
        form.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        TCodeEditor& source = *SourceEditor(form);
        source.setFocus();
        source.setCursorPosition(4, 0);
        const std::vector<std::pair<Qt::KeyboardModifiers, int>> steps = {
            {Qt::ShiftModifier, 3},
            {Qt::ShiftModifier, 2},
            {Qt::NoModifier, 3},
            {Qt::NoModifier, 3}, // no mark after the last one
        };
        for (const auto& [modifiers, line] : steps) {
            QTest::keyClick(&source, Qt::Key_F8, modifiers);
            int at = 0;
            int index = 0;
            source.getCursorPosition(&at, &index);
            QCOMPARE(at, line);
        }
        TCodeEditor& result = *ResultEditor(form);
        result.setFocus();
        result.setCursorPosition(0, 0);
        QTest::keyClick(&result, Qt::Key_F8);
        int at = 0;
        int index = 0;
        result.getCursorPosition(&at, &index);
        QCOMPARE(TipStart(form, result, at), QStringLiteral("Заменена"));
    }

    // The caret's line shows its partner in the other editor, both ways, until linking is off;
    // the choice is remembered.
    void LinkedLinesBothWaysAndTheToggle() {
        TForm1& form = *windows_->Form1;
        ConvertChanges();
        TCodeEditor& source = *SourceEditor(form);
        TCodeEditor& result = *ResultEditor(form);
        QVERIFY(Find<QCheckBox>(form, "ChLinkLines")->isChecked());
        // The editors tell of a caret move once they have painted it.
        source.setCursorPosition(3, 1);
        QTRY_COMPARE(Find<TLinkedLines>(form, "Links")->HighlightedLine(result),
                     LineContaining(result, "X = 1"));
        QCOMPARE(Find<TLinkedLines>(form, "Links")->HighlightedLine(source), -1);
        result.setCursorPosition(LineContaining(result, "@SECOND"), 0);
        QTRY_COMPARE(Find<TLinkedLines>(form, "Links")->HighlightedLine(source), 1);
        QCOMPARE(Find<TLinkedLines>(form, "Links")->HighlightedLine(result), -1);
        result.setCursorPosition(0, 0);
        QTRY_COMPARE(Find<TLinkedLines>(form, "Links")->HighlightedLine(source), -1);

        Find<QCheckBox>(form, "ChLinkLines")->click();
        QCOMPARE(Find<TLinkedLines>(form, "Links")->HighlightedLine(result), -1);
        source.setCursorPosition(2, 0);
        QTest::qWait(50);
        QCOMPARE(Find<TLinkedLines>(form, "Links")->HighlightedLine(result), -1);
        windows_.reset();
        windows_ = Start();
        QVERIFY(!Find<QCheckBox>(*windows_->Form1, "ChLinkLines")->isChecked());
        QVERIFY(!Find<TLinkedLines>(*windows_->Form1, "Links")->On());
    }

    // Every holder kind has its colour; the slots beyond a thread's 32 are outlined in red.
    void SlotPictureColours() {
        constexpr int kThreadSlots = 32;
        TForm1& form = *windows_->Form1;
        TSlotPicture& picture = *Find<TSlotPicture>(form, "SlotPicture");
        QCOMPARE(picture.Cells(), 0);
        SourceEditor(form)->SetPlainText(kEveryHolder);
        QVERIFY(ConvertAndWait(form));
        QVERIFY(picture.Cells() > kThreadSlots);
        Find<QTabWidget>(form, "PageControl1")->setCurrentWidget(Find<TInfoTab>(form, "TabInfo"));
        QTRY_VERIFY(picture.isVisible() &&
                    picture.height() >= picture.heightForWidth(picture.width()));
        const QImage image = picture.grab().toImage();
        std::set<SlotHolderKind> kinds;
        for (int slot = 0; slot < picture.Cells(); ++slot) {
            const QRect cell = picture.CellRect(slot);
            const SlotHolderKind kind = picture.Cell(slot).kind;
            kinds.insert(kind);
            QCOMPARE(image.pixelColor(cell.center()), TSlotPicture::KindColour(kind));
            const bool outlined =
                image.pixelColor(cell.topLeft() + QPoint(1, 1)) != TSlotPicture::KindColour(kind);
            QCOMPARE(outlined, slot >= kThreadSlots && kind != SlotHolderKind::Timer);
        }
        QCOMPARE(kinds.size(), std::size_t{6});
        QCOMPARE(picture.Cell(0).kind, SlotHolderKind::LocalArray);
        QCOMPARE(picture.Cell(5).kind, SlotHolderKind::Local);
        QCOMPARE(picture.Cell(33).kind, SlotHolderKind::Timer);
        QVERIFY2(picture.CellTip(33).contains(QStringLiteral("33@")),
                 qPrintable(picture.CellTip(33)));
        QVERIFY2(!picture.CellTip(33).contains(QStringLiteral("вне")),
                 qPrintable(picture.CellTip(33)));
    }

    // A run that fills the picture beyond its pane makes it scroll at once, with the tab open
    // before the run and the window never resized; the globals beyond the budget are outlined.
    void SlotPictureScrollsAfterARun() {
        constexpr int kGlobals = 600;
        TForm1& form = *windows_->Form1;
        TSlotPicture& picture = *Find<TSlotPicture>(form, "SlotPicture");
        auto* scroll = qobject_cast<QScrollArea*>(picture.parentWidget()->parentWidget());
        QVERIFY(scroll != nullptr);
        QString source;
        for (int global = 0; global < kGlobals; ++global) {
            source += QStringLiteral("$G%1 = 1\n").arg(global);
        }
        SourceEditor(form)->SetPlainText(source);
        Find<QTabWidget>(form, "PageControl1")->setCurrentWidget(Find<TInfoTab>(form, "TabInfo"));
        QTRY_VERIFY(picture.isVisible());
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        QVERIFY(ConvertAndWait(form));
        QVERIFY(picture.Cells() > kGlobals);
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(picture.height(), picture.heightForWidth(picture.width()));
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        const int last = picture.Cells() - 1;
        QVERIFY(scroll->viewport()->rect().intersects(
            picture.CellRect(last).translated(picture.pos())));
        QVERIFY(picture.CellTip(last).contains(QStringLiteral("вне")));
    }

private:
    [[nodiscard]] std::unique_ptr<TApplicationWindows> Start() const {
        auto windows = std::make_unique<TApplicationWindows>(CreateApplicationWindows(
            {TWindowSettings(dir_->filePath("settings.ini")), std::nullopt}));
        windows->Form1->resize(900, 600);
        windows->Form1->show();
        return windows;
    }

    void ConvertChanges() {
        TForm1& form = *windows_->Form1;
        TDialogCreateThread& dialog = *windows_->DialogCreateThread;
        SourceEditor(form)->SetPlainText(kChanges);
        int asked = 0;
        ModalAnswerer answerer([&](QWidget*) {
            const std::array<QRadioButton*, 3> options = {dialog.RdReplace, dialog.RdNone,
                                                          dialog.RdDelete};
            options.at(static_cast<std::size_t>(asked++ % 3))->click();
            dialog.Button1->click();
        });
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(answerer.Answered(), 3);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TApplicationWindows> windows_;
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InitialiseApplication(application);
    LineMarksTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LineMarksTest.moc"
