#pragma once

// x^k for small whole k by binary powering in which every product carries its exact rounding
// error (Dekker's two_product) into a running low-order part.
//
// Error bound, relative to x^k, for 1 <= k <= 64 and every intermediate power normal and below
// 2^996, with lambda = |lo / hi| (proofs/):
//   a squaring drops lo^2, at most (lambda / (1 - lambda))^2 of (hi + lo)^2, rounds twice within
//     0x1.08p-98 of it, and leaves lambda at most 2 lambda + 0x1.04p-53 (pow_whole_squaring.g);
//   a multiplication by x rounds twice within 0x1.38p-99 and leaves lambda at most
//     lambda + 0x1.04p-53 (pow_whole_multiplication.g), both while lambda <= 2^-47;
//   following every k's steps, lambda stays below 2^-47 and the result within 0x1.20p-92
//     (2^-91.83) of x^k (pow_whole_recurrence.sollya).
// The rounding test is given COMPENSATED_POWER_ERROR |hi|, far above that: the margin costs
// nothing measurable (pow_whole_rounding_margin.g).

#include "double_double.h"

#include <bit>
#include <cstdint>

namespace lib::fast::detail {

inline constexpr std::int64_t LARGEST_COMPENSATED_EXPONENT = 64;
inline constexpr double COMPENSATED_POWER_ERROR = 0x1p-80;

// Whether |x|^k and every power on the way stay within [2^-960, 2^990], so that no product
// overflows, no splitting overflows and every product's rounding error is exact.
inline bool power_stays_normal(double x, std::int64_t k) {
    constexpr int smallest_exponent_sum = -960;
    constexpr int largest_exponent_sum = 990;
    const auto biased_exponent = static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7ff);
    if (biased_exponent == 0 || biased_exponent == 0x7ff) {
        return false;
    }
    // 2^e <= |x| < 2^(e + 1)
    const std::int64_t e = biased_exponent - 1023;
    return k * e >= smallest_exponent_sum && k * (e + 1) <= largest_exponent_sum;
}

// x^k as hi + lo (not normalised), for 1 <= k <= 64, left-to-right binary powering.
inline DoubleDouble compensated_power(double x, unsigned k) {
    double hi = x;
    double lo = 0.0;
    for (int bit = std::bit_width(k) - 2; bit >= 0; --bit) {
        const DoubleDouble square = two_square(hi);
        lo = square.lo + 2.0 * hi * lo;
        hi = square.hi;
        if (((k >> bit) & 1U) != 0) {
            const DoubleDouble product = two_product(hi, x);
            lo = product.lo + lo * x;
            hi = product.hi;
        }
    }
    return {hi, lo};
}

} // namespace lib::fast::detail
