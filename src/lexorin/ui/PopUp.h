#pragma once

#include "platform/clock/Timer.h"
#include "platform/display/View.h"

/// A modal panel above the screens. Its view is the file named after the class in the QML module `module`, and
/// receives the pop-up as its property `box`.
class PopUp : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    bool isUp() const { return _view && _view->isOn(Stage::Layer::PopUps); }

protected:
    explicit PopUp(QString module) : _module(std::move(module)) {}

    /// Goes on top of the pop-ups that are up, unless it is up already.
    void raise();
    void lower();
    /// A first showing that nobody sees or touches, so that the first real one has nothing left to prepare.
    void warmUp(Millis duration = 500ms);

private:
    View &view();

    QString _module;
    std::optional<View> _view;
    Timer _warmUpEnd;
};
