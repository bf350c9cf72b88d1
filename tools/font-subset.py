#!/usr/bin/python3
"""Makes the web game's font: FONT cut down to the characters of every text
the game can draw, which are the string literals of SOURCES, the digits
(numbers are drawn from integers) and "?" (drawn for a character the renderer
does not pack), without hinting or layout tables, which the renderer does not
read, and with its outlines on a grid of UPEM units per em.

    tools/font-subset.py --font FONT --glyph-set GLYPH_SET_H --output OUT [--upem N] SOURCES...

Fails, naming each character, its text and its file, when a text needs a
character FONT has no glyph for or that the renderer does not pack
(GLYPH_SET_H, engine/render/glyph_set.h): it would draw as "?" or a box.
Debian's Python, for its fonttools.
"""
import argparse
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.scaleUpem import scale_upem

ALWAYS = "0123456789?"
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", '"': '"', "'": "'", "a": "\a", "b": "\b",
                  "f": "\f", "v": "\v", "?": "?"}


def unescape(body):
    """The characters of a C++ string literal's body."""
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        kind = body[i + 1]
        if kind in "uU":
            digits = 4 if kind == "u" else 8
            out.append(chr(int(body[i + 2:i + 2 + digits], 16)))
            i += 2 + digits
        elif kind == "x":
            hex_digits = re.match(r"[0-9A-Fa-f]+", body[i + 2:]).group(0)
            out.append(chr(int(hex_digits, 16)))
            i += 2 + len(hex_digits)
        elif kind in "01234567":
            octal = re.match(r"[0-7]{1,3}", body[i + 1:]).group(0)
            out.append(chr(int(octal, 8)))
            i += 1 + len(octal)
        else:
            out.append(SIMPLE_ESCAPES[kind])
            i += 2
    return "".join(out)


TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/'                              # comments
    r'|(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"'           # raw strings
    r'|(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"'             # strings
    r"|(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)+'",              # characters
    re.S)


def literals(text):
    """Every string literal in C++ source `text`, as its characters."""
    for match in TOKEN.finditer(text):
        if match.group(2) is not None:
            yield match.group(2)
        elif match.group(3) is not None:
            yield unescape(match.group(3))


def packed_codepoints(glyph_set_text):
    """The characters the renderer packs, as glyph_set.h lists them."""
    first, last = (int(v, 16) for v in re.search(r"kLatin1First = 0x([0-9A-Fa-f]+);.*kLatin1Last = 0x([0-9A-Fa-f]+);",
                                                  glyph_set_text, re.S).groups())
    extra = re.search(r"kExtraPunctuation\{([^}]*)\}", glyph_set_text).group(1)
    return set(range(first, last + 1)) | {int(v, 16) for v in re.findall(r"0x([0-9A-Fa-f]+)", extra)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", required=True)
    parser.add_argument("--glyph-set", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--upem", type=int, default=0, help="units per em of the output (0: the font's own)")
    parser.add_argument("sources", nargs="+")
    args = parser.parse_args()

    with open(args.glyph_set, encoding="utf-8") as file:
        packed = packed_codepoints(file.read())
    font = TTFont(args.font)
    in_font = set(font.getBestCmap())

    needed = set(map(ord, ALWAYS))
    problems = []
    for source in args.sources:
        with open(source, encoding="utf-8") as file:
            for text in literals(file.read()):
                for c in text:
                    if ord(c) < 0x20:
                        continue
                    needed.add(ord(c))
                    where = "the font has no glyph for it" if ord(c) not in in_font else (
                        "the renderer does not pack it" if ord(c) not in packed else None)
                    if where:
                        problems.append(f"{source}: {text!r} needs U+{ord(c):04X} {c!r}, but {where}")
    if problems:
        for problem in dict.fromkeys(problems):
            print(f"font-subset: {problem}", file=sys.stderr)
        sys.exit(1)

    options = subset.Options()
    options.hinting = False
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "MATH", "kern", "FFTM"]
    options.name_IDs = []
    options.notdef_outline = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(needed))
    subsetter.subset(font)
    if args.upem:
        scale_upem(font, args.upem)
    font.save(args.output)


if __name__ == "__main__":
    main()
