"""Makes a picture self-contained by copying in the parts, style sheets and bitmaps that it refers to.

The renderer refuses files outside a picture's own folder, and skips a broken reference without a word.
"""

import base64
import copy
import functools
import mimetypes
import re
import xml.etree.ElementTree as ET

import svg
from errors import SourceError

_URL = re.compile(r"""url\(["']?([^)"'#]*#[^)"']+)["']?\)""")
_IMPORT = re.compile(r"""@import\s+url\(["']?([^)"']+)["']?\);?""")


def link(root, path):
    """Rewrites `root`, which was read from `path`, so that it needs no other file."""
    _Linker(root, path.resolve()).link()


class _Linker:
    def __init__(self, root, path):
        self._root = root
        self._path = path
        self._own_ids = {element.get("id") for element in root.iter()}
        self._parts = ET.Element(svg.tag("defs"))
        self._part_ids = {}

    def link(self):
        self._resolve_tree(self._root, self._path)
        self._root.append(self._parts)
        for use in list(self._root.iter(svg.tag("use"))):
            _give_viewport(use)

    def _resolve_tree(self, tree, path):
        for element in tree.iter():
            for key, value in element.items():
                element.set(key, _URL.sub(lambda url: f"url({self._resolve(url[1], path)})", value))
            href = element.get("href")
            if element.tag == svg.tag("style"):
                element.text = _IMPORT.sub(lambda rule: _read(rule[1], path).decode(), element.text or "")
            elif href and element.tag == svg.tag("image"):
                element.set("href", _embed(href, path))
            elif href:
                element.set("href", self._resolve(href, path))

    def _resolve(self, reference, path):
        """The local form of a "file#id" or "#id" that was written in the file at `path`."""
        file, _, name = reference.partition("#")
        target = (path.parent / file).resolve() if file else path
        if target == self._path:
            if name not in self._own_ids:
                raise SourceError(path, f'"{reference}" does not exist')
            return f"#{name}"
        if (target, name) not in self._part_ids:
            if not target.is_file() or name not in _elements(target):
                raise SourceError(path, f'"{reference}" does not exist')
            self._copy_part(target, name)
        return f"#{self._part_ids[target, name]}"

    def _copy_part(self, path, name):
        part = copy.deepcopy(_elements(path)[name])
        for element in part.iter():
            element.attrib.pop("id", None)
        part.set("id", self._part_ids.setdefault((path, name), f"linked-part-{len(self._part_ids)}"))
        self._resolve_tree(part, path)
        self._parts.append(part)


def _give_viewport(use):
    """The renderer measures a symbol's percentages against the page, so the size of its `use` is spelt out."""
    width, height = use.get("width", "%"), use.get("height", "%")
    if "%" in width + height:
        return
    box = {key: use.attrib.pop(key, "0") for key in ("x", "y", "width", "height")}
    viewport = ET.SubElement(use, svg.tag("svg"), box, viewBox=f"0 0 {width} {height}", overflow="visible")
    ET.SubElement(viewport, svg.tag("use"), href=use.attrib.pop("href", ""))
    use.tag = svg.tag("g")


@functools.cache
def _elements(path):
    return {element.get("id"): element for element in svg.load(path).iter() if element.get("id")}


def _read(file, referrer):
    try:
        return (referrer.parent / file).read_bytes()
    except OSError as error:
        raise SourceError(referrer, f'"{file}" cannot be read: {error.strerror}') from error


def _embed(href, referrer):
    if href.startswith("data:"):
        return href
    return f"data:{mimetypes.guess_type(href)[0]};base64,{base64.b64encode(_read(href, referrer)).decode()}"
