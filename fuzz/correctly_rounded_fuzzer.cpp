// libFuzzer target: reads doubles x, y, t and a 64-bit k from the input and stops the run when a
// fast building block answers something other than MPFR. Besides the raw operands it steers
// pow into the ranges where rounding is hardest: y chosen so that y log x lands on t folded
// into [-760, 720], and x folded to within 2^-20 of 1 with a large y.

#include "rounding_checks.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace lib::check;

void require_match(BuildingBlock b, const Arguments& a) {
    const std::optional<double> fast = fast_result(b, a);
    if (!fast) {
        return;
    }
    const double reference = reference_result(b, a);
    if (!same_double(*fast, reference)) {
        std::fprintf(stderr, "mismatch: block %d x=%a y=%a k=%" PRId64 " fast=%a mpfr=%a\n",
                     static_cast<int>(b), a.x, a.y, a.k, *fast, reference);
        std::abort();
    }
}

template <class T>
T take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    const std::size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

// y log x folded into the range that ends in overflow or in the subnormals.
double exponent_near_edges(double x, double t) {
    if (!std::isfinite(t) || !(x > 0.0) || !std::isfinite(x) || x == 1.0) {
        return t;
    }
    const double target = std::fmod(std::fabs(t), 1480.0) - 760.0;
    return target / std::log(x);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto x = take<double>(data, size);
    const auto y = take<double>(data, size);
    const auto t = take<double>(data, size);
    const auto k = take<std::int64_t>(data, size);

    require_match(BuildingBlock::Log, {x, 0, 0});
    require_match(BuildingBlock::Atan, {x, 0, 0});
    require_match(BuildingBlock::Pow, {x, y, 0});
    require_match(BuildingBlock::PowWhole, {x, 0, k});
    require_match(BuildingBlock::PowWhole, {x, 0, k % 65});
    require_match(BuildingBlock::Pow, {std::fabs(x), exponent_near_edges(std::fabs(x), t), 0});
    if (std::isfinite(x)) {
        const double near_one = 1.0 + std::ldexp(std::fmod(x, 1.0), -20);
        require_match(BuildingBlock::Pow, {near_one, y, 0});
    }
    return 0;
}
