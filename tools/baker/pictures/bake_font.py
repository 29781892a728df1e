"""Bakes a bitmap font from a template that draws `{character}` in a cell one line high."""

import argparse
import xml.etree.ElementTree as ET
from pathlib import Path

import errors
import picture
import png
import sheet
import svg


def read_metrics(template, source):
    try:
        return {key: int(template.attrib[f"data-{key}"]) for key in ("size", "base", "space", "overlap")}
    except (KeyError, ValueError) as error:
        raise errors.SourceError(source, "data-size, -base, -space and -overlap must be whole numbers") from error


def draw_glyphs(template, source):
    characters = template.get("data-characters", "")
    images = picture.render_all([picture.Picture(c, source, template, {"character": c}) for c in characters])
    glyphs = {c: sheet.Cutout(image, png.inked_columns(image)) for c, image in zip(characters, images)}
    if not glyphs or not all(glyph.columns for glyph in glyphs.values()):
        raise errors.SourceError(source, "data-characters must list characters that draw something")
    return glyphs


def describe(boxes, metrics, image):
    font = ET.Element("font")
    line_height = max(box.height for box in boxes.values())
    ET.SubElement(font, "info", sheet.attributes(face=image.stem, size=metrics["size"]))
    ET.SubElement(font, "common", sheet.attributes(lineHeight=line_height, base=metrics["base"], pages=1))
    ET.SubElement(ET.SubElement(font, "pages"), "page", id="0", file=image.name)
    chars = ET.SubElement(font, "chars", count=str(len(boxes) + 1))

    def add(character, **place):
        ET.SubElement(chars, "char", sheet.attributes(id=ord(character), **place, yoffset=0))

    add(" ", x=0, y=0, width=0, height=0, xoffset=0, xadvance=metrics["space"])
    # Figures share one width, so that a counter does not jitter.
    figure_width = max((box.width for c, box in boxes.items() if c.isdigit()), default=0)
    for character, box in boxes.items():
        advance = (figure_width if character.isdigit() else box.width) - metrics["overlap"]
        add(character, **box._asdict(), xoffset=(advance - box.width) // 2, xadvance=advance)
    return font


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG to write; the FNT is written beside it")
    parser.add_argument("source", type=Path)
    args = parser.parse_args()

    template = svg.load(args.source)
    metrics = read_metrics(template, args.source)
    glyphs = draw_glyphs(template, args.source)
    boxes = dict(zip(glyphs, sheet.write(list(glyphs.values()), args.output, args.source)))
    sheet.write_descriptor(describe(boxes, metrics, args.output), args.output.with_suffix(".fnt"))


if __name__ == "__main__":
    errors.run(main)
