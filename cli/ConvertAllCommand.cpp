/*
 * Converts each entry point of a whole script into a file of its own and gathers one JSON summary.
 * RunConvertAllCommand loads the source, makes the folder and hands over to ConvertAll, whose Run
 * walks the outline in order. For each entry point the lines it reaches are extracted, a policy is
 * built that names the other files, and the conversion is run and written. A failure travels back
 * as a text, not as an exception, so that it lands in the console line and the summary while the
 * loop goes on. The summary is written last, once every entry point has its outcome.
 */
#include "ConvertAllCommand.h"

#include "AsciiCase.h"
#include "AtomicFile.h"
#include "CliCommon.h"
#include "CliHost.h"
#include "CommonOptions.h"
#include "ConversionRun.h"
#include "ConvertCommand.h"
#include "JsonText.h"
#include "LineOpcodeReader.h"
#include "OutlineFindings.h"
#include "SourceLabels.h"
#include "TextEncoding.h"
#include "ThreadsCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>

namespace scrivane::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFooter = R"(
Every entry point of FILE (see threads --help) is converted as convert --entry converts it and
written into DIR: the top of the file to main.cs, a mission to LABEL.cm, a thread or an
external script to LABEL.cs.
CLEO starts every .cs file of its folder by itself when the game starts, so a thread that another
entry point starts is written as LABEL.s instead, and the line that starts it names that file:
each thread creation is replaced by its CLEO variant naming the started thread's file, and each
mission start by its CLEO variant naming its mission (DEFINE MISSION N AT @L names mission N L).

One line per file is printed. The summary, a JSON array with one object per entry point
  {"label":"T","kind":"thread","file":"T.s","written":true,"error":null,"report":[...]}
with the report entries of its conversion (the whole file's line numbers), is written to
DIR/convert-all.json or the --report file, replaced on every run. A file of an entry point
that exists already is left as it is unless --force is given. An entry point that fails is
reported and the others go on.

Exit status: 0 every entry point written; 1 one or more were not; 2 usage error, or a file that
cannot be read.)";

constexpr std::uint32_t kMissionStart = 0x0417;

// Labels are compared ignoring case. An entry point that starts itself does not count, so a thread
// restarted only by its own code still gets the name of a file that starts by itself.
bool StartedByAnother(const Outline& outline, const EntryPoint& entry) {
    for (const EntryPoint& other : outline.entries) {
        // Entries are told apart by address, so `entry` must be an element of `outline.entries`
        // and not a copy of one.
        if (&other == &entry) {
            continue;
        }
        for (const StartedThread& started : other.starts) {
            if (SameText(started.label, entry.label)) {
                return true;
            }
        }
    }
    return false;
}

// The mission number a mission-start line names: its first word of digits only.
std::string_view MissionNumberOf(std::string_view line) {
    // The loop has no bound of its own: the empty word ends it, with an empty result when no word
    // consists of digits alone. A word such as "12" is taken, while "12a" or "-1" is passed over.
    for (std::size_t i = 0;; ++i) {
        const std::string_view word = LineWord(line, i);
        if (word.empty()) {
            return {};
        }
        if (std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; })) {
            return word;
        }
    }
}

// The number is compared as text, without conversion to an integer. The first mission in outline
// order wins, and null means that no mission has that number.
const EntryPoint* MissionNumbered(const Outline& outline, std::string_view number) {
    for (const EntryPoint& entry : outline.entries) {
        if (entry.kind == EntryKind::Mission && entry.missionNumber == number) {
            return &entry;
        }
    }
    return nullptr;
}

// Holds what all conversions of one command share: the opcode reader, the run's options and the
// file names of the threads. The settings and the whole source are kept by reference and must
// outlive the object. Run fills the summary, so Summary is meaningful only after it.
class ConvertAll {
public:
    ConvertAll(const ConvertAllSettings& settings, const WholeSource& whole)
        : settings_(settings), whole_(whole),
          opcodes_(whole.tables, settings.source.Language(), settings.source.Encoding()),
          options_(MakeRunOptions(settings.type, settings.closeGaps, settings.source)) {
        // The table is complete before the first conversion, because an entry point may start a
        // thread that comes later in the outline. The names come from EntryFileName, as the
        // written files' do, so a replaced thread creation names the file that is really made.
        for (const EntryPoint& entry : whole.outline.entries) {
            if (entry.kind == EntryKind::Thread) {
                threadFiles_.emplace_back(std::string(entry.label),
                                          EntryFileName(whole.outline, entry));
            }
        }
    }

    // Converts every entry point; returns whether all of them were written.
    bool Run() {
        bool all = true;
        summary_ = "[\n";
        for (std::size_t i = 0; i < whole_.outline.entries.size(); ++i) {
            // One stands before `all` on purpose: with the operands swapped, `&&` would skip every
            // entry point after the first failure.
            all = One(whole_.outline.entries[i]) && all;
            // JSON allows no comma after the last element, so with three entries the first two end
            // in a comma and the third does not.
            summary_ += i + 1 < whole_.outline.entries.size() ? ",\n" : "\n";
        }
        summary_ += "]\n";
        return all;
    }

    [[nodiscard]] const std::string& Summary() const { return summary_; }

private:
    // Handles one entry point from its file name to its summary object. `error` decides
    // everything: while it stays empty the entry counts as written, and the two checks before
    // Convert leave both the file and the report untouched.
    bool One(const EntryPoint& entry) {
        const std::string file = EntryFileName(whole_.outline, entry);
        const fs::path path = fs::path(settings_.folder) / file;
        std::string report;
        std::string error;
        // The top of the file may lack a defining line, since it need not have a label; for every
        // other kind a missing line means there is nothing to convert.
        if (!entry.line && entry.kind != EntryKind::Main) {
            error = "no line defines the label, named on line " + std::to_string(entry.namedAt);
        } else if (fs::exists(path) && !settings_.force) {
            error = path.string() + " exists (--force replaces it)";
        } else {
            error = Convert(entry, path, report);
        }
        std::cout << file << ": "
                  << (error.empty() ? std::to_string(entry.reached.size()) + " lines of " +
                                          std::string(entry.label)
                                    : "not written: " + error)
                  << '\n';
        Summarise(entry, file, error, report);
        return error.empty();
    }

    // Converts and writes the entry point; returns what went wrong, or an empty text.
    std::string Convert(const EntryPoint& entry, const fs::path& path, std::string& report) {
        // The extract is a text of its own whose lines count from 1 again. `source` has to live
        // until the run is over, and both the policy and the run must see this same text for their
        // line numbers to agree.
        const SourceText source =
            MakeSourceText(PaddedText(ExtractedText(*whole_.source.text, entry)));
        CliHost host(PolicyFor(source), AppendJsonReportLine, options_.encoding);
        // This must come before RunConversion, because the opening entries enter the report when
        // the run clears it.
        OpenReport(host, options_, whole_.source.look,
                   EntryFindings(whole_.outline, entry, options_.language, options_.encoding),
                   FileLineNumbers(entry));
        try {
            RunConversion(source, options_, whole_.tables, host);
        } catch (const std::exception& e) {
            // The entries made before the error are kept, so the summary shows how far a failed
            // conversion came. Nothing has been written to `path` at this point.
            report = host.Report();
            return DecodeToUtf8(e.what(), options_.encoding);
        }
        report = host.Report();
        // No file was given to the host for streaming, so Result holds the whole text here. The
        // returned text is empty on success, which One reads as written.
        return WriteFileAtomically(path.string(), host.Result());
    }

    // Builds the answers for one extract: every thread creation and mission start is replaced.
    // Thread names come from the shared table, whereas mission names are looked up line by line,
    // since a mission start gives a number and not a label.
    ReplacePolicy PolicyFor(const SourceText& source) const {
        ReplacePolicy policy;
        policy.threadCreate = rcReplace;
        policy.missionStart = rcReplace;
        policy.scriptNames = threadFiles_;
        for (std::size_t i = 0; i < source.LineCount(); ++i) {
            if (opcodes_(source.Line(i)) != kMissionStart) {
                continue;
            }
            // A mission start whose number matches no mission gets no pair. As `hasMissionName`
            // stays false, the host then answers with the name that the question proposes.
            const EntryPoint* mission =
                MissionNumbered(whole_.outline, MissionNumberOf(source.Line(i)));
            if (mission != nullptr) {
                // The key is the line within the extract, counted from 1, not the line of the
                // whole file: a mission start at index 4 is stored as 5, to be compared with the
                // question's own line.
                policy.missionNamesByLine.emplace_back(static_cast<int>(i + 1),
                                                       std::string(mission->label));
            }
        }
        return policy;
    }

    // Appends one object without a separator; Run adds the comma or the line end. Texts pass
    // through AppendJsonText to be escaped, while the kind and the report lines go in as they are.
    void Summarise(const EntryPoint& entry, const std::string& file, const std::string& error,
                   const std::string& report) {
        const TextEncoding encoding = options_.encoding;
        summary_ += R"({"label":")";
        AppendJsonText(summary_, entry.label, encoding);
        summary_ += R"(","kind":")" + std::string(EntryKindName(entry.kind)) + R"(","file":")";
        AppendJsonText(summary_, file, encoding);
        summary_ += R"(","written":)" + std::string(error.empty() ? "true" : "false");
        summary_ += R"(,"error":)";
        if (error.empty()) {
            summary_ += "null";
        } else {
            summary_ += '"';
            AppendJsonText(summary_, error, TextEncoding::Utf8);
            summary_ += '"';
        }
        summary_ += R"(,"report":[)";
        // The report is JSON lines already: one object per line.
        std::string_view lines = report;
        // Joins the lines with commas: "{a}\n{b}\n" becomes "{a},{b}". An empty report leaves an
        // empty array, and a last line without a line end is still taken.
        bool first = true;
        while (!lines.empty()) {
            const auto end = lines.find('\n');
            summary_ += first ? "" : ",";
            summary_ += lines.substr(0, end);
            first = false;
            lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
        }
        summary_ += "]}";
    }

    const ConvertAllSettings& settings_;
    const WholeSource& whole_;
    LineOpcodeReader opcodes_;
    RunOptions options_;
    std::vector<std::pair<std::string, std::string>> threadFiles_;
    std::string summary_;
};

} // namespace

// Names both the written file and the thread's entry in the replacement table, so a change here
// changes the two together. The top of the file takes the last branch, like a thread.
std::string EntryFileName(const Outline& outline, const EntryPoint& entry) {
    const std::string label(entry.label);
    if (entry.kind == EntryKind::Mission) {
        return label + ".cm";
    }
    return label + (StartedByAnother(outline, entry) ? ".s" : ".cs");
}

CLI::App* AddConvertAllCommand(CLI::App& app, ConvertAllSettings& settings) {
    auto* all = app.add_subcommand(
        "convert-all", "Convert every entry point of a whole script into a CLEO script of its own");
    all->footer(kFooter);
    AddSourceOptions(*all, settings.source);
    all->add_option("-d,--directory", settings.folder, "Folder for the files (made if missing)")
        ->required()
        ->type_name("DIR");
    all->add_option("--report", settings.report,
                    "The summary's file (default: convert-all.json in DIR)")
        ->type_name("FILE");
    AddRunOptions(*all, settings.type, settings.closeGaps,
                  "auto: detect a mission by its opcodes; thread or mission: take each as that");
    all->add_flag("--force", settings.force, "Replace files that exist already");
    return all;
}

int RunConvertAllCommand(const ConvertAllSettings& settings) {
    WholeSource whole;
    if (const int code = OpenWholeSource(settings.source, whole); code != kExitOk) {
        return code;
    }
    // A folder that exists already is no error. The error code overload keeps a failure from
    // throwing, so it can be told in a message with the folder's name.
    std::error_code made;
    fs::create_directories(settings.folder, made);
    if (made) {
        PrintError("cannot make the folder '" + settings.folder + "': " + made.message());
        return kExitUsage;
    }
    ConvertAll all(settings, whole);
    const bool written = all.Run();
    const std::string report = settings.report.empty()
                                   ? (fs::path(settings.folder) / "convert-all.json").string()
                                   : settings.report;
    // A summary that cannot be written outranks the outcome of the conversions: the exit code is 2
    // even when some entry points had failed as well.
    if (!WriteOutput(report, all.Summary())) {
        return kExitUsage;
    }
    return written ? kExitOk : kExitRunError;
}

} // namespace scrivane::cli
