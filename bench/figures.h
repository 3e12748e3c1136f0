#pragma once

#include <cstddef>
#include <vector>

// Median, minimum and maximum of repeated measurements, printed one table row each. Shared by
// the in-process harness and the whole-process one, so both tables read alike.

struct Summary {
    double median = 0;
    double min = 0;
    double max = 0;
    std::size_t runs = 0;
};

Summary summarise(std::vector<double> values);

void printHeader();
void printRow(const char *name, const Summary &s, const char *unit);
