#pragma once

// What the check program, the tests and the benchmark share: the four building blocks behind
// one signature, and the argument categories they are drawn from. The categories follow the
// calculator's own use (Newton's method on e^y, roots, the sine and cosine series) and the
// places where rounding is hardest to get right (near 1, near overflow and underflow,
// subnormals, whole and half-whole exponents).

#include "fast/fast_paths.h"
#include "hard_cases.h"
#include "mpfr_reference.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace lib::check {

using Random = std::mt19937_64;

struct Arguments {
    double x;
    double y;
    std::int64_t k;
};

struct Category {
    const char* name;
    Arguments (*draw)(Random&);
};

struct BlockDescription {
    BuildingBlock id;
    const char* name;
    std::vector<Category> categories;
};

inline std::optional<double> fast_result(BuildingBlock b, const Arguments& a) {
    switch (b) {
    case BuildingBlock::Pow:
        return fast::pow(a.x, a.y);
    case BuildingBlock::PowWhole:
        return fast::pow(a.x, a.k);
    case BuildingBlock::Log:
        return fast::log(a.x);
    case BuildingBlock::Atan:
        break;
    }
    return fast::atan(a.x);
}

inline double reference_result(BuildingBlock b, const Arguments& a) {
    switch (b) {
    case BuildingBlock::Pow:
        return mpfr_reference::pow(a.x, a.y);
    case BuildingBlock::PowWhole:
        return mpfr_reference::pow(a.x, a.k);
    case BuildingBlock::Log:
        return mpfr_reference::log(a.x);
    case BuildingBlock::Atan:
        break;
    }
    return mpfr_reference::atan(a.x);
}

// Bit for bit, except that any NaN matches any NaN.
inline bool same_double(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

namespace draw {

constexpr double E_ONE_ULP_UP = hard_cases::E_ONE_ULP_UP;
constexpr double pi = 3.141592653589793;

inline double uniform(Random& g, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(g);
}

// Whole numbers drawn the same way on every architecture, whatever the width of long.
inline std::int64_t whole(Random& g, std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(g);
}

inline double random_bits(Random& g) {
    return std::bit_cast<double>(g());
}

// Any finite positive double, subnormals included, uniform over bit patterns.
inline double positive_finite(Random& g) {
    constexpr std::uint64_t exponent_field = 0x7ff0000000000000;
    for (;;) {
        const std::uint64_t bits = g() & ~(std::uint64_t{1} << 63);
        if ((bits & exponent_field) != exponent_field && bits != 0) {
            return std::bit_cast<double>(bits);
        }
    }
}

// A random mantissa times 2^e with e uniform in [low_exponent, high_exponent].
inline double log_uniform(Random& g, int low_exponent, int high_exponent) {
    return std::ldexp(uniform(g, 1.0, 2.0),
                      static_cast<int>(whole(g, low_exponent, high_exponent)));
}

inline double random_sign(Random& g, double v) {
    return (g() & 1) != 0 ? -v : v;
}

// 1 + u 2^-e: within a small power of two of 1, on either side.
inline double near_one(Random& g) {
    return 1.0 + std::ldexp(uniform(g, -1.0, 1.0), static_cast<int>(whole(g, 1, 60)));
}

// A positive x away from 1 and a y with y log x near `target`.
inline Arguments exponent_near(Random& g, double low_target, double high_target) {
    double x = log_uniform(g, -1000, 1000);
    while (std::fabs(std::log(x)) < 0x1p-20) {
        x = log_uniform(g, -1000, 1000);
    }
    return {x, uniform(g, low_target, high_target) / std::log(x), 0};
}

inline std::vector<Category> pow_categories() {
    return {
        {"random bit patterns",
         [](Random& g) {
             return Arguments{random_bits(g), random_bits(g), 0};
         }},
        {"E^y, y in [-745, 710]",
         [](Random& g) {
             return Arguments{E_ONE_ULP_UP, uniform(g, -745.0, 710.0), 0};
         }},
        {"roots a^(1/n), a > 0, n in 2..64",
         [](Random& g) {
             return Arguments{positive_finite(g), 1.0 / static_cast<double>(whole(g, 2, 64)), 0};
         }},
        {"x in [2^-30, 2^30], y in [-40, 40]",
         [](Random& g) {
             return Arguments{log_uniform(g, -30, 29), uniform(g, -40.0, 40.0), 0};
         }},
        {"x near 1, |y| up to 2^60",
         [](Random& g) {
             return Arguments{near_one(g), random_sign(g, log_uniform(g, -10, 60)), 0};
         }},
        {"y log x in [700, 712] (overflow edge)",
         [](Random& g) {
             return exponent_near(g, 700.0, 712.0);
         }},
        {"y log x in [-760, -700] (subnormal range)",
         [](Random& g) {
             return exponent_near(g, -760.0, -700.0);
         }},
        {"subnormal x, y in [-1.1, 1.1]",
         [](Random& g) {
             return Arguments{std::ldexp(uniform(g, 0.0, 1.0), -1022), uniform(g, -1.1, 1.1), 0};
         }},
        {"whole y in [-300, 300], x of either sign",
         [](Random& g) {
             return Arguments{random_sign(g, log_uniform(g, -8, 7)),
                              static_cast<double>(whole(g, -300, 300)), 0};
         }},
        {"half-whole y in [-40.5, 40.5]",
         [](Random& g) {
             return Arguments{log_uniform(g, -20, 19), static_cast<double>(whole(g, -41, 40)) + 0.5,
                              0};
         }},
        {"near-exact roots m^n, y = 1/n",
         [](Random& g) {
             const std::int64_t n = whole(g, 2, 7);
             const double m = static_cast<double>(whole(g, 2, 200));
             return Arguments{std::pow(m, static_cast<double>(n)), 1.0 / static_cast<double>(n), 0};
         }},
    };
}

inline std::vector<Category> pow_whole_categories() {
    return {
        {"series: x in (-pi, pi], k in 0..19",
         [](Random& g) {
             return Arguments{uniform(g, -pi, pi), 0, whole(g, 0, 19)};
         }},
        {"k in 0..64, |x| in [2^-40, 2^40]",
         [](Random& g) {
             return Arguments{random_sign(g, log_uniform(g, -40, 39)), 0, whole(g, 0, 64)};
         }},
        {"k in [-1100, 1100], |x| in [2^-60, 2^60]",
         [](Random& g) {
             return Arguments{random_sign(g, log_uniform(g, -60, 59)), 0, whole(g, -1100, 1100)};
         }},
        {"random bit patterns, any 64-bit k",
         [](Random& g) {
             return Arguments{random_bits(g), 0, static_cast<std::int64_t>(g())};
         }},
        {"random bit patterns, k in -64..64",
         [](Random& g) {
             return Arguments{random_bits(g), 0, whole(g, -64, 64)};
         }},
        {"k log2|x| near 1024 or -1074",
         [](Random& g) {
             const double x = random_sign(g, log_uniform(g, -100, 99));
             const double target = (g() & 1) != 0 ? 1024.0 : -1074.0;
             const double k = (target + uniform(g, -3.0, 3.0)) / std::log2(std::fabs(x));
             return Arguments{x, 0, std::fabs(k) < 0x1p62 ? std::llround(k) : 1};
         }},
    };
}

inline std::vector<Category> log_categories() {
    return {
        {"random bit patterns",
         [](Random& g) {
             return Arguments{random_bits(g), 0, 0};
         }},
        {"positive doubles, subnormals included",
         [](Random& g) {
             return Arguments{positive_finite(g), 0, 0};
         }},
        {"x near 1",
         [](Random& g) {
             return Arguments{near_one(g), 0, 0};
         }},
        {"x in [0, 10]",
         [](Random& g) {
             return Arguments{uniform(g, 0.0, 10.0), 0, 0};
         }},
    };
}

inline std::vector<Category> atan_categories() {
    return {
        {"random bit patterns",
         [](Random& g) {
             return Arguments{random_bits(g), 0, 0};
         }},
        {"x in [-2, 2]",
         [](Random& g) {
             return Arguments{uniform(g, -2.0, 2.0), 0, 0};
         }},
        {"|x| in [2^-30, 2^60]",
         [](Random& g) {
             return Arguments{random_sign(g, log_uniform(g, -30, 59)), 0, 0};
         }},
        {"x near 1",
         [](Random& g) {
             return Arguments{random_sign(g, near_one(g)), 0, 0};
         }},
        {"x near the table points i/512 and their inverses",
         [](Random& g) {
             const double point = static_cast<double>(whole(g, 1, 512)) / 512.0;
             const double x = point * (1.0 + std::ldexp(uniform(g, -1.0, 1.0), -30));
             return Arguments{(g() & 1) != 0 ? x : 1.0 / x, 0, 0};
         }},
    };
}

} // namespace draw

inline std::vector<BlockDescription> all_blocks() {
    return {
        {BuildingBlock::Pow, "pow(x, y)", draw::pow_categories()},
        {BuildingBlock::PowWhole, "pow(x, k)", draw::pow_whole_categories()},
        {BuildingBlock::Log, "log(x)", draw::log_categories()},
        {BuildingBlock::Atan, "atan(x)", draw::atan_categories()},
    };
}

} // namespace lib::check
