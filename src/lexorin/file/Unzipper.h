#pragma once

#include "platform/clock/BackgroundTask.h"

class Extraction;

/// Unzips one file at a time, either on the spot or on a worker.
class Unzipper {
public:
    struct Handlers {
        /// The part that is done, from 0 to 1.
        std::function<void(double done)> progress;
        std::function<void(bool succeeded)> ended;
    };

    /// Holds the loop until it has ended. Reports after each entry.
    static void runNow(const QString &zipPath, const QString &target, const Handlers &handlers);
    /// Reports in whole percents. A file that is no zip ends before this returns.
    void startInBackground(const QString &zipPath, const QString &target, const Handlers &handlers);

private:
    void startSlice(const std::shared_ptr<Extraction> &extraction, const Handlers &handlers);

    BackgroundTask _slice;
};
