"""Lays rectangles out on the smallest sheet it can find."""

from typing import NamedTuple

MAX_SIDE = 4096
# Keeps a picture's neighbours out of its edge when it is drawn scaled.
GAP = 2

_WIDTH_STEP = 16


class Box(NamedTuple):
    x: int
    y: int
    width: int
    height: int

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height


def pack(sizes):
    """A box for each (width, height), in the same order; None when they do not fit one sheet."""
    widest = max(width for width, _ in sizes)
    layouts = (_pack_to_width(sizes, width) for width in range(widest, MAX_SIDE + 1, _WIDTH_STEP))
    return min((boxes for boxes in layouts if extent(boxes)[1] <= MAX_SIDE), key=_area, default=None)


def extent(boxes):
    return max(box.right for box in boxes), max(box.bottom for box in boxes)


def _area(boxes):
    width, height = extent(boxes)
    return width * height


def _pack_to_width(sizes, sheet_width):
    """Tallest first, each as high up as the skyline of those before it allows."""
    boxes = [None] * len(sizes)
    skyline = [(0, 0)]
    for index in sorted(range(len(sizes)), key=lambda i: sizes[i][::-1], reverse=True):
        width, height = sizes[index]
        y, x = min((_level(skyline, x, x + width + GAP), x) for x, _ in skyline if x + width <= sheet_width)
        boxes[index] = Box(x, y, width, height)
        skyline = _covered(skyline, x, x + width + GAP, y + height + GAP)
    return boxes


def _level(skyline, left, right):
    """The first free row between two columns. A skyline is a list of (from column, first free row)."""
    return max([_level_at(skyline, left)] + [y for x, y in skyline if left < x < right])


def _level_at(skyline, column):
    return next(y for x, y in reversed(skyline) if x <= column)


def _covered(skyline, left, right, level):
    before = [step for step in skyline if step[0] < left]
    after = [step for step in skyline if step[0] > right]
    return [*before, (left, level), (right, _level_at(skyline, right)), *after]
