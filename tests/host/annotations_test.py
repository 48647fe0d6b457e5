"""The 2D content of a part, from its file to the scene."""
import sys
import unittest

from harness import ROOT, SAMPLES, HostTest, below

sys.path.append(str(ROOT / "samples"))
import document
import items

MODEL = "sheet0/view0/2dmodel"


class AnnotationsTest(HostTest):
    def open_part(self, part, **members):
        lists = document.display_lists(partData=part, **members)
        return self.open(self.pack({"displayLists": lists}, "part.qrxprt"))

    def test_each_configuration_of_the_sample_has_its_own_dimensions(self):
        scene = self.open(SAMPLES / "bracket.qrxprt")

        for branch, length in ("config0", "80"), ("config1", "110"):
            path = f"{branch}/{MODEL}/dim_annot/dim1"
            self.assertEqual([text["text"] for text in scene.geometry("text", path)], [length])
            self.assertEqual(scene.at(path)["options"]["faceIDs"], "1010 1004 :")

    def test_the_sample_has_a_flipped_note_a_table_a_weld_and_a_center_of_mass(self):
        scene = self.open(SAMPLES / "bracket.qrxprt", "--mbd")
        model = f"config0/{MODEL}"

        self.assertEqual(scene.at(f"{model}/dim_annot/annot1/flip1/r")["options"], {"n": "0 0 1", "u": "0 1 0"})
        self.assertEqual(scene.geometry("text", f"{model}/dim_annot/annot1/flip1/r/t")[0]["text"], "14 THROUGH")
        self.assertEqual(scene.at(f"{model}/Table-BOM-Root/Table-Hole1")["options"],
                         {"name": "Hole Table1", "annot_view_id": "3", "faceIDs": "-555 :", "notesarea": "1"})
        self.assertEqual(scene.at(f"{model}/welds/weld-1")["options"]["displayname"], "Weld Bead1")
        self.assertEqual(len(scene.geometry("shell", f"{model}/welds")), 25 + 2, "bands and caps")
        self.assertEqual(scene.geometry("marker", f"{model}/centerofmasses")[0]["points"], [0.0258, 0.0141, 0.02])
        self.assertEqual(list(scene.viewer["glyphs"]), ["centerofmass"])

    def test_only_the_text_of_a_notes_area_has_a_flat_font(self):
        scene = self.open(SAMPLES / "bracket.qrxprt", "--mbd")

        flat = [annotation["name"] for annotation in scene.at(f"config0/{MODEL}/dim_annot")["children"]
                if any("no transforms" in segment.get("attributes", {}).get("text_font", [])
                       for segment in below(annotation))]
        self.assertEqual(flat, ["annot3"])

    def test_a_configuration_takes_from_the_model_the_buckets_that_it_lacks(self):
        def edges(x):
            return [{"data": {"firstItems": [items.marker((x, 0))]}}]

        def models(x):
            return [[items.marker((x, 0))]]

        scene = self.open_part(
            {"viewBuckets": edges(1), "layoutBuckets": models(2)},
            **document.configurations({"name": "A", "viewBuckets": edges(3)}, {"name": "B", "layoutBuckets": models(4)},
                                      {"name": "C", "viewBuckets": [], "layoutBuckets": []}))

        self.assertEqual([[marker["points"][0] for marker in scene.geometry("marker", f"config{i}")] for i in range(3)],
                         [[3, 2], [1, 4], []])

    def test_the_items_that_no_sample_has_are_read_too(self):
        scene = self.open_part({"layoutBuckets": [[
            items.ellipse((1, 2), 4, 3),
            items.parabola(vertex=(0, 1), focus=(0, 2), start=(-2, 2), end=(4, 5)),
            items.sketch_text((1, 2), "Sketch", scale=2, placement={"translation": [3, 0, 0]}),
        ]]})

        self.assertEqual(scene.geometry("elliptical_arc")[0]["points"], [1, 2, 0, 5, 2, 0, 1, 5, 0])
        parabola = scene.geometry("polyline")[0]["points"]
        self.assertEqual(parabola[:3] + parabola[-3:], [-2, 2, 0, 4, 5, 0])
        self.assertAlmostEqual(min(parabola[1::3]), 1, places=5)
        self.assertEqual(scene.at(f"config0/{MODEL}/layer-1/sketchtext")["matrix"][12], 6)


if __name__ == "__main__":
    unittest.main()
