"""Markup to save through the host, and a look into the documents with olefile and unzip."""
import json
import subprocess

import olefile
from harness import HostTest

FORMS = {"compound": [], "zip": ["--zip"]}

REVIEW = {"name": "review1", "options": {"author": "Zoë"}, "children": []}
COMMENT = {
    "name": "comment1-1",
    "attributes": {"color": ["lines=red"]},
    "matrix": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1],
    "geometry": [{"type": "text", "points": [1, 2, 0], "text": "Too thin ⌀", "angle": 0.5},
                 {"type": "shell", "points": [0, 0, 0, 1, 0, 0, 0, 1, 0], "faces": [3, 0, 1, 2]}],
    "children": [],
}
STAMP = {"name": "stamp_1", "geometry": [{"type": "marker", "points": [3, 4, 0]}], "children": []}


def streams_of(file):
    if olefile.isOleFile(str(file)):
        with olefile.OleFileIO(str(file), raise_defects=olefile.DEFECT_INCORRECT) as compound:
            return {"/".join(path): compound.openstream(path).read() for path in compound.listdir()}

    def unzip(*arguments):
        return subprocess.run(["unzip", *arguments], capture_output=True, check=True).stdout
    return {name: unzip("-p", file, name) for name in unzip("-Z1", file).decode().splitlines()}


def markup_in(sheet, stamp=None):
    return [{"name": "Reviews", "children": [REVIEW]},
            {"name": f"{sheet}/SheetReviews", "children": [COMMENT]},
            {"name": f"{sheet}/stamps", "children": [stamp or STAMP]}]


class SavingTest(HostTest):
    def save(self, file, *flags, add=None, status=0):
        if add is not None:
            (self.folder / "segments.json").write_text(json.dumps(add))
            flags += ("--add", self.folder / "segments.json")
        return self.run_host("save", file, *flags, status=status)

    def assert_has_markup(self, scene, sheet, configuration_name, stamp=None):
        self.assertEqual(scene.at("Reviews")["children"], [REVIEW])
        self.assertEqual(scene.at(f"{sheet}/SheetReviews")["children"],
                         [{**COMMENT, "options": {"commentConfigName": configuration_name}}])
        self.assertEqual(scene.at(f"{sheet}/stamps")["children"], [stamp or STAMP])
