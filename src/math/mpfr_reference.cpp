/*
 * Computes powers, logarithms and arctangents of doubles with MPFR at 53 bits, rounding to
 * nearest. Each function opens a DoubleScope, loads its arguments exactly and passes the MPFR
 * call's ternary value to to_double, which finishes the rounding for subnormals. The exponent
 * range is state MPFR keeps outside the scope object, so the conversion must happen before the
 * scope ends.
 */
#include "mpfr_reference.h"

// <cstdint> before <mpfr.h> declares MPFR's functions on intmax_t.
#include <cstdint>
#include <limits>
#include <mpfr.h>

namespace lib::mpfr_reference {
namespace {

constexpr mpfr_prec_t DOUBLE_PRECISION = std::numeric_limits<double>::digits;
// MPFR significands lie in [1/2, 1), so -1021 - 53 + 1 = -1073 makes the smallest positive value
// 2^-1074, the least subnormal double.
constexpr mpfr_exp_t DOUBLE_EMIN = std::numeric_limits<double>::min_exponent - DOUBLE_PRECISION + 1;
constexpr mpfr_exp_t DOUBLE_EMAX = std::numeric_limits<double>::max_exponent;

// Narrows MPFR's exponent range to that of doubles, so that mpfr_subnormalize reproduces
// IEEE gradual underflow, and puts back the caller's range and flags on exit.
class DoubleScope {
public:
    DoubleScope()
        : saved_emin(mpfr_get_emin()), saved_emax(mpfr_get_emax()), saved_flags(mpfr_flags_save()) {
        mpfr_set_emin(DOUBLE_EMIN);
        mpfr_set_emax(DOUBLE_EMAX);
        // The variadic list ends at a null pointer, which needs the cast to have the type MPFR
        // reads.
        mpfr_inits2(DOUBLE_PRECISION, operand, exponent, result, static_cast<mpfr_ptr>(nullptr));
    }
    DoubleScope(const DoubleScope&) = delete;
    DoubleScope& operator=(const DoubleScope&) = delete;
    ~DoubleScope() {
        mpfr_clears(operand, exponent, result, static_cast<mpfr_ptr>(nullptr));
        mpfr_set_emin(saved_emin);
        mpfr_set_emax(saved_emax);
        mpfr_flags_restore(saved_flags, MPFR_FLAGS_ALL);
    }

    // `ternary` tells which way the 53-bit result was rounded; without it, rounding again to a
    // subnormal's fewer bits could settle a false tie wrongly.
    double to_double(int ternary) {
        mpfr_subnormalize(result, ternary, MPFR_RNDN);
        return mpfr_get_d(result, MPFR_RNDN);
    }

    mpfr_t operand;
    mpfr_t exponent;
    mpfr_t result;

private:
    mpfr_exp_t saved_emin;
    mpfr_exp_t saved_emax;
    mpfr_flags_t saved_flags;
};

} // namespace

double pow(double x, double y) {
    DoubleScope scope;
    mpfr_set_d(scope.operand, x, MPFR_RNDN);
    mpfr_set_d(scope.exponent, y, MPFR_RNDN);
    return scope.to_double(mpfr_pow(scope.result, scope.operand, scope.exponent, MPFR_RNDN));
}

// k stays an integer because a double cannot hold every value beyond 2^53, such as 2^53 + 1.
double pow(double x, std::int64_t k) {
    DoubleScope scope;
    mpfr_set_d(scope.operand, x, MPFR_RNDN);
    return scope.to_double(mpfr_pow_sj(scope.result, scope.operand, k, MPFR_RNDN));
}

double log(double x) {
    DoubleScope scope;
    mpfr_set_d(scope.operand, x, MPFR_RNDN);
    return scope.to_double(mpfr_log(scope.result, scope.operand, MPFR_RNDN));
}

double atan(double x) {
    DoubleScope scope;
    mpfr_set_d(scope.operand, x, MPFR_RNDN);
    return scope.to_double(mpfr_atan(scope.result, scope.operand, MPFR_RNDN));
}

} // namespace lib::mpfr_reference
