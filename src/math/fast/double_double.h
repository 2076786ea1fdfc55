#pragma once

// Error-free transformations and the few double-double operations the kernels need.
//
// Everything here assumes round to nearest and no contraction of a*b+c into a fused
// multiply-add (the build passes -ffp-contract=off): a contracted expression would no longer
// return the exact rounding error these functions are built to capture.
//
// Products use Veltkamp splitting and Dekker's algorithm instead of std::fma: on a CPU without
// fused multiply-add, glibc emulates fma in software at a far higher cost, while the split costs
// the same everywhere and gives bit-identical results.

#include "double_evaluation.h"

namespace lib::fast::detail {

// An unevaluated sum hi + lo.
struct DoubleDouble {
    double hi;
    double lo;
};

// s + e == a + b exactly, s = fl(a + b).
inline DoubleDouble two_sum(double a, double b) {
    const double s = a + b;
    const double b_virtual = s - a;
    const double a_virtual = s - b_virtual;
    return {s, (a - a_virtual) + (b - b_virtual)};
}

// As two_sum, but only valid when |a| >= |b| (or a == 0); three operations instead of six.
inline DoubleDouble fast_two_sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a == hi + lo with hi holding the upper 26 bits and lo the rest, so that products of halves
// are exact. Valid for |a| < 2^996, beyond which the scaled value overflows.
inline DoubleDouble split(double a) {
    constexpr double veltkamp_factor = 0x1p27 + 1.0;
    const double scaled = veltkamp_factor * a;
    const double hi = scaled - (scaled - a);
    return {hi, a - hi};
}

// The exact rounding error of a * b given both operands already split and p = fl(a * b).
// Exact as long as no partial product underflows (|a * b| well above 2^-969).
inline double product_error(DoubleDouble a, DoubleDouble b, double p) {
    return ((a.hi * b.hi - p) + a.hi * b.lo + a.lo * b.hi) + a.lo * b.lo;
}

// p + e == a * b exactly, p = fl(a * b).
inline DoubleDouble two_product(double a, double b) {
    const double p = a * b;
    return {p, product_error(split(a), split(b), p)};
}

// p + e == a * a exactly, p = fl(a * a).
inline DoubleDouble two_square(double a) {
    const double p = a * a;
    const DoubleDouble s = split(a);
    return {p, ((s.hi * s.hi - p) + 2.0 * s.hi * s.lo) + s.lo * s.lo};
}

// (a.hi + a.lo) * b with a relative error below 2^-104 (the dropped a.lo * b rounding and
// the final addition), for |a.lo| <= 2^-52 |a.hi|.
inline DoubleDouble multiply(DoubleDouble a, double b) {
    const DoubleDouble p = two_product(a.hi, b);
    return {p.hi, p.lo + a.lo * b};
}

// (a.hi + a.lo) * (b.hi + b.lo) with a relative error below 2^-102 for normalised operands;
// the result is not renormalised (|lo| may reach a few ulps of hi).
inline DoubleDouble multiply(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble p = two_product(a.hi, b.hi);
    return {p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi)};
}

} // namespace lib::fast::detail
