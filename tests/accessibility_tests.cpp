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
        // On Linux a list speaks its current choice as its name, so what it chooses is in its
        // description.
        QCOMPARE(accessible_text(mode_selector(*window), QAccessible::Description),
                 QString("Number mode: decimal, binary or octal numbers"));
    }

    // Unavailable keys keep their look and stay enabled; a screen reader hears in the description
    // that the mode does not take them.
    void keys_the_mode_does_not_take_say_so_data() {
        QTest::addColumn<QStringList>("modes");
        QTest::addColumn<QStringList>("unavailable");
        const QStringList decimal_only{"e", "π", "nlog", "sin", "cos", "tan", "n√", "%", "."};
        QTest::newRow("Binary") << QStringList{"Binary"}
                                << decimal_only +
                                       QStringList{"2", "3", "4", "5", "6", "7", "8", "9"};
        QTest::newRow("Octal") << QStringList{"Octal"} << decimal_only + QStringList{"8", "9"};
        QTest::newRow("Decimal after Binary") << QStringList{"Binary", "Decimal"} << QStringList{};
        QTest::newRow("Octal after Binary")
            << QStringList{"Binary", "Octal"} << decimal_only + QStringList{"8", "9"};
    }

    void keys_the_mode_does_not_take_say_so() {
        QFETCH(QStringList, modes);
        QFETCH(QStringList, unavailable);
        for (const QString& mode : modes) {
            select_mode(*window, mode);
        }
        const QString mark = QString("; unavailable in %1 mode").arg(modes.back());
        for (QPushButton* key : grid_keys(*window)) {
            const QString description = accessible_text(key, QAccessible::Description);
            QVERIFY2(description.endsWith(mark) == unavailable.contains(key->text()),
                     qPrintable(key->text() + ": " + description));
            QVERIFY2(!description.contains("unavailable") || unavailable.contains(key->text()),
                     qPrintable(key->text() + ": " + description));
            QVERIFY(key->isEnabled());
        }
    }
};

QTEST_MAIN(AccessibilityTests)
#include "accessibility_tests.moc"
