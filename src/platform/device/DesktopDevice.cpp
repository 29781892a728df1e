#include "platform/device/DesktopDevice.h"

#include "platform/device/ExtensionContext.h"
#include "platform/device/Permissions.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStorageInfo>

namespace {

/// A desktop program may use whatever its user may.
class DesktopPermissions final : public Permissions {
public:
    System system() const override { return System::Other; }
    State state(Kind) const override { return State::Granted; }
    void request(Kind, std::function<void()> answered) override { answered(); }
    void openSettings() override {}
};

} // namespace

QString DesktopDevice::operatingSystem() const
{
    return QSysInfo::prettyProductName();
}

QString DesktopDevice::appVersion() const
{
    return LEXORIN_VERSION;
}

double DesktopDevice::screenDPI() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->physicalDotsPerInch() * screen->devicePixelRatio() : 0;
}

QDir DesktopDevice::appDir() const
{
    return QCoreApplication::applicationDirPath();
}

QDir DesktopDevice::defaultStorageDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

qint64 DesktopDevice::freeSpace(const QString &folder) const
{
    // The disk of a folder yet to be made is that of the nearest folder that exists.
    QFileInfo place(folder);
    while (!place.exists() && !place.isRoot())
        place.setFile(place.absolutePath());
    const QStorageInfo disk(place.absoluteFilePath());
    return disk.isValid() ? std::max<qint64>(0, disk.bytesAvailable()) : 0;
}

void DesktopDevice::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void DesktopDevice::exitApp()
{
    QCoreApplication::exit();
}

void DesktopDevice::keepAwake()
{
    // Without an address, connecting would start a session bus just for us.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;

    const QString screenSaver = "org.freedesktop.ScreenSaver";
    auto inhibit = QDBusMessage::createMethodCall(screenSaver, "/org/freedesktop/ScreenSaver", screenSaver, "Inhibit");
    inhibit.setArguments({QCoreApplication::applicationName(), "A game is being played"});
    // The desktop lifts the request by itself when the game leaves the bus.
    QDBusConnection::sessionBus().send(inhibit);
}

std::unique_ptr<ExtensionContext> DesktopDevice::createExtensionContext(const QString &)
{
    return nullptr;
}

Permissions &DesktopDevice::permissions()
{
    static DesktopPermissions permissions;
    return permissions;
}
