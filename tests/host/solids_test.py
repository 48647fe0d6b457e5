"""The sample part and assembly arrive with their solids, their configurations and their components."""
import unittest

from harness import SAMPLES, HostTest, below

INCLUDES = "sheet0/view0/3dmodel/includes"


def bodies_of(scene, path):
    """What is included at the path and below it, relative to the model segment."""
    return [included.removeprefix(scene.json["model"] + "/")
            for segment in below(scene.at(path)) for included in segment.get("includes", [])]


class SolidsTest(HostTest):
    def test_configurations_of_a_part_share_the_bodies_that_they_have_in_common(self):
        scene = self.open(SAMPLES / "bracket.qrxprt")
        (default, *default_rest), (long, *long_rest) = (bodies_of(scene, f"config{i}/{INCLUDES}") for i in (0, 1))

        def length(body):
            return max(x for shell in scene.geometry("shell", body) for x in shell["points"][::3])

        self.assertAlmostEqual(length(default), 0.08)
        self.assertAlmostEqual(length(long), 0.11)
        self.assertEqual(default_rest, long_rest)

    def test_the_outline_of_a_torn_cylinder_has_no_seam(self):
        scene = self.open(SAMPLES / "bracket.qrxprt")
        pin = bodies_of(scene, f"config0/{INCLUDES}")[2]

        heights = [set(chain["points"][1::3]) for chain in scene.geometry("polyline", pin)]
        self.assertCountEqual(heights, [{0.005}, {0.019}])

    def test_every_part_of_an_assembly_shows_bodies_that_were_built(self):
        scene = self.open(SAMPLES / "gearbox.qrxasm")
        components = {segment["options"]["display name"]: segment
                      for segment in scene.at(f"config0/{INCLUDES}")["children"]}
        bodies = bodies_of(scene, f"config0/{INCLUDES}")

        self.assertTrue(all(scene.geometry("shell", body) for body in bodies))
        self.assertEqual(bodies.count(bodies[-1]), 4, "the screws")
        self.assertEqual([child["options"]["display name"] for child in components["input<1> (Default)"]["children"]],
                         ["shaft<1> (Default)", "pinion<1> (Default)", "key<1> (Default)"])
        self.assertEqual(components["cover<1> (Default)"]["attributes"]["visibility"], ["off"])

    def test_a_strip_past_its_points_ends_the_import_with_a_message(self):
        description = self.description_of("bracket.qrxprt")
        description["displayLists"]["records"]["rib"]["faces"][0]["mesh"]["stripLengths"][0] += 1

        scene = self.open(self.pack(description, "damaged.qrxprt"), status=1)

        self.assertEqual(scene.messages, ["The document could not be displayed because of an unexpected error."])


if __name__ == "__main__":
    unittest.main()
