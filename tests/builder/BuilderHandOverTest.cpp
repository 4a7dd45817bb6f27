// The commands as the main window calls them: the editor's text through the Qt clipboard, the
// drop-down menu of builder tabs and a tab's text on its way into the editor.
#include "builder/BuilderHandOver.h"

#include "BuilderCommands.h"
#include "QStringPrinting.h"
#include "RecordingBuilder.h"
#include "builder/QtClipboardText.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <array>
#include <gtest/gtest.h>
#include <memory>

using namespace scrivane;

namespace {

// Gives each test a QApplication of its own, which the clipboard and QMenu need. GoogleTest makes
// a new fixture object for each test, so fake_ starts with no windows and an empty log every time.
class WithApplication : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt reads the platform name while QApplication is being constructed, so the variable has
        // to be set first. The offscreen platform needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_.data());
    }
    void TearDown() override { app_.reset(); }

    TRecordingBuilder fake_;

private:
    // QApplication keeps references to argc and argv as long as it lives, so they are members
    // declared before app_ rather than locals of SetUp().
    int argc_ = 1;
    char name_[13] = "builder-test";
    std::array<char*, 2> argv_{name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Builds the three levels the commands walk through: main window, tab control, one tab window per
// caption. The tab count is a separate field of the fake, so it is set to match: three captions
// give five windows and a tabCount of 3.
void AddBuilder(TRecordingBuilder& fake, const std::vector<std::string>& captions) {
    const WindowHandle mainWindow = fake.AddWindow(kNoWindow, kBuilderMainClass);
    const WindowHandle tabs = fake.AddWindow(mainWindow, kBuilderTabControlClass);
    for (const std::string& caption : captions) {
        fake.AddWindow(tabs, kBuilderEditorTabClass, caption);
    }
    fake.tabCount = static_cast<int>(captions.size());
}

// Returns the raw action texts, in which an escaped ampersand is still doubled.
QStringList MenuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts.append(action->text());
    }
    return texts;
}

// Uses plain TEST on purpose: with the fixture an application would exist and SetText() would not
// throw.
TEST(QtClipboardText, WithoutAnApplicationTheClipboardCannotBeOpened) {
    TQtClipboardText clipboard;
    try {
        clipboard.SetText("text");
        FAIL() << "no error";
    } catch (const EClipboardError& error) {
        EXPECT_STREQ(error.what(), "Cannot open clipboard");
    }
}

// Each kind of line end becomes exactly one CR LF: in the third case the lone LF and the lone CR
// are widened, while the CR LF between them is not doubled. No windows are added to fake_, so the
// text has to reach the clipboard without a builder.
TEST_F(WithApplication, EditorTextReachesTheClipboardWithCrLfBetweenItsLines) {
    const struct {
        QString editorText;
        QString clipboardText;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("{$CLEO}"), QStringLiteral("{$CLEO}")},
        {QStringLiteral("a\nb\r\nc\rd"), QStringLiteral("a\r\nb\r\nc\r\nd")},
        {QStringLiteral("0A95: enable_thread_saving\r\n"),
         QStringLiteral("0A95: enable_thread_saving\r\n")},
        {QStringLiteral("\"Привет\"\n"), QStringLiteral("\"Привет\"\r\n")},
    };
    TQtClipboardText clipboard;
    for (const auto& c : cases) {
        // Without this text the empty case would pass even if the clipboard were never written.
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
        HandOverToBuilder(c.editorText, clipboard, fake_);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboardText)
            << c.editorText.toStdString();
    }
}

TEST_F(WithApplication, MenuIsRebuiltOnEveryOpening) {
    // The builder's captions come in the system's 8-bit code page, Windows-1251 on a Russian
    // Windows and UTF-8 through the bridge on Linux.
    AddBuilder(fake_,
               {"main.txt", QStringLiteral("Миссия.txt").toLocal8Bit().toStdString(), "a&b"});
    QMenu menu;
    menu.addAction(QStringLiteral("left over"));
    RebuildBuilderTabMenu(menu, BuilderTabCaptions(fake_), [](int) {});
    // A QPointer turns null when its object is destroyed, so it shows that the second rebuild
    // deletes the old action and doesn't merely take it out of the menu.
    const QPointer<QAction> first = menu.actions().front();
    RebuildBuilderTabMenu(menu, BuilderTabCaptions(fake_), [](int) {});
    // A single ampersand in a menu text marks the shortcut letter, so "a&b" has to be stored as
    // "a&&b" to be shown as it is.
    EXPECT_EQ(MenuTexts(menu), (QStringList{QStringLiteral("main.txt"),
                                            QStringLiteral("Миссия.txt"), QStringLiteral("a&&b")}));
    EXPECT_TRUE(first.isNull()) << "the entries of the last opening are freed";
}

TEST_F(WithApplication, LongTabNameShowsIts254FirstCharacters) {
    // One-byte characters make bytes and characters count the same: of the 300, the last 46 are
    // dropped.
    AddBuilder(fake_, {std::string(300, 'x')});
    EXPECT_EQ(BuilderTabCaptions(fake_), QStringList{QString(254, QLatin1Char('x'))});
}

// The entry only names its tab: reading the tab's text is the window's next step.
TEST_F(WithApplication, ChoosingAnEntryGivesItsIndexAndTouchesNothingElse) {
    AddBuilder(fake_, {"main.txt", "cleo.txt"});
    QMenu menu;
    std::vector<int> chosen;
    RebuildBuilderTabMenu(menu, BuilderTabCaptions(fake_),
                          [&chosen](int index) { chosen.push_back(index); });
    QGuiApplication::clipboard()->setText(QStringLiteral("held"));
    // Reading the captions already makes window calls, so the count is taken after the menu is
    // built.
    const std::size_t calls = fake_.log.size();
    // The last entry is chosen first, so the expected 1, 0 can't come from the order in which the
    // entries were added.
    menu.actions().back()->trigger();
    menu.actions().front()->trigger();
    EXPECT_EQ(chosen, (std::vector<int>{1, 0}));
    EXPECT_EQ(fake_.log.size(), calls);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("held"));
    EXPECT_EQ(MenuTexts(menu),
              (QStringList{QStringLiteral("main.txt"), QStringLiteral("cleo.txt")}));
}

TEST_F(WithApplication, NoBuilderOpensAnEmptyMenu) {
    QMenu menu;
    menu.addAction(QStringLiteral("left over"));
    // The caption list is empty here, yet the rebuild still has to clear the old entry.
    RebuildBuilderTabMenu(menu, BuilderTabCaptions(fake_), [](int) {});
    EXPECT_TRUE(menu.actions().isEmpty());
}

TEST_F(WithApplication, NoticeIsTheMenuOnlyEntryAndCannotBeChosen) {
    QMenu menu;
    RebuildBuilderTabMenu(menu, {QStringLiteral("main.txt")}, [](int) {});
    ShowBuilderMenuNotice(menu, QStringLiteral("SB не найден в префиксе Wine /home/r&d/.wine"));
    // Stops the test here on a wrong count, because front() of an empty list is undefined.
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().front()->text(),
              QStringLiteral("SB не найден в префиксе Wine /home/r&&d/.wine"));
    EXPECT_FALSE(menu.actions().front()->isEnabled());
}

// The way back from the builder: CR LF pairs and lone CRs each shrink to one LF. In the third case
// two CR LF pairs in a row stay two line ends, so the blank line before "d" survives.
TEST(EditorTextFromBuilder, AnyLineEndBecomesALineFeed) {
    const struct {
        QString tabText;
        QString editorText;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("{$CLEO}\r\n0A95: enable_thread_saving\r\n"),
         QStringLiteral("{$CLEO}\n0A95: enable_thread_saving\n")},
        {QStringLiteral("a\rb\nc\r\n\r\nd"), QStringLiteral("a\nb\nc\n\nd")},
        {QStringLiteral("\"Привет\""), QStringLiteral("\"Привет\"")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EditorTextFromBuilder(c.tabText), c.editorText) << c.tabText.toStdString();
    }
}

} // namespace
