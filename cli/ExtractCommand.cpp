/*
 * Declares the extract verb, whose options parse straight into the caller's settings, and runs it
 * in three steps, opening the source, finding the entry point and writing its text, where the
 * first step that fails decides the exit code.
 */
#include "ExtractCommand.h"

#include "CliCommon.h"

#include <CLI/CLI.hpp>

namespace scrivane::cli {

// CLI11 binds the options to the fields of `settings` by reference, so the object must outlive the
// parsing of `app`.
CLI::App* AddExtractCommand(CLI::App& app, ExtractSettings& settings) {
    auto* extract = app.add_subcommand(
        "extract", "Write one entry point of a whole script with every line it reaches");
    extract->footer("\nEvery line the entry point reaches (see threads --help) is written as it "
                    "stands, in the file's\norder, each followed by CR LF.\n\nExit status: 0 "
                    "success; 1 no such entry point, or no line defines its label; 2 usage\n"
                    "error, or a file that cannot be read or written.");
    AddSourceOptions(*extract, settings.source);
    extract
        ->add_option("--entry", settings.entry,
                     "The entry point's label (case ignored); main for the top of the file")
        ->required()
        ->type_name("LABEL");
    extract->add_option("-o,--output", settings.output, "Output file (default: standard output)")
        ->type_name("FILE");
    return extract;
}

int RunExtractCommand(const ExtractSettings& settings) {
    WholeSource whole;
    if (const int code = OpenWholeSource(settings.source, whole); code != kExitOk) {
        return code;
    }
    const EntryPoint* entry = EntryNamed(whole, settings.source.source, settings.entry);
    // An unknown label ends the run before WriteOutput is called, so it never gets as far as
    // touching the output.
    if (entry == nullptr) {
        return kExitRunError;
    }
    return WriteOutput(settings.output, ExtractedText(*whole.source.text, *entry)) ? kExitOk
                                                                                   : kExitUsage;
}

} // namespace scrivane::cli
