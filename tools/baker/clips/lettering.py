"""Text as outlines: the player has no fonts."""

import subprocess
import xml.etree.ElementTree as ET

import outline

FONT_PROPERTIES = ("font-family", "font-size", "font-weight", "letter-spacing", "text-anchor")

_SVG = "http://www.w3.org/2000/svg"
# The renderer leaves out what misses the page, so the text is set in the middle of a large one.
_MARGIN = 2000


def contours(element, style):
    """The glyphs of a text element, in the element's own coordinates."""
    page = ET.Element("svg", xmlns=_SVG, width=str(2 * _MARGIN), height=str(2 * _MARGIN))
    font = {name: style[name] for name in FONT_PROPERTIES if name in style}
    ET.SubElement(page, "text", font, x=str(_MARGIN), y=str(_MARGIN)).text = element.text
    result = subprocess.run(["rsvg-convert", "--format=svg"], input=ET.tostring(page), capture_output=True)
    paths = result.returncode == 0 and ET.fromstring(result.stdout).findall(f".//{{{_SVG}}}path")
    if not paths:
        raise ValueError(f'"{element.text}" cannot be turned into outlines {result.stderr.decode().strip()}')

    glyphs = [contour for path in paths for contour in outline.of_path(path.get("d"))]
    shift = complex(float(element.get("x", 0)) - _MARGIN, float(element.get("y", 0)) - _MARGIN)
    for contour in glyphs:
        for vertex in contour.vertices:
            vertex.point += shift
    return glyphs
