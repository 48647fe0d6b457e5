"""Display items, the content of 2D lists, as a document's description holds them.

A function named after an item gives that item; one that gives a list says so. Lengths are metres, angles
radians and colours 0x00BBGGRR. A point may leave out its z. Further keyword arguments go into the payload
as they are, under the keys of docs/document-format.md.
"""

import math
from enum import IntEnum


class Type(IntEnum):
    MARKER = 1
    CIRCLE_ARC = 2
    ELLIPSE = 3
    LINE = 4
    POLYLINE = 5
    POLYGON = 6
    TEXT_BLOCK = 7
    SKETCH_TEXT = 8
    PEN = 9
    FONT = 10
    HYPERLINK = 11
    LINE_STYLE = 12
    PARABOLA = 13
    FILL_BEGIN = 16
    FILL_END = 17
    TEXT = 18
    SYMBOL = 19
    IGNORE_PRINT_ON = 21
    IGNORE_PRINT_OFF = 22
    TABLE = 23
    CUSTOM_PROPERTY = 24
    DYNAMIC_RUN_BEGIN = 25
    RUN_END = 26
    FLIP = 27
    VIEW_NORMAL = 28
    ANNOTATION_BEGIN = 29
    ANNOTATION_END = 30
    WELD_BEAD = 31
    SUMMARY_PROPERTY = 32
    CENTER_OF_MASS = 33
    NOTES_ON = 106
    NOTES_OFF = 107
    TEXT_DEPTH = 108
    REVISION_PROPERTY = 116


PenStyle = IntEnum("PenStyle", "CONTINUOUS CENTER DASHED PHANTOM BY_LINE_FONT CHAIN STITCH CHAIN_THICK")
Anchor = IntEnum("Anchor", "TOP_LEFT BOTTOM_LEFT CENTER TOP_RIGHT BOTTOM_RIGHT TOP_CENTER", start=0)
TableKind = IntEnum("TableKind", "OTHER BILL_OF_MATERIALS TITLE_BLOCK REVISION WELDMENT HOLE", start=0)
AnnotationKind = IntEnum("AnnotationKind", "DIMENSION ANNOTATION")

Z_AXIS = (0, 0, 1)
DIRECT_COLOR = -2


def item(item_type, **payload):
    return {"type": int(item_type), "payload": payload} if payload else {"type": int(item_type)}


def xyz(point):
    return [*point, 0][:3]


# Geometry.


def marker(point, style=0):
    return item(Type.MARKER, point=xyz(point), style=style)


def line(start, end, **fields):
    return item(Type.LINE, start=xyz(start), end=xyz(end), **fields)


def arc(center, start, end, normal=Z_AXIS, **fields):
    """Counter-clockwise about the normal."""
    return item(Type.CIRCLE_ARC, center=xyz(center), start=xyz(start), end=xyz(end), normal=xyz(normal), **fields)


def circle(center, radius, **fields):
    x, y, z = xyz(center)
    return arc(center, (x + radius, y, z), (x + radius, y, z), **fields)


def ellipse(center, major, minor):
    """A whole one, with its major axis along x."""
    x, y, z = xyz(center)
    rim = [x + major, y, z]
    return item(Type.ELLIPSE, center=[x, y, z], start=rim, end=rim, majorLength=major, minorLength=minor)


def parabola(vertex, focus, start, end):
    return item(Type.PARABOLA, vertex=xyz(vertex), focus=xyz(focus), start=xyz(start), end=xyz(end))


def polyline(points):
    return item(Type.POLYLINE, points=[xyz(point) for point in points])


def polygon(points, filled=False):
    return item(Type.POLYGON, points=[xyz(point) for point in points], filled=filled)


def outline(corners):
    """A list: the lines around the corners."""
    return [line(start, end) for start, end in zip(corners, [*corners[1:], corners[0]])]


def fill(*loops):
    """A list: a filled region, from the corners of its outline and of each hole."""
    return [item(Type.FILL_BEGIN), *(side for loop in loops for side in outline(loop)), item(Type.FILL_END)]


def arrowhead(tip, tail, length=0.003, normal=Z_AXIS):
    """A filled triangle that points from the tail to the tip, in the plane across the unit normal."""
    tip, tail = xyz(tip), xyz(tail)
    back = [(b - a) * length / math.dist(tip, tail) for a, b in zip(tip, tail)]
    side = [(normal[i - 2] * back[i - 1] - normal[i - 1] * back[i - 2]) / 6 for i in range(3)]
    barbs = [[t + b + sign * s for t, b, s in zip(tip, back, side)] for sign in (1, -1)]
    return polygon([tip, *barbs], filled=True)


# Style.


def pen(color=0, style=PenStyle.CONTINUOUS, width=0, **fields):
    """A pen for use outside annotations. The width is the index of a standard weight."""
    return item(
        Type.PEN, colorIndex=DIRECT_COLOR, directColor=color, style=style, width={"standardWidth": width}, **fields
    )


def annotation_pen(color=0, width=1):
    """Inside an annotation, a pen's colour index is the colour itself."""
    return item(Type.PEN, colorIndex=color, width={"standardWidth": width})


def line_style(name="CONTINUOUS", color=0, width=0, layer=-1):
    return item(Type.LINE_STYLE, lineStyleName=name, color=color, width={"standardWidth": width}, layer=layer)


# Text.


def font(height, face="Arial", **fields):
    return item(Type.FONT, height=height, faceName=face, **fields)


def text_block(anchor, string, kind=Anchor.TOP_LEFT, **fields):
    return item(Type.TEXT_BLOCK, anchor=xyz(anchor), text=string.replace("\n", "\r\n"), anchorKind=kind, **fields)


def text(position, string, **fields):
    return item(Type.TEXT, position=xyz(position), text=string, **fields)


def sketch_text(anchor, string, **fields):
    return item(Type.SKETCH_TEXT, anchor=xyz(anchor), text=string, **fields)


def symbol(position, category, name, size, **fields):
    return item(Type.SYMBOL, position=xyz(position), categoryName=category, symbolName=name, size=size, **fields)


def hyperlink(url):
    """Belongs to the text block before it."""
    return item(Type.HYPERLINK, url=url)


# Tables and annotations.


def table(content, kind=TableKind.OTHER, **fields):
    """A list: the content as a table."""
    return [item(Type.TABLE, kind=kind, **fields), *content, item(Type.RUN_END)]


def dynamic_run(dynamic_item, saved):
    """A list: a table or property item, and the rendering that the document manager may replace."""
    return [dynamic_item, item(Type.DYNAMIC_RUN_BEGIN), *saved, item(Type.RUN_END)]


def annotation(content, kind=AnnotationKind.ANNOTATION, view_id=0, normal=Z_AXIS, **fields):
    """A list: the content as one annotation or dimension."""
    return [
        item(Type.ANNOTATION_BEGIN, kind=kind, annotationViewId=view_id, **fields),
        *content,
        item(Type.ANNOTATION_END, normal=xyz(normal)),
    ]


def flipped(content, pivot, normal=Z_AXIS, up=None):
    """A list: content of an annotation that the viewer turns about the pivot, so that it stays readable."""
    upright = {"up": xyz(up), "hasUp": True} if up else {}
    return [item(Type.FLIP), *content, item(Type.VIEW_NORMAL, pivot=xyz(pivot), normal=xyz(normal), **upright)]


def weld_bead(weld_id, name, centreline, radius, colors):
    points = [xyz(point) for point in centreline]
    return item(Type.WELD_BEAD, weldId=weld_id, displayName=name, centreline=points, radius=radius, colors=colors)


def center_of_mass(position, kind=0):
    return item(Type.CENTER_OF_MASS, position=xyz(position), kind=kind)
