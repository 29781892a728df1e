#pragma once

#include "platform/clock/Clock.h"

#include <memory>

/// Work done off the event loop (decoding, unzipping) whose result comes back on it.
/// Destroying or restarting the task drops the result; the work itself runs to its end, so it must own its data.
class BackgroundTask {
public:
    /// `work()` returns a value, which `done(value)` receives.
    template <class Work, class Done>
    void start(Work work, Done done)
    {
        _wanted = std::make_shared<bool>();
        auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
        Clock::instance().offload([work = std::move(work), result]() mutable { result->emplace(work()); },
                                  [done = std::move(done), result, wanted = std::weak_ptr(_wanted)]() mutable {
                                      if (!wanted.expired()) done(std::move(**result));
                                  });
    }

    void cancel() { _wanted.reset(); }

private:
    std::shared_ptr<bool> _wanted;
};
