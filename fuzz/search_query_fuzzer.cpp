// Any bytes, as the words of a GNOME Shell search and as a KRunner query, give at most one result:
// the engine's own result text for the expression the words make, or nothing. KRunner, told by the
// runner's metadata which queries to skip, never skips one that has a result.
#include "backend.h"
#include "krunner_filter.h"
#include "search_provider.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// What the window would show for the expression.
QString engine_result(const QString& expression) {
    return QString::fromStdString(CalculatorBackend().parse_and_evaluate(expression.toStdString()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SearchProvider provider;
    const QString query = QString::fromUtf8(reinterpret_cast<const char*>(data), size);

    const QStringList results = provider.GetInitialResultSet(query.split(' '));
    const ResultMetas metas = provider.GetResultMetas(results);
    if (results.size() > 1 || metas.size() != results.size()) {
        std::abort();
    }
    for (const QVariantMap& meta : metas) {
        const QString expression = meta.value("id").toString();
        const QString result = meta.value("name").toString();
        if (result != engine_result(expression) ||
            meta.value("description").toString() != "= " + expression ||
            meta.value("clipboardText").toString() != result) {
            std::abort();
        }
    }

    const RemoteMatches matches = provider.Match(query);
    if (matches.size() > 1) {
        std::abort();
    }
    for (const RemoteMatch& match : matches) {
        if (match.text != engine_result(match.id) || !krunner_calls_for(query)) {
            std::abort();
        }
    }
    return 0;
}
