/*
 * Answers HTTP requests inside the process, with the timing and the failures that a test has
 * chosen. A request is logged under its command, meets at most one fault and, if that fault lets
 * it through, reaches the responder at once. A Transfer then plays the reply out step by step on
 * one timer: status, pieces, end. It copies the link when it is made, so a later setLink() touches
 * new requests only. It also holds a copy of a shared mark until it ends, and the number of copies
 * gives the count of open transfers.
 */
#include "support/FakeNetwork.h"

#include "platform/clock/Timer.h"

#include <QJsonDocument>
#include <QPointer>

#include <algorithm>

namespace {

QMap<QString, QString> decodeForm(QByteArray encoded)
{
    QMap<QString, QString> form;
    // Plus signs become spaces before the percent decoding, so an encoded plus survives: a=1%2B2+3
    // gives "1+2 3". A pair without a name or an equals sign is dropped, and a repeated name keeps
    // its last value.
    for (const QByteArray &pair : encoded.replace('+', ' ').split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            form[QUrl::fromPercentEncoding(pair.left(equals))] = QUrl::fromPercentEncoding(pair.mid(equals + 1));
    }
    return form;
}

QString commandOf(const SentRequest &request)
{
    static const QStringList plainResources{"Login", "Auth", "UsageTime", "UsageHistory"};
    static const QMap<QString, QString> taskCommands{{"getWeekTable", "WeekTable-GET"},
                                                     {"login", "DailyLogin-POST"},
                                                     {"updateWeekTask", "UpdateWeekTask-POST"},
                                                     {"finishWeekTask", "FinishWeekly-POST"}};
    const QString resource = request.url.fileName();
    const QString type = request.form.value("type");
    // Tested before the resource, so a HEAD is a probe whatever it asks about.
    if (request.method == HttpRequest::Method::Head) return SentRequest::PROBE;
    if (resource == "UsageRecord") return type + (request.method == HttpRequest::Method::Post ? "-POST" : "-GET");
    // A type that is not in the table leaves the plain resource name, "Task", as the command.
    if (resource == "Task") return taskCommands.value(type, resource);
    return plainResources.contains(resource) ? resource : SentRequest::DOWNLOAD;
}

SentRequest describe(const HttpRequest &request)
{
    const bool isPost = request.method == HttpRequest::Method::Post;
    const QByteArray variables = isPost ? request.body : request.url.query(QUrl::FullyEncoded).toLatin1();
    SentRequest sent{request, Clock::instance().elapsed(), decodeForm(variables), {}};
    // Filled in last, because commandOf() reads the form decoded above.
    sent.command = commandOf(sent);
    return sent;
}

/// A handler may destroy its transfer, so it is called through a copy, and last.
template <class Handler, class... Arguments>
void report(Handler handler, Arguments... arguments)
{
    if (handler) handler(arguments...);
}

} // namespace

QByteArrayList SentRequest::headerValues(const QByteArray &name) const
{
    QByteArrayList values;
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) values << value;
    return values;
}

Reply Reply::json(const QJsonObject &answer)
{
    return {.body = QJsonDocument(answer).toJson(QJsonDocument::Compact)};
}

Fault Fault::code(const QString &code, QJsonObject fields)
{
    fields["resp_code"] = code;
    return {.reply = Reply::json(fields)};
}

Fault Fault::htmlPage(int status)
{
    return body("<html><body><h1>" + QByteArray::number(status) + "</h1></body></html>", status);
}

/// Plays one reply out to its handlers.
class FakeNetwork::Transfer final : public QObject, public HttpTransfer {
public:
    Transfer(FakeNetwork &network, HttpHandlers handlers, Reply reply, const Fault &fault)
        : _handlers(std::move(handlers)), _reply(std::move(reply)), _delivery(fault.delivery), _link(network._link),
          _openMark(network._openMark)
    {
        // A fault can take the length away but cannot give it to a link that hides it.
        _link.announcesLength &= !fault.hidesLength;
        connect(&network, &Http::networkChanged, this, [this, &network] {
            // A transfer without its mark has already ended and has nothing to break. A silent or
            // stalled one still has its mark, so a cut makes it fail at last.
            if (network._isCut && _openMark) _timer.start(0ms, [this] { breakOff(); });
        });
        if (_delivery != Fault::Delivery::Silence) _timer.start(_link.latency + fault.delay, [this] { begin(); });
    }

private:
    void begin()
    {
        if (_delivery == Fault::Delivery::Refused) return breakOff();
        _lastProgress = Clock::instance().elapsed();
        _statusGiven = true;
        // The next step is set up before the handler is called, since the handler may destroy this
        // transfer.
        scheduleNext();
        report(_handlers.status, _reply.status);
    }

    // A stalled or cut body stops at half its size, rounded down: 101 bytes deliver 50.
    qint64 deliverable() const { return _reply.body.size() / (_delivery == Fault::Delivery::Whole ? 1 : 2); }

    void scheduleNext()
    {
        // An empty body goes straight to its end. A stalled body matches no branch once its half
        // has arrived, so no timer is started and the transfer stays open.
        if (_received < deliverable())
            _timer.start(_link.pieceTime, [this] { deliverPiece(); });
        else if (_delivery == Fault::Delivery::Whole)
            _timer.start(0ms, [this] { finish(); });
        else if (_delivery == Fault::Delivery::CutBody)
            _timer.start(0ms, [this] { breakOff(); });
    }

    void deliverPiece()
    {
        const qint64 total = _reply.body.size();
        // The piece size is the full size divided by the pieces, rounded up: 10 bytes in 4 pieces
        // go as 3, 3, 3 and 1. Cut to 5 bytes, the same body goes as 3 and 2. The count must move
        // on before scheduleNext() reads it.
        const qint64 from =
            std::exchange(_received, std::min(deliverable(), _received + (total + _link.pieces - 1) / _link.pieces));
        scheduleNext();
        // Either handler may close the transfer.
        const QPointer<Transfer> alive(this);
        report(_handlers.piece, _reply.body.mid(from, _received - from));
        const Millis now = Clock::instance().elapsed();
        if (alive && now - _lastProgress >= _link.progressPeriod) {
            _lastProgress = now;
            reportProgress();
        }
    }

    void reportProgress() { report(_handlers.progress, _received, _link.announcesLength ? _reply.body.size() : -1); }

    void finish()
    {
        // Dropped before any handler runs, so that openTransfers() no longer counts this transfer
        // then, and a cut made by a handler does not break it as well.
        _openMark.reset();
        const QPointer<Transfer> alive(this);
        if (_link.progressPeriod > 0ms) reportProgress();
        // With a piece handler the body has already been handed over, so the end brings none.
        if (alive) report(_handlers.finished, _handlers.piece ? QByteArray() : _reply.body);
    }

    void breakOff()
    {
        _openMark.reset();
        const QPointer<Transfer> alive(this);
        // Before the status there is no progress to tell of, so a refused connection only fails.
        if (_link.progressPeriod > 0ms && _statusGiven) reportProgress();
        if (alive) report(_handlers.failed);
    }

    HttpHandlers _handlers;
    Reply _reply;
    Fault::Delivery _delivery;
    Link _link;
    std::shared_ptr<bool> _openMark;
    qint64 _received = 0;
    Millis _lastProgress = 0ms;
    bool _statusGiven = false;
    Timer _timer;
};

std::unique_ptr<HttpTransfer> FakeNetwork::send(const HttpRequest &request, HttpHandlers handlers)
{
    const SentRequest sent = describe(request);
    _requests << sent;

    // While the network is cut, planned faults are not used up and the hook is not asked.
    const Fault fault = _isCut ? Fault::refusal() : takeFault(sent);
    // The responder runs even if its answer will be lost, so what it changes on the server stays
    // changed. If it is kept out, the 404 page stands in until a fault's own reply replaces it.
    Reply reply = fault.serverActs && _responder ? _responder(sent) : *Fault::htmlPage(404).reply;
    if (fault.reply) reply = *fault.reply;
    // An HTTP answer to HEAD carries no body, so only the status is left.
    if (request.method == HttpRequest::Method::Head) reply.body.clear();
    return std::make_unique<Transfer>(*this, std::move(handlers), std::move(reply), fault);
}

Fault FakeNetwork::takeFault(const SentRequest &request)
{
    for (PlannedFault &planned : _plannedFaults) {
        // A spent fault stays in the list and is passed over, which lets a later one that matches
        // take its turn.
        if (planned.times == 0 || !planned.matches(request)) continue;
        --planned.times;
        return planned.fault;
    }
    // A Fault keeps the request from the server by default, so the untroubled case has to say
    // otherwise.
    const Fault none{.serverActs = true};
    return _faultHook ? _faultHook(request).value_or(none) : none;
}

void FakeNetwork::cut()
{
    // Set before the signal, because the open transfers read it when they hear of the change.
    _isCut = true;
    emit networkChanged();
}

void FakeNetwork::restore()
{
    _isCut = false;
    emit networkChanged();
}

void FakeNetwork::failNext(const Fault &fault, int times)
{
    failIf([](const SentRequest &) { return true; }, fault, times);
}

void FakeNetwork::fail(const QString &command, const Fault &fault, int times)
{
    failIf([command](const SentRequest &request) { return request.command == command; }, fault, times);
}

void FakeNetwork::failIf(Predicate matches, const Fault &fault, int times)
{
    _plannedFaults.push_back({std::move(matches), fault, times});
}

void FakeNetwork::heal()
{
    _plannedFaults.clear();
    _faultHook = nullptr;
}

QList<SentRequest> FakeNetwork::requests(const QString &command) const
{
    QList<SentRequest> matching = _requests;
    matching.removeIf([&](const SentRequest &request) { return request.command != command; });
    return matching;
}

QStringList FakeNetwork::commands() const
{
    QStringList commands;
    for (const SentRequest &request : _requests)
        commands << request.command;
    return commands;
}
