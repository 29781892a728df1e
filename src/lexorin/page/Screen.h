#pragma once

#include "lexorin/page/ScreenAction.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/display/View.h"

class AssetHolder;

/// One full screen, built anew for every visit. It offers read-only properties and a slot for each thing a pupil can
/// do; its view, the file named after the class, receives it as the property `screen`.
class Screen : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// Runs the screen and puts its view on top of the other screens, then begins it and calls `shown`. A view that
    /// asks for pictures which were let go is built off stage and put on top only once they are back, so that it is
    /// seen whole; after `LONGEST_WAIT_FOR_PICTURES` it is put on top with what it has, and the rest comes in later.
    void open(Clock::Call shown = {});
    /// Whether the view is on the stage, as it is once `open` has called `shown`.
    bool isShown() const { return _view && !_whenShown; }
    /// Stops the screen from sending, and its view from taking touches, while it stays on the stage until the next
    /// screen is shown.
    void retire();
    /// Refreshes the screen from the store. Does nothing once the screen is destroyed, as a late answer or clip may
    /// still ask for it.
    void run();
    /// Takes the screen off the stage and ends all that it started; only the first call does anything. The object
    /// may be deleted later, since this is mostly called from inside the screen's own signal.
    void destroy();

    /// True from construction until `destroy`.
    bool isInit() const { return _isInit; }
    /// True from `destroy` on.
    bool isDestroy() const { return _isDestroy; }

signals:
    void data(const ScreenAction &action);
    void refreshed();

protected:
    using enum ScreenAction::Active;

    void send(const ScreenAction &action) { emit data(action); }

    /// What `run` does while the screen lives.
    virtual void refresh() = 0;
    /// What starts only once the pupil sees the screen: the clocks that count the pupil's time.
    virtual void begin() {}
    virtual QString viewName() const { return metaObject()->className(); }
    /// Stops whatever would outlast `destroy`: timers, sounds, borrowed clips, pop-ups of its own.
    virtual void tearDown() {}

private:
    /// About the longest that a child waits for a tap to answer before tapping again.
    static constexpr Millis LONGEST_WAIT_FOR_PICTURES = 1s;

    void putOnStage();
    void callWhenShown();

    std::optional<View> _view;
    /// Until the view is on the stage.
    std::shared_ptr<Clock::Call> _whenShown;
    Timer _patience;
    bool _isInit = true;
    bool _isDestroy = false;
};
