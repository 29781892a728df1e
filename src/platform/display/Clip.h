#pragma once

#include "platform/clock/FrameStep.h"
#include "platform/display/asset/Animation.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The play state of an animation; a `ClipView` draws it. Frames count from 1.
class Clip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Clips are lent by a clip library")
public:
    explicit Clip(std::shared_ptr<const Animation> animation);

    /// A clip of the same animation, at rest on its first frame.
    std::unique_ptr<Clip> copy() const { return std::make_unique<Clip>(_animation); }

    const Animation &animation() const { return *_animation; }
    int currentFrame() const { return _frame; }
    int totalFrames() const { return _animation->frameCount(); }
    bool isPlaying() const { return _step.isActive(); }

    void setLoop(bool loop) { _loop = loop; }
    void setFrameRate(double framesPerSecond) { _frameRate = framesPerSecond; }

    /// Plays on from the current frame.
    void play();
    void stop() { _step.stop(); }
    /// A frame before the first or after the last means that one.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);

    void playOnce();
    void playLooping();

signals:
    void frameChanged();
    /// A clip that does not loop has stopped on its last frame. Sent once for each play.
    void complete();

private:
    void advance(Millis passed);
    void setFrame(int frame);

    std::shared_ptr<const Animation> _animation;
    FrameStep _step;
    double _frameRate;
    double _partOfFrame = 0;
    int _frame = 1;
    bool _loop = false;
};
