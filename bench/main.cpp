// Times the scene build from records that are already in memory, and prints a table or JSON.
#include "addin/core/resources.h"
#include "bench/measurement.h"
#include "platform/utilities/system.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <ranges>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// An absent value is written as null, so every row has the same keys.
Json OrNull(std::optional<double> value) { return value ? Json(*value) : Json(); }

Json ToJson(const Workload& workload, const Measurement& measurement)
{
    return {{"name", workload.name},
            {"growth", measurement.Growth()},
            {"over_floor", OrNull(measurement.OverFloor())},
            {"max_growth", OrNull(workload.maxGrowth)},
            {"max_over_floor", OrNull(workload.maxOverFloor)},
            {"unit", workload.unit},
            {"small_size", workload.largeSize / kSizeRatio},
            {"large_size", workload.largeSize},
            {"small_ms", measurement.small},
            {"large_ms", measurement.large},
            {"floor_ms", OrNull(measurement.floor)},
            {"samples", measurement.samples}};
}

std::string Ratio(std::optional<double> ratio, std::optional<double> limit)
{
    if (!ratio)
        return "-";
    if (!limit)
        return LoadEString("%.2f", *ratio).GetAsUTF8();
    // A ratio equal to its limit still passes. With a limit of 15, 10.25 prints as "10.25 (limit
    // 15)" and 16.5 as "16.50 (OVER 15)". The mark is all that happens: the exit code does not
    // change.
    return LoadEString(*ratio <= *limit ? "%.2f (limit %g)" : "%.2f (OVER %g)", *ratio, *limit).GetAsUTF8();
}

void PrintHeading()
{
    std::printf("%-12s %20s %10s %10s  %-18s %s\n", "workload", "large size", "small ms", "large ms",
                "growth", "over floor");
}

void PrintRow(const Workload& workload, const Measurement& measurement)
{
    const std::string size = std::to_string(workload.largeSize) + " " + workload.unit;
    std::printf("%-12s %20s %10.1f %10.1f  %-18s %s\n", workload.name.c_str(), size.c_str(),
                measurement.small, measurement.large, Ratio(measurement.Growth(), workload.maxGrowth).c_str(),
                Ratio(measurement.OverFloor(), workload.maxOverFloor).c_str());
    // A workload can take seconds, and without this a piped table would show its rows only when
    // the buffer fills or the program ends.
    std::fflush(stdout);
}

void Report(const std::vector<std::string>& names, bool asJson)
{
    // JSON rows are gathered and printed together, to give one complete array. If a later workload
    // throws, none of them is printed, whereas table rows already stand.
    Json rows = Json::array();
    if (!asJson)
        PrintHeading();
    for (const std::string& name : names) {
        // The reference stays valid because nothing is added to the map after start-up. main has
        // checked that the name exists.
        const Workload& workload = g_workloads.at(name);
        const Measurement measurement = Measure(workload);
        if (asJson)
            rows.push_back(ToJson(workload, measurement));
        else
            PrintRow(workload, measurement);
    }
    if (asJson)
        std::cout << rows.dump(2) << '\n';
}

void PrintUsage(std::ostream& out)
{
    out << "Usage: bench [--json] [WORKLOAD...]\n"
           "Times the scene build at two sizes ten times apart, and against the bare graphics calls.\n"
           "Workloads:";
    for (const auto& [name, workload] : g_workloads)
        out << ' ' << name;
    out << '\n';
}

} // namespace

// The try covers the whole body, so the std::logic_error that Measure raises for a mismatched
// floor ends as a message and exit code 1.
int main(int argc, char** argv)
try {
    constexpr int kWrongUsage = 2;
    std::vector<std::string> names(argv + 1, argv + argc);
    // Removes the option wherever it stands and however often. What is left must be workload
    // names, so a misspelt option fails the check below as an unknown workload.
    const bool asJson = std::erase(names, "--json") != 0;
    const bool wantsHelp = std::erase(names, "--help") != 0;
    if (wantsHelp ||
        !std::ranges::all_of(names, [](const auto& name) { return g_workloads.contains(name); })) {
        PrintUsage(wantsHelp ? std::cout : std::cerr);
        return wantsHelp ? 0 : kWrongUsage;
    }
    // An empty list passes the check above and means all workloads, in the map's alphabetical
    // order.
    if (names.empty())
        std::ranges::copy(std::views::keys(g_workloads), std::back_inserter(names));

    // Loaded before the first measurement, so that its cost is in none of the times.
    g_resourceModule = ResourceHandleSetter::LoadResourceDLL("VantixQXDisplayListsRes.dll");
    Report(names, asJson);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
