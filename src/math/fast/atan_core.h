#pragma once

// The arctangent's odd series on the reduced argument v, |v| <= 2^-10 (1 + 2^-40), and v either 0
// or at least 0x1.8cp-63 in magnitude (proofs/atan_reduced_argument.g).

namespace lib::fast::detail {

// The Taylor coefficients of v^3 to v^9 of atan, rounded to double.
inline constexpr double ATAN_C3 = -0x1.5555555555555p-2;
inline constexpr double ATAN_C5 = 0x1.999999999999ap-3;
inline constexpr double ATAN_C7 = -0x1.2492492492492p-3;
inline constexpr double ATAN_C9 = 0x1.c71c71c71c71cp-4;

// What the rounding test is given: ATAN_FLOOR_ERROR R + ATAN_CORRECTION_ERROR |v.hi|^3, with
// R = |atan(x)| (atan.cpp).
inline constexpr double ATAN_FLOOR_ERROR = 0x1p-88;
inline constexpr double ATAN_CORRECTION_ERROR = 0x1p-50;

// atan(v) - v from v's high part.
inline double atan_series_correction(double v) {
    const double s = v * v;
    return (v * s) * (ATAN_C3 + s * (ATAN_C5 + s * (ATAN_C7 + s * ATAN_C9)));
}

} // namespace lib::fast::detail
