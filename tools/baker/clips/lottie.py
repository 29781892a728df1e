"""The pieces of a Lottie document. Lists come in back to front, as in SVG; Lottie keeps them front to back."""

from placement import Placement
from track import EASINGS

_FRAME_RATE = 30
_CAPS = {"round": 2, "square": 3}
_JOINS = {"round": 2, "bevel": 3}


def document(name, size, frames, items):
    span = {"ip": 0, "op": frames}
    layer = {"ty": 4, "ind": 1, "st": 0, **span, "ks": {"o": _still(100)}, "shapes": items[::-1]}
    return {"v": "5.5.2", "nm": name, "w": size[0], "h": size[1], "fr": _FRAME_RATE, **span, "layers": [layer]}


def group(items, **transform):
    return {"ty": "gr", "it": [*items[::-1], {"ty": "tr", **transform}]}


def placed(items, placement):
    if placement == Placement():
        return items
    scale = [100 * factor for factor in placement.scale]
    return [group(items, p=_still(placement.position), r=_still(placement.angle), s=_still(scale))]


def faded(items, opacity):
    return items if opacity == 1 else [group(items, o=_still(100 * opacity))]


def moved(items, pivot, name, keys, convert):
    """`items` with one property of their transform following `keys`."""
    transform = {"a": _still(pivot), "p": _still(pivot)} if name in ("r", "s") and any(pivot) else {}
    return [group(items, **transform, **{name: _animated(keys, convert)})]


def revealed(items, keys):
    """`items` with their lines drawn only up to the share that `keys` give."""
    trim = {"ty": "tm", "s": _still(0), "e": _animated(keys, lambda share: 100 * share), "o": _still(0), "m": 1}
    return [group([trim, *items])]


def shape(drawn):
    return _painted(drawn, [_still(_bezier(contour)) for contour in drawn.contours])


def morphing_shape(keys):
    """One shape that takes the outline of each key's shape in turn, and keeps the first one's paint."""
    first = keys[0].value
    paths = [_animated(keys, lambda drawn: _bezier(drawn.contours[index])) for index in range(len(first.contours))]
    return _painted(first, paths)


def _painted(drawn, paths):
    paints = []
    if drawn.fill:
        paints.append({"ty": "fl", **_colour(drawn.fill), "r": 2 if drawn.style["fill-rule"] == "evenodd" else 1})
    if drawn.stroke:
        ends = {"lc": _CAPS.get(drawn.style["stroke-linecap"], 1), "lj": _JOINS.get(drawn.style["stroke-linejoin"], 1)}
        paints.append({"ty": "st", **_colour(drawn.stroke), "w": _still(drawn.stroke_width), "ml": 4, **ends})
    if drawn.style["paint-order"].startswith("stroke"):
        paints.reverse()
    return group([*paints, *({"ty": "sh", "ks": path} for path in paths)])


def _colour(paint):
    return {"c": {"k": [*(round(channel, 3) for channel in paint.colour), 1]}, "o": _still(100 * paint.opacity)}


def _bezier(contour):
    def column(field):
        points = (getattr(vertex, field) for vertex in contour.vertices)
        return [[point.real, point.imag] for point in points]

    return {"c": contour.closed, "v": column("point"), "i": column("incoming"), "o": column("outgoing")}


def _still(value):
    return {"k": _rounded(value)}


def _animated(keys, convert):
    if len(keys) == 1:
        return _still(convert(keys[0].value))
    frames = []
    for key, following in zip(keys, [*keys[1:], None]):
        value = _rounded(convert(key.value))
        frame = {"t": _rounded(key.frame), "s": value if isinstance(value, list) else [value]}
        if curve := following and EASINGS[following.easing]:
            frame |= {side: {"x": x, "y": y} for side, (x, y) in zip("oi", curve)}
        else:
            frame["h"] = 1
        frames.append(frame)
    return {"a": 1, "k": frames}


def _rounded(value):
    """A tenth of a pixel, degree or percent is finer than the eye, and keeps the file small."""
    if isinstance(value, dict):
        return {name: _rounded(item) for name, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [_rounded(item) for item in value]
    if isinstance(value, float):
        value = round(value, 1)
        return int(value) if value.is_integer() else value
    return value
