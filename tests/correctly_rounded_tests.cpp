#include "boundaries.h"
#include "correctly_rounded.h"
#include "fast/exp_core.h"
#include "fast/log_core.h"
#include "rounding_checks.h"

#include <cinttypes>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <mpfr.h>
#include <string>
#include <vector>

namespace {

using namespace lib::check;

constexpr long SAMPLE_PER_BLOCK = 100'000;
constexpr std::uint64_t SAMPLE_SEED = 12345;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

std::string describe(BuildingBlock b, const Arguments& a) {
    char text[160];
    if (b == BuildingBlock::Pow) {
        std::snprintf(text, sizeof text, "pow(%a, %a)", a.x, a.y);
    } else if (b == BuildingBlock::PowWhole) {
        std::snprintf(text, sizeof text, "pow(%a, %" PRId64 ")", a.x, a.k);
    } else {
        std::snprintf(text, sizeof text, "%s(%a)", b == BuildingBlock::Log ? "log" : "atan", a.x);
    }
    return text;
}

// Whenever the fast path answers, its answer must be MPFR's.
void expect_fast_matches_mpfr(BuildingBlock b, const Arguments& a) {
    const std::optional<double> fast = fast_result(b, a);
    if (fast) {
        const double reference = reference_result(b, a);
        EXPECT_TRUE(same_double(*fast, reference))
            << describe(b, a) << ": fast " << *fast << " (" << std::hexfloat << *fast << "), MPFR "
            << reference << std::defaultfloat;
    }
}

class RandomSample : public testing::TestWithParam<BlockDescription> {};

TEST_P(RandomSample, FastPathMatchesMpfr) {
    const BlockDescription& b = GetParam();
    Random g(SAMPLE_SEED);
    const long per_category = SAMPLE_PER_BLOCK / static_cast<long>(b.categories.size());
    long answered = 0;
    for (const Category& c : b.categories) {
        for (long i = 0; i < per_category; ++i) {
            const Arguments a = c.draw(g);
            answered += fast_result(b.id, a) ? 1 : 0;
            expect_fast_matches_mpfr(b.id, a);
        }
    }
    // The fast path exists to answer almost always; a bound gone slack would show up here.
    EXPECT_GE(answered, per_category * static_cast<long>(b.categories.size()) * 9999 / 10000);
}

INSTANTIATE_TEST_SUITE_P(BuildingBlocks, RandomSample, testing::ValuesIn(all_blocks()),
                         [](const auto& info) {
                             switch (info.param.id) {
                             case BuildingBlock::Pow:
                                 return std::string("pow");
                             case BuildingBlock::PowWhole:
                                 return std::string("pow_whole");
                             case BuildingBlock::Log:
                                 return std::string("log");
                             case BuildingBlock::Atan:
                                 break;
                             }
                             return std::string("atan");
                         });

TEST(HardCases, FastPathMatchesMpfr) {
    for (const HardCase& c : lib::hard_cases::all_cases()) {
        expect_fast_matches_mpfr(c.function, {c.x, c.y, c.k});
    }
}

// Every choice of a table entry, a branch or a reduction step: a fixed share of each family's
// boundaries with the nearest arguments on either side and two far ones. The long check takes
// every boundary.
class Boundaries : public testing::TestWithParam<BoundaryFamily> {};

} // namespace

namespace lib::check {

void PrintTo(const BoundaryFamily& family, std::ostream* out) {
    *out << family.name;
}

} // namespace lib::check

namespace {

TEST_P(Boundaries, FastPathMatchesMpfr) {
    const BoundaryFamily& family = GetParam();
    const std::vector<std::int64_t> window = offsets(NARROW_WINDOW);
    for (std::int64_t b = 0; b < family.boundaries; b += family.test_stride) {
        for (const std::int64_t offset : window) {
            if (const std::optional<Arguments> a = family.argument(b, offset)) {
                expect_fast_matches_mpfr(family.block, *a);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FastPaths, Boundaries, testing::ValuesIn(boundary_families()),
                         [](const auto& info) {
                             return std::string(info.param.id);
                         });

// Found by a check aimed at the table boundaries: the arctangent's table index came from
// a * 512 + 0.5 truncated, and the addition rounds 0x1.fffffffffffffp-2 + 0.5 up to 1, so the
// point 1/512 was taken for an argument below 1/1024 and the proven bound no longer held.
TEST(Regressions, ArctangentJustBelowTheFirstTableMidpoint) {
    for (const double x : {0x1.fffffffffffffp-11, -0x1.fffffffffffffp-11}) {
        expect_fast_matches_mpfr(BuildingBlock::Atan, {x, 0, 0});
        EXPECT_TRUE(same_double(lib::correctly_rounded::atan(x), lib::mpfr_reference::atan(x)))
            << describe(BuildingBlock::Atan, {x, 0, 0});
    }
}

// Results exactly halfway between two doubles can only be rounded by knowing they are exact;
// the fast path, which only bounds its error, must leave them to MPFR.
TEST(Midpoints, AreLeftToMpfr) {
    const struct {
        BuildingBlock function;
        Arguments a;
    } midpoints[] = {
        {BuildingBlock::Pow, {3.0, 34.0, 0}},        // 3^34: an odd 54-bit integer
        {BuildingBlock::Pow, {129140163.0, 2.0, 0}}, // (3^17)^2, the same value
        {BuildingBlock::Pow, {2.0, -1075.0, 0}},     // half the smallest subnormal
        {BuildingBlock::Pow, {-2.0, -1075.0, 0}},    // and its negative
        {BuildingBlock::PowWhole, {3.0, 0, 34}},     // the same through pow(x, k)
        {BuildingBlock::PowWhole, {-3.0, 0, 34}},    {BuildingBlock::PowWhole, {2.0, 0, -1075}},
    };
    for (const auto& m : midpoints) {
        EXPECT_FALSE(fast_result(m.function, m.a).has_value()) << describe(m.function, m.a);
    }
}

// Special operands and range edges, through the public entry point: whichever path answers,
// the value must be MPFR's. Each magnitude is tried with both signs: small integers,
// INFINITY_VALUE, NaN, the ends of the range and of the fast paths' shortcuts.
constexpr double special_magnitudes[] = {0.0,
                                         1.0,
                                         2.0,
                                         0.5,
                                         3.0,
                                         inf,
                                         nan,
                                         0x1p-1074,
                                         0x1p-1073,
                                         0x1p-1022,
                                         0x1.fffffffffffffp+1023,
                                         0x1p-27,
                                         0x1p-28,
                                         0x1p52,
                                         0x1p53,
                                         0x1.0000000000001p+0,
                                         0x1.fffffffffffffp-1};

// Odd, even and half-whole exponents, and those that overflow or underflow.
constexpr double special_exponent_magnitudes[] = {0.0,
                                                  1.0,
                                                  2.0,
                                                  3.0,
                                                  0.5,
                                                  inf,
                                                  nan,
                                                  0x1p53,
                                                  0x1.0000000000001p+52,
                                                  0x1.0000000000001p+53,
                                                  1e300,
                                                  1023.5,
                                                  1024.0,
                                                  1074.0,
                                                  1075.0,
                                                  0.3,
                                                  0x1p-1074};

// Odd and even, the series' range, the edges of the range, beyond 2^53.
constexpr std::int64_t special_whole_exponent_magnitudes[] = {
    0, 1, 2, 3, 19, 64, 65, 1023, 1024, 1074, 1075, 9007199254740993, 9223372036854775807};

template <class T, std::size_t n>
std::vector<T> with_both_signs(const T (&magnitudes)[n]) {
    std::vector<T> out;
    for (const T m : magnitudes) {
        out.push_back(m);
        out.push_back(-m);
    }
    return out;
}

TEST(SpecialCases, PowMatchesMpfr) {
    for (const double x : with_both_signs(special_magnitudes)) {
        for (const double y : with_both_signs(special_exponent_magnitudes)) {
            EXPECT_TRUE(
                same_double(lib::correctly_rounded::pow(x, y), lib::mpfr_reference::pow(x, y)))
                << describe(BuildingBlock::Pow, {x, y, 0});
        }
    }
}

TEST(SpecialCases, PowWholeMatchesMpfr) {
    std::vector<std::int64_t> exponents = with_both_signs(special_whole_exponent_magnitudes);
    exponents.push_back(std::numeric_limits<std::int64_t>::min());
    for (const double x : with_both_signs(special_magnitudes)) {
        for (const std::int64_t k : exponents) {
            EXPECT_TRUE(
                same_double(lib::correctly_rounded::pow(x, k), lib::mpfr_reference::pow(x, k)))
                << describe(BuildingBlock::PowWhole, {x, 0, k});
        }
    }
}

TEST(SpecialCases, LogAndAtanMatchMpfr) {
    for (const double x : with_both_signs(special_magnitudes)) {
        EXPECT_TRUE(same_double(lib::correctly_rounded::log(x), lib::mpfr_reference::log(x)))
            << describe(BuildingBlock::Log, {x, 0, 0});
        EXPECT_TRUE(same_double(lib::correctly_rounded::atan(x), lib::mpfr_reference::atan(x)))
            << describe(BuildingBlock::Atan, {x, 0, 0});
    }
}

// The cores' stated error bounds, measured against MPFR at 200 bits. A sample cannot prove a
// bound, but a derivation gone wrong by more than a little shows up here long before it
// shows up as a wrong rounding.
class MeasuredError {
public:
    MeasuredError() {
        mpfr_inits2(200, exact, approximation, difference, static_cast<mpfr_ptr>(nullptr));
    }
    MeasuredError(const MeasuredError&) = delete;
    MeasuredError& operator=(const MeasuredError&) = delete;
    ~MeasuredError() {
        mpfr_clears(exact, approximation, difference, static_cast<mpfr_ptr>(nullptr));
    }

    // |hi + lo - exact| / |exact| for the value already in `exact`.
    double relative_to_exact(double hi, double lo, long exponent = 0) {
        mpfr_set_d(approximation, hi, MPFR_RNDN);
        mpfr_add_d(approximation, approximation, lo, MPFR_RNDN);
        mpfr_mul_2si(approximation, approximation, exponent, MPFR_RNDN);
        mpfr_sub(difference, approximation, exact, MPFR_RNDN);
        mpfr_div(difference, difference, exact, MPFR_RNDN);
        return std::fabs(mpfr_get_d(difference, MPFR_RNDN));
    }

    mpfr_t exact;
    mpfr_t approximation;
    mpfr_t difference;
};

TEST(LogCore, StaysWithinItsErrorBound) {
    MeasuredError m;
    Random g(SAMPLE_SEED);
    double worst = 0;
    for (long i = 0; i < SAMPLE_PER_BLOCK; ++i) {
        const double x = i % 2 == 0 ? draw::positive_finite(g) : draw::near_one(g);
        if (x == 1.0) {
            continue;
        }
        const lib::fast::detail::DoubleDouble v = lib::fast::detail::log_core(x);
        mpfr_set_d(m.exact, x, MPFR_RNDN);
        mpfr_log(m.exact, m.exact, MPFR_RNDN);
        worst = std::max(worst, m.relative_to_exact(v.hi, v.lo));
    }
    EXPECT_LT(worst, lib::fast::detail::LOG_CORE_ERROR);
}

TEST(ExpCore, StaysWithinItsErrorBound) {
    MeasuredError m;
    Random g(SAMPLE_SEED);
    double worst = 0;
    for (long i = 0; i < SAMPLE_PER_BLOCK; ++i) {
        const double hi = i % 2 == 0 ? draw::uniform(g, -746.0, 746.0)
                                     : draw::random_sign(g, draw::log_uniform(g, -60, -10));
        const lib::fast::detail::DoubleDouble t = {hi, hi * draw::uniform(g, -0x1p-53, 0x1p-53)};
        const lib::fast::detail::ScaledDoubleDouble v = lib::fast::detail::exp_core(t);
        mpfr_set_d(m.exact, t.hi, MPFR_RNDN);
        mpfr_add_d(m.exact, m.exact, t.lo, MPFR_RNDN);
        mpfr_exp(m.exact, m.exact, MPFR_RNDN);
        worst = std::max(worst, m.relative_to_exact(v.hi, v.lo, v.exponent));
    }
    EXPECT_LT(worst, lib::fast::detail::EXP_CORE_ERROR);
}

} // namespace
