"""The sound baker, run as the build runs it."""

import os
import subprocess
import sys
import unittest
from pathlib import Path
from tempfile import TemporaryDirectory

TUNE = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n"
EFFECT = "length = 0.3\nloudness = -20\n[[layer]]\nat = 0\n"
TONE = EFFECT + 'shape = "synth 0.2 sine 440"\n'


def bake(name, text):
    """The baker's exit status and complaint, and whether it left an mp3."""
    with TemporaryDirectory() as folder:
        source, output = Path(folder, name), Path(folder, "out.mp3")
        source.write_text(text, encoding="utf-8")
        baker, font = os.environ["LEXORIN_SOUND_BAKER"], os.environ["LEXORIN_SOUND_FONT"]
        command = [sys.executable, "-B", baker, "--sound-font", font, source, output]
        result = subprocess.run(command, capture_output=True, text=True)
        return result.returncode, result.stderr, output.exists()


class SoundBakerTest(unittest.TestCase):
    def test_sound_sources_are_baked(self):
        self.assertEqual(bake("tune.abc", TUNE + "CDEF|G4|\n"), (0, "", True))
        self.assertEqual(bake("tone.toml", TONE), (0, "", True))

    def test_broken_source_fails_with_its_name_and_the_reason(self):
        cases = [
            ("prose.abc", "Not a score\n", "tune"),
            ("short-bar.abc", TUNE + "CDEF|CDE|G4|\n", "Bar 1"),
            ("uneven.abc", TUNE + "V:1\nC4|D4|E4|\nV:2\nC4|\n", "long"),
            ("hurried.abc", TUNE + "C4|\nQ:1/4=300\nD4|\n", "one tempo"),
            ("rests.abc", TUNE + "z4|z4|\n", "no sound"),
            ("syntax.toml", "length = \n", "line 1"),
            ("misspelt.toml", TONE + 'sya = "Go"\n', "sya"),
            ("no-layer.toml", "length = 1\nloudness = -20\nlayer = []\n", "no sound"),
            ("no-source.toml", EFFECT, "needs a 'score'"),
            ("bad-shape.toml", EFFECT + 'shape = "synth 0.2 kazoo"\n', "sox"),
            ("clipping.toml", TONE.replace("-20", "-2"), "too high"),
        ]
        for name, text, reason in cases:
            with self.subTest(name):
                status, complaint, baked = bake(name, text)
                self.assertNotEqual(status, 0)
                self.assertIn(name + ": ", complaint)
                self.assertIn(reason, complaint)
                self.assertFalse(baked)


if __name__ == "__main__":
    unittest.main()
