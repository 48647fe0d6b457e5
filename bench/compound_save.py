#!/usr/bin/env python3
"""Times a save of markup into a compound document of 100 MB, through the host, in one run: through a new copy
beside the document, in place (the document has a second hard link), and, when its binaries folder is given, with
another build, such as that of an earlier commit. The host imports the document before it saves, so the time of the
import alone is taken too, and taken off the others. Prints the median of each, and its ratio to the first.

    bench/compound_save.py [OTHER_BUILD/windows/bin]
"""
import base64
import json
import os
import pathlib
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
BINARIES = ROOT / "build/windows/bin"
SIZE = 100 << 20
RUNS = 5


def host(binaries, *arguments):
    subprocess.run([ROOT / "scripts/wine", binaries / "host.exe", *map(str, arguments)], check=True,
                   stdout=subprocess.DEVNULL)


def main():
    # Each way: the binaries, whether the document has a second name, and whether it is saved.
    ways = {"import alone": (BINARIES, False, False), "beside": (BINARIES, False, True),
            "in place": (BINARIES, True, True)}
    if len(sys.argv) > 1:
        ways["other build"] = (pathlib.Path(sys.argv[1]).resolve(), False, True)

    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        description = json.loads((ROOT / "build/samples/bracket.qrxprt.json").read_text())
        filler = random.Random(1).randbytes(SIZE)
        description["streams"]["Contents/Other"] = {"base64": base64.b64encode(filler).decode()}
        (folder / "document.json").write_text(json.dumps(description))
        host(BINARIES, "pack", folder / "document.json", folder / "original.qrxprt")
        segments = folder / "segments.json"
        segments.write_text(json.dumps([{"name": "Reviews/review1", "options": {"text": "x" * 240_000}}]))

        times = {way: [] for way in ways}
        for _ in range(RUNS):
            for way, (binaries, linked, saved) in ways.items():
                file = folder / "document.qrxprt"
                shutil.copy(folder / "original.qrxprt", file)
                if linked:
                    os.link(file, folder / "second name.qrxprt")
                start = time.monotonic()
                host(binaries, *(["save", file, "--add", segments] if saved else ["open", file]))
                times[way].append(time.monotonic() - start)
                for name in "document.qrxprt", "second name.qrxprt":
                    (folder / name).unlink(missing_ok=True)

    alone = statistics.median(times.pop("import alone"))
    print(f"{'import alone':12} {alone * 1000:8.0f} ms")
    first = statistics.median(times["beside"]) - alone
    for way, runs in times.items():
        median = statistics.median(runs) - alone
        print(f"{way:12} {median * 1000:8.0f} ms  {median / first:5.2f}")


if __name__ == "__main__":
    main()
