#!/usr/bin/env python3
"""Draws the sample textures. Each is a function of (u, v) in 0..1 that repeats at the edges, so its tiles join."""

import functools
import math
import random

from bmp import ROOT, Picture

SIZE = 128
SHADES = 64


@functools.cache
def lattice(seed, columns, rows):
    chance = random.Random(f"{seed} {columns} {rows}")
    return [[chance.random() for _ in range(columns)] for _ in range(rows)]


def blend(a, b, share):
    return a + (b - a) * share


def noise(seed, u, v, columns, rows):
    """Smooth values in 0..1, with that many bumps across and down."""
    values = lattice(seed, columns, rows)
    column, across = divmod(u * columns, 1)
    row, down = divmod(v * rows, 1)
    across, down = (share * share * (3 - 2 * share) for share in (across, down))

    def along(line):
        return blend(line[int(column) % columns], line[int(column + 1) % columns], across)

    return blend(along(values[int(row) % rows]), along(values[int(row + 1) % rows]), down)


def clouds(seed, u, v, columns, rows, octaves=5):
    """Noise with ever finer and fainter detail, about -0.5..0.5."""
    return sum((noise(seed, u, v, columns << n, rows << n) - 0.5) / 2**n for n in range(octaves)) / 1.5


def grit(seed, u, v):
    """Another value in -0.5..0.5 for every pixel."""
    return noise(seed, u, v, SIZE, SIZE) - 0.5


def nearest_cells(seed, u, v, count):
    """Of points strewn count by count: the distances to the nearest two, and a value in 0..1 for the nearest."""
    xs, ys, values = (lattice(f"{seed} {part}", count, count) for part in ("x", "y", "value"))
    found = []
    for row in range(int(v * count) - 2, int(v * count) + 3):
        for column in range(int(u * count) - 2, int(u * count) + 3):
            x, y, value = (table[row % count][column % count] for table in (xs, ys, values))
            found.append((math.hypot(column + x - u * count, row + y - v * count), value))
    (first, value), (second, _) = sorted(found)[:2]
    return first, second, value


# Each kind gives a brightness of about 0..1.


def wood(seed, u, v):
    ring = (7 * u + 2.2 * clouds(seed, u, v, 3, 1, octaves=3)) % 1
    late_wood = ring**2 * min(1, (1 - ring) * 7)
    return 0.72 - 0.5 * late_wood + 0.38 * clouds(seed, u, v, 64, 4, octaves=2) + 0.3 * clouds(seed, u, v, 4, 1)


def planks(seed, u, v):
    board, across = divmod(v * 8, 1)
    along = (u + lattice(seed, 8, 1)[0][int(board)]) % 1
    if across < 8 / SIZE or along < 1 / SIZE:
        return 0.05
    tone = lattice(seed, 8, 2)[0][int(board)]
    return 0.42 + 0.35 * tone + 0.5 * clouds(f"{seed} {board}", u, v, 3, 48, octaves=3)


def marble(seed, u, v):
    def vein(phase, sharpness):
        return math.exp(-sharpness * abs(math.sin(math.pi * phase)))

    broad = vein(u + v + 1.3 * clouds(seed, u, v, 3, 3), 7)
    fine = vein(2 * u + v + 2.2 * clouds(f"{seed} fine", u, v, 4, 4), 14)
    return 0.86 - 0.6 * broad - 0.3 * fine + 0.35 * clouds(f"{seed} haze", u, v, 4, 4)


def granite(seed, u, v):
    *_, crystal = nearest_cells(seed, u, v, 56)
    return 0.18 + 0.7 * crystal**0.6 + 0.25 * grit(seed, u, v) + 0.2 * clouds(seed, u, v, 8, 8, octaves=2)


def sandstone(seed, u, v):
    return 0.58 + 0.55 * clouds(seed, u, v + 0.08 * clouds(seed, u, v, 2, 2), 1, 10, octaves=4) + 0.3 * grit(seed, u, v)


def slate(seed, u, v):
    relief = clouds(seed, u, v, 3, 5, octaves=6) - clouds(seed, u + 1 / SIZE, v + 1 / SIZE, 3, 5, octaves=6)
    return 0.5 + 3 * relief + 0.4 * clouds(seed, u, v, 2, 2)


def cobbles(seed, u, v):
    first, second, stone = nearest_cells(seed, u, v, 7)
    dome = min(1, (second - first) * 5) ** 0.6
    return dome * (0.55 + 0.35 * stone + 0.25 * clouds(seed, u, v, 16, 16, octaves=3)) + 0.12 * grit(seed, u, v)


def bricks(seed, u, v):
    course, down = divmod(v * 16, 1)
    brick, across = divmod((u * 8 + course / 2) % 8, 1)
    if down < 16 / SIZE or across < 8 / SIZE:
        return 1
    return 0.12 + 0.35 * lattice(seed, 8, 16)[int(course)][int(brick)] + 0.16 * grit(seed, u, v)


def cloth(seed, u, v):
    threads = noise(seed, u, v, SIZE, 8) + noise(seed, u, v, 8, SIZE) - 1
    return 0.56 + 0.36 * threads + 0.07 * math.cos(math.pi * SIZE * (u + v))


def twill(seed, u, v):
    ridge = math.sin(math.pi * SIZE / 2 * (u + v))
    return 0.42 + 0.15 * ridge + 0.3 * (noise(seed, u, v, SIZE, 8) - 0.5) + 0.3 * grit(seed, u, v)


def brushed(seed, u, v):
    return 0.6 + 0.55 * clouds(seed, u, v, 3, SIZE, octaves=2) + 0.1 * grit(seed, u, v)


def paper(seed, u, v):
    return 0.62 + 0.6 * clouds(seed, u, v, 4, 4) + 0.18 * grit(seed, u, v)


def water(seed, u, v):
    sway_u, sway_v = (0.09 * clouds(f"{seed} {axis}", u, v, 6, 6, octaves=2) for axis in "uv")
    first, second, _ = nearest_cells(seed, (u + sway_u) % 1, (v + sway_v) % 1, 6)
    return 0.2 + 0.35 * first + 0.5 * math.exp(-9 * (second - first))


# Category, name, kind, and its colours from dark to light.
TEXTURES = [
    ("Assorted", "Brushed Gold", brushed, (0x8F6A1C, 0xCFA743, 0xF6E3A0)),
    ("Assorted", "Brushed Metal", brushed, (0x7C838C, 0xB4BAC2, 0xE8EBEF)),
    ("Assorted", "Burlap", cloth, (0x6B5030, 0xB08F5E, 0xE0C799)),
    ("Assorted", "Carbon", twill, (0x08090A, 0x2A2D31, 0x6A7078)),
    ("Assorted", "Cork", granite, (0x6A4120, 0xB47F48, 0xDDB27A)),
    ("Assorted", "Denim", twill, (0x182C4E, 0x3A5D8F, 0x9DB6D6)),
    ("Assorted", "Green Felt", paper, (0x17502F, 0x256B41, 0x388556)),
    ("Assorted", "Linen", cloth, (0xB8AE9A, 0xE0D8C6, 0xFAF6EC)),
    ("Assorted", "Parchment", paper, (0xCDAE78, 0xEAD6A8, 0xFAF0D4)),
    ("Assorted", "Red Canvas", cloth, (0x6E1A1E, 0xA82F33, 0xD4625C)),
    ("Assorted", "Sky", paper, (0xFFFFFF, 0xCFE4F7, 0x4A95DE)),
    ("Assorted", "Water", water, (0x0B6FA8, 0x35A9D4, 0xE2F8FC)),
    ("Stone", "Black Marble", marble, (0xE6E2D8, 0x55565A, 0x121316)),
    ("Stone", "Brick", bricks, (0x7A2E1E, 0xBC5F3E, 0xD9D0C2)),
    ("Stone", "Cobbles", cobbles, (0x2E2C29, 0x7E7A72, 0xC6C0B4)),
    ("Stone", "Dark Granite", granite, (0xA9B0B8, 0x3A3F46, 0x101215)),
    ("Stone", "Green Marble", marble, (0xCFE5D6, 0x3F7A60, 0x12392C)),
    ("Stone", "Grey Granite", granite, (0x1F2124, 0x85888C, 0xDEDFE0)),
    ("Stone", "Pink Granite", granite, (0x2B2324, 0xB07C6E, 0xEBCDBF)),
    ("Stone", "Rose Marble", marble, (0x9A5A52, 0xDBAA9F, 0xF7E2DA)),
    ("Stone", "Sandstone", sandstone, (0xA9743F, 0xD6AC74, 0xF2DBB0)),
    ("Stone", "Slate", slate, (0x2A313A, 0x4F5A67, 0x85909D)),
    ("Stone", "White Marble", marble, (0x7D828A, 0xCDD0D4, 0xFCFCFA)),
    ("Stone", "Yellow Brick", bricks, (0xA87B3C, 0xDDB96F, 0xF0E9DA)),
    ("Wood", "Birch", wood, (0xC2A57A, 0xE8D5B0, 0xF9EFD9)),
    ("Wood", "Cherry", wood, (0x5E2412, 0x9A4A26, 0xC4784A)),
    ("Wood", "Dark Planks", planks, (0x22140B, 0x5A3A22, 0x8C6540)),
    ("Wood", "Driftwood", wood, (0x4F4A44, 0x8A847A, 0xBDB7AB)),
    ("Wood", "Ebony", wood, (0x0E0B0A, 0x2A221E, 0x4E4038)),
    ("Wood", "Grey Planks", planks, (0x35322F, 0x85807A, 0xC2BDB4)),
    ("Wood", "Light Planks", planks, (0x6B4722, 0xC4965A, 0xEACB94)),
    ("Wood", "Mahogany", wood, (0x33100A, 0x642216, 0x933F28)),
    ("Wood", "Oak", wood, (0x7A5228, 0xB4854A, 0xD9B176)),
    ("Wood", "Pine", wood, (0xB07A3A, 0xE0B873, 0xF6DFA8)),
    ("Wood", "Teak", wood, (0x55300F, 0x94602A, 0xC08E4E)),
    ("Wood", "Walnut", wood, (0x2E1C10, 0x5C3C24, 0x8A6440)),
]


def ramp(colours):
    """SHADES colours that run evenly through the given ones."""
    stops = [colour.to_bytes(3, "big") for colour in colours]
    shades = []
    for shade in range(SHADES):
        position = shade / (SHADES - 1) * (len(stops) - 1)
        stop = min(int(position), len(stops) - 2)
        channels = (round(blend(a, b, position - stop)) for a, b in zip(stops[stop], stops[stop + 1]))
        shades.append(int.from_bytes(bytes(channels), "big"))
    return shades


def main():
    for category, name, kind, colours in TEXTURES:
        palette = ramp(colours)
        picture = Picture(SIZE, SIZE)
        for y in range(SIZE):
            for x in range(SIZE):
                brightness = min(max(kind(name, x / SIZE, y / SIZE), 0), 1)
                picture.put(x, y, palette[round(brightness * (SHADES - 1))])
        picture.save(ROOT / "data" / "Textures" / category / f"{name}.bmp", palette)


if __name__ == "__main__":
    main()
