#include "JsonReport.h"

#include "TextCodec.h"

#include <array>
#include <nlohmann/json.hpp>

namespace scrivane::cli {

std::string FormatJsonReport(const std::vector<ReportEntry>& entries, TextEncoding encoding) {
    std::string out;
    for (const auto& entry : entries) {
        nlohmann::json object;
        object["level"] = entry.level;
        object["line"] = entry.line > 0 ? nlohmann::json(entry.line) : nlohmann::json(nullptr);
        object["message"] = DecodeToUtf8(entry.message, encoding);
        out += object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        out += '\n';
    }
    return out;
}

std::string FormatReadableReport(const std::vector<ReportEntry>& entries, TextEncoding encoding) {
    static constexpr std::array<const char*, 3> kLevelNames = {"info", "warning", "important"};
    std::string out;
    for (const auto& entry : entries) {
        const bool known = entry.level >= 0 && entry.level <= 2;
        out += known ? kLevelNames[static_cast<std::size_t>(entry.level)] : "level ";
        if (!known) {
            out += std::to_string(entry.level);
        }
        if (entry.line > 0) {
            out += ", line " + std::to_string(entry.line);
        }
        out += ": ";
        out += DecodeToUtf8(entry.message, encoding);
        out += '\n';
    }
    return out;
}

} // namespace scrivane::cli
