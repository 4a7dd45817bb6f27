// What the verbs that look at a whole source share: the builder's files, the source as a run
// takes it, and its outline.
#pragma once

#include "ConversionHost.h"
#include "Outline.h"
#include "ReferenceTables.h"
#include "SourceLines.h"
#include "SourceLook.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace scrivane::cli {

// The options as typed; the choices are checked when they are declared.
struct SourceOptions {
    std::string source;
    std::string keywords = "keywords.txt";
    std::string customVariables = "CustomVariables.ini";
    std::string encoding = "windows-1251";
    std::string language = "ru";

    [[nodiscard]] TextEncoding Encoding() const;
    [[nodiscard]] TextLanguage Language() const;
};

// FILE, --keywords, --custom-variables, --encoding and --language, as `convert` has them.
void AddSourceOptions(CLI::App& command, SourceOptions& options);

// Loads the builder's two files; a file that cannot be read is said on standard error.
bool LoadBuilderFiles(const SourceOptions& options, ReferenceTables& tables);

// The source's lines as a run takes them (a UTF-8 byte-order mark is dropped), and how it looks.
struct RunSource {
    SourceLook look = SourceLook::Text;
    std::optional<SourceText> text;
};
bool ReadRunSource(const std::string& path, TextEncoding encoding, RunSource& source);

// Says on standard error that the source looks wrong, as `convert` does.
void WarnAboutLook(SourceLook look, TextLanguage language);

// A whole source with its outline. The outline's names point into the text.
struct WholeSource {
    ReferenceTables tables;
    RunSource source;
    Outline outline;
};

// Reads everything and makes the outline; returns the exit code when it fails (after saying
// why on standard error), otherwise kExitOk.
int LoadWholeSource(const SourceOptions& options, WholeSource& whole);

// LoadWholeSource, then the warning that the source looks wrong: how the verbs that show the
// outline begin.
int OpenWholeSource(const SourceOptions& options, WholeSource& whole);

// The entry point that `label` names, or null after saying on standard error which file has no
// such entry point (or no line defining it).
const EntryPoint* EntryNamed(const WholeSource& whole, const std::string& file,
                             const std::string& label);

} // namespace scrivane::cli
