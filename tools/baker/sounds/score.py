"""Plays a score in ABC notation on the instruments of a sound font."""

from array import array
from dataclasses import dataclass

import midi
import pcm
from programs import BakeError, run, scratch_folder

_ROOM = ("synth.reverb.room-size=0.5", "synth.reverb.damp=0.4", "synth.reverb.level=0.6", "synth.chorus.active=0")


@dataclass
class Performance:
    samples: array
    timing: midi.Timing

    def loop_seconds(self):
        """The length up to the last bar line, without the ringing after it."""
        if not self.timing.track_bars:
            raise BakeError("it makes no sound")
        if len(self.timing.bar_seconds) != 1:
            raise BakeError("a loop must keep to one tempo and one metre")
        if len(set(self.timing.track_bars)) != 1:
            raise BakeError(f"its voices differ in their numbers of bars: {self.timing.track_bars}")
        return self.timing.track_bars[0] * self.timing.bar_seconds[0]


def perform(abc, sound_font):
    with scratch_folder() as folder:
        text, notes, sound = folder / "score.abc", folder / "score.mid", folder / "score.raw"
        text.write_text(abc, encoding="utf-8")
        _check(run("abc2midi", text, "-o", notes).decode(errors="replace"))
        if not notes.exists():
            raise BakeError("it holds no tune")

        settings = [word for setting in _ROOM for word in ("-o", setting)]
        run("fluidsynth", "-niq", *settings, "-r", pcm.RATE, "-T", "raw", "-O", "float", "-F", sound, sound_font, notes)
        return Performance(array("f", sound.read_bytes()), midi.read_timing(notes.read_bytes()))


def _check(report):
    """abc2midi plays on over mistakes, and only mentions them."""
    complaints = [line for line in report.splitlines() if line.startswith(("Error", "Warning"))]
    if complaints:
        raise BakeError("\n".join(complaints))
