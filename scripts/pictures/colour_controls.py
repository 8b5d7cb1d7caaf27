#!/usr/bin/env python3
"""Draws the pictures of the colour controls: the standard colours and the colour well's faces and mask."""

from bmp import BLACK, RESOURCES, WHITE, Picture

FOLDER = RESOURCES / "controls" / "pictures"

STANDARD_COLOURS = """
    000000 FFFFFF 808080 C0C0C0 800000 FF0000 808000 FFFF00 008000 00FF00 008080 00FFFF 000080 0000FF 800080 FF00FF
    FF0000 FF6A00 FFD500 C2FF00 5FFF00 00FF05 00FF63 00FFC1 00D9FF 006FFF 0005FF 5B00FF B900FF FF00E3 FF0071 000000
    850000 853800 856F00 658500 318500 008503 008534 008565 007185 003A85 000385 300085 610085 850077 85003B 1B1B1B
    AF0000 AF4A00 AF9200 85AF00 42AF00 00AF04 00AF45 00AF85 0097AF 004CAF 0004AF 3E00AF 7F00AF AF009C AF004E 424242
    E20000 E25E00 E2BD00 ACE200 55E200 00E204 00E258 00E2AB 00C1E2 0062E2 0004E2 5000E2 A300E2 E200C9 E20064 6C6C6C
    FF4343 FF9143 FFDF43 D2FF43 89FF43 43FF46 43FF8D 43FFD1 43E3FF 4395FF 4346FF 8543FF CB43FF FF43EA FF4397 939393
    FF7D7D FFB37D FFE97D E0FF7D AEFF7D 7DFF80 7DFFB0 7DFFE0 7DECFF 7DB5FF 7D80FF AB7DFF DB7DFF FF7DF0 FF7DB7 BDBDBD
    FFABAB FFCEAB FFF1AB ECFFAB CAFFAB ABFFAD ABFFCC ABFFEB ABF3FF ABD0FF ABADFF C9ABFF E8ABFF FFABF6 FFABD1 E4E4E4
    FFD0D0 FFE4D0 FFF7D0 F4FFD0 E2FFD0 D0FFD1 D0FFE2 D0FFF3 D0F8FF D0E4FF D0D1FF E1D0FF F2D0FF FFD0FA FFD0E5 FFFFFF
"""

WELL_WIDTH, WELL_HEIGHT = 32, 22
SWATCH = (4, 4, 20, 18)  # with its frame
ARROW_AT = (22, 9)
ARROW = ["#######", " ##### ", "  ###  ", "   #   "]


def standard_colours():
    rows = [line.split() for line in STANDARD_COLOURS.strip().splitlines()]
    picture = Picture(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        for x, colour in enumerate(row):
            picture.put(x, y, int(colour, 16))
    return picture


def fill_swatch(picture, colour):
    left, top, right, bottom = SWATCH
    picture.fill(left + 1, top + 1, right - 1, bottom - 1, colour)


def well_face(face, border, ink, swatch=BLACK, focused=False):
    """The well ORs its colour into the face, so the swatch of an enabled face is black."""
    picture = Picture(WELL_WIDTH, WELL_HEIGHT, face)
    picture.frame(0, 0, WELL_WIDTH, WELL_HEIGHT, border)
    if focused:
        picture.frame(1, 1, WELL_WIDTH - 1, WELL_HEIGHT - 1, border)
    picture.frame(*SWATCH, ink)
    fill_swatch(picture, swatch)
    picture.stamp(*ARROW_AT, ARROW, {"#": ink})
    return picture


def well_mask():
    """White where the colour shows. The lower half is scratch space for drawing."""
    picture = Picture(WELL_WIDTH, 2 * WELL_HEIGHT, BLACK)
    fill_swatch(picture, WHITE)
    return picture


def main():
    pictures = {
        "StandardColors": standard_colours(),
        "ColorWellUp": well_face(face=0xF0F0F0, border=0xA0A0A0, ink=0x404040),
        "ColorWellDown": well_face(face=0xCCE0F4, border=0x2060A0, ink=0x404040),
        "ColorWellFocused": well_face(face=0xF0F0F0, border=0x3080D8, ink=0x404040, focused=True),
        "ColorWellDisabled": well_face(face=0xF0F0F0, border=0xC8C8C8, ink=0xB0B0B0, swatch=0xE0E0E0),
        "ColorWellMask": well_mask(),
    }
    for name, picture in pictures.items():
        picture.save(FOLDER / f"{name}.bmp")


if __name__ == "__main__":
    main()
