"""Writes each target's seeds into a folder of its name, below the folder given."""
import json
import pathlib
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.append(str(ROOT / "samples"))

import containers
import embedded
import markup
import scenes


def symbol_files():
    text = (ROOT / "resources/GTOL.SYM").read_bytes()
    symbols = text.split(b"\n*")[1:]
    return [b"\n*".join([b"; Some symbols\r\n#GTOL,Some", *symbols[i:i + 4]]) for i in range(0, len(symbols), 4)]


SEEDS = {
    "generated": [struct.pack("<Q", seed) for seed in (1000, 1001, 1002)],
    "scene": [json.dumps(scene, separators=(",", ":")).encode() for scene in scenes.descriptions()],
    "markup": markup.streams(),
    "zip": containers.zip_files(),
    "compound_file": containers.compound_files(),
    "symbol_file": symbol_files(),
    "metafile": [embedded.logo()],
    "foreign_mark": [b"\x00By Solid Edg", b"\x83" + b"x" * 40, b"\xff" + b"Solid" * 60],
    "open_options": [b'/QXDLImportEmbeddedLumeno:"0"', '/Größe : "a b"\t/n:"-12" /N:"3"'.encode()],
}

for target, seeds in SEEDS.items():
    folder = pathlib.Path(sys.argv[1], target)
    folder.mkdir(parents=True)
    for number, seed in enumerate(seeds):
        (folder / str(number)).write_bytes(seed)
