"""Saves markup through the host, and looks into the documents with olefile and unzip."""
import base64
import json
import struct
import subprocess
import unittest

import olefile
from harness import HostTest

RECORD = bytes.fromhex("5B 09000000 F1000000 02000000 5D")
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


def model_stream(*depths_and_names):
    """A tree of empty segments, written from docs/markup.md."""
    def record(opcode, fields=b""):
        return opcode + struct.pack("<I", len(fields)) + fields
    segments = [record(b"S", struct.pack("<II", depth, len(name)) + name) for depth, name in depths_and_names]
    return record(b"H", struct.pack("<I", 1800)) + b"".join(segments) + record(b"E")


class SaveTest(HostTest):
    def save(self, file, *flags, add=None, status=0):
        if add is not None:
            (self.folder / "segments.json").write_text(json.dumps(add))
            flags += ("--add", self.folder / "segments.json")
        self.run_host("save", file, *flags, status=status)

    def assert_has_markup(self, scene, sheet, configuration_name, stamp=None):
        self.assertEqual(scene.at("Reviews")["children"], [REVIEW])
        self.assertEqual(scene.at(f"{sheet}/SheetReviews")["children"],
                         [{**COMMENT, "options": {"commentConfigName": configuration_name}}])
        self.assertEqual(scene.at(f"{sheet}/stamps")["children"], [stamp or STAMP])

    def test_markup_comes_back_once_and_goes_for_good_while_all_else_keeps_its_bytes(self):
        samples = {"bracket.qrxprt": "config0/sheet0", "gearbox.qrxasm": "config0/sheet0", "plate.qrxdrw": "sheet0"}
        for sample, sheet in samples.items():
            for form, flags in FORMS.items():
                with self.subTest(sample=sample, form=form):
                    self.check_life_of_markup(self.pack(self.description_of(sample), sample, *flags), sheet)

    def check_life_of_markup(self, file, sheet):
        original = streams_of(file)
        configuration_name = self.open(file).at(sheet.rpartition("/")[0]).get("options", {}).get("config name", "")

        self.save(file, add=markup_in(sheet))
        saved = streams_of(file)
        for name in "Contents/VantixMarkup", "Contents/VantixStamps":
            self.assertEqual(saved.pop(name).count(RECORD), 1)
        self.assertEqual(saved, original)

        self.save(file)
        self.assert_has_markup(self.open(file), sheet, configuration_name)

        self.save(file, "--remove", "Reviews/review1", "--remove", f"{sheet}/stamps")
        scene = self.open(file)
        for path in "Reviews", f"{sheet}/SheetReviews", f"{sheet}/stamps":
            self.assertIsNone(scene.at(path), path)
        self.assertLessEqual(original.items(), streams_of(file).items())

    def test_markup_follows_its_configuration_when_the_cad_product_has_reordered_them(self):
        description = self.description_of("bracket.qrxprt")
        file = self.pack(description, "before.qrxprt")
        name = self.open(file).at("config1")["options"]["config name"]
        stamp = {**STAMP, "options": {"stampConfigName": name}}
        self.save(file, add=markup_in("config1/sheet0", stamp))

        order = description["displayLists"]["configOrder"]
        order[0], order[1] = order[1], order[0]
        for stream in "Contents/VantixMarkup", "Contents/VantixStamps":
            description["streams"][stream] = {"base64": base64.b64encode(streams_of(file)[stream]).decode()}
        scene = self.open(self.pack(description, "after.qrxprt"))

        self.assertEqual(scene.at("config0")["options"]["config name"], name)
        self.assert_has_markup(scene, "config0/sheet0", name, stamp)
        self.assertEqual(scene.at("config1/sheet0/SheetReviews")["children"], [])

    def test_document_with_the_viewers_own_model_opens_from_it_unless_told_otherwise(self):
        description = self.description_of("plate.qrxdrw")
        model = model_stream((1, b"sheet0"), (2, b"embedded"))
        description["streams"]["Contents/Vantix"] = {"base64": base64.b64encode(model).decode()}
        file = self.pack(description, "plate.qrxdrw")
        self.save(file, add=markup_in("sheet0"))

        for value, is_embedded in (None, True), ("1", True), ("0", False):
            with self.subTest(value=value):
                scene = self.open(file, *(["--options", f'/QXDLImportEmbeddedLumeno:"{value}"'] if value else []))
                self.assertEqual(scene.at("sheet0/embedded") is not None, is_embedded)
                self.assert_has_markup(scene, "sheet0", "")

    def test_save_that_fails_leaves_the_file_as_it_was(self):
        for form, flags in FORMS.items():
            with self.subTest(form=form):
                file = self.pack(self.description_of("bracket.qrxprt"), f"{form}.qrxprt", *flags)
                self.save(file, add=markup_in("config0/sheet0"))
                before = file.read_bytes()

                self.save(file, "--remove", "Reviews", "--remove", "no such segment", status=1)
                self.save(file, add=[{"name": "a", "geometry": [{"type": "line", "points": [1]}]}], status=1)
                file.chmod(0o444)
                self.save(file, "--remove", "Reviews", status=1)

                self.assertEqual(file.read_bytes(), before)
                self.assertIsNotNone(self.open(file).at("Reviews/review1"))


if __name__ == "__main__":
    unittest.main()
