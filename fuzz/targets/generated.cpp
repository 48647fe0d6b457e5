// Generated documents, one for each input, whose bytes are its seed. Each must open, open again into the same
// scene and take a review. A finding gives its seed and a small description that fails the same way.
#include "fuzz/support/target.h"
#include "tests/support/generated/shrinking.h"

#include <algorithm>
#include <cstring>
#include <random>

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t seed = 0;
    std::memcpy(&seed, data, std::min(size, sizeof seed));
    const std::string report = FaultReportOfSeed(seed);
    Expect(report.empty(), report);
    return 0;
}

// A changed seed is only another seed, so each input is a new one.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t /*size*/, std::size_t room, unsigned seed)
{
    std::uint64_t next = std::mt19937_64(seed)();
    if (room < sizeof next)
        return 0;
    std::memcpy(data, &next, sizeof next);
    return sizeof next;
}
