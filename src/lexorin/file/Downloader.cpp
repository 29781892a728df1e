#include "lexorin/file/Downloader.h"

#include "common/debug/Debug.h"
#include "common/utils/MathUtil.h"
#include "lexorin/file/FileUtil.h"
#include "platform/clock/Random.h"

#include <QDir>

namespace {

constexpr Millis PROBE_TIMEOUT = 3s;
constexpr Millis WAIT_AFTER_FAILED_PROBE = 5s;
/// A GET is stalled after this long without a byte, or when its body grows by less than the floor over a window, as a
/// body that trickles in does. The floor, about 2 KiB/s, is a tenth of the slowest link that a pack must still come
/// over, and at it a pack of a few MB would take most of an hour.
constexpr Millis STALL_TIMEOUT = 5s;
constexpr Millis LOW_SPEED_WINDOW = 30s;
constexpr qint64 LOW_SPEED_FLOOR = 64 << 10;
/// The job gives up after this many GETs in a row that ended, whatever ended them, without getting the floor further
/// into the file than any GET before them.
constexpr int MAX_FRUITLESS_ATTEMPTS = 4;
/// A job gives up once it has made this many GETs, however far each got: every GET fetches the file from its first
/// byte, so a link that cuts each one short costs the pupil the file many times over. A 2 MB pack whose GETs each come
/// 64 KiB further needs 31 of them and 32.5 MB; a 20 MB pack would need some 300 and 3 GB. In time, a job is bounded
/// only by each GET's own end: one that falls below the floor ends within 5 s of its last byte or at the end of its
/// window, so a job whose GETs each bring a burst and then stall ends within some four minutes; but one that keeps
/// above the floor goes on until its body is whole or as large as it may grow (2 GiB, or the room on the device), which
/// at the floor would take some eleven days.
constexpr int MAX_GETS = 40;
constexpr int MAX_FAILED_PROBES = 3;
constexpr double CACHE_BUSTER_LIMIT = 9'999'999;

/// Where the body grows until it is whole.
QString partPath(const QString &savePath)
{
    return savePath + ".part";
}

/// Real time in whole milliseconds. The stopwatch spins until its counter moves, so it must not read the game's
/// clock, which in tests moves only when told to.
Millis realMilliseconds()
{
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

Downloader::~Downloader()
{
    stop();
    // The body is renamed once whole, so that a job which has ended has none left.
    if (!_job.savePath.isEmpty()) _body.remove();
}

void Downloader::start(DownloadJob job)
{
    if (!_stopwatch) _stopwatch.emplace(realMilliseconds);
    _stopwatch->start();
    _job = std::move(job);
    _failedProbes = 0;
    _furthest = 0;
    _fruitless = 0;
    _gets = 0;
    _networkWatch = QObject::connect(&Http::instance(), &Http::networkChanged, [this] {
        Debug::trace(this, "network changed");
        probe();
    });
    QFile::remove(_job.savePath);
    _body.setFileName(partPath(_job.savePath));
    probe();
}

void Downloader::probe()
{
    HttpRequest request;
    request.method = HttpRequest::Method::Head;
    request.url = probeUrl();

    // Any answer will do: some servers refuse a HEAD and still serve the file.
    HttpHandlers handlers;
    handlers.status = [this](int) { onReachable(); };
    handlers.failed = [this] { onUnreachable(); };

    _probe = Http::instance().send(request, std::move(handlers));
    _probeTimer.start(PROBE_TIMEOUT, [this] { onUnreachable(); });
}

void Downloader::onReachable()
{
    stopTimers();
    _probe.reset();
    _failedProbes = 0;
    if (!endAttempt()) return giveUp();
    get();
}

void Downloader::onUnreachable()
{
    stopTimers();
    _probe.reset();
    if (++_failedProbes == MAX_FAILED_PROBES) return giveUp();
    Debug::trace(this, "unreachable, will retry", _failedProbes);
    _waitTimer.start(WAIT_AFTER_FAILED_PROBE, [this] { startOver(); });
}

void Downloader::get()
{
    // Every GET starts its body afresh, and may fill what room it finds then.
    _body.close();
    if (!QDir().mkpath(QFileInfo(_body.fileName()).path()) ||
        !_body.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return giveUp();
    _bodyLimit = std::min(LARGEST_FILE, FileUtil::room(QFileInfo(_body.fileName()).path()));

    const int cacheBuster = int(MathUtil::getRandNumber(Random::instance(), 0, CACHE_BUSTER_LIMIT));
    HttpRequest request;
    request.url = probeUrl() + '?' + QString::number(cacheBuster);
    request.followRedirects = true;

    HttpHandlers handlers;
    handlers.status = [this](int status) {
        if (status < 200 || status >= 300) startOver();
    };
    handlers.progress = [this](qint64, qint64 total) { onProgress(total); };
    handlers.piece = [this](const QByteArray &piece) { onPiece(piece); };
    handlers.finished = [this](const QByteArray &) { complete(); };
    handlers.failed = [this] { startOver(); };

    _get = Http::instance().send(request, std::move(handlers));
    ++_gets;
    _furthestBefore = _furthest;
    _received = 0;
    _windowStart = 0;
    _lowSpeedTimer.start(LOW_SPEED_WINDOW, [this] { onWindowEnd(); });
    restartStallTimer();
}

// Qt reports progress at most every 100 ms, and a burst that comes quicker and is followed by silence not at all; so
// it gives only the length, and what has come is counted piece by piece.
void Downloader::onProgress(qint64 total)
{
    // A file that is announced too large would only be stopped at the limit.
    if (total > _bodyLimit) return giveUp();
    if (_job.downloadPrecFunc) _job.downloadPrecFunc(_job, total > 0 ? std::min(1.0, double(_received) / total) : 0);
}

void Downloader::onPiece(const QByteArray &piece)
{
    // Too much is no passing fault, so there is no second attempt; nor is a disk that takes no more.
    if (_body.pos() + piece.size() > _bodyLimit || _body.write(piece) != piece.size()) return giveUp();
    restartStallTimer();
    _received += piece.size();
    _furthest = std::max(_furthest, _received);
}

void Downloader::onWindowEnd()
{
    if (_received - std::exchange(_windowStart, _received) < LOW_SPEED_FLOOR) return onStall();
    _lowSpeedTimer.start(LOW_SPEED_WINDOW, [this] { onWindowEnd(); });
}

void Downloader::onStall()
{
    Debug::trace(this, "stalled at", _received);
    startOver();
}

void Downloader::startOver()
{
    Debug::trace(this, "retrying");
    stopTimers();
    if (!endAttempt()) return giveUp();
    probe();
}

bool Downloader::endAttempt()
{
    if (!_get) return true;
    _get.reset();
    _lowSpeedTimer.stop();
    _fruitless = _received >= _furthestBefore + LOW_SPEED_FLOOR ? 0 : _fruitless + 1;
    return _fruitless < MAX_FRUITLESS_ATTEMPTS && _gets < MAX_GETS;
}

void Downloader::complete()
{
    if (_job.downloadPrecFunc) _job.downloadPrecFunc(_job, 1);
    _body.close();
    QFile::remove(_job.savePath);
    if (!_body.rename(_job.savePath)) return giveUp();

    Debug::trace(this, "download finished");
    stop();
    const DownloadJob job = std::exchange(_job, {});
    if (job.callBackFunc) job.callBackFunc(job);
    _callQueueFinal(std::nullopt);
}

void Downloader::giveUp()
{
    stop();
    _body.remove();
    const DownloadJob job = std::exchange(_job, {});
    if (job.errorFunc) job.errorFunc(job);
    _callQueueFinal("Error:download fault");
}

void Downloader::restartStallTimer()
{
    stopTimers();
    _stallTimer.start(STALL_TIMEOUT, [this] { onStall(); });
}

void Downloader::stopTimers()
{
    _probeTimer.stop();
    _waitTimer.stop();
    _stallTimer.stop();
}

void Downloader::stop()
{
    stopTimers();
    _lowSpeedTimer.stop();
    _probe.reset();
    _get.reset();
    _body.close();
    QObject::disconnect(_networkWatch);
}
