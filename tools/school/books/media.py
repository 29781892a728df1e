"""Makes the pictures and recordings of words. Run by itself, it makes one of each for tests."""

import functools
import json
import subprocess
import sys
from pathlib import Path

PICTURE_SIZE = 320
# Clear space around the drawing, so that a frame with round corners cuts nothing off.
PICTURE_MARGIN = 24
NUMERAL_COLOURS = ["#8A5CD6", "#E8503F", "#1F8AC9", "#3F9A35", "#D9730D"]
# Learners need speech a little slower than the voice's own pace.
SPEECH_STRETCH = 1.2
PEAK_DB = -2


def run(*command, feed=None):
    return subprocess.run([str(part) for part in command], input=feed, stdout=subprocess.PIPE, check=True).stdout


@functools.cache
def emoji_drawings():
    """The SVG file of every emoji, by short name."""
    gem = max(Path("/usr/share/rubygems-integration/all/gems").glob("gemojione-*"))
    index = json.loads((gem / "config/index.json").read_text(encoding="utf-8"))
    return {name: gem / f"assets/svg/{entry['unicode'].upper()}.svg" for name, entry in index.items()}


def svg(shapes):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">{shapes}</svg>'.encode()


def paint_blot(colour):
    return svg(f"""<g fill="{colour}">
        <path d="M32 6c7-1 7 9 12 10s11-5 14 1-6 9-6 14 10 7 7 13-10 1-14 4-2 13-9 13-6-10-11-11-12 6-15 0 5-9 4-14
                 -12-6-10-12 10-2 14-5 7-12 14-13z"/>
        <circle cx="11" cy="10" r="3.5"/><circle cx="56" cy="57" r="3"/><circle cx="48" cy="6" r="2"/></g>""")


def numeral(number):
    """The figure above as many dots, five to a row."""
    colour = NUMERAL_COLOURS[number % len(NUMERAL_COLOURS)]
    first_x = 32 - 5 * (min(number, 5) - 1)
    first_y = 51 if number <= 5 else 47
    dots = "".join(f'<circle cx="{first_x + dot % 5 * 10}" cy="{first_y + dot // 5 * 9}" r="3.6"/>'
                   for dot in range(number))
    return svg(f"""<rect width="64" height="64" rx="10" fill="{colour}"/><g fill="white">{dots}
        <text x="32" y="38" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="42">{number}</text>
        </g>""")


def picture(drawing):
    if drawing.startswith("#"):
        source = paint_blot(drawing)
    elif drawing.isdigit():
        source = numeral(int(drawing))
    else:
        source = emoji_drawings()[drawing].read_bytes()
    inner = PICTURE_SIZE - 2 * PICTURE_MARGIN
    return run("rsvg-convert", f"--width={inner}", f"--height={inner}", "--keep-aspect-ratio",
               f"--page-width={PICTURE_SIZE}", f"--page-height={PICTURE_SIZE}",
               f"--left={PICTURE_MARGIN}", f"--top={PICTURE_MARGIN}", feed=source)


def recording(text):
    speech = run("flite", "-voice", "slt", "--setf", f"duration_stretch={SPEECH_STRETCH}", "-t", text,
                 "-o", "/dev/stdout")
    # Nothing is trimmed: a soft last consonant is quieter than any threshold. The added silence at the end is what
    # an MP3 decoder may swallow. -R keeps the dither the same from run to run.
    levelled = run("sox", "-R", "-V1", "-t", "wav", "-", "-t", "wav", "-", "highpass", 70, "rate", 22050,
                   "gain", "-n", PEAK_DB, "pad", 0, 0.1, feed=speech)
    return run("lame", "--quiet", "-t", "-m", "m", "-b", 48, "-", "-", feed=levelled)


if __name__ == "__main__":
    picture_file, sound_file = map(Path, sys.argv[1:])
    picture_file.write_bytes(picture("apple"))
    sound_file.write_bytes(recording("apple"))
