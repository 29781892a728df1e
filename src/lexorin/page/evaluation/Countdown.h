#pragma once

#include "platform/display/Tween.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The "3, 2, 1, go" before the first question: four pictures, each of which fades away in a second.
class Countdown : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)
    /// Which picture shows, from 0.
    Q_PROPERTY(int step MEMBER _step NOTIFY changed)
    /// How far that picture has faded, from 0 to 1.
    Q_PROPERTY(double fade MEMBER _fade NOTIFY changed)
public:
    void start();
    void pause() { _tween.hold(); }
    void resume() { _tween.resume(); }

    bool isRunning() const { return _tween.isActive(); }

signals:
    void changed();
    void finished();

private:
    void runStep(int step);

    Tween _tween;
    int _step = 0;
    double _fade = 0;
};
