#!/usr/bin/env python3
"""Draws the tool bar of the font page: bold, italic, and the three alignments."""

from bmp import BLACK, RESOURCES, Picture

CELL_WIDTH, HEIGHT = 16, 15
TRANSPARENT = 0xC0C0C0

BOLD = [
    "#######..",
    ".###.###.",
    ".###.###.",
    ".###.###.",
    ".######..",
    ".###.###.",
    ".###..###",
    ".###..###",
    ".###..###",
    "########.",
]
ITALIC = [
    "...######",
    ".....##..",
    ".....##..",
    "....##...",
    "....##...",
    "...##....",
    "...##....",
    "..##.....",
    "..##.....",
    "######...",
]


def paragraph(align):
    """Long and short lines in turn; `align` is str.ljust, str.center or str.rjust."""
    return [align("#" * length, 12, ".") for length in (12, 0, 8, 0, 12, 0, 8, 0, 12, 0, 8)]


glyphs = [BOLD, ITALIC, paragraph(str.ljust), paragraph(str.center), paragraph(str.rjust)]
strip = Picture(CELL_WIDTH * len(glyphs), HEIGHT, TRANSPARENT)
for cell, glyph in enumerate(glyphs):
    strip.stamp(cell * CELL_WIDTH + (CELL_WIDTH - len(glyph[0])) // 2, (HEIGHT - len(glyph)) // 2, glyph, {"#": BLACK})
strip.save(RESOURCES / "format" / "FontToolBar.bmp", [BLACK, TRANSPARENT, 0xFFFFFF])
