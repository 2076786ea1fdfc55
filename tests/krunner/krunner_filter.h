#pragma once

#include <QRegularExpression>
#include <QString>

// The queries that KRunner calls the provider for, as the runner's metadata tells it: at least
// SUMWRIGHT_KRUNNER_MIN_LETTERS characters in which SUMWRIGHT_KRUNNER_MATCH_REGEX finds a match,
// both counted in the query without its surrounding blanks. The build writes the same two values
// into the metadata file; this is how the tests and the fuzz target check that no calculation is
// hidden.
inline bool krunner_calls_for(const QString& query) {
    static const QRegularExpression match(QString::fromUtf8(SUMWRIGHT_KRUNNER_MATCH_REGEX));
    const QString term = query.trimmed();
    return term.size() >= SUMWRIGHT_KRUNNER_MIN_LETTERS && match.match(term).hasMatch();
}
