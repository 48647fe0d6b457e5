"""The gearbox's components: two shafts with their gears, in a housing with a clear lid and a hidden cover.

The shafts lie along z. Every placement is relative to the whole assembly.
"""
from solids import (arc, body, closed, extrude, hole, line, lines, paint, placed, placement, polar, polygon, revolve,
                    untextured)

LENGTH, HEIGHT, DEPTH = 120, 76, 36
WALL, PLATE = 8, 4
MODULE, PINION_TEETH, WHEEL_TEETH = 2, 16, 28
SHAFT_RADIUS = 5
WHEEL_AXIS = (46, 42)
PINION_AXIS = (WHEEL_AXIS[0] + MODULE * (PINION_TEETH + WHEEL_TEETH) / 2, WHEEL_AXIS[1])
SCREWS = [(x, y) for x in (WALL / 2, LENGTH - WALL / 2) for y in (14, HEIGHT - 6)]
GREEN, BRASS, COPPER, STEEL, BLACK, GLASS = 0x6E825A, 0x3C96C8, 0x3C64B4, 0xC8C3BE, 0x464141, 0xF0DCB4


def _rounded_bottom():
    return arc((WALL, WALL), WALL, 180, 270), arc((LENGTH - WALL, WALL), WALL, 270, 360)


def _end_plate(holes=()):
    outline = closed(*_rounded_bottom(), line((LENGTH, HEIGHT), (0, HEIGHT)))
    return extrude(outline, PLATE, [hole(WHEEL_AXIS, SHAFT_RADIUS), hole(PINION_AXIS, SHAFT_RADIUS), *holes])


def _trough():
    left, right = WALL, LENGTH - WALL
    outline = closed(*_rounded_bottom(), line((LENGTH, HEIGHT), (right, HEIGHT)), line((right, WALL), (left, WALL)),
                     line((left, HEIGHT), (0, HEIGHT)))
    return placed(extrude(outline, DEPTH - PLATE, [hole(center, 2) for center in SCREWS]), (0, 0, PLATE))


def _gear(teeth):
    """A tooth points along x."""
    radius, pitch = MODULE * teeth / 2, 360 / teeth
    flank = [(-1.25, 0.3), (0, 0.24), (1, 0.11)]  # In modules from the pitch circle, and in pitches from the middle.
    tooth = [(height, -turn) for height, turn in flank] + flank[::-1]
    corners = [polar((0, 0), radius + MODULE * height, pitch * (i + turn))
               for i in range(teeth) for height, turn in tooth]
    return extrude(polygon(*corners), 12, [hole((0, 0), SHAFT_RADIUS)])


def _shaft():
    return untextured(revolve(lines((0, 0), (SHAFT_RADIUS, 0), (SHAFT_RADIUS, 59), (SHAFT_RADIUS - 1, 60), (0, 60))))


def _screw():
    """The underside of its head is at z = 0."""
    return untextured(revolve([*lines((0, -14), (2, -14), (2, 0), (3.5, 0)), arc((0, 0), 3.5, 0, 90)]))


def _box(x, y, z):
    return extrude(polygon((0, 0), (x, 0), (x, y), (0, y)), z)


def records():
    """The parts, by name."""
    parts = {
        "Housing": (GREEN, _end_plate(), _trough()),
        "Cover": (GREEN, _end_plate([hole(center, 2) for center in SCREWS])),
        "Lid": (GLASS, _box(LENGTH, PLATE, DEPTH + PLATE)),
        "Shaft": (STEEL, _shaft()),
        "Key": (BLACK, placed(_box(3, 3, 10), (-1.5, SHAFT_RADIUS - 1.5, 0))),
        "Pinion": (COPPER, _gear(PINION_TEETH)),
        "Wheel": (BRASS, _gear(WHEEL_TEETH)),
        "Screw": (BLACK, _screw()),
    }
    return {name: {"bodies": [body(10 * number + i, f"{name}{i + 1}", faces, paint(color))
                              for i, faces in enumerate(bodies)]}
            for number, (name, (color, *bodies)) in enumerate(parts.items(), start=1)}


def _part(name, instance=1, origin=(0, 0, 0), turn=0, owner="", **fields):
    path = f"{owner}-1@Gearbox/{name}-{instance}@{owner}" if owner else f"{name}-{instance}@Gearbox"
    return {"path": path, "configName": "Default", "baseName": name, "filePath": f"C:\\Gearbox\\{name}.qrxprt",
            "partTessellation": name, "transform": placement(origin, turn), **fields}


def _shaft_assembly(name, gear, axis, turn):
    return [
        {"path": f"{name}-1@Gearbox", "configName": "Default", "baseName": name,
         "filePath": f"C:\\Gearbox\\{name}.qrxasm", "description": f"{name} shaft, complete"},
        _part("Shaft", origin=(*axis, 0), owner=name),
        _part(gear, origin=(*axis, 20), turn=turn, owner=name),
        _part("Key", origin=(*axis, 47), owner=name),
    ]


def components():
    return [
        _part("Housing", description="Cast iron"),
        *_shaft_assembly("Input", "Pinion", PINION_AXIS, turn=180 / PINION_TEETH),
        *_shaft_assembly("Output", "Wheel", WHEEL_AXIS, turn=0),
        _part("Cover", origin=(0, 0, DEPTH), visible=False),
        _part("Lid", origin=(0, HEIGHT, 0), visualProperties=paint(GLASS, transparency=0.7)),
        *(_part("Screw", i, (*center, DEPTH + PLATE), description="M4 x 14")
          for i, center in enumerate(SCREWS, start=1)),
    ]
