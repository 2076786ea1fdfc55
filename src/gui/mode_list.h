#pragma once

#include <QComboBox>

class QEvent;
class QKeyEvent;
class QWheelEvent;

// The list of number modes, in the order of the modes table; the first is current.
//
// A mode change clears the expression, the result and the last answer, so the wheel of a pointer
// that merely passes over the list must not change it: the list turns only once the user has
// focused it, by a click or by Tab.
//
// A click that opens the list focuses it. A mode change gives the focus back to the window, but
// picking the current mode again, Escape or a click elsewhere changes nothing, and the list would
// keep the focus and take every key typed next. So whenever its popup closes, the window takes the
// focus back.
//
// While the list has the focus it keeps only the keys that make it a list; every other key goes on
// to the window, as if the window had the focus, so that nothing typed there is lost. Letters too
// go into the expression, as in "cos30", rather than pick the mode they begin.
class ModeList : public QComboBox {
public:
    ModeList();

    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
