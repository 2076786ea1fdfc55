#pragma once

// Where a value the fast paths compute chooses a table entry, a branch or a reduction step: a
// proof goes wrong most easily at such a choice, where a rounded product or quotient can land
// on either side. Each family below lists every boundary of one choice, in every binade where
// it occurs, and the arguments around a boundary are checked against MPFR bit for bit. The
// long check takes every boundary with its whole window; the tests take a fixed share.

#include "rounding_checks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace lib::check {

// The double `steps` places above x (below for negative steps), across binades and zero.
inline double ulps_away(double x, std::int64_t steps) {
    // Doubles in order are integers in order once the negative ones are mirrored below zero.
    constexpr std::int64_t mirror = std::numeric_limits<std::int64_t>::min();
    const auto bits = std::bit_cast<std::int64_t>(x);
    const std::int64_t key = (bits < 0 ? mirror - bits : bits) + steps;
    return std::bit_cast<double>(key < 0 ? mirror - key : key);
}

// The offsets from a boundary, in ulps of the argument that crosses it: every one up to
// `dense`, then every `spread`-th power of two, from 2^12 down.
struct Window {
    int dense;
    int spread;
};

constexpr int WIDEST_OFFSET_EXPONENT = 12;

inline std::vector<std::int64_t> offsets(Window w) {
    std::vector<std::int64_t> out;
    for (std::int64_t u = -w.dense; u <= w.dense; ++u) {
        out.push_back(u);
    }
    for (int j = WIDEST_OFFSET_EXPONENT; (std::int64_t{1} << j) > w.dense; j -= w.spread) {
        out.push_back(std::int64_t{1} << j);
        out.push_back(-(std::int64_t{1} << j));
    }
    return out;
}

// The whole window, and the one the tests use: the nearest arguments and two far ones.
inline constexpr Window FULL_WINDOW = {4096, 1};
inline constexpr Window NARROW_WINDOW = {2, 6};

struct BoundaryFamily {
    // A word for test names and --family, and what the boundaries are.
    const char* id;
    const char* name;
    BuildingBlock block;
    std::int64_t boundaries;
    // The window the long check takes; a family of millions of boundaries takes a narrower one.
    Window window;
    // The tests take every `test_stride`-th boundary with the narrow window.
    std::int64_t test_stride;
    // The arguments `offset` ulps from boundary b, or nothing where that boundary does not
    // exist.
    std::optional<Arguments> (*argument)(std::int64_t b, std::int64_t offset);
};

namespace boundary {

constexpr double ATAN_TABLE_STEPS = 512;
constexpr int LOG_INDEX_BITS = 10;
constexpr std::int64_t LOG_ENTRIES = std::int64_t{1} << LOG_INDEX_BITS;
// Below 2^-1064 a binade has too few bits for every table boundary to be a double.
constexpr int LOWEST_LOG_BINADE = -1064;
constexpr int HIGHEST_BINADE = 1023;
constexpr int EXP_STEPS_PER_OCTAVE = 1 << 14;
// 2^y is finite and not flushed to zero by the clear-underflow shortcut from here to there.
constexpr int LOWEST_POWER_OF_TWO = -1075;
constexpr int HIGHEST_POWER_OF_TWO = 1024;
constexpr std::int64_t LOWEST_REDUCTION_STEP =
    std::int64_t{LOWEST_POWER_OF_TWO} * EXP_STEPS_PER_OCTAVE;
constexpr std::int64_t HIGHEST_REDUCTION_STEP =
    std::int64_t{HIGHEST_POWER_OF_TWO} * EXP_STEPS_PER_OCTAVE;
// power_core.h's shortcuts on y log x: clear overflow, clear underflow, and rounding to 1.
constexpr double POWER_THRESHOLDS[] = {709.8, -745.2, 0x1p-60, -0x1p-60};
constexpr std::int64_t POWER_THRESHOLD_COUNT = 4;
// Bases one per binade, and bases near 1 where log x is small.
constexpr int LOWEST_BASE_BINADE = -1073;
constexpr int HIGHEST_BASE_BINADE = 1022;
constexpr int NEAR_ONE_BASES = 52;
// pow_whole.cpp's compensated powering: k up to 64 while every power stays within
// [2^-960, 2^990]; one k beyond takes the other path at the same bases.
constexpr std::int64_t LARGEST_COMPENSATED_K = 64;
constexpr int SMALLEST_EXPONENT_SUM = -960;
constexpr int LARGEST_EXPONENT_SUM = 990;

inline double with_sign(std::int64_t b, double magnitude) {
    return b % 2 == 0 ? magnitude : -magnitude;
}

// The midpoints (i + 1/2) / 512 between the table points, either sign.
inline std::optional<Arguments> atan_table_point(std::int64_t b, std::int64_t offset) {
    const double midpoint = (static_cast<double>(b / 2) + 0.5) / ATAN_TABLE_STEPS;
    return Arguments{with_sign(b, ulps_away(midpoint, offset)), 0, 0};
}

// Where 512 / a is a midpoint: a = 1024 / (2i + 1), from 1024 down to just above 1.
inline std::optional<Arguments> atan_inverse_table_point(std::int64_t b, std::int64_t offset) {
    const double a = 1024.0 / static_cast<double>(2 * (b / 2) + 1);
    return Arguments{with_sign(b, ulps_away(a, offset)), 0, 0};
}

// Where atan returns its argument, changes branch, and returns pi/2.
inline std::optional<Arguments> atan_threshold(std::int64_t b, std::int64_t offset) {
    constexpr double thresholds[] = {0x1p-27, 1.0, 0x1p53};
    return Arguments{with_sign(b, ulps_away(thresholds[b / 2], offset)), 0, 0};
}

// (1 + i / 1024) 2^e: entry i's first mantissa, the first of all (i = 0) being the binade's
// edge, and i = 425 where the reduction halves the mantissa.
inline std::optional<Arguments> log_entry(int e, std::int64_t i, std::int64_t offset) {
    const double boundary =
        std::ldexp(1.0 + std::ldexp(static_cast<double>(i), -LOG_INDEX_BITS), e);
    return Arguments{ulps_away(boundary, offset), 0, 0};
}

inline std::optional<Arguments> log_entry_near_one(std::int64_t b, std::int64_t offset) {
    return log_entry(static_cast<int>(b / LOG_ENTRIES) - 1, b % LOG_ENTRIES, offset);
}

inline std::optional<Arguments> log_entry_any_binade(std::int64_t b, std::int64_t offset) {
    const int e = LOWEST_LOG_BINADE + static_cast<int>(b / LOG_ENTRIES);
    if (e == -1 || e == 0) {
        return std::nullopt;
    }
    return log_entry(e, b % LOG_ENTRIES, offset);
}

// 2^y with t = y ln2 on a midpoint (k + 1/2) ln2 / 2^14 of the exponential's reduction.
inline std::optional<Arguments> exp_reduction_step(std::int64_t b, std::int64_t offset) {
    const std::int64_t k = LOWEST_REDUCTION_STEP + b;
    const double y = (static_cast<double>(k) + 0.5) / EXP_STEPS_PER_OCTAVE;
    return Arguments{2.0, ulps_away(y, offset), 0};
}

// 2^y near whole y: where exp_core renormalises and the rounding moves between binades,
// subnormals and overflow.
inline std::optional<Arguments> power_of_two(std::int64_t b, std::int64_t offset) {
    const double y = static_cast<double>(LOWEST_POWER_OF_TWO + b);
    return Arguments{2.0, ulps_away(y, offset), 0};
}

inline double threshold_base(std::int64_t n) {
    constexpr std::int64_t binades = HIGHEST_BASE_BINADE - LOWEST_BASE_BINADE + 1;
    if (n < binades) {
        return std::ldexp(1.5, LOWEST_BASE_BINADE + static_cast<int>(n));
    }
    const double step = std::ldexp(1.0, -static_cast<int>((n - binades) / 2) - 1);
    return (n - binades) % 2 == 0 ? 1.0 + step : 1.0 - step;
}

inline std::optional<Arguments> power_threshold(std::int64_t b, std::int64_t offset) {
    const double x = threshold_base(b / POWER_THRESHOLD_COUNT);
    const double y = POWER_THRESHOLDS[b % POWER_THRESHOLD_COUNT] / std::log(x);
    return Arguments{x, ulps_away(y, offset), 0};
}

// The bases where power_stays_normal changes its answer for k, at the lower edge 2^-960 and the
// upper edge 2^990 of the powers, either sign.
inline std::optional<Arguments> compensated_reach(std::int64_t b, std::int64_t offset) {
    const std::int64_t k = 1 + b / 4;
    const std::int64_t edge_k = std::min(k, LARGEST_COMPENSATED_K);
    const bool lower = b % 4 < 2;
    const auto e = static_cast<int>(lower ? -(-SMALLEST_EXPONENT_SUM / edge_k)
                                          : LARGEST_EXPONENT_SUM / edge_k);
    return Arguments{with_sign(b, ulps_away(std::ldexp(1.0, e), offset)), 0, k};
}

} // namespace boundary

inline std::vector<BoundaryFamily> boundary_families() {
    using namespace boundary;
    constexpr Window sparse = {16, 1};
    constexpr Window nearest = {2, 6};
    constexpr Window near = {64, 1};
    constexpr std::int64_t log_binades = HIGHEST_BINADE - LOWEST_LOG_BINADE + 1;
    constexpr std::int64_t threshold_bases =
        HIGHEST_BASE_BINADE - LOWEST_BASE_BINADE + 1 + 2 * NEAR_ONE_BASES;
    return {
        {"atan_table_point", "atan: table point nearest |x| <= 1", BuildingBlock::Atan, 2 * 512,
         FULL_WINDOW, 1, atan_table_point},
        {"atan_inverse_table_point", "atan: table point nearest 1/|x|, |x| > 1",
         BuildingBlock::Atan, 2 * 512, FULL_WINDOW, 1, atan_inverse_table_point},
        {"atan_thresholds", "atan: x returned, branch, pi/2 returned", BuildingBlock::Atan, 2 * 3,
         FULL_WINDOW, 1, atan_threshold},
        {"log_near_one", "log: table entries in [1/2, 2)", BuildingBlock::Log, 2 * LOG_ENTRIES,
         FULL_WINDOW, 1, log_entry_near_one},
        {"log_every_binade", "log: table entries in every other binade", BuildingBlock::Log,
         log_binades * LOG_ENTRIES, sparse, 101, log_entry_any_binade},
        {"exp_reduction_step", "pow: the exponential's reduction step k", BuildingBlock::Pow,
         HIGHEST_REDUCTION_STEP - LOWEST_REDUCTION_STEP, nearest, 1009, exp_reduction_step},
        {"powers_of_two", "pow: results at powers of two", BuildingBlock::Pow,
         HIGHEST_POWER_OF_TWO - LOWEST_POWER_OF_TWO + 1, FULL_WINDOW, 1, power_of_two},
        {"power_thresholds", "pow: clear overflow, clear underflow, rounds to 1",
         BuildingBlock::Pow, threshold_bases * POWER_THRESHOLD_COUNT, near, 1, power_threshold},
        {"compensated_reach", "pow(x, k): compensated powering or exp(k log x)",
         BuildingBlock::PowWhole, 4 * (LARGEST_COMPENSATED_K + 1), FULL_WINDOW, 1,
         compensated_reach},
    };
}

} // namespace lib::check
