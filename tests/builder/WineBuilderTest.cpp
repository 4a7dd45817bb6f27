// The builder commands under Wine, end to end: a stand-in builder (a Windows program, see
// FakeWineBuilder.cpp) runs under Wine on a private Xvfb server, in a Wine prefix made for this
// run, and the window's builder link reaches it through the real scrivane-builder-bridge.exe.
// Without mingw-w64 or Wine every case is skipped, saying which is missing.
#include "ChildProcess.h"
#include "QStringPrinting.h"
#include "ScratchDir.h"
#include "builder/BuilderHandOver.h"
#include "builder/WineBuilderLink.h"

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
#include <optional>
#include <thread>

using namespace scrivane;
using scrivane::test::RunProcess;
using scrivane::test::ScratchDir;
using scrivane::test::TChildProcess;

namespace {

using namespace std::chrono_literals;

constexpr auto kBuilderStart = 30s;
constexpr auto kAnswer = 20s;

// All state is static: the X server, the prefix and the application are made once for the suite
// and shared, while each case makes its own link and, where it needs one, its own builder.
class WineBuilder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { missing_ = Prepare(); }
    // The order matters. The application is a client of the X server, so it goes before the server
    // does, and Wine's processes are stopped while their prefix still exists. After an early
    // return from Prepare some pointers are null, and resetting those does nothing.
    static void TearDownTestSuite() {
        app_.reset();
        const QString wineserver = QStandardPaths::findExecutable(QStringLiteral("wineserver"));
        // Without scratch_ this run never set WINEPREFIX, and -k would then act on the user's own
        // prefix.
        if (scratch_ && !wineserver.isEmpty()) {
            RunProcess({wineserver.toStdString(), "-k"});
        }
        scratch_.reset();
        server_.reset();
    }
    // A skip raised here keeps the case's body from running, so the cases may take the
    // application, Wine and the prefix as present.
    void SetUp() override {
        if (!missing_.empty()) {
            GTEST_SKIP() << "the hand-over under Wine is not checked: " << missing_;
        }
    }

    // Starts the stand-in builder and waits until its windows are shown.
    static std::unique_ptr<TChildProcess> StartBuilder() {
        auto builder = std::make_unique<TChildProcess>(
            std::vector<std::string>{wine_, SCRIVANE_FAKE_WINE_BUILDER});
        // ASSERT_EQ needs a function that returns void, so a failed start is only recorded here
        // and the case goes on with the builder it gets.
        EXPECT_EQ(builder->ReadLine(kBuilderStart), "ready");
        return builder;
    }

    // The link the window makes, with this run's programs and prefix.
    static std::unique_ptr<TWineBuilderLink> MakeLink() {
        // Fields not replaced below keep what the window's own search gives them.
        WineBridgeSetup setup = FindWineBridge();
        setup.wine = QString::fromStdString(wine_);
        setup.bridge = QStringLiteral(SCRIVANE_BUILDER_BRIDGE);
        setup.prefix = QString::fromStdString(prefix_);
        return std::make_unique<TWineBuilderLink>(setup);
    }

    // Runs the event loop, which also serves the clipboard to Wine, until `done` or the time-out.
    template <typename Done>
    static bool PumpUntil(Done done, std::chrono::milliseconds timeout = kAnswer) {
        // The condition is tested before the clock, so one that already holds succeeds without any
        // event being handled. A `done` that blocks can overrun the deadline, as the clock is read
        // only between passes.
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

    static QString Prefix() { return QString::fromStdString(prefix_); }

private:
    // Returns why the cases can't run, or an empty string when all is ready. Each step leans on
    // the ones before it: the display number gives DISPLAY, the scratch directory gives the prefix
    // path, and the whole environment must be set before wineboot and QApplication start, since
    // they take it from there.
    static std::string Prepare() {
        if (std::string_view(SCRIVANE_BUILDER_BRIDGE).empty()) {
            return "no Windows programs were built (apt-get install g++-mingw-w64-x86-64)";
        }
        wine_ = QStandardPaths::findExecutable(QStringLiteral("wine")).toStdString();
        if (wine_.empty()) {
            return "wine is not in PATH (apt-get install wine wine64)";
        }
        // With -displayfd 1 the server picks a free display number itself and writes it to
        // standard output once it accepts clients, so reading that line both waits for the server
        // and avoids a clash with other displays.
        server_ = std::make_unique<TChildProcess>(std::vector<std::string>{
            "Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
        const std::optional<std::string> display = server_->ReadLine(20s);
        if (!server_->Running() || !display || display->empty()) {
            return "no X server could be started";
        }
        // A line "99" becomes the display ":99".
        setenv("DISPLAY", (":" + *display).c_str(), 1);
        // Keeps Qt on the private X server even when the tests are started from a Wayland session.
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
        // Comes last because its constructor connects to the display named in the environment.
        app_ = std::make_unique<QApplication>(argc_, argv_.data());
        return {};
    }

    // Empty when the cases can run; otherwise the reason each of them gives for being skipped.
    static inline std::string missing_;
    static inline std::string wine_;
    static inline std::string prefix_;
    static inline std::unique_ptr<TChildProcess> server_;
    static inline std::unique_ptr<ScratchDir> scratch_;
    static inline std::unique_ptr<QApplication> app_;
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
    // static members and not locals of Prepare. The name is a writable array because argv takes
    // char*, and the list ends with a null pointer.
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

// The time is only printed and recorded in the test results; no case fails for being slow.
void Report(const char* what, const QElapsedTimer& timer) {
    std::cout << what << ": " << timer.elapsed() << " ms\n";
    ::testing::Test::RecordProperty(what, static_cast<int>(timer.elapsed()));
}

// As the window's "Копировать из:" menu: filled by the link each time it opens.
TEST_F(WineBuilder, MenuEntriesAreTheBuilderTabCaptions) {
    // Declared before the link, so the builder outlives it when the case ends.
    const auto builder = StartBuilder();
    const auto link = MakeLink();
    QMenu menu;
    // Must be gone at the end, which shows that filling the menu also clears it.
    menu.addAction(QStringLiteral("left over"));
    std::optional<BuilderAnswer> answer;
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&] {
        link->EditorTabNames([&](const BuilderAnswer& given) {
            // The menu is rebuilt before `answer` is set, so the wait below can't end with the old
            // entries still in place.
            RebuildBuilderTabMenu(menu, given.tabNames, [](int) {});
            answer = given;
        });
    });
    QElapsedTimer timer;
    timer.start();
    // popup() returns at once, unlike exec(), which leaves the event loop to PumpUntil.
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    Report("menu opened to its entries", timer);
    // In the long caption expected below, the five letters of "Поток" take 10 bytes and the 122
    // letters after them 244, which makes 254; one more two-byte letter would make 256.
    EXPECT_EQ(answer->outcome, BuilderOutcome::Done) << answer->message.toStdString();
    // The long caption is cut to the 254 bytes of UTF-8 that hold whole characters.
    EXPECT_EQ(MenuTexts(menu),
              (QStringList{QStringLiteral("main.txt"), QStringLiteral("Миссия.txt"),
                           QStringLiteral("Поток") + QString(122, QChar(u'ж'))}));
}

// For each of the four keys, 11 goes down first and comes up last: 4 × 4 = 16 lines, and the
// "saved" line makes 17.
std::vector<std::string> ExpectedKeysAndSave(const std::string& saved) {
    std::vector<std::string> lines;
    for (const char* key : {"4E", "56", "24", "53"}) {
        lines.insert(lines.end(), {"down 11", std::string("down ") + key});
        // The save is reported while 53 is still down, so its line stands between that key's
        // "down" and "up".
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
    // Activation arrives as an event, so the window becomes active only once the loop has run.
    ASSERT_TRUE(PumpUntil([&] { return window.isActiveWindow(); }, 5s));
    const auto link = MakeLink();
    QElapsedTimer timer;
    timer.start();
    std::optional<BuilderAnswer> answer;
    link->HandOver(QStringLiteral("{$CLEO}\n\n0A95: enable_thread_saving\n\"Привет\" \\n"),
                   [&answer](const BuilderAnswer& given) { answer = given; });
    // Checked before any event is handled: HandOver must fill the clipboard within the call. Line
    // feeds become CR LF, while the backslash and "n" typed at the end stay two characters.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("{$CLEO}\r\n\r\n0A95: enable_thread_saving\r\n\"Привет\" \\n"));
    std::vector<std::string> lines;
    // Reads one line per pass and waits at most 5 ms for it, because the builder's paste needs
    // this process to answer for the clipboard between reads. The result is not checked here:
    // after a time-out the comparison below shows which lines did come.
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
    // The builder can report its last key before the link has finished, so the answer is looked at
    // only when the link is idle.
    EXPECT_TRUE(PumpUntil([&] { return !link->Busy(); }));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->outcome, BuilderOutcome::Done);
    EXPECT_EQ(answer->message, QStringLiteral("Результат передан в SB (окно «Fake builder»)"));
}

// As a tab chosen in "Копировать из:": the text of the tab's editor, and nothing typed into the
// builder, pasted or put on the clipboard on the way.
TEST_F(WineBuilder, TabTextIsTheTabEditorsTextReadWithoutTouchingTheBuilder) {
    const auto builder = StartBuilder();
    const auto link = MakeLink();
    QGuiApplication::clipboard()->setText(QStringLiteral("held"));
    // Tabs count from 0, so 2 is the last of the three and 7 is past the end. Both give NoText
    // with an empty caption and text.
    const struct {
        int index;
        BuilderOutcome outcome;
        QString caption;
        QString text;
    } cases[] = {
        {1, BuilderOutcome::Done, QStringLiteral("Миссия.txt"),
         QStringLiteral("// Миссия\r\n:СТАРТ\r\n")},
        {0, BuilderOutcome::Done, QStringLiteral("main.txt"), QStringLiteral("{$CLEO}\r\nwait 0")},
        {2, BuilderOutcome::NoText, {}, {}},
        {7, BuilderOutcome::NoText, {}, {}},
    };
    for (const auto& c : cases) {
        std::optional<BuilderAnswer> answer;
        QElapsedTimer timer;
        timer.start();
        link->TabText(c.index, [&answer](const BuilderAnswer& given) { answer = given; });
        ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        if (c.index == 1) {
            Report("tab chosen to its text", timer);
        }
        EXPECT_EQ(answer->outcome, c.outcome) << c.index << " " << answer->message.toStdString();
        EXPECT_EQ(answer->tabCaption, c.caption) << c.index;
        EXPECT_EQ(answer->tabText, c.text) << c.index;
    }
    // Nothing was read from the builder after "ready", so this one read would return the first
    // line printed at any point in the case.
    EXPECT_EQ(builder->ReadLine(100ms), std::nullopt) << "the builder saw a key";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("held"));
}

TEST_F(WineBuilder, WithoutBuilderOnlyTheClipboardIsSetAndEachCommandSaysSo) {
    const auto link = MakeLink();
    std::vector<BuilderAnswer> answers;
    const TBuilderLink::Answered collect = [&answers](const BuilderAnswer& answer) {
        answers.push_back(answer);
    };
    // The three commands are given without waiting in between, and the messages are compared by
    // position, so the answers must also come in the order of the calls.
    link->HandOver(QStringLiteral("a\nb"), collect);
    link->EditorTabNames(collect);
    link->TabText(0, collect);
    // The text is there although no builder was found, and before any answer has been waited for.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\r\nb"));
    EXPECT_TRUE(PumpUntil([&] { return answers.size() == 3 && !link->Busy(); }));
    const QString notFound = QStringLiteral("SB не найден в префиксе Wine ") + Prefix();
    std::vector<QString> messages;
    for (const BuilderAnswer& answer : answers) {
        EXPECT_EQ(answer.outcome, BuilderOutcome::NoBuilder) << answer.message.toStdString();
        EXPECT_TRUE(answer.tabNames.isEmpty());
        messages.push_back(answer.message);
    }
    // The same finding is worded by command: the hand-over adds that the text is on the clipboard,
    // the tab names give it bare, and the tab text puts its own failure first.
    EXPECT_EQ(messages, (std::vector<QString>{
                            notFound + QStringLiteral("; текст результата помещён в буфер обмена"),
                            notFound, QStringLiteral("Текст вкладки SB не получен: ") + notFound}));
}

} // namespace
