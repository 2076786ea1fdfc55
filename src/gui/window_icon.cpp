#include "window_icon.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QWidget>

namespace {

// Where the build puts the icon's pixels, one file for each size that title bars, task bars and
// window switchers draw, named by its size in pixels, as scripts/render-icons writes them.
constexpr auto BUILT_IN_ICONS = ":/icons";

// The icon built into the program. It is kept as plain RGBA pixels of the PNG renders: decoding PNG
// at start would load the PNG library and the list of Qt's image plugins, about half a mebibyte,
// before the first paint.
QIcon built_in_icon() {
    QIcon icon;
    for (const QFileInfo& pixel_file : QDir(BUILT_IN_ICONS).entryInfoList(QDir::Files)) {
        const int size = pixel_file.baseName().toInt();
        QFile file(pixel_file.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray pixels = file.readAll();
        // The image reads size * size pixels of four bytes from the data, whatever its length.
        constexpr int bytes_per_pixel = 4;
        if (size <= 0 || pixels.size() != size * size * bytes_per_pixel) {
            continue;
        }
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                           QImage::Format_RGBA8888);
        // Converting makes the pixmap's own copy of the pixels, which the image only borrows.
        icon.addPixmap(
            QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    }
    return icon;
}

// Only a theme that draws the calculator's icon its own way can change it: hicolor, where the
// package installs it and where every theme looks last, holds the very renders built into the
// program. Reading hicolor's index, with its hundreds of folders, would cost time and most of a
// mebibyte for nothing.
void take_theme_icon(QWidget& window) {
    constexpr auto PACKAGE_ICON_THEME = "hicolor";
    if (QIcon::themeName() != PACKAGE_ICON_THEME && QIcon::hasThemeIcon(SUMWRIGHT_APP_ID)) {
        window.setWindowIcon(QIcon::fromTheme(SUMWRIGHT_APP_ID));
    }
}

// Looking the theme's icon up reads the theme's index and folders, which took a fifth of the time
// to the first paint; so it waits until the window has been painted once, and then goes.
class ThemeIconAfterFirstPaint : public QObject {
public:
    explicit ThemeIconAfterFirstPaint(QWidget& window) : QObject(&window), window(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window && event->type() == QEvent::Paint) {
            window.removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    take_theme_icon(window);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& window;
};

} // namespace

void give_calculator_icon(QWidget& window) {
    // The pixels live in a static library, whose parts that nothing names the linker leaves out.
    Q_INIT_RESOURCE(icons);
    window.setWindowIcon(built_in_icon());
    new ThemeIconAfterFirstPaint(window);
}
