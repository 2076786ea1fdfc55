#pragma once

#include "remote_types.h"

#include <QDBusContext>
#include <QDBusError>
#include <QObject>
#include <QString>
#include <QStringList>

// Answers the desktop's search with calculations: GNOME Shell through
// org.gnome.Shell.SearchProvider2 and KRunner through org.kde.krunner1, both served by the
// adaptors generated from their interface descriptions, which call the methods of the same names.
// A result's identifier is its expression, so that no answer depends on an earlier call.
class SearchProvider : public QObject, protected QDBusContext {
    Q_OBJECT

public:
    static constexpr auto COPY_ACTION = "copy";
    // KRunner's kind of match for an answer to what was typed: ExactMatch.
    static constexpr int EXACT_MATCH = 100;
    static constexpr double HIGHEST_RELEVANCE = 1.0;

    SearchProvider();

    // org.gnome.Shell.SearchProvider2
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previous_results,
                                      const QStringList& terms);
    ResultMetas GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);
    void Cancel();

    // org.kde.krunner1
    RemoteActions Actions();
    RemoteMatches Match(const QString& query);
    void Run(const QString& match_id, const QString& action_id);
    void Teardown();

signals:
    // Every call of either interface; the program stays while calls come.
    void called();

private:
    QStringList result_set(const QString& expression);
    void open_window(const QString& expression);
    // A failure the caller is told of as a D-Bus error, when the call came over the bus.
    void refuse(QDBusError::ErrorType error, const QString& message);
};
