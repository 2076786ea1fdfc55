// atan(x) by table and a short odd series.
//
// For a = |x| <= 1, c = i / 512 is the table point nearest a and
//     atan(a) = atan(c) + atan(v),  v = (a - c) / (1 + a c);
// for 1 < a < 2^53, c = i / 512 is nearest 1/a and
//     atan(a) = pi/2 - atan(c) - atan(v),  v = (1 - a c) / (a + c).
// Either way |v| <= 2^-10 (1 + 2^-40), and atan(v) = v - v^3/3 + v^5/5 - v^7/7 + v^9/9, where
// everything after v is a correction C below 2^-21.5 |v| summed in double.
//
// The error has a part relative to R = |atan(x)| and a part relative to |v.hi|^3, which the
// correction C and what rounds with it bring; each figure is proven by a script in proofs/:
//   v, from the exact a - c (Sterbenz, the nearest table point) or 1 - a c (as a pair), an
//     exact 1 + a c or a + c, and one reciprocal corrected by the first quotient's remainder:
//     relative to v for a <= 1 (atan_reduction_at_most_one.g)              0x1.30p-100 (2^-99.75)
//     absolute for a > 1, where R > pi/4 (atan_reduction_above_one.g)      0x1.00p-110
//   v itself: exactly 0 where a = c or a c = 1, otherwise at least 0x1.8cp-63 (2^-62.4) in
//     magnitude, far from underflow (atan_reduced_argument.g)
//   C against its polynomial, relative to |v.hi|^3 (atan_series.g)           0x1.48p-53 (2^-52.6)
//   the polynomial against atan (atan_polynomial.sollya): the stored coefficients' rounding
//     0x1.6p-56 |v|^3 (2^-55.5), the series' truncation 0x1.8p-104 |v| (2^-103.4)
//   assembly with the table's pairs, each within 2^-107.1 of its value (check_tables.cpp), pi/2
//     and the tails' roundings:
//     a <= 1 (atan_assembly_at_most_one.g)    0x1.76p-100 R (2^-99.5) + 0x1.c8p-52 |v.hi|^3
//     a > 1 (atan_assembly_above_one.g)       0x1.36p-103 R (2^-102.7) + 0x1.c8p-52 |v.hi|^3
//     a <= 2^-10, where i = 0, the table adds its pair {0, 0} and v = a
//       (atan_assembly_index_zero.g)          0x1.ccp-104 R (2^-103.2) + 0x1.44p-52 |v.hi|^3
//     a = c, where v = 0: the table's pair, its tails rounded
//       (atan_reduced_argument.g)             0x1.08p-105 R (2^-104.95)
// The rounding test is given ATAN_FLOOR_ERROR R + ATAN_CORRECTION_ERROR |v.hi|^3, that is
// 2^-88 R + 2^-50 |v.hi|^3: the bound above and the test's own 2^-52 (|lo| + error) take at most
// 0x1.18p-1 of it (atan_rounding_margin.g).

#include "atan_core.h"
#include "double_double.h"
#include "fast_paths.h"
#include "rounding_test.h"
#include "tables.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace lib::fast {
namespace {

using detail::DoubleDouble;

constexpr double TABLE_STEPS = 512.0;
// Below this, atan(x) = x (1 - x^2/3 + ...) is within a third of a half-ulp of x.
constexpr double RETURNS_ARGUMENT_BELOW = 0x1p-27;
// From here on pi/2 - atan(x) < 1/x <= 2^-53, and the double nearest pi/2 lies 6.1e-17 below
// pi/2: atan(x) is within its half-ulp of 1.1e-16.
constexpr double RETURNS_HALF_PI_FROM = 0x1p53;

// a = head + tail with head of 43 significant bits: head * c and tail * c are exact for every
// table point c = i / 512, which has at most 9 significant bits.
DoubleDouble split_for_table_point(double a) {
    constexpr std::uint64_t tail_bits_mask = (std::uint64_t{1} << 10) - 1;
    const double head = std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) & ~tail_bits_mask);
    return {head, a - head};
}

// n / d for |d.lo| <= ulp(d.hi) / 2, within 2^-100 relative: one reciprocal, then the exact
// remainder of the first quotient corrects it.
DoubleDouble divide(DoubleDouble n, DoubleDouble d) {
    const double inverse = 1.0 / d.hi;
    const double first = n.hi * inverse;
    const DoubleDouble back = detail::two_product(first, d.hi);
    const double remainder = (((n.hi - back.hi) - back.lo) + n.lo) - first * d.lo;
    return detail::fast_two_sum(first, remainder * inverse);
}

struct ReducedAtan {
    DoubleDouble value;
    double v_hi;
};

// The integer nearest to `scaled` (ties to even), for 0 <= scaled <= 2^51. Adding 1.5 * 2^52,
// where the spacing of doubles is 1, rounds once and exactly to the nearest integer; adding 0.5
// and truncating would round twice, and 0x1.fffffffffffffp-2 + 0.5 rounds up to 1.
int nearest_table_index(double scaled) {
    constexpr double round_to_integer_shift = 0x1.8p52;
    return static_cast<int>((scaled + round_to_integer_shift) - round_to_integer_shift);
}

// atan(a) for 2^-27 <= a <= 1.
ReducedAtan atan_at_most_one(double a) {
    // a * 512 is exact, so i is the nearest table point and |a - c| <= 2^-10 holds exactly.
    const int i = nearest_table_index(a * TABLE_STEPS);
    const DoubleDouble table = detail::ATAN_TABLE[i];
    DoubleDouble v = {a, 0.0};
    if (i != 0) {
        const double c = i / TABLE_STEPS;
        const DoubleDouble parts = split_for_table_point(a);
        // a - c is exact (Sterbenz: c/2 <= a <= 2c), and 1 + a c exact but for one rounding.
        const DoubleDouble head = detail::fast_two_sum(1.0, parts.hi * c);
        const DoubleDouble denominator = detail::fast_two_sum(head.hi, head.lo + parts.lo * c);
        v = divide({a - c, 0.0}, denominator);
    }
    const double correction = detail::atan_series_correction(v.hi);
    const DoubleDouble sum = detail::fast_two_sum(table.hi, v.hi);
    return {{sum.hi, sum.lo + (table.lo + (v.lo + correction))}, v.hi};
}

// atan(a) for 1 < a < 2^53.
ReducedAtan atan_above_one(double a) {
    // The quotient is rounded, so near a midpoint i may be the table point one step further
    // away; |1/a - c| <= 2^-10 (1 + 2^-42) still holds, and that is all the bound below uses.
    const int i = nearest_table_index(TABLE_STEPS / a);
    const DoubleDouble table = detail::ATAN_TABLE[i];
    const double c = i / TABLE_STEPS;
    const DoubleDouble parts = split_for_table_point(a);
    const DoubleDouble head = detail::two_sum(1.0, -(parts.hi * c));
    const DoubleDouble numerator = detail::two_sum(head.hi, head.lo - parts.lo * c);
    const DoubleDouble v = divide(numerator, detail::fast_two_sum(a, c));
    const double correction = detail::atan_series_correction(v.hi);
    const DoubleDouble first = detail::fast_two_sum(detail::HALF_PI.hi, -table.hi);
    const DoubleDouble sum = detail::fast_two_sum(first.hi, -v.hi);
    const double lo = (first.lo + sum.lo) + ((detail::HALF_PI.lo - table.lo) - (v.lo + correction));
    return {{sum.hi, lo}, v.hi};
}

} // namespace

std::optional<double> atan(double x) {
    const double a = std::fabs(x);
    if (!(a < RETURNS_HALF_PI_FROM)) {
        return std::isnan(x) ? x : std::copysign(detail::HALF_PI.hi, x);
    }
    if (a < RETURNS_ARGUMENT_BELOW) {
        return x;
    }
    const ReducedAtan r = a <= 1.0 ? atan_at_most_one(a) : atan_above_one(a);
    const double v_cubed = r.v_hi * r.v_hi * r.v_hi;
    const double error =
        detail::ATAN_FLOOR_ERROR * r.value.hi + detail::ATAN_CORRECTION_ERROR * std::fabs(v_cubed);
    const std::optional<double> magnitude = detail::round_if_certain(r.value.hi, r.value.lo, error);
    if (!magnitude) {
        return std::nullopt;
    }
    return std::copysign(*magnitude, x);
}

} // namespace lib::fast
