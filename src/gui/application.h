#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The program: answers --help and --version, or shows the calculator and runs Qt's event loop,
// whose result is the exit status. Qt's own options go on to Qt; any other argument, and a second
// --expression, is a usage error (status 2). Without a display it says so in one line and
// returns 1.
int run_calculator(int argc, char* argv[]);

// The TEXT of --expression TEXT or --expression=TEXT among the program's arguments, as it was
// started: the desktop's search opens the window on a result this way.
std::optional<QString> expression_argument(const QStringList& arguments);
