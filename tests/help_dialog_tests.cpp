// The quick guide behind the "?" button.

#include "window_testing.h"

#include <QDialog>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <map>
#include <memory>

namespace {

// Compared character by character with the view's plain text, in which each paragraph ends as one
// \n. Blank lines, bullets and the en dashes count as much as the words, so a change of wording in
// the dialog must be repeated here.
const QString GUIDE =
    "Sumwright Quick Guide:\n"
    "\n"
    "- You can punch in stuff with buttons or just type on your keyboard.\n"
    "- In decimal mode, it handles +, -, ×, ÷, %, ^, √, sin, cos, tan, log, and ! (factorial).\n"
    "- Binary and octal modes are just for whole numbers – they only support +, -, ×, %, ^.\n"
    "- No brackets ( ) yet – it just calculates stuff in the order you type it.\n"
    "- Hit ANS to bring back your last answer.\n"
    "- C clears everything, and ⌫ deletes one character at a time.\n"
    "\n"
    "Tip: Trig stuff like sin/cos/tan uses degrees, not radians.\n"
    "Note: If you're not in decimal mode, division only gives whole numbers – no decimals.";

// What the open dialog showed. The dialog runs its own event loop, so a timer polling inside that
// loop reads it and closes it with Escape as a user would; the tests judge it after the click on
// "?" has returned.
struct SeenHelp {
    // Stays false when no dialog came up. The tests check it first, because the other fields then
    // hold only their defaults.
    bool found = false;
    QWidget* parent = nullptr;
    QString title;
    QSize size;
    Qt::WindowModality modality = Qt::NonModal;
    int text_views = 0;
    bool read_only = false;
    QString text;
    QString text_after_typing;
    std::map<QString, QTextCharFormat> formats;
    QColor background;
    QColor body_colour;
    int body_pixel_size = 0;
};

// Maps each run of equally formatted text to its format. A word can be looked up only if its
// format sets it apart from its neighbours: a bold "C" amid plain text is a run of its own. When
// two runs have the same text, emplace keeps the first. The formats are copies, so they outlive
// the document.
std::map<QString, QTextCharFormat> formats_by_fragment(const QTextDocument* document) {
    std::map<QString, QTextCharFormat> formats;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            formats.emplace(fragment.fragment().text(), fragment.fragment().charFormat());
        }
    }
    return formats;
}

// Copies everything into values before Escape closes the dialog, since the dialog and its view may
// be gone when the tests look at the result.
SeenHelp read_and_close(QDialog* dialog) {
    SeenHelp seen;
    seen.found = true;
    seen.parent = dialog->parentWidget();
    seen.title = dialog->windowTitle();
    seen.size = dialog->size();
    seen.modality = dialog->windowModality();
    const auto views = dialog->findChildren<QTextEdit*>();
    seen.text_views = views.size();
    if (!views.isEmpty()) {
        QTextEdit* view = views.front();
        seen.read_only = view->isReadOnly();
        seen.text = view->toPlainText();
        seen.formats = formats_by_fragment(view->document());
        view->setFocus();
        // In an editable view these keys would leave "type" behind: five letters in, one deleted.
        // Text that is unchanged afterwards therefore shows that neither typing nor deleting
        // works.
        QTest::keyClicks(view, "typed");
        QTest::keyClick(view, Qt::Key_Backspace);
        seen.text_after_typing = view->toPlainText();
        const QImage image = view->grab().toImage();
        // One pixel in from the bottom-right corner, to sample the background clear of the text
        // and of the outermost edge.
        seen.background = image.pixelColor(image.width() - 2, image.height() - 2);
        seen.body_colour = text_colour(view);
        // Qt gives -1 here for a font sized in points, so the expected 16 also demands a size set
        // in pixels.
        seen.body_pixel_size = view->font().pixelSize();
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
    return seen;
}

} // namespace

class HelpDialogTests : public WindowTestCase {
    Q_OBJECT

    SeenHelp open_help() {
        SeenHelp seen;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // Stopped before the read, so that no further tick can start a second read of the
                // same dialog.
                poll.stop();
                seen = read_and_close(dialog);
            }
        });
        // Has to run before the click, which returns only once the dialog has closed. With an
        // interval of 0 it fires on each pass of the event loop.
        poll.start(0);
        click(*window, "?");
        return seen;
    }

private slots:
    void shows_the_guide_in_a_modal_dialog_of_the_window() {
        const SeenHelp seen = open_help();
        QVERIFY(seen.found);
        QVERIFY(seen.parent == window.get());
        QCOMPARE(seen.title, QString("Help - Sumwright"));
        QCOMPARE(seen.size, QSize(500, 300));
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        QCOMPARE(seen.text_views, 1);
        QVERIFY(seen.read_only);
        QCOMPARE(seen.text, GUIDE);
        QCOMPARE(seen.text_after_typing, GUIDE);
    }

    void guide_is_styled_white_on_black_with_a_red_heading() {
        const SeenHelp seen = open_help();
        QVERIFY(seen.found);
        QCOMPARE(seen.background, BLACK);
        QVERIFY(close_to(seen.body_colour, WHITE));
        QCOMPARE(seen.body_pixel_size, 16);

        // at() throws if no run has exactly this text, so the heading must be formatted as one
        // piece.
        const QTextCharFormat heading = seen.formats.at("Sumwright Quick Guide:");
        QCOMPARE(heading.foreground().color(), QColor("red"));
        // Read from the format itself: it yields 0 if the heading merely inherits its size.
        QCOMPARE(heading.property(QTextFormat::FontPixelSize).toInt(), 30);
        for (const char* bold : {"ANS", "C", "⌫"}) {
            QVERIFY2(seen.formats.at(bold).fontWeight() == QFont::Bold, bold);
        }
        for (const char* italic : {"Tip:", "Note:"}) {
            QVERIFY2(seen.formats.at(italic).fontItalic(), italic);
        }
    }

    void each_opening_builds_a_new_dialog_and_frees_it_on_closing() {
        QVERIFY(open_help().found);
        // The search covers all descendants of the window, so the closed dialog must already be
        // deleted when the click returns.
        QVERIFY(window->findChildren<QDialog*>().isEmpty());
        const SeenHelp again = open_help();
        QCOMPARE(again.text, GUIDE);
        QCOMPARE(again.size, QSize(500, 300));
    }

    void the_window_is_as_it_was_after_closing() {
        select_mode(*window, "Octal");
        for (const char* label : {"7", "+", "1", "="}) {
            click(*window, label);
        }
        // The texts are read after this key, so the comparison covers a window in the middle of
        // work. In octal 7 + 1 is 10, where decimal mode would show 8.
        press(Qt::Key_Plus);
        const QString input = input_line(*window)->text();
        const QString result = result_line(*window)->text();
        QCOMPARE(result, QString("10"));

        QVERIFY(open_help().found);
        QCOMPARE(input_line(*window)->text(), input);
        QCOMPARE(result_line(*window)->text(), result);
        QCOMPARE(window->last_result(), result);
        QVERIFY(window->signal_calculated());
        QCOMPARE(mode_selector(*window)->currentText(), QString("Octal"));
    }
};

QTEST_MAIN(HelpDialogTests)
#include "help_dialog_tests.moc"
