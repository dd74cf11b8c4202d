#!/usr/bin/python3
"""Makes "Astro Symbols.ttf", the program's astrological symbol font.

The chart windows write body, sign and aspect glyphs as plain ASCII letters
drawn in this font, so the font maps those letters onto the astrological
glyphs of a free Unicode font (Symbola) and keeps nothing else.

usage: make_symbol_font.py SOURCE.ttf OUTPUT.ttf
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4

FAMILY = "Astro Symbols"
POSTSCRIPT_NAME = "AstroSymbols"

# Letter of the program -> code point of the source glyph drawn for it.
GLYPHS = {
    # bodies
    "A": 0x2609,  # Sun
    "B": 0x263D,  # Moon
    "C": 0x263F,  # Mercury
    "D": 0x2640,  # Venus
    "E": 0x2642,  # Mars
    "F": 0x2643,  # Jupiter
    "G": 0x2644,  # Saturn
    "H": 0x2645,  # Uranus
    "I": 0x2646,  # Neptune
    "J": 0x2647,  # Pluto
    # signs, Aries .. Pisces
    **{chr(ord("a") + i): 0x2648 + i for i in range(12)},
    # aspects
    "M": 0x260C,  # conjunction, 0°
    "N": 0x26BA,  # semisextile, 30°
    "O": 0x2220,  # semisquare, 45°
    "P": 0x26B9,  # sextile, 60°
    "R": 0x25A1,  # square, 90°
    "S": 0x25B3,  # trine, 120°
    "T": 0x26BC,  # sesquiquadrate, 135°
    "V": 0x26BB,  # quincunx, 150°
    "W": 0x260D,  # opposition, 180°
    # strokes of the Roman house numbers: "wv" is IV, "vww" is VII
    "w": ord("I"),
    "v": ord("V"),
    "x": ord("X"),
    # separator between groups in a glyph text
    "Q": ord("|"),
    # used as they are: the dates, times, house numbers and punctuation of
    # the direction lists and the rectification memos
    **{c: ord(c) for c in "0123456789+-.;:()| "},
}

# Advances in font units (2048 to the em) that replace the source's. The
# primary-direction list places its four columns by counting blanks after a
# date and a house number (5, 20, 32 and 46 blanks), under headings 48, 48
# and 56 pixels apart at a 13-pixel em, the first 115 pixels right of the
# memo's text origin; a blank of 605 units and digits of 1350 (the digit
# outlines centred in them) put every column within a few pixels of its
# heading whatever house number comes first.
ADVANCES = {
    " ": 605,
    **{c: 1350 for c in "0123456789"},
}

# Ascent, descent and line gap together at a 13-pixel em: a little under
# 15 pixels, which a text layout rounds up to 15.
LINE_PITCH_AT_13_PX = 14.6


def main(source_path: str, output_path: str) -> int:
    font = TTFont(source_path)
    source_cmap = font.getBestCmap()
    missing = [f"U+{cp:04X}" for cp in GLYPHS.values() if cp not in source_cmap]
    if missing:
        print(f"{source_path} lacks {', '.join(missing)}", file=sys.stderr)
        return 1
    names = {letter: source_cmap[cp] for letter, cp in GLYPHS.items()}

    options = subset.Options()
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = True  # the chart is drawn without antialiasing
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=sorted(set(names.values())))
    subsetter.subset(font)

    replace_cmap(font, names)
    set_advances(font, names)
    fit_vertical_metrics(font)
    rename(font)
    # The same source gives the same bytes: keep the source's timestamp.
    font.recalcTimestamp = False
    font.save(output_path)

    check(output_path, names)
    return 0


def replace_cmap(font: TTFont, names: dict[str, str]) -> None:
    mapping = {ord(letter): name for letter, name in names.items()}
    tables = []
    for platform_id, encoding_id in ((3, 1), (0, 3)):
        table = cmap_format_4(4)
        table.platformID = platform_id
        table.platEncID = encoding_id
        table.language = 0
        table.cmap = dict(mapping)
        tables.append(table)
    cmap = newTable("cmap")
    cmap.tableVersion = 0
    cmap.tables = tables
    font["cmap"] = cmap

    os2 = font["OS/2"]
    os2.usFirstCharIndex = min(mapping)
    os2.usLastCharIndex = max(mapping)
    os2.ulUnicodeRange1 = 1  # Basic Latin
    os2.ulUnicodeRange2 = os2.ulUnicodeRange3 = os2.ulUnicodeRange4 = 0
    os2.ulCodePageRange1 = 1  # Latin 1
    os2.ulCodePageRange2 = 0


def set_advances(font: TTFont, names: dict[str, str]) -> None:
    """Gives the characters of ADVANCES their advance, the outline centred
    in it. The per-size advance tables would keep the old widths: dropped."""
    glyf, hmtx = font["glyf"], font["hmtx"]
    for letter, advance in ADVANCES.items():
        name = names[letter]
        old_advance, lsb = hmtx[name]
        shift = (advance - old_advance) // 2
        glyph = glyf[name]
        if glyph.numberOfContours > 0:
            glyph.coordinates.translate((shift, 0))
            glyph.recalcBounds(glyf)
            lsb = glyph.xMin
        hmtx[name] = (advance, lsb)
    for tag in ("hdmx", "LTSH"):
        if tag in font:
            del font[tag]
    font["hhea"].advanceWidthMax = max(a for a, _ in hmtx.metrics.values())


def fit_vertical_metrics(font: TTFont) -> None:
    """Fits ascent and descent to the glyphs kept.

    The program asks for a font by its cell height, leading included; the
    source's metrics are sized for all of its scripts and would leave the
    symbols small in their cell."""
    glyf = font["glyf"]
    y_max = max(getattr(glyf[n], "yMax", 0) for n in font.getGlyphOrder())
    y_min = min(getattr(glyf[n], "yMin", 0) for n in font.getGlyphOrder())
    margin = font["head"].unitsPerEm // 64
    ascent, descent = y_max + margin, -y_min + margin

    # The line gap leaves the cell alone (the chart asks for fonts by their
    # cell) and sets only the pitch of a text of several lines: at the 13
    # pixels of the rectification memos it gives their 15-pixel line, the
    # pitch of the dialog-font memo beside them.
    line = round(LINE_PITCH_AT_13_PX * font["head"].unitsPerEm / 13)
    gap = max(0, line - ascent - descent)
    hhea = font["hhea"]
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, -descent, gap
    os2 = font["OS/2"]
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, gap
    os2.usWinAscent, os2.usWinDescent = ascent, descent


def rename(font: TTFont) -> None:
    name = font["name"]
    source_version = (name.getDebugName(5) or "").removeprefix("Version ")
    # Keep the copyright (0), designer (9), licence (13, 14) and vendor URL
    # (11); everything that names the font is ours.
    for name_id in (1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 16, 17, 18, 21, 22):
        name.removeNames(nameID=name_id)
    texts = {
        1: FAMILY,
        2: "Regular",
        3: f"{FAMILY} Regular",
        4: FAMILY,
        5: "Version 1.000",
        6: POSTSCRIPT_NAME,
        10: f"Astrological glyphs on ASCII letters, made from Symbola {source_version}.",
    }
    for name_id, text in texts.items():
        name.setName(text, name_id, 3, 1, 0x409)
    font["post"].formatType = 2.0


def check(path: str, names: dict[str, str]) -> None:
    font = TTFont(path)
    cmap = font.getBestCmap()
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    ascent, descent = font["hhea"].ascent, -font["hhea"].descent
    for letter, name in names.items():
        assert cmap.get(ord(letter)) == name, letter
        assert letter == " " or glyf[name].numberOfContours != 0, letter
        # One line height for every text: no glyph reaches outside it.
        assert letter == " " or (glyf[name].yMax <= ascent and glyf[name].yMin >= -descent), letter
    for letter, advance in ADVANCES.items():
        assert hmtx[names[letter]][0] == advance, letter
    assert font["name"].getDebugName(1) == FAMILY


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
