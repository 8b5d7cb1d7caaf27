#!/usr/bin/env python3
"""Draws the 49 bitmap fill patterns, for the dialogs as bitmaps and for the engine as a table."""

from bmp import BLACK, RESOURCES, ROOT, WHITE, Picture

FOLDER = RESOURCES / "format" / "patterns"
ENGINE_TABLE = ROOT / "platform" / "torvane" / "draw" / "FillPatterns.h"

FIRST_INDEX = 7  # after the solid fill and the six hatch styles
COUNT = 49
SIZE = 8


def where(is_foreground):
    """The rows of the pattern whose foreground is where the function of (x, y) holds."""
    return tuple(sum(0x80 >> x for x in range(SIZE) if is_foreground(x, y)) for y in range(SIZE))


def rows(text):
    return tuple(bytes.fromhex(text))


def shade(pixels):
    """An ordered dither with that many of the 64 pixels set."""

    def rank(x, y):
        return sum((2 * ((x ^ y) >> bit & 1) + (y >> bit & 1)) << 2 * (2 - bit) for bit in range(3))

    return where(lambda x, y: rank(x, y) < pixels)


PATTERNS = {
    **{f"{round(100 * pixels / SIZE**2)}% shade": shade(pixels) for pixels in (2, 4, 8, 16, 24, 32, 40, 48, 56, 60, 62)},
    "light horizontal": where(lambda x, y: y % 4 == 0),
    "narrow horizontal": where(lambda x, y: y % 2 == 0),
    "dark horizontal": where(lambda x, y: y % 4 < 2),
    "wide horizontal": where(lambda x, y: y < 4),
    "dashed horizontal": where(lambda x, y: y % 4 == 0 and (x + y) % 8 < 4),
    "light vertical": where(lambda x, y: x % 4 == 0),
    "narrow vertical": where(lambda x, y: x % 2 == 0),
    "dark vertical": where(lambda x, y: x % 4 < 2),
    "wide vertical": where(lambda x, y: x < 4),
    "dashed vertical": where(lambda x, y: x % 4 == 0 and (x + y) % 8 < 4),
    "light downward": where(lambda x, y: (x - y) % 4 == 0),
    "dark downward": where(lambda x, y: (x - y) % 4 < 2),
    "wide downward": where(lambda x, y: (x - y) % 8 < 3),
    "dashed downward": where(lambda x, y: (x - y) % 4 == 0 and y < 4),
    "light upward": where(lambda x, y: (x + y) % 4 == 3),
    "dark upward": where(lambda x, y: (x + y) % 4 >= 2),
    "wide upward": where(lambda x, y: (x + y) % 8 >= 5),
    "dashed upward": where(lambda x, y: (x + y) % 4 == 3 and y < 4),
    "small grid": where(lambda x, y: x % 4 == 0 or y % 4 == 0),
    "heavy grid": where(lambda x, y: x < 2 or y < 2),
    "dotted grid": where(lambda x, y: x * y == 0 and (x + y) % 2 == 0),
    "small checks": where(lambda x, y: (x // 2 + y // 2) % 2 == 0),
    "large checks": where(lambda x, y: (x // 4 + y // 4) % 2 == 0),
    "small squares": where(lambda x, y: x % 4 < 2 and y % 4 < 2),
    "boxes": where(lambda x, y: max(abs(x - 3), abs(y - 3)) == 2),
    "solid diamonds": where(lambda x, y: abs(x - 3) + abs(y - 3) <= 3),
    "open diamonds": where(lambda x, y: abs(x - 3) + abs(y - 3) == 3),
    "crosses": where(lambda x, y: (x == 3 or y == 3) and abs(x - 3) + abs(y - 3) <= 2),
    "triangles": where(lambda x, y: x < y),
    "bricks": where(lambda x, y: y % 4 == 0 or x == y // 4 * 4),
    "zigzag": where(lambda x, y: y == abs(x - 4)),
    "chevrons": where(lambda x, y: (y - abs(x - 4)) % 4 < 2),
    "dots": rows("00 38 7C 7C 7C 38 00 00"),
    "rings": rows("38 44 82 82 82 44 38 00"),
    "waves": rows("60 90 09 06 60 90 09 06"),
    "scales": rows("81 81 42 3C 18 18 24 C3"),
    "basket": rows("FA 0A FA 0A AF A0 AF A0"),
    "confetti": rows("C0 C6 06 00 30 30 03 03"),
}


def bitmap(pattern):
    """A pattern brush paints black pixels in the text colour, which is the foreground."""
    return Picture.from_art([format(row, "08b") for row in pattern], {"1": BLACK, "0": WHITE})


def engine_table():
    entries = "".join(
        f"    {{{', '.join(f'0x{row:02X}' for row in pattern)}}},  // {index}: {name}\n"
        for index, (name, pattern) in enumerate(PATTERNS.items(), FIRST_INDEX)
    )
    return f"""\
// Written by scripts/pictures/fill_patterns.py: change the patterns there.
#pragma once

#include <array>
#include <cstdint>

namespace torvane {{

/// An 8 x 8 tile, top row first. The highest bit is the leftmost pixel; a set bit is foreground.
using FillPattern = std::array<std::uint8_t, {SIZE}>;

/// The bitmap patterns, from PATTERN_FIRST_BITMAP on.
inline constexpr std::array<FillPattern, {COUNT}> kFillPatterns = {{{{
{entries}}}}};

}}  // namespace torvane
"""


def main():
    assert len(set(PATTERNS.values())) == len(PATTERNS) == COUNT, "the patterns must be distinct"
    for index, pattern in enumerate(PATTERNS.values(), FIRST_INDEX):
        bitmap(pattern).save(FOLDER / f"Pattern{index:02}.bmp", palette=[BLACK, WHITE])
    ENGINE_TABLE.parent.mkdir(parents=True, exist_ok=True)
    ENGINE_TABLE.write_text(engine_table())


if __name__ == "__main__":
    main()
