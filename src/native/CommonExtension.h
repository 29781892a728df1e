#pragma once

#include "native/CallbackMgmt.h"
#include "platform/device/ExtensionContext.h"

#include <memory>
#include <optional>

/// The app's side of the native extension. Every action travels as a JSON envelope and is answered at once or, for
/// as long as the bridge lives, by a later status event. Where there is no extension, each gives an empty result.
class CommonExtension {
public:
    using Callback = CallbackMgmt::Callback;
    using Listener = std::function<void(const QString &code, const QString &level)>;

    static constexpr char EXTENSION_ID[] = "com.halbrook.CommonExtension";

    CommonExtension();

    /// Never known on iPhone and iPad.
    std::optional<QString> getProcessorArchitecture();
    QString getDeviceID();

    QString helloWorld(const QString &msg);
    void helloWorldAsync(const QString &msg, Callback callback);
    int getKeyboardHeight();
    void openAppByDefaultLauncher(const QString &filename);
    /// Never known on iPhone and iPad.
    std::optional<QString> calculateCRC32(const QString &filename);
    std::optional<QString> shareFile(const QString &filename);
    void copyFileToiOSGalleryAsync(const QString &filename, const QString &album, const QString &mediatype,
                                   Callback callback);
    void copyFileToAndroidGalleryAsync(const QString &filename, const QString &album, const QString &mediatype,
                                       Callback callback);
    void startupWebServer(const QString &path, int port);
    void stopWebServer();

    /// Listens to the context's status events.
    QMetaObject::Connection addEventListener(Listener listener);
    void removeEventListener(const QMetaObject::Connection &listener);
    /// Hands a status event to the listeners as if the native side had sent it; false without a context.
    bool dispatchEvent(const QString &code, const QString &level);
    bool hasEventListener() const;
    /// A context has no parents for an event to travel through, so only its own listeners count.
    bool willTrigger() const { return hasEventListener(); }

private:
    QVariant send(const char *action, const QJsonObject &params = {});
    void sendForReplies(const char *action, QJsonObject params, const char *idPrefix, Callback callback);
    void copyToGallery(const char *action, const QString &filename, const QString &album, const QString &mediatype,
                       Callback callback);
    std::optional<QString> askUnlessOnIos(const char *action, const QJsonObject &params);

    std::unique_ptr<ExtensionContext> _context;
};
