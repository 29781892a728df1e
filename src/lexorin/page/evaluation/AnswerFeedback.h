#pragma once

#include "platform/audio/SoundChannel.h"
#include "platform/display/Clip.h"

/// The verdict on an answer: a moment of suspense, then the clip and the sound for right or wrong.
class AnswerFeedback : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// Null while no verdict is being shown.
    Q_PROPERTY(Clip *clip MEMBER _clip NOTIFY changed)
    Q_PROPERTY(bool right MEMBER _isRight NOTIFY changed)
    /// The screen is dimmed from the verdict's clip on, beyond its end, until `liftVeil`.
    Q_PROPERTY(bool veiled READ isVeiled NOTIFY changed)
public:
    void give(bool isRight);
    bool isVeiled() const { return _isVeiled; }
    void liftVeil();
    /// Cuts the sound short; the clip plays on.
    void hush() { _echo.reset(); }

    void pause();
    void resume();

signals:
    void changed();
    /// The suspense is over.
    void judged(bool isRight);
    void finished();

private:
    void reveal();
    void playEcho(Millis position);
    void finish();

    bool _isRight = false;
    bool _isVeiled = false;
    Timer _suspense;
    Clip *_clip = nullptr;
    std::optional<SoundChannel> _echo;
    std::optional<Millis> _echoPausedAt;
};
