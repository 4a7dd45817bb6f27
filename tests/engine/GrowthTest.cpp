// Each pathological source converted at n and at 10·n: the larger run may take ten times as
// long and a good deal more (a slow machine, a sanitizer, other builds on the same cores), but
// not the hundred times a run that grows with the square of its input would take.
#include "PathologicalSources.h"
#include "RecordingHost.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

namespace scrivane::test {
namespace {

// Forty times n's time for ten times its size, plus a fixed allowance for a run that the
// machine holds up now and then: a quadratic run at 10·n takes a hundred times as long.
constexpr double kAllowedGrowth = 40.0;
constexpr double kSlackSeconds = 0.5;
// The fastest of a few runs, so that one run held up by the machine does not count.
constexpr int kRuns = 3;

double FastestRunSeconds(const std::string& source, bool closeGaps) {
    double fastest = 0;
    for (int run = 0; run < kRuns; ++run) {
        RecordingHost host;
        RunOptions options;
        options.closeGaps = closeGaps;
        const auto start = std::chrono::steady_clock::now();
        Convert(host, source, options);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        fastest = run == 0 ? took.count() : std::min(fastest, took.count());
    }
    return fastest;
}

} // namespace

// Names the source in a failure's message.
void PrintTo(const PathologicalSource& source, std::ostream* out) {
    *out << source.name;
}

namespace {

class Growth : public ::testing::TestWithParam<PathologicalSource> {};

TEST_P(Growth, TenTimesTheInputTakesFarLessThanAHundredTimesAsLong) {
    const PathologicalSource& source = GetParam();
    const double atN = FastestRunSeconds(source.make(source.n), source.closeGaps);
    const double atTenN = FastestRunSeconds(source.make(10 * source.n), source.closeGaps);
    EXPECT_LE(atTenN, kAllowedGrowth * atN + kSlackSeconds)
        << atN << " s at n, " << atTenN << " s at 10·n";
}

INSTANTIATE_TEST_SUITE_P(PathologicalSources, Growth, ::testing::ValuesIn(PathologicalSources()),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace scrivane::test
