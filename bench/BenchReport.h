// How the benchmarks report: what was measured, in plain words, then the runs' minimum, median
// and maximum, so that one slow run is not taken for the typical figure.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Bench {

// The successful runs of one measurement and how many failed.
struct Runs {
    std::vector<double> values;
    int failures = 0;
    // The size of what the last successful run wrote; -1 when the runs write no file.
    qint64 bytes = -1;
};

inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline void Report(const char* sWhat, const Runs& runs, const char* sUnit) {
    if (runs.values.empty()) {
        std::printf("%-50s no successful run (%d failed)\n", sWhat, runs.failures);
        std::fflush(stdout);
        return;
    }
    const auto [low, high] = std::minmax_element(runs.values.cbegin(), runs.values.cend());
    std::printf("%-50s runs %3zu  min %9.2f %s  median %9.2f %s  max %9.2f %s", sWhat,
                runs.values.size(), *low, sUnit, Median(runs.values), sUnit, *high, sUnit);
    if (runs.bytes >= 0)
        std::printf("  %8lld bytes", static_cast<long long>(runs.bytes));
    if (runs.failures)
        std::printf("  (%d failed)", runs.failures);
    std::printf("\n");
    std::fflush(stdout);
}

inline void Report(const char* sWhat, const std::vector<double>& values, const char* sUnit) {
    Report(sWhat, Runs{values, 0, -1}, sUnit);
}

// A measurement taken once, such as the first, cold run.
inline void ReportOnce(const char* sWhat, double dValue, const char* sUnit) {
    std::printf("%-50s once %9.2f %s\n", sWhat, dValue, sUnit);
    std::fflush(stdout);
}

} // namespace Bench
