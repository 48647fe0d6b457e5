#include "bench/measurement.h"

#include "bench/stage.h"

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kFewestSamples = 3;
constexpr int kMostSamples = 15;
constexpr auto kShortestSample = std::chrono::milliseconds(100);
constexpr auto kTimeForOneWorkload = std::chrono::seconds(5);

// All times are those of a warm heap. Left alone, the heap keeps the pages of a small run for the next one,
// but hands those of a large run back to the system, whose work would then pass for growth. Fresh pages for
// every run would be even-handed too, but their cost would hide the code's and bring each ratio closer to its
// ideal. While these scattered blocks live, the heap cannot give up the pages between them.
std::vector<std::vector<char>> AnchorHeapPages()
{
    constexpr std::size_t kAnchoredSize = 768 << 20;
    constexpr std::size_t kBlockSize = 256 << 10;
    constexpr std::size_t kBlocksPerAnchor = 8;

    std::vector blocks(kAnchoredSize / kBlockSize, std::vector<char>(kBlockSize));
    std::vector<std::vector<char>> anchors;
    for (std::size_t i = 0; i < blocks.size(); i += kBlocksPerAnchor)
        anchors.push_back(std::move(blocks[i]));
    return anchors;
}

/// The times of one step of a job.
class Series {
public:
    Series(const Job& job, Job::Step Job::*step) : m_job(job), m_step(job.*step) {}

    /// A short step is repeated and averaged. Alone it would slip between the interruptions that a long one
    /// suffers, and the growth would be the machine's.
    void TakeSample()
    {
        Milliseconds total{};
        int runs = 0;
        for (const Clock::time_point end = Clock::now() + kShortestSample; Clock::now() < end || runs == 0;
             ++runs)
            total += Run();
        m_times.push_back(total.count() / runs);
    }

    double MedianTime()
    {
        std::ranges::sort(m_times);
        return (m_times[(m_times.size() - 1) / 2] + m_times[m_times.size() / 2]) / 2;
    }

    std::size_t CoordinateCount() const { return m_coordinateCount; }

private:
    Milliseconds Run()
    {
        Milliseconds time{};
        Stage stage;
        stage.Run(m_job, [&](standin::Document& document) {
            const Clock::time_point start = Clock::now();
            m_step(document);
            time = Clock::now() - start;
        });
        if (m_times.empty())
            m_coordinateCount = stage.CoordinateCount();
        return time;
    }

    const Job& m_job;
    const Job::Step& m_step;
    std::vector<double> m_times;
    std::size_t m_coordinateCount = 0;
};

} // namespace

Measurement Measure(const Workload& workload)
{
    static const auto anchors = AnchorHeapPages();
    const Job smallJob = workload.prepare(workload.largeSize / kSizeRatio);
    const Job largeJob = workload.prepare(workload.largeSize);
    Series small(smallJob, &Job::build);
    Series large(largeJob, &Job::build);
    Series floor(largeJob, &Job::floor);

    // The three take turns, so that a busy spell of the machine falls on all of them alike.
    int samples = 0;
    const Clock::time_point deadline = Clock::now() + kTimeForOneWorkload;
    for (; samples < kFewestSamples || (samples < kMostSamples && Clock::now() < deadline); ++samples) {
        small.TakeSample();
        large.TakeSample();
        if (largeJob.floor)
            floor.TakeSample();
    }

    Measurement measurement{.small = small.MedianTime(), .large = large.MedianTime(), .samples = samples};
    if (largeJob.floor) {
        if (floor.CoordinateCount() != large.CoordinateCount())
            throw std::logic_error("the floor of " + workload.name + " makes other geometry than its build");
        measurement.floor = floor.MedianTime();
    }
    return measurement;
}
