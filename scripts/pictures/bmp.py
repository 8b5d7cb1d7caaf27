"""A small canvas that saves itself as a Windows bitmap file. Colours are 0xRRGGBB."""

import struct
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RESOURCES = ROOT / "src" / "resources"

BLACK = 0x000000
WHITE = 0xFFFFFF

_FILE_HEADER = struct.Struct("<2sIHHI")
_INFO_HEADER = struct.Struct("<IiiHHIIiiII")


class Picture:
    """A grid of pixels with (0, 0) at the top left. A rectangle excludes its right and bottom edges."""

    def __init__(self, width, height, colour=WHITE):
        self.width = width
        self.height = height
        self.rows = [[colour] * width for _ in range(height)]

    @classmethod
    def from_art(cls, art, colours):
        """Builds a picture from rows of characters; `colours` maps each character to its colour."""
        picture = cls(len(art[0]), len(art))
        picture.stamp(0, 0, art, colours)
        return picture

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def fill(self, left, top, right, bottom, colour):
        for y in range(top, bottom):
            for x in range(left, right):
                self.put(x, y, colour)

    def frame(self, left, top, right, bottom, top_left, bottom_right=None):
        """Draws a one-pixel frame; two colours make it a 3D edge."""
        bottom_right = top_left if bottom_right is None else bottom_right
        self.fill(left, top, right, top + 1, top_left)
        self.fill(left, top, left + 1, bottom, top_left)
        self.fill(left, bottom - 1, right, bottom, bottom_right)
        self.fill(right - 1, top, right, bottom, bottom_right)

    def stamp(self, left, top, art, colours):
        """Draws rows of characters; those that `colours` lacks leave the picture as it is."""
        for y, row in enumerate(art):
            for x, character in enumerate(row):
                if character in colours:
                    self.put(left + x, top + y, colours[character])

    def save(self, path, palette=None):
        """Writes 24 bits per pixel or, given a palette, the fewest of 1, 4 and 8 bits that hold it."""
        if palette is None:
            depth, table = 24, b""
            lines = [b"".join(colour.to_bytes(3, "little") for colour in row) for row in self.rows]
        else:
            depth = next(bits for bits in (1, 4, 8) if len(palette) <= 1 << bits)
            table = b"".join(colour.to_bytes(4, "little") for colour in palette).ljust(4 << depth, b"\0")
            lines = [_pack([palette.index(colour) for colour in row], depth) for row in self.rows]

        # The format stores the bottom line first and pads each line to four bytes.
        pixels = b"".join(line + bytes(-len(line) % 4) for line in reversed(lines))
        offset = _FILE_HEADER.size + _INFO_HEADER.size + len(table)
        file_header = _FILE_HEADER.pack(b"BM", offset + len(pixels), 0, 0, offset)
        info_header = _INFO_HEADER.pack(_INFO_HEADER.size, self.width, self.height, 1, depth, 0, len(pixels), 0, 0, 0, 0)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(file_header + info_header + table + pixels)


def _pack(indices, depth):
    """Packs palette indices into bytes, the leftmost pixel in the highest bits."""
    bits = "".join(format(index, f"0{depth}b") for index in indices)
    bits += "0" * (-len(bits) % 8)
    return int(bits, 2).to_bytes(len(bits) // 8, "big")
