"""Saves on a small file system as it fills up, and under a limit on the size of files."""
import base64
import json
import pathlib
import random
import shutil
import subprocess
import sys
import unittest

from harness import BINARIES, ROOT, account, host
from saving import FORMS, SavingTest, streams_of
from wine_test import PrivateWine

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

    def seal(self):
        """The folder takes no new file, and loses none, while its files stay writable."""
        subprocess.run(["chattr", "+i", self.folder], check=True)

    def unseal(self):
        subprocess.run(["chattr", "-i", self.folder], check=True)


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

    def try_save(self, file, status=None, refusal=None):
        """Whether the save went through; one that did not must say why, in the words given."""
        result = host("save", file, "--add", self.segments)
        self.assertIn(result.returncode, (0, 1) if status is None else (status,), account(result))
        if result.returncode != 0 and refusal is not None:
            self.assertIn(refusal, result.stderr)
        return result.returncode == 0

    def test_save_on_a_disk_that_fills_up_succeeds_or_changes_nothing(self):
        disk = SmallDisk(self, self.folder / "small disk")
        for form in FORMS:
            for sealed in False, True:
                if form == "zip" and sealed:
                    self.check_refused_at_any_room(disk, self.document(form, 1_600_000))
                else:
                    self.sweep(disk, self.document(form, 1_600_000), sealed)

    def save_with_room(self, disk, original, room, sealed):
        """Whether the save went through; with the file as it was when it did not, and nothing else left."""
        disk.leave_free(None)
        file = disk.folder / original.name
        shutil.copy(original, file)
        inode = file.stat().st_ino
        free = disk.leave_free(room)
        if sealed:
            disk.seal()
        if original.name.startswith("zip") and sealed:
            refusal = "its folder cannot be written to"
        else:
            refusal = "it must be changed in place, and its disk has no room" if sealed else "its disk has no room"
        try:
            saved = self.try_save(file, refusal=refusal)
        finally:
            disk.unseal()
        with self.subTest(file=original.name, sealed=sealed, free=free):
            if saved:
                self.assertIn(self.text, streams_of(file)["Contents/VantixMarkup"])
                # A folder that takes no new file is saved into in place; any other, through a new copy.
                self.assertEqual(file.stat().st_ino == inode, sealed)
            else:
                self.assertTrue(file.read_bytes() == original.read_bytes())
            self.assertEqual(sorted(path.name for path in disk.folder.iterdir()), sorted(["filler", file.name]))
        return saved

    def sweep(self, disk, original, sealed):
        """The least room in which the save goes through, to a page, and then the room around it."""
        low, high = 0, (disk.free() - original.stat().st_size) // PAGE * PAGE - PAGE
        self.assertTrue(self.save_with_room(disk, original, high, sealed), f"{original.name}: a roomy disk")
        while high - low > PAGE:
            middle = (low + high) // 2 // PAGE * PAGE
            low, high = (low, middle) if self.save_with_room(disk, original, middle, sealed) else (middle, high)
        for room in range(max(high - 16 * PAGE, 0), high + 16 * PAGE, 4 * PAGE):
            self.save_with_room(disk, original, room, sealed)
        self.assertFalse(self.save_with_room(disk, original, 0, sealed))

        self.save_with_room(disk, original, high, sealed)
        copied = shutil.copy(disk.folder / original.name, self.folder / f"copied {original.name}")
        self.assertIsNotNone(self.open(copied).at("Reviews/review1"))
        (disk.folder / original.name).unlink()

    def check_refused_at_any_room(self, disk, original):
        """A zip file is written anew as a whole, which a folder that takes no new file cannot hold."""
        for room in 0, 64 << 10, 1 << 20, disk.free() - original.stat().st_size - PAGE:
            self.assertFalse(self.save_with_room(disk, original, room, sealed=True))
        (disk.folder / original.name).unlink()

    def save_under_a_limit(self, file, room):
        """A save under a limit on the size of files of the file's size and the room, which must be refused."""
        result = subprocess.run(
            ["prlimit", f"--fsize={file.stat().st_size + room}", ROOT / "scripts/wine", BINARIES / "host.exe",
             "save", file, "--add", self.segments], capture_output=True, encoding="utf-8", timeout=120,
            check=False, restore_signals=False)  # With SIGXFSZ ignored, as Python has it, the write fails.
        self.assertEqual(result.returncode, 1, account(result))
        return result

    def test_save_under_a_limit_on_the_size_of_files_changes_nothing(self):
        for form, flags in FORMS.items():
            file = self.pack(self.description_of("bracket.qrxprt"), f"{form}.qrxprt", *flags)
            before = file.read_bytes()
            for room in 0, 600, 5000, 40000:
                with self.subTest(form=form, room=room):
                    self.save_under_a_limit(file, room)
                    self.assertTrue(file.read_bytes() == before)

            self.try_save(file, status=0)
            self.assertIn(self.text, streams_of(file)["Contents/VantixMarkup"])
        self.assertEqual(sorted(path.name for path in self.folder.iterdir()),
                         sorted(["compound.qrxprt", "compound.qrxprt.json", "zip.qrxprt", "zip.qrxprt.json",
                                 "segments.json"]))

    def test_save_of_much_markup_under_a_limit_on_the_size_of_files_changes_nothing(self):
        """The new streams, and not only the copy of the document, must stay under the limit."""
        text = "".join(str(n * n) for n in range(300000))
        self.segments.write_text(json.dumps([{"name": "Reviews/review1", "options": {"text": text}}]))
        file = self.pack(self.description_of("bracket.qrxprt"), "compound.qrxprt")
        before = file.read_bytes()
        for room in 1_300_000, 2 << 20:
            with self.subTest(room=room):
                result = self.save_under_a_limit(file, room)
                self.assertEqual(result.stderr.count("its disk has no room for a new copy"), 1, result.stderr)
                self.assertTrue(file.read_bytes() == before)
        self.assertEqual(sorted(path.name for path in self.folder.iterdir()),
                         ["compound.qrxprt", "compound.qrxprt.json", "segments.json"])

    def test_save_in_place_under_a_limit_on_the_size_of_files_changes_nothing(self):
        """No copy can try the limit in a folder that takes no new file, so the document itself does."""
        disk = SmallDisk(self, self.folder / "small disk")
        file = pathlib.Path(shutil.copy(self.document("compound", 1_600_000), disk.folder))
        before = file.read_bytes()
        disk.seal()
        try:
            for room in 64 << 10, 1 << 20:
                with self.subTest(room=room):
                    result = self.save_under_a_limit(file, room)
                    self.assertEqual(result.stderr.count("it must be changed in place, and its disk has no room"), 1,
                                     result.stderr)
                    self.assertTrue(file.read_bytes() == before)
            self.try_save(file, status=0)
        finally:
            disk.unseal()
        self.assertIn(self.text, streams_of(file)["Contents/VantixMarkup"])

    def test_save_with_little_room_for_temporary_files_saves_or_changes_nothing(self):
        """A transacted storage keeps what changes among the temporary files, whose disk may fill up first."""
        wine = PrivateWine(self)
        temporary = next(wine.prefix.glob("drive_c/users/*/Temp"))
        text = "".join(str(n * n) for n in range(200000))
        review = self.folder / "big review.json"
        review.write_text(json.dumps([{"name": "Reviews/review1", "options": {"text": text}}]))
        original = self.pack(self.description_of("bracket.qrxprt"), "original.qrxprt")
        file, second_name = self.folder / "document.qrxprt", self.folder / "second name.qrxprt"
        for size in "1m", "2m", "3m", "8m":
            subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", temporary], check=True)
            try:
                for in_place in False, True:
                    with self.subTest(size=size, in_place=in_place):
                        second_name.unlink(missing_ok=True)
                        shutil.copy(original, file)
                        if in_place:  # A document with a second name is saved in place.
                            second_name.hardlink_to(file)
                        result = subprocess.run([wine.script, BINARIES / "host.exe", "save", file, "--add", review],
                                                capture_output=True, encoding="utf-8", timeout=120, check=False)
                        self.assertIn(result.returncode, (0, 1), account(result))
                        if result.returncode == 0:
                            self.assertIn(text.encode(), streams_of(file)["Contents/VantixMarkup"])
                        else:
                            reason = "the disk of the folder for temporary files has no room"
                            self.assertEqual(result.stderr.count(reason), 1, account(result))
                            self.assertTrue(file.read_bytes() == original.read_bytes())
                        self.assertEqual(sorted(path.name for path in self.folder.iterdir()),
                                         sorted([review.name, "original.qrxprt", "original.qrxprt.json",
                                                 "segments.json", file.name] + [second_name.name] * in_place))
            finally:
                subprocess.run(["umount", temporary], check=True)
        self.assertEqual(result.returncode, 0, "a roomy disk")

if __name__ == "__main__":
    result = unittest.main(verbosity=2, exit=False).result
    # So that CTest shows the script as skipped, and not as passed, where the small disk cannot be had.
    sys.exit(1 if not result.wasSuccessful() else SKIPPED if result.skipped else 0)
