#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// The D-Bus structures of the two search interfaces that Qt has no type for. The generated adaptors
// name them as the interface descriptions' annotations do.

// GNOME Shell's description of each result: "id", "name", "description" and an icon.
using ResultMetas = QList<QVariantMap>;

// One of KRunner's actions on a match, (sss): how Run names it, its label and its icon.
struct RemoteAction {
    QString id;
    QString text;
    QString icon_name;
};
using RemoteActions = QList<RemoteAction>;

// One of KRunner's matches, (sssida{sv}). `type` is KRunner's kind of match and `relevance` its
// rank from 0 to 1; `properties` carry the "subtext" under the text and the "actions" it offers.
struct RemoteMatch {
    QString id;
    QString text;
    QString icon_name;
    int type;
    double relevance;
    QVariantMap properties;
};
using RemoteMatches = QList<RemoteMatch>;

Q_DECLARE_METATYPE(RemoteAction)
Q_DECLARE_METATYPE(RemoteMatch)

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);

// Tells Qt's D-Bus module how to send and read these types; once, before any is sent.
void register_remote_types();
