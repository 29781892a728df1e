#pragma once

#include <QImage>

#include <memory>

namespace rlottie {
class Animation;
}

/// The drawings of one animation bundle. It has no play state, so any number of clips can share it.
class Animation {
public:
    /// Reads a bundle: a zip that holds a Lottie file named after it. Null if that fails.
    static std::shared_ptr<Animation> read(const QString &bundlePath);

    explicit Animation(std::unique_ptr<rlottie::Animation> lottie);
    ~Animation();

    /// The rectangle that the drawings are clipped to.
    QSize size() const;
    int frameCount() const;
    double frameRate() const;

    /// Draws a frame, counted from 1, at `scale` pixels a unit.
    QImage draw(int frame, double scale) const;

private:
    std::unique_ptr<rlottie::Animation> _lottie;
};
