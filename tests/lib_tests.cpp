/*
 * Holds the calculator's numeric library to exact doubles and exact failure messages. Most tests
 * pass a library function and a table of cases to expect_results or expect_failures, which name
 * the operands when a case fails. Where the library may take shortcuts, a plain_ helper computes
 * the same value the long way and a test compares the two over many inputs. Those helpers call the
 * library's own modulo, factorial, exponentiation and e_fun, so a change in one of these can move
 * both sides at once, and only its own table shows it. The last test checks that MPFR's settings
 * for the thread survive the calls.
 */
#include "double_testing.h"
#include "lib.h"
#include "mpfr_reference.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <mpfr.h>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double largest = std::numeric_limits<double>::max();
// The factor by which the calculator turns degrees into radians.
constexpr double degree = 0.017453292519943295;

// Kept here because several cases share them; the tangent's message also comes out of the
// cotangent.
constexpr char division_by_zero_in_power[] = "Division by zero in power";
constexpr char tangent_undefined[] = "Tangent undefined for angles where cosine is zero";

// Passes only if the call throws an EvaluationError with exactly this message. A call that returns
// is reported without ending the test, so later cases still run; an exception of another type is
// not caught here. Taking the message as std::string makes the comparison one of text, not of
// pointers.
void expect_failure(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no failure, expected \"" << message << '"';
    } catch (const EvaluationError& error) {
        EXPECT_EQ(error.what(), message);
    }
}

struct BinaryCase {
    double a;
    double b;
    double expected;
};

struct BinaryFailure {
    double a;
    double b;
    std::string message;
};

// The tables contain NaN and both zeros, which == could not judge: NaN differs from itself and
// -0.0 equals 0.0. That is why results go through EXPECT_IDENTICAL.
void expect_results(double (*function)(double, double), const std::vector<BinaryCase>& cases) {
    for (const auto& [a, b, expected] : cases) {
        SCOPED_TRACE(shortest_text(a) + ", " + shortest_text(b));
        EXPECT_IDENTICAL(expected, function(a, b));
    }
}

void expect_failures(double (*function)(double, double), const std::vector<BinaryFailure>& cases) {
    for (const auto& [a, b, message] : cases) {
        SCOPED_TRACE(shortest_text(a) + ", " + shortest_text(b));
        expect_failure(
            [&] {
                // The result is dropped, as only the exception matters.
                function(a, b);
            },
            message);
    }
}

TEST(Arithmetic, FollowsIeeeWithoutChecks) {
    expect_results(lib::add, {{0.1, 0.2, 0.30000000000000004}, {largest, largest, inf}});
    expect_results(lib::subtract, {{7, 2, 5}, {-largest, largest, -inf}, {inf, inf, nan}});
    // The exact product ends in 269, but doubles of this size lie 16 apart and the nearest ends in
    // 264. The second product, 1e-400, is below the smallest double and becomes 0.
    expect_results(lib::multiply,
                   {{123456789, 987654321, 121932631112635264.0}, {1e-200, 1e-200, 0}});
    // 1e-320 is tiny but not zero, so it divides without a failure; the quotient 1e320 is beyond
    // the largest double and becomes infinity.
    expect_results(lib::divide, {{1, 3, 0.3333333333333333}, {-1, inf, -0.0}, {1, 1e-320, inf}});
}

// -0.0 compares equal to 0 and must fail like it. 0 ÷ 0 fails as well and does not give NaN.
TEST(Arithmetic, DivisionByEitherZeroFails) {
    expect_failures(lib::divide, {{1, 0, "Cannot divide by zero"},
                                  {1, -0.0, "Cannot divide by zero"},
                                  {0, 0, "Cannot divide by zero"}});
}

// A remainder whose sign differs from the divisor's is corrected by adding the divisor: -7 by 3
// leaves -1, and -1 + 3 is 2. The same step takes -5 by infinity to infinity. A zero remainder
// also takes the divisor's sign, hence 0.0 for -6 by 3 and -0.0 for 6 by -3.
TEST(Modulo, TakesTheSignOfTheDivisor) {
    expect_results(lib::modulo, {
                                    {-7, 3, 2},
                                    {7, -3, -2},
                                    {5.5, 2, 1.5},
                                    {-6, 3, 0.0},
                                    {6, -3, -0.0},
                                    {-1e-30, 1, 1}, // the correction rounds to the divisor
                                    {-5, inf, inf},
                                    {5, inf, 5},
                                    {inf, 3, nan},
                                    {nan, 3, nan},
                                    {1e300, 7, 1}, // exact remainder of a huge dividend
                                });
}

TEST(Modulo, ByZeroFails) {
    expect_failures(lib::modulo, {{5, 0, "Cannot perform modulo by zero"},
                                  {5, -0.0, "Cannot perform modulo by zero"}});
}

// A negative exponent gives 1 divided by the positive power, so 2^-1074 becomes 0 because 2^1074
// is already infinite. An exponent of 0 gives 1 even for NaN and infinity. Doubles as large as
// 1e308 are all even, which makes (-1)^1e308 equal 1. Exponents of that size must be handled in
// few steps, not one multiplication per unit.
TEST(Exponentiation, WholeExponentsBySquaring) {
    expect_results(lib::exponentiation,
                   {
                       {2, 10, 1024},
                       {2, -1, 0.5},
                       {-2, 3, -8},
                       {0, 0, 1},
                       {nan, 0, 1},
                       {inf, 0, 1},
                       {1.1, 5, 1.6105100000000008}, // not the rounded 1.61051…06
                       {10, 400, inf},
                       {2, -1074, 0}, // 1 ÷ (+infinity)
                       {2, 1e308, inf},
                       {-1, 1e308, 1},
                       {0.5, 1e308, 0},
                       {2, -1e308, 0},
                   });
}

// Overflow gives infinity and underflow gives 0 here, neither being a failure. nth_root differs:
// it fails on overflow.
TEST(Exponentiation, NonWholeExponentsAreCorrectlyRounded) {
    expect_results(lib::exponentiation, {
                                            {2, 0.5, 1.4142135623730951},
                                            {4, 0.5, 2},
                                            {2, -0.5, 0.7071067811865476},
                                            {2, 2.5, 5.656854249492381},
                                            {0, 0.5, 0},
                                            {10, 400.5, inf},
                                            {10, -400.5, 0},
                                            {inf, 0.5, inf},
                                            {nan, 0.5, nan},
                                        });
}

// The positive power is formed before the division, so what counts is whether it is zero:
// 0.5^-2000 fails although neither operand is zero. A negative base is refused for 1.0 / 3 because
// that exponent is not whole.
TEST(Exponentiation, Failures) {
    expect_failures(lib::exponentiation,
                    {
                        {0, -1, division_by_zero_in_power},
                        {0.5, -2000, division_by_zero_in_power}, // 0.5^2000 underflows to zero
                        {0, -0.5, division_by_zero_in_power},
                        {2, inf, "Exponent must be finite"},
                        {2, -inf, "Exponent must be finite"},
                        {2, nan, "Exponent must be finite"},
                        {-8, 1.0 / 3, "Negative base needs a whole exponent"},
                    });
}

// The tower's plain definition, one level at a time.
double plain_tower(double x, int height) {
    // A tower of height 1 is x itself, and each further level puts the tower so far into the
    // exponent: for 2 the levels are 2, 4, 16. An infinite level would make the next call throw,
    // so this suits only bases whose towers stay finite.
    double tower = x;
    for (int level = 2; level <= height; ++level) {
        tower = lib::exponentiation(x, tower);
    }
    return tower;
}

// For base 0 the levels alternate 0, 1, 0, 1, so the parity of the height decides: 2^53 - 1 is odd
// and gives 0, 1e308 is even and gives 1. For -1e308 the place in the cycle of three decides,
// which is why heights 1e308 and 1e300 give different results.
TEST(Tetracion, BuildsTheTowerFromTheTop) {
    expect_results(lib::tetracion, {
                                       {2, 1, 2},
                                       {2, 3, 16},
                                       {3, 2, 27},
                                       {2, 5, inf}, // 2^65536
                                       {0, 4, 1},   // 0, 1, 0, 1, …
                                       {0, 5, 0},
                                       {0, 1e308, 1},
                                       {0, 0x1p53 - 1, 0},
                                       {1, 1e308, 1},
                                       // −10^308, 0, 1, −10^308, …: a cycle of three (fuzzer)
                                       {-1e308, 1e308, 0},
                                       {-1e308, 1e300, 1},
                                   });
}

TEST(Tetracion, TallTowersGiveWhatEveryLevelWouldGive) {
    // The bases cover the ways a tower can behave: 0.05 and 0.06 end up swinging between two
    // values, 0.5, 1.2 and 1.44 settle, -1 stays put, and -1e308 goes round a cycle of three.
    // Three heights in a row then reach every place in a cycle of two or three.
    for (double x : {0.05, 0.06, 0.5, 1.2, 1.44, -1.0, -1e308}) {
        SCOPED_TRACE(x);
        EXPECT_IDENTICAL(plain_tower(x, 2000), lib::tetracion(x, 2000));
        EXPECT_IDENTICAL(plain_tower(x, 2001), lib::tetracion(x, 2001));
        EXPECT_IDENTICAL(plain_tower(x, 2002), lib::tetracion(x, 2002));
    }
}

TEST(Tetracion, Failures) {
    const char height[] = "Tetration height must be a whole number of at least 1";
    // The last two rows fail inside the tower, with the message of exponentiation: (-2)^(-2) is
    // 0.25, and -2 cannot be raised to that.
    expect_failures(lib::tetracion, {
                                        {2, 0, height},
                                        {2, -1, height},
                                        {2, 2.5, height},
                                        {2, inf, height},
                                        {2, nan, height},
                                        {2, 6, "Exponent must be finite"}, // 2 ^ (+infinity)
                                        {-2, 3, "Negative base needs a whole exponent"},
                                    });
}

TEST(Tetracion, ATowerThatNeverSettlesFailsInsteadOfRunningOn) {
    // Next to e^(1/e) the tower creeps towards e by ever smaller steps.
    expect_failure(
        [] {
            // 1e18 levels could never be walked one by one, so the test ends only because the
            // library limits its own steps.
            lib::tetracion(1.444667861009766, 1e18);
        },
        "Too many steps to compute");
}

// The order of multiplication shows in the last digits, so 170! pins it. Overflow from 171 on
// gives infinity and no failure, and 1e308 has to get there without counting up to the operand.
TEST(Factorial, MultipliesUpwardFromOne) {
    const std::vector<std::pair<double, double>> cases = {
        {0, 1},
        {-0.0, 1},
        {1, 1},
        {5, 120},
        {22, 1124000727777607680000.0},
        {170, 7.257415615307994e306}, // a downward product gives …308004e306
        {171, inf},
        {1e308, inf},
    };
    for (const auto& [n, expected] : cases) {
        SCOPED_TRACE(n);
        EXPECT_IDENTICAL(expected, lib::factorial(n));
    }
}

// Infinity is refused as an operand, although a large whole operand such as 171 may give infinity
// as its result.
TEST(Factorial, OperandsThatAreNotWholeAndAtLeastZeroFail) {
    for (double n : {-3.0, -1e308, 2.5, inf, -inf, nan}) {
        SCOPED_TRACE(n);
        expect_failure(
            [n] {
                lib::factorial(n);
            },
            "Factorial needs a whole number of at least 0");
    }
}

// 1/3 as a double lies slightly below a third, so 64 to that power falls just short of 4 and
// rounds to 3.9999999999999996, while for 8 the shortfall is small enough to round back to 2. A
// negative number gets the negated root of its magnitude unless the index is even: -8 with index
// 2.5 is -(8^0.4).
TEST(NthRoot, PowerOfTheReciprocalIndex) {
    expect_results(lib::nth_root, {
                                      {27, 3, 3},
                                      {8, 3, 2},
                                      {64, 3, 3.9999999999999996},
                                      {125, 3, 4.999999999999999},
                                      {1000, 3, 9.999999999999998},
                                      {32, 5, 2},
                                      {81, 4, 3},
                                      {0.25, 2, 0.5},
                                      {-8, 3, -2},
                                      {-8, 2.5, -2.29739670999407},
                                      {0, 2, 0},
                                      {-0.0, 2, 0},
                                      {10, 0.01, 1e100},
                                      {0.1, 0.001, 0}, // underflow is no failure
                                      {inf, 2, inf},
                                      {-inf, 3, -inf},
                                  });
}

// The index is checked for zero before the sign of the number matters, as -4 with index 0 shows.
// In the last row the reciprocal index is 1000, and 10^1000 is too large for a double.
TEST(NthRoot, Failures) {
    const char even[] = "Cannot compute even root of a negative number";
    expect_failures(lib::nth_root, {
                                       {-4, 2, even},
                                       {-4, -2, even},
                                       {0, 0, "Root index cannot be zero"},
                                       {-4, 0, "Root index cannot be zero"},
                                       {10, 0.001, "Numeric overflow"},
                                   });
}

struct TrigCase {
    double degrees;
    double sine;
    double cosine;
    std::optional<double> tangent; // none: the tangent fails
};

// The tangent is the quotient of the sine and cosine after their rounding to six places: at 30
// degrees 0.5 / 0.866025 gives 0.577350538379377, not the closer 0.57735026919. A cosine need not
// be exactly zero for the tangent to fail: 2e-6 at 89.9999 degrees is already too small, while
// 0.000175 at 89.99 degrees still divides.
TEST(Trigonometry, SineCosineAndTangentOfDegrees) {
    const std::vector<TrigCase> cases = {
        {0, 0, 1, 0},
        {30, 0.5, 0.866025, 0.577350538379377},
        {45, 0.707107, 0.707107, 1},
        {60, 0.866025, 0.5, 1.73205},
        {90, 1, -0.0, std::nullopt},
        {180, -0.0, -1, 0},
        {270, -1, -0.0, std::nullopt},
        {390, 0.5, 0.866025, 0.577350538379377},
        {-30, -0.5, 0.866025, -0.577350538379377},
        {89.99, 1, 0.000175, 5714.285714285715},
        {89.9999, 1, 2e-6, std::nullopt},
    };
    for (const auto& [degrees, sine, cosine, tangent] : cases) {
        SCOPED_TRACE(degrees);
        const double x = degrees * degree;
        EXPECT_IDENTICAL(sine, lib::sinus(x));
        EXPECT_IDENTICAL(cosine, lib::cosinus(x));
        if (tangent) {
            EXPECT_IDENTICAL(*tangent, lib::tangens(x));
        } else {
            expect_failure(
                [x] {
                    lib::tangens(x);
                },
                tangent_undefined);
        }
    }
}

// The series stops after ten terms. At pi the first sine term left out is about +5e-10, so the sum
// ends slightly below zero and six places turn it into -0.0.
TEST(Trigonometry, ReductionUsesTheDoubleNearestPi) {
    EXPECT_IDENTICAL(-0.0, lib::sinus(std::numbers::pi));
    EXPECT_IDENTICAL(-0.0, lib::cosinus(std::numbers::pi / 2));
    EXPECT_IDENTICAL(nan, lib::sinus(inf));
    EXPECT_IDENTICAL(nan, lib::cosinus(nan));
}

// The series done plainly, term by term as its definition reads: each power taken by MPFR, each
// k! from factorial, the sum rounded to six places. Whatever the library does for speed, it must
// give the same doubles.
double plain_series(double x, int first_power) {
    // Brings the angle into the range from -pi to pi, where ten terms are enough. 270 degrees,
    // about 4.712, becomes about -1.571.
    constexpr double pi = std::numbers::pi;
    x = lib::modulo(x, 2 * pi);
    if (x > pi) {
        x -= 2 * pi;
    }
    // first_power selects the function: 1 takes the odd powers 1 to 19 for the sine, 0 the even
    // powers 0 to 18 for the cosine.
    double sum = 0;
    double sign = 1;
    for (int i = 0; i < 10; ++i) {
        const int k = 2 * i + first_power;
        sum += sign * (lib::mpfr_reference::pow(x, std::int64_t{k}) / lib::factorial(k));
        sign = -sign;
    }
    // Going through decimal text yields the double nearest to the six-place number and keeps the
    // sign of a tiny negative sum, as "-0.000000" reads back as -0.0. The sum is about 1 at most,
    // so 32 characters are ample. to_chars writes no terminator, so its end pointer bounds the
    // reading.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, sum, std::chars_format::fixed, 6);
    double rounded = 0;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

TEST(Trigonometry, SineAndCosineGiveWhatThePlainSeriesGives) {
    // A fixed seed repeats the same inputs on every run with the same standard library, so a
    // failing x can be found again.
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> degrees(-720, 720);
    std::uniform_real_distribution<double> radians(-std::numbers::pi, std::numbers::pi);
    for (int i = 0; i < 10'000; ++i) {
        // The first value is made the way the calculator makes it and may lie two full turns away;
        // the second is already within half a turn.
        for (const double x : {degrees(random) * degree, radians(random)}) {
            SCOPED_TRACE(shortest_text(x));
            EXPECT_IDENTICAL(plain_series(x, 1), lib::sinus(x));
            EXPECT_IDENTICAL(plain_series(x, 0), lib::cosinus(x));
        }
    }
}

TEST(Trigonometry, Cotangent) {
    EXPECT_IDENTICAL(1, lib::cotanges(45 * degree));
    EXPECT_IDENTICAL(1.73205, lib::cotanges(30 * degree));
    EXPECT_IDENTICAL(0.577350538379377, lib::cotanges(60 * degree));
    const char cotangent_undefined[] = "Cotangent undefined for angles where tangent is zero";
    expect_failure(
        [] {
            lib::cotanges(0);
        },
        cotangent_undefined);
    expect_failure(
        [] {
            lib::cotanges(180 * degree);
        },
        cotangent_undefined);
    // The cotangent is built on the tangent, so at 90 degrees the tangent's failure comes through
    // with its own message.
    expect_failure(
        [] {
            lib::cotanges(90 * degree);
        },
        tangent_undefined);
}

TEST(Constants, SeriesAndMachinsFormula) {
    // The second round checks that a repeated call gives the same doubles. Both values lie one
    // step above the double nearest to the constant; ln builds on this e, so its table depends on
    // it.
    for (int call = 0; call < 2; ++call) {
        EXPECT_IDENTICAL(2.7182818284590455, lib::e_fun());
        EXPECT_IDENTICAL(3.1415926535897936, lib::pi_fun());
    }
}

// These are the values the steps arrive at, not the nearest doubles to the logarithm: for 10 the
// nearest prints as 2.302585092994046. The base is the library's e, so 2.7182818284590455 gives
// exactly 1 and std::numbers::e falls just short.
TEST(Ln, NewtonStepsOnTheLibrarysOwnE) {
    const std::vector<std::pair<double, double>> cases = {
        {1, 0},
        {10, 2.3025850929940455},
        {7, 1.9459101490553132}, // the steps alternate; the hundredth decides
        {std::numbers::e, 0.9999999999999999},
        {2.7182818284590455, 1},
        {1 + 0x1p-52, 2.2204460492503128e-16},
        {1 - 0x1p-53, -1.1102230246251565e-16},
        {1.0000001, 9.999999505838704e-08},
        {0.5, -0.6931471805599453},
        {1e-300, -690.7755278982137},
        {5e-324, -744.4400719213812},
        {inf, nan},
        {nan, nan},
    };
    for (const auto& [x, expected] : cases) {
        SCOPED_TRACE(x);
        EXPECT_IDENTICAL(expected, lib::ln(x));
    }
}

// Exactly 100 Newton steps from MPFR's logarithm, with MPFR's power: what ln gives, however soon it
// sees the steps repeat and however it takes its powers.
double plain_ln(double x) {
    const double E = lib::e_fun();
    double y = lib::mpfr_reference::log(x);
    // Solves E^y = x by Newton's method, taking the slope of E^y to be E^y itself. The loop must
    // not stop early when a step changes little: y can alternate between two neighbouring doubles,
    // and the hundredth step decides which is returned.
    for (int step = 0; step < 100; ++step) {
        const double p = lib::mpfr_reference::pow(E, y);
        y = y - (p - x) / p;
    }
    return y;
}

TEST(Ln, GivesWhatTheHundredPlainStepsGive) {
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<int> exponent(-1000, 1000);
    std::uniform_real_distribution<double> mantissa(1, 2);
    for (int i = 0; i < 300; ++i) {
        // Drawing the exponent separately spreads the inputs evenly over the magnitudes from
        // 2^-1000 to 2^1001, well short of the largest double, for which ln fails.
        const double x = std::ldexp(mantissa(random), exponent(random));
        SCOPED_TRACE(shortest_text(x));
        EXPECT_IDENTICAL(plain_ln(x), lib::ln(x));
    }
}

TEST(Ln, Failures) {
    for (double x : {0.0, -0.0, -1.0, -inf}) {
        SCOPED_TRACE(x);
        expect_failure(
            [x] {
                lib::ln(x);
            },
            "ln is undefined for x <= 0");
    }
    // The argument is valid, but the library's e is slightly above the true one, and raised to
    // about 709.78 it passes the largest double.
    expect_failure(
        [] {
            lib::ln(largest);
        },
        "Numeric overflow");
}

// The base comes first. Eight places absorb the small errors of the logarithms: log of 2 to base
// 10 is 0.3010299957, which rounds to 0.30103.
TEST(Log, RoundedToEightPlaces) {
    expect_results(lib::log, {
                                 {2, 8, 3},
                                 {10, 1000, 3},
                                 {2, 10, 3.32192809},
                                 {10, 2, 0.30103},
                                 {0.5, 8, -3},
                                 {2, 1, 0},
                                 {8, 2, 0.33333333},
                             });
}

// With 0 for both operands the base's message wins. The overflow in the last row is the failure ln
// gives for the same number.
TEST(Log, TheBaseIsCheckedFirst) {
    const char base[] = "Base must be positive without one";
    expect_failures(lib::log, {
                                  {1, 5, base},
                                  {0, 5, base},
                                  {-2, 8, base},
                                  {0, 0, base},
                                  {2, 0, "Number must be positive"},
                                  {2, -1, "Number must be positive"},
                                  {2, largest, "Numeric overflow"},
                              });
}

// MPFR's exponent range and flags are per-thread settings; the library borrows them.
TEST(Statelessness, MpfrSettingsAreRestored) {
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    // An unusual range, so that a library which merely put back MPFR's defaults would be noticed.
    mpfr_set_emin(-5000);
    mpfr_set_emax(5000);
    // Starting with no flags set makes the final check meaningful, since inexact results like
    // those below raise flags.
    mpfr_clear_flags();
    lib::pi_fun();
    lib::sinus(1);
    lib::ln(7);
    lib::exponentiation(2, 0.5);
    // The settings must also come back when a call ends by throwing.
    expect_failure(
        [] {
            lib::nth_root(10, 0.001);
        },
        "Numeric overflow");
    EXPECT_EQ(mpfr_get_emin(), -5000);
    EXPECT_EQ(mpfr_get_emax(), 5000);
    EXPECT_EQ(mpfr_flags_save(), 0u);
    // The test gives the thread its old range back for whatever runs next. The checks above are
    // EXPECT, not ASSERT, so a mismatch does not skip this.
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
}

} // namespace
