#include "JsonReport.h"

#include "JsonText.h"
#include "TextCodec.h"

#include <array>
#include <charconv>

namespace scrivane::cli {
namespace {

void AppendNumber(std::string& out, int number) {
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    out.append(digits.data(), end);
}

} // namespace

void AppendJsonReportLine(std::string& out, const ReportEntry& entry, TextEncoding encoding) {
    out += R"({"level":)";
    AppendNumber(out, entry.level);
    out += R"(,"line":)";
    if (entry.line > 0) {
        AppendNumber(out, entry.line);
    } else {
        out += "null";
    }
    out += R"(,"message":")";
    AppendJsonText(out, entry.message, encoding);
    out += "\"}\n";
}

void AppendReadableReportLine(std::string& out, const ReportEntry& entry, TextEncoding encoding) {
    static constexpr std::array<const char*, 3> kLevelNames = {"info", "warning", "important"};
    const bool known = entry.level >= 0 && entry.level <= 2;
    out += known ? kLevelNames[static_cast<std::size_t>(entry.level)] : "level ";
    if (!known) {
        AppendNumber(out, entry.level);
    }
    if (entry.line > 0) {
        out += ", line ";
        AppendNumber(out, entry.line);
    }
    out += ": ";
    out += DecodeToUtf8(entry.message, encoding);
    out += '\n';
}

} // namespace scrivane::cli
