"""A part: an angle bracket in two configurations, as a compound file with a PNG preview."""
import math

import bracket_annotations
import bracket_appearance
import bracket_solids
import bracket_views
import document
import embedded
import pictures


def preview(x, y):
    in_angle = 0.15 < x < 0.85 and 0.15 < y < 0.85 and (x < 0.4 or y < 0.4)
    in_hole = any(math.dist((x, y), center) < 0.06 for center in [(0.275, 0.7), (0.7, 0.275)])
    return (70, 110, 170) if in_angle and not in_hole else (255, 255, 255)


def describe():
    lists = document.display_lists(
        records=bracket_appearance.decorated(bracket_solids.records()),
        partData={"bodies": "Default", "bounds": {"low": [0, 0, 0], "high": [0.08, 0.06, 0.04]},
                  "layoutBuckets": bracket_annotations.layout_buckets("Default")},
        **bracket_appearance.members(),
        **bracket_views.members(preview),
        **document.configurations(
            {"name": "Default"},
            {"name": "Long", "bodies": "Long", "layoutBuckets": bracket_annotations.layout_buckets("Long")}))
    streams = {
        "PreviewPNG": document.binary_stream(pictures.png(96, 96, preview)),
        **embedded.streams(bracket_annotations.table_logo()),
    }
    return document.description(lists, streams)


if __name__ == "__main__":
    document.print_description(describe())
