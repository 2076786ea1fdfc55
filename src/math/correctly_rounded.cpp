#include "correctly_rounded.h"

#include "fast/fast_paths.h"
#include "mpfr_reference.h"

namespace lib::correctly_rounded {

double pow(double x, double y) {
    if (const auto fast = fast::pow(x, y)) {
        return *fast;
    }
    return mpfr_reference::pow(x, y);
}

double pow(double x, std::int64_t k) {
    if (const auto fast = fast::pow(x, k)) {
        return *fast;
    }
    return mpfr_reference::pow(x, k);
}

double log(double x) {
    if (const auto fast = fast::log(x)) {
        return *fast;
    }
    return mpfr_reference::log(x);
}

double atan(double x) {
    if (const auto fast = fast::atan(x)) {
        return *fast;
    }
    return mpfr_reference::atan(x);
}

} // namespace lib::correctly_rounded
