#include "platform/http/NetworkHttp.h"

#include "platform/http/CurlLoop.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkInformation>
#include <QPointer>
#include <QTimer>

namespace {

/// What one transfer may read in one turn of the loop before it waits for the next: the game takes each piece as it
/// comes, so this bounds how long a flood holds the loop rather than what piles up. 1 MiB a turn still takes a pack at
/// tens of MB/s on a busy machine, far above any school's link.
constexpr qint64 READ_PER_TURN = 1 << 20;
/// The most that curl reads from a socket at once; it hands it over in pieces of at most 16 KiB.
constexpr long READ_AT_ONCE = 256 << 10;
/// The status lines and headers of an answer, its interim answers' and its trailer, each together: no server sends
/// more.
constexpr qint64 LONGEST_HEAD = 64 << 10;
constexpr long MOST_REDIRECTS = 10;
/// Progress is reported at most this often, besides once after the status and once at the end.
constexpr qint64 PROGRESS_PERIOD_MS = 100;

bool isRedirect(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// Calls a copy, because a handler may destroy the transfer that holds it.
template <class Handler, class... Args>
void report(Handler handler, const Args &...args)
{
    if (handler) handler(args...);
}

/// The request's own headers as curl takes them, and none of curl's that the game does not send: every request has a
/// connection of its own, so that a post is never repeated on a kept connection that has gone stale.
curl_slist *headersOf(const HttpRequest &request)
{
    curl_slist *list = nullptr;
    bool typed = false;
    for (auto [name, value] : request.headers) {
        typed = typed || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        value.replace('\r', ' ').replace('\n', ' ');
        // curl drops a header that has nothing after its colon, and sends one written with a semicolon empty.
        list = curl().slist_append(list, (name + (value.isEmpty() ? ";" : ": " + value)).constData());
    }
    QByteArrayList removed{"Expect:", "Proxy-Connection:"};
    if (!typed) removed << "Content-Type:";
    for (const QByteArray &header : removed)
        list = curl().slist_append(list, header.constData());
    return curl().slist_append(list, "Connection: close");
}

/// One request and its answer, which curl hands over as it reads it.
class CurlTransfer final : public CurlLoop::Transfer {
public:
    CurlTransfer(HttpRequest request, HttpHandlers handlers, const QByteArray &trusted)
        : _request(std::move(request)), _handlers(std::move(handlers)),
          _headers(headersOf(_request), curl().slist_free_all)
    {
        CURL *handle = easy();
        const QByteArray url = _request.url.toEncoded();
        const bool secure = _request.url.scheme() == u"https";
        curl().easy_setopt(handle, CURLOPT_URL, url.constData());
        curl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // Never from https to http.
        curl().easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl().easy_setopt(handle, CURLOPT_FOLLOWLOCATION, long(_request.followRedirects));
        curl().easy_setopt(handle, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        curl().easy_setopt(handle, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        curl().easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
        curl().easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
        curl().easy_setopt(handle, CURLOPT_HTTPHEADER, _headers.get());
        curl().easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        curl().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // A name lookup that does not answer is left to itself, never waited for.
        curl().easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl().easy_setopt(handle, CURLOPT_BUFFERSIZE, READ_AT_ONCE);
        curl().easy_setopt(handle, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
        curl().easy_setopt(handle, CURLOPT_HEADERDATA, this);
        curl().easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
        curl().easy_setopt(handle, CURLOPT_WRITEDATA, this);
        if (!trusted.isEmpty()) {
            curl_blob blob{const_cast<char *>(trusted.constData()), size_t(trusted.size()), CURL_BLOB_COPY};
            curl().easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
        }
        switch (_request.method) {
        case HttpRequest::Method::Head: curl().easy_setopt(handle, CURLOPT_NOBODY, 1L); break;
        case HttpRequest::Method::Post:
            curl().easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(_request.body.size()));
            curl().easy_setopt(handle, CURLOPT_POSTFIELDS, _request.body.constData());
            break;
        case HttpRequest::Method::Get: curl().easy_setopt(handle, CURLOPT_HTTPGET, 1L); break;
        }
    }

    void setLoop(CurlLoop &loop) { _loop = &loop; }

    /// Nothing more is reported.
    void close()
    {
        _handlers = {};
        if (_loop) _loop->drop(*this);
    }

private:
    static size_t onHeader(char *bytes, size_t, size_t size, void *self)
    {
        return static_cast<CurlTransfer *>(self)->takeHeader(QByteArrayView(bytes, qsizetype(size))) ? size : 0;
    }

    static size_t onBody(char *bytes, size_t, size_t size, void *self)
    {
        // Not copied: a download's pieces go straight to the disk.
        return static_cast<CurlTransfer *>(self)->takeBody(QByteArray::fromRawData(bytes, qsizetype(size))) ? size : 0;
    }

    /// False stops the transfer.
    bool takeHeader(QByteArrayView line)
    {
        _headBytes += line.size();
        if (dropped() || _headBytes > LONGEST_HEAD) return false;
        if (_statusReported || !(line == "\r\n" || line == "\n")) return true;

        long status = 0;
        curl().easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
        // An interim answer, such as 100 Continue, is followed by the real one, within the same bound.
        if (status < 200) return true;
        // curl goes on to the next place, and the redirect's body is not the game's.
        if (_request.followRedirects && isRedirect(status) && hasLocation()) {
            _headBytes = 0;
            return true;
        }
        _statusReported = true;
        _headBytes = 0;
        curl().easy_getinfo(easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &_length);
        _sinceProgress.start();
        report(_handlers.status, int(status));
        if (_request.method != HttpRequest::Method::Head) report(_handlers.progress, qint64(0), qint64(_length));
        return !dropped();
    }

    bool hasLocation() const
    {
        curl_header *location = nullptr;
        return curl().easy_header(easy(), "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK &&
               *location->value != '\0';
    }

    bool takeBody(const QByteArray &piece)
    {
        if (dropped()) return false;
        _received += piece.size();
        if (_handlers.piece)
            report(_handlers.piece, piece);
        else
            _body += piece;
        if (!dropped() && _sinceProgress.elapsed() >= PROGRESS_PERIOD_MS) {
            _sinceProgress.restart();
            report(_handlers.progress, _received, qint64(_length));
        }
        if (dropped()) return false;
        _loop->countRead(*this, piece.size(), READ_PER_TURN);
        return true;
    }

    void ended(CURLcode result) override
    {
        if (result != CURLE_OK || !_statusReported) return report(_handlers.failed);
        const HttpHandlers handlers = std::exchange(_handlers, {});
        const bool headOnly = _request.method == HttpRequest::Method::Head;
        if (!headOnly) report(handlers.progress, _received, _length >= 0 ? qint64(_length) : _received);
        if (!dropped()) report(handlers.finished, std::exchange(_body, {}));
    }

    HttpRequest _request;
    HttpHandlers _handlers;
    std::unique_ptr<curl_slist, void (*)(curl_slist *)> _headers;
    QPointer<CurlLoop> _loop;

    qint64 _headBytes = 0;
    bool _statusReported = false;
    /// As the headers give it, or -1.
    curl_off_t _length = -1;
    qint64 _received = 0;
    /// Kept only when the body is not handed over in pieces.
    QByteArray _body;
    QElapsedTimer _sinceProgress;
};

/// What the caller holds of a transfer.
class TransferHandle final : public HttpTransfer {
public:
    explicit TransferHandle(std::shared_ptr<CurlTransfer> transfer) : _transfer(std::move(transfer)) {}
    ~TransferHandle() override { _transfer->close(); }
    TransferHandle(const TransferHandle &) = delete;
    TransferHandle &operator=(const TransferHandle &) = delete;

private:
    std::shared_ptr<CurlTransfer> _transfer;
};

/// A request on a device without libcurl, which fails on the loop's next turn.
class Unsent final : public HttpTransfer {
public:
    explicit Unsent(std::function<void()> failed)
    {
        QTimer::singleShot(0, &_reports, [failed = std::move(failed)] { report(failed); });
    }

private:
    /// Takes the report with it.
    QObject _reports;
};

} // namespace

NetworkHttp::NetworkHttp() = default;
NetworkHttp::~NetworkHttp() = default;

std::unique_ptr<HttpTransfer> NetworkHttp::send(const HttpRequest &request, HttpHandlers handlers)
{
    watchNetwork();
    if (!CurlLibrary::load()) return std::make_unique<Unsent>(std::move(handlers.failed));
    if (!_loop) _loop = std::make_unique<CurlLoop>();
    auto transfer = std::make_shared<CurlTransfer>(request, std::move(handlers), _trusted);
    transfer->setLoop(*_loop);
    _loop->add(transfer);
    return std::make_unique<TransferHandle>(std::move(transfer));
}

void NetworkHttp::trustAlso(const QByteArray &certificates)
{
    // curl takes certificates from memory in place of the system's, never beside them.
    if (_trusted.isEmpty() && CurlLibrary::load()) {
        const std::unique_ptr<CURL, void (*)(CURL *)> easy(curl().easy_init(), curl().easy_cleanup);
        const char *system = nullptr;
        curl().easy_getinfo(easy.get(), CURLINFO_CAINFO, &system);
        QFile bundle(QString::fromLocal8Bit(system));
        if (system && bundle.open(QIODevice::ReadOnly)) _trusted = bundle.readAll() + '\n';
    }
    _trusted += certificates;
}

void NetworkHttp::watchNetwork()
{
    if (std::exchange(_watching, true)) return;
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) return;
    const QNetworkInformation *information = QNetworkInformation::instance();
    connect(information, &QNetworkInformation::reachabilityChanged, this, &Http::networkChanged);
    connect(information, &QNetworkInformation::transportMediumChanged, this, &Http::networkChanged);
}
