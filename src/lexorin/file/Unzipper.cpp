/*
 * Drives an extraction to its end, either in one loop or as a chain of background slices, each
 * started from the result of the one before.
 */
#include "lexorin/file/Unzipper.h"

#include <cmath>

void Unzipper::runNow(Extraction extraction, const Handlers &handlers)
{
    const auto extractAll = [&] {
        while (!extraction.isComplete()) {
            if (!extraction.advance(1)) return false;
            handlers.progress(double(extraction.done()) / extraction.total());
        }
        return true;
    };
    handlers.ended(extractAll());
}

void Unzipper::startInBackground(Extraction extraction, const Handlers &handlers)
{
    startSlice(std::make_shared<Extraction>(std::move(extraction)), handlers);
}

// A worker can only report by ending, so it is given about one percent of the entries at a time.
void Unzipper::startSlice(const std::shared_ptr<Extraction> &extraction, const Handlers &handlers)
{
    // A zip without entries ends here at once, with no progress reported.
    if (extraction->isComplete()) return handlers.ended(true);
    // With 250 entries a slice takes 3, so 84 slices do it. Without the 1 added, a zip of fewer
    // than 100 would never advance.
    _slice.start([extraction] { return extraction->advance(extraction->total() / 100 + 1); },
                 [this, extraction, handlers](bool succeeded) {
                     if (!succeeded) return handlers.ended(false);
                     handlers.progress(std::round(100.0 * extraction->done() / extraction->total()) / 100);
                     startSlice(extraction, handlers);
                 });
}
