// The hand-over to a builder under Wine, end to end: a stand-in builder (a Windows program, see
// FakeWineBuilder.cpp) runs under Wine on a private Xvfb server, in a Wine prefix made for this
// run, and the window's builder link reaches it through the real scrivane-builder-bridge.exe.
// Without mingw-w64 or Wine every case is skipped, saying which is missing.
#include "BuilderHandOver.h"
#include "ChildProcess.h"
#include "QStringPrinting.h"
#include "ScratchDir.h"
#include "WineBuilderLink.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QStandardPaths>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <thread>

using namespace scrivane;
using scrivane::test::RunProcess;
using scrivane::test::ScratchDir;
using scrivane::test::TChildProcess;

namespace {

using namespace std::chrono_literals;

constexpr auto kBuilderStart = 30s;
constexpr auto kAnswer = 20s;

class WineBuilder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { missing_ = Prepare(); }
    static void TearDownTestSuite() {
        app_.reset();
        const QString wineserver = QStandardPaths::findExecutable(QStringLiteral("wineserver"));
        if (scratch_ && !wineserver.isEmpty()) {
            RunProcess({wineserver.toStdString(), "-k"});
        }
        scratch_.reset();
        server_.reset();
    }
    void SetUp() override {
        if (!missing_.empty()) {
            GTEST_SKIP() << "the hand-over under Wine is not checked: " << missing_;
        }
    }

    // Starts the stand-in builder and waits until its windows are shown.
    static std::unique_ptr<TChildProcess> StartBuilder() {
        auto builder = std::make_unique<TChildProcess>(
            std::vector<std::string>{wine_, SCRIVANE_FAKE_WINE_BUILDER});
        EXPECT_EQ(builder->ReadLine(kBuilderStart), "ready");
        return builder;
    }

    // The link the window makes, with this run's programs and prefix; errors are collected.
    std::unique_ptr<TWineBuilderLink> MakeLink() {
        WineBridgeSetup setup = FindWineBridge();
        setup.wine = QString::fromStdString(wine_);
        setup.bridge = QStringLiteral(SCRIVANE_BUILDER_BRIDGE);
        setup.prefix = QString::fromStdString(prefix_);
        return std::make_unique<TWineBuilderLink>(
            setup, [this](const QString& error) { errors_.append(error); });
    }

    // Runs the event loop, which also serves the clipboard to Wine, until `done` or the time-out.
    template <typename Done>
    static bool PumpUntil(Done done, std::chrono::milliseconds timeout = kAnswer) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    QStringList errors_;

private:
    static std::string Prepare() {
        if (std::string_view(SCRIVANE_BUILDER_BRIDGE).empty()) {
            return "no Windows programs were built (apt-get install g++-mingw-w64-x86-64)";
        }
        wine_ = QStandardPaths::findExecutable(QStringLiteral("wine")).toStdString();
        if (wine_.empty()) {
            return "wine is not in PATH (apt-get install wine wine64)";
        }
        server_ = std::make_unique<TChildProcess>(std::vector<std::string>{
            "Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
        const std::optional<std::string> display = server_->ReadLine(20s);
        if (!server_->Running() || !display || display->empty()) {
            return "no X server could be started";
        }
        setenv("DISPLAY", (":" + *display).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        scratch_ = std::make_unique<ScratchDir>();
        prefix_ = (scratch_->Path() / "wine-prefix").string();
        setenv("WINEPREFIX", prefix_.c_str(), 1);
        setenv("WINEDEBUG", "-all", 1);
        // No menu entries in the home folder, no offer to install .NET or a browser engine.
        setenv("WINEDLLOVERRIDES", "winemenubuilder.exe=d;mscoree,mshtml=", 1);
        // Made before any case, so that each finds the same prefix whatever ran before it.
        if (RunProcess({wine_, "wineboot", "--init"}).exitCode != 0) {
            return "wine cannot make a prefix";
        }
        app_ = std::make_unique<QApplication>(argc_, argv_.data());
        return {};
    }

    static inline std::string missing_;
    static inline std::string wine_;
    static inline std::string prefix_;
    static inline std::unique_ptr<TChildProcess> server_;
    static inline std::unique_ptr<ScratchDir> scratch_;
    static inline std::unique_ptr<QApplication> app_;
    static inline int argc_ = 1;
    static inline char name_[] = "wine-builder-test";
    static inline std::array<char*, 2> argv_{name_, nullptr};
};

QStringList MenuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts.append(action->text());
    }
    return texts;
}

void Report(const char* what, const QElapsedTimer& timer) {
    std::cout << what << ": " << timer.elapsed() << " ms\n";
    ::testing::Test::RecordProperty(what, static_cast<int>(timer.elapsed()));
}

// As the window's "Копировать из:" menu: filled by the link each time it opens.
TEST_F(WineBuilder, MenuEntriesAreTheBuilderTabCaptions) {
    const auto builder = StartBuilder();
    const auto link = MakeLink();
    QMenu menu;
    menu.addAction(QStringLiteral("left over"));
    bool answered = false;
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&] {
        link->EditorTabNames([&](const QStringList& names) {
            RebuildBuilderTabMenu(menu, names);
            answered = true;
        });
    });
    QElapsedTimer timer;
    timer.start();
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(PumpUntil([&] { return answered; }));
    Report("menu opened to its entries", timer);
    // The long caption is cut to the 254 bytes of UTF-8 that hold whole characters.
    EXPECT_EQ(MenuTexts(menu),
              (QStringList{QStringLiteral("main.txt"), QStringLiteral("Миссия.txt"),
                           QStringLiteral("Поток") + QString(122, QChar(u'ж'))}));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

std::vector<std::string> ExpectedKeysAndSave(const std::string& saved) {
    std::vector<std::string> lines;
    for (const char* key : {"4E", "56", "24", "53"}) {
        lines.insert(lines.end(), {"down 11", std::string("down ") + key});
        if (std::string_view(key) == "53") {
            lines.push_back("saved " + saved);
        }
        lines.insert(lines.end(), {std::string("up ") + key, "up 11"});
    }
    return lines;
}

// As "Копировать в SB", with this program's window in front as when the button is pressed.
TEST_F(WineBuilder, HandOverTypesTheFourChordsAndTheBuilderPastesTheResult) {
    const auto builder = StartBuilder();
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return window.isActiveWindow(); }, 5s));
    const auto link = MakeLink();
    QElapsedTimer timer;
    timer.start();
    link->HandOver(QStringLiteral("{$CLEO}\n\n0A95: enable_thread_saving\n\"Привет\" \\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("{$CLEO}\r\n\r\n0A95: enable_thread_saving\r\n\"Привет\" \\n"));
    std::vector<std::string> lines;
    PumpUntil([&] {
        if (std::optional<std::string> line = builder->ReadLine(5ms)) {
            lines.push_back(*line);
            if (line->starts_with("saved")) {
                Report("hand-over pressed to the paste saved", timer);
            }
        }
        return lines.size() >= 17;
    });
    EXPECT_EQ(lines,
              ExpectedKeysAndSave(R"({$CLEO}\r\n\r\n0A95: enable_thread_saving\r\n"Привет" \\n)"));
    EXPECT_TRUE(PumpUntil([&] { return !link->Busy(); }));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(WineBuilder, WithoutBuilderOnlyTheClipboardIsSet) {
    const auto link = MakeLink();
    bool answered = false;
    QStringList names{QStringLiteral("not answered")};
    link->HandOver(QStringLiteral("a\nb"));
    link->EditorTabNames([&](const QStringList& listed) {
        names = listed;
        answered = true;
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\r\nb"));
    EXPECT_TRUE(PumpUntil([&] { return answered && !link->Busy(); }));
    EXPECT_TRUE(names.isEmpty());
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

} // namespace
