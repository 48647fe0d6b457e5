/*
 * Measures through sanitizer hooks how much heap a build takes at its peak and how much of it
 * remains in the finished scene. The counters are cleared just before the build and copied right
 * after it, inside the stage's callback, so setting up and tearing down the stage does not count.
 */
#include "bench/stage.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <sanitizer/allocator_interface.h>

namespace {

/// The bytes asked of the heap and not yet given back, counted from the start of a build.
struct HeapUse {
    std::ptrdiff_t now = 0;
    std::ptrdiff_t peak = 0;
};

HeapUse g_heapUse;

void CountAllocation(const volatile void* /*block*/, std::size_t size)
{
    g_heapUse.now += static_cast<std::ptrdiff_t>(size);
    g_heapUse.peak = std::max(g_heapUse.peak, g_heapUse.now);
}

void CountRelease(const volatile void* block)
{
    // The hook runs before the block is released, so its size can still be asked for.
    g_heapUse.now -= static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(block));
}

HeapUse HeapUseOfBuild(const Job& job)
{
    // Being static, the hooks are installed once per process; installing them for each workload
    // would count every block several times.
    static const int hooks = __sanitizer_install_malloc_and_free_hooks(CountAllocation, CountRelease);
    EXPECT_NE(hooks, 0);

    HeapUse use;
    Stage().Run(job, [&](standin::Document& document) {
        g_heapUse = {};
        job.build(document);
        use = g_heapUse;
    });
    return use;
}

class PeakMemoryTest : public testing::TestWithParam<std::string> {};

TEST_P(PeakMemoryTest, BuildNeedsNoMoreBeyondTheSceneThanTheSceneItself)
{
    const Workload& workload = g_workloads.at(GetParam());

    const auto [scene, peak] = HeapUseOfBuild(workload.prepare(workload.largeSize));

    std::cout << "The scene takes " << scene << " bytes, and building it " << peak - scene << " more.\n";
    EXPECT_GT(scene, 0);
    // What is left at the end is the scene, and the rest of the peak was temporary. A scene of 100
    // bytes may thus peak at 200.
    EXPECT_LE(peak - scene, scene);
}

INSTANTIATE_TEST_SUITE_P(, PeakMemoryTest, testing::Values("one_face", "many_faces"),
                         [](const auto& test) { return test.param; });

} // namespace
