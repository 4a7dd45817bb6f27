// The window's link to a builder under Wine, with a shell script in Wine's place: what the link
// runs, what it makes of the bridge's answers, and what the user is told when Wine or the bridge
// is missing, fails or hangs. The text is on the clipboard in every case.
#include "WineBuilderLink.h"

#include "BridgeProtocol.h"
#include "QStringPrinting.h"
#include "ScratchDir.h"

#include <QApplication>
#include <QClipboard>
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

class WineBuilderLink : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_.data());
        setup_.wine = Script("wine", "exit 0");
        setup_.bridge = QString::fromStdString(scratch_.Write("bridge.exe", "").string());
        setup_.prefix = QString::fromStdString(scratch_.Path().string());
    }
    void TearDown() override { app_.reset(); }

    // An executable shell script in the scratch folder that first writes its arguments to
    // "arguments".
    QString Script(const std::string& name, const std::string& body) {
        const std::filesystem::path path =
            scratch_.Write(name, "#!/bin/sh\necho \"$@\" > " +
                                     (scratch_.Path() / "arguments").string() + "\n" + body + "\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return QString::fromStdString(path.string());
    }

    std::string Arguments() const {
        const std::filesystem::path path = scratch_.Path() / "arguments";
        std::string text;
        if (std::filesystem::exists(path)) {
            std::ifstream file(path);
            std::getline(file, text);
        }
        return text;
    }

    // The names the link lists, once it has ended.
    QStringList ListedNames(TWineBuilderLink& link) {
        QStringList names{QStringLiteral("not answered")};
        link.EditorTabNames([&](const QStringList& listed) { names = listed; });
        WaitUntilIdle(link);
        return names;
    }

    static void WaitUntilIdle(const TWineBuilderLink& link) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (link.Busy() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(5ms);
        }
    }

    std::unique_ptr<TWineBuilderLink> MakeLink() {
        return std::make_unique<TWineBuilderLink>(
            setup_, [this](const QString& error) { errors_.append(error); });
    }

    ScratchDir scratch_;
    WineBridgeSetup setup_;
    QStringList errors_;

private:
    int argc_ = 1;
    char name_[18] = "wine-link-test";
    std::array<char*, 2> argv_{name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

TEST_F(WineBuilderLink, RunsTheBridgeThroughWineWithOneVerb) {
    const auto link = MakeLink();
    link->HandOver(QStringLiteral("a\nb"));
    EXPECT_TRUE(link->Busy());
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "a busy cursor while it runs";
    WaitUntilIdle(*link);
    EXPECT_EQ(Arguments(), setup_.bridge.toStdString() + " hand-over");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\r\nb"));

    EXPECT_TRUE(ListedNames(*link).isEmpty());
    EXPECT_EQ(Arguments(), setup_.bridge.toStdString() + " tabs");
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(WineBuilderLink, BridgeAnswersBecomeNamesOrErrors) {
    const struct {
        std::string script;
        QStringList names;
        QString error;
    } cases[] = {
        {R"(printf 'main.txt\0\320\234\320\270\321\201\321\201\320\270\321\217.txt\0')",
         {QStringLiteral("main.txt"), QStringLiteral("Миссия.txt")},
         {}},
        {R"(printf '\0a&b\0')", {QString(), QStringLiteral("a&b")}, {}},
        {"exit 0", {}, {}},
        {"printf 'x\\0'; exit 10", {}, {}},
        {"exit 3",
         {},
         QStringLiteral("Список вкладок SB не получен: "
                        "scrivane-builder-bridge.exe завершилась с кодом 3")},
        {"kill -9 $$",
         {},
         QStringLiteral("Список вкладок SB не получен: "
                        "scrivane-builder-bridge.exe завершилась аварийно")},
    };
    for (const auto& c : cases) {
        setup_.wine = Script("wine", c.script);
        errors_.clear();
        const auto link = MakeLink();
        EXPECT_EQ(ListedNames(*link), c.names) << c.script;
        EXPECT_EQ(errors_, c.error.isEmpty() ? QStringList{} : QStringList{c.error}) << c.script;
    }
}

TEST_F(WineBuilderLink, BridgeThatHangsIsEndedAfterTheTimeOut) {
    setup_.wine = Script("wine", "exec sleep 20");
    setup_.timeout = 300ms;
    const auto link = MakeLink();
    const auto start = std::chrono::steady_clock::now();
    link->HandOver(QStringLiteral("text"));
    WaitUntilIdle(*link);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(errors_, QStringList{QStringLiteral(
                           "Текст результата помещён в буфер обмена, но в SB не передан: "
                           "scrivane-builder-bridge.exe не ответила за 0,3 с")});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("text"));
}

TEST_F(WineBuilderLink, MissingWineOrBridgeIsReportedAtOnce) {
    const QString missingBridge = QString::fromStdString((scratch_.Path() / "none.exe").string());
    const struct {
        QString wine;
        QString bridge;
        QString reason;
    } cases[] = {
        {QString(), setup_.bridge,
         QStringLiteral("не найдена программа wine (её путь можно указать в переменной окружения "
                        "SCRIVANE_WINE)")},
        {setup_.wine, missingBridge, QStringLiteral("не найдена программа ") + missingBridge},
        {QStringLiteral("/nonexistent/wine"), setup_.bridge,
         QStringLiteral("не удалось запустить /nonexistent/wine")},
    };
    for (const auto& c : cases) {
        setup_.wine = c.wine;
        setup_.bridge = c.bridge;
        errors_.clear();
        const auto link = MakeLink();
        link->HandOver(QStringLiteral("text"));
        EXPECT_TRUE(ListedNames(*link).isEmpty());
        EXPECT_EQ(
            errors_,
            (QStringList{
                QStringLiteral("Текст результата помещён в буфер обмена, но в SB не передан: ") +
                    c.reason,
                QStringLiteral("Список вкладок SB не получен: ") + c.reason}));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("text"));
    }
}

TEST_F(WineBuilderLink, WithoutThePrefixNoBuilderCanRunAndWineIsNotStarted) {
    setup_.prefix = QString::fromStdString((scratch_.Path() / "no-prefix").string());
    const auto link = MakeLink();
    link->HandOver(QStringLiteral("text"));
    EXPECT_TRUE(ListedNames(*link).isEmpty());
    EXPECT_FALSE(link->Busy());
    EXPECT_EQ(Arguments(), "");
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(WineBuilderLink, RunsOneAtATimeAndAnswersEach) {
    // A run that finds another one under way fails.
    const std::string busy = (scratch_.Path() / "busy").string();
    setup_.wine = Script("wine", "[ -e " + busy + " ] && exit 5; touch " + busy +
                                     "; sleep 0.2; rm " + busy + "; printf 'tab\\0'");
    const auto link = MakeLink();
    std::vector<QStringList> answers;
    for (int i = 0; i < 3; ++i) {
        link->EditorTabNames([&](const QStringList& names) { answers.push_back(names); });
    }
    EXPECT_TRUE(answers.empty());
    WaitUntilIdle(*link);
    EXPECT_EQ(answers, std::vector<QStringList>(3, QStringList{QStringLiteral("tab")}));
    EXPECT_TRUE(errors_.isEmpty());
}

} // namespace
