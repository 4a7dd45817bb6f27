/*
 * Formats one report entry at a time onto the end of the caller's buffer, as a JSON object or as a
 * readable line, both leaving out the number when IsSourceLine rejects it.
 */
#include "JsonReport.h"

#include "JsonText.h"
#include "TextEncoding.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace scrivane::cli {
namespace {

// An int takes at most 11 characters, as in -2147483648, so 16 always suffice and the error code
// of to_chars needs no check.
void AppendNumber(std::string& out, int number) {
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    out.append(digits.data(), end);
}

// Appends `text` at `at` and returns the position after it.
char* Put(char* at, std::string_view text) {
    return std::copy(text.begin(), text.end(), at);
}

} // namespace

void AppendJsonReportLine(std::string& out, const ReportEntry& entry, TextEncoding encoding) {
    // Everything before the message is put together apart and appended at once.
    std::array<char, 64> head{};
    // Put checks no bound, so the head has to fit its 64 bytes: the fixed parts take 9 + 8 + 12 =
    // 29 and the two ints at most 11 each, 51 in all. Redo the sum when a key is added.
    char* at = Put(head.data(), R"({"level":)");
    at = std::to_chars(at, head.data() + head.size(), static_cast<int>(entry.level)).ptr;
    at = Put(at, R"(,"line":)");
    at = IsSourceLine(entry.line) ? std::to_chars(at, head.data() + head.size(), entry.line).ptr
                                  : Put(at, "null");
    at = Put(at, R"(,"message":")");
    out.append(head.data(), at);
    AppendJsonText(out, entry.message, encoding);
    out += "\"}\n";
}

void AppendReadableReportLine(std::string& out, const ReportEntry& entry, TextEncoding encoding) {
    static constexpr std::array<const char*, 3> kLevelNames = {"info", "warning", "important"};
    const auto level = static_cast<std::size_t>(entry.level);
    const bool known = level < kLevelNames.size();
    out += known ? kLevelNames[level] : "level ";
    if (!known) {
        AppendNumber(out, static_cast<int>(level));
    }
    if (IsSourceLine(entry.line)) {
        out += ", line ";
        AppendNumber(out, entry.line);
    }
    out += ": ";
    out += DecodeToUtf8(entry.message, encoding);
    out += '\n';
}

} // namespace scrivane::cli
