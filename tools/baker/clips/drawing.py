"""Reads an element of an SVG file as a tree of parts made of flat-coloured shapes."""

import functools
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

import lettering
import outline
import placement
from errors import blaming

_DEFAULT_STYLE = {
    "color": "#000",
    "fill": "#000",
    "fill-opacity": "1",
    "fill-rule": "nonzero",
    "paint-order": "normal",
    "stroke": "none",
    "stroke-linecap": "butt",
    "stroke-linejoin": "miter",
    "stroke-opacity": "1",
    "stroke-width": "1",
}
_INHERITED = (*_DEFAULT_STYLE, *lettering.FONT_PROPERTIES)
_UNSUPPORTED = ("class", "clip-path", "filter", "mask", "stroke-dasharray")
_NOT_DRAWN = ("defs", "desc", "title")


@dataclass(frozen=True)
class Paint:
    colour: tuple
    opacity: float


@dataclass(frozen=True)
class Shape:
    contours: list
    fill: Paint | None
    stroke: Paint | None
    stroke_width: float
    style: dict


@dataclass(frozen=True)
class Part:
    """An element with what it contains, back to front. Its id is the name by which a rig moves it."""

    name: str | None
    source: Path
    style: dict
    placements: list
    pivot: tuple
    opacity: float
    children: list

    def descendants(self):
        """This part, then every part and shape inside it."""
        yield self
        for child in self.children:
            yield from child.descendants() if isinstance(child, Part) else [child]


def read(reference, referrer, style=None):
    """The part that "file#id" or "#id", written in the file `referrer`, stands for. It inherits `style`."""
    return _follow(reference, referrer, _DEFAULT_STYLE | (style or {}), ())


def _follow(reference, referrer, style, trail):
    file, _, name = reference.partition("#")
    source = (referrer.parent / file).resolve() if file else referrer
    if not source.is_file() or name not in _elements(source):
        raise ValueError(f'"{reference}" does not exist')
    if (source, name) in trail:
        raise ValueError(f'"{reference}" contains itself')
    with blaming(source):
        return _part(_elements(source)[name], source, style, (*trail, (source, name)))


@functools.cache
def _elements(source):
    with blaming(source):
        return {element.get("id"): element for element in ET.parse(source).iter() if element.get("id")}


def _part(element, source, inherited, trail):
    attributes = _attributes(element)
    style = inherited | {name: attributes[name] for name in _INHERITED if name in attributes}
    placements = placement.of_transform(attributes.get("transform", ""))
    match tag := _local(element.tag):
        case "g":
            children = [_part(child, source, style, trail) for child in element if _local(child.tag) not in _NOT_DRAWN]
        case "use":
            placements.append(placement.Placement((float(attributes.get("x", 0)), float(attributes.get("y", 0)))))
            children = [_follow(attributes.get("href", ""), source, style, trail)]
        case "path" | "circle" | "ellipse" | "rect":
            children = [_shape(outline.of_element(tag, attributes), style)]
        case "text":
            children = [_shape(lettering.contours(element, style), style)]
        case _:
            raise ValueError(f"a clip cannot show <{tag}>")
    pivot_x, pivot_y = outline.numbers(attributes.get("data-pivot", "0 0"))
    opacity = float(attributes.get("opacity", 1))
    return Part(element.get("id"), source, style, placements, (pivot_x, pivot_y), opacity, children)


def _attributes(element):
    declarations = (declaration.partition(":") for declaration in element.get("style", "").split(";"))
    attributes = {_local(name): value for name, value in element.items()}
    attributes |= {name.strip(): value.strip() for name, _, value in declarations}
    for name in _UNSUPPORTED:
        if attributes.get(name, "none") != "none":
            raise ValueError(f'a clip cannot show "{name}"')
    return attributes


def _local(name):
    return name.rpartition("}")[2]


def _shape(contours, style):
    return Shape(contours, _paint("fill", style), _paint("stroke", style), float(style["stroke-width"]), style)


def _paint(kind, style):
    colour = style["color"] if style[kind] == "currentColor" else style[kind]
    if colour == "none":
        return None
    if not re.fullmatch(r"#([0-9a-fA-F]{3}){1,2}", colour):
        raise ValueError(f'{kind} "{colour}" should be a flat colour such as #FF6B5E')
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return Paint(tuple(channel / 255 for channel in bytes.fromhex(digits)), float(style[f"{kind}-opacity"]))
