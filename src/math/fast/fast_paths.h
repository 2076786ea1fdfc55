#pragma once

// Correctly rounded building blocks on plain doubles, fast enough for the calculator's inner
// loops. Each carries its approximation with more than double precision and a proven error
// bound, and answers only when that settles the rounding.

#include <cstdint>
#include <optional>

namespace lib::fast {

// Each gives the correctly rounded double (round to nearest, ties to even, with IEEE subnormals),
// or nothing when it cannot prove the rounding or does not handle the case; the caller then asks
// MPFR.
std::optional<double> pow(double x, double y);
std::optional<double> pow(double x, std::int64_t k);
std::optional<double> log(double x);
std::optional<double> atan(double x);

} // namespace lib::fast
