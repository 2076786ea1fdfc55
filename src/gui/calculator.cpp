#include "calculator.h"

#include "evaluation_error.h"
#include "fitting_line.h"
#include "font_scaling.h"
#include "help_dialog.h"
#include "keys.h"
#include "mode_list.h"
#include "modes.h"
#include "result_line.h"
#include "styles.h"
#include "text_input.h"
#include "window_icon.h"

#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSize>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>

namespace {

constexpr QSize INITIAL_SIZE{300, 460};
constexpr QSize SIDE_BUTTON_MINIMUM{30, 30};
const QColor BACKGROUND{240, 240, 240};

constexpr int WIDE_STRETCH = 5;
constexpr int NARROW_STRETCH = 1;
constexpr int GRID_STRETCH = 6;

// Keys take the keyboard focus by Tab only: a key that took it by a click would be pressed again by
// every Space typed after it.
QPushButton* new_key(const QString& label) {
    auto* key = new QPushButton(label);
    key->setFocusPolicy(Qt::TabFocus);
    return key;
}

// Typing, pasting and the keys all extend the expression at its end, wherever the cursor is.
void append(QLineEdit* line, const QString& text) {
    line->setText(line->text() + text);
}

// What a screen reader speaks for a widget whose label is a sign, or that has no label.
void describe(QWidget* widget, const char* name, const char* description) {
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

// An unavailable key keeps its look and stays enabled, as its style shows it; a screen reader,
// which would call it available, hears it in the key's description instead.
QString key_description(const GridKey& key, bool available, const QString& mode) {
    const QString description = key.description;
    return available ? description : QString("%1; unavailable in %2 mode").arg(description, mode);
}

} // namespace

Calculator::Calculator() {
    setWindowTitle("Sumwright");
    give_calculator_icon(*this);
    resize(INITIAL_SIZE);
    init_ui();
}

void Calculator::init_ui() {
    QPalette palette;
    palette.setColor(QPalette::Window, BACKGROUND);
    setPalette(palette);

    auto* layout = new QVBoxLayout;
    auto* top_layout = new QHBoxLayout;

    mode_selector_ = new ModeList;
    mode_selector_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Screen readers on Linux hear a list's current choice as its name, so its purpose goes into
    // the description.
    describe(mode_selector_, "number mode", "Number mode: decimal, binary or octal numbers");
    // Connected only after filling, so that selecting the first item applies no mode.
    connect(mode_selector_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Calculator::update_allowed_chars);
    top_layout->addWidget(mode_selector_, WIDE_STRETCH);

    help_button_ = new_key("?");
    help_button_->setMinimumSize(SIDE_BUTTON_MINIMUM);
    help_button_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    help_button_->setStyleSheet(HELP_BUTTON_STYLE);
    describe(help_button_, "help", "Opens a short guide");
    connect(help_button_, &QPushButton::clicked, this, &Calculator::open_help);
    top_layout->addWidget(help_button_, NARROW_STRETCH);

    layout->addLayout(top_layout, NARROW_STRETCH);

    auto* input_layout = new QHBoxLayout;
    input_line_ = new FittingLine;
    input_line_->setPlaceholderText("Enter expr (e.g., 3√8)");
    input_line_->setAlignment(Qt::AlignRight);
    input_line_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The engine reads expressions of any length; Qt's default limit would cut a long one silently.
    input_line_->setMaxLength(std::numeric_limits<int>::max());
    describe(input_line_, "expression", "The expression to calculate");
    input_layout->addWidget(input_line_, WIDE_STRETCH);

    delete_button_ = new_key("⌫");
    delete_button_->setMinimumSize(SIDE_BUTTON_MINIMUM);
    delete_button_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    delete_button_->setStyleSheet(DELETE_BUTTON_STYLE);
    describe(delete_button_, "backspace", "Deletes the last character of the expression");
    connect(delete_button_, &QPushButton::clicked, this, &Calculator::delete_last_char);
    input_layout->addWidget(delete_button_, NARROW_STRETCH);

    layout->addLayout(input_layout, NARROW_STRETCH);

    result_line_ = new ResultLine;
    result_line_->setReadOnly(true);
    result_line_->setAlignment(Qt::AlignRight);
    result_line_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    result_line_->setMaxLength(std::numeric_limits<int>::max());
    describe(result_line_, "result", "The result of the expression, or why it has none");
    layout->addWidget(result_line_, NARROW_STRETCH);

    auto* grid = new QGridLayout;
    for (std::size_t index = 0; index < GRID_KEYS.size(); ++index) {
        const GridKey& row = GRID_KEYS[index];
        auto* key = new_key(row.label);
        key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        key->setStyleSheet(KEY_STYLE);
        describe(key, row.spoken_name, row.description);
        connect(key, &QPushButton::clicked, this, [this, index] {
            on_button_click(index);
        });
        const int position = static_cast<int>(index);
        grid->addWidget(key, position / GRID_COLUMNS, position % GRID_COLUMNS);
        buttons_[index] = key;
    }
    for (int column = 0; column < grid->columnCount(); ++column) {
        grid->setColumnStretch(column, NARROW_STRETCH);
    }
    for (int row = 0; row < grid->rowCount(); ++row) {
        grid->setRowStretch(row, NARROW_STRETCH);
    }
    layout->addLayout(grid, GRID_STRETCH);

    setLayout(layout);
    setFocus();
    update_allowed_chars();
}

// The clicked key's row of the key table says what it puts into the expression.
void Calculator::on_button_click(std::size_t index) {
    take_focus_after_click(*buttons_[index]);
    const GridKey& key = GRID_KEYS[index];
    if (mode_takes(key)) {
        handle_input(QString::fromUtf8(key.text));
    }
}

// Decimal mode takes every key; another mode takes the keys whose text its allowed characters
// hold, "ANS" among them wherever they hold it.
bool Calculator::mode_takes(const GridKey& key) const {
    return backend_.base() == DECIMAL_BASE || allowed_chars_.contains(QString::fromUtf8(key.text));
}

// A click on a key gives the keyboard back to the window, from the input line or the mode list, so
// that "=" and the keypad's Enter typed next calculate again. A key that Tab has focused keeps the
// focus, so that Space presses it again.
void Calculator::take_focus_after_click(const QPushButton& clicked) {
    if (!clicked.hasFocus()) {
        setFocus();
    }
}

// Reaches the window when it has the focus itself, or when the focused widget does not use the key:
// a focused input line keeps its own typing, copy and paste.
void Calculator::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Equal || key == Qt::Key_Enter) {
        handle_input("=");
    } else if (key == Qt::Key_Backspace) {
        delete_last_char();
    } else if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(result_line_->text());
    } else if (event->matches(QKeySequence::Paste)) {
        append(input_line_, as_one_line(QGuiApplication::clipboard()->text()));
    } else if (const QString text = typed_text(*event); !text.isEmpty()) {
        // Digits outside the mode are dropped, as their greyed keys show; signs never are.
        if (!is_digit(text) || allowed_chars_.contains(text)) {
            append(input_line_, text);
        }
    }
    input_line_->adjust_font();
    event->accept();
}

void Calculator::handle_input(const QString& sender) {
    if (sender == "=") {
        evaluate_input();
    } else if (sender == "C") {
        input_line_->clear();
        result_line_->clear();
        apply_font_scaling();
        signal_calculated_ = false;
    } else if (signal_calculated_) {
        // After a result a digit starts a new number, while any other key continues the result.
        QString input;
        if (sender == "ANS") {
            input = last_result_;
        } else if (is_digit(sender)) {
            input = sender;
        } else {
            input = last_result_ + sender;
        }
        input_line_->clear();
        result_line_->clear();
        signal_calculated_ = false;
        input_line_->setText(input);
    } else if (sender == "ANS") {
        if (last_result_.isEmpty()) {
            return;
        }
        append(input_line_, last_result_);
    } else {
        append(input_line_, sender);
    }
    input_line_->adjust_font();
}

// The expression joins the input line as one line, as a paste does.
void Calculator::calculate(const QString& expression) {
    input_line_->setText(as_one_line(expression));
    handle_input("=");
}

// A failed evaluation only reports itself: the expression stays for correcting, and the last result
// and the just-calculated state stay as they were.
void Calculator::evaluate_input() {
    try {
        const QString result =
            QString::fromStdString(backend_.parse_and_evaluate(input_line_->text().toStdString()));
        result_line_->show_result(result);
        last_result_ = result;
        signal_calculated_ = true;
    } catch (const EvaluationError& error) {
        result_line_->show_error(QString::fromStdString(error.message()));
    }
}

void Calculator::delete_last_char() {
    input_line_->setText(without_last_code_point(input_line_->text()));
    result_line_->clear();
    input_line_->adjust_font();
}

void Calculator::update_allowed_chars() {
    backend_.set_mode(mode_selector_->currentText().toStdString());
    allowed_chars_ =
        QString::fromUtf8(backend_.allowed_chars().data(), backend_.allowed_chars().size());
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        QPushButton* key = buttons_[index];
        const bool available = mode_takes(GRID_KEYS[index]);
        key->setStyleSheet(available ? KEY_STYLE : UNAVAILABLE_KEY_STYLE);
        key->setAccessibleDescription(
            key_description(GRID_KEYS[index], available, mode_selector_->currentText()));
    }
    input_line_->clear();
    result_line_->clear();
    last_result_.clear();
    setFocus();
}

void Calculator::open_help() {
    HelpDialog help(this);
    help.exec();
}

void Calculator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    apply_font_scaling();
}

// Each line fits its text anew from the scaled size.
void Calculator::apply_font_scaling() {
    // Below this the mode list and the "?" become hard to read; only fitting a line goes smaller.
    constexpr int SCALED_FONT_FLOOR = 8;
    QFont font;
    font.setPointSize(std::max(SCALED_FONT_FLOOR, scaled_font_size(width())));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{mode_selector_, help_button_, delete_button_}) {
        widget->setFont(font);
    }
    for (FittingLine* line : std::initializer_list<FittingLine*>{input_line_, result_line_}) {
        line->set_scaled_font(font);
    }
}
