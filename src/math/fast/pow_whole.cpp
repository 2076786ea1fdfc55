// x^k for whole k. Small positive k (the Taylor series of sine and cosine use k up to 19) go
// through binary powering in which every product carries its exact rounding error (Dekker's
// two_product) into a running low-order part. Every other k goes through exp(k log|x|) as in
// pow(x, y), with k as an exact double-double so that no exponent is rounded on the way.
//
// Error bound of the compensated powering, relative to x^k, for 1 <= k <= 64 and every
// intermediate power normal and below 2^996, with lambda = |lo / hi| (proofs/):
//   a squaring drops lo^2, at most (lambda / (1 - lambda))^2 of (hi + lo)^2, rounds twice within
//     0x1.08p-98 of it, and leaves lambda at most 2 lambda + 0x1.04p-53 (pow_whole_squaring.g);
//   a multiplication by x rounds twice within 0x1.38p-99 and leaves lambda at most
//     lambda + 0x1.04p-53 (pow_whole_multiplication.g), both while lambda <= 2^-47;
//   following every k's steps, lambda stays below 2^-47 and the result within 0x1.20p-92
//     (2^-91.83) of x^k (pow_whole_recurrence.sollya).
// The rounding test is given 2^-80, far above that: the margin costs nothing measurable.

#include "double_double.h"
#include "fast_paths.h"
#include "power_core.h"
#include "rounding_test.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lib::fast {
namespace {

using detail::DoubleDouble;

constexpr std::int64_t LARGEST_COMPENSATED_EXPONENT = 64;
constexpr double COMPENSATED_POWER_ERROR = 0x1p-80;

// Whether |x|^k and every power on the way stay within [2^-960, 2^990], so that no product
// overflows, no splitting overflows and every product's rounding error is exact.
bool power_stays_normal(double x, std::int64_t k) {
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
DoubleDouble compensated_power(double x, unsigned k) {
    double hi = x;
    double lo = 0.0;
    for (int bit = std::bit_width(k) - 2; bit >= 0; --bit) {
        const DoubleDouble square = detail::two_square(hi);
        lo = square.lo + 2.0 * hi * lo;
        hi = square.hi;
        if (((k >> bit) & 1U) != 0) {
            const DoubleDouble product = detail::two_product(hi, x);
            lo = product.lo + lo * x;
            hi = product.hi;
        }
    }
    return {hi, lo};
}

// x^k for x zero or infinite and k != 0: +-0 or +-inf, negative only for an odd k and a
// negative x.
double zero_or_infinite_power(double x, std::int64_t k) {
    const bool infinite_result = (x == 0.0) == (k < 0);
    const double magnitude = infinite_result ? std::numeric_limits<double>::infinity() : 0.0;
    return (k & 1) != 0 && std::signbit(x) ? -magnitude : magnitude;
}

// k as hi + lo exactly: a multiple of 2^32 and the low 32 bits each convert without rounding.
DoubleDouble exact_exponent(std::int64_t k) {
    constexpr std::int64_t low_bits_mask = (std::int64_t{1} << 32) - 1;
    const std::int64_t low = k & low_bits_mask;
    return detail::two_sum(static_cast<double>(k - low), static_cast<double>(low));
}

} // namespace

std::optional<double> pow(double x, std::int64_t k) {
    if (k == 0) {
        return 1.0;
    }
    if (k > 0 && k <= LARGEST_COMPENSATED_EXPONENT && power_stays_normal(x, k)) {
        const DoubleDouble p = compensated_power(x, static_cast<unsigned>(k));
        const DoubleDouble v = detail::fast_two_sum(p.hi, p.lo);
        return detail::round_if_certain(v.hi, v.lo, COMPENSATED_POWER_ERROR * std::fabs(v.hi));
    }
    if (std::isnan(x)) {
        return x;
    }
    if (x == 0.0 || std::isinf(x)) {
        return zero_or_infinite_power(x, k);
    }
    const bool negative_result = (k & 1) != 0 && x < 0.0;
    const double magnitude = std::fabs(x);
    if (magnitude == 1.0) {
        return negative_result ? -1.0 : 1.0;
    }
    const std::optional<double> result = detail::positive_power(magnitude, exact_exponent(k));
    if (!result || !negative_result) {
        return result;
    }
    return -*result;
}

} // namespace lib::fast
