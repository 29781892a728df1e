/*
 * Encodes a sine tone with the lame program, plays it through the Mixer and compares the rendered
 * frames with the formula that made the tone. Because the expected sample is known for every
 * moment, one measure, the worst deviation, exposes a wrong pitch, a wrong start, a gap or a wrong
 * volume. Time passes only as frames are rendered, so each test moves on by calling render() and
 * then asks whether the mixer has fallen silent.
 */
#include "platform/audio/Mixer.h"

#include "SoundFolder.h"

#include <QProcess>

#include <cmath>
#include <numbers>

namespace {

constexpr int RATE = 44100;
constexpr double PITCH = 440;
constexpr double AMPLITUDE = 20000;
/// What mp3 coding may add to a sample of the tone.
constexpr double CODING_ERROR = 0.08 * AMPLITUDE;

double toneAt(double seconds)
{
    return AMPLITUDE * std::sin(2 * std::numbers::pi * PITCH * seconds);
}

/// How far the left side ever strays from the tone, played from `start` at `volume`.
double deviation(std::span<const StereoFrame> frames, double start = 0, double volume = 1)
{
    double worst = 0;
    // Frame i belongs to the moment start + i / RATE, so sound that comes too early or too late
    // also counts as deviation.
    for (size_t i = 0; i < frames.size(); ++i)
        worst = std::max(worst, std::abs(frames[i].left - volume * toneAt(start + double(i) / RATE)));
    return worst;
}

// The highest positive sample of one side. There must be at least one frame, as the maximum of an
// empty range is undefined.
int peak(std::span<const StereoFrame> frames, qint16 StereoFrame::*side)
{
    return std::ranges::max(frames, {}, side).*side;
}

struct MixerTest : testing::Test {
    /// One second of the tone; in stereo, on the left only.
    QString encodeTone(int rate = RATE, bool stereo = false) const
    {
        std::vector<qint16> samples;
        for (int i = 0; i < rate; ++i) {
            samples.push_back(qint16(toneAt(double(i) / rate)));
            if (stereo) samples.push_back(0);
        }
        const QByteArray raw(reinterpret_cast<const char *>(samples.data()), std::ssize(samples) * 2);
        // lame takes the rate in kilohertz, such as 22.05 for 22050. Giving the same value for the
        // output keeps it from choosing another rate.
        const QString kilohertz = QString::number(rate / 1000.0);
        QProcess lame;
        lame.start("lame", {"-r", "-V0", "-s", kilohertz, "--resample", kilohertz, "-m", stereo ? "s" : "m",
                            folder.write("tone.raw", raw), tonePath});
        EXPECT_TRUE(lame.waitForFinished() && lame.exitCode() == 0) << lame.readAllStandardError().toStdString();
        return tonePath;
    }

    // Fractions of a frame are dropped: 995 ms are 43,879 frames and 10 ms are 441.
    std::span<const StereoFrame> render(Millis duration) { return mixer.render(duration.count() * RATE / 1000, RATE); }

    SoundFolder folder;
    // Has to follow the folder, which its initializer uses. Each encodeTone() writes to this one
    // path.
    QString tonePath = folder.path("聲音.mp3");
    Mixer mixer;
};

TEST_F(MixerTest, KeepsPitchLengthAndSidesAtAnySampleRate)
{
    for (auto [rate, stereo] : {std::pair{8000, false}, {16000, false}, {22050, true}, {44100, false}, {48000, true}}) {
        SCOPED_TRACE(rate);
        const Sound tone = Sound::stream(encodeTone(rate, stereo));
        EXPECT_EQ(tone.length(), 1s);

        mixer.play(1, tone, {});
        // Stops 5 ms before the end of the tone, so the mixer must still be busy; the next 10 ms
        // cross the end.
        const auto frames = render(995ms);
        EXPECT_LT(deviation(frames), CODING_ERROR);
        // A mono file sounds on both sides, so the right one then peaks near the tone's amplitude.
        EXPECT_NEAR(peak(frames, &StereoFrame::right), stereo ? 0 : AMPLITUDE, CODING_ERROR);
        EXPECT_FALSE(mixer.isSilent());
        render(10ms);
        EXPECT_TRUE(mixer.isSilent());
    }
}

TEST_F(MixerTest, StartsWhereAskedAndRepeatsWithoutAGap)
{
    // From 333 ms, the first pass lasts 667 ms and two repeats add 2000 ms, 2667 ms in all. The
    // three renderings cover 2670 ms and so just pass the end. One second holds 440 whole cycles,
    // which lets a single formula run on across the repeats.
    mixer.play(1, Sound::preload(encodeTone()), {.start = 333ms, .repeats = 2, .volume = 0.5});
    // A preloaded sound must not need its file any more.
    QFile::remove(tonePath);
    render(10ms);
    EXPECT_LT(deviation(render(2650ms), 0.343, 0.5), CODING_ERROR);
    render(10ms);
    EXPECT_TRUE(mixer.isSilent());
}

TEST_F(MixerTest, LoudSoundsAddUpWithoutWrappingAround)
{
    const Sound tone = Sound::stream(encodeTone());
    mixer.play(1, tone, {});
    mixer.play(2, tone, {});
    const auto frames = render(100ms);
    // Two tones of 20,000 would add up to 40,000, beyond what 16 bits hold, so the sum has to stop
    // at 32,767.
    EXPECT_EQ(peak(frames, &StereoFrame::left), 32767);
    // Clipping and coding account for a deviation of up to 10,433. A sample that wrapped around
    // would be off by about 65,536.
    EXPECT_LT(deviation(frames, 0, 2), 2 * (AMPLITUDE + CODING_ERROR) - 32767);
}

TEST_F(MixerTest, MutedChannelFadesOutCostsNothingAndComesBackFurtherOn)
{
    const Sound tone = Sound::stream(encodeTone());
    mixer.play(1, tone, {});
    render(100ms);
    // Playing on a busy channel at volume 0 mutes it. The next 10 ms still carry sound, as the
    // tone fades instead of breaking off.
    mixer.play(1, tone, {.start = 100ms, .volume = 0});
    EXPECT_GT(peak(render(10ms), &StereoFrame::left), AMPLITUDE / 2);
    EXPECT_TRUE(mixer.isSilent());

    mixer.play(1, tone, {.start = 701ms});
    render(10ms);
    EXPECT_LT(deviation(render(100ms), 0.711), CODING_ERROR);
}

TEST_F(MixerTest, SoundsThatEndedUnheardAreNotPlayedLater)
{
    const Sound tone = Sound::stream(encodeTone());
    // If channel 2 were still heard, its full tone would come on top of this half-loud one and
    // break the limit below.
    mixer.play(1, tone, {.repeats = Playback::FOREVER, .volume = 0.5});
    mixer.play(2, tone, {});
    mixer.finish(2);
    mixer.dropLeftovers();
    EXPECT_LT(deviation(render(100ms), 0, 0.5), CODING_ERROR);
}

TEST_F(MixerTest, FileThatIsCutShortOrVanishesOnlyEndsEarly)
{
    QFile file(encodeTone());
    const Sound whole = Sound::stream(tonePath);
    // The sound was opened before the cut and still expects a whole second. Half of the bytes need
    // not be half of the time at a variable bit rate, hence the wide range below.
    ASSERT_TRUE(file.resize(file.size() / 2));
    EXPECT_THAT(Sound::stream(tonePath).length(), testing::AllOf(testing::Gt(200ms), testing::Lt(700ms)));
    mixer.play(1, whole, {});
    render(700ms);
    EXPECT_TRUE(mixer.isSilent());

    ASSERT_TRUE(file.remove());
    // An endless loop without a file has to give up, not try again for ever.
    mixer.play(2, whole, {.repeats = Playback::FOREVER});
    EXPECT_EQ(peak(render(10ms), &StereoFrame::left), 0);
    EXPECT_TRUE(mixer.isSilent());
}

} // namespace
