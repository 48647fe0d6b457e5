"""The life of markup in each kind of document, in both forms of storage."""
import unittest

from saving import FORMS, SavingTest, markup_in, streams_of

RECORD = bytes.fromhex("5B 09000000 F1000000 02000000 5D")


class SaveSamplesTest(SavingTest):
    def test_markup_comes_back_once_and_goes_for_good_while_all_else_keeps_its_bytes(self):
        samples = {"bracket.qrxprt": "config0/sheet0", "gearbox.qrxasm": "config0/sheet0", "plate.qrxdrw": "sheet0"}
        for sample, sheet in samples.items():
            for form, flags in FORMS.items():
                with self.subTest(sample=sample, form=form):
                    self.check_life_of_markup(self.pack(self.description_of(sample), sample, *flags), sheet)

    def check_life_of_markup(self, file, sheet):
        original = streams_of(file)
        configuration_name = self.open(file).at(sheet.rpartition("/")[0]).get("options", {}).get("config name", "")

        self.save(file, add=markup_in(sheet))
        saved = streams_of(file)
        for name in "Contents/VantixMarkup", "Contents/VantixStamps":
            self.assertEqual(saved.pop(name).count(RECORD), 1)
        self.assertEqual(saved, original)

        self.save(file)
        self.assert_has_markup(self.open(file), sheet, configuration_name)

        self.save(file, "--remove", "Reviews/review1", "--remove", f"{sheet}/stamps")
        scene = self.open(file)
        for path in "Reviews", f"{sheet}/SheetReviews", f"{sheet}/stamps":
            self.assertIsNone(scene.at(path), path)
        self.assertLessEqual(original.items(), streams_of(file).items())


if __name__ == "__main__":
    unittest.main()
