#include "platform/audio/Mp3Decoder.h"

#include <mpg123.h>

namespace {

mpg123_ssize_t readSource(void *source, void *buffer, size_t size)
{
    return static_cast<QIODevice *>(source)->read(static_cast<char *>(buffer), qint64(size));
}

off_t seekSource(void *source, off_t offset, int whence)
{
    auto &device = *static_cast<QIODevice *>(source);
    const qint64 target = offset + (whence == SEEK_CUR ? device.pos() : whence == SEEK_END ? device.size() : 0);
    return target >= 0 && target <= device.size() && device.seek(target) ? target : -1;
}

/// The sample rate of `source`, or 0 if it cannot be decoded.
int openStream(mpg123_handle *handle, QIODevice &source)
{
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2, 0);
    mpg123_format_none(handle);
    mpg123_format2(handle, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(handle, readSource, seekSource, nullptr);

    long rate = 0;
    if (mpg123_open_handle(handle, &source) != MPG123_OK) return 0;
    if (mpg123_getformat(handle, &rate, nullptr, nullptr) != MPG123_OK) return 0;

    // A file pieced together from several may change its rate on the way; the library then converts to the first.
    mpg123_format_none(handle);
    mpg123_format(handle, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    return int(rate);
}

} // namespace

Mp3Decoder::Mp3Decoder(std::unique_ptr<QIODevice> source)
    : _source(std::move(source)), _handle(mpg123_new(nullptr, nullptr), mpg123_delete)
{
    if (_source && _handle) _sampleRate = openStream(_handle.get(), *_source);
}

Millis Mp3Decoder::measure()
{
    if (_sampleRate == 0) return 0ms;
    // Without the scan, the length is what a header claims or the file's size suggests.
    mpg123_scan(_handle.get());
    const qint64 frames = std::max<qint64>(mpg123_length(_handle.get()), 0);
    return Millis((frames * 1000 + _sampleRate - 1) / _sampleRate);
}

void Mp3Decoder::seek(Millis position)
{
    if (_sampleRate != 0) mpg123_seek(_handle.get(), position.count() * _sampleRate / 1000, SEEK_SET);
}

size_t Mp3Decoder::read(std::span<StereoFrame> frames)
{
    if (_sampleRate == 0) return 0;
    size_t bytes = 0;
    while (mpg123_read(_handle.get(), frames.data(), frames.size_bytes(), &bytes) == MPG123_NEW_FORMAT && bytes == 0) {
    }
    return bytes / sizeof(StereoFrame);
}
