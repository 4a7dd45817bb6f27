// The builder's buttons in the window, with a builder link that answers at once: how a command
// ended shows on the status line and a failure also in the error box; "Копировать из:" lists the
// tabs or says why there are none, and a chosen tab's text becomes the source.
#include "ExampleFolder.h"
#include "FakeBuilderLink.h"
#include "FindByName.h"
#include "ModalAnswerer.h"
#include "WaitForRun.h"
#include "changes/ResultFreshness.h"
#include "editor/CodeEditor.h"
#include "startup/AppStartup.h"
#include "window/UnitMain.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace scrivane;

namespace {

// Only the outcome and message are set here; tab names and tab text keep their defaults, so tests
// that need them fill them in afterwards.
BuilderAnswer Answer(BuilderOutcome outcome, const QString& message) {
    BuilderAnswer answer;
    answer.outcome = outcome;
    answer.message = message;
    return answer;
}

// Writes each entry as one string, so a single list comparison checks captions, order and the
// enabled state together. A disabled "x" becomes "x (greyed)". The raw action text is used, so a
// doubled "&" stays visible.
QStringList MenuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << action->text() + (action->isEnabled() ? "" : " (greyed)");
    }
    return texts;
}

} // namespace

// Each test creates its own windows and swaps in a FakeBuilderLink prepared beforehand. A test
// that inspects the fake later takes a reference before moving the pointer into the form, and that
// reference holds only while the form keeps this link.
class BuilderButtonsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and again before each data row. A failed check here skips
    // the test itself.
    void init() {
        dir_ = EnterFolderWithExampleFiles();
        QVERIFY(dir_);
    }

    // The outcome travels as an int, so the enum need not be known to Qt's meta-type system; the
    // test casts it back. Of these rows, Done and NoBuilder stay without a box, while Unreachable
    // and TimedOut must raise one.
    void HandOverSaysHowItEnded_data() {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("boxed");
        QTest::newRow("handed over") << int(BuilderOutcome::Done)
                                     << "Результат передан в SB (окно «Sanny Builder 3»)" << false;
        QTest::newRow("no builder")
            << int(BuilderOutcome::NoBuilder)
            << "SB не найден в префиксе Wine /w; текст результата помещён в буфер обмена" << false;
        QTest::newRow("no bridge") << int(BuilderOutcome::Unreachable)
                                   << "Текст результата помещён в буфер обмена, но в SB не "
                                      "передан: не найдена программа /b.exe"
                                   << true;
        QTest::newRow("time-out") << int(BuilderOutcome::TimedOut)
                                  << "Текст результата помещён в буфер обмена, но в SB не "
                                     "передан: scrivane-builder-bridge.exe не ответила за 5 с"
                                  << true;
    }
    // The fake's answer is fixed before the click, so the test checks only what the window makes
    // of it: the text passed on, the status line and the box.
    void HandOverSaysHowItEnded() {
        QFETCH(int, outcome);
        QFETCH(QString, message);
        QFETCH(bool, boxed);
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        auto link = std::make_unique<FakeBuilderLink>();
        link->handOver = Answer(static_cast<BuilderOutcome>(outcome), message);
        // Taken before the move, which leaves the local pointer null.
        FakeBuilderLink& fake = *link;
        form.SetBuilderLink(std::move(link));
        // The editor holds LF lines, while the link must receive CR LF: "{$CLEO}\nwait 0" goes
        // over as "{$CLEO}\r\nwait 0", with no line end added after the last line.
        ResultEditor(form)->SetPlainText("{$CLEO}\nwait 0");
        std::vector<BoxSeen> boxes;
        // Must exist before the click to meet a box opened during it. The list is declared first
        // because the callback writes to it by reference.
        ModalAnswerer answerer([&boxes](QWidget* w) { boxes.push_back(CloseMessageBox(w)); });
        Find<QPushButton>(form, "BtnCopyInSB")->click();
        QCOMPARE(fake.handedOver, std::vector<QString>{"{$CLEO}\r\nwait 0"});
        QCOMPARE(Find<QLabel>(form, "StatusLine")->text(), message);
        if (boxed) {
            // The box may be dealt with after the click has returned, so the count is polled. The
            // status line has the bare message, the box the same text with a full stop.
            QTRY_COMPARE(boxes.size(), 1U);
            QCOMPARE(boxes[0].text, message + ".");
        } else {
            // There is no event to wait for when nothing should appear, so the event loop runs for
            // 50 ms to give a late box its chance.
            QTest::qWait(50);
            QVERIFY(boxes.empty());
        }
    }

    // An empty result goes nowhere and leaves the clipboard alone; one that no longer matches
    // its source goes over only as the question's answer says: the old one, a new run's, or
    // nothing.
    void HandOverOfAnEmptyOrOutdatedResult_data() {
        // An empty answer means that no question may be asked. In the last column "-" stands for
        // nothing handed over and "new" for the text of a fresh run; other values are the exact
        // text expected.
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("outdated");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("handedOver");
        QTest::newRow("empty") << "" << false << ""
                               << "-";
        // Outdated as well as blank, yet no question is expected: the check for an empty result
        // comes before the one for freshness.
        QTest::newRow("blank, outdated") << " \n"
                                         << true << ""
                                         << "-";
        QTest::newRow("outdated: the old one") << "{$CLEO}" << true << "Передать прежний"
                                               << "{$CLEO}";
        QTest::newRow("outdated: convert first") << "{$CLEO}" << true << "Преобразовать и передать"
                                                 << "new";
        QTest::newRow("outdated: cancel") << "{$CLEO}" << true << "Отмена"
                                          << "-";
        QTest::newRow("outdated: Esc") << "{$CLEO}" << true << "Esc"
                                       << "-";
    }
    void HandOverOfAnEmptyOrOutdatedResult() {
        QFETCH(QString, result);
        QFETCH(bool, outdated);
        QFETCH(QString, answer);
        QFETCH(QString, handedOver);
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        auto link = std::make_unique<FakeBuilderLink>();
        link->handOver = Answer(BuilderOutcome::Done, "Результат передан в SB");
        FakeBuilderLink& fake = *link;
        form.SetBuilderLink(std::move(link));
        SourceEditor(form)->SetPlainText("0001: wait 0 ms");
        // A run comes first so that the result belongs to this source. Its text is then replaced
        // by the row's, which lets the old result be recognised exactly.
        QVERIFY(ConvertAndWait(form));
        ResultEditor(form)->SetPlainText(result);
        if (outdated) {
            // Editing after the run makes the result outdated. The inserted comment also marks the
            // source, so the output of a second run can be told from the first.
            SourceEditor(form)->insert("// edited\n");
        }
        QApplication::clipboard()->setText("kept");
        QStringList asked;
        // A failed check inside this callback leaves only the callback; the test is marked as
        // failed but goes on to the checks below.
        ModalAnswerer answerer([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box != nullptr);
            asked << box->objectName();
            // Escape is sent as a key press, since it has no button of its own to find by caption.
            // It must end like "Отмена", with nothing handed over.
            if (answer == "Esc") {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                ClickButton(box, answer);
            }
        });
        Find<QPushButton>(form, "BtnCopyInSB")->click();
        // With "Преобразовать и передать" the hand-over follows a new run, so the fake is read
        // only after that has ended. The other rows pass through the same wait.
        QVERIFY(WaitForRunEnd(form));
        QCOMPARE(asked, answer.isEmpty() ? QStringList() : QStringList{"HandOverOutdated"});
        if (handedOver == "-") {
            QVERIFY(fake.handedOver.empty());
        } else if (handedOver == "new") {
            // The exact output is the converter's affair, so only the edit is looked for. Finding
            // it followed by CR LF proves both that the new source was converted and that line
            // ends were changed.
            QCOMPARE(fake.handedOver.size(), 1U);
            QVERIFY(fake.handedOver[0].contains("// edited\r\n"));
            QCOMPARE(form.Freshness->Current(), TResultFreshness::State::Current);
        } else {
            QCOMPARE(fake.handedOver, std::vector<QString>{handedOver});
        }
        // Trimming covers both the empty row and the one holding only a space and a line end.
        if (result.trimmed().isEmpty()) {
            QCOMPARE(Find<QLabel>(form, "StatusLine")->text(),
                     QString("Результат пуст: в SB ничего не передано"));
        }
        // Holds for every row, including those where a result did reach the link.
        QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
    }

    // Three links in a row show that the button follows the current link: greying must be undone,
    // and the usual tooltip restored, once a usable link replaces the unavailable one.
    void CopyFromIsGreyedOnlyWithAReason() {
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        const QToolButton& button = *Find<QToolButton>(form, "ToolButton1");
        form.SetBuilderLink(std::make_unique<FakeBuilderLink>());
        QVERIFY(button.isEnabled());
        auto link = std::make_unique<FakeBuilderLink>();
        link->unavailable = "не найдена программа wine";
        form.SetBuilderLink(std::move(link));
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.toolTip(), QString("Вкладки SB недоступны: не найдена программа wine"));
        form.SetBuilderLink(std::make_unique<FakeBuilderLink>());
        QVERIFY(button.isEnabled());
        QCOMPARE(button.toolTip(),
                 QString("Загрузить в исходный код текст вкладки, открытой в SB"));
    }

    void MenuListsTheTabsOrSaysWhyNot() {
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        QMenu& menu = *Find<QMenu>(form, "DropdownMenu");
        // One menu serves all cases in turn. As the whole list is compared, entries left over from
        // an earlier case would fail the next.
        const struct {
            BuilderAnswer answer;
            QStringList entries;
        } cases[] = {
            {Answer(BuilderOutcome::NoBuilder, "SB не найден в префиксе Wine /w"),
             {"SB не найден в префиксе Wine /w (greyed)"}},
            {Answer(BuilderOutcome::TimedOut, "Список вкладок SB не получен: x"),
             {"Список вкладок SB не получен: x (greyed)"}},
            {Answer(BuilderOutcome::Done, {}), {"В SB нет открытых вкладок (greyed)"}},
            {[] {
                 // Built in place because the helper takes no tab names. A single "&" in an
                 // action's text marks a shortcut letter, so "a&b.txt" has to become "a&&b.txt" to
                 // be shown as named.
                 BuilderAnswer answer;
                 answer.tabNames = QStringList{"main.txt", "a&b.txt"};
                 return answer;
             }(),
             {"main.txt", "a&&b.txt"}},
        };
        for (const auto& c : cases) {
            auto link = std::make_unique<FakeBuilderLink>();
            link->tabs = c.answer;
            form.SetBuilderLink(std::move(link));
            // The menu is filled on this signal; emitting it directly avoids opening a real popup.
            emit menu.aboutToShow();
            QCOMPARE(MenuTexts(menu), c.entries);
        }
    }

    // The tab's CR LF lines become the editor's, the text counts as unmodified and gets a new
    // file's format; a tab without text leaves the source as it was and says so.
    void ChosenTabBecomesTheSource() {
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        auto link = std::make_unique<FakeBuilderLink>();
        // Two tabs, so that choosing the last one proves the index is passed on: the fake must see
        // 1, counted from zero.
        link->tabs.tabNames = QStringList{"main.txt", "Миссия.txt"};
        link->tab = Answer(BuilderOutcome::Done, "Загружен текст вкладки SB «Миссия.txt»");
        link->tab.tabText = "// Миссия\r\n:СТАРТ\r\n";
        FakeBuilderLink& fake = *link;
        form.SetBuilderLink(std::move(link));
        // Starts from an encoding and line end that differ from those expected later, so the
        // format checks pass only if loading the tab really set them.
        SourceEditor(form)->SetFileFormat({TextEncoding::Utf8, true, LineEndStyle::Lf});
        QMenu& menu = *Find<QMenu>(form, "DropdownMenu");
        emit menu.aboutToShow();
        menu.actions().back()->trigger();
        QCOMPARE(fake.tabsRead, std::vector<int>{1});
        QCOMPARE(SourceEditor(form)->text(), QString("// Миссия\n:СТАРТ\n"));
        QVERIFY(!SourceEditor(form)->isModified());
        QCOMPARE(SourceEditor(form)->FileFormat().encoding, TextEncoding::Windows1251);
        QCOMPARE(SourceEditor(form)->FileFormat().lineEnd, LineEndStyle::CrLf);
        QCOMPARE(Find<QLabel>(form, "StatusLine")->text(),
                 QString("Загружен текст вкладки SB «Миссия.txt»"));

        // Changes the answer of the link already in the form, through the reference, so the second
        // choice starts from the source the first one loaded.
        fake.tab = Answer(BuilderOutcome::NoText,
                          "Текст вкладки SB не получен: вкладка закрыта или в ней нет текста");
        std::vector<BoxSeen> boxes;
        ModalAnswerer answerer([&boxes](QWidget* w) { boxes.push_back(CloseMessageBox(w)); });
        emit menu.aboutToShow();
        // The entry is fetched after the signal, since filling the menu replaces its entries.
        menu.actions().front()->trigger();
        QTRY_COMPARE(boxes.size(), 1U);
        QCOMPARE(boxes[0].text, fake.tab.message + ".");
        QCOMPARE(Find<QLabel>(form, "StatusLine")->text(), fake.tab.message);
        QCOMPARE(SourceEditor(form)->text(), QString("// Миссия\n:СТАРТ\n"));
    }

private:
    // QTemporaryDir removes its folder when destroyed, so the object has to outlive the test that
    // works in it.
    std::unique_ptr<QTemporaryDir> dir_;
};

// Supplies the QApplication that the widgets and clipboard need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(BuilderButtonsTest)
#include "BuilderButtonsTest.moc"
