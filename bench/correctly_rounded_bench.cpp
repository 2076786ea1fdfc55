// Time per call of each fast building block and of its MPFR reference, on a fixed set of random
// Arguments drawn as the calculator uses them. Run with --benchmark_repetitions=N
// --benchmark_report_aggregates_only=true to get medians.

#include "rounding_checks.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace lib::check;

constexpr std::size_t SAMPLE_SIZE = 4096; // a power of two: the index wraps with a mask
constexpr std::uint64_t SAMPLE_SEED = 7;

std::vector<Arguments> sample(Arguments (*draw)(Random&)) {
    Random g(SAMPLE_SEED);
    std::vector<Arguments> out(SAMPLE_SIZE);
    for (Arguments& a : out) {
        a = draw(g);
    }
    return out;
}

template <class Function>
void run(benchmark::State& state, const std::vector<Arguments>& args, Function f) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(args[i]));
        i = (i + 1) & (SAMPLE_SIZE - 1);
    }
}

const std::vector<Arguments>& e_to_y() {
    static const auto args = sample([](Random& g) {
        return Arguments{draw::E_ONE_ULP_UP, draw::uniform(g, -745.0, 710.0), 0};
    });
    return args;
}

const std::vector<Arguments>& roots() {
    static const auto args = sample([](Random& g) {
        return Arguments{draw::log_uniform(g, -100, 100),
                         1.0 / static_cast<double>(draw::whole(g, 2, 10)), 0};
    });
    return args;
}

const std::vector<Arguments>& general_powers() {
    static const auto args = sample([](Random& g) {
        return Arguments{draw::log_uniform(g, -30, 29), draw::uniform(g, -40.0, 40.0), 0};
    });
    return args;
}

const std::vector<Arguments>& series_terms(long k) {
    static std::vector<std::vector<Arguments>> by_k(20);
    if (by_k[k].empty()) {
        Random g(SAMPLE_SEED + static_cast<std::uint64_t>(k));
        by_k[k].resize(SAMPLE_SIZE);
        for (Arguments& a : by_k[k]) {
            a = {draw::uniform(g, -draw::pi, draw::pi), 0, k};
        }
    }
    return by_k[k];
}

const std::vector<Arguments>& series_mixed() {
    static const auto args = sample([](Random& g) {
        return Arguments{draw::uniform(g, -draw::pi, draw::pi), 0, draw::whole(g, 0, 19)};
    });
    return args;
}

const std::vector<Arguments>& positive_doubles() {
    static const auto args = sample([](Random& g) {
        return Arguments{draw::positive_finite(g), 0, 0};
    });
    return args;
}

const std::vector<Arguments>& near_one() {
    static const auto args = sample([](Random& g) {
        return Arguments{draw::near_one(g), 0, 0};
    });
    return args;
}

const std::vector<Arguments>& atan_arguments() {
    static const auto args = sample([](Random& g) {
        return Arguments{draw::uniform(g, -2.0, 2.0), 0, 0};
    });
    return args;
}

const auto fast_pow = [](const Arguments& a) {
    return lib::fast::pow(a.x, a.y);
};
const auto mpfr_pow = [](const Arguments& a) {
    return lib::mpfr_reference::pow(a.x, a.y);
};
const auto fast_pow_k = [](const Arguments& a) {
    return lib::fast::pow(a.x, a.k);
};
const auto mpfr_pow_k = [](const Arguments& a) {
    return lib::mpfr_reference::pow(a.x, a.k);
};
const auto fast_log = [](const Arguments& a) {
    return lib::fast::log(a.x);
};
const auto mpfr_log = [](const Arguments& a) {
    return lib::mpfr_reference::log(a.x);
};
const auto fast_atan = [](const Arguments& a) {
    return lib::fast::atan(a.x);
};
const auto mpfr_atan = [](const Arguments& a) {
    return lib::mpfr_reference::atan(a.x);
};

void fast_pow_e_to_y(benchmark::State& s) {
    run(s, e_to_y(), fast_pow);
}
void mpfr_pow_e_to_y(benchmark::State& s) {
    run(s, e_to_y(), mpfr_pow);
}
void fast_pow_roots(benchmark::State& s) {
    run(s, roots(), fast_pow);
}
void mpfr_pow_roots(benchmark::State& s) {
    run(s, roots(), mpfr_pow);
}
void fast_pow_general(benchmark::State& s) {
    run(s, general_powers(), fast_pow);
}
void mpfr_pow_general(benchmark::State& s) {
    run(s, general_powers(), mpfr_pow);
}
void fast_pow_series(benchmark::State& s) {
    run(s, series_terms(s.range(0)), fast_pow_k);
}
void mpfr_pow_series(benchmark::State& s) {
    run(s, series_terms(s.range(0)), mpfr_pow_k);
}
void fast_pow_series_mixed(benchmark::State& s) {
    run(s, series_mixed(), fast_pow_k);
}
void mpfr_pow_series_mixed(benchmark::State& s) {
    run(s, series_mixed(), mpfr_pow_k);
}
void fast_log_positive(benchmark::State& s) {
    run(s, positive_doubles(), fast_log);
}
void mpfr_log_positive(benchmark::State& s) {
    run(s, positive_doubles(), mpfr_log);
}
void fast_log_near_one(benchmark::State& s) {
    run(s, near_one(), fast_log);
}
void mpfr_log_near_one(benchmark::State& s) {
    run(s, near_one(), mpfr_log);
}
void fast_atan_moderate(benchmark::State& s) {
    run(s, atan_arguments(), fast_atan);
}
void mpfr_atan_moderate(benchmark::State& s) {
    run(s, atan_arguments(), mpfr_atan);
}

BENCHMARK(fast_pow_e_to_y);
BENCHMARK(mpfr_pow_e_to_y);
BENCHMARK(fast_pow_roots);
BENCHMARK(mpfr_pow_roots);
BENCHMARK(fast_pow_general);
BENCHMARK(mpfr_pow_general);
BENCHMARK(fast_pow_series)->DenseRange(0, 19);
BENCHMARK(mpfr_pow_series)->DenseRange(0, 19, 19);
BENCHMARK(fast_pow_series_mixed);
BENCHMARK(mpfr_pow_series_mixed);
BENCHMARK(fast_log_positive);
BENCHMARK(mpfr_log_positive);
BENCHMARK(fast_log_near_one);
BENCHMARK(mpfr_log_near_one);
BENCHMARK(fast_atan_moderate);
BENCHMARK(mpfr_atan_moderate);

} // namespace

BENCHMARK_MAIN();
