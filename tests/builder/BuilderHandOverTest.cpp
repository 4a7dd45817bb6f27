// The commands as the main window calls them: the editor's text through the Qt clipboard, and
// the drop-down menu of builder tabs.
#include "BuilderHandOver.h"

#include "BuilderCommands.h"
#include "QStringPrinting.h"
#include "QtClipboardText.h"
#include "RecordingBuilder.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <array>
#include <gtest/gtest.h>
#include <memory>

using namespace scrivane;

namespace {

class WithApplication : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_.data());
    }
    void TearDown() override { app_.reset(); }

    TRecordingBuilder fake_;

private:
    int argc_ = 1;
    char name_[13] = "builder-test";
    std::array<char*, 2> argv_{name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

void AddBuilder(TRecordingBuilder& fake, const std::vector<std::string>& captions) {
    const WindowHandle mainWindow = fake.AddWindow(kNoWindow, kBuilderMainClass);
    const WindowHandle tabs = fake.AddWindow(mainWindow, kBuilderTabControlClass);
    for (const std::string& caption : captions) {
        fake.AddWindow(tabs, kBuilderEditorTabClass, caption);
    }
    fake.tabCount = static_cast<int>(captions.size());
}

QStringList MenuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts.append(action->text());
    }
    return texts;
}

TEST(QtClipboardText, WithoutAnApplicationTheClipboardCannotBeOpened) {
    TQtClipboardText clipboard;
    try {
        clipboard.SetText("text");
        FAIL() << "no error";
    } catch (const EClipboardError& error) {
        EXPECT_STREQ(error.what(), "Cannot open clipboard");
    }
}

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
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
        HandOverToBuilder(c.editorText, clipboard, fake_);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboardText)
            << c.editorText.toStdString();
    }
}

TEST_F(WithApplication, MenuIsRebuiltOnEveryOpening) {
    AddBuilder(fake_, {"main.txt", "Миссия.txt", "a&b"});
    QMenu menu;
    menu.addAction(QStringLiteral("left over"));
    RebuildBuilderTabMenu(menu, BuilderTabCaptions(fake_));
    const QPointer<QAction> first = menu.actions().front();
    RebuildBuilderTabMenu(menu, BuilderTabCaptions(fake_));
    EXPECT_EQ(MenuTexts(menu), (QStringList{QStringLiteral("main.txt"),
                                            QStringLiteral("Миссия.txt"), QStringLiteral("a&&b")}));
    EXPECT_TRUE(first.isNull()) << "the entries of the last opening are freed";
}

TEST_F(WithApplication, LongTabNameShowsIts254FirstCharacters) {
    AddBuilder(fake_, {std::string(300, 'x')});
    EXPECT_EQ(BuilderTabCaptions(fake_), QStringList{QString(254, QLatin1Char('x'))});
}

TEST_F(WithApplication, ChoosingAnEntryChangesNothing) {
    AddBuilder(fake_, {"main.txt"});
    QMenu menu;
    RebuildBuilderTabMenu(menu, BuilderTabCaptions(fake_));
    QGuiApplication::clipboard()->setText(QStringLiteral("held"));
    const std::size_t calls = fake_.log.size();
    menu.actions().front()->trigger();
    EXPECT_EQ(fake_.log.size(), calls);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("held"));
    EXPECT_EQ(MenuTexts(menu), QStringList{QStringLiteral("main.txt")});
}

TEST_F(WithApplication, NoBuilderOpensAnEmptyMenu) {
    QMenu menu;
    menu.addAction(QStringLiteral("left over"));
    RebuildBuilderTabMenu(menu, BuilderTabCaptions(fake_));
    EXPECT_TRUE(menu.actions().isEmpty());
}

} // namespace
