"""An assembly: a small gearbox, as a zip file with a bitmap preview."""
import math
import struct

import document
import gearbox_solids
import gearbox_studio
import pictures


def preview(x, y):
    radius, angle = math.hypot(x - 0.5, y - 0.5), math.atan2(y - 0.5, x - 0.5)
    rim = 0.42 if math.sin(12 * angle) > 0 else 0.34
    return (200, 150, 60) if 0.1 < radius < rim else (255, 255, 255)


def describe():
    lists = document.display_lists(
        records=gearbox_solids.records(),
        assemblyData={"components": gearbox_solids.components(),
                      "bounds": {"low": [0, 0, 0], "high": [0.12, 0.08, 0.06]},
                      **gearbox_studio.members()},
        **document.configurations({"name": "Default"}))
    bitmap = pictures.packed_bitmap(96, 96, preview)
    return document.description(lists, {"Preview": document.binary_stream(struct.pack("<I", len(bitmap)) + bitmap)})


if __name__ == "__main__":
    document.print_description(describe())
