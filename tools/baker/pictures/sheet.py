"""Puts rendered pictures together on one sheet."""

import base64
import xml.etree.ElementTree as ET
from typing import NamedTuple

import packing
import picture
import png
import svg
from errors import SourceError


class Cutout(NamedTuple):
    """The columns of a rendered picture that go on the sheet."""

    image: bytes
    columns: range

    @classmethod
    def whole(cls, image):
        return cls(image, range(png.size(image)[0]))

    @property
    def size(self):
        return len(self.columns), png.size(self.image)[1]


def write(cutouts, path, origin):
    """Writes the sheet and returns the box of each cutout; equal ones share a box. Errors name `origin`."""
    distinct = list(dict.fromkeys(cutouts))
    boxes = packing.pack([cutout.size for cutout in distinct])
    if boxes is None:
        raise SourceError(origin, f"the pictures do not fit a sheet of {packing.MAX_SIDE} pixels a side")
    places = dict(zip(distinct, boxes))
    image = distinct[0].image if _is_sheet_already(distinct) else picture.rasterize(_compose(places), origin)
    picture.write(image, path)
    return [places[cutout] for cutout in cutouts]


def write_descriptor(root, path):
    ET.indent(root)
    ET.ElementTree(root).write(path, encoding="UTF-8", xml_declaration=True)


def attributes(**values):
    return {key: str(value) for key, value in values.items()}


def _is_sheet_already(cutouts):
    return cutouts == [Cutout.whole(cutouts[0].image)]


def _compose(places):
    width, height = packing.extent(places.values())
    root = ET.Element(svg.tag("svg"), attributes(width=width, height=height))
    if all(png.is_opaque(cutout.image) for cutout in places):
        # Filling the gaps lets the sheet do without an alpha channel, which decodes and draws faster.
        ET.SubElement(root, svg.tag("rect"), attributes(width=width, height=height, fill="gray"))
    for cutout, box in places.items():
        window = ET.SubElement(root, svg.tag("svg"), attributes(**box._asdict()))
        image_width, image_height = png.size(cutout.image)
        href = "data:image/png;base64," + base64.b64encode(cutout.image).decode()
        ET.SubElement(
            window,
            svg.tag("image"),
            attributes(x=-cutout.columns.start, width=image_width, height=image_height, href=href),
        )
    return root
