#pragma once

// Ziv's rounding test: an approximation v = hi + lo known to lie within a proven bound B of the
// exact value settles the correctly rounded double only when both ends of [v - error, v + error]
// round to the same double. Rounding to nearest is monotone, so the exact value, which lies
// between the ends, rounds to that double too.
//
// `error` must exceed B by at least 2^-52 (|lo| + error): the rounding of lo -/+ error, whichever
// way it goes, takes at most half of that, and the ends still enclose the exact value
// (proofs/rounding_test.g). Each caller's margin is proven to meet this: log_rounding_margin.g,
// pow_whole_rounding_margin.g, power_rounding_margin.g and atan_rounding_margin.g.

#include <bit>
#include <cstdint>
#include <optional>

namespace lib::fast::detail {

inline std::optional<double> round_if_certain(double hi, double lo, double error) {
    const double low = hi + (lo - error);
    const double high = hi + (lo + error);
    if (low != high) {
        return std::nullopt;
    }
    return low;
}

// v * 2^exponent for 1/2 <= v <= 2 and -1021 <= exponent <= 1024: the product is normal, so
// exact, or reaches 2^1024 and becomes +inf; either way scaling the already rounded v gives
// what rounding the scaled exact value would.
inline double scale_normal(double v, int exponent) {
    constexpr int largest_finite_exponent = 1023;
    if (exponent > largest_finite_exponent) {
        return v * 0x1p1023 * 2.0;
    }
    const auto biased = static_cast<std::uint64_t>(exponent + largest_finite_exponent);
    return v * std::bit_cast<double>(biased << 52);
}

// 2^exponent for -1022 <= exponent <= 1023.
inline double power_of_two(int exponent) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
}

// The integer nearest to a + b (ties to even) when every value in [a + b - error, a + b + error]
// rounds to it, for a double a in [0, 2^53), |b| <= ulp(a) / 2 and error at most 1/2, with the
// same contract on error as round_if_certain. Splits a into an integer n and the exact remainder f
// in [-1/2, 1/2], then decides on which side of +-1/2 the small sum f + b lies
// (proofs/rounding_test_to_integer.g proves the split and each comparison).
inline std::optional<double> round_to_integer_if_certain(double a, double b, double error) {
    constexpr double integer_shift = 0x1p52;
    const double n = a < integer_shift ? (a + integer_shift) - integer_shift : a;
    const double f = a - n;
    const double low = f + (b - error);
    const double high = f + (b + error);
    // A computed sum strictly inside (-1/2, 1/2) (or beyond) proves the exact one is too.
    const auto step = [](double g) -> std::optional<double> {
        if (g > 0.5) {
            return g < 1.5 ? std::optional<double>(1.0) : std::nullopt;
        }
        if (g < -0.5) {
            return g > -1.5 ? std::optional<double>(-1.0) : std::nullopt;
        }
        if (g == 0.5 || g == -0.5) {
            return std::nullopt;
        }
        return 0.0;
    };
    const std::optional<double> low_step = step(low);
    const std::optional<double> high_step = step(high);
    if (!low_step || low_step != high_step) {
        return std::nullopt;
    }
    return n + *low_step;
}

// As round_if_certain for 2^exponent (hi + lo) with hi in [1, 2), |lo| <= ulp(hi) / 2 and error
// relative to the same scale, over the whole double range: overflow to +inf and gradual
// underflow to the subnormal grid 2^-1074 (then to +0) come out as IEEE rounding gives them.
inline std::optional<double> round_scaled_if_certain(double hi, double lo, double error,
                                                     int exponent) {
    constexpr int smallest_safe_normal_exponent = -1021;
    constexpr int subnormal_grid_exponent = -1074;
    constexpr int lowest_handled_exponent = -1100;
    if (exponent >= smallest_safe_normal_exponent) {
        // Below 2^-1021, rounding hi + lo to 53 bits first and scaling after could round twice.
        const std::optional<double> rounded = round_if_certain(hi, lo, error);
        if (!rounded) {
            return std::nullopt;
        }
        return scale_normal(*rounded, exponent);
    }
    if (exponent < lowest_handled_exponent) {
        return std::nullopt;
    }
    // In units of the subnormal spacing, which is also that of [2^-1022, 2^-1021), the result
    // is below 2^53: round to an integer there.
    const double to_grid = power_of_two(exponent - subnormal_grid_exponent);
    const std::optional<double> units =
        round_to_integer_if_certain(hi * to_grid, lo * to_grid, error * to_grid);
    if (!units) {
        return std::nullopt;
    }
    return *units * 0x1p-1074;
}

} // namespace lib::fast::detail
