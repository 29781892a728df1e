#include "bench/Figures.h"
#include "bench/LiveHeap.h"
#include "bench/Playthrough.h"
#include "bench/Testbed.h"
#include "platform/display/asset/AssetManager.h"
#include "support/Files.h"

#include <unistd.h>

namespace {

constexpr int QUIZZES = 100;
constexpr int SETTLED_AFTER = 10;
constexpr double IDLE_MS = 2000;

double liveHeapKiB()
{
    const auto bytes = LiveHeap::bytes();
    if (!bytes) throw BenchError("this build does not count the blocks of its heap");
    return double(*bytes) / (1 << 10);
}

/// The least-squares slope of the values against their places.
double fittedSlope(const QList<double> &values)
{
    const auto count = double(values.size());
    const double meanPlace = (count - 1) / 2;
    double meanValue = 0;
    for (const double value : values)
        meanValue += value / count;
    double covariance = 0;
    double spread = 0;
    for (qsizetype place = 0; place < values.size(); ++place) {
        covariance += (double(place) - meanPlace) * (values[place] - meanValue);
        spread += (double(place) - meanPlace) * (double(place) - meanPlace);
    }
    return covariance / spread;
}

double residentMiB()
{
    const double pages = readFile("/proc/self/statm").split(' ').value(1).toDouble();
    return pages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

int idleFrames(Playthrough &game)
{
    game.open("Library", "BTN-LIBRARY");
    const int drawnBefore = game.framesDrawn();
    const Stopwatch watch;
    game.waitInRealTime([&] { return watch.ms() > IDLE_MS; });
    const int drawn = game.framesDrawn() - drawnBefore;
    game.open("BookMenu", "BTN-BACK");
    return drawn;
}

struct Memory {
    double resident = 0;
    double liveHeap = 0;
    double sheets = 0;
};

/// Gives the memory held at the last question, but for the live heap, which is counted once the level grid is back:
/// what a question shows differs from quiz to quiz, and would weigh on the fit.
Memory playQuiz(Playthrough &game, int level)
{
    game.tapLevel(level);
    game.waitFor("Evaluation");
    Memory held;
    for (int asked = 0; game.waitForQuestion(); ++asked) {
        game.settle();
        held = {.resident = residentMiB(), .sheets = double(AssetManager::heldBytes()) / (1 << 20)};
        game.tap(asked % 4 == 3 ? "option:1" : "option:0");
    }
    game.closeResult();
    game.settle();
    held.liveHeap = liveHeapKiB();
    return held;
}

} // namespace

void measureLongPlay(const Settings &settings, Samples &samples)
{
    Playthrough game(settings);
    game.logIn();
    samples.add("idle_frames", idleFrames(game));

    game.open("LevelMenu", "BTN-BOOK1");
    QList<double> resident;
    QList<double> liveHeap;
    for (int quiz = 0; quiz < QUIZZES; ++quiz) {
        const Memory held = playQuiz(game, quiz % Testbed::LEVELS);
        resident << held.resident;
        liveHeap << held.liveHeap;
        samples.add("rss_mib", held.resident);
        samples.add("live_heap_mib", held.liveHeap / (1 << 10));
        samples.add("sheets_mib", held.sheets);
    }
    samples.add("rss_growth_mib", resident.last() - resident[SETTLED_AFTER - 1]);
    // Fitted over all the settled quizzes, so that what one quiz happens to leave behind weighs little.
    samples.add("live_heap_growth_kib_per_quiz", fittedSlope(liveHeap.mid(SETTLED_AFTER - 1)));
}
