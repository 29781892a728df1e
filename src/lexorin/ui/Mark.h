#pragma once

#include "platform/display/Clip.h"

/// The check mark of a day or a weekly task: a borrowed clip that lies over the picture of a miss.
class Mark : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Marks belong to a screen or a pop-up")
    /// Null for a miss.
    Q_PROPERTY(Clip *shownClip READ shownClip NOTIFY changed)
public:
    enum class Look { Open, Missed, Ticked };

    Mark(Clip &clip, QObject *parent);

    Look look() const { return _look; }
    void setLook(Look look);
    /// Animates from open to ticked and then calls `done`, unless the look is set meanwhile.
    void tick(Clock::Call done);

    Clip *shownClip() const { return _look == Look::Missed ? nullptr : &_clip; }

signals:
    void changed();

private:
    Clip &_clip;
    Look _look = Look::Open;
    Clock::Call _ticked;
};

class ClipLibrary;

/// `count` marks over the clips named `prefix` followed by 0, 1, 2...
QList<Mark *> makeMarks(const ClipLibrary &clips, const QString &prefix, int count, QObject *parent);

/// How the weekday `day` looks on the weekday `today`, given the week's check-ins ("0" or "1" for each day).
Mark::Look dayLook(const QString &checkIns, int day, int today);
