"""The bracket's bodies: an angle with holes, a rib in its bend and a pointed pin on its foot.

The foot lies along x and the upright along y; the width is along z.
"""
from solids import arc, body, closed, extrude, hole, line, lines, paint, placed, revolve, untextured

HEIGHT, WIDTH, THICKNESS = 60, 40, 5
BEND_RADIUS, CORNER_RADIUS = 10, 8
BLUE, STEEL = 0xAA6E46, 0xC8C3BE


def _leg(length, holes):
    """A plate that runs from the bend along x, with its far corners rounded."""
    x, radius = length - CORNER_RADIUS, CORNER_RADIUS
    at_bend = line((BEND_RADIUS, WIDTH), (BEND_RADIUS, 0))
    outline = closed(at_bend, arc((x, radius), radius, -90, 0), arc((x, WIDTH - radius), radius, 0, 90))
    return extrude(outline, THICKNESS, holes, open_sides=[at_bend])


def _bend():
    center = (BEND_RADIUS, BEND_RADIUS)
    outline = closed(arc(center, BEND_RADIUS, 180, 270), arc(center, BEND_RADIUS - THICKNESS, 270, 180))
    return extrude(outline, WIDTH, open_sides=outline[1::2])


def angle(length, hole_positions):
    """Its first face is the top of the foot. The foot has a pair of holes at each position."""
    foot = _leg(length, [hole((x, across), 3.3) for x in hole_positions for across in (10, 30)])
    upright = _leg(HEIGHT, [hole((45, WIDTH / 2), 7)])
    faces = [
        *placed(foot, (0, 0, WIDTH), axes=((1, 0, 0), (0, 0, -1), (0, 1, 0))),
        *placed(upright, axes=((0, 1, 0), (0, 0, 1), (1, 0, 0))),
        *_bend(),
    ]
    return body(1, "Angle", faces, paint(BLUE))


def rib():
    center = (BEND_RADIUS, BEND_RADIUS)
    outline = closed(arc(center, BEND_RADIUS - THICKNESS, 180, 270), line((30, THICKNESS), (THICKNESS, 30)))
    return body(2, "Rib", placed(extrude(outline, 4), (0, 0, WIDTH / 2 - 2)), paint(BLUE))


def pin():
    """Its first face, the shank, has texture coordinates, which tear at the seam."""
    shank = revolve(lines((5, 0), (5, 14)))
    ends = untextured(revolve([*lines((5, 14), (0, 20)), *lines((0, 0), (5, 0))]))
    faces = placed([*shank, *ends], (48, THICKNESS, WIDTH / 2), axes=((0, 0, 1), (1, 0, 0), (0, 1, 0)))
    return body(3, "Pin", faces, paint(STEEL))


def records():
    """The part of each configuration under that configuration's name, and the bodies that they share."""
    return {
        "rib": rib(),
        "pin": pin(),
        "Default": {"bodies": [angle(80, [68]), "rib", "pin"]},
        "Long": {"bodies": [angle(110, [68, 98]), "rib", "pin"]},
    }
