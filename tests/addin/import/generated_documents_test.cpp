// Documents made from fixed seeds, each through what every well-formed document must come through. A failure
// gives its seed and a small description that fails the same way; keep that beside the test of the mend.
#include "tests/support/generated/shrinking.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t kSeedsPerBatch = 25;
constexpr std::uint64_t kBatches = 12;

class GeneratedDocumentsTest : public testing::TestWithParam<std::uint64_t> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedDocumentsTest, testing::Range<std::uint64_t>(0, kBatches),
                         [](const auto& batch) {
                             return "From" + std::to_string(batch.param * kSeedsPerBatch);
                         });

TEST_P(GeneratedDocumentsTest, OpenAgainAndSaveIntoTheSameScene)
{
    const std::uint64_t first = GetParam() * kSeedsPerBatch;
    for (std::uint64_t seed = first; seed < first + kSeedsPerBatch; ++seed) {
        if (const std::string report = FaultReportOfSeed(seed); !report.empty())
            ADD_FAILURE() << report;
    }
}
