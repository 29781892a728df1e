"""Bakes one sheet of a family of pictures, with the descriptor that names its textures."""

import argparse
import xml.etree.ElementTree as ET
from pathlib import Path

import errors
import picture
import sheet


def read_family(sources):
    pictures = {}
    for source in sources:
        for each in picture.read(source):
            if pictures.setdefault(each.name, each) is not each:
                raise errors.SourceError(source, f'"{each.name}" is also drawn by {pictures[each.name].source}')
    return [pictures[name] for name in sorted(pictures)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sheet", type=int, default=0, help="which of the family's sheets to bake, from 0")
    parser.add_argument("--sheets", type=int, default=1, help="how many sheets the family is spread over")
    parser.add_argument("output", type=Path, help="the PNG to write; the XML is written beside it")
    parser.add_argument("sources", type=Path, nargs="+")
    args = parser.parse_args()

    folder = args.sources[0].parent
    family = read_family(args.sources)
    if len(family) < args.sheets:
        raise errors.SourceError(folder, f"{args.sheets} sheets need at least as many pictures")
    pictures = family[len(family) * args.sheet // args.sheets : len(family) * (args.sheet + 1) // args.sheets]
    boxes = sheet.write([sheet.Cutout.whole(image) for image in picture.render_all(pictures)], args.output, folder)

    atlas = ET.Element("TextureAtlas", imagePath=args.output.name)
    for each, box in zip(pictures, boxes):
        ET.SubElement(atlas, "SubTexture", sheet.attributes(name=each.name, **box._asdict()))
    sheet.write_descriptor(atlas, args.output.with_suffix(".xml"))


if __name__ == "__main__":
    errors.run(main)
