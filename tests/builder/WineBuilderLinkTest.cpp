// The window's link to a builder under Wine, with a shell script in Wine's place: what the link
// runs, what it makes of the bridge's answers, and what the user is told when the command went
// through, found no builder, or Wine or the bridge is missing, fails or hangs. A hand-over's text
// is on the clipboard in every case.
#include "builder/WineBuilderLink.h"

#include "BridgeProtocol.h"
#include "QStringPrinting.h"
#include "ScratchDir.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace scrivane;
using scrivane::test::ScratchDir;

namespace {

using namespace std::chrono_literals;

// Holds a setup in which everything is found and the script succeeds silently. A test changes the
// parts of setup_ it is about and then calls MakeLink(), because a link takes its setup when it is
// constructed. The helpers below run one command to its end and return the answer, so the tests
// can be written as if the link were synchronous.
class WineBuilderLink : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_.data());
        // The messages' numbers follow the default locale, which a Russian window sets.
        QLocale::setDefault(QLocale(QLocale::Russian));
        // The default run prints nothing and exits with 0, which the link takes as success.
        setup_.wine = Script("wine", "exit 0");
        // The script never runs the bridge, so an empty file is enough: it only has to exist when
        // the link looks for it.
        setup_.bridge = QString::fromStdString(scratch_.Write("bridge.exe", "").string());
        // The scratch folder doubles as the Wine prefix. It already holds the two files written
        // above, unlike the empty folder that a later test expects to count as not made.
        setup_.prefix = QString::fromStdString(scratch_.Path().string());
    }
    // Links are locals of the test bodies, so they are destroyed before the application goes.
    void TearDown() override { app_.reset(); }

    // An executable shell script in the scratch folder that first writes its arguments to
    // "arguments".
    QString Script(const std::string& name, const std::string& body) {
        // The redirection truncates "arguments" on each run, so the file holds the latest command
        // only. The body comes last, which makes its exit code or signal the one the link sees.
        const std::filesystem::path path =
            scratch_.Write(name, "#!/bin/sh\necho \"$@\" > " +
                                     (scratch_.Path() / "arguments").string() + "\n" + body + "\n");
        // The execute right is needed because the link starts the script as a program.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return QString::fromStdString(path.string());
    }

    // Returns an empty string when the script has not run at all, which is how a test proves that
    // Wine was not started.
    std::string Arguments() const {
        const std::filesystem::path path = scratch_.Path() / "arguments";
        std::string text;
        if (std::filesystem::exists(path)) {
            std::ifstream file(path);
            std::getline(file, text);
        }
        return text;
    }

    // The answer to one command, once the link has ended it.
    template <typename Command>
    static BuilderAnswer AnswerTo(TWineBuilderLink& link, Command command) {
        // The message is a marker: if the link never calls back, a comparison of messages fails
        // with "not answered" instead of passing by chance.
        BuilderAnswer answer{.outcome = BuilderOutcome::Done,
                             .message = QStringLiteral("not answered"),
                             .tabNames = {},
                             .tabCaption = {},
                             .tabText = {}};
        // The callback writes into a local, so the wait has to come before the return. An answer
        // given within the call itself is caught the same way.
        command(link, [&answer](const BuilderAnswer& given) { answer = given; });
        WaitUntilIdle(link);
        return answer;
    }
    static BuilderAnswer HandOverAnswer(TWineBuilderLink& link, const QString& text) {
        // Capturing the text by reference is enough, since AnswerTo() calls the command before it
        // returns.
        return AnswerTo(link, [&text](TWineBuilderLink& l, TBuilderLink::Answered done) {
            l.HandOver(text, std::move(done));
        });
    }
    static BuilderAnswer ListAnswer(TWineBuilderLink& link) {
        return AnswerTo(link, [](TWineBuilderLink& l, TBuilderLink::Answered done) {
            l.EditorTabNames(std::move(done));
        });
    }
    static BuilderAnswer TabAnswer(TWineBuilderLink& link, int index) {
        return AnswerTo(link, [index](TWineBuilderLink& l, TBuilderLink::Answered done) {
            l.TabText(index, std::move(done));
        });
    }

    // No event loop runs in these tests, so Qt delivers events only through processEvents() here.
    // The deadline of 10 s keeps a link that stays busy from hanging the whole test program; the
    // checks after the wait then fail instead.
    static void WaitUntilIdle(const TWineBuilderLink& link) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (link.Busy() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(5ms);
        }
    }

    std::unique_ptr<TWineBuilderLink> MakeLink() {
        return std::make_unique<TWineBuilderLink>(setup_);
    }

    ScratchDir scratch_;
    WineBridgeSetup setup_;

private:
    int argc_ = 1;
    // The name takes 15 bytes with its terminator; the remaining bytes are zero.
    char name_[18] = "wine-link-test";
    std::array<char*, 2> argv_{name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// The beginning shared by the hand-over messages for an unreachable or timed-out bridge; the
// reason is appended. When no builder is found the message is worded differently and does not use
// it.
const QString kNotHandedOver =
    QStringLiteral("Текст результата помещён в буфер обмена, но в SB не передан: ");

TEST_F(WineBuilderLink, RunsTheBridgeThroughWineWithTheVerbAndItsArguments) {
    const auto link = MakeLink();
    link->HandOver(QStringLiteral("a\nb"), [](const BuilderAnswer&) {});
    // Checked straight after the call: HandOver() returns while the script is still under way, and
    // the busy cursor is already set.
    EXPECT_TRUE(link->Busy());
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "a busy cursor while it runs";
    WaitUntilIdle(*link);
    // The text is not among the arguments: the bridge gets only the verb, and the text travels by
    // the clipboard, with its LF turned into CR LF.
    EXPECT_EQ(Arguments(), setup_.bridge.toStdString() + " hand-over");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\r\nb"));

    // A successful run with no output means a builder without tabs, not an error.
    EXPECT_TRUE(ListAnswer(*link).tabNames.isEmpty());
    EXPECT_EQ(Arguments(), setup_.bridge.toStdString() + " tabs");
    TabAnswer(*link, 12);
    // The tab's index follows the verb as a decimal number.
    EXPECT_EQ(Arguments(), setup_.bridge.toStdString() + " tab-text 12");
    EXPECT_TRUE(link->Unavailable().isEmpty());
}

// The bridge's output is the title of the builder's window in UTF-8: the octal bytes 320 226 are
// "Ж". With no output the message leaves the window out. Exit code 10 means that no builder was
// found, and another failing code is quoted in the message. With "kill -9 $$" the shell kills
// itself, so the run ends by a signal and is reported as a crash without a code.
TEST_F(WineBuilderLink, HandOverSaysHowItEnded) {
    const QString notFound = QStringLiteral("SB не найден в префиксе Wine ") + setup_.prefix +
                             QStringLiteral("; текст результата помещён в буфер обмена");
    const struct {
        std::string script;
        BuilderOutcome outcome;
        QString message;
    } cases[] = {
        {R"(printf 'Sanny Builder 3 \320\226')", BuilderOutcome::Done,
         QStringLiteral("Результат передан в SB (окно «Sanny Builder 3 Ж»)")},
        {"exit 0", BuilderOutcome::Done, QStringLiteral("Результат передан в SB")},
        {"exit 10", BuilderOutcome::NoBuilder, notFound},
        {"exit 3", BuilderOutcome::Unreachable,
         kNotHandedOver + QStringLiteral("scrivane-builder-bridge.exe завершилась с кодом 3")},
        {"kill -9 $$", BuilderOutcome::Unreachable,
         kNotHandedOver + QStringLiteral("scrivane-builder-bridge.exe завершилась аварийно")},
    };
    for (const auto& c : cases) {
        setup_.wine = Script("wine", c.script);
        const auto link = MakeLink();
        const BuilderAnswer answer = HandOverAnswer(*link, QStringLiteral("text"));
        EXPECT_EQ(answer.outcome, c.outcome) << c.script;
        EXPECT_EQ(answer.message, c.message) << c.script;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("text"));
    }
}

// Each name ends with a NUL byte, so "main.txt" and its NUL are one entry. A NUL at the very start
// is an empty name and is kept, because dropping it would shift the indices of the tabs after it.
// The ampersand in "a&b" comes through single; doubling it is left to the menu. In the exit 10
// case a name was already printed, and it has to be dropped because the exit code says there is no
// builder.
TEST_F(WineBuilderLink, BridgeAnswersBecomeNamesOrMessages) {
    const struct {
        std::string script;
        QStringList names;
        BuilderOutcome outcome;
        QString message;
    } cases[] = {
        {R"(printf 'main.txt\0\320\234\320\270\321\201\321\201\320\270\321\217.txt\0')",
         {QStringLiteral("main.txt"), QStringLiteral("Миссия.txt")},
         BuilderOutcome::Done,
         {}},
        {R"(printf '\0a&b\0')", {QString(), QStringLiteral("a&b")}, BuilderOutcome::Done, {}},
        {"exit 0", {}, BuilderOutcome::Done, {}},
        {"printf 'x\\0'; exit 10",
         {},
         BuilderOutcome::NoBuilder,
         QStringLiteral("SB не найден в префиксе Wine ") + setup_.prefix},
        {"exit 3",
         {},
         BuilderOutcome::Unreachable,
         QStringLiteral("Список вкладок SB не получен: "
                        "scrivane-builder-bridge.exe завершилась с кодом 3")},
        {"kill -9 $$",
         {},
         BuilderOutcome::Unreachable,
         QStringLiteral("Список вкладок SB не получен: "
                        "scrivane-builder-bridge.exe завершилась аварийно")},
    };
    for (const auto& c : cases) {
        setup_.wine = Script("wine", c.script);
        const auto link = MakeLink();
        const BuilderAnswer answer = ListAnswer(*link);
        EXPECT_EQ(answer.tabNames, c.names) << c.script;
        EXPECT_EQ(answer.outcome, c.outcome) << c.script;
        EXPECT_EQ(answer.message, c.message) << c.script;
    }
}

// The first NUL byte separates the caption from the text. The text keeps its CR LF line ends here,
// since turning them into LF is a later step on the way to the editor. Exit code 11 is the
// bridge's answer for a tab that is closed or has no text, and it leaves caption and text empty.
TEST_F(WineBuilderLink, TabTextArrivesWithItsCaption) {
    const QString notRead = QStringLiteral("Текст вкладки SB не получен: ");
    const struct {
        std::string script;
        BuilderOutcome outcome;
        QString caption;
        QString text;
        QString message;
    } cases[] = {
        {R"(printf 'main.txt\0{$CLEO}\r\n\320\226\r\n')", BuilderOutcome::Done,
         QStringLiteral("main.txt"), QStringLiteral("{$CLEO}\r\nЖ\r\n"),
         QStringLiteral("Загружен текст вкладки SB «main.txt»")},
        {"exit 11",
         BuilderOutcome::NoText,
         {},
         {},
         notRead + QStringLiteral("вкладка закрыта или в ней нет текста")},
        {"exit 10",
         BuilderOutcome::NoBuilder,
         {},
         {},
         notRead + QStringLiteral("SB не найден в префиксе Wine ") + setup_.prefix},
    };
    for (const auto& c : cases) {
        setup_.wine = Script("wine", c.script);
        const auto link = MakeLink();
        const BuilderAnswer answer = TabAnswer(*link, 1);
        EXPECT_EQ(answer.outcome, c.outcome) << c.script;
        EXPECT_EQ(answer.tabCaption, c.caption) << c.script;
        EXPECT_EQ(answer.tabText, c.text) << c.script;
        EXPECT_EQ(answer.message, c.message) << c.script;
    }
}

TEST_F(WineBuilderLink, BridgeThatHangsIsEndedAfterTheTimeOut) {
    // With exec the sleep takes the place of the shell, so ending the process ends the sleep too.
    // Without it the sleep could live on as a child and hold the output open.
    setup_.wine = Script("wine", "exec sleep 20");
    setup_.timeout = 300ms;
    const auto link = MakeLink();
    const auto start = std::chrono::steady_clock::now();
    const BuilderAnswer answer = HandOverAnswer(*link, QStringLiteral("text"));
    // The bound lies well above the time-out of 0.3 s and well below the 20 s sleep, so it tells
    // an ended run from one that was waited out, even on a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(answer.outcome, BuilderOutcome::TimedOut);
    // 300 ms is shown as "0,3" with a decimal comma, because SetUp() made Russian the default
    // locale.
    EXPECT_EQ(answer.message,
              kNotHandedOver + QStringLiteral("scrivane-builder-bridge.exe не ответила за 0,3 с"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("text"));
}

// Wine and the bridge are looked for when the link is made; one that cannot start is found out
// when it is run.
TEST_F(WineBuilderLink, MissingWineOrBridgeIsReportedAtOnce) {
    const QString missingBridge = QString::fromStdString((scratch_.Path() / "none.exe").string());
    const struct {
        QString wine;
        QString bridge;
        QString reason;
        bool unavailable;
    } cases[] = {
        {QString(), setup_.bridge,
         QStringLiteral("не найдена программа wine (её путь можно указать в переменной окружения "
                        "SCRIVANE_WINE)"),
         true},
        {setup_.wine, missingBridge, QStringLiteral("не найдена программа ") + missingBridge, true},
        {QStringLiteral("/nonexistent/wine"), setup_.bridge,
         QStringLiteral("не удалось запустить /nonexistent/wine"), false},
    };
    for (const auto& c : cases) {
        // The table holds copies of the strings, so overwriting setup_ here does not change the
        // cases still to come.
        setup_.wine = c.wine;
        setup_.bridge = c.bridge;
        const auto link = MakeLink();
        EXPECT_EQ(link->Unavailable(), c.unavailable ? c.reason : QString());
        const BuilderAnswer handOver = HandOverAnswer(*link, QStringLiteral("text"));
        EXPECT_EQ(handOver.outcome, BuilderOutcome::Unreachable);
        EXPECT_EQ(handOver.message, kNotHandedOver + c.reason);
        EXPECT_EQ(ListAnswer(*link).message,
                  QStringLiteral("Список вкладок SB не получен: ") + c.reason);
        EXPECT_EQ(TabAnswer(*link, 0).message,
                  QStringLiteral("Текст вкладки SB не получен: ") + c.reason);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("text"));
    }
}

// Making a prefix takes Wine longer than the time-out, and no builder can run in a prefix that
// is not made yet.
TEST_F(WineBuilderLink, WithoutAMadePrefixNoBuilderCanRunAndWineIsNotStarted) {
    std::filesystem::create_directory(scratch_.Path() / "empty-prefix");
    // A folder that does not exist and one that exists but is empty are both taken as a prefix not
    // made yet.
    for (const char* prefix : {"no-prefix", "empty-prefix"}) {
        setup_.prefix = QString::fromStdString((scratch_.Path() / prefix).string());
        const auto link = MakeLink();
        const BuilderAnswer answer = HandOverAnswer(*link, QStringLiteral("text"));
        EXPECT_FALSE(link->Busy());
        EXPECT_EQ(answer.outcome, BuilderOutcome::NoBuilder);
        EXPECT_EQ(answer.message, QStringLiteral("SB не найден (префикс Wine ") + setup_.prefix +
                                      QStringLiteral(" не создан); текст результата помещён в "
                                                     "буфер обмена"));
        EXPECT_TRUE(ListAnswer(*link).tabNames.isEmpty());
        // The script writes its arguments before anything else, so an empty result shows that
        // neither command started it.
        EXPECT_EQ(Arguments(), "");
    }
}

TEST_F(WineBuilderLink, RunsOneAtATimeAndAnswersEach) {
    // A run that finds another one under way fails.
    const std::string busy = (scratch_.Path() / "busy").string();
    // The script marks itself as running with a file for 0.2 s. A second run that overlapped it
    // would find the file and exit with 5, and its answer would carry no names instead of "tab".
    setup_.wine = Script("wine", "[ -e " + busy + " ] && exit 5; touch " + busy +
                                     "; sleep 0.2; rm " + busy + "; printf 'tab\\0'");
    const auto link = MakeLink();
    std::vector<QStringList> answers;
    // No events are processed between the three calls, so the second and third arrive while the
    // first is still under way and have to be queued.
    for (int i = 0; i < 3; ++i) {
        link->EditorTabNames(
            [&](const BuilderAnswer& answer) { answers.push_back(answer.tabNames); });
    }
    // None of the calls may answer before it returns.
    EXPECT_TRUE(answers.empty());
    // Busy() has to stay true across the whole queue: if it turned false between two runs, the
    // wait could end with answers still to come.
    WaitUntilIdle(*link);
    EXPECT_EQ(answers, std::vector<QStringList>(3, QStringList{QStringLiteral("tab")}));
}

} // namespace
