#pragma once

#include "platform/clock/Clock.h"

#include <QIODevice>

#include <memory>
#include <span>

struct mpg123_handle_struct;

/// The two samples of one moment, laid out as both the decoder and the audio device have them.
struct StereoFrame {
    qint16 left = 0;
    qint16 right = 0;
};

/// Turns an mp3 into stereo frames at the file's own rate, without the padding that its encoder added at either end.
/// A source that is null or no mp3 decodes to nothing.
class Mp3Decoder {
public:
    explicit Mp3Decoder(std::unique_ptr<QIODevice> source);

    int sampleRate() const { return _sampleRate; }
    /// The exact length, found by walking through the whole file without decoding it.
    Millis measure();

    void seek(Millis position);
    /// Fills `frames` from the front and says how far: 0 at the end, or where the file is damaged beyond recovery.
    size_t read(std::span<StereoFrame> frames);

private:
    std::unique_ptr<QIODevice> _source;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct *)> _handle;
    int _sampleRate = 0;
};
