// Checks every table entry and split constant of the fast cores against MPFR at 400 bits: that
// each is what the proofs take it to be (a pair rounded to nearest twice, a reciprocal or a
// part of a constant with few enough bits, a reduced argument in its interval), and that the
// largest error of each kind of pair is within the figure stated here and in the cores'
// comments. With --lowered each figure in turn is halved and must then fail, so that no figure
// is looser than the tables.

#include "fast/big_float.h"
#include "fast/tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using lib::fast::BigFloat;
using lib::fast::detail::DoubleDouble;

constexpr mpfr_prec_t PRECISION = 400;

// The figures: each kind of pair's largest error relative to its value.
struct Figure {
    const char* what;
    double stated;
    double largest = 0;
};

Figure log_table_error{"-log(r) of the log table", 0x1.d4p-108};
Figure exp_table_error{"2^(j / 2^7) and 2^(j / 2^14) of the exponential's tables", 0x1.f8p-108};
Figure atan_table_error{"atan(i / 512) of the arctangent's table", 0x1.d8p-108};
Figure constant_error{"1/3 and pi/2", 0x1.01p-108};

// The intervals log_core.h and the proofs rely on.
constexpr double Z_LOW = -0x1.75p-11;
constexpr double Z_HIGH = 0x1p-10;
constexpr double Z_MAGNITUDE_AWAY_FROM_ONE = 0x1.79p-11;
constexpr double NEG_LOG_MAGNITUDE = 0.35;
constexpr double LOG_M_MAGNITUDE = 0.3472;
constexpr double LOG_M_AWAY_FROM_ONE = 0x1p-11;

int failures = 0;

void fail(const std::string& what) {
    std::printf("FAIL: %s\n", what.c_str());
    ++failures;
}

std::string hex(double d) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", d);
    return text;
}

int significant_bits(double d) {
    if (d == 0) {
        return 0;
    }
    int exponent = 0;
    double mantissa = std::frexp(std::fabs(d), &exponent);
    int bits = 0;
    while (mantissa != 0) {
        mantissa = mantissa * 2 - std::trunc(mantissa * 2);
        ++bits;
    }
    return bits;
}

void expect_bits(const char* name, double d, int most) {
    if (significant_bits(d) > most) {
        fail(std::string(name) + " = " + hex(d) + " has more than " + std::to_string(most) +
             " significant bits");
    }
}

double rounded(const BigFloat& v) {
    return mpfr_get_d(v.value, MPFR_RNDN);
}

// Checks that hi + lo is v rounded to nearest twice, and records its relative error.
void check_pair(const std::string& name, DoubleDouble pair, const BigFloat& v, Figure& figure) {
    BigFloat rest(PRECISION);
    mpfr_sub_d(rest.value, v.value, pair.hi, MPFR_RNDN);
    if (pair.hi != rounded(v) || pair.lo != rounded(rest)) {
        fail(name + ": {" + hex(pair.hi) + ", " + hex(pair.lo) +
             "} is not the value rounded twice");
    }
    if (mpfr_zero_p(v.value)) {
        return;
    }
    mpfr_sub_d(rest.value, rest.value, pair.lo, MPFR_RNDN);
    mpfr_div(rest.value, rest.value, v.value, MPFR_RNDN);
    figure.largest = std::max(figure.largest, std::fabs(mpfr_get_d(rest.value, MPFR_RNDU)));
}

// m * r - 1, exactly.
double reduced_argument(double m, double r) {
    BigFloat z(m, PRECISION);
    mpfr_mul_d(z.value, z.value, r, MPFR_RNDN);
    mpfr_sub_ui(z.value, z.value, 1, MPFR_RNDN);
    return rounded(z);
}

// |log m|, rounded toward zero or away from it, as the check needs a lower or an upper bound.
double log_magnitude(double m, mpfr_rnd_t direction) {
    BigFloat l(m, PRECISION);
    mpfr_log(l.value, l.value, MPFR_RNDN);
    mpfr_abs(l.value, l.value, MPFR_RNDN);
    return mpfr_get_d(l.value, direction);
}

void check_log_table() {
    constexpr int index_bits = 10;
    constexpr int first_halved_index = 425;
    constexpr int last_index = (1 << index_bits) - 1;
    for (int i = 0; i <= last_index; ++i) {
        const auto& entry = lib::fast::detail::LOG_TABLE[i];
        const std::string name = "LOG_TABLE[" + std::to_string(i) + "]";
        // The reduced mantissas of the entry: 1 + i / 1024 up to the next, halved from sqrt 2 on.
        const bool halved = i >= first_halved_index;
        const double scale = halved ? 0.5 : 1.0;
        const double first = (1 + std::ldexp(i, -index_bits)) * scale;
        const double last = (1 + std::ldexp(i + 1, -index_bits)) * scale - std::ldexp(scale, -52);
        const double r = entry.reciprocal;
        const bool holds_one = i == 0 || i == last_index;

        // 11 significant bits keep the products with the mantissa's 42-bit head exact.
        expect_bits(name.c_str(), r, 11);
        if (holds_one != (r == 1)) {
            fail(name + ": the reciprocal is 1 exactly where the entry holds 1");
        }
        for (const double m : {first, last}) {
            const double z = reduced_argument(m, r);
            const double magnitude_bound = holds_one ? Z_HIGH : Z_MAGNITUDE_AWAY_FROM_ONE;
            if (z < Z_LOW || z > Z_HIGH || std::fabs(z) > magnitude_bound) {
                fail(name + ": reduced argument " + hex(z) + " out of its interval");
            }
            if (log_magnitude(m, MPFR_RNDU) > LOG_M_MAGNITUDE) {
                fail(name + ": |log m| above " + hex(LOG_M_MAGNITUDE));
            }
            if (!holds_one && log_magnitude(m, MPFR_RNDD) < LOG_M_AWAY_FROM_ONE) {
                fail(name + ": |log m| below " + hex(LOG_M_AWAY_FROM_ONE));
            }
        }

        BigFloat neg_log(PRECISION);
        mpfr_ui_div(neg_log.value, 1, BigFloat(r, PRECISION).value, MPFR_RNDN);
        mpfr_log(neg_log.value, neg_log.value, MPFR_RNDN);
        if (std::fabs(rounded(neg_log)) > NEG_LOG_MAGNITUDE) {
            fail(name + ": |log r| above " + hex(NEG_LOG_MAGNITUDE));
        }
        check_pair(name, {entry.neg_log_hi, entry.neg_log_lo}, neg_log, log_table_error);
    }
}

void check_exp_tables() {
    constexpr int index_bits = 7;
    for (const int shift : {index_bits, 2 * index_bits}) {
        const DoubleDouble* table = shift == index_bits ? lib::fast::detail::EXP2_TABLE_7
                                                        : lib::fast::detail::EXP2_TABLE_14;
        for (int j = 0; j < (1 << index_bits); ++j) {
            BigFloat v(PRECISION);
            mpfr_set_si(v.value, j, MPFR_RNDN);
            mpfr_div_2si(v.value, v.value, shift, MPFR_RNDN);
            mpfr_exp2(v.value, v.value, MPFR_RNDN);
            check_pair("EXP2_TABLE_" + std::to_string(shift) + "[" + std::to_string(j) + "]",
                       table[j], v, exp_table_error);
        }
    }
}

void check_atan_table() {
    constexpr int steps = 512;
    for (int i = 0; i <= steps; ++i) {
        BigFloat v(PRECISION);
        mpfr_set_si(v.value, i, MPFR_RNDN);
        mpfr_div_si(v.value, v.value, steps, MPFR_RNDN);
        mpfr_atan(v.value, v.value, MPFR_RNDN);
        check_pair("ATAN_TABLE[" + std::to_string(i) + "]", lib::fast::detail::ATAN_TABLE[i], v,
                   atan_table_error);
    }
}

void check_constants() {
    using namespace lib::fast::detail;
    // e LN2_HI must be exact for |e| < 2^11, k times the step's first two parts for |k| < 2^25.
    expect_bits("LN2_HI", LN2_HI, 42);
    expect_bits("LN2_STEP_HI", LN2_STEP_HI, 28);
    expect_bits("LN2_STEP_MID", LN2_STEP_MID, 28);

    BigFloat inverse_step(PRECISION);
    mpfr_const_log2(inverse_step.value, MPFR_RNDN);
    mpfr_ui_div(inverse_step.value, 1 << 14, inverse_step.value, MPFR_RNDN);
    if (INVERSE_LN2_STEP != rounded(inverse_step)) {
        fail("INVERSE_LN2_STEP is not 2^14 / ln2 rounded to nearest");
    }

    BigFloat third(PRECISION);
    mpfr_set_ui(third.value, 1, MPFR_RNDN);
    mpfr_div_ui(third.value, third.value, 3, MPFR_RNDN);
    check_pair("ONE_THIRD", ONE_THIRD, third, constant_error);

    BigFloat half_pi(PRECISION);
    mpfr_const_pi(half_pi.value, MPFR_RNDN);
    mpfr_div_2ui(half_pi.value, half_pi.value, 1, MPFR_RNDN);
    check_pair("HALF_PI", HALF_PI, half_pi, constant_error);
}

} // namespace

int main(int argc, char** argv) {
    const bool lowered = argc > 1 && std::strcmp(argv[1], "--lowered") == 0;
    check_log_table();
    check_exp_tables();
    check_atan_table();
    check_constants();
    for (const Figure* f :
         {&log_table_error, &exp_table_error, &atan_table_error, &constant_error}) {
        const double limit = lowered ? f->stated / 2 : f->stated;
        const bool holds = f->largest <= limit;
        std::printf("%s: largest relative error 2^%.3f, %s 2^%.3f: %s\n", f->what,
                    std::log2(f->largest), lowered ? "halved figure" : "figure", std::log2(limit),
                    holds ? "holds" : "exceeded");
        if (holds == lowered) {
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
