// Runs in English: the report, the questions and the errors come in English in either encoding,
// and the names, lines and numbers the run takes from the source stay as written.
#include "RecordingHost.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace scrivane::test {
namespace {

RunOptions English(TextEncoding encoding = TextEncoding::Utf8) {
    RunOptions options;
    options.language = TextLanguage::English;
    options.encoding = encoding;
    return options;
}

// ZZ1G is no hex number, yet loading it raises nothing: the error comes only when a source uses
// the word "bad", so the other cases can share this table.
ReferenceTables Keywords() {
    ReferenceTables t;
    t.LoadKeywords("004F=create_thread\n0417=start_mission\n014E=start_timer_at\n"
                   "0151=remove_status_text\n00D8=mission_cleanup\nZZ1G=bad");
    return t;
}

// Drops the level and line of each entry, so the cases compare only wording and order.
std::vector<std::string> Messages(const RecordingHost& host) {
    std::vector<std::string> out;
    for (const auto& e : host.report) {
        out.push_back(e.message);
    }
    return out;
}

// Splits at CR LF and always gives at least one line; text that ends in CR LF gives an empty last
// one. For "a\r\nb" the break is found at 1, "a" is taken, and the search goes on from 3.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        // On the last line `end` is npos, and the huge count is cut by substr to what is left of
        // the text.
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 2;
    }
}

constexpr std::string_view kRoad = "var\r\n$ARR: array 3\r\nif\r\nend\r\n0@ = 1\r\n40@ = 2\r\n"
                                   "$X = 0\r\n014E: start_timer_at $MYTIMER\r\n"
                                   "0151: remove_status_text $TEXT\r\n004F: create_thread @WORKER 1"
                                   "\r\n004F: create_thread @worker 2\r\n0417: start_mission 1";

constexpr std::string_view kTimerStep =
    "Scanning for timers and status texts, and finding out the thread type (mission/plain)...";

TEST(EnglishRun, ReportsEveryStepAndFinding) {
    RecordingHost host;
    RunConversion(SplitSourceLines(kRoad), English(), Keywords(), host);
    // The list is complete and in order, so a message added, lost or moved by any step fails the
    // case. The second thread creation differs from the first only in the label's case: it gets
    // the same script name, and no action is chosen anew. The mission start leaves no message and
    // shows only as a question.
    const std::vector<std::string> expected = {
        "Scanning the code...",
        "  Found global array $ARR of 3 slots",
        "Stray keyword \"if\" inside the variable declaration block!",
        "  Found local variable 0@ of size 1",
        "  Found local variable 40@ of size 1",
        "  Found global variable $X of size 1",
        "  Found global variable $MYTIMER of size 1",
        "  Found global variable $TEXT of size 1",
        std::string(kTimerStep),
        "Found timer $MYTIMER. It will be replaced by $6693.",
        "Found status text $TEXT. It will be replaced by $1936.",
        "Thread type: plain",
        "Filling in the variable list...",
        "Variable 40@ falls in slot 40, but a CLEO thread can use only slots 0..31",
        "Converting...",
        "Found opcode 004F: create_thread @WORKER 1",
        "Action chosen: replace with the CLEO variant of the opcode",
        "Script WORKER.cs has the extension .cs, so CLEO also starts it by itself when the game "
        "starts: this thread will run twice",
        "Found opcode 004F: create_thread @worker 2",
        "Opcode replaced by its CLEO variant",
        "Script WORKER.cs has the extension .cs, so CLEO also starts it by itself when the game "
        "starts: this thread will run twice",
    };
    EXPECT_EQ(Messages(host), expected);
}

// The questions keep the Russian ones' three lines: what was found where, the line, and why.
TEST(EnglishRun, AsksInEnglish) {
    RecordingHost english;
    RunConversion(SplitSourceLines(kRoad), English(), Keywords(), english);
    // Three opcodes need replacing but only two questions come, because @worker is taken as the
    // @WORKER already asked about.
    ASSERT_EQ(english.questions.size(), 2U);
    const ReplaceQuestion& thread = english.questions[0];
    EXPECT_EQ(thread.caption, "Replace? (Thread creation)");
    EXPECT_EQ(thread.explanation,
              "Found an opcode that creates a plain thread (line 10):\r\n004F: create_thread "
              "@WORKER 1\r\n This opcode does not work in CLEO scripts, since each script is a "
              "single thread of its own.");
    EXPECT_EQ(thread.nameLabel, "CLEO script name:");
    EXPECT_EQ(thread.proposedName, "WORKER.cs");
    const ReplaceQuestion& mission = english.questions[1];
    EXPECT_EQ(mission.caption, "Replace? (Mission start)");
    EXPECT_EQ(mission.explanation, "Found an opcode that starts a mission (line 12):\r\n0417: "
                                   "start_mission 1\r\n This opcode is not used to start CLEO "
                                   "missions.");
    EXPECT_EQ(mission.nameLabel, "CLEO mission name:");

    RecordingHost russian;
    // Empty options give the Russian run to compare with.
    Convert(russian, kRoad, {}, Keywords());
    ASSERT_EQ(russian.questions.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<std::string> englishLines = Lines(english.questions[i].explanation);
        const std::vector<std::string> russianLines = Lines(russian.questions[i].explanation);
        ASSERT_EQ(englishLines.size(), 3U);
        ASSERT_EQ(russianLines.size(), 3U);
        // Only the middle line is quoted from the source, so it alone must be the same in both
        // languages.
        EXPECT_EQ(englishLines[1], russianLines[1]);
    }
}

TEST(EnglishRun, WarningsAndImportantFindings) {
    // Twelve timers with different names, $T0 to $T11, are more than the run can replace.
    std::string manyTimers;
    for (int i = 0; i < 12; ++i) {
        manyTimers += "014E: start_timer_at $T" + std::to_string(i) + "\r\n";
    }
    // The slot ranges follow from the variable's size: 30@v takes four slots, 30 to 33, and passes
    // the thread's last slot 31 by two, while 1023@s takes two and passes the mission's last slot
    // by one.
    const struct {
        std::string source;
        std::optional<ScriptType> scriptType; // detected when none
        std::string message;
    } cases[] = {
        {"var\r\n$A = 1", std::nullopt, "Missing keyword end after var!"},
        {"0002: jump @NOWHERE", std::nullopt,
         "Label @NOWHERE is defined nowhere in the source: SB will not compile the script"},
        {manyTimers, std::nullopt, "Too many timers! Replace them by hand."},
        {"30@v = 0", std::nullopt,
         "Variable 30@v falls in slots 30..33, but a CLEO thread can use only "
         "slots 0..31"},
        {"1023@s = 0", ScriptType::Mission,
         "Variable 1023@s falls in slots 1023..1024, but a CLEO mission can "
         "use only slots 0..1023"},
        {"00D8: mission_cleanup\r\n0417: start_mission 1", std::nullopt,
         "A mission cannot be started from a mission! (0417: start_mission 1) Perhaps you "
         "copied the mission together with its starter."},
    };
    for (const auto& c : cases) {
        RunOptions options = English();
        // A case that names a type turns detection off. The single line with 1023@s holds nothing
        // to mark it as a mission, so its type has to be given for the mission's limit to apply.
        // The fallback to Thread below only fills the field while detection is on.
        options.autoDetect = !c.scriptType;
        options.scriptType = c.scriptType.value_or(ScriptType::Thread);
        RecordingHost host;
        RunConversion(SplitSourceLines(c.source), options, Keywords(), host);
        const std::vector<std::string> messages = Messages(host);
        // The message is looked for anywhere in the report, since each run also reports its
        // ordinary steps.
        EXPECT_NE(std::ranges::find(messages, c.message), messages.end()) << c.message;
    }
}

TEST(EnglishRun, ErrorsInEnglish) {
    // Slots count from 0, so 65536@ is already one past the last of 65536.
    const struct {
        std::string_view source;
        std::string_view error;
    } cases[] = {
        {"bad 1", "The text \"ZZ1G\" is not a hex value!"},
        {"var\r\n$A: array 65536\r\nend", "Variable $A goes beyond the limit of 65536 slots"},
        {"65536@ = 1", "Variable 65536@ goes beyond the limit of 65536 slots"},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        try {
            RunConversion(SplitSourceLines(c.source), English(), Keywords(), host);
            // Reached only when the run ends without throwing. An exception of another type is not
            // caught below and fails the case as well.
            ADD_FAILURE() << "no error: " << c.source;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string_view(e.what()), c.error);
        }
    }
}

// English texts are ASCII, the same bytes in both encodings; the source's own bytes in a
// message stay in the run's encoding.
TEST(EnglishRun, BothEncodings) {
    // The bytes in braces are not well-formed UTF-8, so this line is added only to the
    // Windows-1251 run. It names @WORKER again, which adds messages but no third question.
    const std::string cp1251Line = "004F: create_thread @WORKER {\xEF\xEE\xEC\xEE\xF9\xED\xE8\xEA}";
    const std::string source = std::string(kRoad) + "\r\n" + cp1251Line;
    RecordingHost utf8;
    RunConversion(SplitSourceLines(kRoad), English(TextEncoding::Utf8), Keywords(), utf8);
    RecordingHost cp1251;
    RunConversion(SplitSourceLines(source), English(TextEncoding::Windows1251), Keywords(), cp1251);
    // The extra line adds exactly three messages at the end: the opcode found, its replacement and
    // the warning about the extension. They are checked and removed from the back, and what
    // remains must equal the whole UTF-8 report.
    std::vector<std::string> messages = Messages(cp1251);
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().starts_with("Script WORKER.cs has the extension .cs"));
    messages.pop_back();
    EXPECT_EQ(messages.back(), "Opcode replaced by its CLEO variant");
    messages.pop_back();
    // The source's bytes must come back unchanged inside the English sentence.
    EXPECT_EQ(messages.back(), "Found opcode " + cp1251Line);
    messages.pop_back();
    EXPECT_EQ(messages, Messages(utf8));
    ASSERT_EQ(cp1251.questions.size(), 2U);
    EXPECT_EQ(cp1251.questions[0].explanation, utf8.questions[0].explanation);
}

} // namespace
} // namespace scrivane::test
