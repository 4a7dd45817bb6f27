// Phase 4 begins with the CLEO header and a constant block binding every former global to its
// slot or replacement global.
#include "Phases.h"

#include <algorithm>

namespace scrivane {
namespace {

constexpr std::string_view kCrLf = "\r\n";

bool IsTypedGlobal(std::string_view name) {
    return name.size() >= 2 && name[1] == '$' &&
           (name[0] == 's' || name[0] == 'S' || name[0] == 'v' || name[0] == 'V');
}

std::string ConstantValue(const ConversionState& st, std::size_t i) {
    const std::string& name = st.GlobalVars[i].name;
    for (const auto* map : {&st.TimerMap, &st.StatusTextMap}) {
        const auto index = map->IndexOf(name);
        if (index >= 0 && !(*map)[static_cast<std::size_t>(index)].value.empty()) {
            return (*map)[static_cast<std::size_t>(index)].value;
        }
    }
    std::string value = std::to_string(st.GlobalSlots[i]) + "@";
    if (IsTypedGlobal(name)) {
        value += AsciiLower(name[0]);
    }
    return value;
}

// The global's constant name: "$" (or the "$" after a type letter) becomes "_".
std::string ConstantNameOf(std::string_view global) {
    std::string name(global);
    const std::size_t dollar = IsTypedGlobal(global) ? 1 : 0;
    name[dollar] = '_';
    return name;
}

} // namespace

void WriteHeaderAndConstants(RunContext& run) {
    ConversionState& st = run.state;
    std::string& out = st.ResultText;
    if (st.IsMission) {
        out += "{$CLEO .cm}";
    } else {
        out += "{$CLEO}\r\n\r\n0A95: enable_thread_saving";
    }
    out += "\r\n\r\nconst\r\n";
    for (std::size_t i = 0; i < st.GlobalVars.size(); ++i) {
        out += "  ";
        out += ConstantNameOf(st.GlobalVars[i].name);
        out += " = ";
        out += ConstantValue(st, i);
        out += kCrLf;
    }
    out += "end\r\n\r\n";
    // Every line so far is the header's; each ends in CR LF.
    st.LineMap.assign(static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')),
                      ResultLine{});
}

} // namespace scrivane
