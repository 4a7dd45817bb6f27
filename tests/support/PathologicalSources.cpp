#include "PathologicalSources.h"

namespace scrivane::test {
namespace {

// `count` lines made by `line`, each ended by CR LF.
template <typename Line>
std::string Lines(std::size_t count, Line line) {
    std::string source;
    for (std::size_t i = 0; i < count; ++i) {
        source += line(i);
        source += "\r\n";
    }
    return source;
}

// One line: a global, so the line is rewritten, then `size` one-digit numbers.
std::string OneDigitTokens(std::size_t size) {
    std::string source = "$X =";
    for (std::size_t i = 0; i < size; ++i) {
        source += ' ';
        source += static_cast<char>('0' + i % 10);
    }
    return source;
}

// `size` local arrays of two slots declared side by side, each then used through its second
// slot, which the run must find inside its array.
std::string ArrayLocals(std::size_t size) {
    return "var\r\n" +
           Lines(size, [](std::size_t i) { return std::to_string(2 * i) + "@: array 2"; }) +
           "end\r\n" +
           Lines(size, [](std::size_t i) { return std::to_string(2 * i + 1) + "@ = 0"; });
}

// `size` globals of one slot each, every one given the next free slot.
std::string OneSlotAllocations(std::size_t size) {
    return Lines(size, [](std::size_t i) { return "$G" + std::to_string(i) + " = 1"; });
}

// `size` names that differ from each other: a global in four, and locals of three kinds
// sharing their numbers, so the names outnumber the slots they take.
std::string DistinctNames(std::size_t size) {
    return Lines(size, [](std::size_t i) {
        static constexpr const char* kKinds[] = {"", "@", "@s", "@v"};
        const std::string number = std::to_string(i / 4);
        return (i % 4 == 0 ? "$N" + number : number + kKinds[i % 4]) + " = 1";
    });
}

// A brace comment opened and never closed, running over `size` bytes of code-like lines.
std::string UnclosedBraceComment(std::size_t size) {
    std::string source = "$X = 1 {";
    while (source.size() < size) {
        source += "\r\n0001: wait 0 $G = 1 'text'";
    }
    return source;
}

} // namespace

const std::vector<PathologicalSource>& PathologicalSources() {
    // At 10·n: a line of three million numbers, 30,000 local arrays, 65,530 of the 65,536 slots
    // taken one by one, 100,000 names, a megabyte of comment.
    static const std::vector<PathologicalSource> sources = {
        {"OneDigitTokens", 300'000, OneDigitTokens, false},
        {"ArrayLocals", 3'000, ArrayLocals, true},
        {"OneSlotAllocations", 6'553, OneSlotAllocations, true},
        {"DistinctNames", 10'000, DistinctNames, false},
        {"UnclosedBraceComment", 100'000, UnclosedBraceComment, false},
    };
    return sources;
}

} // namespace scrivane::test
