"""Sound in memory: an array of floats, left and right in turn, with full scale at 1."""

import math
from array import array
from operator import mul

from programs import BakeError, run

RATE = 44100
CHANNELS = 2
SOX_FORMAT = ("-t", "f32", "-r", RATE, "-c", CHANNELS)

# Leaves room for the encoder's overshoot and for music playing underneath.
PEAK_LIMIT = -3


def count(seconds):
    """How many samples last that long."""
    return round(seconds * RATE) * CHANNELS


def silence(seconds):
    return array("f", [0]) * count(seconds)


def sox(source, *effects, feed=b""):
    """What SoX makes of the input that the arguments `source` describe. Its noise is the same at every run."""
    return array("f", run("sox", "-R", *source, *SOX_FORMAT, "-", *effects, feed=feed))


def shape(samples, *effects):
    return sox((*SOX_FORMAT, "-"), *effects, feed=samples.tobytes())


def add(mix, samples, seconds=0):
    """Adds `samples` to `mix` from that time on, as far as the mix goes."""
    for index, sample in zip(range(count(seconds), len(mix)), samples):
        mix[index] += sample


def wrap_around(samples, seconds):
    """A loop of that length: the notes that ring on past its end are heard over its beginning."""
    loop = samples[: count(seconds)]
    loop.extend([0] * (count(seconds) - len(loop)))
    add(loop, samples[len(loop) :])
    return loop


def _decibels(power):
    if power < 1e-12:
        raise BakeError("it makes no sound")
    return 10 * math.log10(power)


def _power(samples):
    return sum(map(mul, samples, samples)) / max(len(samples), 1)


def average_level(samples):
    return _decibels(_power(samples))


def loudest_level(samples):
    """The level of the loudest tenth of a second, which is how loud a short sound seems."""
    return _decibels(max(_power(samples[at : at + count(0.1)]) for at in range(0, len(samples), count(0.02))))


def peak_level(samples):
    return _decibels(max(max(samples, default=0), -min(samples, default=0)) ** 2)


def amplify(samples, decibels):
    excess = peak_level(samples) + decibels - PEAK_LIMIT
    if excess > 0:
        raise BakeError(f"its peak is {excess:.1f} dB too high for its loudness")
    factor = 10 ** (decibels / 20)
    return array("f", [sample * factor for sample in samples])
