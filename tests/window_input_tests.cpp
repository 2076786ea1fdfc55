// What clicks, key presses and mode changes do to the two lines, the last result and the
// just-calculated state.

#include "command_line.h"
#include "window_testing.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QFontMetrics>
#include <QWheelEvent>
#include <QtTest>
#include <memory>
#include <variant>

namespace {

struct Click {
    QString label;
};

struct Press {
    Qt::Key code;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A key press with the text a keyboard layout gives it.
struct Key {
    Qt::Key code;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

using Keys = QVector<Key>;

// The keys of a US layout for these characters, as the keyboard sends them.
Keys us_keys(const QString& characters) {
    Keys keys;
    for (const QChar c : characters) {
        const bool shifted = QString("*()+!^%").contains(c);
        keys.push_back({static_cast<Qt::Key>(c.toUpper().unicode()),
                        shifted ? Qt::ShiftModifier : Qt::NoModifier, QString(c)});
    }
    return keys;
}

const Key KEYPAD_ENTER{Qt::Key_Enter, Qt::KeypadModifier, "\r"};

Keys keypad(const QString& characters) {
    Keys keys;
    for (const QChar c : characters) {
        const auto code = c == ',' ? Qt::Key_Comma : static_cast<Qt::Key>(c.unicode());
        keys.push_back({code, Qt::KeypadModifier, QString(c)});
    }
    return keys;
}

void send(const Keys& keys) {
    for (const Key& key : keys) {
        press(key.code, key.modifiers, key.text);
    }
}

// Presses Tab until the widget has the focus; false if the focus never reaches it.
bool tab_to(QWidget* widget) {
    constexpr int ENOUGH_TABS_FOR_EVERY_CONTROL = 40;
    for (int tabs = 0;
         tabs < ENOUGH_TABS_FOR_EVERY_CONTROL && QApplication::focusWidget() != widget; ++tabs) {
        press(Qt::Key_Tab);
    }
    return QApplication::focusWidget() == widget;
}

using Action = std::variant<Click, Press>;

struct Step {
    QVector<Action> actions;
    QString input;
    QString result;
    bool calculated;
};

using Sequence = QVector<Step>;

QVector<Action> clicks(std::initializer_list<const char*> labels) {
    QVector<Action> actions;
    for (const char* label : labels) {
        actions.push_back(Click{label});
    }
    return actions;
}

QVector<Action> then(QVector<Action> actions, const Action& next) {
    actions.push_back(next);
    return actions;
}

void perform(const Calculator& window, const Action& action) {
    if (const auto* clicked = std::get_if<Click>(&action)) {
        click(window, clicked->label);
    } else {
        const auto& pressed = std::get<Press>(action);
        press(pressed.code, pressed.modifiers);
    }
}

// The window's visible state in one line, so that a failing step shows all of it at once.
QString describe(const Calculator& window) {
    return QString("input '%1', result '%2', %3")
        .arg(input_line(window)->text(), result_line(window)->text(),
             window.signal_calculated() ? "calculated" : "not calculated");
}

QString describe(const Step& step) {
    return QString("input '%1', result '%2', %3")
        .arg(step.input, step.result, step.calculated ? "calculated" : "not calculated");
}

struct Snapshot {
    QString input;
    QString result;
    QString last_result;
    bool calculated;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const Calculator& window) {
    return {input_line(window)->text(), result_line(window)->text(), window.last_result(),
            window.signal_calculated()};
}

} // namespace

Q_DECLARE_METATYPE(Sequence)
Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(std::optional<QString>)

class WindowInputTests : public WindowTestCase {
    Q_OBJECT

    void calculate_five() {
        for (const char* label : {"2", "+", "3", "="}) {
            click(*window, label);
        }
        QCOMPARE(result_line(*window)->text(), QString("5"));
    }

private slots:
    void worked_sequences_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Sequence>("steps");
        const auto five = clicks({"2", "+", "3", "="});

        QTest::newRow("A: an operator continues the result")
            << "Decimal"
            << Sequence{{five, "2+3", "5", true},
                        {clicks({"×"}), "5×", "", false},
                        {clicks({"2"}), "5×2", "", false},
                        {clicks({"="}), "5×2", "10", true}};
        QTest::newRow("B: a digit starts anew")
            << "Decimal" << Sequence{{then(five, Click{"7"}), "7", "", false}};
        QTest::newRow("C: typing extends, keypad Enter evaluates")
            << "Decimal"
            << Sequence{{then(five, Press{Qt::Key_4}), "2+34", "5", true},
                        {{Press{Qt::Key_Enter, Qt::KeypadModifier}}, "2+34", "36", true}};
        QTest::newRow("D: ANS recalls the result")
            << "Decimal"
            << Sequence{{then(five, Click{"ANS"}), "5", "", false},
                        {clicks({"ANS"}), "55", "", false}};
        QTest::newRow("E: the last result survives C")
            << "Decimal"
            << Sequence{{then(five, Click{"C"}), "", "", false}, {clicks({"ANS"}), "5", "", false}};
        QTest::newRow("F: backspace keeps the state")
            << "Decimal"
            << Sequence{{then(five, Click{"⌫"}), "2+", "", true}, {clicks({"4"}), "4", "", false}};
        QTest::newRow("G: a failure keeps the last result")
            << "Decimal"
            << Sequence{{then(five, Press{Qt::Key_Plus}), "2+3+", "5", true},
                        {clicks({"="}), "2+3+", "Error: Insufficient operands for binary operator",
                         true},
                        {clicks({"4"}), "4", "", false}};
        QTest::newRow("H: an error stays while the input grows")
            << "Decimal"
            << Sequence{
                   {clicks({"1", "÷", "0", "="}), "1÷0", "Error: Cannot divide by zero", false},
                   {clicks({"+"}), "1÷0+", "Error: Cannot divide by zero", false}};
        QTest::newRow("I: binary drops typed 2 but takes a point")
            << "Binary"
            << Sequence{{clicks({"1", "0", "+", "1", "1", "="}), "10+11", "101", true},
                        {{Press{Qt::Key_2}}, "10+11", "101", true},
                        {{Press{Qt::Key_Period}}, "10+11.", "101", true}};
    }

    void worked_sequences() {
        QFETCH(QString, mode);
        QFETCH(Sequence, steps);
        select_mode(*window, mode);
        for (const Step& step : steps) {
            for (const Action& action : step.actions) {
                perform(*window, action);
            }
            QCOMPARE(describe(*window), describe(step));
        }
    }

    void keys_and_their_filter_agree_with_the_mode_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("available");
        QTest::newRow("Decimal") << "Decimal"
                                 << QStringList{"C",   "e", "π",  "nlog", "ANS", "sin", "cos",
                                                "tan", "^", "n√", "%",    "÷",   "7",   "8",
                                                "9",   "×", "4",  "5",    "6",   "−",   "1",
                                                "2",   "3", "+",  "0",    ".",   "!",   "="};
        QTest::newRow("Binary") << "Binary" << QStringList{"C", "ANS", "^", "÷", "×", "−",
                                                           "1", "+",   "0", "!", "="};
        QTest::newRow("Octal") << "Octal"
                               << QStringList{"C", "ANS", "^", "÷", "7", "×", "4", "5", "6",
                                              "−", "1",   "2", "3", "+", "0", "!", "="};
    }

    // A key counts as handled when clicking it changes anything at all: from a calculated result
    // with typing after it, every handled key either evaluates again, clears, or ends the state.
    void keys_and_their_filter_agree_with_the_mode() {
        QFETCH(QString, mode);
        QFETCH(QStringList, available);
        select_mode(*window, mode);
        for (auto* key : grid_keys(*window)) {
            const QString label = key->text();
            const bool expected = available.contains(label);
            QCOMPARE(background_colour(key), expected ? BLACK : GREY);
            QVERIFY2(close_to(text_colour(key), expected ? WHITE : RED), qPrintable(label));

            click(*window, "C");
            type_text("1+1=+1");
            const Snapshot before = snapshot(*window);
            click(*window, label);
            QVERIFY2((snapshot(*window) == before) != expected, qPrintable(label));
        }
    }

    void a_mode_change_restores_the_key_style() {
        select_mode(*window, "Binary");
        select_mode(*window, "Decimal");
        for (auto* key : grid_keys(*window)) {
            QCOMPARE(background_colour(key), BLACK);
        }
    }

    void other_keys_continue_a_result_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("input");
        QTest::newRow("sin") << "sin"
                             << "5sin";
        QTest::newRow("root") << "n√"
                              << "5√";
        QTest::newRow("log") << "nlog"
                             << "5log";
        QTest::newRow("point") << "."
                               << "5.";
        QTest::newRow("pi") << "π"
                            << "5π";
        QTest::newRow("e") << "e"
                           << "5e";
        QTest::newRow("factorial") << "!"
                                   << "5!";
    }

    void other_keys_continue_a_result() {
        QFETCH(QString, label);
        QFETCH(QString, input);
        calculate_five();
        click(*window, label);
        QCOMPARE(input_line(*window)->text(), input);
        QVERIFY(result_line(*window)->text().isEmpty());
        QVERIFY(!window->signal_calculated());
    }

    void a_digit_replaces_a_result_extended_by_typing() {
        calculate_five();
        type_text("*2");
        QCOMPARE(input_line(*window)->text(), QString("2+3×2"));
        click(*window, "7");
        QCOMPARE(describe(*window), describe({{}, "7", "", false}));
    }

    void equals_twice_evaluates_the_same_input_again() {
        calculate_five();
        click(*window, "=");
        QCOMPARE(describe(*window), describe({{}, "2+3", "5", true}));
        QCOMPARE(window->last_result(), QString("5"));
    }

    void equals_on_an_empty_line_reports_an_empty_expression() {
        press(Qt::Key_Equal);
        QCOMPARE(describe(*window), describe({{}, "", "Error: Empty expression", false}));
        QVERIFY(window->last_result().isEmpty());
    }

    void a_failure_keeps_the_last_result() {
        calculate_five();
        click(*window, "C");
        type_text("1/0=");
        QCOMPARE(result_line(*window)->text(), QString("Error: Cannot divide by zero"));
        QCOMPARE(window->last_result(), QString("5"));
    }

    // Text put into the line by editing it directly is not fitted until something fits it, so its
    // font shows whether a key ran the fitting.
    void ans_without_a_last_result_changes_nothing() {
        auto* input = input_line(*window);
        input->setFocus();
        QTest::keyClicks(input, "123456789012345678901234567890");
        const QFont unfitted = input->font();
        click(*window, "ANS");
        QCOMPARE(input->text(), QString("123456789012345678901234567890"));
        QCOMPARE(input->font(), unfitted);

        click(*window, "+");
        QVERIFY(input->font().pointSize() < unfitted.pointSize());
    }

    void typed_keys_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("appended");
        QTest::newRow("0") << int(Qt::Key_0) << Qt::KeyboardModifiers() << "0";
        QTest::newRow("9") << int(Qt::Key_9) << Qt::KeyboardModifiers() << "9";
        QTest::newRow("keypad 5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "5";
        QTest::newRow("plus") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                              << "+";
        QTest::newRow("minus") << int(Qt::Key_Minus) << Qt::KeyboardModifiers() << "−";
        QTest::newRow("keypad minus")
            << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "−";
        QTest::newRow("asterisk") << int(Qt::Key_Asterisk) << Qt::KeyboardModifiers() << "×";
        QTest::newRow("slash") << int(Qt::Key_Slash) << Qt::KeyboardModifiers() << "÷";
        QTest::newRow("percent") << int(Qt::Key_Percent) << Qt::KeyboardModifiers() << "%";
        QTest::newRow("circumflex") << int(Qt::Key_AsciiCircum) << Qt::KeyboardModifiers() << "^";
        QTest::newRow("exclamation") << int(Qt::Key_Exclam) << Qt::KeyboardModifiers() << "!";
        QTest::newRow("period") << int(Qt::Key_Period) << Qt::KeyboardModifiers() << ".";
        QTest::newRow("control 7")
            << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::ControlModifier) << "7";
        QTest::newRow("main Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "";
        QTest::newRow("letter e") << int(Qt::Key_E) << Qt::KeyboardModifiers() << "e";
        QTest::newRow("parenthesis") << int(Qt::Key_ParenLeft) << Qt::KeyboardModifiers() << "(";
        QTest::newRow("function key") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << "";
    }

    void typed_keys() {
        QFETCH(int, code);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, appended);
        type_text("12");
        press(static_cast<Qt::Key>(code), modifiers);
        QCOMPARE(describe(*window), describe({{}, "12" + appended, "", false}));
    }

    // Whatever the layout, a key either does what the key map says or its text reaches the
    // expression, where the engine names what it cannot read.
    void key_presses_reach_the_expression_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("result");
        QTest::newRow("a parenthesis is named")
            << "Decimal" << us_keys("2*(3+4)") + Keys{KEYPAD_ENTER} << "2×(3+4)"
            << "Error: Invalid character: (";
        QTest::newRow("a letter is named")
            << "Decimal" << us_keys("2x3") + Keys{KEYPAD_ENTER} << "2x3"
            << "Error: Invalid character: x";
        QTest::newRow("a comma off the keypad is named")
            << "Decimal" << us_keys("1,5") + Keys{KEYPAD_ENTER} << "1,5"
            << "Error: Invalid character: ,";
        QTest::newRow("German keypad: the decimal comma is a point")
            << "Decimal" << keypad("1,5+1.5") + Keys{KEYPAD_ENTER} << "1.5+1.5"
            << "3";
        QTest::newRow("German layout: the dead circumflex is a power")
            << "Decimal"
            << us_keys("2") + Keys{{Qt::Key_Dead_Circumflex, Qt::NoModifier, ""}} + us_keys("3") +
                   Keys{KEYPAD_ENTER}
            << "2^3"
            << "8";
        QTest::newRow("US layout: Shift+9 is a parenthesis")
            << "Decimal" << Keys{{Qt::Key_ParenLeft, Qt::ShiftModifier, "("}} << "("
            << "";
        QTest::newRow("spaces are kept") << "Decimal" << us_keys("12 + 3 ") << "12 + 3 "
                                         << "";
        QTest::newRow("keys without printable text do nothing")
            << "Decimal" << Keys{{Qt::Key_Escape, Qt::NoModifier, "\x1b"},
                                 {Qt::Key_Left, Qt::NoModifier, ""},
                                 {Qt::Key_F2, Qt::NoModifier, ""},
                                 {Qt::Key_Shift, Qt::ShiftModifier, ""},
                                 {Qt::Key_A, Qt::ControlModifier, "\x01"},
                                 {Qt::Key_Return, Qt::NoModifier, "\r"}}
            << ""
            << "";
        QTest::newRow("binary: a digit as text is filtered, a letter is not")
            << "Binary" << us_keys("1021a") << "101a"
            << "";
    }

    void key_presses_reach_the_expression() {
        QFETCH(QString, mode);
        QFETCH(Keys, keys);
        QFETCH(QString, input);
        QFETCH(QString, result);
        select_mode(*window, mode);
        send(keys);
        QCOMPARE(input_line(*window)->text(), input);
        QCOMPARE(result_line(*window)->text(), result);
    }

    // A key that took the focus by a click would be pressed again by every Space typed after it.
    void a_click_leaves_the_focus_where_it_was() {
        click(*window, "C");
        send(us_keys("12 + 3 "));
        QCOMPARE(input_line(*window)->text(), QString("12 + 3 "));

        click(*window, "C");
        click(*window, "7");
        send(us_keys("  "));
        QCOMPARE(input_line(*window)->text(), QString("7  "));
        QCOMPARE(QApplication::focusWidget(), window.get());
    }

    // A key that Tab has focused keeps the focus when it is pressed, so that Space presses it
    // again.
    void tab_then_space_presses_a_key() {
        auto* seven = key(*window, "7");
        QVERIFY(tab_to(seven));
        press(Qt::Key_Space, Qt::NoModifier, " ");
        press(Qt::Key_Space, Qt::NoModifier, " ");
        QCOMPARE(input_line(*window)->text(), QString("77"));
        QCOMPARE(QApplication::focusWidget(), seven);
    }

    // After a click into the input line, a click on any key gives the keyboard back to the window,
    // so that "=" calculates again instead of joining the text.
    void a_click_on_a_key_takes_the_keyboard_from_the_input_line_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("result");
        QTest::newRow("C") << "Decimal"
                           << "C" << us_keys("2+2=") << "2+2"
                           << "4";
        QTest::newRow("=") << "Decimal"
                           << "=" << us_keys("2+2=") << "2+2"
                           << "4";
        QTest::newRow("a digit, then keypad Enter")
            << "Decimal"
            << "7" << us_keys("*6") + Keys{KEYPAD_ENTER} << "7×6"
            << "42";
        QTest::newRow("a key the mode does not take") << "Binary"
                                                      << "7" << us_keys("11+1=") << "11+1"
                                                      << "100";
    }

    void a_click_on_a_key_takes_the_keyboard_from_the_input_line() {
        QFETCH(QString, mode);
        QFETCH(QString, label);
        QFETCH(Keys, keys);
        QFETCH(QString, input);
        QFETCH(QString, result);
        select_mode(*window, mode);
        auto* line = input_line(*window);
        QTest::mouseClick(line, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), line);
        click(*window, label);
        QCOMPARE(QApplication::focusWidget(), window.get());
        send(keys);
        QCOMPARE(line->text(), input);
        QCOMPARE(result_line(*window)->text(), result);
    }

    // The mode list keeps the keys that make it a list; every other key reaches the window.
    void keys_typed_on_the_mode_list_reach_the_window_data() {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("result");
        QTest::newRow("signs and keypad Enter") << us_keys("7*6") + Keys{KEYPAD_ENTER} << "7×6"
                                                << "42";
        QTest::newRow("letters, not a mode's first letter") << us_keys("cos60=") << "cos60"
                                                            << "0.5";
        QTest::newRow("backspace")
            << us_keys("12") + Keys{{Qt::Key_Backspace, Qt::NoModifier, "\b"}} + us_keys("=") << "1"
            << "1";
    }

    void keys_typed_on_the_mode_list_reach_the_window() {
        QFETCH(Keys, keys);
        QFETCH(QString, input);
        QFETCH(QString, result);
        auto* selector = mode_selector(*window);
        QVERIFY(tab_to(selector));
        send(keys);
        QCOMPARE(input_line(*window)->text(), input);
        QCOMPARE(result_line(*window)->text(), result);
        QCOMPARE(selector->currentText(), QString("Decimal"));
    }

    void the_mode_list_keeps_its_own_keys() {
        auto* selector = mode_selector(*window);
        QVERIFY(tab_to(selector));
        press(Qt::Key_Down);
        QCOMPARE(selector->currentText(), QString("Binary"));
        QVERIFY(tab_to(selector));
        press(Qt::Key_End);
        QCOMPARE(selector->currentText(), QString("Octal"));
        QVERIFY(tab_to(selector));
        press(Qt::Key_Space, Qt::NoModifier, " ");
        QTRY_VERIFY(selector->view()->isVisible());
        QTest::keyClick(selector->view(), Qt::Key_Escape);
        QTRY_VERIFY(!selector->view()->isVisible());
        QCOMPARE(selector->currentText(), QString("Octal"));
    }

    // A mode change clears everything, so a wheel passing over the list must not make one.
    void the_wheel_turns_the_mode_list_only_once_it_has_the_focus() {
        calculate_five();
        auto* selector = mode_selector(*window);
        const auto turn_wheel = [selector] {
            const QPointF centre = QRectF(selector->rect()).center();
            QWheelEvent wheel(centre, selector->mapToGlobal(centre.toPoint()), QPoint(),
                              QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(selector, &wheel);
        };
        const Snapshot before = snapshot(*window);
        turn_wheel();
        QCOMPARE(selector->currentText(), QString("Decimal"));
        QVERIFY(snapshot(*window) == before);

        selector->setFocus();
        turn_wheel();
        QCOMPARE(selector->currentText(), QString("Binary"));
        QCOMPARE(describe(*window), describe({{}, "", "", true}));
    }

    // Picking the mode that is already current changes nothing, and neither does Escape: the list
    // must still give the focus back, or the keys typed next turn the list and are lost.
    void closing_the_mode_list_gives_the_focus_back_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("the current mode picked again") << false;
        QTest::newRow("Escape on the open list") << true;
    }

    void closing_the_mode_list_gives_the_focus_back() {
        QFETCH(bool, escape);
        auto* selector = mode_selector(*window);
        QTest::mouseClick(selector, Qt::LeftButton);
        auto* list = selector->view();
        QTRY_VERIFY(list->isVisible());
        if (escape) {
            QTest::keyClick(list, Qt::Key_Escape);
        } else {
            // A release this soon after the press that opened the list would be taken for the end
            // of that press, not for a pick.
            QTest::qWait(QApplication::doubleClickInterval() + 100);
            const QRect current = list->visualRect(list->model()->index(0, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, current.center());
        }
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(selector->currentText(), QString("Decimal"));

        send(us_keys("2+3") + Keys{KEYPAD_ENTER});
        QCOMPARE(result_line(*window)->text(), QString("5"));
        QGuiApplication::clipboard()->setText("+4");
        press(Qt::Key_V, Qt::ControlModifier, "\x16");
        QCOMPARE(input_line(*window)->text(), QString("2+3+4"));
    }

    // A click into the read-only result line focuses it, to select or scroll; paste and copy must
    // still work as they do everywhere else.
    void the_focused_result_line_passes_on_paste_and_copy() {
        type_text("12*3=");
        auto* result = result_line(*window);
        QCOMPARE(result->text(), QString("36"));
        QTest::mouseClick(result, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), result);

        QGuiApplication::clipboard()->setText("+4");
        press(Qt::Key_V, Qt::ControlModifier, "\x16");
        QCOMPARE(input_line(*window)->text(), QString("12×3+4"));

        QGuiApplication::clipboard()->clear();
        press(Qt::Key_C, Qt::ControlModifier, "\x03");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("36"));

        result->setSelection(0, 1);
        press(Qt::Key_C, Qt::ControlModifier, "\x03");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("3"));

        send({KEYPAD_ENTER});
        QCOMPARE(result->text(), QString("40"));
    }

    void a_long_result_shows_its_start_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("start");
        QTest::newRow("error") << "2+="
                               << "Error: Insufficient operands";
        QTest::newRow("170!") << "170!="
                              << "72574156153079940453996357155895914678961841172422";
    }

    void a_long_result_shows_its_start() {
        QFETCH(QString, typed);
        QFETCH(QString, start);
        type_text(typed);
        auto* result = result_line(*window);
        QVERIFY(result->text().startsWith(start));
        QVERIFY(QFontMetrics(result->font()).horizontalAdvance(result->text()) > result->width());
        result->grab(); // lays the line out as a paint would
        QCOMPARE(result->cursorPosition(), 0);
        const QRect cursor = result->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(cursor.center().x() >= 0 && cursor.center().x() < 10,
                 "the line does not show the start of its text");
        QCOMPARE(result->toolTip(), result->text());
    }

    void a_megabyte_expression_is_kept_whole_and_evaluated() {
        QString ones = "1";
        for (int i = 0; i < 500'000; ++i) {
            ones += "+1";
        }
        QGuiApplication::clipboard()->setText(ones);
        press(Qt::Key_V, Qt::ControlModifier, "\x16");
        QCOMPARE(input_line(*window)->text().size(), ones.size());
        press(Qt::Key_Equal);
        QCOMPARE(result_line(*window)->text(), QString("500001"));
        press(Qt::Key_2);
        QCOMPARE(input_line(*window)->text().size(), ones.size() + 1);
    }

    void copy_takes_the_result_and_paste_appends_one_line() {
        calculate_five();
        press(Qt::Key_C, Qt::ControlModifier, "\x03");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("5"));

        click(*window, "C");
        QGuiApplication::clipboard()->setText("1+\n2\r\n+3");
        press(Qt::Key_V, Qt::ControlModifier, "\x16");
        QCOMPARE(input_line(*window)->text(), QString("1+ 2 +3"));
        press(Qt::Key_Equal);
        QCOMPARE(result_line(*window)->text(), QString("6"));
    }

    void a_focused_input_line_keeps_its_own_copy() {
        calculate_five();
        auto* input = input_line(*window);
        input->setFocus();
        input->selectAll();
        press(Qt::Key_C, Qt::ControlModifier, "\x03");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("2+3"));
    }

    void typed_digits_follow_the_mode_and_signs_do_not_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("input");
        QTest::newRow("Binary") << "Binary"
                                << "0123456789%."
                                << "01%.";
        QTest::newRow("Octal") << "Octal"
                               << "0123456789%."
                               << "01234567%.";
        QTest::newRow("Decimal") << "Decimal"
                                 << "0123456789%."
                                 << "0123456789%.";
    }

    void typed_digits_follow_the_mode_and_signs_do_not() {
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(QString, input);
        select_mode(*window, mode);
        type_text(typed);
        QCOMPARE(input_line(*window)->text(), input);
    }

    void backspace_deletes_one_character_and_clears_the_result() {
        calculate_five();
        press(Qt::Key_Backspace);
        QCOMPARE(describe(*window), describe({{}, "2+", "", true}));
        QCOMPARE(window->last_result(), QString("5"));

        click(*window, "C");
        press(Qt::Key_Equal);
        QVERIFY(!result_line(*window)->text().isEmpty());
        click(*window, "⌫");
        QCOMPARE(describe(*window), describe({{}, "", "", false}));
    }

    void backspace_removes_a_pasted_character_whole() {
        auto* input = input_line(*window);
        input->setText("1" + QString::fromUcs4(U"\U0001D7D9"));
        press(Qt::Key_Backspace);
        QCOMPARE(input->text(), QString("1"));
    }

    void a_mode_change_clears_and_forgets_but_keeps_the_state() {
        calculate_five();
        select_mode(*window, "Octal");
        QCOMPARE(describe(*window), describe({{}, "", "", true}));
        QVERIFY(window->last_result().isEmpty());
        QCOMPARE(QApplication::focusWidget(), window.get());
    }

    void a_key_after_a_mode_change_in_the_calculated_state_starts_anew_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("input");
        QTest::newRow("digit") << "1"
                               << "1";
        QTest::newRow("sign") << "+"
                              << "+";
        QTest::newRow("ANS") << "ANS"
                             << "";
    }

    void a_key_after_a_mode_change_in_the_calculated_state_starts_anew() {
        QFETCH(QString, label);
        QFETCH(QString, input);
        calculate_five();
        select_mode(*window, "Binary");
        type_text("101");
        click(*window, label);
        QCOMPARE(describe(*window), describe({{}, input, "", false}));
    }

    // Numbers cross between the window and the engine as text; none of them may pass through the
    // process locale, which a comma-decimal environment would change.
    void decimal_fractions_keep_their_point_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("sum") << "0.1+0.2="
                             << "0.30000000000000004";
        QTest::newRow("third") << "1/3="
                               << "0.3333333333333333";
        QTest::newRow("small") << "1/30000="
                               << "3.3333333333333335e-05";
        QTest::newRow("half") << "2.5*2="
                              << "5";
    }

    void decimal_fractions_keep_their_point() {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        type_text(typed);
        QCOMPARE(result_line(*window)->text(), result);
    }

    // sumwright --expression TEXT, as the desktop's search starts the window on a result.
    void an_expression_handed_over_is_calculated_as_by_equals_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("calculated");
        QTest::newRow("whole") << "2^100"
                               << "2^100"
                               << "1267650600228229401496703205376" << true;
        QTest::newRow("keypad signs and blanks") << "−1 + 3×2"
                                                 << "−1 + 3×2"
                                                 << "5" << true;
        QTest::newRow("a failure shows its error") << "1÷0"
                                                   << "1÷0"
                                                   << "Error: Cannot divide by zero" << false;
        QTest::newRow("line breaks become blanks") << "1+\n2"
                                                   << "1+ 2"
                                                   << "3" << true;
    }

    void an_expression_handed_over_is_calculated_as_by_equals() {
        QFETCH(QString, expression);
        QFETCH(QString, input);
        QFETCH(QString, result);
        QFETCH(bool, calculated);
        window->calculate(expression);
        QCOMPARE(describe(*window), describe({{}, input, result, calculated}));
        QCOMPARE(window->last_result(), calculated ? result : QString());
    }

    void a_handed_over_result_is_the_answer() {
        window->calculate("2^10");
        click(*window, "ANS");
        click(*window, "+");
        click(*window, "ANS");
        click(*window, "=");
        QCOMPARE(describe(*window), describe({{}, "1024+1024", "2048", true}));
    }

    void the_expression_option_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<QString>>("expression");
        QTest::newRow("attached") << QStringList{"sumwright", "--expression=2+3"}
                                  << std::optional<QString>("2+3");
        QTest::newRow("separate") << QStringList{"sumwright", "--expression", "2+3"}
                                  << std::optional<QString>("2+3");
        QTest::newRow("a minus starts the value")
            << QStringList{"sumwright", "--expression=-platform"}
            << std::optional<QString>("-platform");
        QTest::newRow("among Qt's options")
            << QStringList{"sumwright", "-platform", "offscreen", "--expression=1÷0", "-reverse"}
            << std::optional<QString>("1÷0");
        QTest::newRow("empty") << QStringList{"sumwright", "--expression="}
                               << std::optional<QString>("");
        QTest::newRow("none") << QStringList{"sumwright", "-platform", "offscreen"}
                              << std::optional<QString>();
    }

    void the_expression_option() {
        QFETCH(QStringList, arguments);
        QFETCH(std::optional<QString>, expression);
        QCOMPARE(CommandLine(arguments).expression(), expression);
    }
};

QTEST_MAIN(WindowInputTests)
#include "window_input_tests.moc"
