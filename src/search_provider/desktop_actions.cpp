#include "desktop_actions.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QProcess>
#include <utility>

namespace {

constexpr auto WINDOW_PROGRAM = "sumwright";

constexpr auto KLIPPER_SERVICE = "org.kde.klipper";
constexpr auto KLIPPER_PATH = "/klipper";
constexpr auto KLIPPER_INTERFACE = "org.kde.klipper.klipper";

// Beside this program wherever the two were installed together, which also covers an installation
// into any prefix; otherwise where the build installs it.
QString window_program() {
    const QString beside = QCoreApplication::applicationDirPath() + '/' + WINDOW_PROGRAM;
    if (QFileInfo(beside).isExecutable()) {
        return beside;
    }
    return SUMWRIGHT_INSTALLED_WINDOW;
}

} // namespace

bool start_window(const QString& expression) {
    // One argument with the value attached, so that an expression that begins with "-" can be
    // taken for no option, neither the window's nor Qt's.
    return QProcess::startDetached(window_program(), {"--expression=" + expression});
}

void copy_to_clipboard(const QString& text, std::function<void()> when_unavailable) {
    QDBusMessage call = QDBusMessage::createMethodCall(KLIPPER_SERVICE, KLIPPER_PATH,
                                                       KLIPPER_INTERFACE, "setClipboardContents");
    call << text;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished,
        [when_unavailable = std::move(when_unavailable)](QDBusPendingCallWatcher* finished) {
            if (finished->isError()) {
                when_unavailable();
            }
            finished->deleteLater();
        });
}
