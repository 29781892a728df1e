/*
 * Answers `Device` from Qt's own system queries, and asks for a waking screen over D-Bus.
 */
#pragma once

#include "platform/device/Device.h"

/// A desktop computer: it has no native extension and asks no permissions.
class DesktopDevice final : public Device {
public:
    QString operatingSystem() const override;
    QString appVersion() const override;
    // Physical dots per inch times the pixel ratio; 0 without a screen.
    double screenDPI() const override;
    QDir appDir() const override;
    QDir defaultStorageDir() const override;
    // Climbs from `folder` to the nearest existing parent.
    qint64 freeSpace(const QString &folder) const override;

    void openUrl(const QUrl &url) override;
    void exitApp() override;
    void keepAwake() override;

    std::unique_ptr<ExtensionContext> createExtensionContext(const QString &extensionID) override;
    Permissions &permissions() override;
};
