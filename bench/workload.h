// What the benchmark times. Each file in workloads/ registers its own.
#pragma once

#include "standin/viewer/document.h"

#include <functional>

/// A workload at one size. The steps hold its records, which are made before the clock starts.
///
/// Every run has a new viewer, and a new document whose model segment is open.
struct Job {
    using Step = std::function<void(standin::Document&)>;

    Step setUp; ///< Optional. Runs before each of the other two, and is not timed.
    Step build;
    Step floor; ///< Optional. The same graphics calls made directly, with every array and text prepared.
};

struct Workload {
    std::string name;
    int largeSize = 0; ///< The small size is a tenth of it.
    std::string unit;  ///< What the size counts.
    std::optional<double> maxGrowth;
    std::optional<double> maxOverFloor;
    Job (*prepare)(int size) = nullptr;
};

/// By name.
inline std::map<std::string, Workload> g_workloads;

/// Defined at namespace scope, it adds a workload to the benchmark.
struct WorkloadRegistration {
    explicit WorkloadRegistration(const Workload& workload) { g_workloads.emplace(workload.name, workload); }
};
