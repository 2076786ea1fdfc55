// The window as it starts: widgets, layout, styles, and fonts that follow its width.

#include "fitting_line.h"
#include "window_testing.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSizePolicy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace {

// This one string is both the file name of the installed renders and the icon name expected from a
// theme. The theme test saves its image under it, so the lookup works only while the window asks
// for the same name.
const QString APP_ID = "io.github.sumwright.Sumwright";

// The length of 1 makes Qt read exactly one code point, as a lone value has no terminator. A value
// beyond U+FFFF would come back as two UTF-16 units.
QString code_point(char32_t value) {
    return QString::fromUcs4(&value, 1);
}

bool fits(const QLineEdit* line, int point_size) {
    QFont font = line->font();
    font.setPointSize(point_size);
    return QFontMetrics(font).horizontalAdvance(line->text()) <= line->width() - 10;
}

// A text of digits, points and plus signs whose advance is exactly the given width, or an empty
// text when none of these mixes has it.
QString text_of_advance(const QFontMetrics& metrics, int width) {
    // Tries the mixes by brute force, at most 59 × 20 × 20 = 23,600 measurements, and takes the
    // first hit, which has the fewest digits possible. Each string is measured whole, as the
    // advance of a text need not be the sum of its characters' advances. Starting at one digit
    // keeps a found text from being empty, which is the sign of failure.
    for (int digits = 1; digits < 60; ++digits) {
        for (int points = 0; points < 20; ++points) {
            for (int pluses = 0; pluses < 20; ++pluses) {
                const QString text =
                    QString(digits, '1') + QString(points, '.') + QString(pluses, '+');
                if (metrics.horizontalAdvance(text) == width) {
                    return text;
                }
            }
        }
    }
    return {};
}

// The relative luminance of a colour and the contrast ratio of two, as the Web Content
// Accessibility Guidelines define them; 3:1 is their least for a focus indicator.
double luminance(const QColor& colour) {
    // Undoes the sRGB transfer curve for a channel between 0 and 1, the range that redF() and its
    // siblings give. The window's grey of 240 is 240 / 255 = 0.941, which becomes about 0.871.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    // Ordering the two luminances makes the ratio at least 1 whichever way round the colours are
    // passed. Black against white gives 1.05 / 0.05 = 21, and the added 0.05 also keeps black from
    // causing a division by zero.
    const double darker = std::min(luminance(a), luminance(b));
    const double lighter = std::max(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The colour that the most pixels take on when the widget gains the focus: its focus frame.
QColor focus_frame_colour(const QImage& unfocused, const QImage& focused) {
    // Counts only pixels that differ between the two pictures, so the face and the label drop out
    // unless the focus changes them. Both pictures must have the same size, because the
    // coordinates of one are used to read the other.
    std::map<QRgb, int> counts;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                ++counts[focused.pixel(x, y)];
            }
        }
    }
    // Without a changed pixel there is no maximum to dereference. The widget's own corner colour
    // is returned instead; where that equals the face, the contrast is 1 and the caller's 3:1
    // check fails as it should.
    if (counts.empty()) {
        return unfocused.pixelColor(0, 0);
    }
    return QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first);
}

// The visible tooltip, if one shows.
QWidget* shown_tooltip() {
    // Qt shows tooltips in a private top-level class that has no public accessor, so it is
    // recognised by its class name. It derives from QLabel, which is why callers can cast the
    // result to read the text. The visibility check passes over a tooltip that is hidden but not
    // yet deleted.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// Lets a text that was broken into lines be compared with its unbroken source, since line breaks
// count as blanks here. Both sides of a comparison have to go through it.
QString without_blanks(QString text) {
    return text.remove(QRegularExpression("\\s"));
}

} // namespace

// Qt Test runs each private slot here as a test, and a slot ending in _data supplies the rows that
// the slot of the same name fetches. The inherited init() and cleanup() run around each row too,
// so changes to the window's size, mode or text do not carry over. State outside the window, such
// as the icon theme, is not reset by them and has to be restored by the test that changes it.
class WindowLayoutTests : public WindowTestCase {
    Q_OBJECT

private slots:
    void starts_titled_sized_and_empty_in_decimal_mode() {
        // This window is never shown, so its size is the one it was constructed with, not one that
        // a window manager or the activation of the layout has settled.
        const Calculator fresh;
        QCOMPARE(fresh.windowTitle(), QString("Sumwright"));
        QCOMPARE(fresh.size(), QSize(300, 460));

        auto* selector = mode_selector(*window);
        QCOMPARE(selector->count(), 3);
        QCOMPARE(selector->itemText(0), QString("Decimal"));
        QCOMPARE(selector->itemText(1), QString("Binary"));
        QCOMPARE(selector->itemText(2), QString("Octal"));
        QCOMPARE(selector->currentIndex(), 0);

        auto* input = input_line(*window);
        QCOMPARE(input->placeholderText(), "Enter expr (e.g., 3" + code_point(0x221A) + "8)");
        QVERIFY(input->text().isEmpty());
        QVERIFY(result_line(*window)->text().isEmpty());
        QVERIFY(window->last_result().isEmpty());
        QVERIFY(!window->signal_calculated());
        QCOMPARE(input->alignment(), Qt::Alignment(Qt::AlignRight));
        QCOMPARE(result_line(*window)->alignment(), Qt::Alignment(Qt::AlignRight));
    }

    // No icon theme on a build machine has the calculator's icon: it comes from the program.
    void the_window_has_its_own_icon_without_a_theme() {
        const QIcon icon = window->windowIcon();
        QVERIFY(!icon.isNull());
        // An icon that was loaded from a theme reports the name it was looked up by, so an empty
        // name tells that this one was built from the program's own pixels.
        QVERIFY(icon.name().isEmpty());
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
    }

    // The built-in icon is kept as plain pixels; they must be those of the renders that the package
    // installs, and stay so when the icon is rendered anew.
    void the_built_in_icon_is_the_installed_renders() {
        const QIcon icon = window->windowIcon();
        for (const int size : {16, 24, 32, 48, 64}) {
            // The first arg() replaces both places of %1 and the second fills %2, so size 48 reads
            // data/icons/48x48/apps/ followed by the application's id and .png.
            const QImage render(QString(SUMWRIGHT_SOURCE_DIR "/data/icons/%1x%1/apps/%2.png")
                                    .arg(size)
                                    .arg(APP_ID));
            // A file that cannot be read gives a null image. Stopping here reports that cause,
            // where the comparison below would only report different pictures.
            QVERIFY(!render.isNull());
            // Images in different pixel formats do not compare equal even when they look the same,
            // so both sides are brought to one format first.
            QCOMPARE(
                icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                render.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    void the_icon_theme_is_read_after_the_first_paint_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("icon_name");
        QTest::newRow("a theme with an icon of its own") << "Sums" << APP_ID;
        // This theme also gets a red image on disk, yet the expected name is empty: the built-in
        // icon has to stay in place although a file could be found.
        QTest::newRow("hicolor, whose copy is built in") << "hicolor" << QString();
    }

    // Reading the theme would hold up the first paint, so a theme's own drawing of the icon takes
    // the built-in one's place after it.
    void the_icon_theme_is_read_after_the_first_paint() {
        QFETCH(QString, theme);
        QFETCH(QString, icon_name);
        QTemporaryDir themes;
        // Creates the theme's own directory on the way to the icon directory, so it has to come
        // before the index file is opened there.
        QDir(themes.path()).mkpath(theme + "/48x48/apps");
        QFile index(themes.filePath(theme + "/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // The index names the one icon directory and its size. An image in a directory that the
        // index does not list would not be found.
        index.write("[Icon Theme]\nName=" + theme.toUtf8() +
                    "\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
        // Closing writes out the buffered text. The file object lives until the end of the test,
        // so without this the theme could be read while its index is still empty on disk.
        index.close();
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(themes.filePath(theme + "/48x48/apps/" + APP_ID + ".png")));

        const QStringList search_paths = QIcon::themeSearchPaths();
        const QString theme_before = QIcon::themeName();
        // The theme settings belong to the whole process, and a failing check returns from the
        // function at once, so only a scope guard restores them on every path. It is declared
        // after the temporary directory and before the window: the window goes first, then the
        // settings are restored, and the directory is deleted last.
        const auto restore_theme = qScopeGuard([&] {
            QIcon::setThemeSearchPaths(search_paths);
            QIcon::setThemeName(theme_before);
        });
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(theme);
        Calculator themed;
        // The theme is already in force here, so the empty name shows that constructing the window
        // did not read it.
        QVERIFY(themed.windowIcon().name().isEmpty());
        themed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&themed));
        // The window can count as exposed while work queued for after the paint is still waiting,
        // so the event loop gets another turn before the name is read.
        QCoreApplication::processEvents();
        QCOMPARE(themed.windowIcon().name(), icon_name);
    }

    void only_the_input_line_takes_typing() {
        auto* input = input_line(*window);
        auto* result = result_line(*window);
        // One line of each kind is what input_line() and result_line() rely on, as they return the
        // first that matches. An editable mode list would add a line edit of its own and raise the
        // count to three.
        QCOMPARE(window->findChildren<QLineEdit*>().size(), 2);

        input->setFocus();
        QTest::keyClicks(input, "12");
        QCOMPARE(input->text(), QString("12"));

        result->setFocus();
        QTest::keyClicks(result, "34");
        // Backspace must change neither line. Were it passed on to the window as the digits are,
        // the input would end as "123" instead of "1234".
        QTest::keyClick(result, Qt::Key_Backspace);
        QVERIFY(result->text().isEmpty());
        // The read-only line passes on the characters it cannot take, and the window appends them.
        QCOMPARE(input->text(), QString("1234"));
    }

    void keys_stand_in_the_grid_in_table_order() {
        // The list runs row by row with four labels to a row, so index 12, the "7", is the first
        // key of the fourth row. The operators are the typographic signs: U+2212 for minus, not
        // the ASCII hyphen.
        const QStringList labels{
            "C",
            "e",
            code_point(0x03C0),
            "nlog",
            "ANS",
            "sin",
            "cos",
            "tan",
            "^",
            "n" + code_point(0x221A),
            "%",
            code_point(0x00F7),
            "7",
            "8",
            "9",
            code_point(0x00D7),
            "4",
            "5",
            "6",
            code_point(0x2212),
            "1",
            "2",
            "3",
            "+",
            "0",
            ".",
            "!",
            "=",
        };
        const auto* grid = window->findChild<QGridLayout*>();
        QCOMPARE(grid->rowCount(), 7);
        QCOMPARE(grid->columnCount(), 4);
        // grid_keys() reads a widget from each cell without checking it, so the seven rows of four
        // must all be filled. The count is compared before the loop because the loop indexes the
        // labels by key position.
        const auto keys = grid_keys(*window);
        QCOMPARE(static_cast<int>(keys.size()), labels.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            QCOMPARE(keys[i]->text(), labels[static_cast<int>(i)]);
        }
    }

    void every_key_starts_white_on_black_at_18_px() {
        for (auto* key : grid_keys(*window)) {
            // The background is sampled where the fill is plain and has to match exactly, whereas
            // the text is drawn with blended edges and gets the tolerance of close_to().
            QCOMPARE(background_colour(key), BLACK);
            QVERIFY2(close_to(text_colour(key), WHITE), qPrintable(key->text()));
            // pixelSize() returns -1 for a font whose size was set in points, so this also pins
            // down the unit.
            QCOMPARE(key->font().pixelSize(), 18);
            QCOMPARE(key->sizePolicy(),
                     QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
        }
    }

    void side_buttons_have_their_own_styles() {
        auto* help = key(*window, "?");
        QCOMPARE(background_colour(help), LIGHT_GREY);
        QVERIFY(close_to(text_colour(help), BLACK));
        QCOMPARE(help->minimumSize(), QSize(30, 30));

        auto* del = key(*window, code_point(0x232B));
        QCOMPARE(background_colour(del), BLACK);
        QVERIFY(close_to(text_colour(del), WHITE));
        QCOMPARE(del->minimumSize(), QSize(30, 30));
        QCOMPARE(del->font().pixelSize(), 20);
        QVERIFY(del->font().bold());
    }

    void pointer_over_a_button_lightens_it_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("hover");
        QTest::newRow("key") << "Decimal"
                             << "7" << QColor(0x44, 0x44, 0x44);
        // The digit 8 does not exist in octal, so choosing that mode is what makes this key
        // unavailable.
        QTest::newRow("unavailable key") << "Octal"
                                         << "8" << QColor(0x88, 0x88, 0x88);
        QTest::newRow("help button") << "Decimal"
                                     << "?" << QColor(0xaa, 0xaa, 0xaa);
        QTest::newRow("delete button")
            << "Decimal" << code_point(0x232B) << QColor(0xaa, 0xaa, 0xaa);
    }

    void pointer_over_a_button_lightens_it() {
        QFETCH(QString, mode);
        QFETCH(QString, label);
        QFETCH(QColor, hover);
        select_mode(*window, mode);
        auto* button = key(*window, label);
        // Without a position the pointer goes to the middle of the button. The colour is then read
        // from a fresh rendering, which includes the hover state.
        QTest::mouseMove(button);
        QCOMPARE(background_colour(button), hover);
    }

    void keyboard_focus_shows_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("control");
        QTest::newRow("key") << "Decimal"
                             << "7";
        QTest::newRow("unavailable key") << "Octal"
                                         << "8";
        QTest::newRow("help button") << "Decimal"
                                     << "?";
        QTest::newRow("delete button") << "Decimal" << code_point(0x232B);
        QTest::newRow("mode list") << "Decimal"
                                   << "mode list";
        QTest::newRow("input line") << "Decimal"
                                    << "input";
        QTest::newRow("result line") << "Decimal"
                                     << "result";
    }

    // Every control that Tab reaches shows the focus with a frame that stands out from the control
    // and from the window around it by 3:1 at least.
    void keyboard_focus_shows() {
        QFETCH(QString, mode);
        QFETCH(QString, control);
        select_mode(*window, mode);
        // The cast in the innermost branch gives the whole chain the type QWidget*, since the
        // other pointer types convert to it. A name that is none of the three special ones is
        // taken as a key label.
        QWidget* widget = control == "mode list" ? mode_selector(*window)
                          : control == "input"   ? input_line(*window)
                          : control == "result"  ? static_cast<QWidget*>(result_line(*window))
                                                 : key(*window, control);
        // Has to be taken after the mode is chosen, which can recolour a key, and before Tab moves
        // the focus, as it is the picture that the focused one is compared with.
        const QImage unfocused = widget->grab().toImage();
        // The limit makes a control that Tab cannot reach fail the check below instead of looping
        // for ever. The 28 grid keys, two side buttons, two lines and the mode list make 33 stops,
        // so 40 presses cover a full round.
        for (int tabs = 0; tabs < 40 && QApplication::focusWidget() != widget; ++tabs) {
            press(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), widget);
        const QColor frame = focus_frame_colour(unfocused, widget->grab().toImage());
        // The face comes from the unfocused picture because a frame could cover the second row of
        // pixels in the focused one. The window's pixel at (1, 1) lies in its margin, outside the
        // controls.
        const QColor face = unfocused.pixelColor(unfocused.width() / 2, 2);
        const QColor around = window->grab().toImage().pixelColor(1, 1);
        QVERIFY2(contrast(frame, face) >= 3 && contrast(frame, around) >= 3,
                 qPrintable(QString("frame %1: %2:1 against the face %3, %4:1 against %5")
                                .arg(frame.name())
                                .arg(contrast(frame, face), 0, 'f', 2)
                                .arg(face.name())
                                .arg(contrast(frame, around), 0, 'f', 2)
                                .arg(around.name())));
    }

    void rows_stretch_one_one_one_six() {
        // The cast gives null for another kind of layout, so the check that follows must stay
        // ahead of the first use. The stretches add up to nine parts, six of them for the grid.
        auto* layout = qobject_cast<QVBoxLayout*>(window->layout());
        QVERIFY(layout != nullptr);
        QCOMPARE(layout->count(), 4);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(layout->stretch(i), 1);
        }
        QCOMPARE(layout->stretch(3), 6);

        auto* top = qobject_cast<QHBoxLayout*>(layout->itemAt(0)->layout());
        QVERIFY(top->itemAt(0)->widget() == mode_selector(*window));
        QCOMPARE(top->stretch(0), 5);
        QVERIFY(top->itemAt(1)->widget() == key(*window, "?"));
        QCOMPARE(top->stretch(1), 1);

        auto* input_row = qobject_cast<QHBoxLayout*>(layout->itemAt(1)->layout());
        QVERIFY(input_row->itemAt(0)->widget() == input_line(*window));
        QCOMPARE(input_row->stretch(0), 5);
        QVERIFY(input_row->itemAt(1)->widget() == key(*window, code_point(0x232B)));
        QCOMPARE(input_row->stretch(1), 1);

        QVERIFY(layout->itemAt(2)->widget() == result_line(*window));
        // Compares addresses: the layout in the fourth place must be the very grid that the key
        // lookups search for, not merely another grid.
        QVERIFY(layout->itemAt(3)->layout() == window->findChild<QGridLayout*>());
    }

    void size_policies_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QSizePolicy::Policy>("horizontal");
        QTest::addColumn<QSizePolicy::Policy>("vertical");
        QTest::newRow("mode list")
            << "mode list" << QSizePolicy::Expanding << QSizePolicy::Preferred;
        QTest::newRow("help") << "?" << QSizePolicy::Preferred << QSizePolicy::Expanding;
        QTest::newRow("input") << "input" << QSizePolicy::Expanding << QSizePolicy::Expanding;
        QTest::newRow("delete") << code_point(0x232B) << QSizePolicy::Expanding
                                << QSizePolicy::Expanding;
        QTest::newRow("result") << "result" << QSizePolicy::Expanding << QSizePolicy::Expanding;
    }

    void size_policies() {
        QFETCH(QString, widget);
        QFETCH(QSizePolicy::Policy, horizontal);
        QFETCH(QSizePolicy::Policy, vertical);
        // The three words are not key labels, so they cannot clash with one. A misspelt row falls
        // through to key(), which ends the whole run with a fatal message.
        const QWidget* found = widget == "mode list" ? mode_selector(*window)
                               : widget == "input"   ? input_line(*window)
                               : widget == "result"  ? static_cast<QWidget*>(result_line(*window))
                                                     : key(*window, widget);
        QCOMPARE(found->sizePolicy().horizontalPolicy(), horizontal);
        QCOMPARE(found->sizePolicy().verticalPolicy(), vertical);
    }

    void growing_the_window_grows_all_keys_alike() {
        const QSize key_before = key(*window, "7")->size();
        const int result_before = result_line(*window)->height();
        QVERIFY(resize_window(*window, 600, 920));
        const QSize key_after = key(*window, "7")->size();
        QVERIFY(key_after.width() > key_before.width());
        QVERIFY(key_after.height() > key_before.height());
        QVERIFY(result_line(*window)->height() > result_before);
        // The layout hands out leftover pixels one at a time.
        for (auto* key : grid_keys(*window)) {
            // One key stands as the measure for all the others, so two keys may differ from each
            // other by up to two pixels while each is within one of it.
            QVERIFY(std::abs(key->width() - key_after.width()) <= 1);
            QVERIFY(std::abs(key->height() - key_after.height()) <= 1);
        }
        // The grid's rows share its six parts of the height; each row above has one part.
        const int grid_height =
            key(*window, "=")->geometry().bottom() - key(*window, "C")->geometry().top();
        QVERIFY(grid_height > 4 * result_line(*window)->height());
    }

    void side_buttons_keep_30_pixels_in_the_smallest_window() {
        // The window stops at its minimum size instead of taking one pixel. resize_window() would
        // not do here, as it waits for exactly the requested size and would time out.
        window->resize(1, 1);
        QCOMPARE(window->size(), window->minimumSize());
        for (const QString& label : {QString("?"), code_point(0x232B)}) {
            const QSize size = key(*window, label)->size();
            QVERIFY2(size.width() >= 30 && size.height() >= 30, qPrintable(label));
        }
    }

    void background_is_light_grey() {
        // The palette and the rendered pixel are checked separately, since a style can paint a
        // background that differs from the palette's colour.
        QCOMPARE(window->palette().color(QPalette::Window), QColor(240, 240, 240));
        QCOMPARE(window->grab().toImage().pixelColor(1, 1), QColor(240, 240, 240));
    }

    void typing_right_after_start_reaches_the_window() {
        // No child has the focus at the start, so press() sends the key to the window itself,
        // which has to put the digit into the input line.
        QCOMPARE(QApplication::focusWidget(), window.get());
        press(Qt::Key_7);
        QCOMPARE(input_line(*window)->text(), QString("7"));
    }

    // Below about 175 pixels the window's layout would stop a user's resize; the font tests lift
    // that floor so that the width alone decides.
    void font_sizes_follow_the_width_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("scaled");
        QTest::addColumn<int>("fitted");
        // The rows follow width × 12 / 300 in whole numbers, with a floor of 8 for scaled fonts
        // and a lower one for lines that hold text. 199 gives 7, raised to 8 only in the scaled
        // column; 200 gives 8 in both; 460 gives 18.4 and so 18.
        for (const auto& [width, scaled, fitted] :
             std::initializer_list<std::tuple<int, int, int>>{{150, 8, 6},
                                                              {175, 8, 7},
                                                              {199, 8, 7},
                                                              {200, 8, 8},
                                                              {225, 9, 9},
                                                              {300, 12, 12},
                                                              {460, 18, 18},
                                                              {600, 24, 24}}) {
            QTest::addRow("%d px", width) << width << scaled << fitted;
        }
    }

    void font_sizes_follow_the_width() {
        QFETCH(int, width);
        QFETCH(int, scaled);
        QFETCH(int, fitted);
        window->setMinimumSize(1, 1);
        // Puts a short text into both lines, so that they take the fitted size. One digit is far
        // too short to need shrinking, which leaves the width as the only influence.
        press(Qt::Key_1);
        press(Qt::Key_Equal);

        QVERIFY(resize_window(*window, width, 460));
        QCOMPARE(mode_selector(*window)->font().pointSize(), scaled);
        QCOMPARE(key(*window, "?")->font().pointSize(), scaled);
        QCOMPARE(input_line(*window)->font().pointSize(), fitted);
        QCOMPARE(result_line(*window)->font().pointSize(), fitted);

        // Clearing empties both lines, and at 150 pixels their fonts go from 6 to the scaled 8
        // without a resize.
        click(*window, "C");
        QCOMPARE(input_line(*window)->font().pointSize(), scaled);
        QCOMPARE(result_line(*window)->font().pointSize(), scaled);
    }

    void keys_and_delete_sign_keep_their_sizes_at_any_width() {
        window->setMinimumSize(1, 1);
        for (const int width : {150, 600}) {
            QVERIFY(resize_window(*window, width, 460));
            for (auto* key : grid_keys(*window)) {
                QCOMPARE(key->font().pixelSize(), 18);
            }
            const QFont delete_font = key(*window, code_point(0x232B))->font();
            QCOMPARE(delete_font.pixelSize(), 20);
            QVERIFY(delete_font.bold());
        }
    }

    void long_text_shrinks_to_fit_and_grows_back() {
        auto* input = input_line(*window);
        // Wider than the line at the starting 12 points with room to spare: Qt 6's offscreen
        // screen has 96 dots per inch where Qt 5's has 100, so its points take fewer pixels.
        const QString text = "1234567890+1234567890+123";
        type_text(text);
        const int shrunk = input->font().pointSize();
        QVERIFY(shrunk < 12);
        // Staying strictly between the floor and the starting size matters for the next two
        // checks: the size fits and the next one up does not, so it is the largest that fits and
        // not a limit that happened to apply.
        QVERIFY(shrunk > FittingLine::MIN_FONT);
        QVERIFY(fits(input, shrunk));
        QVERIFY(!fits(input, shrunk + 1));

        QVERIFY(resize_window(*window, 460, 460));
        const int widened = input->font().pointSize();
        QVERIFY(widened > shrunk);
        // 460 × 12 / 300 rounds down to 18, the most this width allows however short the text is.
        QVERIFY(widened <= 18);
        QVERIFY(fits(input, widened));

        // Counting from 1 leaves one of the 25 characters standing. Deleting the last one too
        // would show nothing about growth, since an emptied line is not fitted again.
        for (qsizetype i = 1; i < text.size(); ++i) {
            press(Qt::Key_Backspace);
        }
        QCOMPARE(input->text(), QString("1"));
        QCOMPARE(input->font().pointSize(), 18);
    }

    void a_text_exactly_as_wide_as_the_room_fits() {
        auto* input = input_line(*window);
        QFont font = input->font();
        font.setPointSize(12);
        // The 10 has to agree with the one in fits(). Here the text takes up the room to the last
        // pixel, so a strict comparison in the fitting would drop the size to 11.
        const QString text = text_of_advance(QFontMetrics(font), input->width() - 10);
        QVERIFY2(!text.isEmpty(), "no text of exactly that advance");
        input->setText(text);
        // F1 adds no character, so the window handles a key press while the text stays as it was
        // set.
        press(Qt::Key_F1);
        QCOMPARE(input->font().pointSize(), 12);
    }

    // Long texts are fitted by measuring prefixes; the sizes must be those that measuring the whole
    // text at every size gives, also for texts whose shapes change where a prefix is cut.
    void long_texts_fit_as_measuring_all_of_them_would_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        const QString texts[] = {
            QString(300, '1'),
            QString(1000, '.'),
            QString("fi").repeated(400),                       // ligatures
            QString::fromUtf8("بب").repeated(300),             // joining forms
            QString::fromUtf8("e\u0301").repeated(300),        // combining marks
            QString::fromUtf8("\u200B").repeated(2000) + "12", // no width at all
            QString::fromUtf8("1\U0001D7D9").repeated(200), // beyond the Basic Multilingual Plane
        };
        // The wide window starts from 3000 × 12 / 300 = 120 points, so there are many more sizes
        // to come down through than from the 12 points at 300 pixels.
        for (const int width : {300, 3000}) {
            for (const QString& text : texts) {
                // The count in the row name is in UTF-16 units, not in repeats: 400 times "fi" is
                // named 800, and 200 times a digit with its two-unit partner is named 600.
                QTest::addRow("%d px, %lld × U+%04X", width, static_cast<long long>(text.size()),
                              text.at(0).unicode())
                    << width << text;
            }
        }
    }

    void long_texts_fit_as_measuring_all_of_them_would() {
        QFETCH(int, width);
        QFETCH(QString, text);
        QVERIFY(resize_window(*window, width, 460));
        auto* input = input_line(*window);
        input->setText(text);
        press(Qt::Key_F1);

        // The expected size comes from the plain method: start at the size for the width, measure
        // the whole text and step down one point at a time. The loop ends at the minimum even if
        // the text is still too wide there.
        int size = std::max(FittingLine::MIN_FONT, width * 12 / 300);
        while (size > FittingLine::MIN_FONT && !fits(input, size)) {
            --size;
        }
        QCOMPARE(input->font().pointSize(), size);
    }

    void result_too_long_even_at_min_font_stays_at_min_font() {
        type_text("2^1000=");
        auto* result = result_line(*window);
        // 2^1000 has 302 decimal digits, so the result line must show them all, without an
        // exponent or a cut.
        QCOMPARE(result->text().size(), 302);
        QVERIFY(!fits(result, FittingLine::MIN_FONT));
        QCOMPARE(result->font().pointSize(), FittingLine::MIN_FONT);
    }

    void a_tooltip_fits_the_screen_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a result of 307 digits") << "Decimal"
                                                << "170!=";
        // A 2 is no binary digit, so this input leads to a message instead of a number. The test
        // itself checks that the message is longer than 300 characters.
        QTest::newRow("a long message") << "Binary" << QString(400, '1') + "2=";
    }

    // The tooltip holds the whole text of the result line, in lines that fit the screen; a long
    // number has no blank to break at.
    void a_tooltip_fits_the_screen() {
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        select_mode(*window, mode);
        type_text(typed);
        auto* result = result_line(*window);
        QVERIFY(result->text().size() > 300);
        const QPoint centre = result->rect().center();
        // Sending the event directly replaces hovering and its delay. It carries the same point
        // twice, in the line's coordinates and in the screen's, and can live on the stack because
        // sendEvent() returns only after it is handled.
        QHelpEvent help(QEvent::ToolTip, centre, result->mapToGlobal(centre));
        QApplication::sendEvent(result, &help);
        // Runs the event loop until the tooltip is up or the wait times out, so the lookup after
        // it does not get a null pointer.
        QTRY_VERIFY(shown_tooltip() != nullptr);
        const auto* tooltip = qobject_cast<QLabel*>(shown_tooltip());
        const QRect screen = result->screen()->availableGeometry();
        QVERIFY2(
            tooltip->width() <= screen.width(),
            qPrintable(
                QString("%1 px wide on a screen of %2").arg(tooltip->width()).arg(screen.width())));
        // Contains both edges in both directions, so a tooltip that is narrow enough but hangs
        // over a border of the screen fails here.
        QVERIFY(screen.contains(tooltip->geometry()));
        QCOMPARE(without_blanks(tooltip->text()), without_blanks(result->text()));
    }

    // A megabyte of text could never show whole: the tooltip fills at most the screen and says
    // that the text goes on.
    void a_megabyte_tooltip_stays_within_the_screen() {
        auto* result = result_line(*window);
        result->setText(QString(1 << 20, '7'));
        const QPoint centre = result->rect().center();
        QHelpEvent help(QEvent::ToolTip, centre, result->mapToGlobal(centre));
        QApplication::sendEvent(result, &help);
        QTRY_VERIFY(shown_tooltip() != nullptr);
        const auto* tooltip = qobject_cast<QLabel*>(shown_tooltip());
        QVERIFY(result->screen()->availableGeometry().contains(tooltip->geometry()));
        // The shown part must be the beginning of the text, with the ellipsis after it as the last
        // character.
        QVERIFY(tooltip->text().startsWith("7777"));
        QVERIFY(tooltip->text().endsWith("…"));
    }

    // At 150 pixels an empty line is scaled to 8 points while any text starts at 6, so a line that
    // keeps 6 after emptying shows that emptying fits nothing.
    void an_emptied_line_keeps_its_font_until_resize_or_clear() {
        window->setMinimumSize(1, 1);
        QVERIFY(resize_window(*window, 150, 460));
        auto* input = input_line(*window);
        QCOMPARE(input->font().pointSize(), 8);

        press(Qt::Key_1);
        QCOMPARE(input->font().pointSize(), 6);
        press(Qt::Key_Backspace);
        QVERIFY(input->text().isEmpty());
        QCOMPARE(input->font().pointSize(), 6);
        press(Qt::Key_F1);
        QCOMPARE(input->font().pointSize(), 6);

        // 151 × 12 / 300 is still 6 in whole numbers, so the scaled size is 8 as before. The one
        // pixel serves only to cause a resize, and that is what brings the size back.
        QVERIFY(resize_window(*window, 151, 460));
        QCOMPARE(input->font().pointSize(), 8);

        press(Qt::Key_1);
        // Changing the mode empties the input by another way than Backspace, and the font must
        // stay at 6 after that as well.
        select_mode(*window, "Binary");
        QVERIFY(input->text().isEmpty());
        QCOMPARE(input->font().pointSize(), 6);
        click(*window, "C");
        QCOMPARE(input->font().pointSize(), 8);
    }

    void error_message_is_fitted_only_on_the_next_resize() {
        auto* result = result_line(*window);
        press(Qt::Key_Equal);
        QCOMPARE(result->text(), QString("Error: Empty expression"));
        QCOMPARE(result->font().pointSize(), 12);
        type_text("+=");
        QCOMPARE(result->text(), QString("Error: Insufficient operands for binary operator"));
        // Shows that the message really is too wide at 12 points; without this, the unchanged size
        // in the next check would prove nothing.
        QVERIFY(!fits(result, 12));
        QCOMPARE(result->font().pointSize(), 12);

        // 301 × 12 / 300 still gives 12, so the width alone would leave the size unchanged and a
        // smaller font can only come from fitting the message.
        QVERIFY(resize_window(*window, 301, 460));
        QVERIFY(result->font().pointSize() < 12);
        QVERIFY(fits(result, result->font().pointSize()));
    }
};

// Supplies main() with a QApplication, which widgets need. The generated .moc file has to be
// included after it because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(WindowLayoutTests)
#include "window_layout_tests.moc"
