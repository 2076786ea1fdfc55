#pragma once

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

// Doubles in the tests are compared bit for bit, the sign of a zero included, and shown in their
// shortest round-trip form. A NaN is a NaN whatever its sign and payload.
inline std::string shortest_text(double x) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, x);
    return std::string(text, written.ptr);
}

inline testing::AssertionResult AssertIdentical(const char*, const char* actual_expression,
                                                double expected, double actual) {
    if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual) ||
        (std::isnan(expected) && std::isnan(actual))) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual_expression << " is " << shortest_text(actual)
                                       << ", expected " << shortest_text(expected);
}

#define EXPECT_IDENTICAL(expected, actual) EXPECT_PRED_FORMAT2(AssertIdentical, expected, actual)
