"""Bakes a picture that stands alone, outside any atlas."""

import argparse
from pathlib import Path

import errors
import picture


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG to write")
    parser.add_argument("source", type=Path, help="of a template, the first variant is baked")
    args = parser.parse_args()
    picture.write(picture.read(args.source)[0].render(), args.output)


if __name__ == "__main__":
    errors.run(main)
