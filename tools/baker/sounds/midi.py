"""Reads from a standard MIDI file how long its music is."""

import io
from dataclasses import dataclass

_META, _TEMPO, _METRE = 0xFF, 0x51, 0x58
_NOTE_ON = 0x90
_ONE_BYTE_MESSAGES = (0xC0, 0xD0)


@dataclass
class Timing:
    # The length of a bar under each combination of tempo and metre that occurs.
    bar_seconds: list
    # For each track that has notes, its length in whole bars.
    track_bars: list


def read_timing(data):
    ticks_per_quarter = int.from_bytes(data[12:14])
    quarter_seconds, bar_quarters, track_ticks = set(), set(), []
    for track in _tracks(data):
        events = list(_events(track))
        for _, kind, body in events:
            if kind == _TEMPO:
                quarter_seconds.add(int.from_bytes(body) / 1e6)
            elif kind == _METRE:
                bar_quarters.add(4 * body[0] / 2 ** body[1])
        if any(kind == _NOTE_ON for _, kind, _ in events):
            track_ticks.append(sum(delay for delay, _, _ in events))

    bar_ticks = max(bar_quarters, default=4) * ticks_per_quarter
    return Timing(
        [seconds * quarters for seconds in quarter_seconds for quarters in bar_quarters],
        [round(ticks / bar_ticks) for ticks in track_ticks],
    )


def _tracks(data):
    stream = io.BytesIO(data)
    while header := stream.read(8):
        body = stream.read(int.from_bytes(header[4:]))
        if header.startswith(b"MTrk"):
            yield body


def _events(track):
    """Yields (ticks since the last event, kind, body). abc2midi writes every status byte, and no system messages."""
    stream = io.BytesIO(track)
    while stream.tell() < len(track):
        delay = _number(stream)
        status = stream.read(1)[0]
        if status == _META:
            yield delay, stream.read(1)[0], stream.read(_number(stream))
        else:
            kind = status & 0xF0
            yield delay, kind, stream.read(1 if kind in _ONE_BYTE_MESSAGES else 2)


def _number(stream):
    value = 0
    while True:
        byte = stream.read(1)[0]
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value
