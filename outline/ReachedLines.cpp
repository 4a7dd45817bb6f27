// From an entry point's definition line: a line falls through to the next one, unless it ends
// the flow (a jump, a thread end, a mission end) right before a label; and it leads to the
// definition of every label it refers to.
#include "AsciiCase.h"
#include "EntryPoints.h"

#include <algorithm>

namespace scrivane {
namespace {

constexpr bool EndsFlow(std::uint32_t opcode) {
    return opcode == 0x0002 || opcode == 0x004E || opcode == 0x0051 || opcode == 0x0A93;
}

bool FallsThrough(const SourceFacts& facts, std::size_t line) {
    if (line + 1 >= facts.LineCount()) {
        return false;
    }
    if (!EndsFlow(facts.opcodes[line])) {
        return true;
    }
    const std::size_t next = facts.nextCodeLine[line];
    return next != kNoLineIndex && facts.labels.definitions[next].empty();
}

class Walk {
public:
    explicit Walk(const SourceFacts& facts) : facts_(facts), seen_(facts.LineCount(), false) {}

    std::vector<std::size_t> From(std::size_t start) {
        Visit(start);
        while (!pending_.empty()) {
            const std::size_t line = pending_.back();
            pending_.pop_back();
            if (FallsThrough(facts_, line)) {
                Visit(line + 1);
            }
            if (facts_.followsReferences[line]) {
                for (std::size_t r = facts_.referenceStarts[line];
                     r < facts_.referenceStarts[line + 1]; ++r) {
                    if (const std::size_t target = facts_.referenceTargets[r];
                        target != kNoLineIndex) {
                        Visit(target);
                    }
                }
            }
        }
        // In line order: a walk that reached a good part of the file reads its marks in order,
        // a short one sorts what it found.
        if (reached_.size() > seen_.size() / kScanShare) {
            reached_.clear();
            for (std::size_t line = 0; line < seen_.size(); ++line) {
                if (seen_[line]) {
                    reached_.push_back(line);
                }
            }
        } else {
            std::ranges::sort(reached_);
        }
        return std::move(reached_);
    }

private:
    static constexpr std::size_t kScanShare = 32;

    void Visit(std::size_t line) {
        if (!seen_[line]) {
            seen_[line] = true;
            reached_.push_back(line);
            pending_.push_back(line);
        }
    }

    const SourceFacts& facts_;
    std::vector<bool> seen_;
    std::vector<std::size_t> reached_;
    std::vector<std::size_t> pending_;
};

// Outside labels and started threads, in line order, from the reached lines.
void NoteReferences(const SourceFacts& facts, EntryPoint& entry) {
    NameList<bool> started;
    for (const std::size_t line : entry.reached) {
        const std::size_t first = facts.referenceStarts[line];
        const std::size_t end = facts.referenceStarts[line + 1];
        if (first == end) {
            continue;
        }
        const std::string_view label = facts.labels.references[first].name;
        if (IsThreadCreationOpcode(facts.opcodes[line])) {
            if (!started.Contains(label)) {
                started.Add(label, true);
                entry.starts.push_back({label, line + 1});
            }
            continue;
        }
        if (!facts.followsReferences[line]) {
            continue;
        }
        for (std::size_t r = first; r < end; ++r) {
            const std::string_view name = facts.labels.references[r].name;
            const bool again = !entry.outside.empty() && entry.outside.back().line == line + 1 &&
                               SameText(entry.outside.back().label, name);
            if (facts.referenceTargets[r] == kNoLineIndex && !again) {
                entry.outside.push_back({name, line + 1});
            }
        }
    }
}

} // namespace

void FollowEntryPoint(const SourceFacts& facts, EntryPoint& entry) {
    if (!entry.line) {
        return;
    }
    entry.reached = Walk(facts).From(*entry.line - 1);
    NoteReferences(facts, entry);
}

} // namespace scrivane
