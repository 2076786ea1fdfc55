// x^k for whole k. Small positive k (the Taylor series of sine and cosine use k up to 19) go
// through binary powering in which every product carries its exact rounding error
// (compensated_power.h, where its error bound is). Every other k goes through exp(k log|x|) as in
// pow(x, y), with k as an exact double-double so that no exponent is rounded on the way.

#include "compensated_power.h"
#include "double_double.h"
#include "fast_paths.h"
#include "power_core.h"
#include "rounding_test.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace lib::fast {
namespace {

using detail::DoubleDouble;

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
    if (k > 0 && k <= detail::LARGEST_COMPENSATED_EXPONENT && detail::power_stays_normal(x, k)) {
        const DoubleDouble p = detail::compensated_power(x, static_cast<unsigned>(k));
        const DoubleDouble v = detail::fast_two_sum(p.hi, p.lo);
        return detail::round_if_certain(v.hi, v.lo,
                                        detail::COMPENSATED_POWER_ERROR * std::fabs(v.hi));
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
