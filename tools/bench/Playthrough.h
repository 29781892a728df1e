#pragma once

#include "Main.h"
#include "bench/HurriedPlatform.h"
#include "bench/Samples.h"
#include "platform/audio/Speaker.h"
#include "platform/clock/Random.h"
#include "platform/device/DesktopDevice.h"
#include "platform/secrets/KeychainSecretStore.h"

/// The real game on the real platform, drawing its frames, and a pupil who plays it with real input events.
/// Only `waitInRealTime` sits the game's own waits out; everything else skips them.
class Playthrough {
public:
    using Condition = std::function<bool()>;

    /// Starts the game, and fills in the log-in form.
    explicit Playthrough(const Settings &settings);

    int framesDrawn() const { return _framesDrawn; }
    /// The game's time, waits that were skipped included.
    Millis elapsed() const { return _clock.elapsed(); }
    int requestsSent() const { return _network.sent(); }

    /// Whether a screen or pop-up is on the stage.
    static bool shows(const QString &view);
    static void tap(const QString &name);

    static void waitInRealTime(const Condition &reached);
    void waitUntil(const Condition &reached);
    void waitFor(const QString &view);
    /// Until neither the busy nor the progress pop-up is up.
    void waitUntilIdle();
    /// Until all pictures are decoded and drawn.
    void settle();

    /// Milliseconds from a tap to the first frame that shows the view.
    double open(const QString &view, const QString &button);
    /// The same for a view that comes by itself, from the event that brings it.
    double await(const QString &view);
    /// Draws every frame of that much time, and gives the milliseconds that each took.
    QList<double> drawFrames(Millis duration);

    /// All the way to the book menu, agreeing to any download.
    void logIn();
    void closeStatusPopUps();
    /// Turns the level grid to that level, counted from 0, and taps it.
    static void tapLevel(int index);
    /// Waits until the options take a tap; false if the result pane comes instead.
    bool waitForQuestion();
    /// Waits for the upload, then returns to the level grid.
    double closeResult();

private:
    bool isWaitingForWork() const { return _clock.isWorking() || _network.isWaiting(); }
    /// False if there is none, or if real work has to end first.
    bool skipWait();

    DesktopDevice _device;
    HurriedClock _clock;
    Random _random{1};
    KeychainSecretStore _keyStore;
    CountedHttp _network;
    Speaker _speaker;
    int _framesDrawn = 0;
    Main _game;
    Stopwatch _sinceStep;
};

/// A first log-in, which downloads the books. It leaves a muted game, and every word of book 1 starred and missed.
void installBooks(const Settings &settings, Samples &);
