#include "platform/http/NetworkHttp.h"

#include <QElapsedTimer>
#include <QNetworkInformation>
#include <QPointer>
#include <QSslSocket>

namespace {

/// What a socket may hold of an answer that the game has not taken yet. Beyond it, it reads no more from the network
/// until the game has taken some, and the server has to wait, however the answer comes: with a length, without one or
/// in chunks. 1 MiB still takes a pack at over 20 MB/s on a busy machine, far above any school's link.
constexpr qint64 READ_BUFFER = 1 << 20;
/// The status line and headers of an answer, and a chunk's size line or trailer, together: no server sends more.
constexpr qsizetype LONGEST_HEAD = 64 << 10;
constexpr int MOST_REDIRECTS = 10;
/// Progress is reported at most this often, besides once after the status and once at the end.
constexpr qint64 PROGRESS_PERIOD_MS = 100;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isWeb(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

bool isSecure(const QUrl &url)
{
    return url.scheme() == u"https";
}

/// Calls a copy, because a handler may destroy the transfer that holds it.
template <class Handler, class... Args>
void report(Handler handler, const Args &...args)
{
    if (handler) handler(args...);
}

QByteArray methodOf(HttpRequest::Method method)
{
    switch (method) {
    case HttpRequest::Method::Head: return "HEAD";
    case HttpRequest::Method::Post: return "POST";
    case HttpRequest::Method::Get: break;
    }
    return "GET";
}

/// The request line and headers. Every request has a connection of its own: a post is never repeated, so it must not
/// meet a kept connection that has gone stale.
QByteArray headOf(const HttpRequest &request)
{
    const QUrl &url = request.url;
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) target = "/";
    if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':')) host = '[' + host + ']';
    const int defaultPort = isSecure(url) ? 443 : 80;
    if (url.port(defaultPort) != defaultPort) host += ':' + QByteArray::number(url.port());

    QByteArray head = methodOf(request.method) + ' ' + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (auto [name, value] : request.headers)
        head += name + ": " + value.replace('\r', ' ').replace('\n', ' ') + "\r\n";
    head += "Connection: close\r\n";
    if (request.method == HttpRequest::Method::Post)
        head += "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n";
    return head + "\r\n";
}

struct LaterDeleter {
    void operator()(QObject *object) const { object->deleteLater(); }
};

/// One request and its answer, read no faster than the game takes it.
class SocketTransfer final : public QObject, public HttpTransfer {
public:
    SocketTransfer(HttpRequest request, HttpHandlers handlers)
        : _request(std::move(request)), _handlers(std::move(handlers))
    {
        if (isWeb(_request.url)) {
            connectToServer();
            return;
        }
        // Reported from the loop, never from inside `send`.
        QMetaObject::invokeMethod(
            this, [this] { report(_handlers.failed); }, Qt::QueuedConnection);
    }

    ~SocketTransfer() override { dropSocket(); }

private:
    enum class Part { Head, Length, ChunkSize, Chunk, ChunkEnd, Trailer, UntilClose, Done };

    void connectToServer()
    {
        dropSocket();
        const QUrl &url = _request.url;
        const bool secure = isSecure(url);
        _socket.reset(secure ? new QSslSocket : new QTcpSocket);
        _socket->setReadBufferSize(READ_BUFFER);
        connect(_socket.get(), &QIODevice::readyRead, this, &SocketTransfer::onReadable);
        connect(_socket.get(), &QAbstractSocket::disconnected, this, &SocketTransfer::onClosed);
        connect(_socket.get(), &QAbstractSocket::errorOccurred, this, &SocketTransfer::onError);
        const auto port = quint16(url.port(secure ? 443 : 80));
        if (secure)
            static_cast<QSslSocket &>(*_socket).connectToHostEncrypted(url.host(), port);
        else
            _socket->connectToHost(url.host(), port);
        // Held by the socket until it is connected, and encrypted where it must be.
        _socket->write(headOf(_request) +
                       (_request.method == HttpRequest::Method::Post ? _request.body : QByteArray()));

        _part = Part::Head;
        _headBytes = 0;
        _status = 0;
        _length = -1;
        _chunked = false;
        _location.clear();
    }

    void dropSocket()
    {
        if (!_socket) return;
        _socket->disconnect(this);
        _socket->abort();
        _socket.reset();
    }

    void onReadable()
    {
        const QPointer<SocketTransfer> alive(this);
        while (alive && _socket && readSome()) {
        }
    }

    /// Takes what it can of the next part of the answer; false while it waits for more, and once it has ended.
    bool readSome()
    {
        switch (_part) {
        case Part::Head: return readHeadLine();
        case Part::ChunkSize: return readChunkSize();
        case Part::ChunkEnd: return readChunkEnd();
        case Part::Trailer: return readTrailer();
        case Part::Length:
        case Part::Chunk:
        case Part::UntilClose: return readBody();
        case Part::Done: break;
        }
        return false;
    }

    /// A line without its end, once it has come whole. A line that would pass the bound fails the transfer.
    std::optional<QByteArray> readLine()
    {
        if (!_socket->canReadLine()) {
            if (_socket->bytesAvailable() > LONGEST_HEAD - _headBytes) fail();
            return std::nullopt;
        }
        QByteArray line = _socket->readLine(LONGEST_HEAD - _headBytes + 1);
        _headBytes += line.size();
        if (!line.endsWith('\n')) {
            fail();
            return std::nullopt;
        }
        line.chop(line.endsWith("\r\n") ? 2 : 1);
        return line;
    }

    bool readHeadLine()
    {
        const auto line = readLine();
        if (!line) return false;
        if (_status == 0) {
            bool isStatus = false;
            _status = line->mid(9, 3).toInt(&isStatus);
            if (!line->startsWith("HTTP/1.") || !isStatus || _status < 100) return fail();
            return true;
        }
        if (!line->isEmpty()) return readHeader(*line);
        // An interim answer, such as 100 Continue, is followed by the real one.
        if (_status < 200) {
            _status = 0;
            return true;
        }
        return beginBody();
    }

    bool readHeader(const QByteArray &line)
    {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) return fail();
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool isLength = false;
            const qint64 length = value.toLongLong(&isLength);
            if (!isLength || length < 0 || (_length >= 0 && length != _length)) return fail();
            _length = length;
        } else if (name == "transfer-encoding") {
            _chunked = value.toLower().endsWith("chunked");
        } else if (name == "location") {
            _location = value;
        }
        return true;
    }

    bool beginBody()
    {
        if (_request.followRedirects && isRedirect(_status) && !_location.isEmpty()) return redirect();
        const QPointer<SocketTransfer> alive(this);
        report(_handlers.status, _status);
        if (!alive) return false;
        const bool bodiless = _request.method == HttpRequest::Method::Head || _status == 204 || _status == 304;
        if (bodiless || (!_chunked && _length == 0)) return finish();
        _part = _chunked ? Part::ChunkSize : _length > 0 ? Part::Length : Part::UntilClose;
        _left = _length;
        _received = 0;
        _body.clear();
        _sinceProgress.start();
        report(_handlers.progress, qint64(0), _chunked ? -1 : _length);
        return alive;
    }

    bool redirect()
    {
        const QUrl target = _request.url.resolved(QUrl::fromEncoded(_location));
        // Never from https to http.
        if (++_redirects > MOST_REDIRECTS || !isWeb(target) || (isSecure(_request.url) && !isSecure(target)))
            return fail();
        if (_status == 303 || (_status <= 302 && _request.method == HttpRequest::Method::Post)) {
            _request.method = HttpRequest::Method::Get;
            _request.body.clear();
        }
        _request.url = target;
        connectToServer();
        return false;
    }

    bool readChunkSize()
    {
        const auto line = readLine();
        if (!line) return false;
        bool isSize = false;
        // Extensions after a ";" are not ours to read.
        const qint64 size = line->split(';').constFirst().trimmed().toLongLong(&isSize, 16);
        if (!isSize || size < 0) return fail();
        _part = size == 0 ? Part::Trailer : Part::Chunk;
        _left = size;
        return true;
    }

    bool readChunkEnd()
    {
        const auto line = readLine();
        if (!line) return false;
        if (!line->isEmpty()) return fail();
        _part = Part::ChunkSize;
        _headBytes = 0;
        return true;
    }

    bool readTrailer()
    {
        const auto line = readLine();
        if (!line) return false;
        return line->isEmpty() ? finish() : true;
    }

    bool readBody()
    {
        const qint64 room =
            _part == Part::UntilClose ? _socket->bytesAvailable() : std::min(_socket->bytesAvailable(), _left);
        if (room <= 0) return false;
        const QByteArray piece = _socket->read(room);
        _received += piece.size();
        if (_part != Part::UntilClose) _left -= piece.size();
        const QPointer<SocketTransfer> alive(this);
        if (_handlers.piece)
            report(_handlers.piece, piece);
        else
            _body += piece;
        if (alive && _sinceProgress.elapsed() >= PROGRESS_PERIOD_MS) {
            _sinceProgress.restart();
            report(_handlers.progress, _received, _chunked ? -1 : _length);
        }
        if (!alive || _left > 0 || _part == Part::UntilClose) return alive;
        if (_part == Part::Length) return finish();
        _part = Part::ChunkEnd;
        _headBytes = 0;
        return true;
    }

    void onClosed()
    {
        const QPointer<SocketTransfer> alive(this);
        // What the socket still holds comes first.
        onReadable();
        if (!alive || _part == Part::Done) return;
        if (_part == Part::UntilClose) {
            finish();
        } else {
            fail();
        }
    }

    void onError(QAbstractSocket::SocketError error)
    {
        if (error == QAbstractSocket::RemoteHostClosedError) return onClosed();
        const QPointer<SocketTransfer> alive(this);
        if (_socket && _socket->isOpen()) onReadable();
        if (alive && _part != Part::Done) fail();
    }

    bool finish()
    {
        _part = Part::Done;
        dropSocket();
        const QPointer<SocketTransfer> alive(this);
        report(_handlers.progress, _received, _length >= 0 ? _length : _received);
        if (alive) report(_handlers.finished, std::exchange(_body, {}));
        return false;
    }

    bool fail()
    {
        _part = Part::Done;
        dropSocket();
        report(_handlers.failed);
        return false;
    }

    HttpRequest _request;
    HttpHandlers _handlers;
    std::unique_ptr<QTcpSocket, LaterDeleter> _socket;
    int _redirects = 0;

    Part _part = Part::Head;
    qsizetype _headBytes = 0;
    int _status = 0;
    /// As the headers give it, or -1.
    qint64 _length = -1;
    bool _chunked = false;
    QByteArray _location;
    /// Still to come of the body, or of the current chunk.
    qint64 _left = 0;
    qint64 _received = 0;
    /// Kept only when the body is not handed over in pieces.
    QByteArray _body;
    QElapsedTimer _sinceProgress;
};

} // namespace

NetworkHttp::NetworkHttp() = default;
NetworkHttp::~NetworkHttp() = default;

std::unique_ptr<HttpTransfer> NetworkHttp::send(const HttpRequest &request, HttpHandlers handlers)
{
    watchNetwork();
    return std::make_unique<SocketTransfer>(request, std::move(handlers));
}

void NetworkHttp::watchNetwork()
{
    if (std::exchange(_watching, true)) return;
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) return;
    const QNetworkInformation *information = QNetworkInformation::instance();
    connect(information, &QNetworkInformation::reachabilityChanged, this, &Http::networkChanged);
    connect(information, &QNetworkInformation::transportMediumChanged, this, &Http::networkChanged);
}
