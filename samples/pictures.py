"""Image files, from a function that gives the (red, green, blue) or (red, green, blue, alpha) of each pixel.

The function takes x and y from 0 to 1, with y upwards.
"""
import struct
import zlib


def _rows_from_bottom(width, height, color_at):
    return [[color_at((x + 0.5) / width, (y + 0.5) / height) for x in range(width)] for y in range(height)]


def pixels(width, height, color_at):
    """The bare channels, top row first."""
    return b"".join(bytes(color) for row in reversed(_rows_from_bottom(width, height, color_at)) for color in row)


def png(width, height, color_at):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = _rows_from_bottom(width, height, color_at)[::-1]
    color_type = {3: 2, 4: 6}[len(rows[0][0])]
    lines = b"".join(b"\0" + b"".join(map(bytes, row)) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(lines)) + chunk(b"IEND", b""))


def packed_bitmap(width, height, color_at):
    """A device-independent bitmap of 24 bits a pixel, without a file header."""
    padding = bytes(-3 * width % 4)
    pixels = b"".join(b"".join(bytes(color[2::-1]) for color in row) + padding
                      for row in _rows_from_bottom(width, height, color_at))
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0) + pixels
