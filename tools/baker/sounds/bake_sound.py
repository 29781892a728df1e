"""Bakes one sound into an mp3: a piece of music from its ABC score, or an effect from its TOML recipe."""

import argparse
import sys
from pathlib import Path

import mp3
import pcm
import recipe
import score
from programs import BakeError

# Average level in dB below full scale; spoken words lie near -15.
MUSIC_LOUDNESS = -29


def bake_music(source, sound_font):
    performance = score.perform(source.read_text(encoding="utf-8"), sound_font)
    loop = pcm.wrap_around(performance.samples, performance.loop_seconds())
    return mp3.encode_loop(pcm.amplify(loop, MUSIC_LOUDNESS - pcm.average_level(loop)))


def bake_effect(source, sound_font):
    return mp3.encode(recipe.cook(source.read_text(encoding="utf-8"), sound_font))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sound-font", type=Path, required=True)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()

    bake = bake_music if arguments.source.suffix == ".abc" else bake_effect
    try:
        arguments.output.write_bytes(bake(arguments.source, arguments.sound_font))
    except (BakeError, OSError, UnicodeError) as error:
        sys.exit(f"{arguments.source}: {error}")


if __name__ == "__main__":
    main()
