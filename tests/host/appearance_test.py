"""The samples' textures, decals, pictures, views and lights, from the document to what the viewer holds."""
import unittest

from harness import SAMPLES, HostTest, below


class AppearanceTest(HostTest):
    def test_textures_are_defined_only_when_asked_for(self):
        def textured(scene):
            return {name: segment for segment in below(scene.at()) for name in segment.get("textures", {})}

        self.assertEqual(textured(self.open(SAMPLES / "bracket.qrxprt")), {})

        scene = self.open(SAMPLES / "bracket.qrxprt", "--textures")
        images = [(item["name"], item["width"]) for segment in below(scene.json["root"])
                  if segment["name"] == "texturedefs" for item in segment["geometry"]]
        self.assertEqual(images, [("cast", 32), ("thread-mod", 128)])

        torn = next(child for child in textured(scene)["decal_thread"]["children"] if child["name"] == "b_nonoptim")
        shank = torn["geometry"][0]
        # The pin stands on the foot, 5 mm up, and the texture is scaled by 100 along it.
        for y, v in zip(shank["points"][1::3], shank["parameters"][1::2], strict=True):
            self.assertAlmostEqual(v, (y - 0.005) * 100, places=4)

    def test_decal_names_the_segment_of_its_face_and_has_its_image(self):
        scene = self.open(SAMPLES / "bracket.qrxprt")

        paths = [face["path"] for decal in scene.viewer["decals"] for face in decal["faces"]]
        self.assertEqual(len(set(paths)), 2, "each configuration has its own foot")
        for path in paths:
            (shell,) = scene.geometry("shell", path)
            self.assertEqual(set(shell["points"][1::3]), {0.005})
        self.assertIn(scene.viewer["decals"][0]["texture"]["file"], [image["name"] for image in scene.viewer["decal_images"]])

    def test_sketch_picture_lies_on_the_foot_of_the_first_configuration(self):
        scene = self.open(SAMPLES / "bracket.qrxprt")

        (mesh,) = scene.geometry("mesh", "config0/sheet0/view0/sketchbitmaps")
        self.assertEqual(mesh["points"], [0.015, 0.0051, 0.038, 0.039, 0.0051, 0.038, 0.015, 0.0051, 0.026, 0.039, 0.0051, 0.026])
        self.assertIn("Sketch Picture1", scene.viewer["textures"])
        self.assertIsNone(scene.at("config1/sheet0/view0/sketchbitmaps"))

    def test_views_are_built_before_the_configurations_that_refer_to_them(self):
        self.assertIsNone(self.open(SAMPLES / "bracket.qrxprt").at("namedviews"))

        scene = self.open(SAMPLES / "bracket.qrxprt", "--mbd")
        self.assertEqual(scene.at("namedviews/nmvw_1/SectionPlaneData/SectionPlaneData_0")["options"]["Val_d"], "0.020000")
        self.assertEqual(scene.at("3dnamedviews/3dvw_1")["options"]["configname"], "Long")
        self.assertEqual(scene.at("annotviews/anvw_1")["options"]["normaly"], "1.000000")
        for configuration in "config0", "config1":
            self.assertEqual(scene.at(configuration)["options"]["AnnotIDvsVisibility"], "1:1;2:1;3:1;")

    def test_assembly_brings_its_lights_floor_and_sky(self):
        viewer = self.open(SAMPLES / "gearbox.qrxasm").viewer

        self.assertEqual(viewer["lights"]["ambient"], 0.3)
        self.assertEqual([light["kind"] for light in viewer["lights"]["sources"]], [0, 2, 1])
        self.assertEqual(viewer["floor"]["floor"]["material"]["appearance"]["name"], "polishedconcrete")
        self.assertEqual(len(viewer["floor"]["walls"]), 1)
        self.assertEqual(viewer["environment"]["background_colors"], [[153, 191, 255], [255, 255, 255]])

    def test_drawing_takes_the_lights_of_its_last_lit_model(self):
        models = [{"lights": [{"lightType": 1, "level1": level}]} for level in (0.25, 0.5)]
        drawing = self.pack({"displayLists": {"drawingData": {"referencedModels": [*models, None, {}]}}}, "lit.qrxdrw")

        viewer = self.open(drawing).viewer
        self.assertEqual(viewer["lights"]["ambient"], 0.5)
        self.assertIsNone(viewer["floor"])


if __name__ == "__main__":
    unittest.main()
