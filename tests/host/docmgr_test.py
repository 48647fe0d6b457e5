"""What the document manager beside the host brings up to date, and what is shown without it."""
import json
import shutil
import unittest

from harness import BINARIES, SAMPLES, HostTest, below

SAVED_MATERIAL, MATERIAL = "Aluminium 5754", "Aluminium 6082-T6"
SAVED_ROW, NEW_ROW = "First issue", "Material changed to 6082-T6"


class DocumentManagerTest(HostTest):
    def install_own_copy(self):
        """From here on the test runs a host of its own. Gives the path of that one's document manager."""
        self.binaries = self.folder / "bin"
        self.binaries.mkdir()
        for file in [BINARIES / "host.exe", *BINARIES.glob("*.dll"), *BINARIES.glob("*.SYM")]:
            shutil.copy(file, self.binaries)
        return self.binaries / "qxdocumentmgr.dll"

    def check_plate(self, file, material, rows):
        scene = self.open(file)
        texts = [item["text"] for item in scene.geometry("text")]
        self.assertEqual([text for text in texts if text in (SAVED_MATERIAL, MATERIAL)], [material] * 2)
        self.assertEqual([text for text in texts if text in (SAVED_ROW, NEW_ROW)], rows)
        self.assertEqual(scene.messages, [])
        return scene

    def test_plate_shows_the_current_material_and_revisions_and_says_so(self):
        scene = self.check_plate(SAMPLES / "plate.qrxdrw", MATERIAL, [SAVED_ROW, NEW_ROW])
        self.assertEqual([(mark["tag"], mark["shown"]) for mark in scene.viewer["watermarks"]],
                         [("t_Opening_Files", True)])

    def test_without_the_library_the_saved_renderings_stay(self):
        self.install_own_copy().unlink()
        scene = self.check_plate(SAMPLES / "plate.qrxdrw", SAVED_MATERIAL, [SAVED_ROW])
        self.assertEqual(scene.viewer["watermarks"], [])

    def test_missing_export_leaves_only_its_own_items_stale(self):
        library = self.install_own_copy()
        library.write_bytes(library.read_bytes().replace(b"GetTableDisplayList2", b"GetTableDisplayList1"))
        self.check_plate(SAMPLES / "plate.qrxdrw", MATERIAL, [SAVED_ROW])

    def test_failing_exports_leave_the_saved_renderings(self):
        description = self.description_of("plate.qrxdrw")
        description["streams"]["Contents/DocumentManager"] = {"text": "damaged"}
        self.check_plate(self.pack(description, "plate.qrxdrw", "--zip"), SAVED_MATERIAL, [SAVED_ROW])

    def test_component_whose_file_was_replaced_in_a_circle_of_assemblies_gets_the_new_name(self):
        def assembly(name, components, **facts):
            return self.pack({"displayLists": {"assemblyData": {"components": components}},
                              "streams": {"Contents/DocumentManager": {"text": json.dumps(facts)}}}, name)

        bolt = {"path": "Bolt-2@Top", "configName": "M6", "baseName": "Bolt", "filePath": r"C:\Parts\Bolt.qrxprt"}
        top = assembly("top.qrxasm", [bolt], references=[r"C:\Parts\sub.qrxasm"])
        assembly("sub.qrxasm", [], references=[r"C:\Parts\top.qrxasm"],
                 oldFiles=[r"C:\Parts\Bolt.qrxprt"], newFiles=[r"C:\Parts\Screw.qrxprt"])

        names = [segment.get("options", {}).get("display name") for segment in below(self.open(top).at())]
        self.assertEqual(list(filter(None, names)), ["screw<2>"])


if __name__ == "__main__":
    unittest.main()
