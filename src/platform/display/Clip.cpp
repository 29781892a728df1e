/*
 * Turns the time between display frames into animation frames, and signals only when the frame
 * number changes.
 */
#include "platform/display/Clip.h"

#include <cmath>

Clip::Clip(std::shared_ptr<const Animation> animation)
    : _animation(std::move(animation)), _frameRate(_animation->frameRate())
{}

void Clip::play()
{
    if (!isPlaying()) _step.start([this](Millis passed) { advance(passed); });
}

void Clip::gotoAndStop(int frame)
{
    stop();
    _partOfFrame = 0;
    setFrame(std::clamp(frame, 1, totalFrames()));
}

void Clip::gotoAndPlay(int frame)
{
    gotoAndStop(frame);
    play();
}

void Clip::playOnce()
{
    setLoop(false);
    gotoAndPlay(1);
}

void Clip::playLooping()
{
    setLoop(true);
    gotoAndPlay(1);
}

void Clip::advance(Millis passed)
{
    double wholeFrames = 0;
    // The fraction carries over: at 24 frames a second, 16 ms is 0.384 of a frame, so the third
    // step moves on one and keeps 0.152.
    _partOfFrame = std::modf(_partOfFrame + std::chrono::duration<double>(passed).count() * _frameRate, &wholeFrames);
    const int frame = _frame + int(wholeFrames);

    // Of 10 frames, frame 12 wraps to 2.
    if (_loop) return setFrame((frame - 1) % totalFrames() + 1);
    if (frame < totalFrames()) return setFrame(frame);
    // Stopped before the signal, so a listener may start it again.
    gotoAndStop(totalFrames());
    emit complete();
}

void Clip::setFrame(int frame)
{
    if (std::exchange(_frame, frame) != frame) emit frameChanged();
}
