#include "number_text.h"

#include "evaluation_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gmpxx.h>
#include <iterator>
#include <limits>
#include <mpfr.h>

namespace {

constexpr char TOO_LARGE[] = "Number too large";

// The double nearest a whole number, ties to even: MPFR rounds it to a double's precision, and
// beyond the double range it becomes infinity.
double nearest_double(const mpz_class& whole) {
    struct Rounded {
        Rounded() { mpfr_init2(value, std::numeric_limits<double>::digits); }
        ~Rounded() { mpfr_clear(value); }
        Rounded(const Rounded&) = delete;
        Rounded& operator=(const Rounded&) = delete;
        mpfr_t value;
    } rounded;
    mpfr_set_z(rounded.value, whole.get_mpz_t(), MPFR_RNDN);
    return mpfr_get_d(rounded.value, MPFR_RNDN);
}

// A valid whole-number text that fits 64 bits converts exactly through the hardware's rounding;
// longer ones go through GMP and MPFR, once their count of significant digits shows that they can
// be below the largest double, which keeps the cost linear in the length.
double round_whole_number(std::string_view text, const Mode& mode) {
    std::int64_t small = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), small, mode.base);
    if (error != std::errc::result_out_of_range) {
        return static_cast<double>(small);
    }
    const auto digits = text.substr(text.front() == '-');
    const auto significant = digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
    if (significant > mode.longest_whole_number) {
        throw EvaluationError(TOO_LARGE);
    }
    const double value = nearest_double(mpz_class(std::string(text), mode.base));
    if (std::isinf(value)) {
        throw EvaluationError(TOO_LARGE);
    }
    return value;
}

} // namespace

double read_decimal_fraction(std::string_view text) {
    const bool one_point = std::count(text.begin(), text.end(), '.') == 1;
    const bool has_digit = std::any_of(text.begin(), text.end(), [](char c) {
        return c != '-' && c != '.';
    });
    if (!one_point || !has_digit) {
        throw EvaluationError("Invalid number '" + std::string(text) + "'");
    }
    // std::from_chars is correctly rounded.
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        const bool negative = text.front() == '-';
        const auto whole_part = text.substr(negative, text.find('.') - negative);
        const bool too_large = whole_part.find_first_not_of('0') != std::string_view::npos;
        value = too_large ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    return value;
}

double read_whole_number(std::string_view text, const Mode& mode) {
    const auto digits = text.substr(text.starts_with('-'));
    const bool valid = !digits.empty() && std::all_of(digits.begin(), digits.end(), [&](char c) {
        return c >= '0' && c < '0' + mode.base;
    });
    if (!valid) {
        throw EvaluationError("Invalid number '" + std::string(text) + "' for base " +
                              std::to_string(mode.base));
    }
    return round_whole_number(text, mode);
}

std::string whole_number_text(double value, int base) {
    if (std::fabs(value) < 0x1p63) {
        char text[std::numeric_limits<std::int64_t>::digits + 2];
        const auto written =
            std::to_chars(text, text + sizeof text, static_cast<std::int64_t>(value), base);
        return std::string(text, written.ptr);
    }
    // Written straight into the string, which GMP's own allocation would only be copied into.
    const mpz_class whole(value);
    std::string text(mpz_sizeinbase(whole.get_mpz_t(), base) + 2, '\0');
    mpz_get_str(text.data(), base, whole.get_mpz_t());
    text.resize(text.find('\0'));
    return text;
}

// A value that is not whole is below 2^52 in magnitude, so exponents above 15 do not occur.
std::string shortest_decimal_text(double value) {
    char scientific[32];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, value,
                                       std::chars_format::scientific);
    const std::string_view text(scientific, written.ptr);
    const auto e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    constexpr int smallest_fixed_exponent = -4;
    if (exponent < smallest_fixed_exponent) {
        return std::string(text);
    }
    std::string digits;
    std::copy_if(text.begin(), text.begin() + e, std::back_inserter(digits), [](char c) {
        return c != '-' && c != '.';
    });
    const std::string sign = value < 0 ? "-" : "";
    if (exponent < 0) {
        return sign + "0." + std::string(-exponent - 1, '0') + digits;
    }
    return sign + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}
