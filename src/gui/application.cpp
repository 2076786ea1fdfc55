#include "application.h"

#include "calculator.h"
#include "command_line.h"
#include "start_failure.h"

#include <QApplication>
#include <QMessageLogContext>
#include <QString>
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

// A text from the command line or from Qt as it may reach a terminal: control characters are shown
// as their code points, so that an argument cannot send the terminal a command.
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

// Answers what needs no window: the help, the version and a mistake in the arguments, which are
// answered before any window exists, so that they need no display. Returns the exit status, or
// nothing when the window is to open.
std::optional<int> answer_without_window(const CommandLine& command_line, int argc, char* argv[]) {
    const std::optional<QString>& mistake = command_line.mistake();
    if (!mistake && !command_line.asks_for_help() && !command_line.asks_for_version()) {
        return std::nullopt;
    }
    // The help names the program as it was started, which Qt reads from its core application.
    QCoreApplication core(argc, argv);
    if (mistake) {
        write(stderr, "sumwright: " + without_control_characters(*mistake) + "\n" +
                          command_line.help_text());
        return USAGE_ERROR;
    }
    const QString text = command_line.asks_for_help()
                             ? command_line.help_text()
                             : QString("sumwright %1\n").arg(SUMWRIGHT_VERSION);
    if (!write(stdout, text)) {
        std::fprintf(stderr, "sumwright: write error: %s\n", std::strerror(errno));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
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

// Qt reports a platform it cannot start with a few messages that say why and then a fatal one,
// after which it aborts with advice on reinstalling. While the application object is made, its
// messages are held back: a fatal one ends the program with one line made of those before it, and
// otherwise they go on to Qt's handler as they came.
struct HeldBack {
    std::mutex mutex;
    QtMessageHandler qt_handler = nullptr;
    std::vector<HeldMessage> messages;
};
HeldBack held_back;

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(held_back.mutex);
    if (type == QtFatalMsg) {
        QStringList reported;
        for (const HeldMessage& message : held_back.messages) {
            reported << message.text;
        }
        write(stderr, "sumwright: " + without_control_characters(start_failure(reported)) + "\n");
        // Nothing has been made yet that needs an orderly end.
        std::_Exit(CANNOT_START);
    }
    held_back.messages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

void hold_messages() {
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

int run_calculator(int argc, char* argv[]) {
    QCoreApplication::setApplicationName("sumwright");
    QCoreApplication::setApplicationVersion(SUMWRIGHT_VERSION);
    // Read before Qt takes its own options out of the arguments.
    const CommandLine command_line(arguments_of(argc, argv));
    if (const auto status = answer_without_window(command_line, argc, argv)) {
        return *status;
    }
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
    hold_messages();
    QApplication application(argc, argv);
    pass_held_messages_on();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(SUMWRIGHT_APP_ID);
    Calculator calculator;
    calculator.show();
    if (const std::optional<QString> expression = command_line.expression()) {
        calculator.calculate(*expression);
    }
    return application.exec();
}
