// The library on arbitrary doubles: no crash, no hang, and the promises callers rely on.
#include "lib.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

void require(bool promise) {
    if (!promise) {
        std::abort();
    }
}

template <class Call>
void ignoring_failures(Call call) {
    try {
        call();
    } catch (const EvaluationError&) {
    }
}

// Sine and cosine lie in [−1, 1] and are whole multiples of 10^−6 as doubles read back.
void check_trigonometric(double value) {
    if (std::isnan(value)) {
        return;
    }
    require(value >= -1 && value <= 1);
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    double read_back = 0;
    std::from_chars(text, written.ptr, read_back);
    require(read_back == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const double a = provider.ConsumeFloatingPoint<double>();
    const double b = provider.ConsumeFloatingPoint<double>();

    lib::add(a, b);
    lib::subtract(a, b);
    lib::multiply(a, b);
    ignoring_failures([&] {
        lib::divide(a, b);
    });
    ignoring_failures([&] {
        const double r = lib::modulo(a, b);
        require(std::isnan(r) || std::isnan(b) || std::signbit(r) == std::signbit(b));
    });
    ignoring_failures([&] {
        lib::exponentiation(a, b);
    });
    ignoring_failures([&] {
        lib::tetracion(a, b);
    });
    ignoring_failures([&] {
        const double f = lib::factorial(a);
        if (a > 170) {
            require(f == INFINITY);
        }
    });
    ignoring_failures([&] {
        lib::nth_root(a, b);
    });
    check_trigonometric(lib::sinus(a));
    check_trigonometric(lib::cosinus(a));
    ignoring_failures([&] {
        lib::tangens(a);
    });
    ignoring_failures([&] {
        lib::cotanges(a);
    });
    ignoring_failures([&] {
        lib::ln(a);
    });
    ignoring_failures([&] {
        lib::log(a, b);
    });
    return 0;
}
