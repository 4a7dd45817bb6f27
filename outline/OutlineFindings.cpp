/*
 * Turns the outline's records into report entries by joining catalogue pieces with names and line
 * numbers. Duplicates belong to the whole outline and are picked by the lines an entry reaches,
 * while shared globals and started threads are read from the entry itself. A small callable
 * carries language and encoding, so all pieces of a message agree.
 */
#include "OutlineFindings.h"

#include "OutlineCatalogue.h"

#include <algorithm>
#include <string>

namespace scrivane {
namespace {

class Texts {
public:
    Texts(TextLanguage language, TextEncoding encoding)
        : language_(language), encoding_(encoding) {}
    [[nodiscard]] std::string operator()(OutlineText id) const {
        return OutlineCatalogueText(id, language_, encoding_);
    }

private:
    TextLanguage language_;
    TextEncoding encoding_;
};

// The numbers index outline.entries, so they must come from this same outline; 0 and 2 give the
// top's label, a comma and the third entry's label.
std::string Labels(const Outline& outline, const std::vector<std::size_t>& entries) {
    std::string joined;
    for (const std::size_t e : entries) {
        if (!joined.empty()) {
            joined += ", ";
        }
        joined += outline.entries[e].label;
    }
    return joined;
}

// Changes the type alone; the number stays 1-based.
int Line(std::size_t line) {
    return static_cast<int>(line);
}

bool Reaches(const EntryPoint& entry, std::size_t line) {
    return std::ranges::binary_search(entry.reached, line - 1);
}

ReportEntry Duplicate(const DuplicateLabel& d, const Texts& tx) {
    return {tx(OutlineText::DuplicateBefore) + std::string(d.label) +
                tx(OutlineText::DuplicateLines) + std::to_string(d.first) +
                tx(OutlineText::DuplicateAnd) + std::to_string(d.again) +
                tx(OutlineText::DuplicateAfter),
            ReportLevel::Warning, Line(d.again)};
}

} // namespace

std::vector<ReportEntry> EntryFindings(const Outline& outline, const EntryPoint& entry,
                                       TextLanguage language, TextEncoding encoding) {
    const Texts tx(language, encoding);
    std::vector<ReportEntry> findings;
    for (const DuplicateLabel& d : outline.duplicates) {
        // One of the two lines is enough, since an entry can fall through into the later
        // definition without touching the first. Reaching both still gives one finding.
        if (Reaches(entry, d.first) || Reaches(entry, d.again)) {
            findings.push_back(Duplicate(d, tx));
        }
    }
    for (const SharedGlobal& g : entry.sharedGlobals) {
        // The name is a view and is copied into a string first, because std::string and
        // std::string_view have no common + before C++26.
        findings.push_back({tx(OutlineText::SharedGlobalBefore) + std::string(g.name) +
                                tx(OutlineText::SharedGlobalWith) + Labels(outline, g.with) +
                                tx(OutlineText::SharedGlobalAfter),
                            ReportLevel::Important, Line(g.line)});
    }
    for (const StartedThread& t : entry.starts) {
        findings.push_back({tx(OutlineText::StartsThreadBefore) + std::string(t.label) +
                                tx(OutlineText::StartsThreadAfter),
                            ReportLevel::Warning, Line(t.line)});
    }
    return findings;
}

ReportEntry DuplicateFinding(const DuplicateLabel& duplicate, TextLanguage language,
                             TextEncoding encoding) {
    return Duplicate(duplicate, Texts(language, encoding));
}

} // namespace scrivane
