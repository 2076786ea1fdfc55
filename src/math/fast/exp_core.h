#pragma once

// exp(t) for a double-double t with |t.hi| <= 746 and |t.lo| <= 0x1.22p-42, to about 82.8 bits,
// for pow(x, y).
//
// Method: t = k ln2 / 2^14 + r with k = round(t.hi 2^14 / ln2) and |r| <= 0x1.63p-16
// (< 2^-15.52); 2^(k / 2^14) = 2^(k >> 14) 2^(j1 / 2^7) 2^(j2 / 2^14) from two 128-entry
// double-double tables, and exp(r) from its Taylor series to degree 4.
//
// Error bound, relative to exp(t). Each figure is proven by a script in proofs/:
//   reduction (exp_reduction.g): k is the nearest integer to the rounded t.hi 2^14 / ln2; k
//     times the first two parts of ln2 / 2^14 and t.hi - k LN2_STEP_HI are exact; |r| stays
//     below 0x1.63p-16; the three roundings of the tail, with ln2 / 2^14's split, leave r within
//     0x1.08p-94 (2^-93.96) of t - k ln2 / 2^14.
//   polynomial against exp, relative (exp_polynomial.sollya)                0x1.6p-85  (2^-84.54)
//   exp_small, its polynomial included, against exp(r) (exp_evaluation.g)   0x1.20p-83 (2^-82.83)
//   assembly with the tables' pairs, each within 2^-107.0 of its value (check_tables.cpp), and
//     two double-double products (exp_assembly.g)                           0x1.28p-83 (2^-82.79)
// EXP_CORE_ERROR states 0x1.8p-82 (2^-81.42) to keep a margin.

#include "double_double.h"
#include "tables.h"

namespace lib::fast::detail {

inline constexpr double EXP_CORE_ERROR = 0x1.8p-82;

// 2^exponent * (hi + lo).
struct ScaledDoubleDouble {
    int exponent;
    double hi;
    double lo;
};

struct ExpReduction {
    long k;
    DoubleDouble r;
};

// t = k ln2 / 2^14 + r.
inline ExpReduction reduce_for_exp(DoubleDouble t) {
    constexpr double round_to_integer_shift = 0x1.8p52;
    const double k = (t.hi * INVERSE_LN2_STEP + round_to_integer_shift) - round_to_integer_shift;
    // |k| < 2^25, so k times a 28-bit part of ln2 / 2^14 is exact. When k != 0, |t.hi| >= 2^-16
    // makes t.hi and k LN2_STEP_HI multiples of 2^-68, and their difference is below 2^-15:
    // exactly representable, so computed exactly (exp_reduction.g).
    const double head = t.hi - k * LN2_STEP_HI;
    const DoubleDouble middle = two_sum(head, -k * LN2_STEP_MID);
    const DoubleDouble r = two_sum(middle.hi, (middle.lo + t.lo) - k * LN2_STEP_LO);
    return {static_cast<long>(k), r};
}

// The Taylor coefficients of r^3 and r^4 of exp, rounded to double.
inline constexpr double EXP_C3 = 0x1.5555555555555p-3;
inline constexpr double EXP_C4 = 0x1.5555555555555p-5;

// exp(r) for |r| <= 0x1.63p-16 as a normalised double-double.
inline DoubleDouble exp_small(DoubleDouble r) {
    const double quadratic_and_up = (r.hi * r.hi) * (0.5 + r.hi * (EXP_C3 + r.hi * EXP_C4));
    const DoubleDouble one_plus = fast_two_sum(1.0, r.hi);
    const double lo = one_plus.lo + (r.lo + (quadratic_and_up + r.hi * r.lo));
    return fast_two_sum(one_plus.hi, lo);
}

// exp(t) for |t.hi| <= 746, |t.lo| <= 0x1.22p-42, as 2^exponent (hi + lo) with hi in [1, 2) and
// |lo| <= ulp(hi) / 2, within EXP_CORE_ERROR of exp(t.hi + t.lo).
inline ScaledDoubleDouble exp_core(DoubleDouble t) {
    constexpr int index_bits = 7;
    constexpr long index_mask = (1L << index_bits) - 1;
    const ExpReduction reduction = reduce_for_exp(t);
    const long k = reduction.k;
    const DoubleDouble power =
        multiply(EXP2_TABLE_7[(k >> index_bits) & index_mask], EXP2_TABLE_14[k & index_mask]);
    const DoubleDouble product = multiply(power, exp_small(reduction.r));
    DoubleDouble v = fast_two_sum(product.hi, product.lo);
    // The product lies in [1 - 2^-15, 2 + 2^-14); bring it back to [1, 2).
    int exponent = static_cast<int>(k >> (2 * index_bits));
    if (v.hi < 1.0) {
        v = {2.0 * v.hi, 2.0 * v.lo};
        --exponent;
    } else if (v.hi >= 2.0) {
        v = {0.5 * v.hi, 0.5 * v.lo};
        ++exponent;
    }
    return {exponent, v.hi, v.lo};
}

} // namespace lib::fast::detail
