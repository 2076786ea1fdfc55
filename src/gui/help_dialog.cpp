#include "help_dialog.h"

#include "styles.h"

#include <QSize>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr QSize HELP_SIZE{500, 300};

constexpr auto INSTRUCTIONS =
    "<span style='font-size: 30px; color: red;'>Sumwright Quick Guide:</span><br><br>"
    "- You can punch in stuff with buttons or just type on your keyboard.<br>"
    "- In decimal mode, it handles +, -, ×, ÷, %, ^, √, sin, cos, tan, log, and ! "
    "(factorial).<br>"
    "- Binary and octal modes are just for whole numbers – they only support +, -, ×, %, "
    "^.<br>"
    "- No brackets ( ) yet – it just calculates stuff in the order you type it.<br>"
    "- Hit <b>ANS</b> to bring back your last answer.<br>"
    "- <b>C</b> clears everything, and <b>⌫</b> deletes one character at a time.<br><br>"
    "<i>Tip:</i> Trig stuff like sin/cos/tan uses degrees, not radians.<br>"
    "<i>Note:</i> If you're not in decimal mode, division only gives whole numbers – no "
    "decimals.";

} // namespace

HelpDialog::HelpDialog(QWidget* window) : QDialog(window) {
    setWindowTitle("Help - Sumwright");
    auto* layout = new QVBoxLayout(this);
    auto* help_text = new QTextEdit;
    help_text->setReadOnly(true);
    help_text->setHtml(INSTRUCTIONS);
    help_text->setStyleSheet(HELP_TEXT_STYLE);
    layout->addWidget(help_text);
    resize(HELP_SIZE);
}
