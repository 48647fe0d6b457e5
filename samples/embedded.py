"""Embedded OLE objects, each with its picture as an enhanced metafile."""
import json
import math
import struct

import document

HEADER, POLYGON, END, SELECT, CREATE_BRUSH, DELETE = 1, 3, 14, 37, 39, 40
NULL_BRUSH, NULL_PEN = 0x80000005, 0x80000008


def metafile(width, height, polygons):
    """From pairs of a colour and corners, on a canvas with y downwards. What they leave free is transparent."""
    def record(kind, *fields):
        return struct.pack(f"<{len(fields) + 2}I", kind, 4 * len(fields) + 8, *fields)

    canvas = (0, 0, width - 1, height - 1)
    records = [record(SELECT, NULL_PEN)]
    for color, corners in polygons:
        points = [round(value) for corner in corners for value in corner]
        records += [record(CREATE_BRUSH, 1, 0, color, 0), record(SELECT, 1),
                    record(POLYGON, *canvas, len(corners), *points),
                    record(SELECT, NULL_BRUSH), record(DELETE, 1)]
    records.append(record(END, 0, 16, 20))
    body = b"".join(records)

    # The frame is in hundredths of a millimetre, on a device with a pixel for each millimetre.
    header_size, signature, version, handles = 88, 0x464D4520, 0x10000, 2
    return record(HEADER, *canvas, 0, 0, 100 * width, 100 * height, signature, version, header_size + len(body),
                  len(records) + 1, handles, 0, 0, 0, width, height, width, height) + body


def logo():
    """A nut and three bars, twice as wide as high."""
    def regular(sides, radius):
        angles = [math.tau * i / sides for i in range(sides)]
        return [(250 + radius * math.cos(angle), 250 + radius * math.sin(angle)) for angle in angles]

    bars = [(0x208CF0, [(520, top), (right, top), (right, top + 80), (520, top + 80)])
            for top, right in [(80, 950), (210, 850), (340, 750)]]
    return metafile(1000, 500, [(0xAA6E46, regular(6, 210)), (0xFFFFFF, regular(48, 100)), *bars])


def item(number, low, high, picture):
    return {"itemNumber": number, "box": {"low": low, "high": high}, "picture": document.encoded(picture)}


def streams(*items):
    return {"Contents/OleItems": {"text": json.dumps({"items": items})}}
