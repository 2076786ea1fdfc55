#pragma once

class QWidget;

// Gives the window the calculator's icon: at once the one built into the program, so that title
// bars and task bars show it also when it runs from the build tree, and the icon theme's own
// drawing of it, where the theme has one, once the window has been painted.
void give_calculator_icon(QWidget& window);
