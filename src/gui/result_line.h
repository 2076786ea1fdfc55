#pragma once

#include <QLineEdit>

class QEvent;
class QKeyEvent;

// The read-only line that shows a result or an error. A text too long for it reads from its start,
// and the tooltip holds all of it, broken into lines that fit the screen.
class ResultLine : public QLineEdit {
public:
    ResultLine();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
