/*
 * Prepares a whole script for the verbs that work on its outline, from the typed options to a
 * filled WholeSource. LoadWholeSource fills it in a fixed order: the reference tables first, then
 * the source text, then the outline, which is built from both. The outline's names point into the
 * text held beside it, so the text must stay in place while the outline is used. A failed step
 * prints or returns its failure and stops the steps after it.
 */
#include "WholeSource.h"

#include "CliCommon.h"
#include "CommonOptions.h"
#include "LineOpcodeReader.h"
#include "ReferenceFileReading.h"
#include "TextEncoding.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

namespace scrivane::cli {
namespace {

// One map serves both as the list of accepted option values and as the lookup afterwards, so a new
// entry here extends both at once.
const std::map<std::string, TextEncoding> kEncodings = {{"windows-1251", TextEncoding::Windows1251},
                                                        {"utf-8", TextEncoding::Utf8}};
const std::map<std::string, TextLanguage> kLanguages = {{"ru", TextLanguage::Russian},
                                                        {"en", TextLanguage::English}};

// The keys come out in the map's sorted order, not as written: "utf-8" before "windows-1251", "en"
// before "ru".
template <typename Value>
std::vector<std::string> Keys(const std::map<std::string, Value>& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

} // namespace

// at() throws std::out_of_range for a name outside the map. AddSourceOptions offers just the map's
// own keys, but a SourceOptions filled by hand must keep to them too.
TextEncoding SourceOptions::Encoding() const {
    return kEncodings.at(encoding);
}

TextLanguage SourceOptions::Language() const {
    return kLanguages.at(language);
}

void AddSourceOptions(CLI::App& command, SourceOptions& options) {
    command.add_option("FILE", options.source, "Whole script file, or - for standard input")
        ->required()
        ->type_name("FILE");
    AddBuilderFileOptions(command, options.keywords, options.customVariables);
    AddChoice(command, "--encoding", options.encoding, "Encoding of the source bytes",
              Keys(kEncodings));
    AddChoice(command, "--language", options.language,
              "Language of the findings and error texts: ru Russian, en English", Keys(kLanguages));
}

bool LoadBuilderFiles(const SourceOptions& options, ReferenceTables& tables) {
    const std::vector<ReferenceFileFailure> failures = LoadReferenceFiles(
        tables, ReadReferenceFile(options.customVariables), ReadReferenceFile(options.keywords));
    // Several failures may come back, but just the first is printed; one is enough to refuse the
    // run.
    if (!failures.empty()) {
        PrintError(failures.front().message);
        return false;
    }
    return true;
}

bool ReadRunSource(const std::string& path, TextEncoding encoding, RunSource& source) {
    PaddedText bytes;
    if (!ReadSource(path, bytes)) {
        return false;
    }
    // A UTF-8 byte-order mark marks the encoding and is not text: the window leaves it out too.
    if (encoding == TextEncoding::Utf8 && bytes.View().starts_with("\xEF\xBB\xBF")) {
        // The mark is three bytes long, EF BB BF. Under Windows-1251 the same bytes are ordinary
        // characters, so they stay.
        bytes.ErasePrefix(3);
    }
    // The look has to be taken before the next line moves the bytes into the text.
    source.look = LookOfSource(bytes.View());
    source.text.emplace(MakeSourceText(std::move(bytes)));
    return true;
}

void WarnAboutLook(SourceLook look, TextLanguage language) {
    if (look != SourceLook::Text) {
        std::cerr << "scrivane-cli: warning: "
                  << SourceLookMessage(look, TextEncoding::Utf8, language) << '\n';
    }
}

int LoadWholeSource(const SourceOptions& options, WholeSource& whole) {
    // The || stops at the first failure, so the source is not read when the tables could not be
    // loaded.
    if (!LoadBuilderFiles(options, whole.tables) ||
        !ReadRunSource(options.source, options.Encoding(), whole.source)) {
        return kExitUsage;
    }
    try {
        const LineOpcodeReader opcodes(whole.tables, options.Language(), options.Encoding());
        whole.outline = MakeOutline(*whole.source.text, opcodes, whole.tables);
    } catch (const std::exception& error) {
        // The exception's text is in the encoding chosen for the source, so it is decoded to UTF-8
        // before printing.
        PrintError(DecodeToUtf8(error.what(), options.Encoding()));
        return kExitRunError;
    }
    return kExitOk;
}

int OpenWholeSource(const SourceOptions& options, WholeSource& whole) {
    const int code = LoadWholeSource(options, whole);
    // The warning waits for success, so a failed load prints no remark about the look on top of
    // its error.
    if (code == kExitOk) {
        WarnAboutLook(whole.source.look, options.Language());
    }
    return code;
}

const EntryPoint* EntryNamed(const WholeSource& whole, const std::string& file,
                             const std::string& label) {
    const EntryPoint* entry = FindEntry(whole.outline, label);
    if (entry == nullptr) {
        PrintError(file + " has no entry point '" + label + "' (scrivane-cli threads lists them)");
        return nullptr;
    }
    // An entry of kind Main passes even without a line, so a caller must test entry->line before
    // using it.
    if (!entry->line && entry->kind != EntryKind::Main) {
        PrintError("no line of " + file + " defines the label '" + label + "', named on line " +
                   std::to_string(entry->namedAt));
        return nullptr;
    }
    return entry;
}

} // namespace scrivane::cli
