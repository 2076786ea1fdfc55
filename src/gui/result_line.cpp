#include "result_line.h"

#include "text_input.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>
#include <algorithm>

namespace {

// A tooltip line is no longer than this many characters of average width, a measure that reads
// comfortably, nor wider than the screen; a tooltip is no taller than half the screen, which holds
// any text a person reads whole.
constexpr int READING_MEASURE = 80;
constexpr int SCREEN_SHARE_IN_HEIGHT = 2;
// Room on the screen for the tooltip's own frame and margins.
constexpr int TOOLTIP_FRAME = 16;

QString without_trailing_blanks(QString text) {
    while (!text.isEmpty() && text.back().isSpace()) {
        text.chop(1);
    }
    return text;
}

// The line shortened as far as needed to end in "…" within the width, to show that the text goes
// on.
QString ending_in_ellipsis(QString line, const QFontMetrics& metrics, int width) {
    const QString ellipsis = "…";
    while (!line.isEmpty() && metrics.horizontalAdvance(line + ellipsis) > width) {
        line = without_last_code_point(line);
    }
    return line + ellipsis;
}

// The text in lines no wider than `width` in the font, broken between words where it can and
// anywhere in a word longer than a line, such as the digits of a long number. A text that needs
// more than `max_lines` lines ends the last one with "…".
QString wrapped(const QString& text, const QFont& font, int width, int max_lines) {
    // No visible character is narrower than a pixel, so the lines can never show more than this
    // much of the text; laying out only that much keeps a megabyte as quick as a line.
    const qsizetype reach = qsizetype{max_lines} * width;
    QTextLayout layout(text.left(reach), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    qsizetype shown = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < max_lines;
         line = layout.createLine()) {
        line.setLineWidth(width);
        lines << without_trailing_blanks(text.mid(line.textStart(), line.textLength()));
        shown = line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (shown < text.size() && !lines.isEmpty()) {
        lines.back() = ending_in_ellipsis(lines.back(), QFontMetrics(font), width);
    }
    return lines.join('\n');
}

// The text as a tooltip on the screen at `position`.
QString tooltip_text(const QString& text, const QPoint& position) {
    const QScreen* screen = QGuiApplication::screenAt(position);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect room = screen->availableGeometry().adjusted(0, 0, -TOOLTIP_FRAME, -TOOLTIP_FRAME);
    const QFont font = QToolTip::font();
    const QFontMetrics metrics(font);
    const int width = std::min(room.width(), READING_MEASURE * metrics.averageCharWidth());
    const int max_lines =
        std::max(1, room.height() / SCREEN_SHARE_IN_HEIGHT / metrics.lineSpacing());
    return wrapped(text, font, width, max_lines);
}

} // namespace

ResultLine::ResultLine() {
    // Whatever the line shows reads from its start, so an error too long for the line still begins
    // with "Error:" and a long number with its leading digits; the tooltip holds all of it.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        setCursorPosition(0);
        setToolTip(text);
    });
}

void ResultLine::show_result(const QString& result) {
    setText(result);
    adjust_font();
}

void ResultLine::show_error(const QString& message) {
    setText("Error: " + message);
}

bool ResultLine::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || toolTip().isEmpty()) {
        return FittingLine::event(event);
    }
    const QPoint position = static_cast<QHelpEvent*>(event)->globalPos();
    QToolTip::showText(position, tooltip_text(toolTip(), position), this);
    return true;
}

// Read-only, the line has nothing to paste into and, without a selection, nothing to copy. Those
// keys go on to the window, which pastes into the expression and copies the whole result, as it
// does wherever else the focus is.
void ResultLine::keyPressEvent(QKeyEvent* event) {
    const bool copies_all = event->matches(QKeySequence::Copy) && !hasSelectedText();
    if (copies_all || event->matches(QKeySequence::Paste)) {
        event->ignore();
        return;
    }
    FittingLine::keyPressEvent(event);
}
