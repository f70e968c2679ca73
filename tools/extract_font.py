#!/usr/bin/python3
"""Write the first face of a TrueType collection (or a plain font) as a .ttf file."""
import sys

from fontTools.ttLib import TTCollection, TTFont


def main(src: str, dst: str) -> None:
    if src.lower().endswith(".ttc"):
        font = TTCollection(src).fonts[0]
    else:
        font = TTFont(src)
    font.save(dst)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: extract_font.py SOURCE DEST.ttf")
    main(sys.argv[1], sys.argv[2])
