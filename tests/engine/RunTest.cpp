/*
 * Runs whole conversions against a recording host and compares what arrives there: report
 * messages, progress, variable rows, slots, questions and the rewritten text. Most tests pass a
 * short source through Convert and then look at one aspect of the outcome. Entries are compared by
 * position in several places, so a new message or an extra variable row shifts what those tests
 * read. The Russian texts are compared literally and belong to the expected behaviour.
 */
#include "EngineErrors.h"
#include "RecordingHost.h"
#include "Sanny.h"

#include <gtest/gtest.h>

namespace scrivane::test {
namespace {

std::vector<std::string> Messages(const RecordingHost& host) {
    std::vector<std::string> out;
    for (const auto& e : host.report) {
        out.push_back(e.message);
    }
    return out;
}

// Even without a token the run goes through its phases, reports them and writes the full header
// with an empty const block.
TEST(Run, EmptySource) {
    RecordingHost host;
    Convert(host, "");
    const std::vector<std::string> expected = {
        "Сканирование кода...",
        "Сканирование на предмет таймеров и статус-текстов, а также выяснение типа потока "
        "(миссия/обычный)...",
        "Тип потока: обычный", "Заполнение списка переменных...", "Преобразование..."};
    EXPECT_EQ(Messages(host), expected);
    // No token means no position to follow, so the closing 100 is the only value.
    EXPECT_EQ(host.progress, std::vector<int>{100});
    // Slots 0 to 31 plus the two timer slots 32 and 33, which are there even when no variable is.
    ASSERT_EQ(host.slots.size(), 34U);
    EXPECT_EQ(host.result, "{$CLEO}\r\n\r\n0A95: enable_thread_saving\r\n\r\nconst\r\nend\r\n\r\n");
}

// Names are matched without regard to letter case, so $COUNTER and $counter share one constant,
// yet each place in the body keeps its own spelling. The comment at the end of the line stays
// untouched, "$" included.
TEST(Run, GlobalsTimersAndHeader) {
    ReferenceTables t;
    t.LoadKeywords("014E=start_timer");
    RecordingHost host;
    Convert(host, "$COUNTER = 1\r\n014E: $MYTIMER 0\r\n$counter += 1 // $COUNTER", {}, t);
    EXPECT_EQ(host.result, "{$CLEO}\r\n\r\n0A95: enable_thread_saving\r\n\r\nconst\r\n"
                           "  _COUNTER = 0@\r\n  _MYTIMER = $6693\r\nend\r\n\r\n"
                           "_COUNTER = 1\r\n014E: _MYTIMER 0\r\n_counter += 1 // $COUNTER\r\n");
    ASSERT_EQ(host.globals.size(), 2U);
    // The timer global is bound to $6693 instead of a local, so its row shows slot 0 without
    // owning that slot, which _COUNTER holds as 0@.
    EXPECT_EQ(host.globals[1].slot, 0);
}

// The size reported is the count times the slots of one element: 1 for a plain name, 2 with the s
// prefix and 4 with v. So s$B with 5 elements takes 10 slots, v$C with 3 takes 12, and 2@v with 4
// takes 16.
TEST(Run, DeclarationBlockArrays) {
    RecordingHost host;
    Convert(host, "var\r\n$A: array 10 of Integer\r\ns$B: array 5\r\nv$C: array 3\r\n0@: Float\r\n"
                  "2@v: array 4\r\nend");
    const std::vector<std::string> all = Messages(host);
    // Skips the message that opens the scan and takes the five findings after it, in source order.
    const std::vector<std::string> found(all.begin() + 1, all.begin() + 6);
    const std::vector<std::string> expected = {
        "  Обнаружен глобальный массив $A с размером 10 слотов",
        "  Обнаружен глобальный массив s$B с размером 10 слотов",
        "  Обнаружен глобальный массив v$C с размером 12 слотов",
        "  Обнаружена локальная переменная 0@ с размером 1",
        "  Обнаружен локальный массив 2@v с размером 16 слотов"};
    EXPECT_EQ(found, expected);
}

TEST(Run, BlanksAfterArrayCountDoNotSwallowNextDeclarations) {
    RecordingHost host;
    // If the blanks after the 2 were read on past the line's end, $B would lose its own
    // declaration and its size of 3.
    Convert(host, "var\r\n$A: array 2   \r\n$B: array 3\r\nend");
    ASSERT_EQ(host.globals.size(), 2U);
    EXPECT_EQ(host.globals[1].size, 3);
}

// New numbers go out from 0 upwards: 5@ becomes 0@, and the array 10@ takes slots 1 to 3. 11@ lies
// inside that array at offset 1, so it follows its base to 2@ instead of getting a slot of its
// own. 20@S comes next at 4@, and the global array's element ends up as 9@ with its old name kept
// in braces.
TEST(Run, GapsClosedAndArrayElements) {
    RecordingHost host;
    RunOptions o;
    o.closeGaps = true;
    Convert(host,
            "5@ = 0\r\nvar\r\n10@: array 3\r\nend\r\n5@ += 11@\r\n20@S = 'TEXT'\r\n$ARR[3] = 1", o);
    EXPECT_NE(
        host.result.find("1@: array 3\r\nend\r\n0@ += 2@\r\n4@S = 'TEXT'\r\n{_ARR[3]}9@ = 1\r\n"),
        std::string::npos)
        << host.result;
}

// The count 12x3 stops the run while it is still scanning declarations, before any line is
// rewritten, so the result is empty and the report keeps the single entry made until then.
TEST(Run, ErrorStillDeliversCleanupAndReport) {
    RecordingHost host;
    EXPECT_THROW(Convert(host, "var\r\n$A: array 12x3\r\nend"), EConvertError);
    EXPECT_EQ(host.result, "");
    EXPECT_EQ(host.report.size(), 1U);
}

// A host that takes the result in pieces of at least 32 bytes.
class PieceHost : public RecordingHost {
public:
    [[nodiscard]] std::size_t ResultPieceSize() const override { return 32; }
    // Copies the bytes into a string of its own, so that the pieces can be read after the call has
    // returned.
    void AddResultPiece(std::string_view piece) override { pieces.emplace_back(piece); }

    std::vector<std::string> pieces;
};

// Pieces in order, then SetResult with the rest, make the result a whole-result host receives,
// also when the run stops on an error.
TEST(Run, ResultInPiecesAddsUpToTheWhole) {
    const struct {
        std::string_view source;
        bool fails;
    } cases[] = {
        {"$A = 1\r\n$B = 2\r\n0001: wait 0\r\n$A += $B // $A\r\n$LONG_NAME_OF_A_GLOBAL = 3\r\n",
         false},
        // The index beyond 32 bits stops the run in its last phase, after some pieces.
        {"$A[1] = 0\r\n$A = 1\r\n$B = 2\r\n$C = 3\r\n$D[99999999999] = 4\r\n$E = 5", true},
    };
    for (const auto& c : cases) {
        RecordingHost whole;
        PieceHost inPieces;
        if (c.fails) {
            EXPECT_THROW(Convert(whole, c.source), EConvertError);
            EXPECT_THROW(Convert(inPieces, c.source), EConvertError);
        } else {
            Convert(whole, c.source);
            Convert(inPieces, c.source);
        }
        // Without a piece the comparison below would hold trivially, with the whole text coming
        // through SetResult.
        ASSERT_FALSE(inPieces.pieces.empty()) << c.source;
        std::string joined;
        for (const auto& piece : inPieces.pieces) {
            // A rest shorter than 32 bytes must not come as a piece; it goes to SetResult.
            EXPECT_GE(piece.size(), 32U);
            joined += piece;
        }
        EXPECT_EQ(joined + inPieces.result, whole.result) << c.source;
    }
}

// The answer is stored per label, whatever its letter case: four creating lines ask two questions,
// and @worker and @OTHER reuse the decisions made for @WORKER and @Other. The second line has no
// opcode number and is recognised through the keyword table. The end of the thread is replaced
// without a question.
TEST(Run, ThreadCreationDecisionsPerLabel) {
    ReferenceTables t;
    t.LoadKeywords("004F=create_thread");
    RecordingHost host;
    host.answers = {{rcReplace, "W.cs"}, {rcKeep, ""}};
    Convert(host,
            "004F: create_thread @WORKER 1 0@\r\ncreate_thread @worker 2\r\n004F: @Other\r\n"
            "004F: @OTHER 3\r\n004E: end_thread",
            {}, t);
    ASSERT_EQ(host.questions.size(), 2U);
    // The proposal is the label plus .cs; the queued answer then overrides it with W.cs.
    EXPECT_EQ(host.questions[0].proposedName, "WORKER.cs");
    EXPECT_EQ(host.questions[0].explanation,
              "Найден опкод создания простого потока (Строка 1):\r\n004F: create_thread "
              "@WORKER 1 0@\r\n Этот опкод не работает в Cleo-скриптах, т.к. каждый скрипт - "
              "отдельный и единственный поток.");
    EXPECT_NE(host.result.find("0A92: create_custom_thread \"W.cs\"   1 0@\r\n"
                               "0A92: create_custom_thread \"W.cs\"  2\r\n004F: @Other\r\n"
                               "004F: @OTHER 3\r\n0A93: end_custom_thread\r\n"),
              std::string::npos)
        << host.result;
}

// In a mission the start of another one raises no question, only an alert and a warning that names
// the line.
TEST(Run, MissionStartInsideMissionWarns) {
    ReferenceTables t;
    RecordingHost host;
    Convert(host, "00D8: mission\r\n0417: start_mission 1", {}, t);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(host.alerts, 1);
    EXPECT_EQ(host.report.back().level, ReportLevel::Warning);
    EXPECT_EQ(host.report.back().line, 2);
    // The eleven characters of the mission header plus CR LF make 13.
    EXPECT_EQ(host.result.substr(0, 13), "{$CLEO .cm}\r\n");
}

} // namespace
} // namespace scrivane::test

namespace scrivane::test {
namespace {

// The gauge follows every token's position, rounded half away from zero, set only on change.
TEST(Run, ProgressFollowsTokenPositions) {
    const std::string source = "0001: wait 250\r\n$A = 1 // x\r\n:L\r\n0002: jump @L\r\n12@ = 7";
    std::vector<int> expected;
    TSynSannySyn lexer;
    lexer.SetLine(source, 1);
    const auto length = static_cast<std::int64_t>(source.size());
    for (; !lexer.GetEol(); lexer.Next()) {
        // Integer form of 100 * position / length, rounded by adding half the divisor. The source
        // has 55 characters, so "wait" at position 6 gives (1200 + 55) / 110 = 11, from 10.9.
        const auto percent = static_cast<int>((200 * lexer.GetTokenPos() + length) / (2 * length));
        if (expected.empty() || expected.back() != percent) {
            expected.push_back(percent);
        }
    }
    // The last token starts at 54 of 55 and gives 98, so the final 100 comes from the end of the
    // run and not from a token.
    expected.push_back(100);
    RecordingHost host;
    Convert(host, source);
    EXPECT_EQ(host.progress, expected);
    // Guards the test itself: with just a few values the comparison would say little about
    // following the tokens.
    EXPECT_GT(expected.size(), 10U);
}

} // namespace
} // namespace scrivane::test

namespace scrivane::test {
namespace {

// A colon, "@" or digit that only carries a variable's kind is not a variable of its own.
TEST(Run, CarriedKindTokensAreNotVariables) {
    RecordingHost host;
    Convert(host, "$a: 1\r\n$b@ 2\r\n0@5 = 1");
    // The row count is what catches a stray variable; the names then show that the carried
    // character did not become part of them.
    ASSERT_EQ(host.globals.size(), 2U);
    EXPECT_EQ(host.globals[0].name, "$a");
    EXPECT_EQ(host.globals[1].name, "$b");
    ASSERT_EQ(host.locals.size(), 1U);
    EXPECT_EQ(host.locals[0].name, "0@");
}

} // namespace
} // namespace scrivane::test
