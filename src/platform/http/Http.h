#pragma once

#include "common/utils/Service.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

struct HttpRequest {
    enum class Method { Get, Head, Post };

    Method method = Method::Get;
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool followRedirects = false;
};

/// What a transfer reports, always from the event loop and never from inside `Http::send`. Any may be left empty.
/// A transfer ends with `finished` or `failed`; a silent server gives neither, so callers keep their own timers.
struct HttpHandlers {
    std::function<void(int status)> status;
    /// `total` is negative while the server has announced no length. It is reported after the status, at most every
    /// 100 ms while the body comes and at its end, so `received` may lag far behind what `piece` has handed over when
    /// a burst is followed by silence.
    std::function<void(qint64 received, qint64 total)> progress;
    /// The whole body has arrived, whatever the status was; empty when `piece` has taken it.
    std::function<void(const QByteArray &body)> finished;
    /// The connection could not be made or broke off.
    std::function<void()> failed;
    /// When set, the body is handed over in pieces as they arrive, after the status, and nothing of it is kept. The
    /// pieces count every byte that has arrived, also of a transfer that then fails. A piece's bytes last only as long
    /// as the call: what is kept of them is copied, as appending them to another array does.
    std::function<void(const QByteArray &piece)> piece = {};
};

/// A request under way. Destroying it, which its own handlers may do, closes it: nothing more is reported.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
};

/// The device's way to the network.
class Http : public QObject, public Service<Http> {
    Q_OBJECT
public:
    [[nodiscard]] virtual std::unique_ptr<HttpTransfer> send(const HttpRequest &request, HttpHandlers handlers) = 0;

signals:
    /// The device joined, left or changed a network.
    void networkChanged();
};
