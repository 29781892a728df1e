"""Encodes sound as an mp3 whose header tells a decoder exactly where the sound begins and ends."""

import pcm
from programs import run, scratch_folder

# How many frames of a loop's other end the encoder hears before the beginning and after the end.
_RUN_UP = 1152

# Offsets within the tag that the encoder writes into the first frame.
_TRIM, _CHECKSUM = 21, 34


def encode(samples):
    with scratch_folder() as folder:
        wav, mp3 = folder / "sound.wav", folder / "sound.mp3"
        run("sox", "-D", *pcm.SOX_FORMAT, "-", "-b", 16, wav, feed=samples.tobytes())
        run("lame", "--quiet", "--noreplaygain", "-V", 3, wav, mp3)
        return mp3.read_bytes()


def encode_loop(samples):
    """An encoder smears the silence around a sound into its edges, which would tick at the seam.

    So the loop is encoded with its own continuation on both sides, and that is declared as padding to be skipped.
    """
    run_up = _RUN_UP * pcm.CHANNELS
    data = bytearray(encode(samples[-run_up:] + samples + samples[:run_up]))
    tag = data.index(b"LAME")

    # Twelve bits each: the frames to skip at the beginning, and at the end.
    trim = slice(tag + _TRIM, tag + _TRIM + 3)
    data[trim] = (int.from_bytes(data[trim]) + (_RUN_UP << 12 | _RUN_UP)).to_bytes(3)
    checksum = tag + _CHECKSUM
    data[checksum : checksum + 2] = _crc16(data[:checksum]).to_bytes(2)
    return bytes(data)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
