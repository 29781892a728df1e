"""Bakes one rig into an animation bundle: a zip that holds a Lottie file of the same name."""

import argparse
import json
import sys
import zipfile
from pathlib import Path

import rig
from errors import SourceError


def write_bundle(bundle, animation):
    # A bare ZipInfo carries a fixed date, so the same sources always give the same bytes.
    entry = zipfile.ZipInfo(f"{bundle.stem}.json")
    entry.external_attr = 0o644 << 16
    unfinished = bundle.with_suffix(".part")
    with zipfile.ZipFile(unfinished, "w") as archive:
        archive.writestr(entry, json.dumps(animation, separators=(",", ":")), zipfile.ZIP_DEFLATED)
    unfinished.replace(bundle)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("bundle", type=Path)
    parser.add_argument("rig", type=Path)
    parser.add_argument("--number", default="", help='what "{n}" stands for in a rig that the numerals share')
    arguments = parser.parse_args()
    try:
        write_bundle(arguments.bundle, rig.animation(arguments.rig, arguments.bundle.stem, arguments.number))
    except SourceError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
