#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

// The window program's arguments, read once, as the program was started: its own options, and
// Qt's, which go on to Qt.
class CommandLine {
public:
    explicit CommandLine(const QStringList& arguments);

    // What is wrong with the arguments, or nothing: an option that neither the program nor Qt
    // knows, an option without its value, any argument that is not an option, and a second
    // --expression, which would otherwise be dropped without a word.
    const std::optional<QString>& mistake() const { return mistake_; }
    bool asks_for_help() const { return parser.isSet(help); }
    bool asks_for_version() const { return parser.isSet(version); }
    // The usage names the program as it was started, which Qt reads from its core application:
    // one must exist when this is called.
    QString help_text() const { return parser.helpText(); }
    // The TEXT of --expression TEXT or --expression=TEXT: the desktop's search opens the window on
    // a result this way.
    std::optional<QString> expression() const;

private:
    QCommandLineOption help{{"h", "help"}, "Displays this help and exits."};
    QCommandLineOption version{{"v", "version"}, "Displays the version and exits."};
    QCommandLineOption expression_option{
        "expression",
        "Opens the window with TEXT in the input line, calculated as if = had been pressed.",
        "TEXT"};
    QCommandLineParser parser;
    std::optional<QString> mistake_;
};
