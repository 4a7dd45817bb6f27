/*
 * Parses the text of the two reference files into lookup tables and answers queries from them.
 * Keyword lines become "keyword=opcode" strings in one sorted vector, and two indexes lead from
 * either half to a position in that vector. A lookup goes through an index to the entry and
 * returns a view of the other half, so such views must not outlive the next keyword load. Named
 * globals are kept as a sorted list beside an index that answers membership.
 */
#include "ReferenceTables.h"

#include "AsciiCase.h"

#include <algorithm>

namespace scrivane {
namespace {

// Lines as a text file reader gives them: CR LF, LF or CR end a line; no empty last line.
template <typename Fn>
void ForEachLine(std::string_view bytes, Fn&& fn) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        fn(bytes.substr(start, end - start));
        // CR LF is consumed as one end; otherwise its LF would give an extra empty line.
        // "a\r\n\r\nb" yields "a", "" and "b".
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
            bytes[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
}

bool TextLess(std::string_view a, std::string_view b) {
    return CompareText(a, b) < 0;
}

} // namespace

void ReferenceTables::LoadNamedGlobals(std::string_view fileBytes) {
    ForEachLine(fileBytes, [this](std::string_view line) {
        if (line.empty() || line.front() == ';') {
            return;
        }
        // Both "7=FOO" and a bare "FOO" give the entry "$FOO".
        const auto eq = line.find('=');
        std::string entry = "$";
        entry += eq == std::string_view::npos ? line : line.substr(eq + 1);
        const auto pos = std::lower_bound(
            namedGlobals_.begin(), namedGlobals_.end(), entry,
            [](const std::string& a, const std::string& b) { return TextLess(a, b); });
        if (pos == namedGlobals_.end() || CompareText(*pos, entry) != 0) {
            // The index reads the entry first because the insertion below moves the string away.
            namedGlobalIndex_.Add(entry, true);
            namedGlobals_.insert(pos, std::move(entry));
        }
    });
}

void ReferenceTables::LoadKeywords(std::string_view fileBytes) {
    ForEachLine(fileBytes, [this](std::string_view line) {
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            // No opcode part: the keyword is the line without its first character.
            keywordTable_.push_back(std::string(line.substr(line.empty() ? 0 : 1)) + "=");
        } else {
            // The halves swap places: "0001=WAIT" is stored as "WAIT=0001". Both branches put a
            // "=" into the entry, which the lookups rely on when they split it.
            keywordTable_.push_back(std::string(line.substr(eq + 1)) + "=" +
                                    std::string(line.substr(0, eq)));
        }
    });
    // Whole entries are compared, so of "WAIT=0002" and "WAIT=0001" the latter comes first and
    // answers for the keyword.
    std::stable_sort(keywordTable_.begin(), keywordTable_.end(),
                     [](const std::string& a, const std::string& b) { return TextLess(a, b); });

    // Rebuilt over the whole table, in table order, so that the first entry of a key wins.
    keywordToEntry_ = {};
    // The indexes hold positions, which a further load shifts by appending and sorting.
    opcodeToEntry_ = {};
    for (std::size_t i = 0; i < keywordTable_.size(); ++i) {
        const std::string_view entry = keywordTable_[i];
        const auto eq = entry.find('=');
        keywordToEntry_.Add(entry.substr(0, eq), i);
        opcodeToEntry_.Add(entry.substr(eq + 1), i);
    }
}

// An empty result means either an unknown keyword or an entry without an opcode.
std::string_view ReferenceTables::KeywordOpcode(std::string_view keyword) const {
    const auto at = keywordToEntry_.IndexOf(keyword);
    if (at < 0) {
        return {};
    }
    const std::string_view entry =
        keywordTable_[keywordToEntry_[static_cast<std::size_t>(at)].value];
    return entry.substr(entry.find('=') + 1);
}

std::string_view ReferenceTables::OpcodeKeyword(std::string_view opcode) const {
    const auto at = opcodeToEntry_.IndexOf(opcode);
    if (at < 0) {
        return {};
    }
    const std::string_view entry =
        keywordTable_[opcodeToEntry_[static_cast<std::size_t>(at)].value];
    return entry.substr(0, entry.find('='));
}

// The name must include its "$", as the stored entries do.
bool ReferenceTables::IsNamedGlobal(std::string_view variable) const {
    return namedGlobalIndex_.Contains(variable);
}

} // namespace scrivane
