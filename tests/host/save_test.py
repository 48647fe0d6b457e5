"""Saves whose document has changed since, holds the viewer's own model, or cannot be written."""
import base64
import re
import struct
import unittest

from harness import ROOT
from saving import FORMS, STAMP, SavingTest, markup_in, streams_of


def satellite_text(number):
    """A text of the satellite module, as its source gives it."""
    source = (ROOT / "resources/strings.rc").read_text(encoding="utf-8")
    return re.search(rf'^\s*{number}\s+"(.*)"$', source, re.MULTILINE).group(1)


def model_stream(*depths_and_names, version=1800):
    """A tree of empty segments, written from docs/markup.md."""
    def record(opcode, fields=b""):
        return opcode + struct.pack("<I", len(fields)) + fields
    segments = [record(b"S", struct.pack("<II", depth, len(name)) + name) for depth, name in depths_and_names]
    return record(b"H", struct.pack("<I", version)) + b"".join(segments) + record(b"E")


class SaveTest(SavingTest):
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

    def test_save_through_a_link_reaches_the_document_and_leaves_it_private(self):
        for form, flags in FORMS.items():
            with self.subTest(form=form):
                file = self.pack(self.description_of("bracket.qrxprt"), f"{form}.qrxprt", *flags)
                file.chmod(0o600)
                link = self.folder / f"link to {file.name}"
                link.symlink_to(file)

                self.save(link, add=markup_in("config0/sheet0"))

                self.assertTrue(link.is_symlink())
                self.assertIn("Contents/VantixMarkup", streams_of(file))
                # The stand-in reader writes a zip document anew and gives it the rights through Wine's mapping,
                # which lets the owner's group in; a compound document is saved in place and keeps them exactly.
                private = 0o007 if form == "zip" else 0o077
                self.assertEqual(file.stat().st_mode & private, 0, oct(file.stat().st_mode))

    def test_stamps_of_a_later_viewer_outlive_a_save(self):
        description = self.description_of("bracket.qrxprt")
        later = model_stream((1, b"config0"), (2, b"sheet0"), (3, b"stamps"), (4, b"stamp_1"), version=2400)
        description["streams"]["Contents/VantixStamps"] = {"base64": base64.b64encode(later).decode()}
        for form, flags in FORMS.items():
            with self.subTest(form=form):
                file = self.pack(description, f"{form}.qrxprt", *flags)
                before = file.read_bytes()

                result = self.save(file, add=markup_in("config0/sheet0"), status=1)

                self.assertEqual(file.read_bytes(), before)
                self.assertEqual(streams_of(file)["Contents/VantixStamps"], later)
                # After the path, as the viewer gives it.
                reason = satellite_text(1104).split("%s")[1]
                self.assertEqual(result.stderr.count(reason), 1, result.stderr)

    def test_save_into_a_file_that_is_not_a_document_fails_with_the_reason_of_its_import(self):
        file = self.folder / "notes.qrxprt"
        file.write_bytes(b"not a document")

        result = self.save(file, add=markup_in("config0/sheet0"), status=1)

        self.assertEqual(result.stderr.count(satellite_text(4)), 1, result.stderr)
        self.assertEqual(file.read_bytes(), b"not a document")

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
