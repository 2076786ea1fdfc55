#pragma once

#include "calculator.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

// The window's widgets, found the way a user tells them apart: keys by their label, the two lines
// by whether they take typing.

inline QPushButton* key(const Calculator& window, const QString& label) {
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text() == label) {
            return button;
        }
    }
    qFatal("no key labelled %s", qPrintable(label));
}

inline QLineEdit* line(const Calculator& window, bool read_only) {
    for (auto* edit : window.findChildren<QLineEdit*>()) {
        if (edit->isReadOnly() == read_only) {
            return edit;
        }
    }
    qFatal("no line edit that is %s", read_only ? "read-only" : "editable");
}

inline QLineEdit* input_line(const Calculator& window) {
    return line(window, false);
}
inline QLineEdit* result_line(const Calculator& window) {
    return line(window, true);
}

inline QComboBox* mode_selector(const Calculator& window) {
    return window.findChild<QComboBox*>();
}

// The keys as the grid places them, in reading order.
inline std::vector<QPushButton*> grid_keys(const Calculator& window) {
    const auto* grid = window.findChild<QGridLayout*>();
    std::vector<QPushButton*> keys;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            keys.push_back(qobject_cast<QPushButton*>(grid->itemAtPosition(row, column)->widget()));
        }
    }
    return keys;
}

inline void select_mode(const Calculator& window, const QString& mode) {
    auto* selector = mode_selector(window);
    selector->setCurrentIndex(selector->findText(mode));
}

// A click where the user would click: in the middle of the key.
inline void click(const Calculator& window, const QString& label) {
    QTest::mouseClick(key(window, label), Qt::LeftButton);
}

// A key press goes where the keyboard focus is, so that presses that a focused key does not use
// reach the window the way they do for the user.
inline void press(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), code, modifiers);
}

// A key press as a keyboard layout sends it: its code, its modifiers and the text it carries, which
// differ between layouts (a German keypad's decimal key carries a comma, a dead key no text at
// all).
inline void press(Qt::Key code, Qt::KeyboardModifiers modifiers, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), code, text, modifiers);
}

// Presses the keys whose codes are these characters; Qt's key codes for ASCII signs are the signs.
inline void type_text(const QString& keys) {
    for (const QChar character : keys) {
        press(static_cast<Qt::Key>(character.unicode()));
    }
}

inline bool show_and_activate(Calculator& window) {
    window.show();
    return QTest::qWaitForWindowActive(&window);
}

// Resizes the shown window and waits until its resize handling has run.
inline bool resize_window(Calculator& window, int width, int height) {
    window.resize(width, height);
    return QTest::qWaitFor([&] {
        return window.width() == width && window.height() == height;
    });
}

const QColor BLACK{0, 0, 0};
const QColor WHITE{255, 255, 255};
const QColor GREY{128, 128, 128};
const QColor RED{255, 0, 0};
const QColor LIGHT_GREY{204, 204, 204};

// Rendering blends the edges of text; its core keeps nearly the exact colour. A stem that the
// font's hinting leaves between pixels loses a little: Noto Sans's "1" at 18 px, the default sans
// font of Qt 6's offscreen platform where it is installed, keeps 251 of 255.
inline bool close_to(const QColor& actual, const QColor& expected) {
    constexpr int TOLERANCE = 8;
    return std::abs(actual.red() - expected.red()) <= TOLERANCE &&
           std::abs(actual.green() - expected.green()) <= TOLERANCE &&
           std::abs(actual.blue() - expected.blue()) <= TOLERANCE;
}

// The colour that fills most of the widget's rendered face.
inline QColor background_colour(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, 2);
}

// The colour of the widget's text: its rendered pixel farthest from the background.
inline QColor text_colour(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    const QColor background = image.pixelColor(image.width() / 2, 2);
    QColor farthest = background;
    int largest_distance = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - background.red()) +
                                 std::abs(pixel.green() - background.green()) +
                                 std::abs(pixel.blue() - background.blue());
            if (distance > largest_distance) {
                largest_distance = distance;
                farthest = pixel;
            }
        }
    }
    return farthest;
}

// The second run of the window tests sets LC_ALL to a locale that writes numbers with a decimal
// comma and names it in SUMWRIGHT_TEST_COMMA_LOCALE. QApplication has applied LC_ALL by the time a
// test runs; when the locale is not installed the C locale stays, and the run would prove nothing.
inline std::optional<QString> missing_comma_locale() {
    const QString wanted = qEnvironmentVariable("SUMWRIGHT_TEST_COMMA_LOCALE");
    if (wanted.isEmpty()) {
        return std::nullopt;
    }
    const bool c_library_comma = QString(std::localeconv()->decimal_point) == ",";
    const bool qt_comma = QLocale().decimalPoint() == ',';
    if (c_library_comma && qt_comma) {
        return std::nullopt;
    }
    return QString("comma locale unavailable: %1 is not installed or has no decimal comma "
                   "(generate it with locale-gen)")
        .arg(wanted);
}

#define SKIP_WITHOUT_REQUESTED_LOCALE()                                                            \
    do {                                                                                           \
        if (const auto reason = missing_comma_locale()) {                                          \
            QSKIP(qPrintable(*reason));                                                            \
        }                                                                                          \
    } while (false)

// Each test function gets a new window, shown and active; a run in a comma locale that is not
// installed is skipped as a whole.
class WindowTestCase : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<Calculator> window;

private slots:
    void initTestCase() { SKIP_WITHOUT_REQUESTED_LOCALE(); }

    void init() {
        window = std::make_unique<Calculator>();
        QVERIFY(show_and_activate(*window));
    }

    void cleanup() { window.reset(); }
};
