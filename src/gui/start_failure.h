#pragma once

#include <QString>
#include <QStringList>

// What the program says when Qt cannot start: one line, read from the messages that Qt reported
// while it tried, in the order it reported them. It names each platform that Qt tried, with what
// Qt said of it, such as "cannot start Qt's platform 'xcb': could not connect to display :0".
// Qt's closing message, which advises reinstalling the program, is not among them.
QString start_failure(const QStringList& reported);
