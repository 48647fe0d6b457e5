"""Saves on a small file system as it fills up, and under a limit on the size of files."""
import base64
import json
import random
import shutil
import subprocess
import sys
import unittest

from harness import BINARIES, ROOT, account, host
from saving import FORMS, SavingTest, streams_of

SMALL_DISK = 6 << 20
PAGE = 4096
SKIPPED = 77


class SmallDisk:
    """A tmpfs of a few megabytes, which only the superuser may mount."""

    def __init__(self, test, folder):
        self.folder = folder
        folder.mkdir()
        result = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={SMALL_DISK}", "tmpfs", folder],
                                capture_output=True, text=True, check=False)
        if result.returncode != 0:
            raise unittest.SkipTest(f"cannot mount a small file system: {result.stderr.strip()}")
        test.addCleanup(subprocess.run, ["umount", folder], check=True)

    def free(self):
        return shutil.disk_usage(self.folder).free

    def leave_free(self, room):
        """Fills the disk up to the room that is left, to a page; empties it of filling with None."""
        filler = self.folder / "filler"
        filler.unlink(missing_ok=True)
        if room is None:
            return self.free()
        with filler.open("wb") as file:
            file.truncate(0)
            file.write(bytes(max(self.free() - room, 0)))
        return self.free()


class FullDiskTest(SavingTest):
    def setUp(self):
        super().setUp()
        text = "".join(str(n * n) for n in range(20000))
        self.segments = self.folder / "segments.json"
        self.segments.write_text(json.dumps([{"name": "Reviews/review1", "options": {"text": text}}]))
        self.text = text.encode()

    def document(self, form, size):
        """A sample with a stream of the CAD product's that neither form can make smaller."""
        description = self.description_of("bracket.qrxprt")
        filler = random.Random(1).randbytes(size)
        description["streams"]["Contents/Other"] = {"base64": base64.b64encode(filler).decode()}
        return self.pack(description, f"{form}.qrxprt", *FORMS[form])

    def try_save(self, file, status=None):
        result = host("save", file, "--add", self.segments)
        self.assertIn(result.returncode, (0, 1) if status is None else (status,), account(result))
        return result.returncode == 0

    def test_save_on_a_disk_that_fills_up_succeeds_or_changes_nothing(self):
        disk = SmallDisk(self, self.folder / "small disk")
        for form in FORMS:
            original = self.document(form, 1_600_000)
            before = original.read_bytes()
            file = disk.folder / original.name

            def save_with_room(room):
                """Whether the save went through; with the file as it was when it did not."""
                disk.leave_free(None)
                shutil.copy(original, file)
                inode = file.stat().st_ino
                free = disk.leave_free(room)
                saved = self.try_save(file)
                with self.subTest(form=form, free=free):
                    if saved:
                        self.assertIn(self.text, streams_of(file)["Contents/VantixMarkup"])
                        if form == "compound":
                            self.assertEqual(file.stat().st_ino, inode, "changed in place")
                    else:
                        self.assertTrue(file.read_bytes() == before)
                    self.assertEqual(sorted(path.name for path in disk.folder.iterdir()),
                                     sorted(["filler", file.name]))
                return saved

            # The least room in which the save goes through, to a page, and then the room around it.
            low, high = 0, disk.free() - len(before) - PAGE
            self.assertTrue(save_with_room(high), f"{form}: a roomy disk")
            while high - low > PAGE:
                middle = (low + high) // 2 // PAGE * PAGE
                low, high = (low, middle) if save_with_room(middle) else (middle, high)
            for room in range(max(high - 16 * PAGE, 0), high + 16 * PAGE, 4 * PAGE):
                save_with_room(room)
            self.assertFalse(save_with_room(0))

            save_with_room(high)
            shutil.copy(file, self.folder / f"copied {file.name}")
            self.assertIsNotNone(self.open(self.folder / f"copied {file.name}").at("Reviews/review1"))
            file.unlink()

    def test_save_under_a_limit_on_the_size_of_files_changes_nothing(self):
        for form, flags in FORMS.items():
            file = self.pack(self.description_of("bracket.qrxprt"), f"{form}.qrxprt", *flags)
            before = file.read_bytes()
            for room in 0, 600, 5000, 40000:
                with self.subTest(form=form, room=room):
                    result = subprocess.run(
                        ["prlimit", f"--fsize={len(before) + room}", ROOT / "scripts/wine", BINARIES / "host.exe",
                         "save", file, "--add", self.segments], capture_output=True, encoding="utf-8", timeout=120,
                        check=False, restore_signals=False)  # With SIGXFSZ ignored, as Python has it, the write fails.
                    self.assertEqual(result.returncode, 1, account(result))
                    self.assertTrue(file.read_bytes() == before)

            self.try_save(file, status=0)
            self.assertIn(self.text, streams_of(file)["Contents/VantixMarkup"])
        self.assertEqual(list(self.folder.glob("*.tmp")), [])


if __name__ == "__main__":
    result = unittest.main(verbosity=2, exit=False).result
    # So that CTest shows the script as skipped, and not as passed, where the small disk cannot be had.
    sys.exit(1 if not result.wasSuccessful() else SKIPPED if result.skipped else 0)
