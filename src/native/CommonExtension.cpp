/*
 * Wraps an action and its parameters in a JSON envelope and hands it to the context's one entry
 * point, "actionController". What the call returns is the immediate answer. Later replies arrive
 * as status events whose level is a JSON object; its `cbid` leads `routeReply` to the callback
 * that `sendForReplies` stored in `CallbackMgmt` before sending. Without a context nothing is sent
 * and no callback is stored.
 */
#include "native/CommonExtension.h"

#include "common/utils/Value.h"
#include "native/NativeMethodName.h"
#include "platform/clock/Clock.h"
#include "platform/device/Device.h"

#include <QJsonDocument>
#include <QLoggingCategory>

namespace {

// Silent unless asked for with QT_LOGGING_RULES="lexorin.native.debug=true".
Q_LOGGING_CATEGORY(bridgeLog, "lexorin.native", QtWarningMsg)

bool systemIs(const char *name)
{
    return Device::instance().operatingSystem().contains(name, Qt::CaseInsensitive);
}

// Joins the prefix and the clock's count: "gallery" at a count of 1500 gives "gallery1500".
QString callbackID(const char *prefix)
{
    return prefix + QString::number(Clock::instance().elapsed().count());
}

// A null result, which `send` also gives without a context, becomes an empty text before
// `Value::text` sees it.
QString textOrEmpty(const QVariant &result)
{
    return result.isNull() ? QString() : Value::text(result);
}

/// Empty for a text that is not a JSON object.
QJsonObject parseObject(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

void routeReply(const QString &, const QString &level)
{
    qCDebug(bridgeLog) << "status" << level;
    const QJsonObject reply = parseObject(level);
    const QString cbid = Value::text(reply["cbid"].toVariant());
    // An id that nobody registered gives an empty function, so events meant for other listeners
    // pass without effect.
    if (const auto callback = CallbackMgmt::get(cbid)) {
        callback(reply);
        // Comes after the call and drops only entries added with `markToDelete`; those from
        // `sendForReplies` stay for further replies.
        CallbackMgmt::remove(cbid);
    }
}

} // namespace

CommonExtension::CommonExtension()
{
    // On Windows `_context` stays null, which is the case that the checks for a context below
    // provide for.
    if (!systemIs("windows")) _context = Device::instance().createExtensionContext(EXTENSION_ID);
    qCDebug(bridgeLog) << "CommonExtension made" << (_context ? "with" : "without") << "a context";
    addEventListener(routeReply);
}

std::optional<QString> CommonExtension::getProcessorArchitecture()
{
    return askUnlessOnIos(NativeMethodName::getProcessorArchitecture, {{"abc", ""}});
}

QString CommonExtension::getDeviceID()
{
    return textOrEmpty(send(NativeMethodName::getDeviceID));
}

QString CommonExtension::helloWorld(const QString &msg)
{
    return textOrEmpty(send(NativeMethodName::helloWorld, {{"msg", msg}}));
}

void CommonExtension::helloWorldAsync(const QString &msg, Callback callback)
{
    const char *action = NativeMethodName::helloWorldAsync;
    sendForReplies(action, {{"msg", msg}}, action, std::move(callback));
}

int CommonExtension::getKeyboardHeight()
{
    return Value::integer(textOrEmpty(send(NativeMethodName::getKeyboardHeight)));
}

void CommonExtension::openAppByDefaultLauncher(const QString &filename)
{
    send(NativeMethodName::openAppByDefaultLauncher, {{"filename", filename}});
}

std::optional<QString> CommonExtension::calculateCRC32(const QString &filename)
{
    return askUnlessOnIos(NativeMethodName::calculateCRC32, {{"filename", filename}});
}

std::optional<QString> CommonExtension::shareFile(const QString &filename)
{
    const QVariant result = send(NativeMethodName::shareFile, {{"filename", filename}});
    // Only with a context does an answer that is no text count as unknown. Without one the check
    // is skipped, and the null result becomes an empty text rather than `nullopt`.
    if (_context && Value::kind(result) != Value::Kind::Text) return std::nullopt;
    return result.toString();
}

void CommonExtension::copyFileToiOSGalleryAsync(const QString &filename, const QString &album, const QString &mediatype,
                                                Callback callback)
{
    copyToGallery(NativeMethodName::copyFileToiOSGalleryAsync, filename, album, mediatype, std::move(callback));
}

void CommonExtension::copyFileToAndroidGalleryAsync(const QString &filename, const QString &album,
                                                    const QString &mediatype, Callback callback)
{
    copyToGallery(NativeMethodName::copyFileToAndroidGalleryAsync, filename, album, mediatype, std::move(callback));
}

void CommonExtension::startupWebServer(const QString &path, int port)
{
    const char *action = NativeMethodName::startupWebServer;
    // The id travels along, but no callback is stored under it, so a reply can only be noticed by
    // a listener from `addEventListener`. The same holds for `stopWebServer`.
    send(action, {{"path", path}, {"port", port}, {"cbid", callbackID(action)}});
}

void CommonExtension::stopWebServer()
{
    const char *action = NativeMethodName::stopWebServer;
    send(action, {{"cbid", callbackID(action)}});
}

QMetaObject::Connection CommonExtension::addEventListener(Listener listener)
{
    if (!_context) return {};
    // With no receiver named, the listener runs directly in the thread that emits, and stays
    // connected until it is removed or the context is destroyed.
    return QObject::connect(_context.get(), &ExtensionContext::status, std::move(listener));
}

void CommonExtension::removeEventListener(const QMetaObject::Connection &listener)
{
    QObject::disconnect(listener);
}

bool CommonExtension::dispatchEvent(const QString &code, const QString &level)
{
    if (!_context) return false;
    // `routeReply` listens here too, so a level that holds a registered `cbid` runs that callback.
    emit _context->status(code, level);
    return true;
}

bool CommonExtension::hasEventListener() const
{
    return _context && _context->hasStatusListener();
}

QVariant CommonExtension::send(const char *action, const QJsonObject &params)
{
    qCDebug(bridgeLog) << action;
    if (!_context) return {};

    // `helloWorld("hi")` sends {"action":"helloWorld","params":{"msg":"hi"}}.
    const QJsonDocument envelope(QJsonObject{{"action", action}, {"params", params}});
    const QString text = QString::fromUtf8(envelope.toJson(QJsonDocument::Compact));
    qCDebug(bridgeLog) << "sending" << text;
    return _context->call("actionController", text);
}

void CommonExtension::sendForReplies(const char *action, QJsonObject params, const char *idPrefix, Callback callback)
{
    const QString cbid = callbackID(idPrefix);
    params["cbid"] = cbid;
    // Stored before sending, because a reply may arrive while the call is still running. Without a
    // context no reply can come, and the entry, which is never marked for deletion, would stay for
    // good.
    if (_context) CallbackMgmt::add(cbid, std::move(callback), false);
    send(action, params);
}

void CommonExtension::copyToGallery(const char *action, const QString &filename, const QString &album,
                                    const QString &mediatype, Callback callback)
{
    sendForReplies(action, {{"filename", filename}, {"album", album}, {"mediatype", mediatype}}, "gallery",
                   std::move(callback));
}

std::optional<QString> CommonExtension::askUnlessOnIos(const char *action, const QJsonObject &params)
{
    // Decided before anything is sent, so on these systems the native side is not asked at all.
    if (systemIs("iphone") || systemIs("ipad")) return std::nullopt;

    const QVariant answer = send(action, params);
    qCDebug(bridgeLog) << action << "gave" << answer;
    if (Value::kind(answer) != Value::Kind::Text) return std::nullopt;
    // The answer is itself JSON: {"result":"arm"} gives "arm". A text that is no object, or an
    // object whose "result" is missing or null, gives a null variant here and so `nullopt`.
    const QVariant result = parseObject(answer.toString()).value("result").toVariant();
    if (result.isNull()) return std::nullopt;
    return Value::text(result);
}
