"""The samples' embedded objects, from the file through GDI to the scene."""
import json
import unittest

from harness import SAMPLES, HostTest, below


def object_images(scene):
    return [item for segment in below(scene.json["root"]) for item in segment.get("geometry", [])
            if item["type"] == "image" and item["name"].startswith("image-")]


class EmbeddedObjectsTest(HostTest):
    def assert_framed_mesh_shows(self, segment, image):
        self.assertCountEqual([item["type"] for item in segment["geometry"]], ["mesh"] + 4 * ["line"])
        self.assertIn(f"faces={image['name']}", segment["attributes"]["color"])
        self.assertRegex(image["format"], "^rgba,")

    def test_logo_is_on_the_first_sheet_and_rendered_again_for_the_fitted_camera(self):
        scene = self.open(SAMPLES / "plate.qrxdrw")

        [image] = object_images(scene)
        self.assert_framed_mesh_shows(scene.at("sheet0/ole/ole0"), image)
        self.assertIsNone(scene.at("sheet1/ole"))
        # 16 mm of a sheet whose 420 mm fill 2000 pixels.
        self.assertAlmostEqual(image["height"], 16 / 420 * 2000, delta=1.5)

    def test_only_item_of_a_part_is_shown_in_the_table_of_each_configuration_and_nowhere_else(self):
        scene = self.open(SAMPLES / "bracket.qrxprt")

        images = object_images(scene)
        self.assertEqual(len(images), 2)
        for configuration, image in enumerate(images):
            table = f"config{configuration}/sheet0/view0/2DModel/Table-BOM-Root/Table-Hole1"
            self.assert_framed_mesh_shows(scene.at(f"{table}/oleitems/ole0"), image)
        self.assertIsNone(scene.at("ole"))

    def test_item_of_any_size_is_cropped_to_the_window_or_left_out(self):
        description = self.description_of("plate.qrxdrw")
        stream = description["streams"]["Contents/OleItems"]
        [logo] = json.loads(stream["text"])["items"]
        for reach, count in [(10, 1), (2e5, 0), (1e300, 0)]:
            with self.subTest(reach=reach):
                box = {"low": [-reach, -reach, 0], "high": [reach, reach, 0]}
                stream["text"] = json.dumps({"items": [logo | {"box": box}]})

                images = object_images(self.open(self.pack(description, "large.qrxdrw")))

                self.assertEqual(len(images), count)
                for image in images:
                    self.assertAlmostEqual(image["height"], 2000, delta=2)


if __name__ == "__main__":
    unittest.main()
