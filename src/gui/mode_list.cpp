#include "mode_list.h"

#include "modes.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>

namespace {

// The keys of the list: moving through the modes, and Space, F4 and Alt+Down to open it.
bool is_list_key(int key) {
    constexpr int LIST_KEYS[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                                 Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                 Qt::Key_Space,  Qt::Key_F4};
    return std::find(std::begin(LIST_KEYS), std::end(LIST_KEYS), key) != std::end(LIST_KEYS);
}

} // namespace

ModeList::ModeList() {
    setFocusPolicy(Qt::StrongFocus);
    for (const Mode& mode : MODES) {
        addItem(QString::fromUtf8(mode.name.data(), mode.name.size()));
    }
}

void ModeList::showPopup() {
    QComboBox::showPopup();
    // The popup exists from its first opening on; installing the filter again changes nothing.
    view()->window()->installEventFilter(this);
}

bool ModeList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched == view()->window()) {
        window()->setFocus();
    }
    return QComboBox::eventFilter(watched, event);
}

void ModeList::keyPressEvent(QKeyEvent* event) {
    if (is_list_key(event->key())) {
        QComboBox::keyPressEvent(event);
    } else {
        event->ignore();
    }
}

void ModeList::wheelEvent(QWheelEvent* event) {
    if (hasFocus()) {
        QComboBox::wheelEvent(event);
    } else {
        event->ignore();
    }
}
