// One query as the desktop's search makes it, through the provider's own methods without the bus:
// GNOME Shell asks for the result set and then the result's description, KRunner for its matches.
#include "search_provider.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

void gnome_shell_query(benchmark::State& state, const QStringList& terms) {
    SearchProvider provider;
    for (auto _ : state) {
        const QStringList results = provider.GetInitialResultSet(terms);
        benchmark::DoNotOptimize(provider.GetResultMetas(results));
    }
}

void krunner_query(benchmark::State& state, const QString& query) {
    SearchProvider provider;
    for (auto _ : state) {
        benchmark::DoNotOptimize(provider.Match(query));
    }
}

// 10,000 characters, ten times the longest calculation taken.
QString long_query() {
    return QString("1+").repeated(4'999) + "11";
}

} // namespace

BENCHMARK_CAPTURE(gnome_shell_query, power_2_100, QStringList{"2^100"});
BENCHMARK_CAPTURE(gnome_shell_query, logarithm, QStringList{"2log10"});
BENCHMARK_CAPTURE(gnome_shell_query, three_terms, QStringList{"2", "+", "3"});
BENCHMARK_CAPTURE(gnome_shell_query, not_a_calculation, QStringList{"hello"});
BENCHMARK_CAPTURE(gnome_shell_query, ten_thousand_characters, QStringList{long_query()});
BENCHMARK_CAPTURE(krunner_query, power_2_100, "2^100");
BENCHMARK_CAPTURE(krunner_query, ten_thousand_characters, long_query());

BENCHMARK_MAIN();
