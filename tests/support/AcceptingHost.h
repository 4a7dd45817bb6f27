// A host for runs whose output nobody reads, in the fuzz targets and the benchmarks: it takes
// everything, answers every question by replacing with the proposed name, and keeps only the
// result's size.
#pragma once

#include "ConversionHost.h"

#include <cstddef>
#include <string>
#include <vector>

namespace scrivane::test {

class AcceptingHost : public ConversionHost {
public:
    void ClearReport() override {}
    void AddReportEntry(const ReportEntry&) override {}
    void SetProgress(int) override {}
    void ShowLocals(const std::vector<VariableRow>&) override {}
    void ShowGlobals(const std::vector<VariableRow>&) override {}
    void ShowSlots(const std::vector<bool>&) override {}
    ReplaceAnswer AskReplace(const ReplaceQuestion& q) override {
        return {rcReplace, q.proposedName};
    }
    void ShowSlotHolders(std::vector<SlotHolder>, int) override {}
    void ShowLineMap(std::vector<ResultLine>) override {}
    void SetResult(std::string text) override { resultBytes = text.size(); }

    std::size_t resultBytes = 0;
};

} // namespace scrivane::test
