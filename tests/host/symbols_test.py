"""The symbol library, from the disk and from the web, as an import meets it."""
import fnmatch
import functools
import http.server
import os
import pathlib
import shutil
import subprocess
import threading
import unittest

from harness import BINARIES, ROOT, HostTest, Scene, account, below

FONT, TEXT_BLOCK = 10, 7
LIBRARY = "#OWN,Ours\n*TICK,A tick\nA,LINE 0,0,1,7\n"


class Server(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


def temporary_symbol_files():
    # Other tests make and remove folders of their own in the same temporary folder meanwhile, which a glob
    # would stumble on; a walk passes over what has gone.
    found = set()
    for folder, _, names in os.walk(ROOT / "build/wine/drive_c/users"):
        found.update(pathlib.Path(folder, name) for name in fnmatch.filter(names, "SYM*.tmp*"))
    return found


class SymbolsTest(HostTest):
    def part_with_note(self, text):
        items = [{"type": FONT, "payload": {"height": 0.005, "faceName": "Arial"}},
                 {"type": TEXT_BLOCK, "payload": {"text": text}}]
        return self.pack({"displayLists": {"partData": {"layoutBuckets": [items]}}}, "note.qrxprt")

    def serve_folder(self):
        handler = functools.partial(Server, directory=self.folder)
        server = self.enterContext(http.server.HTTPServer(("127.0.0.1", 0), handler))
        threading.Thread(target=server.serve_forever).start()
        self.addCleanup(server.shutdown)
        return f"http://127.0.0.1:{server.server_port}"

    def texts(self, scene):
        return [text["text"] for text in scene.geometry("text")]

    def test_part_draws_its_note_in_3d_with_the_symbols_beside_the_module(self):
        scene = self.open(self.part_with_note("<MOD-DIAM>8 <GTOL-FLAT> 0.1"))

        names = [each["name"] for each in below(scene.at()) if each["name"].startswith(("symbol", "text3D"))]
        self.assertEqual(names, ["symbol1", "text3D0", "symbol2", "text3D1"])
        self.assertEqual(self.texts(scene), ["8 ", " 0.1"])

    def test_library_on_the_web_is_downloaded_and_its_copy_removed(self):
        (self.folder / "own.sym").write_text(LIBRARY)
        before = temporary_symbol_files()
        scene = self.open(self.part_with_note("<OWN-TICK><GTOL-FLAT>"), "--symbols", f"{self.serve_folder()}/own.sym")

        self.assertEqual(scene.messages, [])
        self.assertEqual([line["points"] for line in scene.geometry("line")], [[0, 0, 0, 1, 7, 0]])
        self.assertEqual(self.texts(scene), ["<GTOL-FLAT>"])
        self.assertLessEqual(temporary_symbol_files(), before)

    def test_failed_download_asks_for_the_default(self):
        part = self.part_with_note("<GTOL-FLAT>")
        address = f"{self.serve_folder()}/missing.sym"
        before = temporary_symbol_files()

        refused = self.open(part, "--symbols", address, status=1)
        self.assertIn(f"({address}) could not be opened", refused.messages[0])
        self.assertEqual(refused.at()["children"], [])
        self.assertEqual(len(self.open(part, "--symbols", address, "--yes").geometry("line")), 4)
        self.assertLessEqual(temporary_symbol_files(), before)

    def test_error_box_for_a_missing_default_does_not_wait_for_a_person(self):
        programs = shutil.copytree(BINARIES, self.folder / "viewer",
                                   ignore=shutil.ignore_patterns("GTOL.SYM", "*_tests.exe", "bench.exe"))
        result = subprocess.run(
            [ROOT / "scripts/wine", programs / "host.exe", "open", self.part_with_note("a"), "--json", "--yes"],
            capture_output=True, encoding="utf-8", timeout=60, check=False)

        self.assertEqual(result.returncode, 1, account(result))
        self.assertRegex(result.stderr, r"Error: the import of .*note\.qrxprt failed\n")
        _question, error = Scene(result.stdout).json["messages"]
        self.assertEqual(error["caption"], "Lumeno")
        self.assertRegex(error["text"], r"^The symbol library .*viewer.GTOL\.SYM could not be opened\.$")


if __name__ == "__main__":
    unittest.main()
