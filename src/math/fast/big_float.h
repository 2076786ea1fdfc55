#pragma once

// An MPFR number that frees itself, for the programs that write the tables and check them.

#include <mpfr.h>

namespace lib::fast {

class BigFloat {
public:
    explicit BigFloat(mpfr_prec_t precision) { mpfr_init2(value, precision); }
    BigFloat(double d, mpfr_prec_t precision) : BigFloat(precision) {
        mpfr_set_d(value, d, MPFR_RNDN);
    }
    BigFloat(const BigFloat&) = delete;
    BigFloat& operator=(const BigFloat&) = delete;
    ~BigFloat() { mpfr_clear(value); }

    mpfr_t value;
};

} // namespace lib::fast
