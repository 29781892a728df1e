#include "platform/http/NetworkHttp.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QPointer>

namespace {

/// A request body that can be read only once. Given one that it can rewind, Qt silently posts it again when the
/// server hangs up without an answer, and the server would count the same records several times.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : _unread(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return _unread.size(); }

private:
    qint64 readData(char *data, qint64 room) override
    {
        if (_unread.isEmpty()) return -1;
        const qint64 count = std::min<qint64>(room, _unread.size());
        std::copy_n(_unread.constData(), count, data);
        _unread.remove(0, count);
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

    QByteArray _unread;
};

/// What Qt may hold of a body that is handed over in pieces; beyond it, it reads no more from the server until the
/// game has taken some. Qt's network thread reads ahead of it on a busy machine: while a pack of no length came at
/// full speed with every core loaded, the game grew by 15 to 77 MB at 4 MiB, and by 6 to 7 MB at 1 MiB, which still
/// takes a pack at over 20 MB/s, far above any school's link.
constexpr qint64 PIECE_BUFFER = 1 << 20;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

/// Calls a copy, because a handler may destroy the transfer that holds it.
template <class Handler, class... Args>
void report(Handler handler, const Args &...args)
{
    if (handler) handler(args...);
}

class NetworkTransfer final : public QObject, public HttpTransfer {
public:
    /// A transfer that could not be started.
    explicit NetworkTransfer(HttpHandlers handlers) : _handlers(std::move(handlers))
    {
        QMetaObject::invokeMethod(
            this, [this] { report(_handlers.failed); }, Qt::QueuedConnection);
    }

    NetworkTransfer(HttpHandlers handlers, QNetworkReply *reply, bool followsRedirects)
        : _handlers(std::move(handlers)), _reply(reply), _followsRedirects(followsRedirects)
    {
        // Queued, so that a handler which closes the transfer does not abort the reply from inside Qt's own code.
        connect(reply, &QNetworkReply::metaDataChanged, this, &NetworkTransfer::onHeaders, Qt::QueuedConnection);
        connect(reply, &QNetworkReply::downloadProgress, this, &NetworkTransfer::onProgress, Qt::QueuedConnection);
        if (_handlers.piece) {
            reply->setReadBufferSize(PIECE_BUFFER);
            connect(reply, &QNetworkReply::readyRead, this, &NetworkTransfer::onPiece, Qt::QueuedConnection);
        }
        connect(reply, &QNetworkReply::finished, this, &NetworkTransfer::onEnd, Qt::QueuedConnection);
    }

    ~NetworkTransfer() override
    {
        if (!_reply) return;
        _reply->disconnect(this);
        _reply->abort();
        _reply->deleteLater();
    }

private:
    /// 0 until the headers have come.
    int status() const { return _reply ? _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0; }

    void onHeaders()
    {
        if (_statusReported || status() == 0 || (_followsRedirects && isRedirect(status()))) return;
        _statusReported = true;
        report(_handlers.status, status());
    }

    void onProgress(qint64 received, qint64 total)
    {
        if (_statusReported) report(_handlers.progress, received, total);
    }

    void onPiece()
    {
        // Read to its size: `readAll` grows its array by doubling, and holds up to twice the piece.
        if (_statusReported && _reply && _reply->bytesAvailable() > 0)
            report(_handlers.piece, _reply->read(_reply->bytesAvailable()));
    }

    void onEnd()
    {
        if (!_reply) return report(_handlers.failed);
        if (!_handlers.piece)
            return isWhole() ? report(_handlers.finished, _reply->readAll()) : report(_handlers.failed);
        // The last piece may still be waiting, however the transfer ended, and its handler may close the transfer.
        const QPointer<NetworkTransfer> alive(this);
        onPiece();
        if (!alive) return;
        if (isWhole()) return report(_handlers.finished, QByteArray());
        report(_handlers.failed);
    }

    /// Qt flags every status from 400 up as an error, although the body has come whole.
    bool isWhole() const
    {
        const QNetworkReply::NetworkError error = _reply->error();
        const bool brokeOff = error <= QNetworkReply::UnknownNetworkError || error == QNetworkReply::ProtocolFailure;
        return error == QNetworkReply::NoError || (status() >= 400 && !brokeOff);
    }

    HttpHandlers _handlers;
    QPointer<QNetworkReply> _reply;
    bool _followsRedirects = false;
    bool _statusReported = false;
};

QNetworkRequest toQt(const HttpRequest &request)
{
    QNetworkRequest result(request.url);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.followRedirects
                                                                      ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                      : QNetworkRequest::ManualRedirectPolicy);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // HTTP/2 forbids a header value that ends in a blank, as the empty "Bearer " does.
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A post is never repeated, so it must not meet a kept connection that has gone stale.
    result.setRawHeader("Connection", "close");
    for (auto [name, value] : request.headers)
        result.setRawHeader(name, value.replace('\r', ' ').replace('\n', ' '));
    return result;
}

QNetworkReply *post(QNetworkAccessManager &manager, QNetworkRequest request, const QByteArray &bytes)
{
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
    auto body = std::make_unique<OneShotBody>(bytes);
    QNetworkReply *reply = manager.post(request, body.get());
    body.release()->setParent(reply);
    // Qt's network thread hears of a read buffer's size only from a request that is under way, and would else read a
    // post's answer as fast as the server sends it while the game is busy drawing. A get starts at once; so must this.
    QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
    return reply;
}

QNetworkReply *start(QNetworkAccessManager &manager, const HttpRequest &request)
{
    switch (request.method) {
    case HttpRequest::Method::Head: return manager.head(toQt(request));
    case HttpRequest::Method::Post: return post(manager, toQt(request), request.body);
    case HttpRequest::Method::Get: break;
    }
    return manager.get(toQt(request));
}

} // namespace

NetworkHttp::NetworkHttp() = default;
NetworkHttp::~NetworkHttp() = default;

std::unique_ptr<HttpTransfer> NetworkHttp::send(const HttpRequest &request, HttpHandlers handlers)
{
    // Qt would as readily read a "file:" URL that a server has named.
    if (request.url.scheme() != u"http" && request.url.scheme() != u"https")
        return std::make_unique<NetworkTransfer>(std::move(handlers));
    return std::make_unique<NetworkTransfer>(std::move(handlers), start(manager(), request), request.followRedirects);
}

QNetworkAccessManager &NetworkHttp::manager()
{
    if (_manager) return *_manager;
    _manager = std::make_unique<QNetworkAccessManager>();
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        const QNetworkInformation *information = QNetworkInformation::instance();
        connect(information, &QNetworkInformation::reachabilityChanged, this, &Http::networkChanged);
        connect(information, &QNetworkInformation::transportMediumChanged, this, &Http::networkChanged);
    }
    return *_manager;
}
