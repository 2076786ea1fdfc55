// Stands in for the Plasma desktop's clipboard service in the search provider's test: owns
// org.kde.klipper on the session bus and appends each text it is given to the file named by its
// argument, one line each.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QObject>
#include <QString>
#include <cstdlib>
#include <utility>

class Klipper : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.klipper.klipper")

public:
    explicit Klipper(QString record) : record_(std::move(record)) {}

public slots:
    void setClipboardContents(const QString& text) {
        QFile file(record_);
        if (file.open(QIODevice::Append)) {
            file.write(text.toUtf8() + '\n');
        }
    }

private:
    QString record_;
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        return EXIT_FAILURE;
    }
    Klipper klipper(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject("/klipper", &klipper, QDBusConnection::ExportAllSlots) ||
        !bus.registerService("org.kde.klipper")) {
        return EXIT_FAILURE;
    }
    bus.connect(QString(), "/org/freedesktop/DBus/Local", "org.freedesktop.DBus.Local",
                "Disconnected", &application, SLOT(quit()));
    return application.exec();
}

#include "fake_klipper.moc"
