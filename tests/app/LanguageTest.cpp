// The window in Russian, its own language, and in English: which language a start chooses, the
// captions, the engine's question and report, the missing-files box, Qt's own buttons, and the
// choice remembered in "Настройки".
#include "CliRun.h"
#include "ExampleFolder.h"
#include "FindByName.h"
#include "ModalAnswerer.h"
#include "WaitForRun.h"
#include "boxes/UnitDialogCreateThread.h"
#include "editor/CodeEditor.h"
#include "files/FileCommands.h"
#include "language/AppLanguage.h"
#include "startup/AppStartup.h"
#include "tabs/ReportModel.h"
#include "tabs/SettingsTab.h"
#include "window/UnitMain.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace scrivane;

// The test tables keep their cells by meta-type, so addColumn<TextLanguage> and QFETCH need this.
// It specialises a Qt template and has to stay outside the namespaces.
Q_DECLARE_METATYPE(scrivane::TextLanguage)

namespace {

// Ё and ё lie outside the ranges А-Я and а-я in Unicode, so they are listed on their own.
const QRegularExpression kCyrillic(QStringLiteral("[А-Яа-яЁё]"));

// The captions come in tab order, so comparing the list checks the number and the order of the
// tabs as well.
QStringList TabCaptions(const TForm1& form) {
    QStringList captions;
    for (int tab = 0; tab < Find<QTabWidget>(form, "PageControl1")->count(); ++tab) {
        captions << Find<QTabWidget>(form, "PageControl1")->tabText(tab);
    }
    return captions;
}

// One string for an entry, so that the window's rows and the command line's JSON can be compared
// as lists. A line of 0 or less is written as 0: level 1, line -1 and "a" give "1 0 a", the same
// as a JSON entry without a line. The message goes in last, so that a "%1" inside it is left as it
// is.
QString Entry(int level, int line, const QString& message) {
    return QStringLiteral("%1 %2 %3").arg(level).arg(line > 0 ? line : 0).arg(message);
}

QStringList ReportEntries(const TForm1& form) {
    QStringList entries;
    const TReportModel& model = *Find<TReportModel>(form, "ReportModel");
    for (int row = 0; row < model.rowCount(); ++row) {
        const TReportRow& entry = model.Row(row);
        entries << Entry(static_cast<int>(entry.level), entry.line, entry.message);
    }
    return entries;
}

// The texts alone, for the checks of wording and language. Before a run the rows are the legend,
// afterwards they are the run's messages.
QStringList ReportMessages(const TForm1& form) {
    QStringList messages;
    const TReportModel& model = *Find<TReportModel>(form, "ReportModel");
    for (int row = 0; row < model.rowCount(); ++row) {
        messages << model.Row(row).message;
    }
    return messages;
}

// Copies of the dialog's texts, taken while the question is open, so that they can be checked once
// the run is over.
struct QuestionSeen {
    QString title;
    QString explanation;
    QString nameLabel;
};

} // namespace

// A slot ending in _data fills the table whose rows Qt Test passes to the slot of the same name.
// The tests that need windows build their own; what carries over from one test to the next is the
// application, with its translations and its current folder.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. Without it an English test
    // would leave its translations to the next one, and ChoiceIsRememberedAndTakesEffectNextStart,
    // which installs none itself, expects Russian captions.
    void cleanup() { InstallTranslations(*qApp, TextLanguage::Russian); }

    void SystemLanguageChoosesEnglishOrRussian_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("cLocale");
        QTest::addColumn<TextLanguage>("expected");
        const int system = static_cast<int>(LanguageChoice::System);
        QTest::newRow("English system")
            << system << QStringList{"en-US"} << false << TextLanguage::English;
        QTest::newRow("Russian system")
            << system << QStringList{"ru-RU", "en-US"} << false << TextLanguage::Russian;
        // German is passed over, and of the two known languages en-GB stands before ru-RU.
        QTest::newRow("the first known one wins")
            << system << QStringList{"de-DE", "en-GB", "ru-RU"} << false << TextLanguage::English;
        QTest::newRow("neither") << system << QStringList{"de-DE", "fr-FR"} << false
                                 << TextLanguage::Russian;
        QTest::newRow("none at all") << system << QStringList{} << false << TextLanguage::Russian;
        // The C locale outweighs the list: the same en-US without it gives English in the first
        // row.
        QTest::newRow("C locale") << system << QStringList{"en-US"} << true
                                  << TextLanguage::Russian;
        QTest::newRow("Russian chosen") << static_cast<int>(LanguageChoice::Russian)
                                        << QStringList{"en-US"} << false << TextLanguage::Russian;
        // A language chosen outright wins over both other inputs: ru-RU and the C locale would
        // each lead to Russian under System.
        QTest::newRow("English chosen") << static_cast<int>(LanguageChoice::English)
                                        << QStringList{"ru-RU"} << true << TextLanguage::English;
    }

    void SystemLanguageChoosesEnglishOrRussian() {
        QFETCH(int, choice);
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, cLocale);
        QFETCH(TextLanguage, expected);
        QCOMPARE(ResolveLanguage(static_cast<LanguageChoice>(choice), uiLanguages, cLocale),
                 expected);
    }

    void ChoiceKeysRoundTrip() {
        for (const auto choice :
             {LanguageChoice::System, LanguageChoice::Russian, LanguageChoice::English}) {
            QCOMPARE(LanguageChoiceFromKey(LanguageChoiceKey(choice)), choice);
        }
        // A key that names no choice, and an empty one, both read as System.
        QCOMPARE(LanguageChoiceFromKey("de"), LanguageChoice::System);
        QCOMPARE(LanguageChoiceFromKey({}), LanguageChoice::System);
    }

    // The lists are compared position by position: the buttons follow the order of the object
    // names in the test below, the legend that of the report's rows.
    void WindowCaptionsInEachLanguage_data() {
        QTest::addColumn<TextLanguage>("language");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("legend");
        QTest::newRow("ru") << TextLanguage::Russian
                            << QStringList{"Преобразование", "Информация", "Отчёт", "Настройки"}
                            << QStringList{"Преобразовать", "Остановить", "Открыть...",
                                           "Копировать в SB", "Копировать из:"}
                            << QStringList{"Информация", "Предупреждение", "Ошибка"};
        QTest::newRow("en") << TextLanguage::English
                            << QStringList{"Conversion", "Information", "Report", "Settings"}
                            << QStringList{"Convert", "Stop", "Open...", "Copy to SB", "Copy from:"}
                            << QStringList{"Information", "Warning", "Error"};
    }

    void WindowCaptionsInEachLanguage() {
        QFETCH(TextLanguage, language);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, legend);
        // Installed before the windows are created, so that they are built with this language in
        // force.
        InstallTranslations(*qApp, language);
        // The folder is deleted along with the object returned here, so it is held until the test
        // ends.
        const auto folder = EnterFolderWithExampleFiles();
        QVERIFY(folder);
        const TApplicationWindows windows = CreateApplicationWindows();
        const TForm1& form = *windows.Form1;
        // "[*]" is Qt's place for the mark of a modified document; windowTitle() returns it
        // unreplaced.
        QCOMPARE(form.windowTitle(), QString("Scrivane[*]"));
        QCOMPARE(TabCaptions(form), tabs);
        QStringList captions;
        // Looked up by their common base class, so that push buttons and tool buttons can share
        // one list.
        for (const char* name :
             {"BtnOptimize", "BtnStop", "Button2", "BtnCopyInSB", "ToolButton1"}) {
            captions << Find<QAbstractButton>(form, name)->text();
        }
        QCOMPARE(captions, buttons);
        QCOMPARE(ReportMessages(form), legend);
        QCOMPARE(windows.DialogCreateThread->Button1->text(), QString("OK"));
        // Every caption of the settings tab is in the one language.
        const bool english = language == TextLanguage::English;
        // Text and title are read as properties because the widgets are of many classes; one
        // without such a property gives an empty string. Joined with the tooltip, they are judged
        // as one text.
        for (const QWidget* child :
             Find<TSettingsTab>(form, "TabOptions")->findChildren<QWidget*>()) {
            const QString text = child->property("text").toString() +
                                 child->property("title").toString() + child->toolTip();
            if (child != Find<QComboBox>(form, "CbLanguage")) {
                // English text must hold no Cyrillic letter, while Russian text needs at least
                // one, so "Копировать в SB" passes as Russian and a lone "SB" would not. An empty
                // text passes in both languages.
                QVERIFY2(english != text.contains(kCyrillic) || text.isEmpty(), qPrintable(text));
            }
        }
        // So is every name the controls are spoken by.
        for (const QWidget* child : form.findChildren<QWidget*>()) {
            const QString name = child->accessibleName();
            QVERIFY2(name.isEmpty() || english != name.contains(kCyrillic), qPrintable(name));
        }
    }

    void QtsOwnButtonsFollowTheLanguage_data() {
        QTest::addColumn<TextLanguage>("language");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("ru") << TextLanguage::Russian << "&Да"
                            << "Отмена";
        QTest::newRow("en") << TextLanguage::English << "&Yes"
                            << "Cancel";
    }

    void QtsOwnButtonsFollowTheLanguage() {
        QFETCH(TextLanguage, language);
        QFETCH(QString, yes);
        QFETCH(QString, cancel);
        InstallTranslations(*qApp, language);
        // The box is built but not shown: its standard buttons get their texts on creation, which
        // is why the translations are installed first.
        QMessageBox box(QMessageBox::Question, "Scrivane", "?",
                        QMessageBox::Yes | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
    }

    void MissingFilesBoxInEnglish() {
        InstallTranslations(*qApp, TextLanguage::English);
        const QTemporaryDir empty;
        // The new current folder is empty, so the start finds none of its files there and has to
        // put up the box.
        QDir::setCurrent(empty.path());
        std::vector<BoxSeen> boxes;
        // Has to exist before the windows are created, since the modal box opens during that call
        // and would wait for an answer. The list is declared first because the lambda writes to it
        // by reference.
        ModalAnswerer answerer([&boxes](QWidget* w) { boxes.push_back(CloseMessageBox(w)); });
        const TApplicationWindows windows = CreateApplicationWindows();
        QCOMPARE(boxes.size(), 1U);
        QCOMPARE(boxes[0].title, QString("Scrivane"));
        QVERIFY2(boxes[0].text.contains("CustomVariables.ini") &&
                     boxes[0].text.contains("\"Settings\" tab") &&
                     !boxes[0].text.contains(kCyrillic),
                 qPrintable(boxes[0].text));
    }

    // The engine's texts follow the window: the question and every report entry, which are the
    // command line's in English.
    void QuestionAndReportInEnglish() {
        InstallTranslations(*qApp, TextLanguage::English);
        const auto folder = EnterFolderWithExampleFiles();
        QVERIFY(folder);
        QVERIFY(QFile::copy(QDir(SCRIVANE_EXAMPLES_DIR).filePath("courier-thread.txt"),
                            "courier-thread.txt"));
        const TApplicationWindows windows = CreateApplicationWindows();
        TForm1& form = *windows.Form1;
        LoadFileInto(*SourceEditor(form), "courier-thread.txt");
        std::vector<QuestionSeen> questions;
        // Called while the conversion waits on the open dialog. A QVERIFY that fails in here marks
        // the test as failed but leaves only the lambda.
        ModalAnswerer answerer([&questions](QWidget* w) {
            auto* dialog = qobject_cast<TDialogCreateThread*>(w);
            QVERIFY(dialog != nullptr);
            questions.push_back({dialog->windowTitle(), dialog->StaticText1->text(),
                                 dialog->EdCleoScriptNameLabel->text()});
            // The options stay as the dialog offers them. The command line below gets no answer
            // among its arguments, and the two reports still have to agree.
            dialog->Button1->click();
        });
        QVERIFY(ConvertAndWait(form));
        QCOMPARE(questions.size(), 1U);
        QCOMPARE(questions[0].title, QString("Replace? (Thread creation)"));
        QCOMPARE(questions[0].nameLabel, QString("CLEO script name:"));
        QVERIFY2(questions[0].explanation.contains("create_thread") &&
                     !questions[0].explanation.contains(kCyrillic),
                 qPrintable(questions[0].explanation));
        const QStringList report = ReportMessages(form);
        // The legend is gone by now: the run's own first message heads the report.
        QCOMPARE(report.first(), QString("Scanning the code..."));
        for (const QString& message : report) {
            QVERIFY2(!message.contains(kCyrillic), qPrintable(message));
        }
        // Runs in the test's current folder, so the bare names mean the file the window has just
        // converted and a report beside it.
        const test::ProcessResult cli = test::RunCli(
            {"convert", "courier-thread.txt", "--language", "en", "--report", "report.jsonl"}, {},
            QDir::currentPath().toStdString());
        QCOMPARE(cli.exitCode, 0);
        QFile cliReport("report.jsonl");
        QVERIFY(cliReport.open(QIODevice::ReadOnly));
        QStringList cliEntries;
        // One JSON object stands on each line. The piece after the last line break is empty and
        // parses to an empty object, which is skipped; a line that is not valid JSON drops out the
        // same way and shows up as a missing entry in the comparison.
        for (const QByteArray& line : cliReport.readAll().split('\n')) {
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            if (!entry.isEmpty()) {
                cliEntries << Entry(entry["level"].toInt(), entry["line"].toInt(),
                                    entry["message"].toString());
            }
        }
        // Level, line, message and order must all agree between the two.
        QCOMPARE(ReportEntries(form), cliEntries);
        const QString status = Find<QLabel>(form, "StatusLine")->text();
        // The pattern is tied to the start only: "Converted in 1.25 s (questions: 0.40 s): "
        // passes whatever follows. Both times need exactly two decimals.
        QVERIFY2(QRegularExpression(R"(^Converted in \d+\.\d\d s \(questions: \d+\.\d\d s\): )")
                     .match(status)
                     .hasMatch(),
                 qPrintable(status));
    }

    void ChoiceIsRememberedAndTakesEffectNextStart() {
        const auto folder = EnterFolderWithExampleFiles();
        QVERIFY(folder);
        const QString file = QDir(folder->path()).filePath("settings.ini");
        {
            // The first start lives in this block only, so its windows are gone before the
            // settings file is read again and the second start begins.
            const TApplicationWindows windows =
                CreateApplicationWindows({TWindowSettings(file), {}});
            const QWidget& options = *Find<TSettingsTab>(*windows.Form1, "TabOptions");
            QComboBox& languages = *Find<QComboBox>(options, "CbLanguage");
            const QLabel& languageNote = *Find<QLabel>(options, "LblLanguageNote");
            QCOMPARE(languages.currentData().value<LanguageChoice>(), LanguageChoice::System);
            // The window is not shown in this test, so isVisible() would be false throughout;
            // isVisibleTo() tells whether the note would appear if the tab did.
            QVERIFY(!languageNote.isVisibleTo(&options));
            const int english = languages.findData(QVariant::fromValue(LanguageChoice::English));
            languages.setCurrentIndex(english);
            // Setting the index from code does not emit activated(), which Qt keeps for a choice
            // made by the user, so the test emits it itself.
            emit languages.activated(english);
            // Told in the window's language and in the new one.
            const QString note = languageNote.text();
            QVERIFY(languageNote.isVisibleTo(&options));
            QVERIFY2(note.contains("следующем запуске") && note.contains("starts next time"),
                     qPrintable(note));
            // The window keeps its language until then.
            QCOMPARE(Find<QTabWidget>(*windows.Form1, "PageControl1")->tabText(0),
                     QString("Преобразование"));
        }
        // A new settings object on the same path, so the value has to come from the file and not
        // from the first window's memory.
        QCOMPARE(TWindowSettings(file).Get(remembered::kLanguage), LanguageChoice::English);
        const TApplicationWindows windows = CreateApplicationWindows({TWindowSettings(file), {}});
        QCOMPARE(
            Find<QComboBox>(*windows.Form1, "CbLanguage")->currentData().value<LanguageChoice>(),
            LanguageChoice::English);
    }
};

// Supplies main() and the QApplication behind qApp. The include below it is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
