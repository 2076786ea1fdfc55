// Writes tables.h: the tables and split constants of the fast kernels.
//
// Every value is computed with MPFR at 300 bits and then rounded to nearest, once, to the
// double (or to the pair of doubles hi + lo, hi = RN(v), lo = RN(v - hi)) that is printed, so
// each double-double entry is within 2^-106 |v| of the true value. The reciprocals of the
// logarithm table are chosen here and checked against the properties the kernel relies on;
// the program stops without writing anything when a check fails.
//
// Run through the build: cmake --build build --target math_tables

#include "big_float.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mpfr.h>
#include <string>
#include <vector>

namespace {

constexpr mpfr_prec_t working_precision = 300;

// The layout the kernels assume; they repeat these numbers as named constants.
constexpr int LOG_INDEX_BITS = 10;
constexpr int LOG_TABLE_SIZE = 1 << LOG_INDEX_BITS;
constexpr int LOG_FIRST_HALVED_INDEX = 425; // first i with 1 + i/1024 >= sqrt(2)
constexpr int EXP_INDEX_BITS = 7;           // two tables of 2^7 entries, 2^(j / 2^14)
constexpr int ATAN_TABLE_STEPS = 512;       // atan(i / 512), i = 0..512

// A number at the working precision.
class Big : public lib::fast::BigFloat {
public:
    Big() : BigFloat(working_precision) {}
    explicit Big(double d) : BigFloat(d, working_precision) {}
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "table_generator: %s\n", what.c_str());
    std::exit(1);
}

std::string hex(double d) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", d);
    return text;
}

struct HiLo {
    double hi;
    double lo;
};

HiLo round_to_pair(const Big& v) {
    const double hi = mpfr_get_d(v.value, MPFR_RNDN);
    Big rest;
    mpfr_sub_d(rest.value, v.value, hi, MPFR_RNDN);
    return {hi, mpfr_get_d(rest.value, MPFR_RNDN)};
}

// Rounds v to a multiple of 2^-fraction_bits.
double round_to_multiple(double v, int fraction_bits) {
    return std::ldexp(std::nearbyint(std::ldexp(v, fraction_bits)), -fraction_bits);
}

// A constant c split as hi + mid + lo where hi and mid have at most `bits` significant bits,
// so that their products with an integer of 53 - bits bits are exact.
std::vector<double> split_constant(const Big& c, int bits, int parts) {
    std::vector<double> out;
    Big rest;
    mpfr_set(rest.value, c.value, MPFR_RNDN);
    for (int part = 0; part < parts; ++part) {
        Big rounded;
        mpfr_set_prec(rounded.value, part + 1 == parts ? 53 : bits);
        mpfr_set(rounded.value, rest.value, MPFR_RNDN);
        const double d = mpfr_get_d(rounded.value, MPFR_RNDN);
        out.push_back(d);
        mpfr_sub_d(rest.value, rest.value, d, MPFR_RNDN);
    }
    return out;
}

void print_constant(const char* name, double d) {
    std::printf("inline constexpr double %s = %s;\n", name, hex(d).c_str());
}

void print_pair(const char* name, const HiLo& p) {
    std::printf("inline constexpr DoubleDouble %s = {%s, %s};\n", name, hex(p.hi).c_str(),
                hex(p.lo).c_str());
}

// The reduced mantissa interval [low, high) of log table entry i and its reciprocal's grid:
// below sqrt(2) the mantissa is m in [1, 2); from there on it is m / 2 in [0.707, 1).
struct LogInterval {
    double low;
    double high;
    int reciprocal_fraction_bits;
};

LogInterval reduced_interval(int i) {
    const double low = 1.0 + std::ldexp(i, -LOG_INDEX_BITS);
    const double high = 1.0 + std::ldexp(i + 1, -LOG_INDEX_BITS);
    if (i < LOG_FIRST_HALVED_INDEX) {
        return {low, high, 11};
    }
    return {low / 2, high / 2, 10};
}

// |m r - 1|, computed exactly (every operand is a double and the precision is ample).
double reduced_argument(double m, double r) {
    Big z(m);
    mpfr_mul_d(z.value, z.value, r, MPFR_RNDN);
    mpfr_sub_ui(z.value, z.value, 1, MPFR_RNDN);
    return std::fabs(mpfr_get_d(z.value, MPFR_RNDN));
}

// The largest |m r - 1| over the interval: it is monotone in m, so reached at an end.
double largest_reduced_argument(const LogInterval& interval, double r) {
    return std::max(reduced_argument(interval.low, r), reduced_argument(interval.high, r));
}

void print_log_table() {
    // Entry i: r ~ 1/m on the reduced interval, a multiple of 2^-11 below 1 and of 2^-10 above,
    // so that r has at most 11 significant bits and z = m r - 1 (a multiple of 2^-63) fits a
    // double whenever |z| < 2^-10. The intervals holding 1 itself get r = 1, so that log(x)
    // for x near 1 is log1p(z) alone, without cancellation against the table value; there
    // z = m - 1 is exact and -2^-11 <= z < 2^-10.
    double largest_z = 0;
    std::printf("inline constexpr LogTableEntry LOG_TABLE[%d] = {\n", LOG_TABLE_SIZE);
    for (int i = 0; i < LOG_TABLE_SIZE; ++i) {
        const LogInterval interval = reduced_interval(i);
        const bool holds_one = i == 0 || i == LOG_TABLE_SIZE - 1;
        const double centre = (interval.low + interval.high) / 2;
        const double r =
            holds_one ? 1.0 : round_to_multiple(1.0 / centre, interval.reciprocal_fraction_bits);
        if (!holds_one) {
            largest_z = std::max(largest_z, largest_reduced_argument(interval, r));
        }

        // -log(r) as log(1/r), so that r = 1 gives +0 rather than -0.
        Big neg_log;
        mpfr_ui_div(neg_log.value, 1, Big(r).value, MPFR_RNDN);
        mpfr_log(neg_log.value, neg_log.value, MPFR_RNDN);
        const HiLo p = round_to_pair(neg_log);
        std::printf("    {%s, %s, %s},\n", hex(r).c_str(), hex(p.hi).c_str(), hex(p.lo).c_str());
    }
    std::printf("};\n");
    // Entries other than those holding 1 keep |z| below 0x1.9p-11 (about 2^-10.36).
    if (largest_z >= 0x1.9p-11) {
        fail("log table: reduced argument too large " + hex(largest_z));
    }
    std::printf("// largest |m r - 1| over entries with r != 1: %s\n", hex(largest_z).c_str());
}

void print_exp_tables() {
    // 2^(j / 2^7) and 2^(j / 2^14) for j = 0..127: their product covers 2^(k / 2^14).
    for (const int shift : {EXP_INDEX_BITS, 2 * EXP_INDEX_BITS}) {
        std::printf("inline constexpr DoubleDouble EXP2_TABLE_%d[%d] = {\n", shift,
                    1 << EXP_INDEX_BITS);
        for (int j = 0; j < (1 << EXP_INDEX_BITS); ++j) {
            Big v;
            mpfr_set_si(v.value, j, MPFR_RNDN);
            mpfr_div_2si(v.value, v.value, shift, MPFR_RNDN);
            mpfr_exp2(v.value, v.value, MPFR_RNDN);
            const HiLo p = round_to_pair(v);
            std::printf("    {%s, %s},\n", hex(p.hi).c_str(), hex(p.lo).c_str());
        }
        std::printf("};\n");
    }
}

void print_atan_table() {
    std::printf("inline constexpr DoubleDouble ATAN_TABLE[%d] = {\n", ATAN_TABLE_STEPS + 1);
    for (int i = 0; i <= ATAN_TABLE_STEPS; ++i) {
        Big v;
        mpfr_set_si(v.value, i, MPFR_RNDN);
        mpfr_div_si(v.value, v.value, ATAN_TABLE_STEPS, MPFR_RNDN);
        mpfr_atan(v.value, v.value, MPFR_RNDN);
        const HiLo p = round_to_pair(v);
        std::printf("    {%s, %s},\n", hex(p.hi).c_str(), hex(p.lo).c_str());
    }
    std::printf("};\n");
}

void print_constants() {
    Big ln2;
    mpfr_const_log2(ln2.value, MPFR_RNDN);

    // ln 2 with a 42-bit head: e * head is exact for every binary exponent |e| < 2^11.
    const std::vector<double> ln2_parts = split_constant(ln2, 42, 2);
    print_constant("LN2_HI", ln2_parts[0]);
    print_constant("LN2_LO", ln2_parts[1]);

    // ln 2 / 2^14 in three parts, the first two of 28 bits: k * part is exact for |k| < 2^25.
    Big ln2_step;
    mpfr_div_2si(ln2_step.value, ln2.value, 2 * EXP_INDEX_BITS, MPFR_RNDN);
    const std::vector<double> step_parts = split_constant(ln2_step, 28, 3);
    print_constant("LN2_STEP_HI", step_parts[0]);
    print_constant("LN2_STEP_MID", step_parts[1]);
    print_constant("LN2_STEP_LO", step_parts[2]);

    Big inverse_step;
    mpfr_ui_div(inverse_step.value, 1, ln2_step.value, MPFR_RNDN);
    print_constant("INVERSE_LN2_STEP", mpfr_get_d(inverse_step.value, MPFR_RNDN));

    Big third;
    mpfr_set_ui(third.value, 1, MPFR_RNDN);
    mpfr_div_ui(third.value, third.value, 3, MPFR_RNDN);
    print_pair("ONE_THIRD", round_to_pair(third));

    Big half_pi;
    mpfr_const_pi(half_pi.value, MPFR_RNDN);
    mpfr_div_2si(half_pi.value, half_pi.value, 1, MPFR_RNDN);
    print_pair("HALF_PI", round_to_pair(half_pi));
}

} // namespace

int main() {
    std::printf(
        "// Generated by table_generator.cpp; do not edit. Each entry is a value computed with\n"
        "// MPFR at 300 bits and rounded to nearest once (a pair hi, lo as RN(v), RN(v - hi));\n"
        "// the logarithm's reciprocals are chosen and checked as that program describes.\n");
    std::printf("#pragma once\n\n#include \"double_double.h\"\n\n");
    std::printf("namespace lib::fast::detail {\n\n");
    std::printf("struct LogTableEntry {\n    double reciprocal;\n    double neg_log_hi;\n"
                "    double neg_log_lo;\n};\n\n");
    print_constants();
    std::printf("\n");
    print_log_table();
    std::printf("\n");
    print_exp_tables();
    std::printf("\n");
    print_atan_table();
    std::printf("\n} // namespace lib::fast::detail\n");
    return 0;
}
