#pragma once

#include "platform/display/Clip.h"

/// The quiz's mascot, who is either calm or in a hurry. Each mood loops, and goes on from where it last stood.
class Bears : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Clip *shown READ shown NOTIFY changed)
    Q_PROPERTY(bool hurried READ isHurried NOTIFY changed)
public:
    Bears();

    void calmDown() { show(*_calm); }
    void hurry() { show(*_hurried); }

    void pause() { _shown->stop(); }
    void resume() { _shown->play(); }

    Clip *shown() const { return _shown; }
    bool isHurried() const { return _shown == _hurried; }

signals:
    void changed();

private:
    void show(Clip &bear);

    Clip *_calm;
    Clip *_hurried;
    Clip *_shown;
};
