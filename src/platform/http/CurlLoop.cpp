/*
 * Lets curl work from Qt's event loop. Through `onSocket` and `onTimer` curl says what it waits
 * for; a notifier or the timer then calls `act`, inside which curl runs the transfers' own
 * callbacks. While `_inCurl` is set, `add` and `drop` only note what is wanted; `settle` carries
 * it out once curl has returned, and then reports the transfers that have ended. A transfer that
 * has read its share of a turn is paused until `resumePaused`.
 */
#include "platform/http/CurlLoop.h"

#include <QSocketNotifier>

namespace {

/// A notifier may go from inside its own signal, where it must not be deleted.
void retire(QSocketNotifier *notifier)
{
    notifier->setEnabled(false);
    notifier->deleteLater();
}

} // namespace

CurlLoop::CurlLoop()
{
    // `CurlLibrary::load()` must have succeeded before, since `curl()` dereferences its result.
    _multi = curl().multi_init();
    curl().multi_setopt(_multi, CURLMOPT_SOCKETFUNCTION, &CurlLoop::onSocket);
    curl().multi_setopt(_multi, CURLMOPT_SOCKETDATA, this);
    curl().multi_setopt(_multi, CURLMOPT_TIMERFUNCTION, &CurlLoop::onTimer);
    curl().multi_setopt(_multi, CURLMOPT_TIMERDATA, this);
    // curl expects one call for each timeout that it sets, so the timer must not repeat.
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlLoop::~CurlLoop()
{
    // Handles leave the multi handle before the transfers that clean them up are let go.
    for (const auto &[easy, transfer] : _transfers)
        curl().multi_remove_handle(_multi, easy);
    _transfers.clear();
    _toAdd.clear();
    curl().multi_cleanup(_multi);
    // Last, because curl may still call `onSocket` while it closes connections in its cleanup.
    _watches.clear();
}

void CurlLoop::add(const std::shared_ptr<Transfer> &transfer)
{
    if (_inCurl) {
        _toAdd.push_back(transfer);
        return;
    }
    _transfers.emplace(transfer->easy(), transfer);
    // This only sets the timer: curl starts the transfer on the loop's next turn.
    curl().multi_add_handle(_multi, transfer->easy());
}

void CurlLoop::drop(Transfer &transfer)
{
    // The flag also lets curl's callbacks stop the transfer while its removal waits for `settle`.
    transfer._dropped = true;
    if (!_inCurl) remove(transfer.easy());
}

void CurlLoop::countRead(Transfer &transfer, qint64 bytes, qint64 perTurn)
{
    transfer._readThisTurn += bytes;
    // The piece that reaches the limit is still taken: with pieces of 16 KiB and a limit of 1 MiB,
    // the 64th pauses the transfer.
    if (transfer._readThisTurn < perTurn || transfer._paused) return;
    transfer._paused = true;
    curl().easy_pause(transfer.easy(), CURLPAUSE_RECV);
    // One scheduled resume serves all transfers paused by then.
    if (std::exchange(_resumeScheduled, true)) return;
    QTimer::singleShot(0, this, &CurlLoop::resumePaused);
}

int CurlLoop::onSocket(CURL *, curl_socket_t socket, int what, void *self, void *)
{
    static_cast<CurlLoop *>(self)->watch(socket, what);
    return 0;
}

int CurlLoop::onTimer(CURLM *, long timeoutMs, void *self)
{
    QTimer &timer = static_cast<CurlLoop *>(self)->_timer;
    // A negative timeout means that curl wants no timer; 0 fires on the loop's next turn.
    if (timeoutMs < 0)
        timer.stop();
    else
        timer.start(int(std::min<long>(timeoutMs, std::numeric_limits<int>::max())));
    return 0;
}

void CurlLoop::watch(curl_socket_t socket, int what)
{
    if (what == CURL_POLL_REMOVE) {
        _watches.erase(socket);
        return;
    }
    // A socket already watched keeps its entry, so that `follow` makes or retires only the
    // notifier whose need has changed.
    auto [found, _] = _watches.try_emplace(socket, Watch{{nullptr, retire}, {nullptr, retire}});
    Watch &watch = found->second;
    const auto follow = [&](auto &notifier, bool wanted, QSocketNotifier::Type type, int events) {
        if (!wanted) {
            notifier.reset();
        } else if (!notifier) {
            notifier.reset(new QSocketNotifier(socket, type));
            connect(notifier.get(), &QSocketNotifier::activated, this, [this, socket, events] { act(socket, events); });
        }
    };
    follow(watch.read, (what & CURL_POLL_IN) != 0, QSocketNotifier::Read, CURL_CSELECT_IN);
    follow(watch.write, (what & CURL_POLL_OUT) != 0, QSocketNotifier::Write, CURL_CSELECT_OUT);
}

void CurlLoop::act(curl_socket_t socket, int events)
{
    // A paused transfer keeps its count until `resumePaused` clears it.
    for (const auto &[easy, transfer] : _transfers)
        if (!transfer->_paused) transfer->_readThisTurn = 0;
    int running = 0;
    _inCurl = true;
    curl().multi_socket_action(_multi, socket, events, &running);
    _inCurl = false;
    settle();
}

void CurlLoop::resumePaused()
{
    // Cleared first, so that a transfer paused again during this pass schedules another resume.
    _resumeScheduled = false;
    // Resuming may hand over at once what curl holds, through the callbacks.
    _inCurl = true;
    for (const auto &[easy, transfer] : _transfers) {
        if (!transfer->_paused || transfer->_dropped) continue;
        // Both are reset before the call, because the write callback may run inside it and pause
        // the transfer again.
        transfer->_paused = false;
        transfer->_readThisTurn = 0;
        curl().easy_pause(easy, CURLPAUSE_CONT);
    }
    _inCurl = false;
    settle();
}

void CurlLoop::settle()
{
    // Collected first, because `remove` erases from the map that the loop walks.
    std::vector<CURL *> dropped;
    for (const auto &[easy, transfer] : _transfers)
        if (transfer->_dropped) dropped.push_back(easy);
    for (CURL *easy : dropped)
        remove(easy);
    // A transfer dropped while it waited is never started.
    for (const std::shared_ptr<Transfer> &transfer : std::exchange(_toAdd, {}))
        if (!transfer->_dropped) add(transfer);

    int left = 0;
    while (const CURLMsg *message = curl().multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = _transfers.find(message->easy_handle);
        if (found == _transfers.end()) continue;
        // The message goes with the handle, and the transfer may go in its own report.
        const CURLcode result = message->data.result;
        const std::shared_ptr<Transfer> transfer = found->second;
        remove(transfer->easy());
        if (!transfer->_dropped) transfer->ended(result);
    }
}

void CurlLoop::remove(CURL *easy)
{
    const auto found = _transfers.find(easy);
    // A handle may have left already, as when a transfer is dropped from its own report.
    if (found == _transfers.end()) return;
    // Keeps the transfer while curl lets go of it.
    const std::shared_ptr<Transfer> transfer = found->second;
    _transfers.erase(found);
    curl().multi_remove_handle(_multi, easy);
}
