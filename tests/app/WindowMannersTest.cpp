// What a desktop program is expected to do: the title names the source file and marks hand
// edits, the recent files survive a restart and a vanished one is said so and dropped, the
// first start fits the screen, and both editors keep their share of the width on resize.
#include "ExampleFolder.h"
#include "FindByName.h"
#include "ModalAnswerer.h"
#include "WaitForRun.h"
#include "editor/CodeEditor.h"
#include "startup/AppStartup.h"
#include "tabs/SnapSplitter.h"
#include "window/UnitAbout.h"
#include "window/UnitMain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace scrivane;

namespace {

// The tests give relative names, so files land in the current folder, where OpenSourceFile then
// looks for the same names. The file is closed on return, before a window reads it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The recent-files menu's entries as shown, without the separator and "Очистить список".
QStringList RecentEntries(TForm1& form) {
    // Called before the entries are read, here and in RecentEntry, so that they reflect the files
    // opened since the last look.
    form.RecentMenuPopup();
    QStringList entries;
    for (const QAction* action : Find<QMenu>(form, "RecentMenu")->actions()) {
        // Disabled actions are left out too: what cannot be chosen does not count as a recent
        // file.
        if (!action->isSeparator() && action->isEnabled() &&
            action->text() != QStringLiteral("Очистить список")) {
            entries << action->text();
        }
    }
    return entries;
}

// A missing file reads as empty, which fails the check that a saved file starts with the edit just
// made.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window's keys work while it is the active window, as it is again once a dialog closes.
void Activate(QWidget& window) {
    // The window system may grant activation later, so the check below turns the event loop until
    // it has happened or the time is up.
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

// Finds an entry by its whole text, so the path must be absolute, as the menu shows it. Gives
// nullptr when the file is not listed.
QAction* RecentEntry(TForm1& form, const QString& path) {
    form.RecentMenuPopup();
    for (QAction* action : Find<QMenu>(form, "RecentMenu")->actions()) {
        if (action->text() == QDir::toNativeSeparators(path)) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

// Each test works on windows made by Start(), which share one settings file for the length of the
// test. Calling Start() again plays a restart; the earlier windows are destroyed before that, at
// the end of a block or of a statement, as two sets are not meant to live side by side.
class WindowMannersTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The call returns before the assignment drops the previous folder, so the new one is
        // ready by the time the old one goes.
        dir_ = EnterFolderWithExampleFiles();
        QVERIFY(dir_);
        // A new folder for every test and row means no settings file yet, so the first Start() of
        // each is a true first start.
        config_ = std::make_unique<QTemporaryDir>();
    }

    void TitleNamesTheFileAndMarksEdits() {
        const auto windows = Start();
        TForm1& form = *windows.Form1;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Read from the native window, which exists only after show(). The widget's own
        // windowTitle() would give Qt's "[*]" placeholder unresolved, if the title has one, rather
        // than the star the user sees.
        QCOMPARE(form.windowHandle()->title(), QString("Scrivane"));
        WriteFile("thread.txt", "0001: wait 0 ms\r\n");
        form.OpenSourceFile("thread.txt");
        QCOMPARE(form.windowHandle()->title(), QString("thread.txt — Scrivane"));
        SourceEditor(form)->setFocus();
        QTest::keyClick(SourceEditor(form), Qt::Key_X);
        QCOMPARE(form.windowHandle()->title(), QString("thread.txt* — Scrivane"));
        // Undoing the only edit brings the text back to what was loaded, so the mark must go as
        // well.
        QTest::keyClick(SourceEditor(form), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form.windowHandle()->title(), QString("thread.txt — Scrivane"));
    }

    void RecentFilesSurviveARestartAndAVanishedOneIsDropped() {
        WriteFile("first.txt", "0001: wait 1 ms\r\n");
        WriteFile("second.txt", "0001: wait 2 ms\r\n");
        {
            const auto windows = Start();
            QVERIFY(RecentEntries(*windows.Form1).isEmpty());
            windows.Form1->OpenSourceFile("first.txt");
            windows.Form1->OpenSourceFile("second.txt");
            // Opening a listed file again moves it to the top instead of adding it twice: first,
            // second, first leaves first above second.
            windows.Form1->OpenSourceFile("first.txt");
        }
        const auto windows = Start();
        TForm1& form = *windows.Form1;
        const QString first = QDir::current().absoluteFilePath("first.txt");
        const QString second = QDir::current().absoluteFilePath("second.txt");
        QCOMPARE(RecentEntries(form),
                 QStringList({QDir::toNativeSeparators(first), QDir::toNativeSeparators(second)}));

        RecentEntry(form, second)->trigger();
        // The editor holds "\n" where the file has CR LF.
        QCOMPARE(SourceEditor(form)->text(), QString("0001: wait 2 ms\n"));

        QVERIFY(QFile::remove(first));
        // Declared before the answerer, whose callback writes to it, so that it outlives the
        // callback.
        std::vector<BoxSeen> boxes;
        ModalAnswerer answerer([&boxes](QWidget* box) { boxes.push_back(CloseMessageBox(box)); });
        RecentEntry(form, first)->trigger();
        // The box may come up on a later turn of the event loop than the trigger.
        QTRY_COMPARE(boxes.size(), std::size_t{1});
        QVERIFY2(boxes[0].text.contains(QDir::toNativeSeparators(first)) &&
                     boxes[0].text.contains(QStringLiteral("не найден")),
                 qPrintable(boxes[0].text));
        // The vanished file leaves the editor with the text it had, and only its own entry goes
        // from the menu.
        QCOMPARE(SourceEditor(form)->text(), QString("0001: wait 2 ms\n"));
        QCOMPARE(RecentEntries(form), QStringList({QDir::toNativeSeparators(second)}));
    }

    void RecentFilesKeepTheLastTen() {
        const auto windows = Start();
        for (int i = 0; i < 12; ++i) {
            const QString name = QStringLiteral("f%1.txt").arg(i);
            WriteFile(name, "0001: wait 0\r\n");
            windows.Form1->OpenSourceFile(name);
        }
        const QStringList entries = RecentEntries(*windows.Form1);
        QCOMPARE(entries.size(), 10);
        // Newest first: of f0 to f11 the ten kept run from f11 down to f2, and f0 and f1 have
        // dropped out.
        QVERIFY(entries.first().endsWith("f11.txt"));
        QVERIFY(entries.last().endsWith("f2.txt"));
    }

    void FirstStartFitsTheScreenAndLaterTheRememberedSizeWins() {
        QRect firstPlace;
        {
            const auto windows = Start();
            TForm1& form = *windows.Form1;
            const QRect screen = form.screen()->availableGeometry();
            firstPlace = form.geometry();
            // Two thirds, but never below the form's own size.
            const QSize expected =
                (screen.size() * 2 / 3).expandedTo(QSize(544, 374)).boundedTo(screen.size());
            QCOMPARE(firstPlace.size(), expected);
            QCOMPARE(firstPlace.center(), screen.center());
            QVERIFY(screen.contains(firstPlace));
            form.setGeometry(QRect(20, 20, 600, 400));
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        }
        const auto windows = Start();
        windows.Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.Form1.get()));
        // Only the size is compared, since the place where a shown window lands can depend on the
        // window manager.
        QCOMPARE(windows.Form1->geometry().size(), QSize(600, 400));
    }

    // Widening or narrowing the window keeps the editors' proportion, as last dragged.
    void EditorsKeepTheirShareOfTheWidth() {
        const auto windows = Start();
        TForm1& form = *windows.Form1;
        form.resize(800, 500);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TSnapSplitter& splitter = *Find<TSnapSplitter>(form, "Splitter1");
        // The right editor's part of both editors' widths, leaving out the splitter's handle.
        const auto share = [&splitter] {
            return static_cast<double>(splitter.sizes().value(1)) /
                   (splitter.sizes().value(0) + splitter.sizes().value(1));
        };
        splitter.SetRightWidth(splitter.width() / 4);
        // Measured rather than taken as 0.25, because the handle takes some of the width: in a
        // splitter of 800 with a handle of 6, a right side of 200 has a share of 200 / 794, about
        // 0.252.
        const double set = share();
        // Goes up, down and up again, so rounding that piled up from one resize to the next would
        // show. The tolerance of 0.01 is about 6 pixels at the narrowest width.
        for (const int width : {1600, 600, 1200}) {
            form.resize(width, 500);
            QTRY_VERIFY(std::abs(share() - set) < 0.01);
        }
    }

    // Opening or converting a source that looks empty or binary asks first, with the reason;
    // "Нет" leaves everything as it was.
    void WrongLookingSourceAsksFirst_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("agree");
        // The length is given because the data contains null bytes; without it the array would end
        // at the first one, after three bytes.
        const QByteArray program("MZ\x90\0\x03\0\0\0\x04\0", 10);
        // Blank lines and spaces alone count as empty, though the file has bytes in it.
        QTest::newRow("empty, Да") << QByteArray("\r\n \r\n") << "пуст" << true;
        QTest::newRow("empty, Нет") << QByteArray("\r\n \r\n") << "пуст" << false;
        QTest::newRow("a program, Да") << program << "нулевые байты" << true;
        QTest::newRow("a program, Нет") << program << "нулевые байты" << false;
    }

    void WrongLookingSourceAsksFirst() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(bool, agree);
        const auto windows = Start();
        TForm1& form = *windows.Form1;
        WriteFile("odd.txt", bytes);
        QStringList asked;
        // Gives the same answer to both questions of a row, the one on opening and the one on
        // converting.
        ModalAnswerer answerer([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            asked << box->text();
            ClickButton(box, agree ? QStringLiteral("Да") : QStringLiteral("Нет"));
        });
        form.OpenSourceFile("odd.txt");
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(reason) && asked[0].contains("odd.txt") &&
                     asked[0].endsWith(QStringLiteral("Всё равно открыть?")),
                 qPrintable(asked[0]));
        // The window started with no text, so any text now means the file was loaded. The blank
        // source counts too, as its line ends and space are text.
        QCOMPARE(!SourceEditor(form)->text().isEmpty(), agree);
        if (!agree) {
            // After a refusal the editor is still empty, so the odd text is put in by hand for the
            // second question. Latin-1 turns each byte into one character, and the null bytes come
            // through.
            SourceEditor(form)->SetPlainText(QString::fromLatin1(bytes));
        }
        // Stands for the result of an earlier run. A refused conversion must leave it; an agreed
        // one replaces it with text that starts with {$CLEO}.
        ResultEditor(form)->SetPlainText(QStringLiteral("{ earlier }"));
        form.BtnOptimizeClick();
        QCOMPARE(asked.size(), 2);
        QVERIFY2(asked[1].contains(reason) &&
                     asked[1].endsWith(QStringLiteral("Всё равно преобразовать?")),
                 qPrintable(asked[1]));
        // A run ends only on a later turn of the event loop, so one that was agreed to is still
        // going here. After a refusal there is none, and the wait below passes at once.
        QCOMPARE(form.Running(), agree);
        QVERIFY(QTest::qWaitFor([&form] { return !form.Running(); }, 60000));
        QCOMPARE(ResultEditor(form)->text().startsWith(QStringLiteral("{$CLEO}")), agree);
    }

    // "Нумерация" is off at the first start and then as it was left, both editors' gutters with it.
    void NumberingIsRemembered() {
        for (const bool on : {true, false}) {
            // A click flips the remembered state: the first turns the default off to on, the
            // second turns that back off, hence the order of the loop. These windows are temporary
            // and are gone by the end of the statement, before the next start.
            Find<QCheckBox>(*Start().Form1, "ChNumeration")->click();
            const auto windows = Start();
            TForm1& form = *windows.Form1;
            form.show();
            QCOMPARE(Find<QCheckBox>(form, "ChNumeration")->isChecked(), on);
            QCOMPARE(SourceEditor(form)->marginWidth(0) > 0, on);
            QCOMPARE(ResultEditor(form)->marginWidth(0) > 0, on);
        }
    }

    // Ctrl+S saves to the file a side's text came from or was saved to, without a dialog; the
    // result's first save offers the name beside the source that the script type gives.
    void SavingLikeAnEditor_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("resultSide");
        QTest::addColumn<QString>("offered"); // by the first save's dialog; "" for no dialog
        QTest::newRow("source from a file") << "0001: wait 0 ms" << false << "";
        QTest::newRow("thread's result") << "0001: wait 0 ms" << true << "thread.cs";
        // The same source with mission_cleanup in it is a mission script, so the extension offered
        // changes from .cs to .cm.
        QTest::newRow("mission's result")
            << "00D8: mission_cleanup\n0001: wait 0 ms" << true << "thread.cm";
    }
    void SavingLikeAnEditor() {
        QFETCH(QString, source);
        QFETCH(bool, resultSide);
        QFETCH(QString, offered);
        WriteFile("thread.txt", source.toUtf8());
        const auto windows = Start();
        TForm1& form = *windows.Form1;
        form.show();
        form.OpenSourceFile("thread.txt");
        QVERIFY(ConvertAndWait(form));
        QStringList offers;
        ModalAnswerer answerer([&offers](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // A failed check leaves only this callback, not the test.
            QVERIFY(dialog != nullptr);
            // This is the name field of Qt's own file dialog, so the tests need that dialog and
            // not the platform's.
            const QString name = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            offers << name;
            // Accepts the offered name in the folder the dialog opened in; the file is later read
            // from the current folder, so the two must be the same.
            ChooseFile(dialog, dialog->directory().filePath(name));
        });
        TCodeEditor& editor = resultSide ? *ResultEditor(form) : *SourceEditor(form);
        const QString saved = offered.isEmpty() ? QStringLiteral("thread.txt") : offered;
        // Two rounds: the first save may ask for a name, the second must not, which the count of
        // offers after the loop confirms.
        for (const QString edit : {"// one\n", "// two\n"}) {
            editor.setFocus();
            // Goes in at the cursor, which stays at the start, so the second edit lands above the
            // first and each saved file starts with the latest one.
            editor.insert(edit);
            Activate(form);
            editor.setFocus();
            // The key goes to the window, and the focus set just before decides which side is
            // saved.
            QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(!editor.isModified());
            // The line end is trimmed off, as the file may have CR LF where the edit has "\n".
            QVERIFY(ReadFile(saved).startsWith(edit.trimmed().toUtf8()));
            QCOMPARE(Find<QLabel>(form, "StatusLine")->text(), "Сохранено: " + saved);
        }
        QCOMPARE(offers, offered.isEmpty() ? QStringList() : QStringList{offered});
        // Ctrl+Shift+S always asks, offering the side's file.
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // One more dialog than before: the first for a source that came from a file, the second
        // for a result that had asked once.
        QTRY_COMPARE(offers.size(), offered.isEmpty() ? 1 : 2);
        QCOMPARE(offers.constLast(), saved);
    }

    // A source without a file is saved as the dialog says; a new source file lets the result
    // offer a new name.
    void CtrlSAsksForANameOnlyWithoutAFile() {
        const auto windows = Start();
        TForm1& form = *windows.Form1;
        form.show();
        SourceEditor(form)->SetPlainText("0001: wait 0 ms");
        QStringList offers;
        ModalAnswerer answerer([&offers](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            offers << dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            // The file chosen does not depend on the name offered, so the title below shows that
            // the window took over the dialog's answer.
            ChooseFile(dialog, QDir::current().absoluteFilePath("named.txt"));
        });
        Activate(form);
        SourceEditor(form)->setFocus();
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(offers.size(), 1);
        QCOMPARE(form.windowHandle()->title(), QString("named.txt — Scrivane"));
        QVERIFY(ConvertAndWait(form));
        Activate(form);
        ResultEditor(form)->setFocus();
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
        // What the first dialog offered is left open by comparing it with itself. The second must
        // follow the source's new name. The extra parentheses keep the macro from splitting its
        // arguments at the comma in the braces.
        QCOMPARE(offers, (QStringList{offers[0], "named.cs"}));
    }

    // Zoom keys act on both editors alike and the zoom is remembered; Ctrl+0 takes it back.
    void ZoomIsSharedAndRemembered() {
        {
            const auto windows = Start();
            TForm1& form = *windows.Form1;
            form.show();
            // One step from each editor, by "=" and by Shift with "+", must add up to 2 in both.
            QTest::keyClick(SourceEditor(form), Qt::Key_Equal, Qt::ControlModifier);
            QTest::keyClick(ResultEditor(form), Qt::Key_Plus,
                            Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(SourceEditor(form)->Zoom(), 2);
            QCOMPARE(ResultEditor(form)->Zoom(), 2);
            QTest::keyClick(SourceEditor(form), Qt::Key_Minus, Qt::ControlModifier);
            QCOMPARE(ResultEditor(form)->Zoom(), 1);
            // The zoom keys must not type their characters into the text.
            QCOMPARE(SourceEditor(form)->text(), QString());
        }
        const auto windows = Start();
        TForm1& form = *windows.Form1;
        QCOMPARE(SourceEditor(form)->Zoom(), 1);
        QCOMPARE(ResultEditor(form)->Zoom(), 1);
        QTest::keyClick(ResultEditor(form), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(SourceEditor(form)->Zoom(), 0);
        QCOMPARE(ResultEditor(form)->Zoom(), 0);
    }

    // The name field's completion list goes with the dialog, taken or cancelled: a pop-up left
    // on screen would take the window's next click.
    void FileDialogLeavesNoCompletion_data() {
        QTest::addColumn<bool>("taken");
        QTest::newRow("taken") << true;
        QTest::newRow("cancelled") << false;
    }
    void FileDialogLeavesNoCompletion() {
        QFETCH(bool, taken);
        WriteFile("thread.txt", "0001: wait 0 ms");
        const auto windows = Start();
        TForm1& form = *windows.Form1;
        form.show();
        QFileDialog& dialog = *form.findChild<QFileDialog*>("OpenDialog1");
        dialog.setDirectory(QDir::currentPath());
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name->completer() != nullptr);
        name->setText("thread.txt");
        QAbstractItemView* popup = name->completer()->popup();
        // Shown by hand, so the test does not wait on the completer to offer something by itself.
        popup->show();
        QVERIFY(popup->isVisible());
        // QFileDialog makes accept() protected while QDialog has it public. Through the base
        // reference it can be called, and being virtual it still runs the file dialog's own
        // version.
        auto& plain = static_cast<QDialog&>(dialog);
        taken ? plain.accept() : plain.reject();
        QVERIFY(!dialog.isVisible());
        // The pop-up is a window of its own, so the dialog being hidden does not prove that it is.
        QVERIFY(!popup->isVisible());
    }

    void AboutShowsTheVersion() {
        const auto windows = Start();
        QCOMPARE(windows.FormAbout->LabelVersion->text(),
                 QStringLiteral("Версия ") + QCoreApplication::applicationVersion());
        // Without a version the comparison above would still pass on a label with the bare word.
        QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
    }

private:
    // The windows live only as long as the returned value, so dropping it would destroy them at
    // once. Calls within one test read the same settings.ini, which is how one start remembers
    // another.
    [[nodiscard]] TApplicationWindows Start() const {
        return CreateApplicationWindows(
            {TWindowSettings(QDir(config_->path()).filePath("settings.ini")), std::nullopt});
    }

    std::unique_ptr<QTemporaryDir> dir_;
    // Kept apart from dir_, so the settings file does not turn up among the files the tests open
    // and save.
    std::unique_ptr<QTemporaryDir> config_;
};

// Written out in place of QTEST_MAIN so that InitialiseApplication sets up the application before
// a test creates its windows.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InitialiseApplication(application);
    WindowMannersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowMannersTest.moc"
