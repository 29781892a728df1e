"""The pressed and the disabled look of a button, derived from its normal one."""

import re

DISABLED = "0"
PRESSED = "3"

_SINK = 6
_COLOUR = re.compile(r"(?<!url\()#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b")


def apply(root, state):
    if state == PRESSED:
        _sink_face(root)
    elif state == DISABLED:
        _drain_colours(root)


def _sink_face(root):
    for element in root.iter():
        if "face" in element.get("class", "").split():
            element.set("transform", f"translate(0 {_SINK}) {element.get('transform', '')}".strip())


def _drain_colours(root):
    for element in root.iter():
        if element.tag.endswith("}style"):
            element.text = _COLOUR.sub(_grey, element.text)
        for key in ("color", "fill", "stop-color", "stroke", "style"):
            if key in element.attrib:
                element.set(key, _COLOUR.sub(_grey, element.get(key)))


def _grey(match):
    digits = match[1] if len(match[1]) == 6 else "".join(digit * 2 for digit in match[1])
    red, green, blue = bytes.fromhex(digits)
    lightness = 0.30 * red + 0.59 * green + 0.11 * blue
    # Fading towards a light grey as well tells a disabled button from one that is merely dark.
    return "#" + f"{round(0.72 * lightness + 62):02x}" * 3
