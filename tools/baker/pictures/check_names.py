"""Refuses a texture name that two baked sheets give: the game finds a texture by its name alone."""

import argparse
import xml.etree.ElementTree as ET
from pathlib import Path

import errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("stamp", type=Path, help="written once every name is given by one sheet only")
    parser.add_argument("descriptors", type=Path, nargs="+", help="the sheets' XML descriptors")
    args = parser.parse_args()

    givers = {}
    for descriptor in args.descriptors:
        for texture in ET.parse(descriptor).getroot().iter("SubTexture"):
            name = texture.get("name")
            if givers.setdefault(name, descriptor) != descriptor:
                raise errors.SourceError(descriptor, f'"{name}" is also a texture of {givers[name]}')
    args.stamp.write_text("".join(f"{name}\n" for name in sorted(givers)))


if __name__ == "__main__":
    errors.run(main)
