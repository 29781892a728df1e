#include "bench/Figures.h"
#include "bench/Playthrough.h"

#include <QEventLoop>

namespace {

/// The protocol sends each request after this pause, and a log-in ends with one look at the menu's assets.
constexpr Millis PACING = 1s;
constexpr Millis ASSET_CHECK = 200ms;

/// One pupil's first visit to every screen, when nothing has been cached yet.
class Tour {
public:
    Tour(const Settings &settings, Samples &samples) : _game(settings), _samples(samples) {}

    void logIn()
    {
        addFrames("Login", _game.drawFrames(2s));
        // The fixed waits are skipped, but count on the game's clock; all else takes its real time.
        const Millis start = _game.elapsed();
        _game.tap("BTN-LOGIN");
        _game.waitFor("BookMenu");
        _game.settle();
        const Millis fixedWaits = _game.requestsSent() * PACING + ASSET_CHECK;
        _samples.add("login_ratio", double((_game.elapsed() - start).count()) / double(fixedWaits.count()));
        _game.closeStatusPopUps();
    }

    void flipBooks()
    {
        QList<double> frames;
        for (const char *button : {"BTN-NEXT", "BTN-PREV"}) {
            _game.tap(button);
            frames += _game.drawFrames(2s);
        }
        addFrames("BookMenu", frames);
    }

    void visitMenus()
    {
        visit("Schedule", "BTN-SCHEDULE", "BookMenu");
        visit("WeeklyTable", "BTN-WEEKLY", "BookMenu");
        visit("BreakThrough", "BTN-BREAK", "BookMenu", "BTN-NO");
        open("Library", "BTN-LIBRARY");
        visit("VocabularyMenu", "BTN-VOCABULARY", "Library");
        visit("DictionaryMenu", "BTN-DICTIONARY", "Library");
        visit("WrongWordMenu", "BTN-WRONG", "Library");
        _game.open("BookMenu", "BTN-BACK");
    }

    void playLevel()
    {
        open("LevelMenu", "BTN-BOOK1");
        loadQuizAssets();
        _game.tapLevel(0);
        _samples.add("screen_ms/Evaluation", _game.await("Evaluation"));

        // The countdown, then a right and a wrong answer, with their verdicts and the questions that follow.
        QList<double> frames = _game.drawFrames(4s);
        for (const char *option : {"option:0", "option:1"}) {
            _game.waitForQuestion();
            _game.tap(option);
            frames += _game.drawFrames(3s);
        }
        addFrames("Evaluation", frames);

        while (_game.waitForQuestion())
            _game.tap("option:0");
        _samples.add("screen_ms/ResultViewer", _game.await("ResultViewer"));
        _samples.add("screen_ms/LevelMenu-after-quiz", _game.closeResult());
    }

private:
    void open(const QString &view, const QString &button)
    {
        _samples.add("screen_ms/" + view, _game.open(view, button));
    }

    void visit(const QString &view, const QString &button, const QString &from, const QString &back = "BTN-BACK")
    {
        open(view, button);
        _samples.add("screen_ms/" + from + "-again", _game.open(from, back));
    }

    void loadQuizAssets()
    {
        QEventLoop loading;
        const Stopwatch watch;
        QuestionResManager::instance().load([&] { loading.quit(); });
        loading.exec();
        _samples.add("quiz_load_ms", watch.ms());
    }

    void addFrames(const QString &screen, const QList<double> &frames)
    {
        _samples.add("frame_p99_ms/" + screen, percentile(frames, 0.99));
    }

    Playthrough _game;
    Samples &_samples;
};

} // namespace

void measurePlay(const Settings &settings, Samples &samples)
{
    Tour tour(settings, samples);
    tour.logIn();
    tour.flipBooks();
    tour.visitMenus();
    tour.playLevel();
}
