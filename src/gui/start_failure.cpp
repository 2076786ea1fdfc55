#include "start_failure.h"

#include <QRegularExpression>
#include <optional>

namespace {

// Qt names each platform it tried and could not start in a message of its own, after those that
// say why: 'Could not find the Qt platform plugin "NAME" in "FOLDER"' when the platform is not
// installed, 'Could not load the Qt platform plugin "NAME" in "FOLDER" even though it was found.'
// when it is, but failed.
struct PlatformReport {
    bool installed;
    QString name;
};

std::optional<PlatformReport> platform_report(const QString& message) {
    static const QRegularExpression report(
        R"report(^Could not (find|load) the Qt platform plugin "([^"]*)")report");
    const QRegularExpressionMatch match = report.match(message);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return PlatformReport{match.captured(1) == "load", match.captured(2)};
}

// A platform and what Qt said of it, or what Qt said without naming a platform, as when logging
// rules hide the reports.
QString failure(const QString& platform, const QStringList& causes) {
    return causes.isEmpty() ? platform : platform + ": " + causes.join("; ");
}

} // namespace

QString start_failure(const QStringList& reported) {
    QStringList failures;
    QStringList causes;
    for (const QString& message : reported) {
        const std::optional<PlatformReport> report = platform_report(message);
        if (!report) {
            if (const QString cause = message.trimmed(); !cause.isEmpty()) {
                causes << cause;
            }
            continue;
        }
        const QString platform = QString(report->installed ? "cannot start Qt's platform '%1'"
                                                           : "cannot find Qt's platform '%1'")
                                     .arg(report->name);
        failures << failure(platform, causes);
        causes.clear();
    }
    if (failures.isEmpty() || !causes.isEmpty()) {
        failures << failure("cannot start Qt's platform", causes);
    }
    return failures.join("; ");
}
