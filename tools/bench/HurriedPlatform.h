#pragma once

#include "platform/clock/SystemClock.h"
#include "platform/http/NetworkHttp.h"

/// Real time and real worker threads, but waits can be skipped.
class HurriedClock final : public SystemClock {
public:
    Millis elapsed() const override { return SystemClock::elapsed() + _skipped; }
    QDateTime now() const override { return SystemClock::now().addMSecs(_skipped.count()); }

    bool isWorking() const { return _working > 0; }

    /// Jumps to the next moment at which something is due, and makes its calls. False if nothing is.
    bool skipToNextCall()
    {
        const auto due = nextDue();
        if (!due) return false;
        _skipped += std::max(0ms, *due - elapsed());
        callDue();
        return true;
    }

private:
    void offload(Call work, Call done) override
    {
        ++_working;
        SystemClock::offload(std::move(work), [this, done = std::move(done)] {
            --_working;
            done();
        });
    }

    Millis _skipped = 0ms;
    int _working = 0;
};

/// The real network, with a count of its transfers: while one is under way, skipping would make it time out.
class CountedHttp final : public NetworkHttp {
public:
    int sent() const { return _sent; }
    bool isWaiting() const { return _waiting.use_count() > 1; }

    std::unique_ptr<HttpTransfer> send(const HttpRequest &request, HttpHandlers handlers) override
    {
        ++_sent;
        handlers.failed = [mark = _waiting, failed = std::move(handlers.failed)] { failed(); };
        return NetworkHttp::send(request, std::move(handlers));
    }

private:
    int _sent = 0;
    /// Every open transfer holds a copy, inside one of its handlers.
    std::shared_ptr<bool> _waiting = std::make_shared<bool>();
};
