"""How a bake fails: one line that names the source, and a non-zero status."""

import sys


class SourceError(Exception):
    """A fault in an artwork source that its designer has to mend."""

    def __init__(self, path, reason):
        super().__init__(f"{path}: error: {reason}")


def run(main):
    try:
        main()
    except SourceError as error:
        sys.exit(str(error))
