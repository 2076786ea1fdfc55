#pragma once

#include "fitting_line.h"

class QEvent;
class QKeyEvent;
class QString;

// The read-only line that shows a result or an error. A text too long for it reads from its start,
// and the tooltip holds all of it, broken into lines that fit the screen.
class ResultLine : public FittingLine {
public:
    ResultLine();

    // A result is fitted to the line.
    void show_result(const QString& result);
    // An error is shown in the size the line has: it reads from its start, "Error:" first, and the
    // tooltip holds the rest. The next resize fits it as it fits any text.
    void show_error(const QString& message);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
