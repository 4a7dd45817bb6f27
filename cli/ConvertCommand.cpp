/*
 * Runs one conversion, of a whole source or of a single entry point, and sees its report and
 * result to their places. RunConvertCommand makes the options and the policy, then loads the input
 * itself or leaves that to ConvertEntry; both end in Convert. There a CliHost collects what the
 * run produces, and files that can be replaced as a whole are filled while the run goes on.
 * Control then passes to WriteReportAndResult, or after an error to WriteReport alone. OpenReport
 * and FileLineNumbers also serve the command that converts every entry point.
 */
#include "ConvertCommand.h"

#include "AtomicFile.h"
#include "CliCommon.h"
#include "CliHost.h"
#include "CommonOptions.h"
#include "ConversionRun.h"
#include "EngineErrors.h"
#include "JsonReport.h"
#include "OutlineFindings.h"
#include "ReferenceFileReading.h"
#include "ReferenceTables.h"
#include "SourceLines.h"
#include "SourceLook.h"
#include "TextEncoding.h"
#include "WholeSource.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <future>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

namespace scrivane::cli {
namespace {

constexpr const char* kFooter = R"(
SOURCE is split into lines at CR LF, a lone CR and a lone LF and handed to the run as the
editor would. The result ends every line, the last included, with CR LF; it is written only
when the run succeeds (a file through a temporary file and a rename).

Report: with --report, one JSON object per line and entry,
  {"level":0,"line":12,"message":"..."}   level 0 information, 1 warning, 2 important;
  "line":null when the entry names no source line. UTF-8; message bytes are decoded from
  the run's encoding. The file is also written when the run stops on an error, with the
  entries made so far. Without --report the entries go to standard error as plain lines.

Questions: every thread-creation opcode (004F, 00D7) is answered by --thread-create, with the
script name from --name for its label or, without one, the label and ".cs"; once decided, a
label is not asked about again in the run, as in the window (an empty name asks again).
Every mission start (0417) in a plain thread is answered by --mission-start and --mission-name.

Entry points: with --entry, SOURCE is a whole script and the lines that the entry point
reaches (see threads --help) are converted, as extract and then convert would convert them.
The report begins with what the whole file shows and the run cannot see: each global that other
entry points use too (important: in the CLEO script it becomes a variable of its own) and each
thread the entry point starts (warning: it needs a script of its own). Every line number is a
line of SOURCE.

Exit status: 0 success; 1 the run stopped on an error (its text on standard error, nothing
written to the output), or --entry names no entry point of SOURCE; 2 usage error, or a file that cannot be read or written.)";

// The keys must match the choices that AddConvertCommand allows for the option: MakePolicy looks
// them up with `at`, which throws on a missing key.
const std::map<std::string, ReplaceChoice> kThreadChoices = {
    {"replace", rcReplace}, {"keep", rcKeep}, {"delete", rcDelete}};
// There is no "delete" here, as a mission start can only be replaced or kept.
const std::map<std::string, ReplaceChoice> kMissionChoices = {{"replace", rcReplace},
                                                              {"keep", rcKeep}};

// The values are given by position, so their order must follow the members of SourceOptions.
SourceOptions SourceOptionsOf(const ConvertSettings& settings) {
    return {settings.source, settings.keywords, settings.customVariables, settings.encoding,
            settings.language};
}

// Names typed on the command line are UTF-8; the run wants them in its own encoding.
bool EncodeName(const std::string& utf8, TextEncoding encoding, std::string& out) {
    auto encoded = EncodeFromUtf8(utf8, encoding);
    if (!encoded) {
        PrintError("the name '" + utf8 + "' cannot be written in the run's encoding");
        return false;
    }
    out = std::move(*encoded);
    return true;
}

// Fills `policy` from the command line and stops at the first bad name, after saying why. On false
// the policy may be half filled and must not be used.
bool MakePolicy(const ConvertSettings& settings, TextEncoding encoding, ReplacePolicy& policy) {
    policy.threadCreate = kThreadChoices.at(settings.threadCreate);
    policy.missionStart = kMissionChoices.at(settings.missionStart);
    for (const auto& pair : settings.names) {
        // Only the first equals sign separates: "A=B=C" gives label A and name B=C, and "A=" gives
        // A an empty name.
        const auto equals = pair.find('=');
        if (equals == std::string::npos) {
            PrintError("--name expects LABEL=NAME, got '" + pair + "'");
            return false;
        }
        std::string name;
        if (!EncodeName(pair.substr(equals + 1), encoding, name)) {
            return false;
        }
        // Pairs are kept in the order typed, repeated labels included, because the host lets the
        // last one win. Only the name is encoded; the label stays as typed.
        policy.scriptNames.emplace_back(pair.substr(0, equals), std::move(name));
    }
    // The flag keeps a mission name given as empty apart from one not given at all, for which the
    // host uses the proposed name.
    if (settings.missionName) {
        policy.hasMissionName = true;
        return EncodeName(*settings.missionName, encoding, policy.missionName);
    }
    return true;
}

// `reportFile` is the report's file when it was streamed there.
bool WriteReport(const ConvertSettings& settings, const CliHost& host,
                 AtomicFileWriter* reportFile) {
    // Without --report nothing was streamed, so the host still holds every entry, formatted as
    // plain lines.
    if (settings.report.empty()) {
        std::cerr << host.Report();
        return true;
    }
    if (reportFile == nullptr) {
        // Reached for "-" and for a path written in place. The whole report is still in memory and
        // goes out in one piece.
        return WriteOutput(settings.report, host.Report());
    }
    // Earlier pieces have gone to the file already; Report holds only the rest, which has to be
    // added before Commit.
    reportFile->Write(host.Report());
    const std::string failure = reportFile->Commit();
    if (!failure.empty()) {
        PrintError(failure);
        return false;
    }
    return true;
}

// The report first, then the result. The rest of a result file is written and flushed to
// disk while the report is put in place, the two waits for the disk overlapping; the result
// replaces its file only once the report is in place, and not at all when the report fails,
// as if written after it.
int WriteReportAndResult(const ConvertSettings& settings, const CliHost& host,
                         AtomicFileWriter* reportFile, AtomicFileWriter* resultFile) {
    // Nothing was streamed, so the two are simply written one after the other, and a failed report
    // keeps the result from being written.
    if (resultFile == nullptr) {
        if (!WriteReport(settings, host, reportFile)) {
            return kExitUsage;
        }
        return WriteOutput(settings.output, host.Result()) ? kExitOk : kExitUsage;
    }
    // The task uses the result file and reads the host's result, while this thread only reads the
    // host's report and uses the report file. Neither side may touch the other's file until `get`
    // returns.
    auto flushed = std::async(std::launch::async, [resultFile, &host] {
        resultFile->Write(host.Result());
        resultFile->Flush();
    });
    const bool reported = WriteReport(settings, host, reportFile);
    // Waits for the task before any return and rethrows what it threw. Commit must not run
    // earlier, or it would meet a file still being written.
    flushed.get();
    if (!reported) {
        return kExitUsage;
    }
    // Until this call the target keeps its former content; each return above leaves it so.
    const std::string failure = resultFile->Commit();
    if (!failure.empty()) {
        PrintError(failure);
        return kExitUsage;
    }
    return kExitOk;
}

} // namespace

// Declares the verb and binds its options to `settings`, which must stay alive until parsing is
// done. The values that `settings` holds now become the defaults shown in the help.
CLI::App* AddConvertCommand(CLI::App& app, ConvertSettings& settings) {
    auto* convert =
        app.add_subcommand("convert", "Convert a script thread or mission to a CLEO script");
    convert->footer(kFooter);
    convert->add_option("SOURCE", settings.source, "Script file, or - for standard input")
        ->required()
        ->type_name("FILE");
    convert->add_option("-o,--output", settings.output, "Result file (default: standard output)")
        ->type_name("FILE");
    convert
        ->add_option("--entry", settings.entry,
                     "SOURCE is a whole script: convert the entry point with this label (main "
                     "for the top of the file), as extract and then convert would")
        ->type_name("LABEL");
    AddBuilderFileOptions(*convert, settings.keywords, settings.customVariables);
    AddRunOptions(*convert, settings.type, settings.closeGaps,
                  "auto: detect a mission by its opcodes; thread or mission: take it as that");
    convert
        ->add_option("--report", settings.report,
                     "Write the report to FILE as JSON lines (default: plain lines on standard "
                     "error)")
        ->type_name("FILE");
    AddChoice(*convert, "--encoding", settings.encoding,
              "Encoding of the source and the result bytes", {"windows-1251", "utf-8"});
    AddChoice(*convert, "--language", settings.language,
              "Language of the report and of the run's warning and error texts: ru Russian, "
              "en English",
              {"ru", "en"});
    // These choices and the keys of `kThreadChoices` have to change together, and so do those of
    // --mission-start and `kMissionChoices`.
    AddChoice(*convert, "--thread-create", settings.threadCreate,
              "Answer to every thread-creation question", {"replace", "keep", "delete"});
    convert
        ->add_option("--name", settings.names,
                     "The script name for a thread label (labels compared ignoring case; "
                     "repeatable, the last one for a label wins; NAME may be empty; default: "
                     "the label and \".cs\")")
        ->type_name("LABEL=NAME");
    AddChoice(*convert, "--mission-start", settings.missionStart,
              "Answer to every mission-start question", {"replace", "keep"});
    convert
        ->add_option("--mission-name", settings.missionName,
                     "The mission name for a replaced mission start (default: Mission)")
        ->type_name("NAME");
    return convert;
}

namespace {

// What one run converts, and what its report begins with.
struct ConversionInput {
    // The tables and the source are only referred to, so the caller must keep both alive until
    // Convert returns. The other members are owned and can be moved out.
    const ReferenceTables& tables;
    const SourceText& source;
    SourceLook look = SourceLook::Text; // of the file as a whole
    std::vector<ReportEntry> findings;  // the outline's, for an entry point
    std::vector<int> lineNumbers;       // the file's line behind each line of `source`
};

// Sets up the host, runs the conversion and returns the exit code. The order matters: the opening
// entries and the files are handed to the host before the run, which may send pieces on at once.
int Convert(const ConvertSettings& settings, const RunOptions& options, ReplacePolicy policy,
            ConversionInput input) {
    // The format is fixed here by whether --report was given; "--report -" therefore prints JSON
    // lines on standard output, not plain ones on standard error.
    CliHost host(std::move(policy),
                 settings.report.empty() ? AppendReadableReportLine : AppendJsonReportLine,
                 options.encoding);
    // The run goes on: the command line asks nobody, but says what looks wrong.
    WarnAboutLook(input.look, options.language);
    OpenReport(host, options, input.look, std::move(input.findings), std::move(input.lineNumbers));
    // Report and result files are written while the run goes on, so that the disk has most of
    // them by the end. A failed run leaves its partial result file unused.
    // A device, pipe or inherited stream gets its text only at the end, as standard output
    // does: it cannot be kept as it was when the run fails.
    std::optional<AtomicFileWriter> reportFile;
    if (!settings.report.empty() && !ToStandardOutput(settings.report) &&
        !WrittenInPlace(settings.report)) {
        // The host keeps a pointer to the writer inside the optional, so the optional must not be
        // filled anew or reset while the host is in use.
        host.StreamReportTo(reportFile.emplace(settings.report));
    }
    std::optional<AtomicFileWriter> resultFile;
    if (!ToStandardOutput(settings.output) && !WrittenInPlace(settings.output)) {
        host.StreamResultTo(resultFile.emplace(settings.output));
    }
    // Null tells WriteReport that nothing was streamed and that the host holds the whole report.
    AtomicFileWriter* const reportStream = reportFile ? &*reportFile : nullptr;
    try {
        RunConversion(input.source, options, input.tables, host);
    } catch (const std::exception& error) {
        // The report is written even for a failed run, with the entries made so far. The result
        // file is not committed on this path, so its target stays as it was.
        const bool reported = WriteReport(settings, host, reportStream);
        PrintError(DecodeToUtf8(error.what(), options.encoding));
        // A report that cannot be written outranks the run's error: exit code 2 instead of 1.
        return reported ? kExitRunError : kExitUsage;
    }
    return WriteReportAndResult(settings, host, reportStream, resultFile ? &*resultFile : nullptr);
}

// One entry point of the whole file: its extracted text converted, with the file's lines.
int ConvertEntry(const ConvertSettings& settings, const RunOptions& options, ReplacePolicy policy) {
    // `whole` owns the text and the outline that `entry` points into, and the tables that the run
    // uses, so it stays in scope until Convert returns.
    WholeSource whole;
    if (const int code = LoadWholeSource(SourceOptionsOf(settings), whole); code != kExitOk) {
        return code;
    }
    const EntryPoint* entry = EntryNamed(whole, settings.source, settings.entry);
    if (entry == nullptr) {
        return kExitRunError;
    }
    // The run sees only the extracted lines, numbered from 1. FileLineNumbers below supplies the
    // way back to the file's numbers and must be made from the same entry point.
    const SourceText source = MakeSourceText(PaddedText(ExtractedText(*whole.source.text, *entry)));
    ConversionInput input{whole.tables, source, whole.source.look,
                          EntryFindings(whole.outline, *entry, options.language, options.encoding),
                          FileLineNumbers(*entry)};
    return Convert(settings, options, std::move(policy), std::move(input));
}

} // namespace

// Prepares the start of the report: first the warning about the source's look, if there is one,
// then the findings in their given order. Call it before the run, since the host adds these
// entries when the run clears the report.
void OpenReport(CliHost& host, const RunOptions& options, SourceLook look,
                std::vector<ReportEntry> findings, std::vector<int> lineNumbers) {
    if (look != SourceLook::Text) {
        host.OpenReportWith({SourceLookMessage(look, options.encoding, options.language),
                             ReportLevel::Warning, kNoLine});
    }
    // Findings are not renumbered later, so they must carry line numbers of the whole file.
    for (ReportEntry& finding : findings) {
        host.OpenReportWith(std::move(finding));
    }
    host.NumberLinesBy(std::move(lineNumbers));
}

std::vector<int> FileLineNumbers(const EntryPoint& entry) {
    std::vector<int> lines;
    lines.reserve(entry.reached.size());
    for (const std::size_t line : entry.reached) {
        lines.push_back(static_cast<int>(line + 1));
    }
    return lines;
}

int RunConvertCommand(const ConvertSettings& settings) {
    const RunOptions options =
        MakeRunOptions(settings.type, settings.closeGaps, SourceOptionsOf(settings));
    ReplacePolicy policy;
    // Done before any file is read, so that a malformed --name or a name that cannot be encoded
    // ends the command early.
    if (!MakePolicy(settings, options.encoding, policy)) {
        return kExitUsage;
    }
    if (!settings.entry.empty()) {
        return ConvertEntry(settings, options, std::move(policy));
    }
    const SourceOptions sourceOptions = SourceOptionsOf(settings);
    ReferenceTables tables;
    RunSource source;
    // The source is read only once the builder's files are loaded; a failure of either ends with
    // exit code 2.
    if (!LoadBuilderFiles(sourceOptions, tables) ||
        !ReadRunSource(settings.source, options.encoding, source)) {
        return kExitUsage;
    }
    // The two empty lists stand for no findings and no renumbering: the run's lines are the file's
    // own here.
    return Convert(settings, options, std::move(policy),
                   {tables, *source.text, source.look, {}, {}});
}

} // namespace scrivane::cli
