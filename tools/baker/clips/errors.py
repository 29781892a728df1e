"""Ties a fault to the source file that a designer has to mend."""

import contextlib


class SourceError(Exception):
    """A fault in a rig or a drawing, worded as one line that begins with the file's name."""


@contextlib.contextmanager
def blaming(path):
    """Reports what goes wrong inside the block as a fault of `path`; the innermost block wins."""
    try:
        yield
    except OSError as error:
        raise SourceError(f"{path}: error: {error.strerror}: {error.filename}") from error
    except (ValueError, SyntaxError) as error:
        raise SourceError(f"{path}: error: {error}") from error
