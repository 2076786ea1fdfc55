#pragma once

// One argument of a correctly rounded building block that is hard to round or otherwise worth
// checking on every run. hard_cases.inc lists the published and constructed ones; HARD_CASES.md
// says where each group comes from.

#include <cstdint>

enum class BuildingBlock { Pow, PowWhole, Log, Atan };

// Log and Atan take x; Pow takes x and y; PowWhole takes x and k.
struct HardCase {
    BuildingBlock function;
    double x;
    double y;
    std::int64_t k;
};
