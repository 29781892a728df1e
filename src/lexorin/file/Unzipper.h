#pragma once

#include "lexorin/file/Extraction.h"
#include "platform/clock/BackgroundTask.h"

/// Unzips one file at a time, either on the spot or on a worker.
class Unzipper {
public:
    struct Handlers {
        /// The part that is done, from 0 to 1.
        std::function<void(double done)> progress;
        std::function<void(bool succeeded)> ended;
    };

    /// Holds the loop until it has ended. Reports after each entry.
    static void runNow(Extraction extraction, const Handlers &handlers);
    /// Reports in whole percents.
    void startInBackground(Extraction extraction, const Handlers &handlers);

private:
    void startSlice(const std::shared_ptr<Extraction> &extraction, const Handlers &handlers);

    BackgroundTask _slice;
};
