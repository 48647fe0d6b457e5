"""A few generated documents through the host: an open leaves the file as it was, a second open prints the
same scene, and a review saved into the file comes back with the scene that was there before."""
import json
import re
import subprocess
import unittest

from harness import BINARIES, ROOT, account
from saving import REVIEW, SavingTest

# A part, an assembly and two drawings with embedded objects; zip files and compound files among them.
SEEDS = [1, 3, 5, 8, 13]
EXTENSIONS = {"partData": ".qrxprt", "assemblyData": ".qrxasm", "drawingData": ".qrxdrw"}


def generated(seed):
    result = subprocess.run([ROOT / "scripts/wine", BINARIES / "generated_document.exe", str(seed)],
                            capture_output=True, encoding="utf-8", timeout=120, check=False)
    if result.returncode != 0:
        raise AssertionError(account(result))
    return json.loads(result.stdout)


def model_of(scene):
    """The scene below the model segment, without the fresh names that each embedded object's picture gets."""
    return json.loads(re.sub(r"image-[0-9A-Fa-f-]{36}", "image-*", json.dumps(scene.at())))


class GeneratedDocumentsTest(SavingTest):
    def test_open_changes_nothing_and_a_saved_review_comes_back(self):
        for seed in SEEDS:
            with self.subTest(seed=seed):
                self.check(seed)

    def check(self, seed):
        document = generated(seed)
        lists = document["description"]["displayLists"]
        name = f"seed{seed}" + next(extension for key, extension in EXTENSIONS.items() if key in lists)
        file = self.pack(document["description"], name, *(["--zip"] if document["form"] == "zip" else []))
        packed = file.read_bytes()

        scene = self.open(file)
        self.assertEqual(scene.messages, [])
        self.assertEqual(file.read_bytes(), packed, "an open wrote into the file")
        before = model_of(scene)
        self.assertEqual(model_of(self.open(file)), before)

        self.save(file, add=[{"name": "Reviews", "children": [REVIEW]}])
        after = model_of(self.open(file))
        reviews = [child for child in after["children"] if child["name"] == "Reviews"]
        self.assertEqual(reviews, [{"name": "Reviews", "children": [REVIEW]}])
        after["children"].remove(reviews[0])
        self.assertEqual(after, before)


if __name__ == "__main__":
    unittest.main()
