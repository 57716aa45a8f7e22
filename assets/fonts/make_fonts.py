#!/usr/bin/python3
"""Makes the game's own faces from Debian's Liberation 2.1.5 files.

Kelvarra Sans and Kelvarra Serif are Liberation Sans and Liberation Serif 2.1.5
(package fonts-liberation2 2.1.5-1) with the names changed and nothing else:
outlines, metrics, hinting and tables are the originals'. Under the SIL Open
Font Licence 1.1 a renamed copy is a Modified Version, so its names must not
contain the Reserved Font Name "Liberation"; the copyright and licence records
are kept, and the description record says where the face comes from.

The files are committed beside this script; the build does not run it. Run it
again only to make them anew (it needs python3-fonttools and fonts-liberation2):
    assets/fonts/make_fonts.py [source folder]
The output does not depend on the time it is run.
"""
import os
import sys

from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/liberation2"
VERSION = "2.1.5"
FACES = [("Sans", style) for style in ("Regular", "Bold", "Italic", "BoldItalic")] + \
        [("Serif", style) for style in ("Regular", "Bold", "Italic", "BoldItalic")]
SUBFAMILY = {"Regular": "Regular", "Bold": "Bold", "Italic": "Italic", "BoldItalic": "Bold Italic"}


def rename(kind, style, source, target):
    font = TTFont(os.path.join(source, f"Liberation{kind}-{style}.ttf"), recalcTimestamp=False)
    name = font["name"]
    old_version = name.getDebugName(5) or ""
    if VERSION not in old_version:
        sys.exit(f"Liberation{kind}-{style}.ttf is {old_version!r}, not version {VERSION}")
    family = f"Kelvarra {kind}"
    sub = SUBFAMILY[style]
    full = family if style == "Regular" else f"{family} {sub}"
    postscript = f"Kelvarra{kind}-{style}"
    description = (f"{family} is Liberation {kind} {VERSION} renamed for the game Kelvarra: a Modified "
                   f"Version under the SIL Open Font License 1.1 that changes only the font's names. ")
    records = {
        1: family,
        2: sub,
        3: f"{full} {VERSION}",
        4: full,
        6: postscript,
        10: description + (name.getDebugName(10) or ""),
    }
    if any(rec.nameID in (16, 17, 21, 22) for rec in name.names):
        sys.exit(f"Liberation{kind}-{style}.ttf has typographic names this script does not rename")
    for rec in name.names:
        if rec.nameID in records:
            rec.string = records[rec.nameID]
    for rec in name.names:
        if "Liberation" in rec.toUnicode() and rec.nameID not in (0, 7, 10, 13, 14):
            sys.exit(f"name record {rec.nameID} still says {rec.toUnicode()!r}")
    out = os.path.join(target, f"{postscript}.ttf")
    font.save(out)
    print(out)


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else SOURCE
    target = os.path.dirname(os.path.abspath(__file__))
    for kind, style in FACES:
        rename(kind, style, source, target)


if __name__ == "__main__":
    main()
