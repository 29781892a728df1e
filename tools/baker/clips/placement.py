"""Where a part lies within its parent."""

import math
import re
from dataclasses import dataclass

from outline import numbers

_FUNCTION = re.compile(r"(\w+)\s*\(([^)]*)\)[\s,]*")


@dataclass(frozen=True)
class Placement:
    """Scales, then turns by `angle` degrees, then moves. The player cannot skew."""

    position: tuple = (0, 0)
    angle: float = 0
    scale: tuple = (1, 1)


def of_transform(text):
    """The placements, outermost first, that an SVG transform attribute amounts to."""
    if _FUNCTION.sub("", text).strip():
        raise ValueError(f'"{text}" is not a transform')
    return [step for name, values in _FUNCTION.findall(text) for step in _steps(name, numbers(values))]


def _steps(name, values):
    match name, values:
        case "translate", [x]:
            return [Placement(position=(x, 0))]
        case "translate", [x, y]:
            return [Placement(position=(x, y))]
        case "scale", [_] | [_, _]:
            return [Placement(scale=(values[0], values[-1]))]
        case "rotate", [angle]:
            return [Placement(angle=angle)]
        case "rotate", [angle, x, y]:
            return [Placement((x, y), angle), Placement((-x, -y))]
        case "matrix", [a, b, c, d, x, y] if (a or b) and abs(a * c + b * d) < 1e-4:
            width = math.hypot(a, b)
            return [Placement((x, y), math.degrees(math.atan2(b, a)), (width, (a * d - b * c) / width))]
    raise ValueError(f"a clip can move, turn and scale a part, but cannot show {name}{tuple(values)}")
