"""The draughtsman's conventions, as lists of display items. Everything here is measured in millimetres."""
import math
import string

import items
import solids
from items import Anchor
from solids import polar

# By layer number: the name, the colour, and whether the layer is on.
LAYERS = [
    ("Border", 0x000000, True),
    ("Dimensions", 0x9A4A10, True),
    ("Centre lines", 0x2020B0, True),
    ("Notes", 0x000000, True),
    ("Hatching", 0x707070, True),
    ("Construction", 0xA0A0A0, False),
]
BORDER, DIMENSIONS, CENTER_LINES, NOTES, HATCHING, CONSTRUCTION = range(len(LAYERS))

TEXT_HEIGHT = 3.2
MARGIN = 10


def metres(point):
    return items.xyz(solids.metres(point))


def along(point, direction, distance):
    return tuple(p + d * distance for p, d in zip(point, direction))


def rectangle(left, bottom, right, top):
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def closed(points):
    return [*points, points[0]]


def on_layer(layer, style="CONTINUOUS", width=0):
    return [items.line_style(style, LAYERS[layer][1], width, layer)]


def lines(*paths):
    return [items.polyline([metres(point) for point in path]) for path in paths]


def arrow(tip, tail, length=3):
    return [items.arrowhead(metres(tip), metres(tail), length / 1000)]


def label(point, text, kind=Anchor.CENTER, height=TEXT_HEIGHT, degrees=0, wrap=0):
    angle = math.radians(degrees)
    font = items.font(height / 1000, angle=angle, lineSpacing=0.6 * height / 1000, wrapWidth=wrap / 1000)
    return [font, items.text_block(metres(point), text, kind, angle=angle)]


def dimension(start, end, offset, text):
    """Its line lies `offset` to the left of the way from start to end, and reads along that way."""
    length = math.dist(start, end)
    way = [(b - a) / length for a, b in zip(start, end)]
    left = (-way[1], way[0])
    first, second = along(start, left, offset), along(end, left, offset)
    side = math.copysign(1, offset)
    witnesses = [(along(point, left, side), along(point, left, offset + 2 * side)) for point in (start, end)]
    return [
        *on_layer(DIMENSIONS),
        *lines(*witnesses, (first, second)),
        *arrow(first, second),
        *arrow(second, first),
        *label(along(along(first, way, length / 2), left, 3), text, degrees=math.degrees(math.atan2(*way[::-1]))),
    ]


def leader(tip, knee, text):
    side = 1 if knee[0] > tip[0] else -1
    x, y = end = along(knee, (side, 0), 4)
    kind = Anchor.BOTTOM_LEFT if side > 0 else Anchor.BOTTOM_RIGHT
    return [*on_layer(DIMENSIONS), *lines((tip, knee, end)), *arrow(tip, knee), *label((x + side, y - 3), text, kind)]


def tolerance_frame(corner, *cells):
    """From its bottom left corner. A cell is its width and its text."""
    x, y = corner
    frame = on_layer(DIMENSIONS)
    for width, text in cells:
        frame += lines(closed(rectangle(x, y, x + width, y + 7))) + label((x + width / 2, y + 3.2), text)
        x += width
    return frame


def datum(foot, letter):
    """Stands on an edge that faces upwards."""
    x, y = foot
    triangle = items.polygon([metres(point) for point in [(x - 2, y), (x + 2, y), (x, y + 3)]], filled=True)
    return [*tolerance_frame((x - 3.5, y + 7), (7, letter)), triangle, *lines((foot, (x, y + 7)))]


def center_lines(*paths):
    return [*on_layer(CENTER_LINES, "CENTER"), *lines(*paths)]


def center_mark(center, reach):
    return center_lines(*((polar(center, reach, angle), polar(center, -reach, angle)) for angle in (0, 90)))


def section_arrows(left, right, letter):
    """Marks a level cutting plane that is looked at from above."""
    marks = []
    for (x, y), side in (left, -1), (right, 1):
        marks += [*on_layer(NOTES, width=2), *lines(((x, y), (x + 7 * side, y))), *on_layer(NOTES)]
        x += 5 * side
        marks += lines(((x, y), (x, y + 10))) + arrow((x, y), (x, y + 10), 5) + label((x, y + 14), letter, height=5)
    return marks


def caption(point, text):
    return [*on_layer(NOTES), *label(point, text, height=4)]


def hatching(left, bottom, right, top, pitch=3):
    """The paths that hatch a rectangle at 45 degrees. Those of all rectangles line up."""
    shifts = (pitch * i for i in range(math.floor((left - top) / pitch) + 1, math.ceil((right - bottom) / pitch)))
    return [[(x, x - shift) for x in (max(left, bottom + shift), min(right, top + shift))] for shift in shifts]


def grid(corner, widths, rows, row_height=7):
    """A table of texts, from its top left corner."""
    cells = on_layer(NOTES)
    for number, row in enumerate(rows):
        x, top = corner[0], corner[1] - number * row_height
        for width, text in zip(widths, row):
            cells += lines(closed(rectangle(x, top - row_height, x + width, top)))
            cells += label((x + width / 2, top - row_height / 2 - 0.3), text, height=2.8)
            x += width
    return cells


def border(width, height, columns=8, rows=6):
    """The edge of the paper, the frame, and the numbered and lettered zones between them."""
    zones = lines(closed(rectangle(0, 0, width, height)))
    for near, far in (0, MARGIN), (height - MARGIN, height):
        zones += lines(*(((width * i / columns, near), (width * i / columns, far)) for i in range(1, columns)))
        for i in range(columns):
            zones += label((width * (i + 0.5) / columns, (near + far) / 2), str(i + 1))
    for near, far in (0, MARGIN), (width - MARGIN, width):
        zones += lines(*(((near, height * i / rows), (far, height * i / rows)) for i in range(1, rows)))
        for i in range(rows):
            zones += label(((near + far) / 2, height * (1 - (i + 0.5) / rows)), string.ascii_uppercase[i])
    frame = lines(closed(rectangle(MARGIN, MARGIN, width - MARGIN, height - MARGIN)))
    return [*on_layer(BORDER), *zones, *on_layer(BORDER, width=2), *frame]


def field(box, heading, text, height=TEXT_HEIGHT):
    """One box of a title block."""
    left, bottom, right, top = box
    return [
        *on_layer(BORDER),
        *lines(closed(rectangle(*box))),
        *label((left + 1.2, top - 0.6), heading, Anchor.TOP_LEFT, 1.8),
        *(label(((left + right) / 2, (bottom + top) / 2 - 1.5), text, height=height) if text else []),
    ]


def first_angle_symbol(center):
    x, y = center
    cone = closed([(x - 10, y - 1.5), (x - 2, y - 3), (x - 2, y + 3), (x - 10, y + 1.5)])
    rings = [items.circle(metres((x + 5, y)), radius / 1000) for radius in (1.5, 3)]
    return [*on_layer(BORDER), *lines(cone), *rings]
