#pragma once

// x^y = exp(y log x) for positive x, with log x from log_core (relative error below
// LOG_CORE_ERROR) and the exponential from exp_core (below EXP_CORE_ERROR). The exponent is a
// double-double so that whole exponents beyond 2^53 pass through unrounded.
//
// Error bound, relative to x^y, with T = y log x and t = t.hi + t.lo the computed product, as
// proofs/power_assembly.g proves it from log_core's and exp_core's own proofs:
//   |t.lo| <= 0x1.8cp-52 |y.hi log_x.hi| (about 1.5 ulp of t.hi: the product's remainder, log x's
//     low part and y's each bring half of one), which exp_core's reduction takes;
//   |t - T| <= 0x1.3cp-84 (2^-83.70) |y.hi log_x.hi|, log_core's error and the product's roundings;
//   so the result lies within 0x1.94p-2 (0.40) (EXP_CORE_ERROR + |t.hi| LOG_CORE_ERROR) of x^y,
//   and the rounding test, given POWER_ERROR_MARGIN (1.125) times that sum, keeps a wide margin:
//   with its own 2^-52 (|lo| + error), the bound takes at most 0x1.72p-2 of the error it is
//   given, in the subnormal range too (power_rounding_margin.g).
// Near overflow, |t| = 709.8 makes the bound about 2^-72, and the test still settles all but
// about one case in 2^18.

#include "double_double.h"
#include "exp_core.h"
#include "log_core.h"
#include "rounding_test.h"

#include <cmath>
#include <limits>
#include <optional>

namespace lib::fast::detail {

// Beyond these, y log x settles overflow to infinity or underflow to zero: an estimate within
// 2^-51 of it above 709.8 exceeds log(2^1024 (1 - 2^-54)) = 709.78271..., from which on the
// result rounds to infinity, and one below -745.2 is under log(2^-1075) = -745.13321..., below
// which the result is less than half the smallest subnormal and rounds to zero.
inline constexpr double CLEAR_OVERFLOW_EXPONENT = 709.8;
inline constexpr double CLEAR_UNDERFLOW_EXPONENT = -745.2;
// Below this |y log x|, x^y lies within 2^-59 of 1 and rounds to 1.
inline constexpr double ROUNDS_TO_ONE_EXPONENT = 0x1p-60;
// The rounding test is given this many times EXP_CORE_ERROR + |t.hi| LOG_CORE_ERROR.
inline constexpr double POWER_ERROR_MARGIN = 1.125;

// x^(y.hi + y.lo) for finite x > 0, x != 1, finite y.hi != 0 and |y.lo| <= 2^-53 |y.hi|.
inline std::optional<double> positive_power(double x, DoubleDouble y) {
    const DoubleDouble log_x = log_core(x);
    const double estimate = y.hi * log_x.hi;
    if (estimate > CLEAR_OVERFLOW_EXPONENT) {
        return std::numeric_limits<double>::infinity();
    }
    if (estimate < CLEAR_UNDERFLOW_EXPONENT) {
        return 0.0;
    }
    if (std::fabs(estimate) < ROUNDS_TO_ONE_EXPONENT) {
        return 1.0;
    }
    // |y| < 2^64 here (|log x| > 2^-54), so splitting y cannot overflow, and |y log x| >= 2^-60
    // keeps every partial product far from underflow.
    DoubleDouble t = multiply(log_x, y.hi);
    t.lo += log_x.hi * y.lo;
    const ScaledDoubleDouble v = exp_core(t);
    const double relative_error =
        POWER_ERROR_MARGIN * (EXP_CORE_ERROR + std::fabs(t.hi) * LOG_CORE_ERROR);
    return round_scaled_if_certain(v.hi, v.lo, relative_error * v.hi, v.exponent);
}

} // namespace lib::fast::detail
