"""The bracket's 2D model: dimensions, annotations, a hole table, a weld bead and its centre of mass.

Lengths are millimetres here.
"""
import math
from typing import NamedTuple

import embedded
import items
from bracket_solids import BEND_RADIUS, HEIGHT, THICKNESS, WIDTH
from drafting import rectangle
from items import AnnotationKind, TableKind
from solids import metres, polar

TEXT_HEIGHT = 3
LOGO_ID = 1
DIMENSION_COLOR, NOTE_COLOR, WELD_COLORS = 0x9A4A10, 0x2020B0, [0x3C96DC, 0x2878BE]
TOP_OF_FOOT, UNDERSIDE, FRONT_EDGE, FOOT_END, BACK_EDGE = 1000, 1001, 1002, 1004, 1006
BACK_OF_UPRIGHT, UPRIGHT_END, LARGE_HOLE, NO_FACE = 1010, 1013, 1016, -555


class Plane(NamedTuple):
    """Draws with flat coordinates in the plane of an annotation view."""

    view_id: int
    origin: tuple
    right: tuple
    up: tuple
    normal: tuple

    def at(self, point):
        return metres(o + point[0] * r + point[1] * u for o, r, u in zip(self.origin, self.right, self.up))

    def lines(self, *paths):
        return [items.line(self.at(start), self.at(end)) for path in paths for start, end in zip(path, path[1:])]

    def box(self, *bounds):
        return items.outline([self.at(corner) for corner in rectangle(*bounds)])

    def arrow(self, tip, tail):
        return items.arrowhead(self.at(tip), self.at(tail), normal=self.normal)

    def axes(self):
        return {"rotation": [self.right, self.up, self.normal]}

    def text(self, corner, string):
        return items.text(self.at(corner), string, transform=self.axes())

    def symbol(self, corner, category, name):
        return items.symbol(self.at(corner), category, name, 1.6 * TEXT_HEIGHT / 1000, transform=self.axes())

    def annotation(self, content, faces, kind=AnnotationKind.ANNOTATION, edge=()):
        pen = items.annotation_pen(DIMENSION_COLOR if kind == AnnotationKind.DIMENSION else NOTE_COLOR)
        entity = {"faceIds": faces, "edgeEndPoints": [self.at(point) for point in edge]}
        content = [pen, items.font(TEXT_HEIGHT / 1000), *content]
        return items.annotation(content, kind, self.view_id, self.normal, entities=[entity])


FRONT = Plane(1, (0, 0, WIDTH), (1, 0, 0), (0, 1, 0), (0, 0, 1))
MIDDLE = FRONT._replace(origin=(0, 0, WIDTH / 2))
TOP = Plane(2, (0, 0, WIDTH), (1, 0, 0), (0, 0, -1), (0, 1, 0))
NOTES_AREA = FRONT._replace(view_id=3, origin=(0, 0, 0))


def _dimension(plane, start, end, outwards, faces):
    """Its line lies 14 away from the two points, and its value just beyond that."""
    def out(point, distance):
        return [p + distance * o for p, o in zip(point, outwards)]

    first, second = out(start, 14), out(end, 14)
    x, y = out([(a + b) / 2 for a, b in zip(first, second)], 5)
    content = [
        *plane.lines((out(start, 1), out(start, 16)), (out(end, 1), out(end, 16)), (first, second)),
        plane.arrow(first, second),
        plane.arrow(second, first),
        plane.text((x - 2.5, y - 2.5), f"{math.dist(start, end):g}"),
    ]
    return plane.annotation(content, faces, AnnotationKind.DIMENSION, edge=(start, end))


def _hole_callout():
    """Its text flips, to be read from behind as well."""
    tip, knee, (x, y) = (THICKNESS, 52), (20, 68), (24, 68)
    text = [MIDDLE.text((x + 6, y - 2.5), "14 THROUGH"), MIDDLE.symbol((x + 1, y - 2.5), "MOD", "DIAM")]
    flipped = items.flipped(text, MIDDLE.at((x + 16, y)), MIDDLE.normal, MIDDLE.up)
    return MIDDLE.annotation([*MIDDLE.lines((tip, knee, (x, y))), MIDDLE.arrow(tip, knee), *flipped], [LARGE_HOLE])


def _flatness(length):
    x, y = length + 6, 22
    tip, knee = (length - 4, THICKNESS), (x - 4, y + 3)
    content = [
        *MIDDLE.lines((tip, knee, (x, y + 3)), ((x + 7, y), (x + 7, y + 6))),
        MIDDLE.arrow(tip, knee),
        *MIDDLE.box(x, y, x + 19, y + 6),
        MIDDLE.text((x + 9, y + 0.6), "0.05"),
        MIDDLE.symbol((x + 0.6, y + 0.6), "GTOL", "FLAT"),
    ]
    return MIDDLE.annotation(content, [TOP_OF_FOOT])


def _hole_table(hole_positions):
    holes = [(x, z) for x in hole_positions for z in (10, 30)]
    rows = [("HOLE", "X", "Z", "SIZE"), *((f"A{i + 1}", str(x), str(z), "6.6") for i, (x, z) in enumerate(holes))]
    left, top, width, height = 60, 92, 15, 6
    content = [items.pen(), items.font(TEXT_HEIGHT / 1000)]
    for row, texts in enumerate(rows):
        for column, text in enumerate(texts):
            x, y = left + column * width, top - (row + 1) * height
            content += [*NOTES_AREA.box(x, y, x + width, y + height), NOTES_AREA.text((x + 1.5, y + 0.6), text)]
    return items.table(content, TableKind.HOLE, name="Hole Table1", annotationViewId=NOTES_AREA.view_id,
                       oleItemIds=[LOGO_ID])


def table_logo():
    """An embedded object, in a cell at the right of the hole table's first two rows."""
    return embedded.item(LOGO_ID, NOTES_AREA.at((120, 80)), NOTES_AREA.at((144, 92)), embedded.logo())


def _weld():
    """Along the near side of the rib: down the upright, around the bend and out along the foot."""
    straight = range(30, BEND_RADIUS, -2)
    bend = [polar((BEND_RADIUS, BEND_RADIUS), BEND_RADIUS - THICKNESS, angle) for angle in range(180, 271, 18)]
    path = [*((THICKNESS, y) for y in straight), *bend, *((x, THICKNESS) for x in reversed(straight))]
    return items.weld_bead(1, "Weld Bead1", [metres((*point, WIDTH / 2 + 2)) for point in path], 0.0014, WELD_COLORS)


def _model(length, hole_positions, center_of_mass):
    return [
        items.center_of_mass(metres(center_of_mass)),
        _weld(),
        *_hole_table(hole_positions),
        *_dimension(FRONT, (0, 0), (length, 0), (0, -1), [BACK_OF_UPRIGHT, FOOT_END]),
        *_dimension(FRONT, (0, 0), (0, HEIGHT), (-1, 0), [UNDERSIDE, UPRIGHT_END]),
        *_dimension(TOP, (length, 0), (length, WIDTH), (1, 0), [FRONT_EDGE, BACK_EDGE]),
        *_hole_callout(),
        *_flatness(length),
        *NOTES_AREA.annotation([NOTES_AREA.text((60, 94), "BREAK ALL SHARP EDGES")], [NO_FACE]),
    ]


def layout_buckets(configuration):
    sizes = {"Default": (80, [68], (25.8, 14.1, 20)), "Long": (110, [68, 98], (37.5, 12.1, 20))}
    return [_model(*sizes[configuration])]
