#pragma once

#include <QString>
#include <functional>

// What choosing a result does on the desktop: the calculator's window opens with the expression
// calculated, or the result goes to the clipboard.

// Starts `sumwright --expression=EXPRESSION`, detached, from the folder of this program, or else
// from where the window is installed. False when it could not be started.
bool start_window(const QString& expression);

// Puts the text on the clipboard through Klipper, the clipboard of the Plasma desktop, whose
// KRunner offers the copy action: this program has no display connection of its own, and a
// clipboard's owner must outlive the paste. Calls `when_unavailable` when Klipper does not take
// the text.
void copy_to_clipboard(const QString& text, std::function<void()> when_unavailable);
