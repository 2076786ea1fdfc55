#pragma once

#include <QLineEdit>

class QFont;

// A line whose text shrinks to fit it: its font takes the largest point size, from the size that
// the window's width gives down to MIN_FONT, at which the whole text fits the line's width, or
// MIN_FONT when the text fits at none.
class FittingLine : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int MIN_FONT = 6;

    // Fits the text as it stands. Each fit starts again from the window's size, so that a shortened
    // text or a wider window grows it back; an empty line keeps the font it has.
    void adjust_font();

    // Takes the font of the window's width, which the window's other controls take too, and fits
    // the text from there.
    void set_scaled_font(const QFont& font);
};
