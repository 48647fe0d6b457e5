"""What is on the bracket's faces: a thread on its pin, a cast surface on its rib, a label and a sketch picture."""
import math

import pictures
from bracket_solids import BLUE, STEEL, THICKNESS, WIDTH
from document import encoded
from solids import metres, paint

# No machine has these files, so they are found among the document's own images.
CAST_FILE = "Q:\\Textures\\cast.png"
LABEL_FILE = "Q:\\Decals\\label.png"

BOX, PLANAR, CYLINDRICAL = 3, 4, 5
MODULATE = 1
WHITE = (255, 255, 255)


def _cast(x, y):
    grain = math.sin(math.tau * (5 * x + 2 * y)) * math.sin(math.tau * (3 * x - 7 * y))
    return [round(channel + 20 * grain) for channel in (70, 110, 170)]


def _label(x, y):
    """A yellow warning triangle on white, which the decal masks out."""
    inset = min(y - 0.1, (0.95 - y) / 2 - abs(x - 0.5))
    in_mark = abs(x - 0.5) < 0.04 and (0.22 < y < 0.3 or 0.36 < y < 0.64)
    if inset < 0:
        return WHITE
    return (0, 0, 0) if inset < 0.05 or in_mark else (250, 200, 0)


def _arrow(x, y):
    in_shaft = 0.1 < x < 0.65 and abs(y - 0.5) < 0.1
    in_head = x >= 0.65 and abs(y - 0.5) < 1.4 * (0.9 - x)
    return (200, 30, 30) if in_shaft or in_head else WHITE


def _thread():
    around_pin = {"mappingStyle": CYLINDRICAL, "uDir": [0, 0, 1], "vDir": [0, 1, 0],
                  "center": metres((48, THICKNESS, WIDTH / 2)), "faceWidth": math.pi * 0.01}
    return paint(STEEL, userName="thread", texture={"scale": [100 / math.pi, 100], "renderMode": MODULATE},
                 appearance={"shaderName": "machinedsteel", "color1": STEEL, **around_pin})


def _cast_surface():
    return paint(BLUE, userName="texture", texture={"filename": CAST_FILE, "scale": [100, 100]},
                 appearance={"shaderName": "castiron", "color1": BLUE, "mappingStyle": BOX})


def _label_on(face):
    return {
        "mappingType": PLANAR, "uDir": [1, 0, 0], "vDir": [0, 0, -1],
        "center": metres((28, THICKNESS, 9)), "faceWidth": 0.014,
        "texture": {"filename": LABEL_FILE}, "material": paint(0xFFFFFF)["material"], "colorMasks": [0xFFFFFF],
        "faces": [{"faceId": face["faceId"]}],
    }


def _sketch_picture():
    """It lies just above the foot, and points to the pin."""
    width, height, pixel = 48, 24, 0.0005
    return {
        "data": {"name": "Sketch Picture1", "width": width, "height": height, "widthScale": pixel, "heightScale": pixel,
                 "bitmapData": encoded(pictures.pixels(width, height, _arrow))},
        "xform": {"rotation": [[1, 0, 0], [0, 0, -1], [0, 1, 0]], "translation": metres((15, THICKNESS + 0.1, 38))},
    }


def decorated(records):
    """The records of bracket_solids, with textures and the decal added."""
    records["pin"]["faces"][0]["visualProperties"] = {-1: _thread()}
    records["rib"]["visualProperties"] = {-1: _cast_surface()}
    for part in records["Default"], records["Long"]:
        top_of_foot = part["bodies"][0]["faces"][0]
        part["decalsByDisplayState"] = {-1: [_label_on(top_of_foot)]}
    return records


def members():
    """The document's images and pictures."""
    return {
        "embeddedImages": {CAST_FILE: encoded(pictures.png(32, 32, _cast)),
                           LABEL_FILE: encoded(pictures.png(64, 64, _label))},
        "sketchBitmaps": [_sketch_picture()],
    }
