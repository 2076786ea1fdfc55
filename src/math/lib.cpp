#include "lib.h"

#include "correctly_rounded.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace lib {
namespace {

constexpr char DIVISION_BY_ZERO_IN_POWER[] = "Division by zero in power";

// The power where a finite value is needed: finite operands whose power leaves the double range
// fail instead of giving infinity.
double power_within_range(double x, double y) {
    const double p = correctly_rounded::pow(x, y);
    if (std::isinf(p) && std::isfinite(x) && std::isfinite(y)) {
        throw EvaluationError("Numeric overflow");
    }
    return p;
}

bool is_whole(double x) {
    return std::isfinite(x) && x == std::trunc(x);
}

bool is_even(double x) {
    return is_whole(x) && std::fmod(x, 2) == 0;
}

// Longest text of a double in fixed notation with a few decimals: sign, 309 digits, point,
// decimals.
constexpr std::size_t FIXED_TEXT_SIZE = 512;

// Rounds the exact value of x to `places` decimal places, ties to even, keeping the sign of a zero.
// The decimal text is exact, and both conversions ignore the process locale, which Qt sets from the
// environment.
double round_to_places(double x, int places) {
    if (!std::isfinite(x)) {
        return x;
    }
    std::array<char, FIXED_TEXT_SIZE> text;
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::fixed, places);
    double rounded = 0;
    std::from_chars(text.data(), written.ptr, rounded, std::chars_format::fixed);
    return rounded;
}

bool identical(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A sequence that has not repeated after this many steps is taken to be one that never settles.
constexpr std::uint64_t MAX_UNSETTLED_STEPS = 10'000;

bool is_power_of_two(std::uint64_t n) {
    return (n & (n - 1)) == 0;
}

// Applies `step` to `value` `count` times, where `count` is any whole double. A step depends on its
// argument alone, so once a value comes back, the values run round the same cycle for good and the
// remaining steps need not run. The value compared against is replaced at every power of two of the
// steps done, which notices a cycle of any length soon after it begins (Brent's method).
template <class Step>
double iterate(double value, double count, Step step) {
    double saved = value;
    std::uint64_t saved_at = 0;
    for (std::uint64_t done = 1; static_cast<double>(done) <= count; ++done) {
        if (done > MAX_UNSETTLED_STEPS) {
            throw EvaluationError("Too many steps to compute");
        }
        value = step(value);
        if (identical(value, saved)) {
            // (count − done) modulo the cycle's length, exactly even where count exceeds 2^53.
            const std::uint64_t length = done - saved_at;
            const auto count_modulo = static_cast<std::uint64_t>(std::fmod(count, length));
            for (auto left = (count_modulo + length - done % length) % length; left > 0; --left) {
                value = step(value);
            }
            return value;
        }
        if (is_power_of_two(done)) {
            saved = value;
            saved_at = done;
        }
    }
    return value;
}

// Repeated squaring on the halved exponent; the order of the products fixes the last digit.
double whole_power(double x, double n) {
    if (n < 0) {
        const double p = whole_power(x, -n);
        if (p == 0) {
            throw EvaluationError(DIVISION_BY_ZERO_IN_POWER);
        }
        return 1 / p;
    }
    if (n == 0) {
        return 1;
    }
    if (n == 1) {
        return x;
    }
    if (is_even(n)) {
        const double h = whole_power(x, n / 2);
        return h * h;
    }
    const double h = whole_power(x, (n - 1) / 2);
    return (x * h) * h;
}

// Repeated squaring would give x to the largest odd whole number below a non-whole exponent (2^0.5
// would be 0.5), so such exponents take the correctly rounded power, defined for bases of zero and
// above.
double fractional_power(double x, double n) {
    if (std::isnan(x)) {
        return x;
    }
    if (x < 0) {
        throw EvaluationError("Negative base needs a whole exponent");
    }
    if (x == 0 && n < 0) {
        throw EvaluationError(DIVISION_BY_ZERO_IN_POWER);
    }
    return correctly_rounded::pow(x, n);
}

// Reduces an angle to (−π, π] with the double nearest π; the calculator's own π is one unit in the
// last place above it.
double reduce_angle(double x) {
    constexpr double pi = std::numbers::pi;
    x = modulo(x, 2 * pi);
    if (x > pi) {
        x -= 2 * pi;
    }
    return x;
}

constexpr int TAYLOR_TERMS = 10;
constexpr int TRIG_PLACES = 6;

// Ten terms of the Taylor series whose powers are first_power, first_power + 2, …: 1 for the sine,
// 0 for the cosine. The rounding to six places hides the series' error below 10^−8.
double taylor_series(double x, int first_power) {
    x = reduce_angle(x);
    double sum = 0;
    double sign = 1;
    // k! grows from the term before: every factorial up to 22! is a double, so each product is
    // exact and k! is the very value factorial(k) gives, without its k multiplications a term.
    double k_factorial = 1; // 0! and 1!
    for (int i = 0; i < TAYLOR_TERMS; ++i) {
        const int k = 2 * i + first_power;
        if (i > 0) {
            k_factorial = k_factorial * (k - 1) * k;
        }
        sum += sign * (correctly_rounded::pow(x, std::int64_t{k}) / k_factorial);
        sign = -sign;
    }
    return round_to_places(sum, TRIG_PLACES);
}

// Cosines and tangents whose magnitude, after the six-place rounding, is below this count as zero.
constexpr double ZERO_LIMIT = 0.00001;

} // namespace

double add(double a, double b) {
    return a + b;
}

double subtract(double a, double b) {
    return a - b;
}

double multiply(double a, double b) {
    return a * b;
}

double divide(double a, double b) {
    if (b == 0) {
        throw EvaluationError("Cannot divide by zero");
    }
    return a / b;
}

double modulo(double a, double b) {
    if (b == 0) {
        throw EvaluationError("Cannot perform modulo by zero");
    }
    double r = std::fmod(a, b); // exact, with the sign of a
    if (r != 0 && std::signbit(r) != std::signbit(b)) {
        r += b;
    }
    if (r == 0) {
        r = std::copysign(0.0, b);
    }
    return r;
}

double exponentiation(double x, double n) {
    if (!std::isfinite(n)) {
        throw EvaluationError("Exponent must be finite");
    }
    return is_whole(n) ? whole_power(x, n) : fractional_power(x, n);
}

double tetracion(double x, double n) {
    if (!(is_whole(n) && n >= 1)) {
        throw EvaluationError("Tetration height must be a whole number of at least 1");
    }
    // Built from the top down: each level is x to the power of the tower above it. Starting from
    // 1, since x to the power 1 is x, the tower of height n is n such steps.
    return iterate(1, n, [x](double tower) {
        return exponentiation(x, tower);
    });
}

double factorial(double n) {
    if (!(is_whole(n) && n >= 0)) {
        throw EvaluationError("Factorial needs a whole number of at least 0");
    }
    constexpr double largest_finite = 170;
    if (n > largest_finite) {
        return std::numeric_limits<double>::infinity();
    }
    // Upward from 1, as the recursive definition multiplies: a downward product rounds differently.
    double product = 1;
    for (int i = 1; i <= n; ++i) {
        product = i * product;
    }
    return product;
}

double nth_root(double a, double n) {
    if (n == 0) {
        throw EvaluationError("Root index cannot be zero");
    }
    if (a < 0 && is_even(n)) {
        throw EvaluationError("Cannot compute even root of a negative number");
    }
    if (a == 0) {
        return 0.0;
    }
    if (a < 0) {
        return -power_within_range(-a, 1 / n);
    }
    return power_within_range(a, 1 / n);
}

double sinus(double x) {
    return taylor_series(x, 1);
}

double cosinus(double x) {
    return taylor_series(x, 0);
}

double tangens(double x) {
    const double c = cosinus(x);
    if (std::fabs(c) < ZERO_LIMIT) {
        throw EvaluationError("Tangent undefined for angles where cosine is zero");
    }
    return sinus(x) / c;
}

double cotanges(double x) {
    const double t = tangens(x);
    if (std::fabs(t) < ZERO_LIMIT) {
        throw EvaluationError("Cotangent undefined for angles where tangent is zero");
    }
    return 1 / t;
}

double e_fun() {
    constexpr int terms = 30;
    double sum = 1;
    double term = 1;
    for (int i = 1; i < terms; ++i) {
        term *= 1.0 / i;
        sum += term;
    }
    return sum;
}

double pi_fun() {
    // Machin's formula, π = 16 arctan(1/5) − 4 arctan(1/239).
    return 16 * correctly_rounded::atan(1.0 / 5) - 4 * correctly_rounded::atan(1.0 / 239);
}

double ln(double x) {
    if (x <= 0) {
        throw EvaluationError("ln is undefined for x <= 0");
    }
    // Newton's method for E^y = x with the library's own E, from the platform's logarithm. The
    // steps can end alternating between two neighbouring doubles, so their number decides the last
    // digit.
    constexpr double newton_steps = 100;
    const double E = e_fun();
    return iterate(correctly_rounded::log(x), newton_steps, [&](double y) {
        const double p = power_within_range(E, y);
        return y - (p - x) / p;
    });
}

double log(double base, double num) {
    if (base <= 0 || base == 1) {
        throw EvaluationError("Base must be positive without one");
    }
    if (num <= 0) {
        throw EvaluationError("Number must be positive");
    }
    constexpr int places = 8;
    const double u = ln(num);
    const double v = ln(base);
    return round_to_places(u / v, places);
}

} // namespace lib
