/*
 * Works through a queue of requests, with one in flight at a time. A timer moves the front request
 * into _inFlight, run() sends it, and the transfer's events or the _wait timer lead to finish(),
 * which calls back and schedules the next check. Silence before the status leads to a resend; once
 * a status has come, the request is not sent again by itself. A refused token or a failed answer
 * leaves the queue standing until addQueue() sets it going.
 */
#include "lexorin/webservice/RESTfulService.h"

#include "lexorin/webservice/Wire.h"

namespace {

constexpr Millis PACING = 1s;
constexpr Millis PATIENCE = 6s;
constexpr int MAX_RESENDS = 2;

/// The server answers in JSON under some error statuses too.
bool carriesAnswer(int status)
{
    return status == 200 || status == 0 || status == 401 || status == 404 || status == 500;
}

} // namespace

void RESTfulService::addQueue(RestRequest request, bool isUnshift)
{
    _queue.insert(isUnshift ? _queue.begin() : _queue.end(), std::move(request));
    // With a request in flight, finish() sees to the next check; with a check pending, restarting
    // it would put off what already waits.
    if (!_inFlight && !_queueCheck.isActive()) scheduleCheck();
}

void RESTfulService::clear()
{
    stopURLLoaderProcess();
    _inFlight.reset();
    _queue.clear();
    _queueCheck.stop();
}

void RESTfulService::scheduleCheck()
{
    _queueCheck.start(PACING, [this] { checkQueue(); });
}

void RESTfulService::checkQueue()
{
    if (_queue.empty()) return;
    _inFlight = std::move(_queue.front());
    _queue.pop_front();
    // Set once per dispatch, so the resends carry the same time and differ in their try count,
    // which runs from 0 to 2.
    _dispatchTime = Clock::instance().now().toMSecsSinceEpoch();
    _tryCount = 0;
    run();
}

void RESTfulService::run()
{
    const RestAttempt attempt{_inFlight->credentials, _inFlight->data, _token, _dispatchTime, _tryCount};
    _body.clear();
    _transfer = Http::instance().send(buildHttpRequest(_inFlight->command, _identity, attempt),
                                      {.status = [this](int status) { httpStatusHandler(status); },
                                       .progress = [this](qint64, qint64 total) { onProgress(total); },
                                       .finished = [this](const QByteArray &) { loaderCompleteHandler(); },
                                       .failed = [this] { finish(RestStatus::StatusError); },
                                       .piece = [this](const QByteArray &piece) { onPiece(piece); }});
    _wait.start(PATIENCE, [this] { triggerPingTimeoutHandler(); });
}

void RESTfulService::httpStatusHandler(int status)
{
    if (!carriesAnswer(status)) return finish(RestStatus::StatusError);
    // Replaces the wait for the status. The pieces do not restart it, so the whole body has 6
    // seconds from here.
    _wait.start(PATIENCE, [this] { finish(RestStatus::Timeout); });
}

void RESTfulService::onProgress(qint64 total)
{
    // An announced length is believed, so that nothing more is read of an answer that would be too large.
    if (total > LARGEST_ANSWER) finish(RestStatus::StatusError);
}

void RESTfulService::onPiece(const QByteArray &piece)
{
    // Tested before the piece is added, so _body does not grow beyond the limit even when no
    // length was announced.
    if (_body.size() + piece.size() > LARGEST_ANSWER) return finish(RestStatus::StatusError);
    _body += piece;
}

void RESTfulService::triggerPingTimeoutHandler()
{
    // With a silent server the attempts go out at about 0, 7 and 14 seconds, each with 6 seconds
    // of patience and 1 second of pause, and the request times out at about 20.
    if (_tryCount == MAX_RESENDS) return finish(RestStatus::Timeout);
    stopURLLoaderProcess();
    ++_tryCount;
    _wait.start(PACING, [this] { run(); });
}

void RESTfulService::loaderCompleteHandler()
{
    const auto answer = ServerAnswer::parse(std::exchange(_body, {}));
    if (!answer) return finish(RestStatus::StatusError);
    if (answer->code == ResultCode::TokenRejected) {
        // A copy, because finish() still needs the callback of the request in flight. At the end
        // of the queue it leaves room for a sign-in put in front.
        _queue.push_back(*_inFlight);
        return finish(RestStatus::NoToken, *answer);
    }
    if (answer->code == ResultCode::Ok && signsIn(_inFlight->command)) {
        const QString token = Wire::text(answer->fields["token"], Wire::Longest::TOKEN);
        // The limit is applied to the UTF-8 bytes, which can outnumber the characters. A longer
        // token is replaced by an empty one, not cut.
        _token = token.toUtf8().size() <= Wire::Longest::TOKEN ? token : QString();
    }
    finish(RestStatus::Complete, *answer);
}

void RESTfulService::finish(RestStatus status, const ServerAnswer &answer)
{
    stopURLLoaderProcess();
    // The request is taken out and the next check arranged before the call, because the callback
    // may queue, clear or destroy this client. Nothing here touches a member after it.
    const RestCallback callBack = std::exchange(_inFlight, std::nullopt)->callBack;
    if (status != RestStatus::NoToken && answer.code != ResultCode::Failed) scheduleCheck();
    callBack(status, answer);
}

void RESTfulService::stopURLLoaderProcess()
{
    _wait.stop();
    _transfer.reset();
    _body = QByteArray();
}
