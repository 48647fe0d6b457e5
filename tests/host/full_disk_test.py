"""A save on a disk that fills up, which a limit on the size of files stands for."""
import json
import subprocess
import unittest

from harness import BINARIES, ROOT
from saving import FORMS, SavingTest, streams_of


class FullDiskTest(SavingTest):
    def test_save_that_runs_out_of_room_changes_nothing(self):
        text = "".join(str(n * n) for n in range(20000))
        segments = self.folder / "segments.json"
        segments.write_text(json.dumps([{"name": "Reviews/review1", "options": {"text": text}}]))
        for form, flags in FORMS.items():
            file = self.pack(self.description_of("bracket.qrxprt"), f"{form}.qrxprt", *flags)
            before = file.read_bytes()
            for room in 0, 600, 5000, 40000:
                with self.subTest(form=form, room=room):
                    result = subprocess.run(
                        ["prlimit", f"--fsize={len(before) + room}", ROOT / "scripts/wine", BINARIES / "host.exe",
                         "save", file, "--add", segments], capture_output=True, timeout=120, check=False,
                        restore_signals=False)  # With SIGXFSZ ignored, as Python has it, the write fails.
                    self.assertEqual(result.returncode, 1, result.stderr)
                    self.assertTrue(file.read_bytes() == before)

            self.save(file, "--add", segments)
            self.assertIn(text.encode(), streams_of(file)["Contents/VantixMarkup"])
        self.assertEqual(list(self.folder.glob("*.tmp")), [])


if __name__ == "__main__":
    unittest.main()
