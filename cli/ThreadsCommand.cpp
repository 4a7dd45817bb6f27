/*
 * Prints the outline of a whole script as an aligned table or as a JSON array. RunThreadsCommand
 * opens the source, sends the findings on duplicate labels to standard error and then writes the
 * listing to standard output, so a program reading the JSON gets no warnings mixed in. The JSON is
 * put together by hand in one string, entry by entry, while the table needs all its rows before it
 * can set a column's width.
 */
#include "ThreadsCommand.h"

#include "CliCommon.h"
#include "JsonReport.h"
#include "JsonText.h"
#include "OutlineFindings.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <iostream>

namespace scrivane::cli {
namespace {

// Users read the JSON keys, the table's columns and the exit codes here, so this text has to
// change along with AppendEntry, PrintTable and RunThreadsCommand.
constexpr const char* kFooter = R"(
An entry point is the top of the file ("main"), each mission and external script of a DEFINE
MISSION or DEFINE SCRIPT line, and each thread that a create_thread line (004F, 00D7) starts,
at its label; each label once, in the order of the line naming it. An entry point reaches the
lines from its label on, falling through to the next line except after a jump, a thread or
mission end or a return that stands right before a label, and the lines of every label those
lines jump or gosub to. The table's columns: KIND, LABEL, LINE (its label's line), LINES (lines
reached), OUTSIDE (references to labels that no line defines), STARTS (threads it starts) and
SHARED (globals that other entry points use too).

With --json, one array of objects:
  {"kind":"thread","label":"T","named_at":5,"line":12,"lines":40,
   "outside":[{"label":"X","line":14}],"starts":["U"],
   "shared_globals":[{"name":"$G","with":["main","U"]}]}
"line" is null when no line defines the label. A label defined twice is said on standard
error; the first definition counts.

Exit status: 0 success; 1 a command word of keywords.txt has an opcode that is not hexadecimal;
2 usage error, or a file that cannot be read.)";

// For text that comes from the script, which needs decoding and escaping; the fixed keys and the
// kind names are appended as they are.
void AppendString(std::string& out, std::string_view text, TextEncoding encoding) {
    out += '"';
    AppendJsonText(out, text, encoding);
    out += '"';
}

// `append` writes one item to the same `out`, and the commas are placed here, before each item but
// the first. An empty list thus gives [], and an item may itself call AppendArray, as the shared
// globals do for their "with" list.
template <typename Item, typename Append>
void AppendArray(std::string& out, const std::vector<Item>& items, Append append) {
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        append(items[i]);
    }
    out += ']';
}

void AppendEntry(std::string& out, const Outline& outline, const EntryPoint& e,
                 TextEncoding encoding) {
    out += R"({"kind":")";
    out += EntryKindName(e.kind);
    out += R"(","label":)";
    AppendString(out, e.label, encoding);
    out += R"(,"named_at":)" + std::to_string(e.namedAt);
    out += R"(,"line":)" + (e.line ? std::to_string(*e.line) : std::string("null"));
    out += R"(,"lines":)" + std::to_string(e.reached.size());
    out += R"(,"outside":)";
    AppendArray(out, e.outside, [&](const OutsideLabel& o) {
        out += R"({"label":)";
        AppendString(out, o.label, encoding);
        out += R"(,"line":)" + std::to_string(o.line) + "}";
    });
    out += R"(,"starts":)";
    AppendArray(out, e.starts,
                [&](const StartedThread& t) { AppendString(out, t.label, encoding); });
    out += R"(,"shared_globals":)";
    AppendArray(out, e.sharedGlobals, [&](const SharedGlobal& g) {
        out += R"({"name":)";
        AppendString(out, g.name, encoding);
        out += R"(,"with":)";
        // `with` holds positions in outline.entries rather than labels: 0 and 2 print the labels
        // of the first and third entries. `e` must therefore belong to this very outline, with its
        // entries still in the same order.
        AppendArray(out, g.with, [&](std::size_t other) {
            AppendString(out, outline.entries[other].label, encoding);
        });
        out += '}';
    });
    out += '}';
}

using Row = std::array<std::string, 7>;

// The cells follow the order of the heading row in PrintTable, which also aligns them by position.
// The last three are counts of what the JSON form lists item by item.
Row RowOf(const EntryPoint& e) {
    return {EntryKindName(e.kind),
            std::string(e.label),
            e.line ? std::to_string(*e.line) : "-",
            std::to_string(e.reached.size()),
            std::to_string(e.outside.size()),
            std::to_string(e.starts.size()),
            std::to_string(e.sharedGlobals.size())};
}

void PrintTable(const Outline& outline, std::ostream& out) {
    std::vector<Row> rows = {{"KIND", "LABEL", "LINE", "LINES", "OUTSIDE", "STARTS", "SHARED"}};
    for (const EntryPoint& e : outline.entries) {
        rows.push_back(RowOf(e));
    }
    Row widths;
    // Only the length of each string in `widths` matters. The heading row is measured too, so the
    // width is the maximum over every row printed and the subtraction below cannot wrap. With 7
    // and 1204 under LINES the heading sets the width to 5, and 7 gets four spaces before it.
    for (std::size_t c = 0; c < widths.size(); ++c) {
        std::size_t width = 0;
        for (const Row& row : rows) {
            width = std::max(width, row[c].size());
        }
        widths[c] = std::string(width, ' ');
    }
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Names stand to the left, numbers to the right.
            const std::string pad(widths[c].size() - row[c].size(), ' ');
            line += c < 2 ? row[c] + pad : pad + row[c];
            line += c + 1 < row.size() ? "  " : "";
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        out << line << '\n';
    }
}

void WarnAboutDuplicates(const Outline& outline, const SourceOptions& options) {
    std::string text;
    for (const DuplicateLabel& d : outline.duplicates) {
        // The message is decoded with the encoding that DuplicateFinding was given, so both calls
        // must be passed the same one.
        AppendReadableReportLine(text, DuplicateFinding(d, options.Language(), options.Encoding()),
                                 options.Encoding());
    }
    std::cerr << text;
}

} // namespace

// The kind's value indexes the table unchecked, so the names must stand in the order of EntryKind
// and a new kind needs its name here.
const char* EntryKindName(EntryKind kind) {
    static constexpr std::array<const char*, 4> kNames = {"main", "thread", "mission", "script"};
    return kNames[static_cast<std::size_t>(kind)];
}

void PrintOutlineJson(const Outline& outline, TextEncoding encoding, std::ostream& out) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < outline.entries.size(); ++i) {
        AppendEntry(text, outline, outline.entries[i], encoding);
        // The comma goes before the line break, so each entry keeps a line of its own, and the
        // last one gets the break alone. An outline with no entries still gives a valid empty
        // array.
        text += i + 1 < outline.entries.size() ? ",\n" : "\n";
    }
    text += "]\n";
    out << text;
}

CLI::App* AddThreadsCommand(CLI::App& app, ThreadsSettings& settings) {
    auto* threads = app.add_subcommand(
        "threads", "List the entry points of a whole script: the top, its threads and missions");
    threads->footer(kFooter);
    AddSourceOptions(*threads, settings.source);
    threads->add_flag("--json", settings.json, "Print a JSON array instead of a table");
    return threads;
}

int RunThreadsCommand(const ThreadsSettings& settings) {
    WholeSource whole;
    if (const int code = OpenWholeSource(settings.source, whole); code != kExitOk) {
        return code;
    }
    // Duplicates are only reported: they do not change the exit code or hold back the listing.
    WarnAboutDuplicates(whole.outline, settings.source);
    if (settings.json) {
        PrintOutlineJson(whole.outline, settings.source.Encoding(), std::cout);
    } else {
        PrintTable(whole.outline, std::cout);
    }
    // A failed write may show only when buffered output is pushed out, so the flush has to come
    // before the stream's state is turned into the exit code.
    std::cout.flush();
    return std::cout ? kExitOk : kExitUsage;
}

} // namespace scrivane::cli
