#pragma once

#include "platform/clock/Timer.h"
#include "platform/display/asset/PictureFile.h"

#include <deque>
#include <mutex>

/// The one queue of picture decodes, packaged sheets and book pictures alike, kept by the loop: requests are made,
/// dropped and answered there.
///
/// A request's file is read first, off the loop and one at a time, and holds no share of the budget while it is read:
/// a read that brings less than a piece of its file for `READ_STALL`, as from a card that hangs, gives its place to the
/// next one. If it ever returns, it decodes at once where its share is free, and otherwise lets its bytes go and waits
/// to be read again behind those that came meanwhile, so that only the file in its place, or the one waiting for its
/// share, is held outside the budget. Once read, a request waits in the order in which the files were read, so that a
/// large decode is never passed over by small ones, until what its plan says the decode holds is free of
/// `DECODING_BYTES`; only then is it decoded, off the loop, from the bytes read. No worker ever waits for a share: the
/// worker that read a file, or gave a share back, moves the queue on itself, under a lock held for a few steps, so that
/// a loop that is busy building a screen holds no decode up. What a result holds stays charged until the loop has it.
/// A request that goes leaves the queue at once, and one being decoded stops at its next look at whether it is still
/// wanted; its share is free once its worker has let go of what it held.
class DecodeQueue {
    struct Job;

public:
    /// How long a read may bring no piece of its file before it gives its place up.
    static constexpr Millis READ_STALL = 1s;
    /// How often the read in its place is looked at.
    static constexpr Millis READ_LOOKS = READ_STALL / 4;

    /// A decode asked for; it leaves the queue when this goes or is cancelled, and its result is then dropped.
    class Request {
    public:
        Request() = default;
        Request(Request &&) = default;
        Request &operator=(Request &&other) noexcept;
        ~Request() { cancel(); }
        Q_DISABLE_COPY(Request)

        void cancel();
        /// From the asking until its result has come, or it is cancelled.
        bool isPending() const;

    private:
        friend class DecodeQueue;
        explicit Request(std::shared_ptr<Job> job) : _job(std::move(job)) {}
        std::shared_ptr<Job> _job;
    };

    DecodeQueue();
    ~DecodeQueue();
    Q_DISABLE_COPY_MOVE(DecodeQueue)

    /// Asks for the picture at `path` to be decoded into the pixels that `fit(its units)` gives, called off the loop.
    /// Off the loop, `decode(picture, plan, cancelled)` then makes of it whatever the asker wants, with a null picture
    /// where it cannot be read or its decode is refused; on the loop, `done` receives that. A result that tells what it
    /// holds, by `heldBytes()`, keeps that much of the budget until then.
    template <class Decode, class Done>
    static Request decode(const QString &path, const Fit &fit, Decode decode, Done done)
    {
        using Result =
            std::invoke_result_t<Decode, const EncodedPicture &, const DecodePlan &, const std::atomic<bool> &>;
        auto result = std::make_shared<std::optional<Result>>();
        return current().enqueue(
            path, fit,
            [decode = std::move(decode), result](const EncodedPicture &picture, const DecodePlan &plan,
                                                 const std::atomic<bool> &cancelled) mutable -> qint64 {
                const Result &made = result->emplace(decode(picture, plan, cancelled));
                if constexpr (requires { made.heldBytes(); })
                    return made.heldBytes();
                else
                    return 0;
            },
            [done = std::move(done), result]() mutable { done(std::move(**result)); });
    }

    /// The bytes of the budget that decodes hold now.
    static qint64 heldBytes();

    /// How a request's file is read, off the loop, counting in `progress` the bytes that have come.
    using Reader = std::function<EncodedPicture(const QString &path, std::atomic<qint64> *progress)>;
    /// In place of `readPicture`, for files that a test makes hang or come slowly; set before any request is made.
    static void readWith(Reader reader);

private:
    /// Makes the result, and tells what it holds.
    using Work = std::function<qint64(const EncodedPicture &, const DecodePlan &, const std::atomic<bool> &)>;
    using Jobs = std::deque<std::shared_ptr<Job>>;

    static DecodeQueue &current();
    Request enqueue(const QString &path, Fit fit, Work work, Clock::Call done);
    void drop(const std::shared_ptr<Job> &job);
    /// Gives back what a job's result held, once the loop has it or it is dropped, and moves the queue on.
    void settle(const std::shared_ptr<Job> &job);
    void watchRead();

    // These run on the loop or on a worker.
    void read(const std::shared_ptr<Job> &job);
    void decode(const std::shared_ptr<Job> &job, qint64 share);
    /// Where the decode ran, on the loop.
    void deliver(const std::shared_ptr<Job> &job);
    /// With the lock held: the decodes granted now, and the read to start, if any.
    Jobs grant();
    std::shared_ptr<Job> nextRead();
    void start(const Jobs &granted, const std::shared_ptr<Job> &read);

    std::mutex _lock;
    Jobs _toRead;
    /// The read that holds its place, and the bytes that it had brought when they were last seen to grow.
    std::shared_ptr<Job> _reading;
    qint64 _readSeen = -1;
    Millis _readSeenAt{};
    /// Reads that gave their place up and have not returned: one that returns may be read again, and is watched then.
    int _givenUp = 0;
    Jobs _toGrant;
    qint64 _free = DECODING_BYTES;
    /// On the loop.
    Timer _readWatch;
    Reader _reader = [](const QString &path, std::atomic<qint64> *progress) { return readPicture(path, progress); };
    /// Tells requests that outlive the queue that it has gone.
    std::shared_ptr<bool> _alive;
};
