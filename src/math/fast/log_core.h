#pragma once

// The natural logarithm to about 83.7 bits, shared by log(x) and by pow(x, y), where y log(x)
// may reach 745 in magnitude and must still be known to within 2^-74 or so.
//
// Method: x = 2^e m with m in [0.707, 1.415); a 1024-entry table indexed by the leading ten
// fraction bits gives r ~ 1/m with at most 11 significant bits and -log(r) as a double-double,
// so that z = m r - 1 is exact and |z| < 2^-10. Then
//     log(x) = e ln2 + (-log r) + log1p(z),
// with log1p(z) from its Taylor series to degree 9, the z^2 and z^3 terms in double-double.
//
// Error bound, relative to log(x), for every positive finite x. Each figure is proven by a
// script in proofs/ (ctest -L proofs runs them), which names what it takes from the others:
//   reduction (check_tables.cpp): every reciprocal has at most 11 significant bits, so
//     m_head r and m_tail r are exact; z lies in [-0x1.75p-11, 2^-10], and within 0x1.79p-11
//     of 0 where r != 1; each -log(r) pair is within 2^-107.1 of its value.
//   polynomial against log1p, relative to |z| (log1p_polynomial.sollya)    0x1.ep-94  (2^-93.09)
//   its evaluation in log1p_small, relative to |z| (log1p_evaluation.g)      0x1.8cp-85 (2^-84.37)
//   assembly with the table and e ln2 (log_assembly.g), where r != 1, so that
//     |z| / |log x| < 1.48                                                 0x1.30p-84 (2^-83.75)
//   where r = 1 and e != 0 (log_assembly_power_of_two.g)                   0x1.44p-94 (2^-93.66)
//   where r = 1 and e = 0 every other term is a zero, and the result is log1p_small's, about
//     2^-84.3 |z| <= 2^-84.3 (1 + 2^-10.9) |log x| (log_assembly_near_one.g) 0x1.b0p-85 (2^-84.25)
// LOG_CORE_ERROR states 2^-82 to keep a margin, and log(x) gives the rounding test
// LOG_ERROR_MARGIN times that: the proven bound and the test's own 2^-52 (|lo| + error) take at
// most 0x1.16p-2 of it (log_rounding_margin.g).

#include "double_double.h"
#include "tables.h"

#include <bit>
#include <cstdint>

namespace lib::fast::detail {

inline constexpr double LOG_CORE_ERROR = 0x1p-82;
inline constexpr double LOG_ERROR_MARGIN = 1.125;

struct LogReduction {
    int exponent;
    double z;
    const LogTableEntry* entry;
};

// x = 2^exponent * m with m in [0.707, 1.415), and z = m * entry->reciprocal - 1 exactly.
inline LogReduction reduce_for_log(double x) {
    constexpr int fraction_bits = 52;
    constexpr int exponent_bias = 1023;
    constexpr int index_bits = 10;
    constexpr int first_halved_index = 425;
    constexpr std::uint64_t fraction_mask = (std::uint64_t{1} << fraction_bits) - 1;
    constexpr std::uint64_t exponent_of_one = std::uint64_t{exponent_bias} << fraction_bits;
    constexpr std::uint64_t exponent_of_half = exponent_of_one - (std::uint64_t{1} << 52);
    // m_head keeps 42 significant bits: its product with an 11-bit reciprocal is exact.
    constexpr std::uint64_t tail_bits_mask = (std::uint64_t{1} << 11) - 1;

    std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    int exponent = -exponent_bias;
    if (bits < (std::uint64_t{1} << fraction_bits)) {
        bits = std::bit_cast<std::uint64_t>(x * 0x1p52);
        exponent -= 52;
    }
    exponent += static_cast<int>(bits >> fraction_bits);
    const std::uint64_t fraction = bits & fraction_mask;
    const auto index = static_cast<int>(fraction >> (fraction_bits - index_bits));

    std::uint64_t m_bits = fraction | exponent_of_one;
    if (index >= first_halved_index) {
        m_bits = fraction | exponent_of_half;
        ++exponent;
    }
    const double m = std::bit_cast<double>(m_bits);
    const double m_head = std::bit_cast<double>(m_bits & ~tail_bits_mask);
    const double m_tail = m - m_head;

    const LogTableEntry& entry = LOG_TABLE[index];
    // m_head r lies within 2^-9 of 1, so subtracting 1 is exact; the sum is z itself, which
    // is a multiple of 2^-63 below 2^-10 in magnitude and so representable.
    const double z = (m_head * entry.reciprocal - 1.0) + m_tail * entry.reciprocal;
    return {exponent, z, &entry};
}

// The Taylor coefficients of z^4 to z^9 of log1p, rounded to double.
inline constexpr double LOG1P_C4 = -0x1p-2;
inline constexpr double LOG1P_C5 = 0x1.999999999999ap-3;
inline constexpr double LOG1P_C6 = -0x1.5555555555555p-3;
inline constexpr double LOG1P_C7 = 0x1.2492492492492p-3;
inline constexpr double LOG1P_C8 = -0x1p-3;
inline constexpr double LOG1P_C9 = 0x1.c71c71c71c71cp-4;

// log1p(z) for z in [-0x1.75p-11, 2^-10] as a double-double within 2^-84.3 |z| (see above).
inline DoubleDouble log1p_small(double z) {
    const double q =
        LOG1P_C4 + z * (LOG1P_C5 + z * (LOG1P_C6 + z * (LOG1P_C7 + z * (LOG1P_C8 + z * LOG1P_C9))));
    const DoubleDouble cube_coefficient = fast_two_sum(ONE_THIRD.hi, ONE_THIRD.lo + z * q);

    const DoubleDouble square = two_square(z);
    DoubleDouble cube = two_product(z, square.hi);
    cube.lo += z * square.lo;
    const DoubleDouble cube_term = multiply(cube, cube_coefficient);

    // z - z^2/2 + z^3 c, the high parts summed exactly so that only tiny tails get rounded.
    const DoubleDouble head = fast_two_sum(z, -0.5 * square.hi);
    const DoubleDouble sum = fast_two_sum(head.hi, cube_term.hi);
    return {sum.hi, (head.lo + sum.lo) + (cube_term.lo - 0.5 * square.lo)};
}

// log(x) for positive finite x (subnormals included) as a normalised double-double within
// LOG_CORE_ERROR |log x|.
inline DoubleDouble log_core(double x) {
    const LogReduction reduction = reduce_for_log(x);
    const DoubleDouble log1p_z = log1p_small(reduction.z);
    const double e = reduction.exponent;

    const DoubleDouble head = two_sum(e * LN2_HI, reduction.entry->neg_log_hi);
    const DoubleDouble sum = two_sum(head.hi, log1p_z.hi);
    const double lo =
        ((head.lo + sum.lo) + (log1p_z.lo + reduction.entry->neg_log_lo)) + e * LN2_LO;
    return fast_two_sum(sum.hi, lo);
}

} // namespace lib::fast::detail
