#include "platform/display/asset/DecodeQueue.h"

struct DecodeQueue::Job {
    QString path;
    Fit fit;
    Work work;
    Clock::Call done;
    DecodeQueue *queue = nullptr;
    std::weak_ptr<bool> queueAlive;
    /// Set on the loop, looked at by the worker.
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
    /// The bytes read so far, counted by the worker.
    std::shared_ptr<std::atomic<qint64>> progress = std::make_shared<std::atomic<qint64>>(0);
    EncodedPicture picture;
    DecodePlan plan;
    bool finished = false;
    BackgroundTask task;
};

namespace {

struct Read {
    EncodedPicture picture;
    DecodePlan plan;
};

} // namespace

DecodeQueue::Request &DecodeQueue::Request::operator=(Request &&other) noexcept
{
    if (this != &other) {
        cancel();
        _job = std::move(other._job);
    }
    return *this;
}

void DecodeQueue::Request::cancel()
{
    const std::shared_ptr<Job> job = std::exchange(_job, {});
    if (!job || job->finished) return;
    *job->cancelled = true;
    if (!job->queueAlive.expired()) job->queue->drop(job);
}

bool DecodeQueue::Request::isPending() const
{
    return _job && !_job->finished;
}

DecodeQueue::DecodeQueue()
    : _free(std::make_shared<std::atomic<qint64>>(DECODING_BYTES)), _alive(std::make_shared<bool>())
{}

DecodeQueue::~DecodeQueue() = default;

DecodeQueue &DecodeQueue::current()
{
    return Clock::instance().attached<DecodeQueue>();
}

qint64 DecodeQueue::heldBytes()
{
    return DECODING_BYTES - *current()._free;
}

DecodeQueue::Request DecodeQueue::enqueue(const QString &path, Fit fit, Work work, Clock::Call done)
{
    auto job = std::make_shared<Job>();
    job->path = path;
    job->fit = std::move(fit);
    job->work = std::move(work);
    job->done = std::move(done);
    job->queue = this;
    job->queueAlive = _alive;
    _toRead.push_back(job);
    serve();
    return Request(job);
}

void DecodeQueue::drop(const std::shared_ptr<Job> &job)
{
    std::erase(_toRead, job);
    std::erase(_toGrant, job);
    if (_reading == job) {
        _reading.reset();
        _readWatch.stop();
    }
    serve();
}

void DecodeQueue::serve()
{
    while (!_toGrant.empty() && _toGrant.front()->plan.bytes <= *_free) {
        const std::shared_ptr<Job> next = _toGrant.front();
        _toGrant.pop_front();
        *_free -= next->plan.bytes;
        startDecode(next, next->plan.bytes);
    }
    // Bytes read ahead wait for no more than one share, and a read that hangs holds up the rest for a moment only.
    if (_reading || !_toGrant.empty() || _toRead.empty()) return;
    _reading = _toRead.front();
    _toRead.pop_front();
    read(_reading);
}

void DecodeQueue::read(const std::shared_ptr<Job> &job)
{
    _readSeen = -1;
    _readWatch.startRepeating(READ_STALL, [this] { watchRead(); });
    job->task.start(
        [path = job->path, fit = job->fit, progress = job->progress] {
            Read read{readPicture(path, progress.get()), {}};
            const QSize units = read.picture.units();
            read.plan = planDecode(read.picture, units.isValid() && fit ? fit(units) : QSize());
            return read;
        },
        [this, job](Read read) {
            if (_reading == job) {
                _reading.reset();
                _readWatch.stop();
            }
            if (!*job->cancelled) {
                job->picture = std::move(read.picture);
                job->plan = read.plan;
                // A refusal is told off the loop, as a decode is, and holds no share.
                if (job->plan.refused())
                    startDecode(job, 0);
                else
                    _toGrant.push_back(job);
            }
            serve();
        });
}

void DecodeQueue::watchRead()
{
    if (!_reading) {
        _readWatch.stop();
        return;
    }
    const qint64 progress = *_reading->progress;
    if (progress != _readSeen) {
        _readSeen = progress;
        return;
    }
    // It still decodes if it returns, behind those that have come meanwhile.
    _reading.reset();
    _readWatch.stop();
    serve();
}

void DecodeQueue::startDecode(const std::shared_ptr<Job> &job, qint64 share)
{
    std::shared_ptr<void> held(nullptr, [free = _free, share](void *) { *free += share; });
    job->task.start(
        [work = job->work, picture = std::exchange(job->picture, {}), plan = job->plan, cancelled = job->cancelled,
         held = std::move(held)]() mutable {
            work(picture, plan, *cancelled);
            // What the decode held goes before its share does.
            picture = {};
            held.reset();
            return true;
        },
        [this, job](bool) {
            job->finished = true;
            if (!*job->cancelled) {
                const Clock::Call done = std::exchange(job->done, {});
                done();
            }
            serve();
        });
}
