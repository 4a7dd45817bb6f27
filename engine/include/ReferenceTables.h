// The script builder's two reference tables: command words of opcodes (keywords.txt) and the
// builder's named globals (CustomVariables.ini). Loaded once, read-only afterwards.
#pragma once

#include "NameList.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace scrivane {

class ReferenceTables {
public:
    // Parses the bytes of CustomVariables.ini: lines that are empty or start with ";" are
    // skipped; the name is everything after the first "=" (the whole line without one); "$" is
    // put in front. Nothing is trimmed. Duplicates (ignoring case) are added once.
    void LoadNamedGlobals(std::string_view fileBytes);
    // Parses the bytes of keywords.txt: "opcode=keyword" per line, kept as "keyword=opcode",
    // sorted without regard to case; equal entries all stay.
    void LoadKeywords(std::string_view fileBytes);

    // The opcode text of the first entry whose keyword equals `keyword` (ignoring case), or "".
    [[nodiscard]] std::string_view KeywordOpcode(std::string_view keyword) const;
    // The keyword of the first entry whose opcode text equals `opcode` (ASCII case ignored).
    [[nodiscard]] std::string_view OpcodeKeyword(std::string_view opcode) const;
    // Whether `variable` (such as $NAME) is one of the builder's named globals (case ignored).
    [[nodiscard]] bool IsNamedGlobal(std::string_view variable) const;

    [[nodiscard]] const std::vector<std::string>& NamedGlobals() const { return namedGlobals_; }
    [[nodiscard]] const std::vector<std::string>& KeywordTable() const { return keywordTable_; }

private:
    std::vector<std::string> namedGlobals_; // sorted, case ignored
    NameList<bool> namedGlobalIndex_;       // the same names, for lookups
    std::vector<std::string> keywordTable_; // "keyword=opcode", sorted, case ignored
    NameList<std::size_t> keywordToEntry_;  // keyword -> its first entry in table order
    NameList<std::size_t> opcodeToEntry_;   // opcode text -> its first entry in table order
};

// Reads both files by path and loads them in this order. When CustomVariables.ini cannot be
// read, the error is thrown and keywords.txt is not read; when keywords.txt cannot be read,
// the named globals stay complete. The error's text names the file.
void LoadReferenceTables(ReferenceTables& tables, const std::string& customVariablesPath,
                         const std::string& keywordsPath);

// A reference file that could not be read: its path as given and the error's text, the same
// text LoadReferenceTables throws for it.
struct ReferenceFileFailure {
    std::string path;
    std::string message;
};

// Reads both files by path and loads each one that can be read, in the same order; a file that
// cannot be read leaves its table empty and gives one failure, in that order.
std::vector<ReferenceFileFailure> LoadEachReferenceFile(ReferenceTables& tables,
                                                        const std::string& customVariablesPath,
                                                        const std::string& keywordsPath);

// Thrown by LoadReferenceTables.
class EReferenceFileError : public std::exception {
public:
    explicit EReferenceFileError(std::string message) : message_(std::move(message)) {}
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace scrivane
