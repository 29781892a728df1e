"""Poses the parts of a drawing as an actor's table in a rig directs."""

from dataclasses import replace

import drawing
import lottie
import track

# Rig name -> Lottie transform property and its value. The first acts innermost.
_MOVES = {
    "squash": ("s", lambda amount: [100 * (1 + amount), 100 * (1 - amount)]),
    "wide": ("s", lambda factor: [100 * factor, 100]),
    "tall": ("s", lambda factor: [100, 100 * factor]),
    "scale": ("s", lambda factor: [100 * factor, 100 * factor]),
    "turn": ("r", lambda degrees: degrees),
    "x": ("p", lambda distance: [distance, 0]),
    "y": ("p", lambda distance: [0, distance]),
    "opacity": ("o", lambda share: 100 * share),
}
_DIRECTIONS = (*_MOVES, "reveal", "show", "morph", "holds", "wears", "delay", "every")


class Puppet:
    """`directions` move the drawing as a whole; a table among them moves the parts that its name lists."""

    def __init__(self, rig_path, directions):
        self._rig_path = rig_path
        self._own = {name: value for name, value in directions.items() if not isinstance(value, dict)}
        self._parts = _by_part({names: table for names, table in directions.items() if isinstance(table, dict)})
        self._seen = set()

    def pose(self, root, timing):
        timing = _timing(self._own, timing)
        items = self._directed(root, self._own, timing, timing)
        if missing := self._parts.keys() - self._seen:
            raise ValueError(f'the drawing has no part "{min(missing)}"')
        return items

    def _items(self, node, actor_timing):
        if isinstance(node, drawing.Shape):
            return [lottie.shape(node)]
        self._seen.add(node.name)
        directions = self._parts.get(node.name, {})
        return self._directed(node, directions, _timing(directions, actor_timing), actor_timing)

    def _directed(self, part, directions, timing, actor_timing):
        if unknown := directions.keys() - _DIRECTIONS:
            raise ValueError(f'"{min(unknown)}" is none of {", ".join(_DIRECTIONS)}')
        items = [
            *self._prop(directions.get("holds"), actor_timing),
            *self._content(part, directions, timing, actor_timing),
            *self._prop(directions.get("wears"), actor_timing),
        ]
        if "reveal" in directions:
            items = lottie.revealed(items, track.parse(directions["reveal"], timing))
        for name, (target, convert) in _MOVES.items():
            if name in directions:
                items = lottie.moved(items, part.pivot, target, track.parse(directions[name], timing), convert)
        for placement in reversed(part.placements):
            items = lottie.placed(items, placement)
        return lottie.faded(items, part.opacity)

    def _content(self, part, directions, timing, actor_timing):
        if "morph" in directions:
            return _morphing(track.parse(directions["morph"], timing, lambda name: _shapes(_look(part, name))))
        if "show" not in directions:
            return self._all(part.children, actor_timing)
        keys = [replace(key, easing="step") for key in track.parse(directions["show"], timing, str)]
        items = []
        for name in dict.fromkeys(key.value for key in keys):
            nodes = part.children if name == part.name else [_look(part, name)]
            look = self._all(nodes, actor_timing)
            items += lottie.moved(look, part.pivot, "o", keys, lambda shown: 100 * (shown == name))
        return items

    def _all(self, nodes, actor_timing):
        return [item for node in nodes for item in self._items(node, actor_timing)]

    def _prop(self, reference, actor_timing):
        return self._items(drawing.read(str(reference), self._rig_path), actor_timing) if reference else []


def _by_part(tables):
    """With `stagger`, each of the parts that share a table moves that many frames after the one before it."""
    parts = {}
    for names, table in tables.items():
        for index, name in enumerate(names.split()):
            directions = parts[name] = parts.get(name, {}) | table
            if "stagger" in directions:
                directions["delay"] = _frames(directions, "delay") + index * _frames(directions, "stagger")
                del directions["stagger"]
    return parts


def _timing(directions, outer):
    period = _frames(directions, "every") or outer.period
    if period and (period < 1 or outer.period and outer.frames % period):
        raise ValueError(f"every = {period} should divide the loop's {outer.frames} frames")
    return replace(outer, period=period, delay=outer.delay + _frames(directions, "delay"))


def _frames(directions, name):
    value = directions.get(name, 0)
    if not isinstance(value, (int, float)):
        raise ValueError(f'"{name}" should be a number of frames')
    return value


def _look(part, name):
    """Another element of the part's file, drawn in the part's stead."""
    return drawing.read(f"#{name}", part.source, part.style)


def _shapes(part):
    return [node for node in part.descendants() if isinstance(node, drawing.Shape)]


def _morphing(keys):
    builds = [[[len(contour.vertices) for contour in shape.contours] for shape in key.value] for key in keys]
    if any(build != builds[0] for build in builds):
        raise ValueError("the drawings of a morph should have the same paths with the same number of points")
    return [
        lottie.morphing_shape([replace(key, value=key.value[index]) for key in keys])
        for index in range(len(builds[0]))
    ]
