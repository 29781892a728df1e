"""Reading and writing SVG documents."""

import xml.etree.ElementTree as ET

from errors import SourceError

NAMESPACE = "http://www.w3.org/2000/svg"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"

ET.register_namespace("", NAMESPACE)


def tag(name):
    return f"{{{NAMESPACE}}}{name}"


def load(path):
    """The root of an SVG file, with every link in a plain `href` whichever form the editor saved."""
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise SourceError(path, error) from error
    if root.tag != tag("svg"):
        raise SourceError(path, "not an SVG document")
    for element in root.iter():
        if XLINK_HREF in element.attrib:
            element.set("href", element.attrib.pop(XLINK_HREF))
    return root


def text(root):
    return ET.tostring(root, encoding="unicode")
