#!/usr/bin/python3 -B
"""Puts damaged copies of the samples through the Windows host, which libFuzzer cannot drive.

Each must end with exit status 0 or 1 and leave its file unchanged. One that does not is kept in build/.
Usage: damaged_files.py [COUNT [SEED]]
"""
import collections
import concurrent.futures
import os
import pathlib
import random
import subprocess
import sys
import tempfile

sys.path.append(str(pathlib.Path(__file__).resolve().parents[1] / "tests/host"))
from harness import ROOT, SAMPLES, host

NAMES = ["bracket.qrxprt", "gearbox.qrxasm", "plate.qrxdrw"]
SECTOR = 512


def structure_of(content):
    """The stretches where a change is most likely to reach the container's own bookkeeping."""
    if content.startswith(b"PK"):
        return [(0, 60), (content.find(b"PK\1\2"), len(content))]
    # From the header: where the directory, the mini table and the first sector of the table are.
    starts = [(int.from_bytes(content[field:field + 4], "little") + 1) * SECTOR for field in (48, 60, 76)]
    return [(24, 84)] + [(start, start + 2 * SECTOR) for start in starts]


def damaged(content, chance):
    if chance.random() < 0.1:
        return content[:chance.randrange(len(content))]
    result = bytearray(content)
    for _ in range(chance.choice([1, 1, 2, 8])):
        start, end = chance.choice(structure_of(content) + [(0, len(content))])
        position = min(chance.randrange(start, end), len(content) - 4)
        if chance.random() < 0.5:
            result[position] ^= 1 << chance.randrange(8)
        else:
            number = chance.choice([0, 1, 2, chance.randrange(64), 2**31 - 1, 2**31, 2**32 - 2, 2**32 - 1])
            position -= position % 4
            result[position:position + 4] = number.to_bytes(4, "little")
    return bytes(result)


def outcome_of(originals, folder, seed):
    chance = random.Random(seed)
    name, original = chance.choice(originals)
    content = damaged(original, chance)
    file = folder / f"{seed}-{name}"
    file.write_bytes(content)
    command = ["open", file] if chance.random() < 0.8 else ["preview", file, file.with_suffix(".png")]
    try:
        outcome = f"status {host(*command).returncode}"
    except subprocess.TimeoutExpired:
        outcome = "hang"
    if file.read_bytes() != content:
        outcome = "changed file"
    if outcome not in ("status 0", "status 1"):
        (ROOT / "build" / file.name).write_bytes(content)
        print(f"{outcome}: {command[0]} build/{file.name}", flush=True)
    file.unlink()
    return outcome


def main(count=3000, seed=0):
    with tempfile.TemporaryDirectory() as path, concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        folder = pathlib.Path(path)
        originals = []
        for name in NAMES:
            for flags in [[], ["--zip"]]:
                host("pack", SAMPLES / f"{name}.json", folder / name, *flags).check_returncode()
                originals.append((name, (folder / name).read_bytes()))
        outcomes = collections.Counter(pool.map(lambda n: outcome_of(originals, folder, n), range(seed, seed + count)))
    print(f"{count} damaged files:", ", ".join(f"{n} with {outcome}" for outcome, n in sorted(outcomes.items())))
    return 0 if set(outcomes) <= {"status 0", "status 1"} else 1


if __name__ == "__main__":
    sys.exit(main(*map(int, sys.argv[1:])))
