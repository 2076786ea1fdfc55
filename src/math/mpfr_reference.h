#pragma once

// The building blocks computed by MPFR at double precision with the double exponent range:
// correctly rounded by construction, and the yardstick the fast paths must match bit for bit.

#include <cstdint>

namespace lib::mpfr_reference {

double pow(double x, double y);
double pow(double x, std::int64_t k);
double log(double x);
double atan(double x);

} // namespace lib::mpfr_reference
