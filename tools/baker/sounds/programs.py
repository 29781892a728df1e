"""Running the programs that do the heavy work."""

import subprocess
from contextlib import contextmanager
from pathlib import Path
from tempfile import TemporaryDirectory


class BakeError(Exception):
    """What is wrong with the source being baked."""


def run(*command, feed=b""):
    """The standard output of a command that must succeed."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if result.returncode != 0:
        complaint = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise BakeError(f"{command[0]}: {complaint}")
    return result.stdout


@contextmanager
def scratch_folder():
    with TemporaryDirectory(prefix="lexorin-sound-") as folder:
        yield Path(folder)
