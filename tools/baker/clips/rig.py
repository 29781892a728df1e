"""Reads a rig: a TOML file with the clip's size and length, then one table for each actor, back to front."""

import tomllib

import drawing
import lottie
from errors import blaming
from placement import Placement
from puppet import Puppet
from track import Timing


def animation(path, name, number=""):
    """The Lottie document of the rig at `path`, in which "{n}" stands for `number`."""
    with blaming(path):
        actors = tomllib.loads(path.read_text(encoding="utf-8").replace("{n}", number))
        size, frames = _pair(actors.pop("size", None), "size"), actors.pop("frames", 0)
        if not isinstance(frames, int) or frames < 1:
            raise ValueError('"frames" should be the length of the clip')
        timing = Timing(frames, period=frames if actors.pop("loops", False) else None)
        items = []
        for actor, table in actors.items():
            try:
                items += [item for copy in _copies(table) for item in _actor(copy, path, timing)]
            except ValueError as error:
                raise ValueError(f"[{actor}] {error}") from error
        return lottie.document(name, size, frames, items)


def _copies(table):
    """Each of an actor's `copies` is the actor with some values replaced."""
    match table:
        case {"copies": [*copies], **shared} if all(isinstance(copy, dict) for copy in copies):
            return [shared | copy for copy in copies]
        case dict():
            return [dict(table)]
    raise ValueError("should be an actor's table")


def _actor(table, path, timing):
    if "drawing" not in table:
        raise ValueError('needs a "drawing"')
    root = drawing.read(str(table.pop("drawing")), path, {"color": str(table.pop("color", "#000"))})
    zoom = table.pop("zoom", 1)
    placement = Placement(
        position=_pair(table.pop("at", [0, 0]), "at"),
        angle=float(str(table.pop("angle", 0))),
        scale=_pair(zoom if isinstance(zoom, list) else [zoom, zoom], "zoom"),
    )
    return lottie.placed(Puppet(path, table).pose(root, timing), placement)


def _pair(value, name):
    match value:
        case [int() | float() as x, int() | float() as y]:
            return x, y
    raise ValueError(f'"{name}" should be two numbers')
