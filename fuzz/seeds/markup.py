"""Markup and stamps streams, as docs/markup.md describes them."""
import struct

SHELL, MESH, POLYLINE, ELLIPTICAL_ARC, TEXT, IMAGE = 0, 1, 3, 10, 11, 12


def numbers(*values):
    return struct.pack(f"<{len(values)}i", *values)


def floats(*values):
    return struct.pack(f"<i{len(values)}f", len(values), *values)


def text(value):
    return numbers(len(value)) + value.encode()


def record(opcode, *fields):
    body = b"".join(fields)
    return opcode.encode() + numbers(len(body)) + body


def segments(path, depth=1):
    return b"".join(record("S", numbers(depth + i), text(name)) for i, name in enumerate(path.split("/")))


def option(name, value):
    return record("O", text(name), text(value))


def geometry(kind, corners, *details):
    return record("G", bytes([kind]), floats(*range(3 * corners)), *details)


def one_of_each():
    """All that a segment can hold."""
    matrix = floats(*range(16))[4:]
    return b"".join([
        record("A", b"\0", text("red")), record("M", matrix), record("N", matrix), record("C", floats(*range(9))),
        record("T", text("logo"), text("source=logo")), record("U", numbers(1), text("data")),
        geometry(POLYLINE, 2), geometry(ELLIPTICAL_ARC, 3, struct.pack("<2d", 0, 0.5)),
        geometry(SHELL, 3, numbers(4, 3, 0, 1, 2), b"\0", numbers(0, 0), floats(*range(9)), numbers(2),
                 floats(*range(6)), numbers(1), text("a"), text("b")),
        geometry(MESH, 4, numbers(0), b"\0", numbers(2, 2), floats(), numbers(0), floats(), numbers(0)),
        geometry(TEXT, 1, text("Check this"), struct.pack("<d", 0)),
        geometry(IMAGE, 1, text("logo"), text("rgb"), numbers(1, 1), text("rgb")),
        segments("", depth=0), record("I", numbers(1, 2)),
    ])


def streams():
    review = segments("Reviews/review1")
    comment = segments("config0/sheet0/SheetReviews/comment1-1")
    trees = [
        review + comment + option("commentConfigName", "Default") + one_of_each(),
        review + comment + option("commentConfigName", "Long") + segments("comment1-2", 4) + segments("note", 5),
        review + segments("config7/sheet0/SheetReviews/comment1-1") + option("commentConfigName", "Gone"),
        review + segments("sheet1/SheetReviews/comment1-1") + segments("Reviews/review2", 2),
        segments("config1") + option("config name", "Long") + segments("sheet0/stamps/stamp_1", 2)
        + option("stampConfigName", "Default"),
        segments("sheet0/stamps/stamp_1") + one_of_each(),
    ]
    start = record("H", numbers(1800)) + b"[" + numbers(9, 241, 2) + b"]"
    return [start + tree + record("E") for tree in trees]
