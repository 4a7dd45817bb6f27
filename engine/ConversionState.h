// The working data of one conversion run, shared by its phases, and the context that binds it
// to the run's inputs and its host. Lives for one run only.
#pragma once

#include "ConversionHost.h"
#include "EngineText.h"
#include "LocalArrays.h"
#include "LocalFree.h"
#include "NameList.h"
#include "ReferenceTables.h"
#include "Sanny.h"
#include "SourceLabels.h"
#include "SourceLines.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace scrivane {

struct ThreadDecisions {
    // Upper-cased label -> the name stored by the first entry for that label ("" for keep and
    // delete entries, and for replace answers with an empty name).
    std::unordered_map<std::string, std::string> storedName;
    // Upper-cased label -> the first keep or delete decision.
    std::unordered_map<std::string, ReplaceChoice> storedDecision;
};

struct ConversionState {
    TLocalFree SlotMap;
    NameList<std::int64_t> GlobalVars; // name -> size in slots
    NameList<std::int64_t> LocalVars;  // name -> size in slots
    // By index into GlobalVars and LocalVars: true for a variable declared as an array; the
    // flags end after the last such variable.
    std::vector<bool> GlobalArrayFlags;
    std::vector<bool> LocalArrayFlags;
    ThreadDecisions ThreadNames;
    NameList<std::string> TimerMap;      // name -> replacement global
    NameList<std::string> StatusTextMap; // name -> replacement global
    // The lines whose opcode the output substitutes, as (line index, opcode) in line order;
    // found in phase 2, which reads every line's opcode anyway.
    std::vector<std::pair<std::size_t, std::uint32_t>> ThreadOpcodeLines;
    std::vector<std::int32_t> LocalNumbers;
    std::vector<std::int32_t> GlobalSlots;
    LocalArrays Arrays;  // plain local arrays, for FindEnclosingArray
    SourceLabels Labels; // found by phase 1's token walk
    bool IsMission = false;
    std::string ResultText;
    std::vector<ResultLine> LineMap; // one entry per result line written so far
};

struct RunContext {
    const SourceText& source;
    const RunOptions& options;
    const ReferenceTables& tables;
    ConversionHost& host;
    EngineText tx;
    ConversionState state;
    TSynSannySyn lexer;

    void Report(std::string message, ReportLevel level, int line) {
        host.AddReportEntry(ReportEntry{std::move(message), level, line});
    }
};

} // namespace scrivane
