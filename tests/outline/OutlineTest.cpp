// The outline's rules over small whole sources, each entry point described in one line:
// "KIND LABEL named N line L [reached lines] outside X:line starts T:line shared $G:A+B".
#include "Outline.h"

#include "EngineErrors.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace scrivane {
namespace {

ReferenceTables Tables() {
    ReferenceTables t;
    // The last entry has an opcode that is not hex. It does no harm until a source uses its word,
    // which BadInput does.
    t.LoadKeywords("0002=jump\n004E=end_thread\n0051=return\n0A93=end_custom_thread\n"
                   "004F=create_thread\n00D7=create_thread_wb\n0050=gosub\n004D=jf\n00D6=if\n"
                   "0001=wait\nZZZZ=bad");
    // Makes $PLAYER_CHAR a named global, which SharedGlobals expects to be left out of the shared
    // ones.
    t.LoadNamedGlobals("2=PLAYER_CHAR\n");
    return t;
}

const char* KindName(EntryKind kind) {
    switch (kind) {
    case EntryKind::Main:
        return "main";
    case EntryKind::Thread:
        return "thread";
    case EntryKind::Mission:
        return "mission";
    case EntryKind::Script:
        return "script";
    }
    return "?";
}

// The separator goes in front of an item once `out` holds text, so an empty list gives an empty
// string. `show` must return a std::string, because its result is added to a plain character
// pointer.
template <typename Item, typename Show>
std::string Joined(const std::vector<Item>& items, const char* sep, Show show) {
    std::string out;
    for (const Item& item : items) {
        out += (out.empty() ? "" : sep) + show(item);
    }
    return out;
}

// `reached` holds line indexes from 0 and is printed with 1 added, while the other line numbers
// are already counted from 1. An empty outside, starts or shared list prints nothing, so an
// expected string without that word also checks that the list is empty.
std::string Describe(const Outline& outline, const EntryPoint& e) {
    std::string d = std::string(KindName(e.kind)) + " " + std::string(e.label) + " named " +
                    std::to_string(e.namedAt) + " line " +
                    (e.line ? std::to_string(*e.line) : std::string("-")) + " [" +
                    Joined(e.reached, ",", [](std::size_t l) { return std::to_string(l + 1); }) +
                    "]";
    if (!e.outside.empty()) {
        d += " outside " + Joined(e.outside, ",", [](const OutsideLabel& o) {
                 return std::string(o.label) + ":" + std::to_string(o.line);
             });
    }
    if (!e.starts.empty()) {
        d += " starts " + Joined(e.starts, ",", [](const StartedThread& t) {
                 return std::string(t.label) + ":" + std::to_string(t.line);
             });
    }
    if (!e.sharedGlobals.empty()) {
        // `with` holds indexes into outline.entries, which is why the whole outline is passed in
        // and not just the entry point.
        d += " shared " + Joined(e.sharedGlobals, ",", [&](const SharedGlobal& g) {
                 return std::string(g.name) + ":" + Joined(g.with, "+", [&](std::size_t i) {
                            return std::string(outline.entries[i].label);
                        });
             });
    }
    return d;
}

// Runs the whole path from text to outline. The result consists of strings of its own, so it stays
// valid after the local source, tables and outline are gone.
std::vector<std::string> DescribeAll(std::string_view text) {
    const SourceText source = JoinSourceLines(SplitSourceLines(text));
    const ReferenceTables tables = Tables();
    const Outline outline = MakeOutline(
        source, LineOpcodeReader(tables, TextLanguage::English, TextEncoding::Utf8), tables);
    std::vector<std::string> out;
    for (const EntryPoint& e : outline.entries) {
        out.push_back(Describe(outline, e));
    }
    return out;
}

struct Case {
    const char* what;
    std::string_view text;
    std::vector<std::string> entries;
};

// EXPECT_EQ lets the remaining cases run after a failure, and `what` tells which one failed.
void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(DescribeAll(c.text), c.entries) << c.what;
    }
}

TEST(Outline, EntryPoints) {
    Check({
        {"no label at all: the top and the whole text",
         "wait 0\nwait 1",
         {"main main named 1 line 1 [1,2]"}},
        {"every kind, in the order of the naming lines, each label once",
         "DEFINE MISSIONS 2\nDEFINE MISSION 0 AT @INITIAL\ndefine mission 1 at @M1\n"
         "DEFINE SCRIPT AUDIO AT @AUDIO\ncreate_thread @T1\n00D7: @T2 1\ncreate_thread @t1\n"
         "create_thread @NOWHERE\nend_thread\n:INITIAL\nend_thread\n:M1\nend_thread\n:AUDIO\n"
         "end_thread\n:T1\nend_thread\n:T2\nend_thread",
         {"main main named 1 line 1 [1,2,3,4,5,6,7,8,9] starts T1:5,T2:6,NOWHERE:8",
          "mission INITIAL named 2 line 10 [10,11]", "mission M1 named 3 line 12 [12,13]",
          "script AUDIO named 4 line 14 [14,15]", "thread T1 named 5 line 16 [16,17]",
          "thread T2 named 6 line 18 [18,19]", "thread NOWHERE named 8 line - []"}},
        {"a thread started on the first line comes after the top",
         "create_thread @W\nend_thread\n:W\nend_thread",
         {"main main named 1 line 1 [1,2] starts W:1", "thread W named 1 line 3 [3,4]"}},
        {"labels compare without regard to case; the first definition counts",
         "create_thread @worker\nend_thread\n:WORKER\nend_thread\n:Worker\nwait 0",
         {"main main named 1 line 1 [1,2] starts worker:1", "thread worker named 1 line 3 [3,4]"}},
    });
}

TEST(Outline, ReachedLines) {
    Check({
        {"a jump before comments and then a label ends the flow",
         ":A\njump @C\n// note\n{ block }\n\n:B\nwait 0\n:C\nreturn",
         {"main main named 1 line 1 [1,2,8,9]"}},
        {"a jump before code falls through",
         "jump @A\nwait 0\n:A\nwait 1",
         {"main main named 1 line 1 [1,2,3,4]"}},
        {"a jump inside if ... end falls through to the end",
         "if\n$X == 1\nthen\n  jump @OUT\nend\nwait 0\n:OUT\nend_thread\n:NEXT\nwait 9",
         {"main main named 1 line 1 [1,2,3,4,5,6,7,8]"}},
        {"every terminator, and one on the last line",
         "end_custom_thread\n:A\nreturn\n:B\n"
         "end_thread\n:C\njump @A",
         {"main main named 1 line 1 [1]"}},
        {"gosubs reach labels elsewhere; cycles end",
         ":L\ngosub @SUB\njump @L\n:X\nwait 0\n"
         ":SUB\nwait 1\nreturn\n:Y",
         {"main main named 1 line 1 [1,2,3,6,7,8]"}},
        {"labels on DEFINE and thread-creation lines are not followed; outside labels, once a line",
         "DEFINE SCRIPT S AT @S\ncreate_thread @T\njf @GONE\ngosub @gone @GONE\njump @END\n:S\n"
         "wait 0\n:T\nwait 1\n:END\nend_thread",
         {"main main named 1 line 1 [1,2,3,4,5,10,11] outside GONE:3,gone:4 starts T:2",
          "script S named 1 line 6 [6,7,8,9,10,11]", "thread T named 2 line 8 [8,9,10,11]"}},
        {"a label in a brace comment is no definition",
         "{ index\n:T\n}\ncreate_thread @T\njump @T",
         {"main main named 1 line 1 [1,2,3,4,5] outside T:5 starts T:4",
          "thread T named 4 line - []"}},
    });
}

TEST(Outline, SharedGlobals) {
    Check({
        {"with and without named globals, named from the $",
         "$SHARED = 1\n$PLAYER_CHAR = 0\n$ONLY_MAIN = 1\ns$TEXT = 'A'\ngosub @SUB\n"
         "create_thread @T\ncreate_thread @U\nend_thread\n:T\n$shared += 1\n$PLAYER_CHAR = 1\n"
         "end_thread\n:U\n$TEXT = 2\ngosub @SUB\nend_thread\n:SUB\n$IN_SUB = 0\nreturn",
         {"main main named 1 line 1 [1,2,3,4,5,6,7,8,17,18,19] starts T:6,U:7 shared "
          "$SHARED:T,$TEXT:U,$IN_SUB:U",
          "thread T named 6 line 9 [9,10,11,12] shared $SHARED:main",
          "thread U named 7 line 13 [13,14,15,16,17,18,19] shared $TEXT:main,$IN_SUB:main"}},
    });
}

// The source mixes LF and CR LF, and the extract ends every line with CR LF. :noise is defined but
// no line starts or declares it, so the lookup gives null. A found entry is a pointer into
// outline.entries, valid only as long as the outline.
TEST(Outline, ExtractedTextAndLookup) {
    const SourceText source = JoinSourceLines(
        SplitSourceLines("create_thread @Job\nend_thread\n:noise\nwait 9\n:JOB\nwait 0\r\n"
                         "jump @JOB\n"));
    const ReferenceTables tables = Tables();
    const Outline outline = MakeOutline(
        source, LineOpcodeReader(tables, TextLanguage::Russian, TextEncoding::Utf8), tables);
    // Must be an ASSERT, since the next line dereferences the same lookup.
    ASSERT_NE(FindEntry(outline, "job"), nullptr);
    EXPECT_EQ(ExtractedText(source, *FindEntry(outline, "job")), ":JOB\r\nwait 0\r\njump @JOB\r\n");
    EXPECT_EQ(FindEntry(outline, "MAIN"), &outline.entries[0]);
    EXPECT_EQ(FindEntry(outline, "noise"), nullptr);
    ASSERT_EQ(outline.duplicates.size(), 0U);
}

TEST(Outline, BadInput) {
    EXPECT_EQ(DescribeAll(""), std::vector<std::string>{"main main named 1 line - []"});
    EXPECT_EQ(DescribeAll(std::string_view("wait 0\0:A\njump @A", 17)),
              std::vector<std::string>{"main main named 1 line 1 [1,2]"});
    EXPECT_THROW(DescribeAll("bad 1"), EIncorrectSymbol);
}

} // namespace
} // namespace scrivane
