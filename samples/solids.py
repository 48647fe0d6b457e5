"""Solids, by extruding and revolving outlines, as a document's description holds them.

Lengths are millimetres and angles degrees here; the records come out in metres.

    side     a smooth run of an outline: a list of (point, normal) in a plane, the normal to its right
    outline  a list of sides that follow one another, with the material to their left
    face     a list of triangle strips, each a list of Vertex
"""
import itertools
import math
from typing import NamedTuple

DEGREES_PER_FACET = 10
IDENTITY = ((1, 0, 0), (0, 1, 0), (0, 0, 1))


class Vertex(NamedTuple):
    point: tuple
    normal: tuple
    uv: tuple = ()


def _direction(degrees):
    return math.cos(math.radians(degrees)), math.sin(math.radians(degrees))


def _angles(start, end):
    count = math.ceil(abs(end - start) / DEGREES_PER_FACET)
    return [start + (end - start) * i / count for i in range(count + 1)]


def polar(center, radius, degrees):
    return tuple(c + radius * d for c, d in zip(center, _direction(degrees)))


# Outlines.


def line(start, end):
    length = math.dist(start, end)
    normal = ((end[1] - start[1]) / length, (start[0] - end[0]) / length)
    return [(start, normal), (end, normal)]


def lines(*corners):
    return [line(start, end) for start, end in itertools.pairwise(corners)]


def polygon(*corners):
    return lines(*corners, corners[0])


def arc(center, radius, start, end):
    outwards = math.copysign(1, end - start)
    return [(polar(center, radius, angle), polar((0, 0), outwards, angle)) for angle in _angles(start, end)]


def closed(*sides):
    """The outline that joins the sides with lines."""
    return [each for side, following in zip(sides, [*sides[1:], sides[0]])
            for each in (side, line(side[-1][0], following[0][0]))]


def hole(center, radius):
    return [arc(center, radius, 360, 0)]


# Triangles.


def _turn(a, b, c):
    """Positive when c lies to the left of the line from a to b."""
    return round((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]), 9)


def _corners(outline):
    return [point for side in outline for point, _ in side[:-1]]


def _cut_open(ring, holes):
    """One ring that takes in each hole, through the shortest slit that crosses no edge."""
    edges = [edge for loop in (ring, *holes) for edge in zip(loop, loop[1:] + loop[:1])]

    def is_free(a, b):
        return not any(_turn(a, b, c) * _turn(a, b, d) < 0 and _turn(c, d, a) * _turn(c, d, b) < 0 for c, d in edges)

    for loop in holes:
        slits = sorted((math.dist(a, b), i, j) for i, a in enumerate(ring) if ring.count(a) == 1
                       for j, b in enumerate(loop))
        i, j = next((i, j) for _, i, j in slits if is_free(ring[i], loop[j]))
        edges.append((ring[i], loop[j]))
        ring = ring[:i + 1] + loop[j:] + loop[:j + 1] + ring[i:]
    return ring


def _triangles(outline, holes):
    """Clips ears, the one with the shortest cut first."""
    ring = _cut_open(_corners(outline), [_corners(each) for each in holes])

    def is_ear(a, b, c):
        return _turn(a, b, c) > 0 and not any(
            _turn(a, b, p) >= 0 and _turn(b, c, p) >= 0 and _turn(c, a, p) >= 0 for p in ring if p not in (a, b, c))

    while len(ring) > 2:
        corners = [(ring[i - 2], ring[i - 1], ring[i]) for i in range(len(ring))]
        by_cut = sorted(range(len(ring)), key=lambda i: math.dist(ring[i - 2], ring[i]))
        ear = next(i for i in by_cut if is_ear(*corners[i]))
        yield corners[ear]
        del ring[ear - 1]


# Faces.


def extrude(outline, depth, holes=(), open_sides=()):
    """The faces from z = 0 to the depth: the front, the back, then one for each side that is not left open."""
    triangles = list(_triangles(outline, holes))
    front = [[Vertex((*point, depth), (0, 0, 1)) for point in triangle] for triangle in triangles]
    back = [[Vertex((*point, 0), (0, 0, -1)) for point in reversed(triangle)] for triangle in triangles]
    sides = [side for side in itertools.chain(outline, *holes) if side not in open_sides]
    walls = [[[Vertex((*point, z), (*normal, 0)) for point, normal in side for z in (depth, 0)]] for side in sides]
    return [front, back, *walls]


def revolve(profile):
    """A face for each side of a profile in (radius, z), turned about the z axis.

    Texture coordinates run once around, so they jump from 1 to 0 at the seam.
    """

    def band(lower, upper):
        return [Vertex((*polar((0, 0), radius, angle), z), (*polar((0, 0), outwards, angle), upwards), (angle / 360, v))
                for angle in _angles(0, 360) for v, ((radius, z), (outwards, upwards)) in (upper, lower)]

    def rings(side):
        return [(i / (len(side) - 1), ring) for i, ring in enumerate(side)]

    return [[band(*pair) for pair in itertools.pairwise(rings(side))] for side in profile]


def untextured(faces):
    return [[[vertex._replace(uv=()) for vertex in strip] for strip in face] for face in faces]


def placed(faces, origin=(0, 0, 0), axes=IDENTITY):
    """The faces with their x, y and z along the given right-handed axes."""

    def turned(vector):
        return tuple(sum(v * axis[i] for v, axis in zip(vector, axes)) for i in range(3))

    def moved(vertex):
        point = tuple(o + p for o, p in zip(origin, turned(vertex.point)))
        return Vertex(point, turned(vertex.normal), vertex.uv)

    return [[[moved(vertex) for vertex in strip] for strip in face] for face in faces]


# Records.


def _rounded(values):
    """Vertices that are meant to coincide must be equal to the last bit."""
    return [round(value, 7) + 0 for value in values]


def metres(millimetres):
    return _rounded(value / 1000 for value in millimetres)


def mesh(face):
    vertices = [vertex for strip in face for vertex in strip]
    return {
        "stripCount": len(face),
        "stripLengths": [len(strip) for strip in face],
        "triangleCount": len(vertices) - 2 * len(face),
        "points": metres(value for vertex in vertices for value in vertex.point),
        "normals": _rounded(value for vertex in vertices for value in vertex.normal),
        "uvs": _rounded(value for vertex in vertices for value in vertex.uv),
    }


def paint(color, **material):
    """Visual properties. The colour is 0x00BBGGRR."""
    return {"color": color, "material": {"ambient": 0.4, "diffuse": 1, "specular": 0.5, "shininess": 0.3, **material}}


def body(body_id, name, faces, visual):
    """The id of a face is a thousand times the body's, plus its position."""
    return {
        "bodyId": body_id,
        "name": name,
        "faces": [{"faceId": 1000 * body_id + i, "mesh": mesh(face)} for i, face in enumerate(faces)],
        "visualProperties": {-1: visual},
    }


def placement(origin, degrees_about_z=0):
    cos, sin = _rounded(_direction(degrees_about_z))
    return {"rotation": [[cos, sin, 0], [-sin, cos, 0], [0, 0, 1]], "translation": metres(origin)}
