#pragma once

#include <QDialog>

// The quick guide behind the "?" button: a dialog of the window that only shows text. Each opening
// makes a new one.
class HelpDialog : public QDialog {
public:
    explicit HelpDialog(QWidget* window);
};
