#pragma once

#include <QObject>
#include <QTimer>

#include "platform/http/CurlLibrary.h"

#include <map>
#include <memory>
#include <vector>

class QSocketNotifier;

/// A libcurl multi handle driven from Qt's event loop: curl's sockets sit on socket notifiers and its timeouts on a
/// timer, so it reads and writes only when the loop gets round to it. Transfers may be added and dropped at any time,
/// also from inside curl's own callbacks, where libcurl forbids it: there the change waits until curl has returned.
class CurlLoop : public QObject {
public:
    /// One easy handle in the loop, which the loop cleans up once it is neither in the loop nor held elsewhere.
    class Transfer {
    public:
        Transfer() : _easy(curl().easy_init()) {}
        virtual ~Transfer() { curl().easy_cleanup(_easy); }
        Transfer(const Transfer &) = delete;
        Transfer &operator=(const Transfer &) = delete;

        [[nodiscard]] CURL *easy() const { return _easy; }
        /// True once dropped: curl's callbacks should then stop the transfer.
        [[nodiscard]] bool dropped() const { return _dropped; }

    protected:
        /// curl has ended the transfer with `result`. Called from the loop, never from inside curl.
        virtual void ended(CURLcode result) = 0;

    private:
        friend CurlLoop;
        CURL *_easy;
        bool _dropped = false;
        /// Bytes read for it in the current turn of the loop.
        qint64 _readThisTurn = 0;
        bool _paused = false;
    };

    CurlLoop();
    ~CurlLoop() override;
    CurlLoop(const CurlLoop &) = delete;
    CurlLoop &operator=(const CurlLoop &) = delete;

    /// Starts `transfer`, whose options are set. It reports nothing before the loop's next turn.
    void add(const std::shared_ptr<Transfer> &transfer);
    /// Ends `transfer` without a report; curl lets go of it at once, or as soon as it returns.
    void drop(Transfer &transfer);
    /// Counts `bytes` read for `transfer`, from inside its write callback; past `perTurn` in one turn of the loop, the
    /// transfer reads no more until the next.
    void countRead(Transfer &transfer, qint64 bytes, qint64 perTurn);

private:
    static int onSocket(CURL *easy, curl_socket_t socket, int what, void *self, void *socketData);
    static int onTimer(CURLM *multi, long timeoutMs, void *self);

    void watch(curl_socket_t socket, int what);
    void act(curl_socket_t socket, int events);
    /// Carries out what had to wait for curl to return, and reports the transfers that it has ended.
    void settle();
    void resumePaused();
    void remove(CURL *easy);

    CURLM *_multi;
    QTimer _timer;
    struct Watch {
        std::unique_ptr<QSocketNotifier, void (*)(QSocketNotifier *)> read, write;
    };
    std::map<curl_socket_t, Watch> _watches;
    std::map<CURL *, std::shared_ptr<Transfer>> _transfers;
    std::vector<std::shared_ptr<Transfer>> _toAdd;
    bool _inCurl = false;
    bool _resumeScheduled = false;
};
