#!/usr/bin/python3
"""tools/font-subset.py on small sources: the subset holds exactly the
characters of the texts (with the digits and "?"), and a text that needs a
character the font or the renderer lacks fails the build, naming it.

    font_subset_test.py SOURCE_DIR FONT
"""
import os
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

SOURCE_DIR, FONT = sys.argv[1], sys.argv[2]
TOOL = os.path.join(SOURCE_DIR, "tools", "font-subset.py")
GLYPH_SET = os.path.join(SOURCE_DIR, "engine", "render", "glyph_set.h")


def run(source_text, upem=0):
    """Exit status, error text and the subset's characters (None on failure) for one source file."""
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "texts.cpp")
        with open(source, "w", encoding="utf-8") as file:
            file.write(source_text)
        output = os.path.join(work, "font.ttf")
        done = subprocess.run([sys.executable, TOOL, "--font", FONT, "--glyph-set", GLYPH_SET, "--output", output,
                               "--upem", str(upem), source], capture_output=True, text=True)
        if done.returncode != 0:
            return done.returncode, done.stderr, None
        font = TTFont(output)
        return 0, done.stderr, ("".join(sorted(map(chr, font.getBestCmap()))), font["head"].unitsPerEm)


class FontSubset(unittest.TestCase):
    def test_holds_the_characters_of_every_literal_and_no_other(self):
        source = ('// "Zz" in a comment is no text\n'
                  'const char* a = "Hé\\n";\n'
                  'auto b = u8R"(LÀ)";\n'
                  "char c = 'q';\n"
                  'std::string d = "\\u25B6\\x41" /* "Y" */;\n')
        status, errors, (characters, upem) = run(source, upem=1024)
        self.assertEqual((status, errors), (0, ""))
        self.assertEqual(characters, "".join(sorted("0123456789?" + "HéLÀ▶A")))
        self.assertEqual(upem, 1024)

    def test_a_text_needing_a_missing_glyph_fails_naming_it(self):
        cases = [
            ('const char* t = "OK \\u4E2D";', "needs U+4E2D '中', but the font has no glyph for it"),
            ('const char* t = "A → B";', "needs U+2192 '→', but the renderer does not pack it"),
        ]
        for source, expected in cases:
            with self.subTest(expected=expected):
                status, errors, subset = run(source)
                self.assertNotEqual(status, 0)
                self.assertIn(expected, errors)
                self.assertIsNone(subset)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
