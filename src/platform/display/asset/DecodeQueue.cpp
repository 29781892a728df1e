#include "platform/display/asset/DecodeQueue.h"

struct DecodeQueue::Job {
    QString path;
    Fit fit;
    Work work;
    /// Cleared on the loop once called, so that no worker holds what the asker gave.
    Clock::Call done;
    DecodeQueue *queue = nullptr;
    std::weak_ptr<bool> queueAlive;
    /// Set on the loop, looked at by the workers.
    std::atomic<bool> cancelled = false;
    /// The bytes read so far, counted by the worker.
    std::atomic<qint64> progress = 0;
    /// Under the queue's lock from the read's end until its decode begins.
    EncodedPicture picture;
    DecodePlan plan;
    /// Set by the worker once the decode has run, before it is delivered.
    std::atomic<bool> decoded = false;
    /// Under the queue's lock: what its result holds of the budget until the loop has it.
    qint64 resultShare = 0;
    /// Under the queue's lock: whether its read gave its place up and has not returned.
    bool gaveUp = false;
    /// On the loop.
    bool finished = false;
};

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
    job->cancelled = true;
    job->finished = true;
    job->done = {};
    if (!job->queueAlive.expired()) job->queue->drop(job);
}

bool DecodeQueue::Request::isPending() const
{
    return _job && !_job->finished;
}

DecodeQueue::DecodeQueue() : _alive(std::make_shared<bool>()) {}

DecodeQueue::~DecodeQueue() = default;

DecodeQueue &DecodeQueue::current()
{
    return Clock::instance().attached<DecodeQueue>();
}

qint64 DecodeQueue::heldBytes()
{
    DecodeQueue &queue = current();
    const std::lock_guard lock(queue._lock);
    return DECODING_BYTES - queue._free;
}

void DecodeQueue::readWith(Reader reader)
{
    current()._reader = std::move(reader);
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
    std::shared_ptr<Job> next;
    {
        const std::lock_guard lock(_lock);
        _toRead.push_back(job);
        next = nextRead();
    }
    if (!_readWatch.isActive()) _readWatch.startRepeating(READ_LOOKS, [this] { watchRead(); });
    start({}, next);
    return Request(job);
}

void DecodeQueue::drop(const std::shared_ptr<Job> &job)
{
    {
        const std::lock_guard lock(_lock);
        std::erase(_toRead, job);
        std::erase(_toGrant, job);
        job->picture = {};
        if (_reading == job) _reading.reset();
    }
    settle(job);
}

void DecodeQueue::settle(const std::shared_ptr<Job> &job)
{
    Jobs granted;
    std::shared_ptr<Job> next;
    {
        const std::lock_guard lock(_lock);
        _free += std::exchange(job->resultShare, 0);
        granted = grant();
        next = nextRead();
    }
    start(granted, next);
}

DecodeQueue::Jobs DecodeQueue::grant()
{
    Jobs granted;
    while (!_toGrant.empty() && _toGrant.front()->plan.bytes <= _free) {
        granted.push_back(_toGrant.front());
        _toGrant.pop_front();
        _free -= granted.back()->plan.bytes;
    }
    return granted;
}

// Bytes read ahead wait for no more than one share, and a read that hangs holds up the rest for a moment only.
std::shared_ptr<DecodeQueue::Job> DecodeQueue::nextRead()
{
    if (_reading || !_toGrant.empty() || _toRead.empty()) return {};
    _reading = _toRead.front();
    _toRead.pop_front();
    _readSeen = -1;
    return _reading;
}

void DecodeQueue::start(const Jobs &granted, const std::shared_ptr<Job> &read)
{
    for (const std::shared_ptr<Job> &job : granted) {
        const qint64 share = job->plan.bytes;
        Clock::instance().offload([this, job, share] { decode(job, share); }, [this, job] { deliver(job); });
    }
    if (read) Clock::instance().offload([this, read] { this->read(read); }, [this, read] { deliver(read); });
}

void DecodeQueue::read(const std::shared_ptr<Job> &job)
{
    EncodedPicture picture = _reader(job->path, &job->progress);
    const QSize units = picture.units();
    const DecodePlan plan = planDecode(picture, units.isValid() && job->fit ? job->fit(units) : QSize());

    std::shared_ptr<Job> next;
    bool decodeHere = false;
    {
        const std::lock_guard lock(_lock);
        const bool heldItsPlace = _reading == job;
        if (heldItsPlace) _reading.reset();
        if (std::exchange(job->gaveUp, false)) --_givenUp;
        if (!job->cancelled) {
            // A refusal is told as a decode is, and holds no share.
            if (plan.refused() || (_toGrant.empty() && plan.bytes <= _free)) {
                job->picture = std::move(picture);
                job->plan = plan;
                _free -= plan.bytes;
                decodeHere = true;
            } else if (heldItsPlace) {
                job->picture = std::move(picture);
                job->plan = plan;
                _toGrant.push_back(job);
            } else {
                // A read that gave its place up brought bytes that no share counts: they go, and the file is read
                // again in its turn.
                job->progress = 0;
                _toRead.push_back(job);
            }
        }
        next = nextRead();
    }
    // The next file is read while this one is decoded.
    start({}, next);
    if (decodeHere) decode(job, plan.bytes);
}

void DecodeQueue::decode(const std::shared_ptr<Job> &job, qint64 share)
{
    qint64 resultBytes = 0;
    {
        EncodedPicture picture;
        {
            const std::lock_guard lock(_lock);
            picture = std::exchange(job->picture, {});
        }
        resultBytes = job->work(picture, job->plan, job->cancelled);
        // The result is then held by what the loop is to call alone, so that it goes as soon as its asker does.
        job->work = {};
        // What the decode held goes before its share does.
    }
    Jobs granted;
    std::shared_ptr<Job> next;
    {
        const std::lock_guard lock(_lock);
        // What the result holds stays charged until the loop has it, unless its asker has gone.
        if (!job->cancelled) job->resultShare = std::min(resultBytes, share);
        _free += share - job->resultShare;
        job->decoded = true;
        granted = grant();
        next = nextRead();
    }
    start(granted, next);
}

void DecodeQueue::deliver(const std::shared_ptr<Job> &job)
{
    // A read whose file waits for its share is answered by its decode.
    if (!job->decoded || job->finished) return;
    job->finished = true;
    if (const Clock::Call done = std::exchange(job->done, {})) done();
    settle(job);
}

void DecodeQueue::watchRead()
{
    std::shared_ptr<Job> next;
    {
        const std::lock_guard lock(_lock);
        if (!_reading) {
            if (_toRead.empty() && _givenUp == 0) _readWatch.stop();
            return;
        }
        const qint64 progress = _reading->progress;
        const Millis now = Clock::instance().elapsed();
        if (progress != _readSeen) {
            _readSeen = progress;
            _readSeenAt = now;
            return;
        }
        if (now - _readSeenAt < READ_STALL) return;
        // It still decodes if it returns.
        _reading->gaveUp = true;
        ++_givenUp;
        _reading.reset();
        next = nextRead();
    }
    start({}, next);
}
