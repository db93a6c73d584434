#!/usr/bin/env python3
"""Cuts the CJK font down to the characters the game can show, for the browser.

The characters are every one found in the given folders' text files (the tables,
their translations, the panels, the texts in the code), printable ASCII, and the
3,755 everyday characters of the GB 2312 first level, so that a family name a
player types in Chinese still draws. The result is a font collection with the
desktop's face numbers: face 2 Simplified Chinese (also 0 and 1, sharing its
tables) and face 3 Traditional Chinese.
"""
import argparse
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
SIMPLIFIED, TRADITIONAL = 2, 3
TEXT_SUFFIXES = {".json", ".cpp", ".h", ".txt", ".md"}


def characters(folders):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    # Typed names: GB 2312 level 1, rows 16-55 of the code table.
    for row in range(0xB0, 0xD8):
        for cell in range(0xA1, 0xFF):
            try:
                chars.add(bytes([row, cell]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in TEXT_SUFFIXES and path.is_file():
                chars |= set(path.read_text(encoding="utf-8", errors="ignore"))
    return {c for c in chars if c.isprintable() or c == "\u3000"}


def cut(face, text):
    font = TTFont(SOURCE, fontNumber=face, lazy=False)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = ["*"]
    sub = subset.Subsetter(options)
    sub.populate(text=text)
    sub.subset(font)
    return font


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    parser.add_argument("folders", nargs="+")
    args = parser.parse_args()
    text = "".join(sorted(characters(args.folders)))
    simplified = cut(SIMPLIFIED, text)
    traditional = cut(TRADITIONAL, text)
    collection = TTCollection()
    collection.fonts = [simplified, simplified, simplified, traditional]
    out = pathlib.Path(args.out)
    out.parent.mkdir(parents=True, exist_ok=True)
    temp = out.with_suffix(".tmp")
    collection.save(str(temp), shareTables=True)
    temp.replace(out)
    print(f"{out}: {len(text)} characters, {out.stat().st_size // 1024} KiB", file=sys.stderr)


if __name__ == "__main__":
    main()
