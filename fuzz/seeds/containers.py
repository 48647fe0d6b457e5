"""Small zip documents and compound files, in the shapes that their formats allow."""
import io
import struct
import zipfile

import markup
import pictures

FREE, END_OF_CHAIN, TABLE, TABLE_LIST = -1, -2, -3, -4
STORAGE, STREAM, ROOT = 1, 2, 5


class Pipe(io.BytesIO):
    """What is written here has its sizes after each entry."""

    def seek(self, *_):
        raise OSError


def zip_file(file, method, streams, comment=b""):
    with zipfile.ZipFile(file, "w") as archive:
        archive.comment = comment
        for name, content in streams.items():
            archive.writestr(zipfile.ZipInfo(name), content, method)
    return file.getvalue()


def zip_files():
    bitmap = pictures.packed_bitmap(2, 2, lambda x, y: (0, 0, 0))
    least = {"Contents/DisplayLists": '{"partData": {}}', "Other/Stream": "to be kept"}
    most = {**least, "Contents/": "", "_DL_VERSION_13000/DLUpdateStamp": "ab", "ModelStamps": "....ab......",
            "Preview": struct.pack("<I", len(bitmap)) + bitmap, "Contents/VantixMarkup": markup.streams()[1]}
    return [zip_file(io.BytesIO(), zipfile.ZIP_STORED, least, b"a comment"),
            zip_file(io.BytesIO(), zipfile.ZIP_DEFLATED, most),
            zip_file(Pipe(), zipfile.ZIP_DEFLATED, least)]


def entry(name, kind, start=0, size=0, right=FREE, child=FREE):
    return struct.pack("<64sHBB3i36xiQ", name.encode("utf-16-le"), 2 * len(name) + 2, kind, 1, FREE, right, child,
                       start, size)


def compound_file(shift):
    """A storage with a small and a large stream. The sectors: table, list, directory, small table, streams."""
    size = 1 << shift

    def table(*numbers, length=size):
        return struct.pack(f"<{len(numbers)}i", *numbers).ljust(length, b"\xff")

    large = 4096 // size
    header = struct.pack("<Q16x5H10x8i", 0xE11AB1A1E011CFD0, 0x3E, 3 if size == 512 else 4, 0xFFFE, shift, 6,
                         1, 2, 0, 4096, 3, 1, 1, 1) + table(0, length=436)
    directory = (entry("Root Entry", ROOT, 4, 128, child=1) + entry("Contents", STORAGE, child=2)
                 + entry("Large", STREAM, 5, 4096, right=3) + entry("Small", STREAM, 0, 100))
    return b"".join([header.ljust(size, b"\0"),
                     table(TABLE, TABLE_LIST, *[END_OF_CHAIN] * 3, *range(6, 5 + large), END_OF_CHAIN),
                     table(length=size - 4) + struct.pack("<i", END_OF_CHAIN),
                     directory.ljust(size, b"\0"), table(1, END_OF_CHAIN), bytes(size + 4096)])


def compound_files():
    return [compound_file(9), compound_file(12)]
