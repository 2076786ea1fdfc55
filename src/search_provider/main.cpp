// sumwright-search-provider: the session bus starts it when the desktop's search first asks, and it
// leaves once the search has gone quiet.
#include "search_provider.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

constexpr int EXIT_USAGE = 2;

constexpr auto BUS_NAME = SUMWRIGHT_SEARCH_PROVIDER_BUS_NAME;
constexpr auto OBJECT_PATH = SUMWRIGHT_SEARCH_PROVIDER_PATH;
// Where the D-Bus library reports, as a signal of its own, that the connection to the bus is lost.
constexpr auto DISCONNECTION_PATH = "/org/freedesktop/DBus/Local";
constexpr auto DISCONNECTION_INTERFACE = "org.freedesktop.DBus.Local";

// The bus starts the program again for the next search, in a few milliseconds; the desktop's search
// comes in bursts of calls while the user types.
constexpr std::chrono::seconds IDLE_EXIT{30};
// Lets the tests see the idle exit without waiting for it; read here only.
constexpr auto IDLE_EXIT_VARIABLE = "SUMWRIGHT_SEARCH_PROVIDER_IDLE_SECONDS";

constexpr auto DESCRIPTION =
    "Answers calculations typed into the desktop's search, GNOME Shell's and\n"
    "KRunner's, over the session bus, with the results of the Sumwright calculator.\n"
    "The bus starts it when needed; it exits after 30 seconds without a call.";

void complain(const QString& message) {
    std::fprintf(stderr, "sumwright-search-provider: %s\n", message.toLocal8Bit().constData());
}

// --help and --version, or a usage error; nothing when the program is to serve.
std::optional<int> answer_options(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(DESCRIPTION);
    const QCommandLineOption help({"h", "help"}, "Displays this help and exits.");
    const QCommandLineOption version({"v", "version"}, "Displays the version and exits.");
    parser.addOption(help);
    parser.addOption(version);
    // The mistake is not quoted, so that no argument's control characters reach the terminal.
    if (!parser.parse(application.arguments()) || !parser.positionalArguments().isEmpty()) {
        complain("takes no arguments but the options below");
        std::fputs(parser.helpText().toLocal8Bit().constData(), stderr);
        return EXIT_USAGE;
    }
    if (!parser.isSet(help) && !parser.isSet(version)) {
        return std::nullopt;
    }
    const QString text = parser.isSet(help)
                             ? parser.helpText()
                             : QString("sumwright-search-provider %1\n").arg(SUMWRIGHT_VERSION);
    if (std::fputs(text.toLocal8Bit().constData(), stdout) == EOF || std::fflush(stdout) != 0) {
        complain(QString("write error: %1").arg(std::strerror(errno)));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

std::chrono::milliseconds idle_exit() {
    bool is_number = false;
    const int seconds = qEnvironmentVariableIntValue(IDLE_EXIT_VARIABLE, &is_number);
    return is_number && seconds > 0 ? std::chrono::seconds(seconds) : IDLE_EXIT;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (const auto status = answer_options(application)) {
        return *status;
    }

    SearchProvider provider;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        complain("no session bus: " + bus.lastError().message());
        return EXIT_FAILURE;
    }
    // The object first, so that a call that arrives as soon as the name is owned finds it.
    if (!bus.registerObject(OBJECT_PATH, &provider)) {
        complain(QString("cannot serve %1: %2").arg(OBJECT_PATH, bus.lastError().message()));
        return EXIT_FAILURE;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> owned =
        bus.interface()->registerService(BUS_NAME);
    if (!owned.isValid() || owned.value() != QDBusConnectionInterface::ServiceRegistered) {
        complain(QString("cannot own %1: %2")
                     .arg(BUS_NAME,
                          owned.isValid() ? "another program owns it" : owned.error().message()));
        return EXIT_FAILURE;
    }

    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(idle_exit());
    QObject::connect(&provider, &SearchProvider::called, &idle, qOverload<>(&QTimer::start));
    QObject::connect(&idle, &QTimer::timeout, &application, &QCoreApplication::quit);
    idle.start();
    // A bus that goes away, at the end of a session, ends the program with it.
    bus.connect(QString(), DISCONNECTION_PATH, DISCONNECTION_INTERFACE, "Disconnected",
                &application, SLOT(quit()));
    return application.exec();
}
