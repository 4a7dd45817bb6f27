#include "EngineErrors.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>
#include <set>

namespace scrivane::test {
namespace {

// The result's lines without their CR LF ends.
std::vector<std::string> ResultLines(const std::string& result) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < result.size();) {
        const std::size_t end = result.find("\r\n", start);
        lines.push_back(result.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

struct MappedLine {
    const char* source;
    LineChange change;
    std::uint16_t opcode;
};

// One source line per case, converted in one run in this order; the answers below go to the
// questions the lines ask.
const MappedLine kThreadLines[] = {
    {"0001: wait 0", LineChange::Unchanged, 0},
    {"$COUNT = 1", LineChange::Rewritten, 0},
    {"0@ = 1@ // $COUNT", LineChange::Unchanged, 0}, // gaps closed: both keep their numbers
    {"7@ += 1", LineChange::Rewritten, 0},           // gaps closed: becomes 2@
    {"004F: create_thread @WORKER $COUNT", LineChange::Replaced, 0x004F},
    {"004F: create_thread @KEPT 1", LineChange::Kept, 0x004F},
    {"00D7: create_thread @kept 2", LineChange::Kept, 0x00D7}, // the stored decision
    {"004F: create_thread @GONE", LineChange::Deleted, 0x004F},
    {"00D7: create_thread @Gone $COUNT", LineChange::Deleted, 0x00D7},
    {"0417: start_mission 1", LineChange::Kept, 0x0417},
    {"0417: start_mission 2", LineChange::Replaced, 0x0417},
    {"004E: end_thread", LineChange::Replaced, 0x004E},
};

TEST(LineMap, EveryResultLineNamesItsSourceLineAndWhatHappened) {
    std::string source;
    for (const auto& line : kThreadLines) {
        source += source.empty() ? "" : "\r\n";
        source += line.source;
    }
    RecordingHost host;
    host.answers = {
        {rcReplace, "W.cs"}, {rcKeep, ""}, {rcDelete, ""}, {rcKeep, ""}, {rcReplace, "M"}};
    RunOptions options;
    options.closeGaps = true;
    Convert(host, source, options);

    const std::vector<std::string> result = ResultLines(host.result);
    ASSERT_EQ(host.lineMapCalls, 1);
    ASSERT_EQ(host.lineMap.size(), result.size());
    const std::size_t header = result.size() - std::size(kThreadLines);
    EXPECT_EQ(result[header - 1], "");
    EXPECT_EQ(result[header - 2], "end");
    std::set<LineChange> seen;
    for (std::size_t r = 0; r < result.size(); ++r) {
        const ResultLine& mapped = host.lineMap[r];
        seen.insert(mapped.change);
        if (r < header) {
            EXPECT_EQ(mapped.change, LineChange::Added) << result[r];
            EXPECT_EQ(mapped.sourceLine, 0) << result[r];
            continue;
        }
        const MappedLine& expected = kThreadLines[r - header];
        EXPECT_EQ(mapped.sourceLine, static_cast<int>(r - header + 1)) << expected.source;
        EXPECT_EQ(mapped.change, expected.change) << expected.source << " -> " << result[r];
        EXPECT_EQ(mapped.opcode, expected.opcode) << expected.source;
        EXPECT_EQ(result[r] == expected.source,
                  expected.change == LineChange::Unchanged || expected.change == LineChange::Kept)
            << expected.source << " -> " << result[r];
        EXPECT_EQ(result[r].empty(), expected.change == LineChange::Deleted) << expected.source;
    }
    EXPECT_EQ(seen.size(), 6U);
}

// In a mission the end of a thread and a mission start are left alone: only a rewrite counts.
TEST(LineMap, MissionLeavesThreadEndAndMissionStartToTheRewrite) {
    RecordingHost host;
    Convert(host, "00D8: mission\r\n004E: end_thread\r\n0417: start_mission $M");
    // "{$CLEO .cm}", "", "const", one constant, "end", "", then the three lines
    ASSERT_EQ(host.lineMap.size(), 9U);
    const LineChange expected[] = {LineChange::Unchanged, LineChange::Unchanged,
                                   LineChange::Rewritten};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(host.lineMap[6 + i].change, expected[i]) << i;
        EXPECT_EQ(host.lineMap[6 + i].opcode, 0) << i;
    }
}

// A run that stops on an error has no complete map to show.
TEST(LineMap, NotShownAfterAnError) {
    RecordingHost host;
    EXPECT_THROW(Convert(host, "$A[99999999999] = 4"), EConvertError);
    EXPECT_EQ(host.lineMapCalls, 0);
}

} // namespace
} // namespace scrivane::test
