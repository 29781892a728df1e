#pragma once

#include "platform/clock/Timer.h"
#include "platform/display/View.h"

/// What is seen while the log-in phase loads. Its two pictures are built into the program.
class Splash : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root shows the splash")
    Q_PROPERTY(double progress MEMBER _progress NOTIFY changed)
    Q_PROPERTY(bool barShown MEMBER _barShown NOTIFY changed)
public:
    Splash();

    /// The bar appears a moment after the first report, so a quick start does not flash it.
    void setProgress(double progress);

signals:
    void changed();

private:
    double _progress = 0;
    bool _barShown = false;
    Timer _barDelay;
    View _view;
};
