#pragma once

#include "common/utils/Service.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// The game's only source of time. `Timer`, `FrameStep` and `BackgroundTask` are the ways to wait on it.
class Clock : public Service<Clock> {
public:
    using Call = std::function<void()>;

    virtual ~Clock() = default;

    /// Steady time since the clock was made.
    virtual Millis elapsed() const = 0;
    /// The device's local date and time, which may jump.
    virtual QDateTime now() const = 0;

    /// While frames are suspended, every `FrameStep` stands still; timers go on.
    void setFramesSuspended(bool suspended);

    /// What the loop keeps beside its calls, such as the queue of decodes: made on first use, on the loop, and gone
    /// with the clock, before the calls that it may have asked for.
    template <class T>
    T &attached()
    {
        std::shared_ptr<void> &slot = _attached[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T *>(slot.get());
    }

protected:
    std::optional<Millis> nextDue() const;
    /// Makes the earliest call, whether or not it is due.
    void callNext();

private:
    friend class BackgroundTask;
    friend class DecodeQueue;
    friend class FrameStep;
    friend class Timer;

    /// The time a call is due, and a serial number that keeps calls of one moment in the order of asking.
    using Ticket = std::pair<Millis, quint64>;

    Ticket schedule(Millis due, Call call);
    void cancel(Ticket ticket) { _calls.erase(ticket); }

    virtual void onScheduled() {}
    /// Runs `work` off the event loop, then `done` on it.
    virtual void offload(Call work, Call done) = 0;

    std::map<Ticket, Call> _calls;
    quint64 _serial = 0;
    std::map<quint64, class FrameStep *> _frameSteps;
    bool _framesSuspended = false;
    /// Last, so that it goes while the calls that it cancels are still there.
    std::map<std::type_index, std::shared_ptr<void>> _attached;
};
