// What a screen reader finds in the window: a spoken name and a description for every key and
// control.

#include "window_testing.h"

#include <QAccessible>
#include <QtTest>
#include <memory>

namespace {

QString accessible_text(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    return interface == nullptr ? QString() : interface->text(kind);
}

} // namespace

class AccessibilityTests : public WindowTestCase {
    Q_OBJECT

private slots:
    void signs_are_spoken_as_words_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("spoken");
        const std::pair<const char*, const char*> keys[] = {
            {"C", "clear"},     {"e", "e"},
            {"π", "pi"},        {"nlog", "logarithm with base"},
            {"ANS", "answer"},  {"sin", "sine"},
            {"^", "power"},     {"n√", "root with index"},
            {"%", "modulo"},    {"÷", "divided by"},
            {"×", "times"},     {"−", "minus"},
            {"+", "plus"},      {".", "point"},
            {"!", "factorial"}, {"=", "equals"},
            {"7", "7"},         {"⌫", "backspace"},
            {"?", "help"},
        };
        for (const auto& [label, spoken] : keys) {
            QTest::newRow(label) << QString(label) << QString(spoken);
        }
    }

    void signs_are_spoken_as_words() {
        QFETCH(QString, label);
        QFETCH(QString, spoken);
        QPushButton* button = key(*window, label);
        QCOMPARE(accessible_text(button, QAccessible::Name), spoken);
        QCOMPARE(button->text(), label);
    }

    void every_control_has_a_name_and_a_description() {
        std::vector<QWidget*> controls{mode_selector(*window), input_line(*window),
                                       result_line(*window)};
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            controls.push_back(button);
        }
        QCOMPARE(controls.size(), std::size_t{33});
        for (QWidget* control : controls) {
            QVERIFY2(!accessible_text(control, QAccessible::Name).isEmpty(),
                     qPrintable(control->metaObject()->className()));
            QVERIFY2(!accessible_text(control, QAccessible::Description).isEmpty(),
                     qPrintable(accessible_text(control, QAccessible::Name)));
        }
        QCOMPARE(accessible_text(input_line(*window), QAccessible::Name), QString("expression"));
        QCOMPARE(accessible_text(result_line(*window), QAccessible::Name), QString("result"));
        // A list speaks its current choice as its name, and what it chooses as its description.
        QCOMPARE(accessible_text(mode_selector(*window), QAccessible::Description),
                 QString("Decimal, binary or octal numbers"));
    }
};

QTEST_MAIN(AccessibilityTests)
#include "accessibility_tests.moc"
