#include "bench/figures.h"

#include <algorithm>
#include <cstdio>

Summary summarise(std::vector<double> values) {
    Summary s;
    s.runs = values.size();
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    s.median = values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    s.min = values.front();
    s.max = values.back();
    return s;
}

void printHeader() {
    std::printf("%-44s %12s %12s %12s %6s  %s\n", "benchmark", "median", "min", "max", "runs",
                "unit");
}

void printRow(const char *name, const Summary &s, const char *unit) {
    std::printf("%-44s %12.2f %12.2f %12.2f %6zu  %s\n", name, s.median, s.min, s.max, s.runs,
                unit);
    std::fflush(stdout);
}
