/*
 * Plays the mixer's sum on the default audio device from a thread of its own. The `Speaker`
 * methods only queue calls to the `Feeder`, which alone touches mixer and device. A new sound
 * opens the device and a timer then keeps its buffer filled, until lasting silence, a failure or a
 * change of device closes it. Closing keeps the voices that still have a channel, so a reopened
 * device goes on with them.
 */
#include "platform/audio/Speaker.h"

#include "platform/audio/Mixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

namespace {

/// What the packaged sounds are baked at, so that they usually need no conversion.
constexpr int PREFERRED_RATE = 44100;
/// A new sound queues behind this much of the older ones.
constexpr std::chrono::microseconds BUFFER = 40ms;
// An eighth of `BUFFER`, so that a few late ticks do not run the device dry.
constexpr Millis FEED_PERIOD = 5ms;
/// How long the device stays open in silence, ready for the next tap.
constexpr Millis LINGER = 2s;
/// A device that is unplugged may report no error and just take nothing any more; it is opened anew after this long.
constexpr Millis STALL = 2s;

QAudioFormat formatFor(const QAudioDevice &device)
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleRate(PREFERRED_RATE);
    // Only the rate gives way; `write` passes the sink's rate to the mixer, which renders to
    // match.
    if (!device.isFormatSupported(format)) format.setSampleRate(device.preferredFormat().sampleRate());
    return format;
}

} // namespace

/// Keeps the device's buffer filled from the mixer, on the speaker's thread. It runs on real time, as the device does.
class Speaker::Feeder : public QObject {
public:
    Feeder()
    {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setInterval(FEED_PERIOD);
        _timer.callOnTimeout(this, &Feeder::feed);
    }

    void watchDevices()
    {
        // Made once the thread runs, not in the constructor, so that it belongs to that thread and
        // its signals are handled there.
        _devices = std::make_unique<QMediaDevices>();
        connect(_devices.get(), &QMediaDevices::audioOutputsChanged, this, &Feeder::followDefaultDevice);
    }

    void shutDown()
    {
        close();
        _devices.reset();
    }

    void play(ChannelId channel, const Sound &sound, const Playback &rest)
    {
        _mixer.play(channel, sound, rest);
        wake();
    }

    void stop(ChannelId channel)
    {
        _mixer.stop(channel);
        // With no device nothing is rendered, so a fade would never end and would make `wake` open
        // the device just for it.
        if (!_sink) _mixer.dropLeftovers();
    }

    void finish(ChannelId channel)
    {
        _mixer.finish(channel);
        if (!_sink) _mixer.dropLeftovers();
    }

private:
    void followDefaultDevice()
    {
        // The list of outputs can change without touching the default one, which then plays on
        // undisturbed.
        if (_device != QMediaDevices::defaultAudioOutput()) close();
        wake();
    }

    void wake()
    {
        if (!_sink && !_mixer.isSilent()) open();
        if (_sink) feed();
    }

    void open()
    {
        _device = QMediaDevices::defaultAudioOutput();
        // The voices stay in the mixer, and the next `play` or change of outputs tries again.
        if (_device.isNull()) return;
        const QAudioFormat format = formatFor(_device);
        _sink = std::make_unique<QAudioSink>(_device, format);
        // At 44100 Hz, 40 ms are 1764 frames of 4 bytes, so 7056 bytes.
        _sink->setBufferSize(format.bytesForDuration(BUFFER.count()));
        _stream = _sink->start();
        _sinceWrite.start();
        _timer.start();
    }

    void close()
    {
        _timer.stop();
        // The stream belongs to the sink and is gone once the sink is reset.
        _stream = nullptr;
        _sink.reset();
        _mixer.dropLeftovers();
    }

    void feed()
    {
        // Restarted as long as there are voices, so `LINGER` counts from the last moment with
        // sound.
        if (!_mixer.isSilent()) _sinceSound.start();
        const bool failed = !_stream || _sink->state() == QAudio::StoppedState;
        if (failed || _sinceSound.hasExpired(LINGER.count())) return close();

        // Counts whole frames only: 1764 free bytes give room for 441 frames, 10 ms at 44100 Hz. A
        // negative count is taken as no room.
        const size_t room = size_t(std::max<qsizetype>(_sink->bytesFree(), 0)) / sizeof(StereoFrame);
        if (room > 0) {
            write(room);
        } else if (_sinceWrite.hasExpired(STALL.count())) {
            // `wake` reopens only if voices with a channel remain; otherwise the device stays
            // closed.
            close();
            wake();
        }
    }

    void write(size_t count)
    {
        // Restarted only when the device had room, so `STALL` measures how long it has taken
        // nothing.
        _sinceWrite.start();
        const auto frames = _mixer.render(count, _sink->format().sampleRate());
        _stream->write(reinterpret_cast<const char *>(frames.data()), qint64(frames.size_bytes()));
    }

    Mixer _mixer;
    std::unique_ptr<QMediaDevices> _devices;
    QAudioDevice _device;
    std::unique_ptr<QAudioSink> _sink;
    QIODevice *_stream = nullptr;
    // A child of the feeder, so that `moveToThread` takes it along and it ticks on the speaker's
    // thread.
    QTimer _timer{this};
    QElapsedTimer _sinceSound;
    QElapsedTimer _sinceWrite;
};

Speaker::Speaker() : _feeder(std::make_unique<Feeder>())
{
    _feeder->moveToThread(&_thread);
    QObject::connect(&_thread, &QThread::started, _feeder.get(), &Feeder::watchDevices);
    // The ending thread itself emits `finished`, so the sink and the device watcher are destroyed
    // on the thread that made them.
    QObject::connect(&_thread, &QThread::finished, _feeder.get(), &Feeder::shutDown);
    _thread.setObjectName("speaker");
    _thread.start(QThread::TimeCriticalPriority);
}

Speaker::~Speaker()
{
    _thread.quit();
    // The feeder is destroyed after this body, when its thread no longer runs.
    _thread.wait();
}

void Speaker::play(ChannelId channel, const Sound &sound, const Playback &rest)
{
    // The lambda copies its arguments, as the caller's references may be gone when the call runs
    // on the other thread. Calls queued from one thread keep their order, so a `stop` cannot
    // overtake its `play`.
    QMetaObject::invokeMethod(_feeder.get(), [=, this] { _feeder->play(channel, sound, rest); });
}

void Speaker::stop(ChannelId channel)
{
    QMetaObject::invokeMethod(_feeder.get(), [=, this] { _feeder->stop(channel); });
}

void Speaker::finish(ChannelId channel)
{
    QMetaObject::invokeMethod(_feeder.get(), [=, this] { _feeder->finish(channel); });
}
