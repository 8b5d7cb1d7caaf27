#!/usr/bin/env python3
"""Draws the five player buttons of the preset browsers, each in its four states."""

from bmp import RESOURCES, Picture

WIDTH, HEIGHT = 30, 18
GLYPH_HEIGHT = 9

# State: face, border, glyph.
STATES = {
    "Up": (0xFDFDFD, 0xADADAD, 0x303030),
    "Down": (0xCCE4F7, 0x005499, 0x003C6E),
    "Focused": (0xE5F1FB, 0x0078D7, 0x303030),
    "Disabled": (0xF5F5F5, 0xD0D0D0, 0xB8B8B8),
}


def beside(*glyphs):
    return ["".join(rows) for rows in zip(*glyphs)]


def mirrored(glyph):
    return [row[::-1] for row in glyph]


ARROW = [("#" * min(y + 1, GLYPH_HEIGHT - y)).ljust(5) for y in range(GLYPH_HEIGHT)]
GAP = [" "] * GLYPH_HEIGHT
BAR = ["##"] * GLYPH_HEIGHT

GLYPHS = {
    "FastRewind": mirrored(beside(ARROW, ARROW)),
    "Previous": mirrored(beside(ARROW, GAP, BAR)),
    "Stop": ["#" * 8] * 8,
    "Next": beside(ARROW, GAP, BAR),
    "FastForward": beside(ARROW, ARROW),
}


def main():
    for name, glyph in GLYPHS.items():
        for state, (face, border, ink) in STATES.items():
            picture = Picture(WIDTH, HEIGHT, face)
            picture.frame(0, 0, WIDTH, HEIGHT, border)
            picture.stamp((WIDTH - len(glyph[0])) // 2, (HEIGHT - len(glyph) + 1) // 2, glyph, {"#": ink})
            picture.save(RESOURCES / "presets" / "player" / f"{name}{state}.bmp", [face, border, ink])


if __name__ == "__main__":
    main()
