#pragma once

#include "backend.h"
#include "keys.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>

class FittingLine;
class QComboBox;
class QKeyEvent;
class QPushButton;
class QResizeEvent;
class ResultLine;

// The calculator's one window: a mode list, an input line, a result line and a grid of 28 keys.
// Grid keys go through the mode filter and the input state machine; typed characters are appended
// directly.
class Calculator : public QWidget {
    Q_OBJECT

public:
    Calculator();

    // Puts the expression into the input line and evaluates it as the "=" key does, so that a
    // result sets the last result and the just-calculated state the same way.
    void calculate(const QString& expression);

    const QString& last_result() const { return last_result_; }
    // True from a successful evaluation until the next "C" or grid key: the next key then starts a
    // new expression.
    bool signal_calculated() const { return signal_calculated_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void delete_last_char();
    void update_allowed_chars();
    void open_help();

private:
    void init_ui();
    // A click on the key of that row of the key table, which the connection passes along.
    void on_button_click(std::size_t index);
    bool mode_takes(const GridKey& key) const;
    void take_focus_after_click(const QPushButton& clicked);
    void handle_input(const QString& sender);
    void evaluate_input();
    void apply_font_scaling();

    CalculatorBackend backend_;
    QString last_result_;
    bool signal_calculated_ = false;
    QComboBox* mode_selector_ = nullptr;
    QPushButton* help_button_ = nullptr;
    // Fitted at the end of each action on the expression rather than whenever its text changes:
    // what the user edits in the line itself stays as typed until the next action, and an action
    // that leaves the text as it is, such as "=" or Return, still fits it.
    FittingLine* input_line_ = nullptr;
    QPushButton* delete_button_ = nullptr;
    ResultLine* result_line_ = nullptr;
    // The keys of the grid, each at the index of its row in the key table.
    std::array<QPushButton*, GRID_KEYS.size()> buttons_{};
    QString allowed_chars_;
};
