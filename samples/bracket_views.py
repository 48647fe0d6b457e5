"""The bracket's saved views, some of each kind."""
import math

import pictures
from bracket_solids import WIDTH
from document import encoded
from solids import metres

# The columns of a view's rotation are its right, its up and the direction towards the eye.
FRONT = {"rotation": [[1, 0, 0], [0, 1, 0], [0, 0, 1]]}
TOP = {"rotation": [[1, 0, 0], [0, 0, 1], [0, -1, 0]]}
ISOMETRIC = {"rotation": list(zip([c / math.sqrt(2) for c in (1, 0, -1)],
                                  [c / math.sqrt(6) for c in (-1, 2, -1)],
                                  [c / math.sqrt(3) for c in (1, 1, 1)]))}

THROUGH_THE_RIB = {
    "sectionCount": 1,
    "sections": [{"point": metres((0, 0, WIDTH / 2)), "normal": [0, 0, 1], "regions": 1, "cap": True,
                  "capColor": 0x2878F0}],
}


def _thumbnail(color_at):
    side = 32
    blue_first = pictures.pixels(side, side, lambda x, y: (*reversed(color_at(x, y)), 255))
    return {"thumbWidth": side, "thumbHeight": side, "thumbRowBytes": 4 * side, "thumbPlanes": 1,
            "thumbBitsPerPixel": 32, "thumbPixels": encoded(blue_first)}


def members(preview):
    """The preview gives the colour of each pixel of the front view."""
    return {
        "namedViews": [
            {"name": "Isometric", "viewXform": ISOMETRIC, "showBits": [3, 0]},
            {"name": "Section through the rib", "viewXform": FRONT, "pzXform": {"scale": 1.5}, **THROUGH_THE_RIB},
        ],
        "namedViews3D": [
            {"name": f"Profile<config_name={name}>", "viewXform": FRONT, "displayMode": 3, **_thumbnail(preview)}
            for name in ("Default", "Long")
        ],
        "annotationViews": [
            {"nameText": "name=Front", "annotId": 1, "visible": 1, "current": 1, "viewXform": FRONT},
            {"nameText": "name=Top", "annotId": 2, "visible": 1, "viewXform": TOP},
            {"nameText": "name=Notes Area", "annotId": 3, "visible": 1, "notesArea": 1},
        ],
        "showBits": [3, 0],
    }
