#pragma once

#include "platform/device/Device.h"
#include "platform/device/Permissions.h"

#include <QMap>
#include <QTemporaryDir>
#include <QVariant>

/// A permission service whose user is the test.
class FakePermissions final : public Permissions {
public:
    System system() const override { return os; }
    State state(Kind kind) const override { return states.value(kind, State::Unknown); }
    void request(Kind kind, std::function<void()> answered) override { _request.emplace(kind, std::move(answered)); }
    void openSettings() override { ++settingsOpened; }

    bool isAsking() const { return _request.has_value(); }
    /// Answers the request that the system is showing.
    void answer(State state);

    System os = System::Other;
    QMap<Kind, State> states;
    int settingsOpened = 0;

private:
    std::optional<std::pair<Kind, std::function<void()>>> _request;
};

/// A device that is whatever a test says, and notes what it is asked to do. At first it is a plain desktop.
class FakeDevice final : public Device {
public:
    /// Plays the native side: takes a function's name and argument, and gives its result.
    using NativeCode = std::function<QVariant(const QString &function, const QString &argument)>;

    QString operatingSystem() const override { return os; }
    QString appVersion() const override { return version; }
    double screenDPI() const override { return dpi; }
    QDir appDir() const override { return installDir; }
    /// A folder of its own, removed with the device.
    QDir defaultStorageDir() const override { return _storage.path(); }
    /// `freeBytes`, or less while a `FullDisk` leaves less.
    qint64 freeSpace(const QString &folder) const override;

    void openUrl(const QUrl &url) override { openedUrls.append(url); }
    void exitApp() override { ++exits; }
    void keepAwake() override { keptAwake = true; }

    std::unique_ptr<ExtensionContext> createExtensionContext(const QString &extensionID) override;
    FakePermissions &permissions() override { return _permissions; }

    QString os = "Linux";
    QString version = "1.0.0";
    double dpi = 160;
    QDir installDir{LEXORIN_BIN_DIR};
    qint64 freeBytes = qint64(32) << 30;
    /// While this is empty the device has no native extension.
    NativeCode nativeCode;

    QList<QUrl> openedUrls;
    int exits = 0;
    bool keptAwake = false;

private:
    QTemporaryDir _storage;
    FakePermissions _permissions;
};
