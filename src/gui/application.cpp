#include "application.h"

#include "calculator.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QMessageLogContext>
#include <QStringList>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace {

constexpr int USAGE_ERROR = 2;
constexpr int CANNOT_START = 1;

constexpr auto HELP_DESCRIPTION = "An exact desktop calculator with decimal, binary and octal "
                                  "modes.\n\nQt's own options, such as -platform NAME and -style "
                                  "NAME, are passed to Qt.";

// Qt's own options, which go on to Qt: those that QGuiApplication, QApplication and the X11
// platform read, and whether each takes a value. The program knows them only to tell them from
// mistakes, and its help leaves them to Qt's documentation.
struct QtOption {
    const char* name;
    bool takes_value;
};

constexpr QtOption QT_OPTIONS[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qmljsdebugger", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"testability", false},
    // X11 only
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

// The program's own options.
struct Options {
    QCommandLineOption help{{"h", "help"}, "Displays this help and exits."};
    QCommandLineOption version{{"v", "version"}, "Displays the version and exits."};
    // How the desktop's search opens the window on a result.
    QCommandLineOption expression{
        "expression",
        "Opens the window with TEXT in the input line, calculated as if = had been pressed.",
        "TEXT"};
};

void add_options(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(HELP_DESCRIPTION);
    // Qt's options are single words after one dash, such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(options.help);
    parser.addOption(options.version);
    parser.addOption(options.expression);
    for (const QtOption& qt : QT_OPTIONS) {
        QCommandLineOption option(qt.name, QString(), qt.takes_value ? "value" : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// A text from the command line as it may reach a terminal: control characters are shown as their
// code points, so that an argument cannot send the terminal a command.
QString without_control_characters(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        shown += c.category() == QChar::Other_Control
                     ? "U+" + QString::number(c.unicode(), 16).rightJustified(4, '0').toUpper()
                     : QString(c);
    }
    return shown;
}

bool write(std::FILE* stream, const QString& text) {
    return std::fputs(text.toLocal8Bit().constData(), stream) != EOF && std::fflush(stream) == 0;
}

QStringList arguments_of(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// What is wrong with the arguments, or nothing: an option that neither the program nor Qt knows, an
// option without its value, any argument that is not an option, and a second --expression, which
// would otherwise be dropped without a word.
std::optional<QString> mistake_in(const QCommandLineParser& parser, bool understood,
                                  const Options& options) {
    if (!understood) {
        return parser.errorText();
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        return QString("Unexpected argument '%1'.").arg(extra.first());
    }
    if (parser.values(options.expression).size() > 1) {
        return QString("--expression may be given only once.");
    }
    return std::nullopt;
}

// Answers what needs no window: the help, the version and a mistake in the arguments, which are
// answered before any window exists, so that they need no display. Returns the exit status, or
// nothing when the window is to open.
std::optional<int> answer_without_window(int argc, char* argv[]) {
    QCommandLineParser parser;
    const Options options;
    add_options(parser, options);
    const bool understood = parser.parse(arguments_of(argc, argv));
    const std::optional<QString> mistake = mistake_in(parser, understood, options);
    if (!mistake && !parser.isSet(options.help) && !parser.isSet(options.version)) {
        return std::nullopt;
    }
    // The help names the program as it was started, which Qt reads from its core application.
    QCoreApplication core(argc, argv);
    if (mistake) {
        write(stderr,
              "sumwright: " + without_control_characters(*mistake) + "\n" + parser.helpText());
        return USAGE_ERROR;
    }
    const QString text = parser.isSet(options.help)
                             ? parser.helpText()
                             : QString("sumwright %1\n").arg(SUMWRIGHT_VERSION);
    if (!write(stdout, text)) {
        std::fprintf(stderr, "sumwright: write error: %s\n", std::strerror(errno));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

// What the program says when Qt cannot open a display: the display that Qt's X11 or Wayland
// platform tried, or the platform asked for when it is another one. Qt takes its platform from
// -platform, else from QT_QPA_PLATFORM, else X11; of a list to try in turn ("wayland;xcb") and of
// a platform's parameters ("xcb:...") its first name counts.
QString cannot_start(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options;
    add_options(parser, options);
    parser.parse(arguments);
    QString platform = parser.value("platform");
    if (platform.isEmpty()) {
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    }
    platform = platform.section(';', 0, 0).section(':', 0, 0);
    if (platform.startsWith("wayland")) {
        return "cannot open display " + qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0");
    }
    if (!platform.isEmpty() && platform != "xcb") {
        return QString("cannot start Qt's platform '%1'").arg(platform);
    }
    const QString display =
        parser.isSet("display") ? parser.value("display") : qEnvironmentVariable("DISPLAY");
    return display.isEmpty() ? "cannot open display: DISPLAY is not set"
                             : "cannot open display " + display;
}

// A message that Qt logged while it started.
struct HeldMessage {
    QtMsgType type;
    // Qt's logging passes literals here, which live as long as the program.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// Qt reports a display it cannot open with a few warnings and then a fatal message, after which it
// aborts with advice on reinstalling. While the application object is made, its messages are held
// back: a fatal one ends the program with one line that says what failed, and otherwise they go on
// to Qt's handler as they came. What failed is worked out from the arguments only then, so a
// start that succeeds pays nothing for it.
struct HeldBack {
    std::mutex mutex;
    QStringList arguments;
    QtMessageHandler qt_handler = nullptr;
    std::vector<HeldMessage> messages;
};
HeldBack held_back;

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(held_back.mutex);
    if (type == QtFatalMsg) {
        write(stderr,
              "sumwright: " + without_control_characters(cannot_start(held_back.arguments)) + "\n");
        // Nothing has been made yet that needs an orderly end.
        std::_Exit(CANNOT_START);
    }
    held_back.messages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

void hold_messages(const QStringList& arguments) {
    held_back.arguments = arguments;
    held_back.qt_handler = qInstallMessageHandler(hold_message);
}

void pass_held_messages_on() {
    qInstallMessageHandler(held_back.qt_handler);
    const std::lock_guard lock(held_back.mutex);
    for (const HeldMessage& message : held_back.messages) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        held_back.qt_handler(message.type, context, message.text);
    }
    held_back.messages.clear();
}

} // namespace

std::optional<QString> expression_argument(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options;
    add_options(parser, options);
    parser.parse(arguments);
    if (!parser.isSet(options.expression)) {
        return std::nullopt;
    }
    return parser.value(options.expression);
}

int run_calculator(int argc, char* argv[]) {
    QCoreApplication::setApplicationName("sumwright");
    QCoreApplication::setApplicationVersion(SUMWRIGHT_VERSION);
    if (const auto status = answer_without_window(argc, argv)) {
        return *status;
    }
    // Read before Qt takes its own options out of the arguments.
    const std::optional<QString> expression = expression_argument(arguments_of(argc, argv));
    // Sizes are in logical pixels: on a 2× screen the window keeps its size and its text stays
    // sharp. Qt 6 always scales so, and has deprecated the attributes that ask Qt 5 to.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    // The window paints with Qt's raster engine only. Loading Qt's OpenGL integration for X11
    // would cost start-up time and memory for nothing; an integration the user chose stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
    hold_messages(arguments_of(argc, argv));
    QApplication application(argc, argv);
    pass_held_messages_on();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(SUMWRIGHT_APP_ID);
    Calculator calculator;
    calculator.show();
    if (expression) {
        calculator.calculate(*expression);
    }
    return application.exec();
}
