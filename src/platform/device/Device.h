#pragma once

#include "common/utils/Service.h"

#include <QDir>
#include <QUrl>

#include <memory>

class ExtensionContext;
class Permissions;

/// What the game needs to know of the device it runs on, and may ask of it.
class Device : public Service<Device> {
public:
    virtual ~Device() = default;

    /// The system's description of itself. It holds "iPhone" or "iPad" on those devices.
    virtual QString operatingSystem() const = 0;
    virtual QString appVersion() const = 0;
    virtual double screenDPI() const = 0;
    /// Where the program is installed; the packaged assets lie in its "asset/".
    virtual QDir appDir() const = 0;
    /// The app's private storage, unless the settings name another. It may not exist yet.
    virtual QDir defaultStorageDir() const = 0;
    /// Bytes that the app may still write to the disk that holds `folder`, which need not exist yet; 0 when the system
    /// cannot tell.
    virtual qint64 freeSpace(const QString &folder) const = 0;

    /// Opens a page in the system's browser.
    virtual void openUrl(const QUrl &url) = 0;
    /// Ends the game once control is back in the event loop.
    virtual void exitApp() = 0;
    /// Keeps the screen on for as long as the game runs.
    virtual void keepAwake() = 0;

    /// A new line to the native extension of that id; null where the device has none.
    virtual std::unique_ptr<ExtensionContext> createExtensionContext(const QString &extensionID) = 0;
    /// The system's permission service, ready for use.
    virtual Permissions &permissions() = 0;
};
