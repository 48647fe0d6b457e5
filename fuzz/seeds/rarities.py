"""What a document may have and no sample has. Mutation changes members, but does not invent them."""
import pathlib

X, Y, Z = [1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0]
XFORM = {"rotation": [Y, Z, X], "translation": X, "scale": 2.0}
IMAGE = "Q:\\Textures\\cast.png"
FONT = {"lineStyleName": "HIDDEN", "width": {"standardWidth": 1}}
EDGES = [{"points": [X, Y, Z], "id": 1}, {"points": [Z, Y, X], "id": 2, "newRegion": True}]
TRIANGLE = {"stripLengths": [3], "points": X + Y + Z, "normals": Z * 3}
DECAL = {"texture": {"filename": IMAGE}, "mappingType": 1, "colorMasks": [], "faces": [{"faceId": 1}]}


def symbol_keys():
    for line in (pathlib.Path(__file__).parents[2] / "resources/GTOL.SYM").read_text("utf-8").splitlines():
        name = line[1:].partition(",")[0]
        if line.startswith("#"):
            category = name
        elif line.startswith("*"):
            yield f"<{category}-{name}>"


ITEMS = [{"type": kind, "payload": payload} for kind, payload in [
    (1, {"point": X, "style": 0}),
    (3, {"start": X, "end": Y, "majorDirection": X, "minorDirection": Y, "majorLength": 1.0, "minorLength": 0.5}),
    (3, {"start": X, "end": X, "majorLength": 1.0, "minorLength": 0.5}),
    (7, {"text": "".join(list(symbol_keys())[::2])}),
    (10, {"faceName": "Arial Narrow", "height": 0.003}),
    *[(33, {"position": X, "kind": kind}) for kind in range(1, 8)],
    (8, {"text": "a\r\nb", "anchor": X, "placement": XFORM, "scale": 1.0}),
    (13, {"focus": [0.0, 0.001, 0.0], "start": [-0.002, 0.001, 0.0], "end": [0.002, 0.001, 0.0], "normal": Z}),
    (14, {"faceName": "Arial", "height": -1.0, "pixelSize": 12}),
    (15, {"text": "a <GTOL-FLAT> b", "anchorKind": 2}),
    (32, {"position": X}), (116, {"position": X}),
    (21, None), (22, None), (106, None), (107, None), (108, None),
]]

# What has to stay together, and so is seldom whole in an excerpt.
RUNS = [{"type": kind, "payload": payload} for kind, payload in [
    (16, None), (4, {"start": X, "end": Y}), (4, {"start": Y, "end": Z}), (4, {"start": Z, "end": X}), (17, None),
    (29, {"kind": 2, "annotationViewId": 1, "entities": [{"faceIds": [1], "edgeEndPoints": [X, Y]}]}),
    (12, {"color": 255, "lineStyleName": "HIDDEN"}), (27, None), (18, {"text": "*a*", "transform": XFORM}),
    (28, {"pivot": X, "normal": Z, "up": Y, "hasUp": True}), (30, {"normal": Z}),
]]
# Two triangles that meet along a seam of the texture.
SEAM = {"stripCount": 2, "stripLengths": [3, 3], "triangleCount": 2, "points": X + Y + Z + Y + X + [1.0] * 3,
        "normals": Z * 6, "uvs": [i / 12 for i in range(12)]}
BUCKET = {"data": {"wire": EDGES, "firstItems": ITEMS[:2]}, "hasSourceReference": False}

# Further members, for the records that stand under a name...
FOR_RECORDS_NAMED = {
    "displayLists": {"displayCode": 1, "displayFlag": True, "reorientXform": XFORM, "referenceMap": {"a.qrxprt": "a"},
                     "annotVisibilityByConfig": {"Default": "a=1"}},
    "versionHistory": {"modeCode": 10},
    "styles": {"parallel": True},
    "configurations": {"viewBuckets": [BUCKET]},
    "mesh": {"extraParams": Z * 5, "uvs": [0.0, 1.0] * 5,
             "stripGroups": {"groupCount": 1, "stripsPerGroup": [1], "hasParameters": [1], **TRIANGLE}},
    "texture": {"transX": 0.5, "transY": 0.5},
    "material": {"emission": 50.0},
    "appearance": {"colorForm": 1, "colorMix": 1, "reflectivity": 0.5, "bumpTextureFilename": IMAGE,
                   "bumpStrength": 1.0, "displacementDistance": 0.1, "flags": 1, "shaderType": 1},
    "scene": {"floorPoint": X, "floorNormal": Z, "upRotation": 1.0},
    "sceneData": {"backgroundImageType": 1, "backgroundEnvImage": IMAGE, "backgroundImage": IMAGE},
    "namedViews": {"pzOptions": "a=1", "selective": True, "selectiveCount": 1, "selectiveNames": ["A-1@B"]},
    "namedViews3D": {"extraOptions": "a=1"},
    "drawingData": {"activeSheet": 1, "viewBodyIds": [[1]], "viewHiddenComponents": [["Wheel-1@Gearbox"]],
                    "lineFontMgr": {"fonts": {"Visible": FONT, "Hidden": FONT}}},
    "sheets": {"parallelLineMode": 1},
    "views": {"scaleHint": 1.0, "tangentEdgesRemoved": True, "breakRegions": [[X, Y, Z]], "breakOffsets": [X],
              "displayByPolylineId": {"1": {"layer": 0, "ownPen": True, "skip": False}}},
    "display": {"flags": 2, "lineStyleIndex": 1, "lineFonts": [FONT, FONT], "ownPen": True, "skip": False},
    "bucket": {"flags": 1, "mode": 1, "visiblePen": 1, "hiddenPen": 2, "sublists": [BUCKET]},
    "entities": {"entityType": 1, "dimensionCategory": 1, "modelViewName": "Front", "componentNames": ["A-1@B"],
                 "actualComponentNames": ["A-1@B"]},
}

# ...and for those that have a member of a name.
FOR_RECORDS_WITH = {
    "standardWidth": {"customPixels": 3},
    "bounds": {"modelXform": XFORM, "lineFontMgr": {"fonts": {"Visible": FONT}},
               "viewBuckets": [BUCKET, {"components": [{"placement": XFORM, "bucket": BUCKET}]}]},
    "bodyId": {"showBackFaces": True, "keepCorners": True, "decals": [DECAL]},
    "path": {"trimName": True, "decals": [DECAL], "displayState": 0},
    "mappingType": {"maskFile": IMAGE, "maskInvert": True, "faces": [{"faceId": 1000, "values": Z, "mirrored": True}]},
    "bitmapData": {"rotateAboutX": True, "isInkMarkup": True, "sheetNumber": 2},
    "lightType": {"markA": 1, "markB": 1},
    "mark": {"shown": False},
    "firstItems": {"hiddenSilhouette": EDGES, "tangentHidden": EDGES, "explodeVisible": EDGES, "solidFill": EDGES},
    "id": {"lineViz": {**FONT, "color": 255, "visible": True}},
    "end": {"flags": 2},
    "colorIndex": {"secondColorIndex": 1, "lineFontType": 32},
    "lineStyleName": {"styleNumber": 2},
    "faceName": {"styleFlags": 15, "tlValue": 1, "widthFactor": 0.5},
    "anchorKind": {"lineHeight": 0.01, "flip": 1, "boxMode": 1, "boxWidth": 0.01, "boxHeight": 0.01},
    "text": {"advances": [0.001] * 3},
}
