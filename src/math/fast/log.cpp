#include "fast_paths.h"
#include "log_core.h"
#include "rounding_test.h"

#include <cmath>
#include <limits>

namespace lib::fast {

std::optional<double> log(double x) {
    if (!(x > 0.0) || std::isinf(x)) {
        if (x == 0.0) {
            return -std::numeric_limits<double>::infinity();
        }
        // log(+inf) = +inf; NaN and negative arguments give NaN.
        return x > 0.0 ? x : std::numeric_limits<double>::quiet_NaN();
    }
    const detail::DoubleDouble v = detail::log_core(x);
    return detail::round_if_certain(
        v.hi, v.lo, detail::LOG_ERROR_MARGIN * detail::LOG_CORE_ERROR * std::fabs(v.hi));
}

} // namespace lib::fast
