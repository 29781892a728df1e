#pragma once

#include "lexorin/webservice/RestCommand.h"
#include "lexorin/webservice/ServerAnswer.h"
#include "platform/clock/Timer.h"

#include <deque>

enum class RestStatus {
    /// An answer came; its code says what it means.
    Complete,
    /// The token was refused. The request waits at the end of the queue.
    NoToken,
    /// The transfer failed, or its status or body was not the API's, or its body was larger than any answer is.
    StatusError,
    /// No status after three attempts, or no body after the status.
    Timeout,
};

/// May queue on the client, clear it or destroy it. The answer is empty after `StatusError` and `Timeout`.
using RestCallback = std::function<void(RestStatus, const ServerAnswer &)>;

struct RestRequest {
    RestCommand command;
    /// Sent by `Login` and `Auth` only.
    Credentials credentials;
    /// The payload's JSON text.
    QByteArray data;
    RestCallback callBack;
};

/// A client of the school's API. Sends its requests one at a time and a second apart, sends again what meets
/// silence, and keeps the token of its last sign-in.
class RESTfulService {
public:
    /// No answer of the API is larger: beyond it, or at a `Content-Length` beyond it, the attempt ends with
    /// `StatusError` at once. A school with a year of records sends less than a thousandth of it.
    static constexpr qint64 LARGEST_ANSWER = 16 << 20;

    explicit RESTfulService(ClientIdentity identity) : _identity(std::move(identity)) {}

    /// After `NoToken` and after the code "FAILED" the queue stands still until this is called.
    void addQueue(RestRequest request, bool isUnshift = false);
    /// Drops every request, the one in flight too, without calling back. The token stays.
    void clear();
    void dropToken() { _token.clear(); }

private:
    void scheduleCheck();
    void checkQueue();
    void run();
    void httpStatusHandler(int status);
    void onProgress(qint64 total);
    void onPiece(const QByteArray &piece);
    void triggerPingTimeoutHandler();
    void loaderCompleteHandler();
    void finish(RestStatus status, const ServerAnswer &answer = {});
    void stopURLLoaderProcess();

    ClientIdentity _identity;
    QString _token;
    std::deque<RestRequest> _queue;
    Timer _queueCheck;

    std::optional<RestRequest> _inFlight;
    qint64 _dispatchTime = 0;
    int _tryCount = 0;
    std::unique_ptr<HttpTransfer> _transfer;
    /// What has come of the answer's body.
    QByteArray _body;
    /// Whatever the request in flight waits for: its status, its body or its resend.
    Timer _wait;
};
