#pragma once

#include "common/tool/SubTimer.h"
#include "lexorin/file/DownloadJob.h"
#include "platform/clock/Timer.h"
#include "platform/http/Http.h"

#include <QFile>

/// Fetches one file at a time. Each attempt asks whether the URL can be reached, then gets the whole file from its
/// first byte; a stall, a failure or a change of network leads to another, until a few attempts in a row have ended,
/// however, without getting further, or the job has made as many GETs as it may. The body goes to disk as it arrives,
/// beside the save file, which it becomes once whole. Needs `Http`, `Random` and `Device`.
class Downloader {
public:
    /// `callQueueFinal` follows the last function of each job, with an error text if the worker gave up.
    using FinalFunc = std::function<void(const std::optional<QString> &error)>;

    /// No file is worth more than this, whatever room the disk has: a server that never ends its body is stopped here.
    static constexpr qint64 LARGEST_FILE = qint64(2) << 30;

    explicit Downloader(FinalFunc callQueueFinal) : _callQueueFinal(std::move(callQueueFinal)) {}
    /// A job under way leaves nothing.
    ~Downloader();
    Q_DISABLE_COPY_MOVE(Downloader)

    void start(DownloadJob job);

private:
    QString probeUrl() const { return _job.downloadPath + _job.fileName + _job.extraParam; }

    void probe();
    void onReachable();
    void onUnreachable();
    void get();
    void onProgress(qint64 total);
    void onPiece(const QByteArray &piece);
    void onWindowEnd();
    void onStall();
    void startOver();
    /// Drops the current GET, if any, and counts it; false once too many in a row have got no further.
    bool endAttempt();
    void complete();
    void giveUp();
    void restartStallTimer();
    void stopTimers();
    void stop();

    FinalFunc _callQueueFinal;
    DownloadJob _job;
    int _failedProbes = 0;
    /// The most that any GET has received, and how many GETs in a row have ended without getting further.
    qint64 _furthest = 0;
    int _fruitless = 0;
    /// Made for the job so far.
    int _gets = 0;
    /// What the current GET has received, the furthest that any before it had, and what it had received when its
    /// window of the low-speed check began.
    qint64 _received = 0;
    qint64 _furthestBefore = 0;
    qint64 _windowStart = 0;
    /// The body of the current GET so far, and the most that it may grow to.
    QFile _body;
    qint64 _bodyLimit = 0;

    std::unique_ptr<HttpTransfer> _probe;
    std::unique_ptr<HttpTransfer> _get;
    Timer _probeTimer;
    Timer _waitTimer;
    Timer _stallTimer;
    Timer _lowSpeedTimer;
    QMetaObject::Connection _networkWatch;
    /// Started with each job, though nothing reads it. Made with the first job, not with the worker, which exists from
    /// the launch on: its calibration holds the loop for some 11 ms, and the log-in screen must not wait for that.
    std::optional<SubTimer> _stopwatch;
};
