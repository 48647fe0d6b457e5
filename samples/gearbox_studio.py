"""The setting of the gearbox's photo-realistic view: three lights, a floor, a back wall and a sky."""
from gearbox_solids import HEIGHT, LENGTH
from solids import metres, paint

AMBIENT, SPOT, POINT, DIRECTIONAL = 1, 2, 3, 4
GRADIENT = 1


def _light(kind, color, brightness, position, **more):
    return {"lightType": kind, "colour": color, "level1": 0.05, "level2": brightness, "level3": 0.3,
            "position": metres(position), **more}


def _wall(corners, normal, shader, color):
    center = [sum(values) / len(corners) for values in zip(*corners)]
    return {"mark": 1, "points": [*map(metres, corners), metres(center), normal],
            "visualProperties": paint(color, appearance={"shaderName": shader, "color1": color})}


def members():
    """The members of the assembly's model."""
    left, right, back, front, top = -LENGTH, 2 * LENGTH, -100, 150, 3 * HEIGHT
    floor = [(left, 0, front), (right, 0, front), (right, 0, back), (left, 0, back)]
    wall = [(left, 0, back), (right, 0, back), (right, top, back), (left, top, back)]
    return {
        "lights": [
            {"lightType": AMBIENT, "colour": 0xFFFFFF, "level1": 0.3},
            _light(DIRECTIONAL, 0xE6F5FF, 0.7, (300, 400, 500)),
            _light(POINT, 0xFFE6D2, 0.3, (-150, 100, 200)),
            _light(SPOT, 0xFFFFFF, 0.5, (LENGTH / 2, 300, 20), direction=[0, -1, 0], extra1=0.6, extra2=2),
        ],
        "scene": {
            "walls": {0: _wall(floor, [0, 1, 0], "polishedconcrete", 0xB4B4B4),
                      1: _wall(wall, [0, 0, 1], "plaster", 0xF0F0F0)},
            "floorReflectivity": 0.2,
            "sceneData": {"backgroundType": GRADIENT, "backgroundColour1": [0.6, 0.75, 1], "backgroundColour2": [1, 1, 1]},
        },
    }
