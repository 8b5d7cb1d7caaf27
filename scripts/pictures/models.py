#!/usr/bin/env python3
"""Draws the sample models. The engine draws model n as bitmap pattern n, counted from the first, so each shows that."""

from bmp import ROOT, WHITE, Picture
from fill_patterns import PATTERNS

INK = 0x2F5D8C
MODELS = ["large checks", "boxes", "solid diamonds", "open diamonds", "triangles", "bricks",
          "chevrons", "dots", "rings", "waves", "scales", "basket"]


def main():
    for name in MODELS:
        number = list(PATTERNS).index(name)
        picture = Picture.from_art([format(row, "08b") for row in PATTERNS[name]], {"1": INK, "0": WHITE})
        picture.save(ROOT / "data" / "Models" / f"{number:04}.bmp", palette=[INK, WHITE])


if __name__ == "__main__":
    main()
