#include "command_line.h"

namespace {

constexpr auto HELP_DESCRIPTION = "An exact desktop calculator with decimal, binary and octal "
                                  "modes.\n\nQt's own options, such as -platform NAME and -style "
                                  "NAME, are passed to Qt.";

// Qt's own options, which go on to Qt: those that QGuiApplication, QApplication and the X11
// platform read, and whether each takes a value. The program knows them only to tell them from
// mistakes, and its help leaves them to Qt's documentation.
//
// Qt has no list of them to ask for. It takes its options out of the arguments only while it makes
// the application object, and the platform that it loads then takes its own (the X11 platform
// takes -display and -geometry, for one); but the platform needs a display. The help, the version
// and a mistake in the arguments are answered without one, so the program tells Qt's options from
// mistakes before Qt has seen them.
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

} // namespace

CommandLine::CommandLine(const QStringList& arguments) {
    parser.setApplicationDescription(HELP_DESCRIPTION);
    // Qt's options are single words after one dash, such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(expression_option);
    for (const QtOption& qt : QT_OPTIONS) {
        QCommandLineOption option(qt.name, QString(), qt.takes_value ? "value" : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    if (!parser.parse(arguments)) {
        mistake_ = parser.errorText();
    } else if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        mistake_ = QString("Unexpected argument '%1'.").arg(extra.first());
    } else if (parser.values(expression_option).size() > 1) {
        mistake_ = QString("--expression may be given only once.");
    }
}

std::optional<QString> CommandLine::expression() const {
    if (!parser.isSet(expression_option)) {
        return std::nullopt;
    }
    return parser.value(expression_option);
}
