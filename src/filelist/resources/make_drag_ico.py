#!/usr/bin/env python3
"""Writes drag.ico, the list's pointer while an item is dragged: a black up-and-down
arrow with a white rim on a transparent 32 x 32 field (32-bit icon image)."""
import struct
import sys

SIZE = 32


def arrow_pixels():
    """The set of (x, y) pixels of the black arrow, y counted from the top."""
    black = set()
    for y in range(2, 10):  # upper head
        half = y - 2
        for x in range(16 - half - 1, 16 + half + 1):
            black.add((x, y))
    for y in range(10, 22):  # shaft
        for x in (14, 15, 16, 17):
            black.add((x, y))
    for y in range(22, 30):  # lower head
        half = 29 - y
        for x in range(16 - half - 1, 16 + half + 1):
            black.add((x, y))
    return black


def image_rows():
    black = arrow_pixels()
    white = set()
    for (x, y) in black:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                p = (x + dx, y + dy)
                if p not in black and 0 <= p[0] < SIZE and 0 <= p[1] < SIZE:
                    white.add(p)
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            if (x, y) in black:
                row += bytes((0, 0, 0, 255))
            elif (x, y) in white:
                row += bytes((255, 255, 255, 255))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return rows


def ico_bytes():
    rows = image_rows()
    pixels = b"".join(reversed(rows))  # bitmaps are stored bottom-up
    mask_row = (SIZE + 31) // 32 * 4
    mask = bytes(mask_row * SIZE)  # the alpha channel decides; the mask stays clear
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "drag.ico"
    with open(target, "wb") as out:
        out.write(ico_bytes())
