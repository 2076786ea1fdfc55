#include "remote_types.h"

#include <QDBusMetaType>

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.icon_name;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.icon_name;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
    argument.beginStructure();
    argument << match.id << match.text << match.icon_name << match.type << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.icon_name >> match.type >> match.relevance >>
        match.properties;
    argument.endStructure();
    return argument;
}

// The adaptors' methods name their types by these aliases, which Qt finds only by name.
void register_remote_types() {
    qDBusRegisterMetaType<ResultMetas>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
    qRegisterMetaType<ResultMetas>("ResultMetas");
    qRegisterMetaType<RemoteActions>("RemoteActions");
    qRegisterMetaType<RemoteMatches>("RemoteMatches");
}
