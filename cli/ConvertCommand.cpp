#include "ConvertCommand.h"

#include "AtomicFile.h"
#include "CliCommon.h"
#include "CliHost.h"
#include "ConversionRun.h"
#include "EngineErrors.h"
#include "JsonReport.h"
#include "ReferenceFileReading.h"
#include "ReferenceTables.h"
#include "SourceLines.h"
#include "SourceLook.h"
#include "TextEncoding.h"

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

Exit status: 0 success; 1 the run stopped on an error (its text on standard error, nothing
written to the output); 2 usage error, or a file that cannot be read or written.)";

const std::map<std::string, ReplaceChoice> kThreadChoices = {
    {"replace", rcReplace}, {"keep", rcKeep}, {"delete", rcDelete}};
const std::map<std::string, ReplaceChoice> kMissionChoices = {{"replace", rcReplace},
                                                              {"keep", rcKeep}};
const std::map<std::string, TextEncoding> kEncodings = {{"windows-1251", TextEncoding::Windows1251},
                                                        {"utf-8", TextEncoding::Utf8}};
const std::map<std::string, TextLanguage> kLanguages = {{"ru", TextLanguage::Russian},
                                                        {"en", TextLanguage::English}};

void PrintError(const std::string& text) {
    std::cerr << "scrivane-cli: " << text << '\n';
}

RunOptions MakeRunOptions(const ConvertSettings& settings) {
    RunOptions options;
    options.autoDetect = settings.type == "auto";
    options.scriptType = settings.type == "mission" ? ScriptType::Mission : ScriptType::Thread;
    options.closeGaps = settings.closeGaps;
    options.encoding = kEncodings.at(settings.encoding);
    options.language = kLanguages.at(settings.language);
    return options;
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

bool MakePolicy(const ConvertSettings& settings, TextEncoding encoding, ReplacePolicy& policy) {
    policy.threadCreate = kThreadChoices.at(settings.threadCreate);
    policy.missionStart = kMissionChoices.at(settings.missionStart);
    for (const auto& pair : settings.names) {
        const auto equals = pair.find('=');
        if (equals == std::string::npos) {
            PrintError("--name expects LABEL=NAME, got '" + pair + "'");
            return false;
        }
        std::string name;
        if (!EncodeName(pair.substr(equals + 1), encoding, name)) {
            return false;
        }
        policy.scriptNames.emplace_back(pair.substr(0, equals), std::move(name));
    }
    if (settings.missionName) {
        policy.hasMissionName = true;
        return EncodeName(*settings.missionName, encoding, policy.missionName);
    }
    return true;
}

bool ToStandardOutput(const std::string& path) {
    return path.empty() || path == "-";
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    if (ToStandardOutput(path)) {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
        if (!std::cout) {
            PrintError("cannot write to standard output");
            return false;
        }
        return true;
    }
    const std::string failure = WriteFileAtomically(path, bytes);
    if (!failure.empty()) {
        PrintError(failure);
        return false;
    }
    return true;
}

// `reportFile` is the report's file when it was streamed there.
bool WriteReport(const ConvertSettings& settings, const CliHost& host,
                 AtomicFileWriter* reportFile) {
    if (settings.report.empty()) {
        std::cerr << host.Report();
        return true;
    }
    if (reportFile == nullptr) {
        return WriteBytes(settings.report, host.Report());
    }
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
    if (resultFile == nullptr) {
        if (!WriteReport(settings, host, reportFile)) {
            return kExitUsage;
        }
        return WriteBytes(settings.output, host.Result()) ? kExitOk : kExitUsage;
    }
    auto flushed = std::async(std::launch::async, [resultFile, &host] {
        resultFile->Write(host.Result());
        resultFile->Flush();
    });
    const bool reported = WriteReport(settings, host, reportFile);
    flushed.get();
    if (!reported) {
        return kExitUsage;
    }
    const std::string failure = resultFile->Commit();
    if (!failure.empty()) {
        PrintError(failure);
        return kExitUsage;
    }
    return kExitOk;
}

// An option whose value must be one of `choices`; the help shows its default.
void AddChoice(CLI::App& command, const std::string& name, std::string& value,
               const std::string& help, std::vector<std::string> choices) {
    command.add_option(name, value, help)
        ->check(CLI::IsMember(std::move(choices)))
        ->capture_default_str();
}

} // namespace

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
        ->add_option("--keywords", settings.keywords,
                     "The script builder's keywords.txt (default: in the working directory)")
        ->type_name("FILE")
        ->capture_default_str();
    convert
        ->add_option("--custom-variables", settings.customVariables,
                     "The script builder's CustomVariables.ini (default: in the working "
                     "directory)")
        ->type_name("FILE")
        ->capture_default_str();
    AddChoice(*convert, "--type", settings.type,
              "auto: detect a mission by its opcodes; thread or mission: take it as that",
              {"auto", "thread", "mission"});
    convert->add_flag("--close-gaps", settings.closeGaps,
                      "Renumber the local variables without gaps");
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

int RunConvertCommand(const ConvertSettings& settings) {
    const RunOptions options = MakeRunOptions(settings);
    ReplacePolicy policy;
    if (!MakePolicy(settings, options.encoding, policy)) {
        return kExitUsage;
    }
    ReferenceTables tables;
    const std::vector<ReferenceFileFailure> failures = LoadReferenceFiles(
        tables, ReadReferenceFile(settings.customVariables), ReadReferenceFile(settings.keywords));
    if (!failures.empty()) {
        PrintError(failures.front().message);
        return kExitUsage;
    }
    PaddedText bytes;
    if (!ReadSource(settings.source, bytes)) {
        return kExitUsage;
    }
    // A UTF-8 byte-order mark marks the encoding and is not text: the window leaves it out too.
    if (options.encoding == TextEncoding::Utf8 && bytes.View().starts_with("\xEF\xBB\xBF")) {
        bytes.ErasePrefix(3);
    }
    const SourceLook look = LookOfSource(bytes.View());
    const SourceText source = MakeSourceText(std::move(bytes));

    CliHost host(std::move(policy),
                 settings.report.empty() ? AppendReadableReportLine : AppendJsonReportLine,
                 options.encoding);
    // The run goes on: the command line asks nobody, but says what looks wrong.
    if (look != SourceLook::Text) {
        std::cerr << "scrivane-cli: warning: "
                  << SourceLookMessage(look, TextEncoding::Utf8, options.language) << '\n';
        host.OpenReportWith({SourceLookMessage(look, options.encoding, options.language),
                             ReportLevel::Warning, kNoLine});
    }
    // Report and result files are written while the run goes on, so that the disk has most of
    // them by the end. A failed run leaves its partial result file unused.
    // A device, pipe or inherited stream gets its text only at the end, as standard output
    // does: it cannot be kept as it was when the run fails.
    std::optional<AtomicFileWriter> reportFile;
    if (!settings.report.empty() && !ToStandardOutput(settings.report) &&
        !WrittenInPlace(settings.report)) {
        host.StreamReportTo(reportFile.emplace(settings.report));
    }
    std::optional<AtomicFileWriter> resultFile;
    if (!ToStandardOutput(settings.output) && !WrittenInPlace(settings.output)) {
        host.StreamResultTo(resultFile.emplace(settings.output));
    }
    AtomicFileWriter* const reportStream = reportFile ? &*reportFile : nullptr;
    try {
        RunConversion(source, options, tables, host);
    } catch (const std::exception& error) {
        const bool reported = WriteReport(settings, host, reportStream);
        PrintError(DecodeToUtf8(error.what(), options.encoding));
        return reported ? kExitRunError : kExitUsage;
    }
    return WriteReportAndResult(settings, host, reportStream, resultFile ? &*resultFile : nullptr);
}

} // namespace scrivane::cli
