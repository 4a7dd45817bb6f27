// A long source has the later half of its scan and of its rewriting done on a second thread.
// Whatever the source, the host must receive exactly what a run on one thread gives it: these
// tests lower the threshold so that even short sources are split, and compare the two runs.
#include "RecordingHost.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace scrivane::test {
namespace {

constexpr std::size_t kOneThread = static_cast<std::size_t>(-1);

class TranscriptHost : public RecordingHost {
public:
    explicit TranscriptHost(std::size_t pieceSize) : pieceSize_(pieceSize) {}
    [[nodiscard]] std::size_t ResultPieceSize() const override { return pieceSize_; }
    void AddResultPiece(std::string_view piece) override {
        out << "piece " << piece.size() << '\n' << piece << '\n';
    }
    void PumpMessages() override { ++pumps; }

    std::ostringstream out;
    int pumps = 0;

private:
    std::size_t pieceSize_;
};

// Everything the host received, in one text.
std::string Transcript(std::string_view source, RunOptions options, const ReferenceTables& tables,
                       std::size_t pieceSize) {
    TranscriptHost host(pieceSize);
    host.answers = {{rcReplace, "A.cs"}, {rcKeep, ""}, {rcDelete, ""}, {rcReplace, ""}};
    options.encoding = TextEncoding::Utf8;
    try {
        RunConversion(SplitSourceLines(source), options, tables, host);
    } catch (const std::exception& e) {
        host.out << "error " << e.what() << '\n';
    }
    std::ostringstream t;
    for (const auto& e : host.report) {
        t << "report " << e.level << ' ' << e.line << ' ' << e.message << '\n';
    }
    for (const int p : host.progress) {
        t << "progress " << p << '\n';
    }
    for (const auto* rows : {&host.locals, &host.globals}) {
        for (const auto& r : *rows) {
            t << "row " << r.name << ' ' << r.size << ' ' << r.slot << '\n';
        }
    }
    for (const bool s : host.slots) {
        t << (s ? '1' : '0');
    }
    for (const auto& q : host.questions) {
        t << "\nquestion " << q.caption << ' ' << q.explanation << ' ' << q.proposedName;
    }
    t << "\nalerts " << host.alerts << '\n' << host.out.str() << "result " << host.result;
    return t.str();
}

void ExpectSameOnBothThreadings(std::string_view source, const ReferenceTables& tables) {
    for (const bool closeGaps : {false, true}) {
        for (const std::size_t pieceSize : {std::size_t{0}, std::size_t{40}}) {
            RunOptions one;
            one.closeGaps = closeGaps;
            one.secondThreadFromLines = kOneThread;
            RunOptions two = one;
            two.secondThreadFromLines = 2;
            ASSERT_EQ(Transcript(source, one, tables, pieceSize),
                      Transcript(source, two, tables, pieceSize))
                << "close gaps " << closeGaps << ", piece size " << pieceSize << ", source:\n"
                << source;
        }
    }
}

ReferenceTables Tables() {
    ReferenceTables t;
    t.LoadKeywords("014E=start_timer\r\n0151=status_text\r\n004F=create_thread\r\n"
                   "004E=end_thread\r\n00D8=mission\r\n0417=start_mission\r\n0001=wait");
    return t;
}

// Sources whose middle falls where the second thread's start is hard to match: inside a
// declaration block, a comment over several lines or a run of blanks, before a NUL, and on
// lines whose errors or questions must come in their turn.
TEST(SecondThread, HostReceivesTheSameAtAwkwardSplits) {
    using namespace std::string_view_literals;
    const std::string_view sources[] = {
        "$A = 1\r\nvar\r\n$B: array 2\r\n$C: array 3\r\n$D\r\n$E: array 4\r\nend\r\n$F = $A"sv,
        "$A = 1\r\n{ a comment\r\n$NOT = 1\r\nover lines }\r\n$B = 2\r\n$C = 3"sv,
        "$A = 1   \r\n   $B = 2\r\n\r\n  \r\n$C = 3 \r\n $D = 4\r\n$E = 5"sv,
        "$A = 1\r\n$B = 2\r\n$C = 3\r\n$D = 4\r\n$E\0 = 5\r\n$F = 6\r\n$G = 7"sv,
        "$A = 1\r\n$B = 2\r\n$C = 3\r\n$D = 4\r\n$E = 5\r\nvar\r\n$F: array 12x\r\nend\r\n$G = 1"sv,
        "$A = 1\r\n$B = 2\r\n$C = 3\r\n$D = 4\r\n$E = 5\r\n$F[99999999999] = 1\r\n$G = 1"sv,
        "$A = 1\r\n$B = 2\r\n$C = 3\r\n$D = 4\r\n$E = 5\r\n0X1G: wait 0\r\n$G = 1"sv,
        "004F: create_thread @T 0@\r\n$A = 1\r\n$B = 2\r\n004F: create_thread @U\r\n"
        "004F: create_thread @T\r\n004F: create_thread @V\r\n004E: end_thread\r\n"sv,
        "00D8: mission\r\n014E: start_timer $T1 0\r\n0151: status_text $S1\r\n$A = 1\r\n"
        "0417: start_mission 1\r\n014E: start_timer $T2 1\r\n0151: status_text $S1\r\n3@ = 4@"sv,
        "var\r\n$A: array 2\r\n"sv,
        "$A = 1\r\n$B = 2\r\nvar\r\n$C: array 2\r\n$D: array 3\r\n"sv,
    };
    const ReferenceTables tables = Tables();
    for (const auto source : sources) {
        ExpectSameOnBothThreadings(source, tables);
    }
}

// Random sources from the language's awkward pieces; the split lands wherever they put it.
TEST(SecondThread, HostReceivesTheSameOnRandomSources) {
    const std::string_view pieces[] = {
        "$G1 = 1",
        "$g1 += $G2",
        "s$T = 'x'",
        "v$U = \"y\"",
        "1@ = 2@",
        "3@s = 4@v",
        "$ARR[2] = 5@",
        "var",
        "end",
        "$V: array 3",
        "6@: array 2",
        "{ open",
        "close }",
        "{$CLEO .cs}",
        "// $NOT = 1",
        "; 7@",
        ":LABEL",
        "@LABEL",
        "0001: wait 0",
        "   ",
        "014E: start_timer $TIMER 0",
        "0151: status_text $TEXT",
        "\t$W = 1 ",
        "004F: create_thread @T 8@",
        "004E: end_thread",
        "0417: start_mission 1",
        "$A: 1",
        "0x1F",
        "'unclosed",
        "\"also",
        "9@ = $ARR[1]",
    };
    std::mt19937 random(20261216);
    const ReferenceTables tables = Tables();
    for (int i = 0; i < 150; ++i) {
        std::string source;
        const int lines = 2 + static_cast<int>(random() % 40);
        for (int l = 0; l < lines; ++l) {
            source += pieces[random() % std::size(pieces)];
            if (random() % 4 == 0) {
                source += pieces[random() % std::size(pieces)];
            }
            source += random() % 8 == 0 ? "\n" : "\r\n";
        }
        ExpectSameOnBothThreadings(source, tables);
    }
}

} // namespace
} // namespace scrivane::test
