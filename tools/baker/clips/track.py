"""A value that changes over time, written as "0: 1, 12: 1.2 out, 20: 1": frame, value and how it is reached."""

import math
import re
from dataclasses import dataclass, replace

# The two inner control points of a timing curve. "step" has none: the value jumps at its frame.
EASINGS = {
    "smooth": ((0.4, 0), (0.6, 1)),
    "linear": ((0.3, 0.3), (0.7, 0.7)),
    "in": ((0.4, 0), (0.7, 0.45)),
    "out": ((0.3, 0.55), (0.6, 1)),
    "overshoot": ((0.3, 1.5), (0.6, 1.2)),
    "step": None,
}

_KEY = re.compile(r"\s*(\d+(?:\.\d+)?)\s*:\s*(\S+)(?:\s+(\w+))?\s*")


@dataclass(frozen=True)
class Key:
    frame: float
    value: object
    easing: str


@dataclass(frozen=True)
class Timing:
    """How a track lies on a clip of `frames`: begun `delay` frames late and, given a `period`, repeated."""

    frames: int
    period: float | None = None
    delay: float = 0


def parse(written, timing, convert=float):
    """The keys of a track on the clip's own time line. A lone value gives one key."""
    text = str(written)
    if ":" not in text:
        return [Key(0, convert(text), "step")]
    keys = [_key(item, convert) for item in text.split(",")]
    if any(earlier.frame >= later.frame for earlier, later in zip(keys, keys[1:])):
        raise ValueError(f'the frames of "{text}" should rise')
    keys = [replace(key, frame=key.frame + timing.delay) for key in keys]
    return _repeated(keys, timing) if timing.period else keys


def _key(item, convert):
    match = _KEY.fullmatch(item)
    if not match or (match[3] and match[3] not in EASINGS):
        raise ValueError(f'"{item.strip()}" should read like "12: 1.5", or end in one of {", ".join(EASINGS)}')
    return Key(float(match[1]), convert(match[2]), match[3] or "smooth")


def _repeated(keys, timing):
    """The last key leads back to the first, so a loop has no seam wherever its delay cuts it."""
    if keys[-1].frame - keys[0].frame > timing.period:
        raise ValueError(f"a track is longer than the {timing.period:g} frames after which it repeats")
    start = keys[0].frame
    rounds = range(math.floor(-start / timing.period), math.ceil((timing.frames - start) / timing.period) + 1)
    keys = [replace(key, frame=key.frame + turn * timing.period) for turn in rounds for key in keys]
    first = max(index for index, key in enumerate(keys) if key.frame <= 0)
    last = min(index for index, key in enumerate(keys) if key.frame >= timing.frames)
    return keys[first : last + 1]
