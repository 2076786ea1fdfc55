#pragma once

// The program: answers --help and --version, or shows the calculator and runs Qt's event loop,
// whose result is the exit status. Qt's own options go on to Qt; any other argument, and a second
// --expression, is a usage error (status 2). When Qt cannot start, for want of a display or of its
// platform, it says why in one line and returns 1.
int run_calculator(int argc, char* argv[]);
