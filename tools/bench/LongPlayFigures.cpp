#include "bench/Figures.h"
#include "bench/Playthrough.h"
#include "bench/Testbed.h"
#include "support/Files.h"

#include <unistd.h>

namespace {

constexpr int QUIZZES = 100;
constexpr int SETTLED_AFTER = 10;
constexpr double IDLE_MS = 2000;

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

/// Gives the resident memory at the last question.
double playQuiz(Playthrough &game, int level)
{
    game.tapLevel(level);
    game.waitFor("Evaluation");
    double resident = 0;
    for (int asked = 0; game.waitForQuestion(); ++asked) {
        game.settle();
        resident = residentMiB();
        game.tap(asked % 4 == 3 ? "option:1" : "option:0");
    }
    game.closeResult();
    return resident;
}

} // namespace

void measureLongPlay(const Settings &settings, Samples &samples)
{
    Playthrough game(settings);
    game.logIn();
    samples.add("idle_frames", idleFrames(game));

    game.open("LevelMenu", "BTN-BOOK1");
    QList<double> resident;
    for (int quiz = 0; quiz < QUIZZES; ++quiz) {
        resident << playQuiz(game, quiz % Testbed::LEVELS);
        samples.add("rss_mib", resident.last());
    }
    samples.add("rss_growth_mib", resident.last() - resident[SETTLED_AFTER - 1]);
}
