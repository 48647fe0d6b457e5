"""Runs the built host as a person would, and reads what it prints."""
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
BINARIES = ROOT / "build/windows/bin"
SAMPLES = ROOT / "build/samples"


def host(*arguments, binaries=BINARIES, stdout=subprocess.PIPE, cwd=None):
    return subprocess.run([ROOT / "scripts/wine", binaries / "host.exe", *arguments],
                          stdout=stdout, stderr=subprocess.PIPE, cwd=cwd, encoding="utf-8", timeout=120, check=False)


def desktops(prefix):
    """The processes that hold the desktop of a Wine prefix open."""
    found = []
    for process in filter(str.isdigit, os.listdir("/proc")):
        try:
            environment = pathlib.Path(f"/proc/{process}/environ").read_bytes().split(b"\0")
            command = pathlib.Path(f"/proc/{process}/cmdline").read_bytes()
        except OSError:
            continue
        if f"WINEPREFIX={prefix}".encode() in environment and b"explorer.exe\0/desktop" in command:
            found.append(int(process))
    return found


def account(result):
    """All that a run of the host left, for the message of a test that it failed."""
    output = result.stdout if isinstance(result.stdout, str) else ""
    return (f"\n{' '.join(map(str, result.args))}\nexited with {result.returncode}"
            f"\n--- standard output ---\n{output[-4000:]}\n--- standard error ---\n{result.stderr}")


def below(segment):
    """The segment and all below it."""
    yield segment
    for child in segment["children"]:
        yield from below(child)


class Scene:
    """What `open --json` printed."""

    def __init__(self, text):
        self.json = json.loads(text)
        self.viewer = self.json["viewer"]
        self.messages = [message["text"] for message in self.json["messages"]]

    def at(self, path=""):
        """The segment at a path relative to the model segment, or None."""
        segment = self.json["root"]
        for name in filter(None, f"{self.json['model']}/{path}".lower().split("/")):
            segment = next((child for child in segment["children"] if child["name"].lower() == name), None)
            if segment is None:
                break
        return segment

    def geometry(self, kind, path=""):
        return [item for segment in below(self.at(path)) for item in segment.get("geometry", [])
                if item["type"] == kind]


class HostTest(unittest.TestCase):
    """Each test has a folder of its own, whose name has a blank and letters beyond ASCII."""

    binaries = BINARIES

    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory(prefix="Prüfung 図 ")))

    def run_host(self, *arguments, status=0):
        result = host(*arguments, binaries=self.binaries)
        self.assertEqual(result.returncode, status, account(result))
        if status != 0:
            self.assertTrue(result.stderr.strip(), "a failure must give its reason")
        return result

    def open(self, file, *flags, status=0):
        scene = Scene(self.run_host("open", file, "--json", *flags, status=status).stdout)
        self.assertEqual(scene.json["open_segments"], 0)
        self.assertEqual(scene.json["late_changes"], [], "settings changed under geometry drawn with them")
        return scene

    def copy_of(self, sample):
        return pathlib.Path(shutil.copy(SAMPLES / sample, self.folder))

    @staticmethod
    def description_of(sample):
        return json.loads((SAMPLES / f"{sample}.json").read_text())

    def pack(self, description, name, *flags):
        source = self.folder / f"{name}.json"
        source.write_text(json.dumps(description))
        self.run_host("pack", source, self.folder / name, *flags)
        return self.folder / name
