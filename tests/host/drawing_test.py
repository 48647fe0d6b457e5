"""The sample drawing, from its file to the scene."""
import unittest

from harness import SAMPLES, HostTest, below


class DrawingTest(HostTest):
    def setUp(self):
        super().setUp()
        self.scene = self.open(SAMPLES / "plate.qrxdrw")

    def attribute(self, path, name):
        return self.scene.at(path)["attributes"][name]

    def test_views_lie_on_their_sheets_and_only_shaded_ones_have_a_model(self):
        self.assertEqual(self.scene.messages, [])
        self.assertEqual(self.attribute("sheet1", "visibility"), ["off"])
        modes = {
            "sheet0/view0": "hlr",
            "sheet0/view1": "hlv",
            "sheet0/view4": "shadedwithedges",
            "sheet1/view5": "shadedHighQualityEdges",
        }
        for view, mode in modes.items():
            self.assertEqual(self.scene.at(view)["options"]["dispmode"], mode)
            includes = [path for segment in below(self.scene.at(view)) for path in segment.get("includes", [])]
            self.assertEqual(len(includes), mode.startswith("shaded"), view)
            for path in includes:
                self.assertTrue(self.scene.geometry("shell", path.removeprefix(self.scene.json["model"])))

    def test_edges_have_their_line_patterns_and_layers(self):
        hidden = "sheet0/view1/2dmodel/layer-1/modelitems/greyed/HiddenBucket"
        self.assertEqual(self.attribute(hidden, "line_pattern"), ["lmn-HIDDEN"])
        # Two walls for the bore, for the dowel holes, and for each of the two rows of bolt holes.
        self.assertEqual(len(self.scene.geometry("line", hidden)), 8)

        hatching = "sheet0/view2/2dmodel/layer4"
        self.assertEqual(self.scene.at(hatching)["options"]["layername"], "Hatching")
        self.assertTrue(self.scene.geometry("line", f"{hatching}/modelitems/HatchBucket"))
        self.assertEqual(self.scene.at("sheet0/view0/2dmodel/layer5")["options"]["curstate"], "off")

    def test_broken_view_is_clipped_along_its_break_lines(self):
        # The view is centred at x = 135 mm, with a gap of 3 mm at a scale of 2.
        for region, break_x in ("break0", 0.132), ("break1", 0.138):
            self.assertAlmostEqual(self.scene.at(f"sheet1/view6/3dmodel/includes/{region}")["clip_region"][0], break_x)

    def test_sheet_has_a_fill_with_a_hole_and_a_link(self):
        [mark] = self.scene.geometry("shell", "sheet0/BorderView0")
        self.assertEqual((mark["faces"][0], mark["faces"][7]), (6, -72))
        links = [segment.get("options", {}).get("URLLink") for segment in below(self.scene.at("sheet0"))]
        self.assertIn("https://example.com/mp-180-100", links)

    def test_note_is_wrapped_around_its_symbol(self):
        runs = self.scene.geometry("text", "sheet0/BorderView0/2dmodel/layer3")
        first = next(i for i, run in enumerate(runs) if run["text"].startswith("1. "))
        before, after, next_line = runs[first:first + 3]

        self.assertEqual(before["text"], "1. Break all sharp edges, and countersink the ")
        self.assertEqual(after["text"] + next_line["text"], "8 holes lightly on both faces before anodising.")
        self.assertEqual(after["points"][1], before["points"][1])
        self.assertEqual(next_line["points"][0], before["points"][0])
        self.assertLess(next_line["points"][1], before["points"][1])


if __name__ == "__main__":
    unittest.main()
