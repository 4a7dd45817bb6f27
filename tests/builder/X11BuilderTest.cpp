// The commands against a stand-in builder on a private Xvfb server: the builder must receive the
// four chords as chords, paste the result from this process's clipboard, and show its tabs.
#include "BuilderCommands.h"
#include "BuilderHandOver.h"
#include "ChildProcess.h"
#include "QStringPrinting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

using namespace scrivane;
using scrivane::test::TChildProcess;

namespace {

using namespace std::chrono_literals;

// The X server and the application are shared by all cases. A null server_ is the sign that no
// display could be had, and SetUp then skips the case.
class X11Builder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = std::make_unique<TChildProcess>(std::vector<std::string>{
            "Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
        const std::optional<std::string> display = server_->ReadLine(20s);
        if (!server_->Running() || !display || display->empty()) {
            // Leaves server_ null for SetUp; app_ is not made either, as constructing it without a
            // display would abort the process.
            server_.reset();
            return;
        }
        setenv("DISPLAY", (":" + *display).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        app_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
    }
    static void TearDownTestSuite() {
        // Before the server, so that the application closes its connection while the other end is
        // still there.
        app_.reset();
        server_.reset();
    }
    void SetUp() override {
        if (!server_) {
            GTEST_SKIP() << "no X server could be started";
        }
    }

    // Starts a stand-in builder and waits until its window is mapped.
    static std::unique_ptr<TChildProcess> StartBuilder(std::vector<std::string> tabs) {
        // The program goes in front as the command, and the tab names follow as its arguments.
        tabs.insert(tabs.begin(), SCRIVANE_FAKE_X11_BUILDER);
        auto builder = std::make_unique<TChildProcess>(tabs);
        EXPECT_EQ(builder->ReadLine(10s), "ready");
        return builder;
    }

    // The builder's report lines, this process's clipboard answering meanwhile, until `last`.
    static std::vector<std::string> LinesUntil(TChildProcess& builder, std::string_view last) {
        // Stops after the first line that starts with `last`, which is included. On a time-out it
        // returns what has come so far, so callers must check that the line is there.
        std::vector<std::string> lines;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            // The builder's paste asks this process for the text, and the request is answered only
            // while events are processed; blocking on the builder's output alone would stall both.
            QCoreApplication::processEvents();
            if (std::optional<std::string> line = builder.ReadLine(10ms)) {
                lines.push_back(*line);
                if (line->starts_with(last)) {
                    break;
                }
            }
        }
        return lines;
    }

private:
    static inline std::unique_ptr<TChildProcess> server_;
    static inline std::unique_ptr<QGuiApplication> app_;
    static inline int argc_ = 1;
    static inline char name_[] = "x11-builder-test";
    static inline std::array<char*, 2> argv_{name_, nullptr};
};

// The " ctrl" mark is the modifier state just before the event, as X reports it: absent when
// Control goes down, present when it comes up.
std::vector<std::string> ChordLines(const std::string& key) {
    return {"press Control_L", "press " + key + " ctrl", "release " + key + " ctrl",
            "release Control_L ctrl"};
}

TEST_F(X11Builder, ReceivesTheFourChordsAndPastesTheResult) {
    const auto builder = StartBuilder({"main.txt"});
    HandOverToBuilder(QStringLiteral("{$CLEO}\n\n0A95: enable_thread_saving\n\"Привет\""));
    std::vector<std::string> lines = LinesUntil(*builder, "paste");
    // Reading stopped at the paste, so all sixteen key lines must have come before it for the last
    // comparison to hold.
    const auto paste = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("paste");
    });
    // Ends the case if there is no paste line, since reading or erasing the end iterator is
    // undefined.
    ASSERT_NE(paste, lines.end());
    EXPECT_EQ(*paste, R"(paste {$CLEO}\r\n\r\n0A95: enable_thread_saving\r\n"Привет")");
    lines.erase(paste);
    std::vector<std::string> expected;
    for (const char* key : {"n", "v", "Home", "s"}) {
        const std::vector<std::string> chord = ChordLines(key);
        expected.insert(expected.end(), chord.begin(), chord.end());
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(X11Builder, ListsTheTabWindowsNamesCutTo254Bytes) {
    // 401 bytes: the 254th byte falls inside a two-byte character.
    const std::string cyrillic = [] {
        // One byte for "a" and 200 * 2 for the rest. Of the 254 bytes kept, 1 + 126 * 2 = 253 form
        // whole characters, and the odd half of the next one is dropped.
        std::string text = "a";
        for (int i = 0; i < 200; ++i) {
            text += "ж";
        }
        return text;
    }();
    // The last name holds the single byte E9, which is é in Latin-1 and not valid UTF-8. Its
    // "latin1:" mark is not part of the expected caption.
    const auto builder =
        StartBuilder({"main.txt", std::string(300, 'x'), cyrillic, "latin1:caf\xE9"});
    const QStringList expected{QStringLiteral("main.txt"), QString(254, QLatin1Char('x')),
                               QStringLiteral("a") + QString(126, QChar(u'ж')),
                               QStringLiteral("café")};
    EXPECT_EQ(BuilderTabCaptions(), expected);
    // Asked again to show that a call leaves nothing behind that changes the next list.
    EXPECT_EQ(BuilderTabCaptions(), expected);
}

TEST_F(X11Builder, FirstBuilderOnTheServerIsTheOneListed) {
    // StartBuilder returns only after "ready", so the first window exists before the second
    // program starts and the order is fixed.
    const auto first = StartBuilder({"first.txt"});
    const auto second = StartBuilder({"second.txt"});
    EXPECT_EQ(BuilderTabCaptions(), QStringList{QStringLiteral("first.txt")});
}

TEST_F(X11Builder, WithoutBuilderTheTextStaysOnTheClipboardAndTheListIsEmpty) {
    EXPECT_TRUE(BuilderTabCaptions().isEmpty());
    HandOverToBuilder(QStringLiteral("a\nb"));
    // The line feed is turned into CR LF even when there is no builder to paste it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\r\nb"));
}

} // namespace
