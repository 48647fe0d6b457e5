"""scripts/wine, as the tests run programs through it: its streams end when the program does."""
import http.server
import os
import pathlib
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

from harness import BINARIES, ROOT, SAMPLES, HostTest, desktops, host

FONT, TEXT_BLOCK = 10, 7


def wait_for(condition, what, seconds=60):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {seconds} s for {what}")
        time.sleep(0.05)


class PrivateWine:
    """scripts/wine with a prefix and a Wine server of its own, whose desktop no other run keeps open."""

    def __init__(self, test):
        host("--help")  # makes the shared prefix, where there is none yet
        self.root = pathlib.Path(tempfile.mkdtemp(prefix="wine-", dir=ROOT / "build"))
        test.addCleanup(shutil.rmtree, self.root)
        (self.root / "scripts").mkdir()
        self.script = pathlib.Path(shutil.copy(ROOT / "scripts/wine", self.root / "scripts"))
        self.prefix = self.root / "build/wine"
        self.copy_prefix(ROOT / "build/wine")
        server = {**os.environ, "WINEPREFIX": str(self.prefix)}
        test.addCleanup(subprocess.run, ["wineserver", "--wait"], env=server, check=False)
        test.addCleanup(subprocess.run, ["wineserver", "--kill"], env=server, check=False)

    def copy_prefix(self, shared):
        # Wine writes its registry anew and leaves the system's files alone, so these may be links to the shared ones.
        self.prefix.mkdir(parents=True)
        for entry in shared.iterdir():
            if entry.name == "drive_c":
                shutil.copytree(entry, self.prefix / entry.name, symlinks=True, copy_function=os.link)
            elif entry.is_dir():
                shutil.copytree(entry, self.prefix / entry.name, symlinks=True)
            else:
                shutil.copy2(entry, self.prefix, follow_symlinks=False)

    def start(self, *arguments, stderr=subprocess.DEVNULL):
        return subprocess.Popen([self.script, BINARIES / "host.exe", *arguments], stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=stderr, encoding="utf-8")

    def desktops(self):
        return desktops(self.prefix)


class Gate(http.server.BaseHTTPRequestHandler):
    """Holds each download until the test lets it through, and then finds nothing."""

    def do_GET(self):
        asked, let_through = self.server.gates[self.path]
        asked.set()
        let_through.wait(120)
        self.send_error(404)

    def log_message(self, *_):
        pass


class WineTest(HostTest):
    def part_with_note(self):
        items = [{"type": FONT, "payload": {"height": 0.005, "faceName": "Arial"}},
                 {"type": TEXT_BLOCK, "payload": {"text": "<GTOL-FLAT>"}}]
        return self.pack({"displayLists": {"partData": {"layoutBuckets": [items]}}}, "note.qrxprt")

    def gates(self, *paths):
        server = self.enterContext(http.server.ThreadingHTTPServer(("127.0.0.1", 0), Gate))
        server.gates = {path: (threading.Event(), threading.Event()) for path in paths}
        threading.Thread(target=server.serve_forever).start()
        self.addCleanup(server.shutdown)
        return f"http://127.0.0.1:{server.server_port}", server.gates

    def test_standard_error_ends_with_the_program_though_the_desktop_that_it_opened_stays(self):
        wine = PrivateWine(self)
        part = self.part_with_note()
        address, gates = self.gates("/first.sym", "/second.sym")
        self.assertEqual(wine.start("open", SAMPLES / "bracket.qrxprt").wait(120), 0)
        wait_for(lambda: not wine.desktops(), "the desktop to close")

        # The first run opens the desktop anew; the second keeps it open after the first has ended.
        first = wine.start("open", part, "--symbols", f"{address}/first.sym", stderr=subprocess.PIPE)
        self.addCleanup(first.kill)
        gates["/first.sym"][0].wait(120)
        self.assertTrue(wine.desktops(), "the first run should have opened a desktop")
        second = wine.start("open", part, "--symbols", f"{address}/second.sym")
        self.addCleanup(second.wait, 120)
        self.addCleanup(lambda: [let_through.set() for _, let_through in gates.values()])
        gates["/second.sym"][0].wait(120)

        gates["/first.sym"][1].set()
        try:
            _, errors = first.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            self.fail("standard error stayed open after the program had ended")
        self.assertEqual(first.returncode, 1, errors)
        self.assertIn("first.sym) could not be opened.\n", errors)
        self.assertRegex(errors, r"Error: the import of .*note\.qrxprt failed\n")
        self.assertTrue(errors.endswith("\n"), errors)
        self.assertTrue(wine.desktops(), "the desktop should have outlived the first run")


if __name__ == "__main__":
    unittest.main()
