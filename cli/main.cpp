// scrivane-cli: the command-line front end over the lexer and the conversion engine.
#include "CliCommon.h"
#include "ConvertAllCommand.h"
#include "ConvertCommand.h"
#include "ExtractCommand.h"
#include "StandardStreams.h"
#include "ThreadsCommand.h"
#include "TokensCommand.h"
#include "Version.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

namespace {

// Declares the verbs, parses the arguments and runs the verb that was given. Parse errors are
// turned into exit codes here; other exceptions go on to main.
int Run(int argc, char** argv) {
    using namespace scrivane::cli;
    CLI::App app{"Scrivane command line: script tokens, thread-to-CLEO conversion and the entry "
                 "points of a whole script"};
    app.set_version_flag("--version", std::string("scrivane-cli ") + scrivane::kVersion);
    // Exactly one verb is required, so the parsed() checks below can be tried one after another.
    app.require_subcommand(1);

    // CLI11 keeps references to these variables and fills them during app.parse, so they must live
    // until the parse is done.
    std::string tokensSource;
    bool byLines = false;
    auto* tokens = app.add_subcommand(
        "tokens", "Print the lexer's tokens of SOURCE (POS, KIND, VARKIND, TEXT per line)");
    tokens->add_option("SOURCE", tokensSource, "Script file, or - for standard input")->required();
    tokens->add_flag("--lines", byLines,
                     "Editor mode: scan line by line, carry the range, print each line's range");

    ConvertSettings convertSettings;
    auto* convert = AddConvertCommand(app, convertSettings);
    ThreadsSettings threadsSettings;
    auto* threads = AddThreadsCommand(app, threadsSettings);
    ExtractSettings extractSettings;
    auto* extract = AddExtractCommand(app, extractSettings);
    ConvertAllSettings convertAllSettings;
    auto* convertAll = AddConvertAllCommand(app, convertAllSettings);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        // app.exit prints the help, version or error text. A request for help or the version
        // carries exit code 0 and stays 0; the library's other codes all become kExitUsage, so
        // callers never see its own numbering.
        return e.get_exit_code() == 0 ? 0 : (code == 0 ? 0 : kExitUsage);
    }

    if (tokens->parsed()) {
        scrivane::PaddedText bytes;
        if (!ReadSource(tokensSource, bytes)) {
            return kExitUsage;
        }
        // Lets std::cout buffer on its own, which matters with a line for each token. From here
        // on, output through C stdio would no longer keep its order with std::cout.
        std::ios::sync_with_stdio(false);
        if (byLines) {
            PrintLineTokens(bytes.View(), std::cout);
        } else {
            PrintWholeTextTokens(bytes.View(), std::cout);
        }
        std::cout.flush();
        return kExitOk;
    }
    if (convert->parsed()) {
        return RunConvertCommand(convertSettings);
    }
    if (threads->parsed()) {
        return RunThreadsCommand(threadsSettings);
    }
    if (extract->parsed()) {
        return RunExtractCommand(extractSettings);
    }
    if (convertAll->parsed()) {
        return RunConvertAllCommand(convertAllSettings);
    }
    return kExitOk;
}

} // namespace

int main(int argc, char** argv) {
    // Called before Run, so that it takes effect before a verb reads or writes anything.
    scrivane::cli::UseBinaryStandardStreams();
    // Anything that escapes a verb (out of memory, say) still ends with a message and a code.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "scrivane-cli: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "scrivane-cli: unexpected error\n";
    }
    // Reached from both handlers alone, since the try block returns when nothing is thrown.
    return scrivane::cli::kExitRunError;
}
