// The script builder's two reference tables: command words of opcodes (keywords.txt) and the
// builder's named globals (CustomVariables.ini). Loaded once from the bytes the host read,
// read-only afterwards.
#pragma once

#include "NameList.h"

#include <string>
#include <string_view>
#include <variant>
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

// A reference file that could not be read: its path as the host gave it and the error's text,
// which names the file.
struct ReferenceFileFailure {
    std::string path;
    std::string message;
};

// A reference file as the host read it: its bytes, or why they could not be had.
using ReferenceFileRead = std::variant<std::string, ReferenceFileFailure>;

// Loads CustomVariables.ini, then keywords.txt, from what the host read. A file that was read is
// loaded; one that was not leaves its table empty and gives its failure, in the same order.
std::vector<ReferenceFileFailure> LoadReferenceFiles(ReferenceTables& tables,
                                                     const ReferenceFileRead& customVariables,
                                                     const ReferenceFileRead& keywords);

} // namespace scrivane
