"""A picture: one texture's drawing, ready for the renderer."""

import subprocess
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import button_states
import linker
import svg
import variants
from errors import SourceError

# The build already runs several steps side by side.
_RENDERERS = 3


@dataclass(frozen=True)
class Picture:
    name: str
    source: Path
    template: ET.Element
    values: dict

    def render(self):
        """The picture as PNG data."""
        try:
            root = variants.instantiate(self.template, self.values)
        except ValueError as error:
            raise SourceError(self.source, error) from error
        linker.link(root, self.source)
        button_states.apply(root, self.values.get("state"))
        return rasterize(root, self.source)


def read(source):
    """Every picture that a source file stands for."""
    root = svg.load(source)
    try:
        return [
            Picture(variants.name(root, source.stem, values), source, root, values)
            for values in variants.combinations(root)
        ]
    except ValueError as error:
        raise SourceError(source, error) from error


def render_all(pictures):
    with ThreadPoolExecutor(_RENDERERS) as pool:
        return list(pool.map(Picture.render, pictures))


def write(image, path):
    """Writes PNG data with its rows unfiltered: flat colours then pack as small, and decode in half the time."""
    path.write_bytes(image)
    subprocess.run(["optipng", "-quiet", "-force", "-nx", "-f0", "-zc7", "-zm9", "-zs0", path], check=True)


def rasterize(root, source):
    # Without --unlimited the XML parser rejects a document that embeds a large bitmap.
    result = subprocess.run(["rsvg-convert", "--unlimited"], input=svg.text(root).encode(), capture_output=True)
    if result.returncode != 0:
        raise SourceError(source, result.stderr.decode().strip())
    return result.stdout
