// The builder's buttons in the window, with a builder link that answers at once: how a command
// ended shows on the status line and a failure also in the error box; "Копировать из:" lists the
// tabs or says why there are none, and a chosen tab's text becomes the source.
#include "ExampleFolder.h"
#include "FakeBuilderLink.h"
#include "FindByName.h"
#include "ModalAnswerer.h"
#include "editor/CodeEditor.h"
#include "startup/AppStartup.h"
#include "window/UnitMain.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace scrivane;

namespace {

BuilderAnswer Answer(BuilderOutcome outcome, const QString& message) {
    BuilderAnswer answer;
    answer.outcome = outcome;
    answer.message = message;
    return answer;
}

QStringList MenuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << action->text() + (action->isEnabled() ? "" : " (greyed)");
    }
    return texts;
}

} // namespace

class BuilderButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_ = EnterFolderWithExampleFiles();
        QVERIFY(dir_);
    }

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
    void HandOverSaysHowItEnded() {
        QFETCH(int, outcome);
        QFETCH(QString, message);
        QFETCH(bool, boxed);
        const auto windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        auto link = std::make_unique<FakeBuilderLink>();
        link->handOver = Answer(static_cast<BuilderOutcome>(outcome), message);
        FakeBuilderLink& fake = *link;
        form.SetBuilderLink(std::move(link));
        ResultEditor(form)->SetPlainText("{$CLEO}\nwait 0");
        std::vector<BoxSeen> boxes;
        ModalAnswerer answerer([&boxes](QWidget* w) { boxes.push_back(CloseMessageBox(w)); });
        Find<QPushButton>(form, "BtnCopyInSB")->click();
        QCOMPARE(fake.handedOver, std::vector<QString>{"{$CLEO}\r\nwait 0"});
        QCOMPARE(Find<QLabel>(form, "StatusLine")->text(), message);
        if (boxed) {
            QTRY_COMPARE(boxes.size(), 1U);
            QCOMPARE(boxes[0].text, message + ".");
        } else {
            QTest::qWait(50);
            QVERIFY(boxes.empty());
        }
    }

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
        link->tabs.tabNames = QStringList{"main.txt", "Миссия.txt"};
        link->tab = Answer(BuilderOutcome::Done, "Загружен текст вкладки SB «Миссия.txt»");
        link->tab.tabText = "// Миссия\r\n:СТАРТ\r\n";
        FakeBuilderLink& fake = *link;
        form.SetBuilderLink(std::move(link));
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

        fake.tab = Answer(BuilderOutcome::NoText,
                          "Текст вкладки SB не получен: вкладка закрыта или в ней нет текста");
        std::vector<BoxSeen> boxes;
        ModalAnswerer answerer([&boxes](QWidget* w) { boxes.push_back(CloseMessageBox(w)); });
        emit menu.aboutToShow();
        menu.actions().front()->trigger();
        QTRY_COMPARE(boxes.size(), 1U);
        QCOMPARE(boxes[0].text, fake.tab.message + ".");
        QCOMPARE(Find<QLabel>(form, "StatusLine")->text(), fake.tab.message);
        QCOMPARE(SourceEditor(form)->text(), QString("// Миссия\n:СТАРТ\n"));
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(BuilderButtonsTest)
#include "BuilderButtonsTest.moc"
