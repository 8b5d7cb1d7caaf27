#!/usr/bin/env python3
"""Draws the picture that the picture browser offers when it has no other: a landscape, as a Windows metafile.

It fills its whole frame, so that a bar keeps its shape, and looks different in every flip.
"""

import struct

from bmp import RESOURCES

SIZE = 1000

# Record types.
END = 0x0000
SET_WINDOW_ORIGIN = 0x020B
SET_WINDOW_EXTENT = 0x020C
CREATE_PEN = 0x02FA
CREATE_BRUSH = 0x02FC
SELECT_OBJECT = 0x012D
DELETE_OBJECT = 0x01F0
POLYGON = 0x0324
ELLIPSE = 0x0418

NULL_PEN = 5
SOLID_BRUSH = 0
PEN_SLOT, BRUSH_SLOT = 0, 1


def record(kind, *words):
    return struct.pack(f"<IH{len(words)}H", 3 + len(words), kind, *(word & 0xFFFF for word in words))


def polygon(*points):
    return record(POLYGON, len(points), *(coordinate for point in points for coordinate in point))


def ellipse(x, y, radius_x, radius_y):
    return record(ELLIPSE, y + radius_y, x + radius_x, y - radius_y, x - radius_x)


def sky_below(top):
    return polygon((0, top), (SIZE, top), (SIZE, SIZE), (0, SIZE))


def fir(x, foot, height):
    tier = height // 3
    return [
        polygon((x - half, base), (x, base - 2 * tier), (x + half, base))
        for base, half in ((foot, tier), (foot - tier * 2 // 3, tier * 3 // 4))
    ]


# From back to front: a colour, and the shapes that have it.
LAYERS = [
    (0x7DB9EA, [sky_below(0)]),
    (0x96C8F0, [sky_below(220)]),
    (0xB3D9F6, [sky_below(420)]),
    (0xFFE9A8, [ellipse(790, 200, 135, 135)]),
    (0xFFC93C, [ellipse(790, 200, 100, 100)]),
    (0xFFFFFF, [ellipse(170, 190, 110, 42), ellipse(230, 155, 75, 55), ellipse(290, 192, 90, 38)]),
    (0x8095B3, [polygon((420, 800), (740, 430), (1000, 690), (1000, 800))]),
    (0x5B7296, [polygon((0, 800), (0, 700), (350, 290), (790, 800))]),
    (0xFFFFFF, [polygon((350, 290), (475, 435), (405, 415), (355, 470), (300, 410), (230, 430))]),
    (0x7DBE68, [polygon((0, 790), (300, 735), (650, 760), (1000, 715), (1000, 1000), (0, 1000))]),
    (0x58A152, [polygon((0, 850), (250, 835), (620, 900), (1000, 880), (1000, 1000), (0, 1000))]),
    (0x2C6B45, [*fir(720, 900, 270), *fir(870, 930, 210)]),
]


def paint(colour, shapes):
    red, green, blue = colour.to_bytes(3, "big")
    return [
        record(CREATE_BRUSH, SOLID_BRUSH, green << 8 | red, blue, 0),
        record(SELECT_OBJECT, BRUSH_SLOT),
        *shapes,
        record(DELETE_OBJECT, BRUSH_SLOT),
    ]


def metafile(records):
    """The header counts in 16-bit words."""
    in_memory, header_words, version, objects = 1, 9, 0x0300, 2
    body = b"".join(records)
    longest = max(map(len, records)) // 2
    return struct.pack("<3HIHIH", in_memory, header_words, version, header_words + len(body) // 2, objects, longest, 0) + body


def main():
    records = [
        record(SET_WINDOW_ORIGIN, 0, 0),
        record(SET_WINDOW_EXTENT, SIZE, SIZE),
        record(CREATE_PEN, NULL_PEN, 0, 0, 0, 0),
        record(SELECT_OBJECT, PEN_SLOT),
        *(part for layer in LAYERS for part in paint(*layer)),
        record(END),
    ]
    (RESOURCES / "presets" / "BuiltInPicture.wmf").write_bytes(metafile(records))


if __name__ == "__main__":
    main()
