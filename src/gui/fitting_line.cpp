#include "fitting_line.h"

#include "font_scaling.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace {

// Room for the line edit's frame and text margins.
constexpr int FIT_MARGIN = 10;

// Whether the text is wider than `width` in the font. A long text is measured by ever longer
// prefixes first: a cut changes the shape of at most the few glyphs beside it, so a prefix wider
// than the room by more than those glyphs could take away proves the whole text too wide, without
// laying out the rest of it.
bool wider_than(const QString& text, const QFont& font, int width) {
    constexpr qsizetype FIRST_PREFIX = 256;
    constexpr int GLYPHS_A_CUT_CAN_CHANGE = 4;
    const QFontMetrics metrics(font);
    const int cut_allowance = GLYPHS_A_CUT_CAN_CHANGE * metrics.maxWidth();
    for (qsizetype length = FIRST_PREFIX; length < text.size(); length *= 2) {
        // Never between the two halves of a character outside the Basic Multilingual Plane.
        const qsizetype cut = text.at(length - 1).isHighSurrogate() ? length - 1 : length;
        if (metrics.horizontalAdvance(text.left(cut)) > width + cut_allowance) {
            return true;
        }
    }
    return metrics.horizontalAdvance(text) > width;
}

} // namespace

// Shrinks the font one point at a time until the text fits.
void FittingLine::adjust_font() {
    const QString content = text();
    if (content.isEmpty()) {
        return;
    }
    int size = std::max(MIN_FONT, scaled_font_size(window()->width()));
    QFont fitted = font();
    fitted.setPointSize(size);
    const int available_width = width() - FIT_MARGIN;
    while (size > MIN_FONT && wider_than(content, fitted, available_width)) {
        --size;
        fitted.setPointSize(size);
    }
    setFont(fitted);
}

void FittingLine::set_scaled_font(const QFont& font) {
    setFont(font);
    adjust_font();
}
