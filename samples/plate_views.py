"""The mounting plate and its views, in millimetres. It lies flat, centred on the origin, with z upwards."""
import itertools
import math

import drafting
import solids
from drafting import along, closed, metres, rectangle
from solids import polar

LENGTH, WIDTH, THICKNESS, CORNER_RADIUS = 180, 100, 12, 12
X, Y, Z = LENGTH / 2, WIDTH / 2, THICKNESS / 2

# A hole is its centre and its radius.
BORE = ((0, 0), 22)
DOWEL_HOLES = [((x, 0), 6) for x in (-55, 55)]
BOLT_HOLES = [((x, y), 4) for x in (-75, 75) for y in (-35, 35)]
HOLES = [BORE, *DOWEL_HOLES, *BOLT_HOLES]

HIDDEN_LINES_VISIBLE, HIDDEN_LINES_REMOVED, SHADED = 1, 2, 3
HATCH_ID = 1
ALUMINIUM = 0xE0D0C0

# The sheet's right and up, and the direction to the eye, on the plate's axes.
FROM_ABOVE = [(1, 0, 0), (0, 1, 0), (0, 0, 1)]
FROM_THE_FRONT = [(1, 0, 0), (0, 0, 1), (0, -1, 0)]
ISOMETRIC = [[value / math.hypot(*axis) for value in axis] for axis in [(1, 1, 0), (-1, 1, 2), (1, -1, 1)]]


def rim(center, radius):
    return [polar(center, radius, degrees) for degrees in range(0, 360, 5)]


def corner_center(degrees):
    """Of the rounded corner whose outward normal has that direction."""
    x, y = polar((0, 0), 1, degrees)
    return math.copysign(X - CORNER_RADIUS, x), math.copysign(Y - CORNER_RADIUS, y)


def contour(first=0, last=360):
    """The part of the outline whose outward normals lie between two directions, counter-clockwise."""
    steps = range(first, last, 5)
    points = [polar(corner_center(step + 1), CORNER_RADIUS, end) for step in steps for end in (step, step + 5)]
    return [point for point, _ in itertools.groupby(points)]


def finely_divided(side, longest=8):
    """Small triangles sort well by depth, which is all that a simple renderer does."""
    (start, normal), (end, _) = side[0], side[-1]
    if len(side) > 2:
        return side
    count = math.ceil(math.dist(start, end) / longest)
    return [(tuple(a + (b - a) * i / count for a, b in zip(start, end)), normal) for i in range(count + 1)]


def model():
    corners = [solids.arc(corner_center(start + 45), CORNER_RADIUS, start, start + 90) for start in range(0, 360, 90)]
    outline = [finely_divided(side) for side in solids.closed(*corners)]
    faces = solids.extrude(outline, THICKNESS, [solids.hole(*hole) for hole in HOLES])
    body = solids.body(1, "Plate", solids.placed(faces, (0, 0, -Z)), solids.paint(ALUMINIUM))
    return {"bodies": {"bodies": [body]}}


def at_height(points, z):
    return [(x, y, z) for x, y in points]


def view(position, mode, edges, notes, scale=1, axes=FROM_ABOVE, **members):
    """The edges are lists of paths by the name of their set. The notes are placed on the sheet."""
    data = {
        name: [{"points": [metres(point) for point in path], "id": HATCH_ID * (name == "hatch")} for path in paths]
        for name, paths in edges.items()
    }
    return {
        "viewXform": {"rotation": list(zip(*axes)), "scale": scale},
        "sheetXform": {"translation": metres(position)},
        "displayMode": mode,
        "bucket": {"data": {**data, "firstItems": notes}},
        **members,
    }


def placer(position, scale=1):
    return lambda x, y: along(position, (x, y), scale)


def hidden_walls(holes, axis):
    """Where the walls of the holes lie along one axis."""
    return sorted({center[axis] + side * radius for center, radius in holes for side in (-1, 1)})


def plan(position):
    at = placer(position)
    notes = [
        *drafting.on_layer(drafting.CONSTRUCTION, "PHANTOM"),
        *drafting.lines(closed(rectangle(*at(-75, -35), *at(75, 35)))),
        *drafting.center_lines((at(-X - 4, 0), at(X + 4, 0)), (at(0, -Y - 4), at(0, Y + 4))),
        *(item for center, radius in HOLES[1:] for item in drafting.center_mark(at(*center), radius + 3)),
        *drafting.section_arrows(at(-X - 4, 0), at(X + 4, 0), "A"),
        *drafting.dimension(at(-75, 42), at(75, 42), 18, "150"),
        *drafting.dimension(at(-X, 40), at(X, 40), 30, "180"),
        *drafting.dimension(at(-55, -9), at(55, -9), -52, "110 <MOD-PM>0.05"),
        *drafting.dimension(at(-82, -35), at(-82, 35), 28, "70"),
        *drafting.dimension(at(-80, -Y), at(-80, Y), 40, "100"),
        *drafting.leader(at(*polar(*BORE, 60)), at(18, 31), "<MOD-DIAM>44 H7"),
        *drafting.leader(at(*polar(*DOWEL_HOLES[1], 250)), at(47, -26), "2x <MOD-DIAM>12 H7"),
        *drafting.leader(at(*polar(*BOLT_HOLES[1], -20)), at(-60, 29), "4x <MOD-DIAM>8"),
        *drafting.tolerance_frame(at(-55, 17.5), (7, "<GTOL-POSITION>"), (15, "<MOD-DIAM>0.2"), (7, "A")),
        *drafting.leader(at(*polar(corner_center(-45), CORNER_RADIUS, -45)), at(X + 4, -Y - 4), "R12"),
    ]
    wire = [closed(loop) for loop in [contour(), *(rim(*hole) for hole in HOLES)]]
    return view(position, HIDDEN_LINES_REMOVED, {"wire": wire}, notes)


def side_view(position):
    at = placer(position)
    edges = {
        "wire": [closed(rectangle(-Z, -Y, Z, Y))],
        "hidden": [[(-Z, y), (Z, y)] for y in hidden_walls(HOLES, 1)],
    }
    notes = [
        *drafting.center_lines(*((at(-Z - 3, y), at(Z + 3, y)) for y in (-35, 0, 35))),
        *drafting.dimension(at(-Z, Y), at(Z, Y), 10, "12"),
    ]
    return view(position, HIDDEN_LINES_VISIBLE, edges, notes)


def section(position):
    at = placer(position)
    walls = hidden_walls([BORE, *DOWEL_HOLES], 0)
    ends = [-X, *walls, X]
    edges = {
        "wire": [closed(rectangle(-X, -Z, X, Z)), *([(x, -Z), (x, Z)] for x in walls)],
        "hatch": [path for left, right in zip(ends[::2], ends[1::2]) for path in drafting.hatching(left, -Z, right, Z)],
    }
    notes = [
        *drafting.center_lines(*((at(x, -Z - 3), at(x, Z + 3)) for x in (-55, 0, 55))),
        *drafting.datum(at(-76, Z), "A"),
        *drafting.caption(at(0, -Z - 9), "SECTION A-A"),
    ]
    hatch_layer = {"layer": drafting.HATCHING, "color": drafting.LAYERS[drafting.HATCHING][1]}
    layers = [{"polylineIds": [HATCH_ID], "display": hatch_layer}]
    return view(position, HIDDEN_LINES_REMOVED, edges, notes, layers=layers)


def seen_through(center, radius):
    """The path of a hole's lower rim that the isometric view shows, or no path."""
    shifted = along(center, (-1, 1), THICKNESS)
    lower_rim = [polar(center, radius, degrees) for degrees in range(-45, 315, 2)]
    visible = [point for point in lower_rim if math.dist(point, shifted) < radius]
    return [at_height(visible, -Z)] if visible else []


def isometric(position, scale=0.5):
    near_side = contour(-135, 45)
    tangent_points = [
        polar(corner_center(normal + turn), CORNER_RADIUS, normal) for normal in (-90, 0) for turn in (-1, 1)
    ]
    edges = {
        "wire": [
            *(at_height(closed(loop), Z) for loop in [contour(), *(rim(*hole) for hole in HOLES)]),
            at_height(near_side, -Z),
            *(path for hole in HOLES for path in seen_through(*hole)),
        ],
        "silhouette": [[(x, y, -Z), (x, y, Z)] for x, y in (near_side[0], near_side[-1])],
        "tangentVisible": [[(x, y, -Z), (x, y, Z)] for x, y in tangent_points],
    }
    notes = drafting.caption(along(position, (0, -1), 40), "SCALE 1:2")
    return view(position, SHADED, edges, notes, scale, ISOMETRIC,
                shaded=True, withEdges=True, tangentEdgesWithFont=True)


def break_line(x, reach):
    """Upwards, with a zigzag in its middle."""
    return [(x, -reach), (x, -1.5), (x + 1.2, -0.6), (x - 1.2, 0.6), (x, 1.5), (x, reach)]


def on_front_face(paths):
    return [[(x, -Y, z) for x, z in path] for path in paths]


def broken_front(position, mode, scale=2, cut=44, gap=3):
    """The long side, without what lies less than `cut` from the middle."""
    at = placer(position, scale)
    shift = cut - gap / 2
    edges = {"wire": [], "hidden": [], "auxiliary": []}
    regions = []
    for sign in -1, 1:
        near, far = sign * (cut - shift), sign * (X - shift)
        walls = [x - sign * shift for x in hidden_walls(HOLES, 0) if sign * x > cut]
        edges["wire"].append([(near, -Z), (far, -Z), (far, Z), (near, Z)])
        edges["hidden"] += [[(x, -Z), (x, Z)] for x in walls]
        edges["auxiliary"].append(break_line(near, Z + 2))
        regions.append([*break_line(sign * cut, Z + 2), (sign * LENGTH, Z + 2), (sign * LENGTH, -Z - 2)])
    notes = [
        *drafting.center_lines(
            *((at(sign * (x - shift), -Z - 2), at(sign * (x - shift), Z + 2)) for sign in (-1, 1) for x in (55, 75))
        ),
        *drafting.dimension(at(shift - X, -Z), at(X - shift, -Z), -14, "180"),
        *drafting.dimension(at(shift - X, Z), at(shift - 75, Z), 9, "15"),
        *drafting.dimension(at(shift - 75, Z + 2), at(shift - 55, Z + 2), 5, "20"),
        *drafting.caption(along(at(0, -Z), (0, -1), 22), "FRONT, SCALE 2:1"),
    ]
    edges = {name: on_front_face(paths) for name, paths in edges.items()}
    return view(position, mode, edges, notes, scale, FROM_THE_FRONT, withEdges=True,
                breakRegions=[[metres(point) for point in region] for region in on_front_face(regions)],
                breakOffsets=[metres((-sign * shift * scale, 0)) for sign in (-1, 1)])


def hole_tags():
    """Pairs of a hole's name and the hole."""
    groups = {"A": BOLT_HOLES, "B": DOWEL_HOLES, "C": [BORE]}
    return [(f"{letter}{number}", hole) for letter, holes in groups.items() for number, hole in enumerate(holes, 1)]


def drilling_plan(position):
    at = placer(position)
    notes = drafting.caption(at(0, -Y - 12), "HOLE POSITIONS, FROM THE CENTRE OF C1")
    for tag, (center, radius) in hole_tags():
        notes += drafting.center_mark(at(*center), radius + 3)
        notes += drafting.caption(at(*polar(center, radius + 6, 45)), tag)
    wire = [at_height(closed(loop), Z) for loop in [contour(), *(rim(*hole) for hole in HOLES)]]
    margin = [metres(point) for point in rectangle(-X - 6, -Y - 6, X + 6, Y + 6)]
    return view(position, SHADED, {"wire": wire}, notes, withEdges=True, boundary=margin)
