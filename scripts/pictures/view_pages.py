#!/usr/bin/env python3
"""Draws the pictures of the 3D view pages, and the tab pictures of the viewing-angle and lighting browsers.

Each arrow must stay inside its outline in src/presets/view/ViewRegions.h; a test sees to that.
"""

import math

from bmp import BLACK, RESOURCES, Picture

WIDTH, HEIGHT = 123, 111
SAMPLES = 4  # per pixel, across and down

TRANSPARENT = 0xFF00FF
FACE = 0xF0F0F0  # what the edges are smoothed against
ARROW, LIT_ARROW = 0x2F6FB5, 0xF08A00
EDGE = 0x8C8C8C
TOP, LEFT, RIGHT = 0xFFFFFF, 0xE0E0E0, 0xC8C8C8


class Drawing:
    """Smooth shapes. Coordinates are in pixels, and may have fractions."""

    def __init__(self, width, height):
        self.fine = Picture(width * SAMPLES, height * SAMPLES, None)

    def polygon(self, corners, colour):
        corners = [(x * SAMPLES, y * SAMPLES) for x, y in corners]
        for row in range(self.fine.height):
            y = row + 0.5
            crossings = sorted(
                x1 + (x2 - x1) * (y - y1) / (y2 - y1) for (x1, y1), (x2, y2) in _sides(corners) if (y1 < y) != (y2 < y)
            )
            for left, right in zip(crossings[::2], crossings[1::2]):
                self.fine.fill(round(left), row, round(right), row + 1, colour)

    def line(self, start, end, colour, width=1):
        self.polygon(_beside(start, end, width) + _beside(end, start, width), colour)

    def face(self, corners, colour):
        self.polygon(corners, colour)
        for start, end in _sides(corners):
            self.line(start, end, EDGE)

    def head(self, base, tip, width, colour):
        self.polygon(_beside(base, tip, width) + [tip], colour)

    def arrow(self, path, tip, colour, shaft=9, head=20):
        """The shaft follows `path`, at whose end the head begins."""
        ahead = path[1:] + [tip]
        left, right = zip(*(_beside(point, following, shaft) for point, following in zip(path, ahead)))
        barbs = _beside(path[-1], tip, head)
        self.polygon([*left, barbs[0], tip, barbs[1], *reversed(right)], colour)

    def cube(self, x, y, radius):
        top, upper_right, lower_right, bottom, lower_left, upper_left = (
            (x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle)))
            for angle in range(0, 360, 60)
        )
        self.face([top, upper_right, (x, y), upper_left], TOP)
        self.face([upper_left, (x, y), bottom, lower_left], LEFT)
        self.face([(x, y), upper_right, lower_right, bottom], RIGHT)

    def save(self, path, transparent):
        picture = Picture(self.fine.width // SAMPLES, self.fine.height // SAMPLES, transparent)
        for y in range(picture.height):
            rows = self.fine.rows[y * SAMPLES : (y + 1) * SAMPLES]
            for x in range(picture.width):
                samples = [colour for row in rows for colour in row[x * SAMPLES : (x + 1) * SAMPLES]]
                if any(colour is not None for colour in samples):
                    picture.put(x, y, _mean([FACE if colour is None else colour for colour in samples]))
        picture.save(path)


def _sides(corners):
    return zip(corners, corners[1:] + corners[:1])


def _beside(point, towards, width):
    """The two points, `width` apart, to the left and right of someone at `point` who looks at `towards`."""
    scale = width / 2 / math.dist(point, towards)
    dx, dy = (towards[1] - point[1]) * scale, (point[0] - towards[0]) * scale
    return [(point[0] + dx, point[1] + dy), (point[0] - dx, point[1] - dy)]


def _mean(colours):
    return sum(sum(colour >> shift & 0xFF for colour in colours) // len(colours) << shift for shift in (0, 8, 16))


def _arc(x, y, radius, start, end):
    """From one angle to another, in degrees clockwise from the top."""
    steps = 8
    angles = (math.radians(start + (end - start) * step / steps) for step in range(steps + 1))
    return [(x + radius * math.sin(angle), y - radius * math.cos(angle)) for angle in angles]


def rotate(drawing, colour):
    drawing.cube(66, 58, 11)
    drawing.arrow([(65.5, 44), (65.5, 19.5)], (65.5, 7), colour)
    drawing.arrow([(65.5, 72), (65.5, 94)], (65.5, 106.5), colour)
    drawing.arrow([(53, 58), (28, 58)], (15.5, 58), colour)
    drawing.arrow([(80, 58), (104, 58)], (116.5, 58), colour)
    drawing.arrow(_arc(74, 49, 22, 16, 60), (98, 48), colour, shaft=5, head=13)
    drawing.arrow(_arc(61, 49, 22, -16, -60), (37, 48), colour, shaft=5, head=13)


def pan(drawing, colour):
    drawing.cube(62.5, 54, 11)
    drawing.arrow([(76, 54), (100, 54)], (112, 54), colour)
    drawing.arrow([(49, 54), (25, 54)], (13.5, 54), colour)
    drawing.arrow([(62.5, 40), (62.5, 17)], (62.5, 5), colour)
    drawing.arrow([(62.5, 68), (62.5, 92)], (62.5, 104), colour)


def walls(drawing, colour):
    drawing.face([(55, 7), (55, 52), (17, 66), (17, 21)], LEFT)
    drawing.face([(55, 7), (93, 21), (93, 66), (55, 52)], RIGHT)
    drawing.face([(55, 52), (93, 66), (55, 88), (17, 66)], TOP)
    for base, tip, width in [
        ((77, 63.5), (87.5, 66), 8.5),  # length X
        ((74.5, 62.5), (63.5, 59.5), 8.5),
        ((55.3, 27), (55.3, 14.5), 9.5),  # length Y
        ((55.5, 30), (55.5, 42), 9),
        ((33.5, 63.5), (23, 67), 8.5),  # length Z
        ((36, 62.7), (47.5, 59.2), 8.5),
        ((19, 21.5), (31, 26.5), 10),  # thickness X
        ((14, 20.7), (5.5, 18.2), 8),
        ((55.5, 86), (55.5, 73), 11),  # thickness Y
        ((54.7, 90), (54.7, 102.5), 10.5),
        ((91.3, 20.3), (83, 23.3), 7.5),  # thickness Z
        ((95.7, 20), (105, 17.2), 7.5),
    ]:
        drawing.head(base, tip, width, colour)


def move(drawing, colour):
    for start, end in [((25, 49), (92, 56.5)), ((58.5, 17), (59, 88)), ((48, 63.5), (70, 42))]:
        drawing.line(start, end, EDGE, 1.5)
    drawing.cube(59, 53, 9)
    for base, tip, width in [
        ((92.5, 56.5), (107, 58), 15),
        ((24.5, 49), (12, 47.3), 15),
        ((58.3, 17), (58.3, 5), 15),
        ((59, 87.5), (59, 100), 14.5),
        ((68.5, 42.7), (76.5, 35.5), 8),
        ((49.6, 62.6), (41.5, 69.5), 8),
    ]:
        drawing.head(base, tip, width, colour)


def view_tabs():
    """Four pictures of 17 x 15: rotate, pan, walls, move."""
    drawing = Drawing(4 * 17, 15)
    drawing.arrow(_arc(8, 8, 5, 120, 260) + _arc(8, 8, 5, 270, 370), (14.5, 6), ARROW, shaft=2, head=7)
    for dx, dy in [(1, 0), (-1, 0), (0, 1), (0, -1)]:
        centre = (25.5, 7.5)
        base, tip = ((centre[0] + dx * reach, centre[1] + dy * reach) for reach in (4, 7.5))
        drawing.arrow([centre, base], tip, ARROW, shaft=1.5, head=6)
    drawing.cube(42.5, 7.5, 6.8)
    for base, tip in [((57.5, 4), (57.5, 0)), ((63, 9.5), (67, 9.5)), ((54.5, 12), (51.5, 14.5))]:
        drawing.arrow([(57.5, 9.5), base], tip, ARROW, shaft=1.5, head=5)
    return drawing


def lighting_tabs():
    """A light bulb of 14 x 15."""
    drawing = Drawing(14, 15)
    drawing.polygon([(4.5, 10), (9.5, 10), (9.5, 13.5), (8, 15), (6, 15), (4.5, 13.5)], EDGE)
    for radius, colour in [(5.3, LIT_ARROW), (4.3, 0xFFE45C)]:
        drawing.polygon(_arc(7, 5.5, radius, -150, 0) + _arc(7, 5.5, radius, 0, 150), colour)
    return drawing


def main():
    folder = RESOURCES / "presets"
    for name, draw in {"Rotate": rotate, "Pan": pan, "Walls": walls, "Move": move}.items():
        for suffix, colour in {"": ARROW, "Lit": LIT_ARROW}.items():
            drawing = Drawing(WIDTH, HEIGHT)
            draw(drawing, colour)
            drawing.save(folder / "view" / f"{name}{suffix}.bmp", TRANSPARENT)
    view_tabs().save(folder / "view" / "Tabs.bmp", BLACK)
    lighting_tabs().save(folder / "lighting" / "Tabs.bmp", BLACK)


if __name__ == "__main__":
    main()
