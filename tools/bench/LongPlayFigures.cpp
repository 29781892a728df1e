#include "bench/Figures.h"
#include "bench/Playthrough.h"
#include "bench/Testbed.h"
#include "platform/display/asset/AssetManager.h"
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

struct Memory {
    double resident = 0;
    double sheets = 0;
};

/// Gives the memory held at the last question.
Memory playQuiz(Playthrough &game, int level)
{
    game.tapLevel(level);
    game.waitFor("Evaluation");
    Memory held;
    for (int asked = 0; game.waitForQuestion(); ++asked) {
        game.settle();
        held = {residentMiB(), double(AssetManager::heldBytes()) / (1 << 20)};
        game.tap(asked % 4 == 3 ? "option:1" : "option:0");
    }
    game.closeResult();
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
    for (int quiz = 0; quiz < QUIZZES; ++quiz) {
        const Memory held = playQuiz(game, quiz % Testbed::LEVELS);
        resident << held.resident;
        samples.add("rss_mib", held.resident);
        samples.add("sheets_mib", held.sheets);
    }
    samples.add("rss_growth_mib", resident.last() - resident[SETTLED_AFTER - 1]);
}
