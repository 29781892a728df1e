"""SVG geometry as cubic contours. A point is a complex number."""

import cmath
import math
import re
from dataclasses import dataclass, field

NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"

_ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


@dataclass
class Vertex:
    """A point with its two handles, which are relative to it."""

    point: complex
    incoming: complex = 0j
    outgoing: complex = 0j


@dataclass
class Contour:
    vertices: list = field(default_factory=list)
    closed: bool = False


def numbers(text):
    if re.sub(rf"{NUMBER}|[\s,]", "", text):
        raise ValueError(f'"{text.strip()}" should hold numbers only')
    return [float(number) for number in re.findall(NUMBER, text)]


def of_element(tag, attributes):
    """The contours of a path, circle, ellipse or rect."""

    def length(name, default=0):
        return float(attributes.get(name, default))

    if tag == "path":
        return of_path(attributes.get("d", ""))
    if tag == "rect":
        radius = min(length("rx"), length("width") / 2, length("height") / 2)
        return of_path(_rectangle(length("x"), length("y"), length("width"), length("height"), radius))
    x, y, rx, ry = length("cx"), length("cy"), length("rx", length("r")), length("ry", length("r"))
    return of_path(f"M{x} {y - ry}A{rx} {ry} 0 0 1 {x} {y + ry}A{rx} {ry} 0 0 1 {x} {y - ry}Z")


def of_path(data):
    if not re.match(r"\s*[Mm]", data):
        raise ValueError(f'path "{data[:20]}" should begin with M')
    pen = _Pen()
    for letter, text in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", data):
        command, values = letter.upper(), numbers(text)
        count = _ARGUMENT_COUNTS.get(command)
        if count is None or bool(count) != bool(values) or (count and len(values) % count):
            raise ValueError(f'"{letter}{text.strip()}" is not a path command')
        if command == "Z":
            pen.close()
        for start in range(0, len(values), count or 1):
            pen.draw("L" if command == "M" and start else command, values[start : start + count], letter.islower())
    return [contour for contour in pen.contours if len(contour.vertices) > 1]


def _rectangle(x, y, width, height, radius):
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (
        f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
        f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z"
    )


class _Pen:
    def __init__(self):
        self.contours = []
        self._at = 0j
        # The control points that S and T mirror, by the kind of curve that left them.
        self._controls = {}

    def draw(self, command, values, relative):
        origin = self._at if relative else 0j
        points = [origin + complex(x, y) for x, y in zip(values[::2], values[1::2])]
        controls, self._controls = self._controls, {}
        match command:
            case "M":
                self._move(points[0])
            case "L":
                self._line(points[0])
            case "H":
                self._line(complex(origin.real + values[0], self._at.imag))
            case "V":
                self._line(complex(self._at.real, origin.imag + values[0]))
            case "C" | "S":
                first = points[0] if command == "C" else 2 * self._at - controls.get("cubic", self._at)
                self._cubic(first, points[-2], points[-1])
                self._controls["cubic"] = points[-2]
            case "Q" | "T":
                control = points[0] if command == "Q" else 2 * self._at - controls.get("quadratic", self._at)
                self._cubic((self._at + 2 * control) / 3, (points[-1] + 2 * control) / 3, points[-1])
                self._controls["quadratic"] = control
            case "A":
                self._arc(*values[:5], origin + complex(*values[5:]))

    def close(self):
        contour = self.contours[-1]
        contour.closed = True
        first, last = contour.vertices[0], contour.vertices[-1]
        if last is not first and abs(last.point - first.point) < 1e-6:
            first.incoming = contour.vertices.pop().incoming
        self._controls = {}
        self._move(first.point)

    def _move(self, point):
        self.contours.append(Contour([Vertex(point)]))
        self._at = point

    def _line(self, end):
        self._cubic(self._at, end, end)

    def _cubic(self, first, second, end):
        vertices = self.contours[-1].vertices
        vertices[-1].outgoing = first - self._at
        vertices.append(Vertex(end, incoming=second - end))
        self._at = end

    def _arc(self, rx, ry, degrees, is_large, is_clockwise, end):
        if not (rx and ry) or end == self._at:
            self._line(end)
            return
        # Work where the ellipse is a circle about the origin, then stretch back.
        tilt, middle = cmath.rect(1, math.radians(degrees)), (self._at + end) / 2
        half = (self._at - middle) / tilt
        half = complex(half.real / rx, half.imag / ry)
        side = -1j if is_large != is_clockwise else 1j
        centre = side * half * math.sqrt(max(0, 1 / abs(half) ** 2 - 1))

        def stretched(point):
            return middle + tilt * complex((centre + point).real * rx, (centre + point).imag * ry)

        spoke = half - centre
        sweep = cmath.phase((-half - centre) / spoke) % math.tau - (0 if is_clockwise else math.tau)
        steps = math.ceil(abs(sweep) / (math.pi / 2) - 1e-6)
        handle = 4j / 3 * math.tan(sweep / steps / 4)
        for _ in range(steps):
            following = spoke * cmath.rect(1, sweep / steps)
            self._cubic(stretched(spoke * (1 + handle)), stretched(following * (1 - handle)), stretched(following))
            spoke = following
