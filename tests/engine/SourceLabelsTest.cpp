// The label rules shared by the run's finding and the outline of a whole source.
#include "SourceLabels.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace scrivane::test {
namespace {

// What a scan found, in a form that gtest can compare and print.
struct Scanned {
    std::vector<std::string> definitions; // per line
    std::vector<std::string> references;  // "LINE:NAME", lines from 1
};

// Joins the text into one source as a run would see it, scans it, and copies the names into
// strings of their own, so that the outcome outlives the source they were read from.
Scanned Scan(std::string_view text) {
    const SourceText source = JoinSourceLines(SplitSourceLines(text));
    const SourceLabels labels = ScanSourceLabels(source);
    Scanned out;
    for (const std::string_view name : labels.definitions) {
        out.definitions.emplace_back(name);
    }
    for (const LabelReference& r : labels.references) {
        // The scan counts lines from 0, the expected values from 1.
        out.references.push_back(std::to_string(r.line + 1) + ":" + std::string(r.name));
    }
    return out;
}

TEST(SourceLabels, DefinitionsAndReferences) {
    // The definitions hold one entry per line, empty where the line defines nothing, so their
    // number also checks how the text was split: the final LF of the last case adds a fifth, empty
    // line. A line that begins inside a brace comment defines nothing even if the comment closes
    // on it, which is why ":B" behind the brace is passed over. For a reference, what stands
    // before the "@" decides: after a letter or digit, as in #TW@T_CAFE or 0@, it is none.
    const struct {
        const char* what;
        std::string_view text;
        std::vector<std::string> definitions;
        std::vector<std::string> references;
    } cases[] = {
        {"plain, blank-led and TAB-led definitions",
         ":A\n  :B\n\t:C_1\n{x}\t:D",
         {"A", "B", "C_1", "D"},
         {}},
        {"a colon without a name character", ":\n: A\n:(", {"", "", ""}, {}},
        {"a definition after code is none", "wait 0 :A", {""}, {}},
        {"a brace comment opened on an earlier line hides definitions",
         "{ index\n:HIDDEN @HIDDEN\n}\n:SHOWN",
         {"", "", "", "SHOWN"},
         {}},
        {"a brace comment closed on the line itself does not", "{a} :A {b\n}:B", {"A", ""}, {}},
        {"references of jumps, gosubs and thread creation",
         "jump @A\ngosub @b_2\n004F: create_thread @T 1 @U",
         {"", "", ""},
         {"1:A", "2:b_2", "3:T", "3:U"}},
        {"no reference in a model name, a string, a comment or a local",
         "#TW@T_CAFE 'x @S' 0@\n"
         "// @C\n{ @D }",
         {"", "", ""},
         {}},
        {"a reference after a blank, a bracket or a comma",
         "x(@A,@B) @C",
         {""},
         {"1:A", "1:B", "1:C"}},
        {"line ends of every kind",
         "jump @A\r:A\rjump @B\r\n:B\n",
         {"", "A", "", "B", ""},
         {"1:A", "3:B"}},
    };
    for (const auto& c : cases) {
        const Scanned s = Scan(c.text);
        EXPECT_EQ(s.definitions, c.definitions) << c.what;
        EXPECT_EQ(s.references, c.references) << c.what;
    }
}

TEST(SourceLabels, WordsAndDefineLines) {
    // Words count from 0, so DEFINE itself is word 0.
    EXPECT_EQ(LineWord("DEFINE MISSION 3 AT @M", 1), "MISSION");
    // A brace comment parts words just as a blank does: {x} ends "script" and NAME becomes word 2.
    EXPECT_EQ(LineWord("\t{c}define\tscript{x}NAME AT @S", 2), "NAME");
    // Asking for a word beyond the last one gives an empty text, not an error.
    EXPECT_EQ(LineWord("DEFINE", 1), "");
    EXPECT_TRUE(IsDefineLine("  define MISSIONS 2"));
    EXPECT_TRUE(IsDefineLine("{a} DeFiNe SCRIPT X AT @X"));
    // The whole first word must match, not just its beginning.
    EXPECT_FALSE(IsDefineLine("DEFINED 1"));
    EXPECT_FALSE(IsDefineLine("jump @DEFINE"));
}

// The run's two findings about labels, with the lines they name.
TEST(SourceLabels, RunFindings) {
    ReferenceTables tables;
    tables.LoadKeywords("004F=create_thread\n00D7=create_thread_wb\n0002=jump\n0050=gosub");
    // The leading number is the numeric value of the entry's level: 2 for a label that is defined
    // nowhere, 1 for the remark about a script's extension. Labels on thread-creation and DEFINE
    // lines are exempt from the first, so @NOWHERE brings no entry at all.
    const struct {
        const char* what;
        std::string_view source;
        std::vector<std::string> findings; // "LEVEL LINE MESSAGE-START"
    } cases[] = {
        {"a reference to a label defined nowhere",
         ":A\njump @A\ngosub @Missing",
         {"2 3 Метка @Missing нигде"}},
        {"a label defined in another letter case", ":loop\njump @LOOP", {}},
        {"only in a brace comment", "{\n:GONE\n}\njump @GONE", {"2 4 Метка @GONE нигде"}},
        {"on thread-creation and DEFINE lines none",
         "DEFINE MISSION 0 AT @NOWHERE\ncreate_thread_wb @T2\n004F: create_thread @X",
         {"1 2 Скрипт T2.cs с", "1 3 Скрипт X.cs с"}},
        {"a replaced thread named .cs",
         ":A\n004F: create_thread @A",
         {"1 2 Скрипт A.cs с расширением .cs CLEO"}},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        // No answers are queued, so each thread question is answered with a replacement under the
        // proposed name, and @A becomes A.cs.
        Convert(host, c.source, {}, tables);
        std::vector<std::string> findings;
        for (const ReportEntry& e : host.report) {
            // The phase and variable messages are information and would drown the findings.
            if (e.level != ReportLevel::Information) {
                const std::string head =
                    std::to_string(static_cast<int>(e.level)) + " " + std::to_string(e.line) + " ";
                findings.push_back(head + e.message);
            }
        }
        // Stops here on a difference, since the loop below indexes both lists; an unexpected extra
        // finding fails as well.
        ASSERT_EQ(findings.size(), c.findings.size()) << c.what;
        for (std::size_t i = 0; i < findings.size(); ++i) {
            // Only the start is compared, which leaves the rest of the wording free to change.
            EXPECT_TRUE(findings[i].starts_with(c.findings[i])) << c.what << ": " << findings[i];
        }
    }
}

// The references' finding stands between phase 1 and phase 2.
TEST(SourceLabels, UndefinedLabelsAfterTheTokenWalk) {
    RecordingHost host;
    Convert(host, "$X = 1\njump @NONE");
    // Entry 0 is the message that opens the scan; the three after it are read by index, so there
    // must be at least four.
    ASSERT_GE(host.report.size(), 4U);
    EXPECT_EQ(host.report[1].message, "  Обнаружена глобальная переменная $X с размером 1");
    EXPECT_EQ(host.report[2].message,
              "Метка @NONE нигде в исходном коде не определена: SB не скомпилирует скрипт");
    EXPECT_EQ(host.report[2].line, 2);
    EXPECT_TRUE(host.report[3].message.starts_with("Сканирование на предмет таймеров"));
}

} // namespace
} // namespace scrivane::test
