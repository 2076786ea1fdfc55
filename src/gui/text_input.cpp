#include "text_input.h"

#include "keys.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace {

// Layouts with a decimal comma put a comma on the keypad's decimal key; the expression always takes
// a point.
bool is_keypad_decimal(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::KeypadModifier) &&
           (event.key() == Qt::Key_Comma || event.key() == Qt::Key_Period);
}

// Control characters (Tab, Return, Escape, Ctrl with a letter) are commands, not text.
bool is_printable(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isPrint();
    });
}

} // namespace

QString typed_text(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return QString(QChar('0' + (key - Qt::Key_0)));
    }
    if (is_keypad_decimal(event)) {
        return ".";
    }
    const auto* mapped =
        std::find_if(std::begin(KEY_MAP), std::end(KEY_MAP), [key](const MappedKey& m) {
            return m.code == key;
        });
    if (mapped != std::end(KEY_MAP)) {
        return mapped->text;
    }
    return is_printable(event.text()) ? event.text() : QString();
}

QString as_one_line(QString text) {
    static const QRegularExpression line_break("\\r\\n|[\\n\\r\\v\\f\\x{85}\\x{2028}\\x{2029}]");
    return text.replace(line_break, " ");
}

QString without_last_code_point(QString text) {
    const auto size = text.size();
    const bool surrogate_pair =
        size >= 2 && text.at(size - 1).isLowSurrogate() && text.at(size - 2).isHighSurrogate();
    text.chop(surrogate_pair ? 2 : 1);
    return text;
}

bool is_digit(const QString& text) {
    return text.size() == 1 && text.front() >= '0' && text.front() <= '9';
}
