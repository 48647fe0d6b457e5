"""Excerpts of the samples: each is small enough to import in milliseconds, and together they have everything."""
import json
import random
import struct

import bracket
import document
import gearbox
import pictures
import plate
import rarities

EXCERPTS_PER_SAMPLE = 40
ITEM_LISTS = ("firstItems", "secondItems", "layoutBuckets")


def black(x, y):
    return (0, 0, 0)


def cut_mesh(mesh):
    """Keeps the beginning of the first strip."""
    count = min(mesh["stripLengths"][0], 5)
    mesh.update(stripCount=1, stripLengths=[count])
    for name, width in ("points", 3), ("normals", 3), ("uvs", 2):
        if name in mesh:
            mesh[name] = mesh[name][:count * width]


def cut_pictures(description):
    lists, streams = description["displayLists"], description["streams"]
    for name in lists.get("embeddedImages", {}):
        lists["embeddedImages"][name] = document.encoded(pictures.png(1, 1, black))
    for picture in lists.get("sketchBitmaps", []):
        picture["data"].update(width=2, height=2, bitmapData=document.encoded(bytes(12)))
    for view in lists.get("namedViews3D", []):
        view.update(thumbWidth=2, thumbHeight=2, thumbRowBytes=8, thumbPixels=document.encoded(bytes(16)))
    if "Contents/OleItems" in streams:
        items = json.loads(streams["Contents/OleItems"]["text"])["items"]
        streams["Contents/OleItems"]["text"] = json.dumps({"items": [{**item, "picture": "AAAA"} for item in items]})
    for name in "PreviewPNG", "qxXmlContents/Tables", "Contents/DocumentManager":
        streams.pop(name, None)
    if "Preview" in streams:
        bitmap = pictures.packed_bitmap(2, 2, black)
        streams["Preview"] = document.binary_stream(struct.pack("<I", len(bitmap)) + bitmap)


class Excerpt:
    def __init__(self, number):
        self.random = random.Random(number)
        self.rarity = number % 4 / 8

    def stretch(self, values, length):
        """So many neighbours, anywhere in the list."""
        start = self.random.randrange(1 - length, max(len(values), 1))
        start = max(0, min(start, len(values) - length))
        return values[start:start + length]

    def cut(self, value, name=""):
        if isinstance(value, dict):
            return self.cut_record(value, name)
        if isinstance(value, (list, tuple)):
            return [self.cut(element, name) for element in self.cut_list(list(value), name)]
        return round(value, 5) if isinstance(value, float) else value

    def cut_list(self, values, name):
        if not values or not isinstance(values[0], dict):
            return values[:6] if name in ("points", "centreline", "polylineIds") and len(values) > 15 else values
        if name in ITEM_LISTS:
            items = self.stretch(values, 14)
            for item in self.random.sample(rarities.ITEMS, 2):
                items.insert(self.random.randrange(len(items)), item)
            return items
        return self.stretch(values, {"components": 4, "layers": 6, "styles": 6}.get(name, self.random.choice([1, 1, 2])))

    def cut_record(self, record, name):
        record = dict(record)
        if name == "mesh":
            cut_mesh(record)
        if name == "drawingData":
            views = self.stretch(list(zip(record["views"], record["viewModels"])), 2)
            record["views"], record["viewModels"] = zip(*views)
        record = {key: self.cut(value, key) for key, value in record.items()}
        rare = dict(rarities.FOR_RECORDS_NAMED.get(name, {}))
        for key in record:
            rare.update(rarities.FOR_RECORDS_WITH.get(key, {}))
        return {**{key: value for key, value in rare.items() if self.random.random() < self.rarity}, **record}


def without_unused_records(lists):
    text = json.dumps(lists)
    used = {name: record for name, record in lists["records"].items() if text.count(f'"{name}"') > 1}
    return lists if len(used) == len(lists["records"]) else without_unused_records({**lists, "records": used})


def drawing_of_gearbox():
    drawing, assembly = plate.describe(), gearbox.describe()["displayLists"]
    drawing["displayLists"]["records"] = assembly["records"]
    drawing["displayLists"]["drawingData"]["referencedModels"] = [{"kind": 1, **assembly["assemblyData"]}]
    return drawing


def descriptions():
    items = rarities.ITEMS + rarities.RUNS
    part = {"bodies": {"bodies": [{"faces": [{"mesh": rarities.SEAM}]}]}, "layoutBuckets": [items]}
    yield {"displayLists": document.display_lists(partData=part)}
    drawing = {"sheets": [{"bucket": {"data": {"firstItems": items}}}]}
    yield {"displayLists": document.display_lists(drawingData=drawing)}

    for sample in bracket.describe(), gearbox.describe(), plate.describe(), drawing_of_gearbox():
        cut_pictures(sample)
        for number in range(EXCERPTS_PER_SAMPLE):
            lists = Excerpt(number).cut(sample["displayLists"], "displayLists")
            yield {"displayLists": without_unused_records(lists), "streams": sample["streams"] if number % 5 == 0 else {}}
