#pragma once

// The building blocks, correctly rounded for every argument: the fast path where it can prove
// its rounding, MPFR otherwise.

#include <cstdint>

namespace lib::correctly_rounded {

double pow(double x, double y);
double pow(double x, std::int64_t k);
double log(double x);
double atan(double x);

} // namespace lib::correctly_rounded
