// Times a workload.
#pragma once

#include "bench/workload.h"

/// Median times, in milliseconds.
struct Measurement {
    /// 10 when the time is proportional to the size.
    double Growth() const { return large / small; }
    std::optional<double> OverFloor() const { return floor ? std::optional(large / *floor) : std::nullopt; }

    double small = 0;
    double large = 0;
    std::optional<double> floor; ///< At the large size.
    int samples = 0;
};

constexpr int kSizeRatio = 10;

/// Raises std::logic_error when the floor does not make as much geometry as the build that it stands for.
Measurement Measure(const Workload& workload);
