"""Packing, opening and previewing, from the outside."""
import base64
import json
import os
import shlex
import struct
import subprocess
import unittest
import zipfile
import zlib

import olefile

from harness import BINARIES, ROOT, SAMPLES, HostTest, account, below, host

NAMES = ["bracket.qrxprt", "gearbox.qrxasm", "plate.qrxdrw"]


def streams_of(description):
    return {path: content["text"].encode() if "text" in content else base64.b64decode(content["base64"])
            for path, content in description["streams"].items()}


def shape_of(scene):
    """What stays the same from run to run."""
    return [(segment["name"], [item["points"] for item in segment.get("geometry", [])])
            for segment in below(scene.at())]


class PackTest(HostTest):
    def test_other_readers_accept_both_forms(self):
        description = self.description_of("plate.qrxdrw")
        zipped = self.pack(description, "zip.qrxdrw", "--zip")
        subprocess.run(["unzip", "-tq", zipped], check=True, capture_output=True)

        with olefile.OleFileIO(self.pack(description, "ole.qrxdrw"), raise_defects=olefile.DEFECT_INCORRECT) as ole, \
                zipfile.ZipFile(zipped) as archive:
            for path, content in streams_of(description).items():
                self.assertEqual(ole.openstream(path).read(), content)
                self.assertEqual(archive.read(path), content)

    def test_what_zip_writes_is_read(self):
        with zipfile.ZipFile(SAMPLES / "gearbox.qrxasm") as archive:
            archive.extractall(self.folder / "parts")
        expected = shape_of(self.open(SAMPLES / "gearbox.qrxasm"))

        for flag in ["-0", "-9", "-fd"]:  # Stored, deflated, and with the sizes after the data.
            with self.subTest(flag):
                file = self.folder / f"rezipped{flag}.qrxasm"
                subprocess.run(["zip", "-qr", flag, file, "."], cwd=self.folder / "parts", check=True)
                self.assertEqual(shape_of(self.open(file)), expected)

    def test_wrong_usage_and_bad_descriptions(self):
        self.run_host("open", status=2)
        self.run_host("fly", status=2)
        self.run_host("pack", self.folder / "missing.json", self.folder / "a.qrxprt", status=1)
        self.run_host("pack", SAMPLES / "plate.qrxdrw", self.folder / "a.qrxprt", status=1)
        self.assertEqual(list(self.folder.iterdir()), [])

    def test_long_path_in_unix_form_keeps_its_name_or_is_refused(self):
        # Wine can shorten a long path beyond ASCII into one that names another file.
        description = self.folder / "part.json"
        description.write_text(json.dumps({"displayLists": {"partData": {}}}))
        folders = {"beyond ascii": ["図" * 60, "表" * 20], "ascii": ["x" * 200]}
        commands = [("pack", description, "part.qrxprt"), ("preview", SAMPLES / "gearbox.qrxasm", "a.png")]
        for command, source, name in commands:
            for letters, path in folders.items():
                with self.subTest(command=command, letters=letters):
                    top = self.folder / command / letters
                    target = top.joinpath(*path, name)
                    target.parent.mkdir(parents=True)
                    result = host(command, source, target)
                    made = [file for file in top.rglob("*") if file.is_file()]
                    if result.returncode == 0 or letters == "ascii":
                        self.assertEqual((result.returncode, made), (0, [target]), account(result))
                    else:
                        self.assertEqual((result.returncode, made), (1, []), account(result))
                        self.assertEqual(result.stderr, f"Error: cannot keep the name of {target}\n")
        self.open(self.folder.joinpath("pack", "ascii", *folders["ascii"], "part.qrxprt"))


class OpenTest(HostTest):
    def test_both_forms_give_one_scene(self):
        for name in NAMES:
            with self.subTest(name):
                description = self.description_of(name)
                compound = self.open(self.pack(description, name))
                self.assertEqual(compound.messages, [])
                self.assertEqual(shape_of(compound), shape_of(self.open(self.pack(description, name, "--zip"))))

    def test_outline_shows_configurations_and_tables(self):
        self.assertIn("\n  config1  {", self.run_host("open", SAMPLES / "bracket.qrxprt").stdout)
        self.assertIn("⌀8 through", self.open(SAMPLES / "plate.qrxdrw").viewer["tables"][1])

    def test_bad_files_are_refused_and_left_alone(self):
        cases = {"empty.qrxprt": b"", "foreign.qrxprt": b"solid cube\n" * 100, "foreign.txt": b"text"}
        for name in NAMES:
            content = (SAMPLES / name).read_bytes()
            cases[f"half {name}"] = content[:len(content) // 2]
            cases[f"damaged {name}"] = bytes(byte ^ 0xFF if i % 4096 == 512 else byte
                                             for i, byte in enumerate(content))
        future = self.description_of("bracket.qrxprt")
        future["streams"]["_DL_VERSION_14000/DLUpdateStamp"] = future["streams"].pop("_DL_VERSION_13000/DLUpdateStamp")
        cases["future.qrxprt"] = self.pack(future, "packed.qrxprt").read_bytes()
        cases["bad lists.qrxprt"] = self.pack({"displayLists": {"partData": {"bodies": 5}}}, "packed.qrxprt").read_bytes()
        for name, content in cases.items():
            with self.subTest(name):
                file = self.folder / name
                file.write_bytes(content)
                self.assertEqual(len(self.open(file, status=1).messages), 1)
                self.assertEqual(file.read_bytes(), content)

        self.assertEqual(len(self.open(self.folder / "missing.qrxprt", status=1).messages), 1)
        self.assertFalse((self.folder / "missing.qrxprt").exists())


class PreviewTest(HostTest):
    @staticmethod
    def first_pixel(png):
        """Whatever the filter of the first row, its first pixel is stored as it is."""
        data, position = b"", 8
        while position < len(png):
            length, kind = struct.unpack_from(">I4s", png, position)
            data += png[position + 8:position + 8 + length] if kind == b"IDAT" else b""
            position += 12 + length
        return tuple(zlib.decompress(data)[1:4])

    def test_png_comes_first_and_a_bitmap_becomes_one(self):
        # One column of two rows, bottom row first, each blue, green, red and a byte of padding.
        bitmap = struct.pack("<IiiHHIIiiII", 40, 1, 2, 1, 24, 0, 0, 0, 0, 0, 0) + bytes([1, 2, 3, 0, 10, 20, 30, 0])
        streams = {"Preview": {"base64": base64.b64encode(struct.pack("<I", len(bitmap)) + bitmap).decode()}}
        image = self.folder / "preview.png"

        self.run_host("preview", self.pack({"streams": streams}, "a.qrxprt"), image)
        self.assertEqual(self.first_pixel(image.read_bytes()), (30, 20, 10))

        streams["PreviewPNG"] = self.description_of("bracket.qrxprt")["streams"]["PreviewPNG"]
        self.run_host("preview", self.pack({"streams": streams}, "a.qrxprt"), image)
        self.assertEqual(struct.unpack_from(">II", image.read_bytes(), 16), (96, 96))

        self.run_host("preview", SAMPLES / "plate.qrxdrw", image, status=1)


class OutputTest(HostTest):
    def test_full_disk_is_a_failure_and_a_closed_pipe_is_not(self):
        reading, writing = os.pipe()
        os.close(reading)
        for target, status in ("/dev/full", 1), (writing, 0):
            with self.subTest(target), open(target, "wb") as output:
                result = host("open", SAMPLES / "gearbox.qrxasm", stdout=output)
                self.assertEqual((result.returncode, bool(result.stderr)), (status, status != 0), account(result))

    def test_paths_are_relative_and_come_back_as_they_were_written(self):
        self.copy_of("gearbox.qrxasm")
        result = host("preview", "gearbox.qrxasm", "größe.png", cwd=self.folder)
        self.assertEqual(result.returncode, 0, account(result))
        self.assertTrue((self.folder / "größe.png").exists())
        self.assertEqual(host("preview", "gearbox.qrxasm", "missing/a.png", cwd=self.folder).stderr,
                         "Error: cannot write missing/a.png\n")

    def test_terminal_shows_progress_and_letters_beyond_ascii(self):
        command = [ROOT / "scripts/wine", BINARIES / "host.exe", "open", SAMPLES / "gearbox.qrxasm",
                   "--symbols", "/größe.sym", "--yes"]
        shown = subprocess.run(["script", "-qec", shlex.join(map(str, command)), "/dev/null"], check=True,
                               stdin=subprocess.DEVNULL, capture_output=True, timeout=120).stdout
        self.assertIn("größe.sym".encode(), shown)
        self.assertIn(b"Opening", shown)

    def test_input_is_never_replaced(self):
        for command, sample in ("preview", "gearbox.qrxasm"), ("pack", "gearbox.qrxasm.json"):
            with self.subTest(command):
                file = self.copy_of(sample)
                self.run_host(command, file, f"{self.folder}/./{sample}", status=1)
                self.assertEqual(file.read_bytes(), (SAMPLES / sample).read_bytes())


if __name__ == "__main__":
    unittest.main()
