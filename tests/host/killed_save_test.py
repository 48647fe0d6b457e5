"""Saves that are killed at random moments, as a user's machine may end them."""
import base64
import json
import random
import signal
import subprocess
import tempfile
import time
import unittest

from harness import BINARIES, ROOT, account, host
from saving import FORMS, SavingTest

SAVES = 20
KILLED_IN_ALL = {"compound": 60, "zip": 40}


class KilledSaveTest(SavingTest):
    def setUp(self):
        super().setUp()
        self.chance = random.Random(18)
        self.document_folder = self.folder / "documents"
        self.document_folder.mkdir()

    def document(self, form):
        """A sample of 2 MB, with a stream of the CAD product's that neither form can make smaller."""
        description = self.description_of("bracket.qrxprt")
        filler = random.Random(1).randbytes(1_800_000)
        description["streams"]["Contents/Other"] = {"base64": base64.b64encode(filler).decode()}
        packed = self.pack(description, f"{form}.qrxprt", *FORMS[form])
        return packed.rename(self.document_folder / packed.name)

    def review(self, number):
        """A review of some 240 KB, which tells which save wrote it."""
        segments = self.folder / f"review {number}.json"
        text = f"save {number}: " + self.chance.randbytes(120_000).hex()
        segments.write_text(json.dumps([{"name": "Reviews/review1", "options": {"text": text}}]))
        return segments

    def saved_number(self, file):
        """The number of the save whose review the document holds; None for none."""
        review = self.open(file).at("Reviews/review1")
        return None if review is None else int(review["options"]["text"].split(":")[0].removeprefix("save "))

    def save(self, file, segments):
        result = host("save", file, "--add", segments)
        self.assertEqual(result.returncode, 0, account(result))

    def save_killed(self, file, segments, moment):
        """Kills the save after the moment, in seconds; whether it had ended by then."""
        with tempfile.TemporaryFile() as errors:
            process = subprocess.Popen([ROOT / "scripts/wine", BINARIES / "host.exe", "save", file, "--add", segments],
                                       stdout=subprocess.DEVNULL, stderr=errors)
            time.sleep(moment)
            process.send_signal(signal.SIGKILL)
            return process.wait(timeout=120) == 0

    def saves_with_kills(self, file, kills, duration):
        """Saves, each killed after a random part of a whole save's time, up to the number of kills. Every
        document opens after it, with the markup of the last save that ended or of the one that was killed."""
        last = self.saved_number(file)
        for number in range(kills):
            ended = self.save_killed(file, self.review(number), self.chance.uniform(0, duration))
            found = self.saved_number(file)
            with self.subTest(save=number):
                self.assertIn(found, (last, number))
                self.assertTrue(found == number or not ended)
            last = found

    def duration_of_a_save(self, file):
        start = time.monotonic()
        self.save(file, self.review(-1))
        return time.monotonic() - start

    def test_killed_saves_leave_the_document_whole(self):
        for form, kills in KILLED_IN_ALL.items():
            with self.subTest(form=form):
                file = self.document(form)
                self.saves_with_kills(file, kills, self.duration_of_a_save(file))
                self.save(file, self.review(kills))
                self.assertEqual(self.saved_number(file), kills)
                self.assertEqual([path.name for path in self.document_folder.iterdir()], [file.name])
                file.unlink()

    def test_killed_saves_cost_no_room_for_good(self):
        file = self.document("compound")
        duration = self.duration_of_a_save(file)
        for number in range(SAVES):
            if number % 2:
                self.save_killed(file, self.review(number), self.chance.uniform(0, duration))
            else:
                self.save(file, self.review(number))
        self.save(file, self.review(SAVES))
        with_kills = file.stat().st_size

        file.unlink()
        file = self.document("compound")
        for number in range(SAVES + 1):
            self.save(file, self.review(number))
        self.assertLessEqual(with_kills, file.stat().st_size * 5 / 4)
        self.assertEqual([path.name for path in self.document_folder.iterdir()], [file.name])


if __name__ == "__main__":
    unittest.main()
