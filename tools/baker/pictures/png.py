"""The little that the baker needs to know about the renderer's PNG data (8 bits a channel, not interlaced)."""

import struct
import zlib

_HEADER_AT = 16
_RGB = 2


def size(data):
    return struct.unpack_from(">II", data, _HEADER_AT)


def is_opaque(data):
    """The renderer leaves the alpha channel out exactly when no pixel needs it."""
    return data[_HEADER_AT + 9] == _RGB


def inked_columns(data):
    """The range of columns in which something is drawn."""
    if is_opaque(data):
        return range(size(data)[0])
    inked = [x for x, column in enumerate(zip(*_alpha_rows(data))) if any(column)]
    return range(inked[0], inked[-1] + 1) if inked else range(0)


def _alpha_rows(data):
    width, _ = size(data)
    stream = zlib.decompress(b"".join(_chunks(data, b"IDAT")))
    stride = 1 + 4 * width
    above = [0] * (width + 1)
    for start in range(0, len(stream), stride):
        predict = _PREDICTORS[stream[start]]
        row = [0]
        for x, difference in enumerate(stream[start + 4 : start + stride : 4]):
            row.append((difference + predict(row[x], above[x + 1], above[x])) & 0xFF)
        above = row
        yield row[1:]


def _chunks(data, wanted):
    at = 8
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        if kind == wanted:
            yield data[at + 8 : at + 8 + length]
        at += length + 12


def _paeth(left, up, corner):
    estimate = left + up - corner
    return min((left, up, corner), key=lambda neighbour: abs(estimate - neighbour))


_PREDICTORS = (
    lambda left, up, corner: 0,
    lambda left, up, corner: left,
    lambda left, up, corner: up,
    lambda left, up, corner: (left + up) // 2,
    _paeth,
)
