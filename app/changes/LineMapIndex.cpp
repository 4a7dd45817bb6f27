/*
 * Keeps the map as given and builds the reverse table once, in the constructor, so both lookups
 * are plain array reads with a range check.
 */
#include "changes/LineMapIndex.h"

#include <algorithm>

namespace scrivane {

TLineMapIndex::TLineMapIndex(std::vector<ResultLine> lines) : lines_(std::move(lines)) {
    int last = 0;
    for (const ResultLine& line : lines_) {
        last = std::max(last, line.sourceLine);
    }
    // Sized by the highest source line; -1 stays for lines without a result.
    firstResult_.assign(static_cast<std::size_t>(last), -1);
    for (std::size_t at = lines_.size(); at-- > 0;) {
        if (lines_[at].sourceLine > 0) {
            firstResult_[static_cast<std::size_t>(lines_[at].sourceLine) - 1] =
                static_cast<int>(at);
        }
    }
}

const ResultLine* TLineMapIndex::Entry(int resultLine) const {
    if (resultLine < 0 || static_cast<std::size_t>(resultLine) >= lines_.size()) {
        return nullptr;
    }
    return &lines_[static_cast<std::size_t>(resultLine)];
}

int TLineMapIndex::SourceOf(int resultLine) const {
    const ResultLine* entry = Entry(resultLine);
    // An entry with sourceLine 0 also gives -1.
    return entry == nullptr ? -1 : entry->sourceLine - 1;
}

int TLineMapIndex::ResultOf(int sourceLine) const {
    if (sourceLine < 0 || static_cast<std::size_t>(sourceLine) >= firstResult_.size()) {
        return -1;
    }
    return firstResult_[static_cast<std::size_t>(sourceLine)];
}

} // namespace scrivane
