#pragma once

#include "lexorin/page/ScreenAction.h"
#include "platform/display/View.h"

class AssetHolder;

/// One full screen, built anew for every visit. It offers read-only properties and a slot for each thing a pupil can
/// do; its view, the file named after the class, receives it as the property `screen`.
class Screen : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// Runs the screen and puts its view on top of the other screens.
    void open();
    /// Refreshes the screen from the store.
    virtual void run() = 0;
    /// Takes the screen off the stage and ends all that it started. The object may be deleted later, since this is
    /// mostly called from inside the screen's own signal.
    void destroy();

signals:
    void data(const ScreenAction &action);
    void refreshed();

protected:
    using enum ScreenAction::Active;

    void send(const ScreenAction &action) { emit data(action); }

    virtual QString viewName() const { return metaObject()->className(); }
    /// Stops whatever would outlast `destroy`: timers, sounds, borrowed clips, pop-ups of its own.
    virtual void tearDown() {}

private:
    std::optional<View> _view;
};
