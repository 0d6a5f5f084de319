#!/usr/bin/env python3
"""Builds the app's clips into OUT_DIR: voice clips spoken by espeak-ng from
assets/voice/<lang>/clips.tsv (named <clip>_<lang>.wav) and cues and music made by sox from
assets/sounds/recipes.tsv. Usage: make_sounds.py ASSETS_DIR OUT_DIR"""

import concurrent.futures
import os
import shlex
import subprocess
import sys

VOICES = {"it": "it", "es": "es", "en": "en-gb"}


def rows(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                name, text = line.split("\t", 1)
                yield name, text


def jobs(assets, out):
    for lang, voice in VOICES.items():
        for name, text in rows(os.path.join(assets, "voice", lang, "clips.tsv")):
            yield ["espeak-ng", "-v", voice, "-s", "150", "-w",
                   os.path.join(out, "%s_%s.wav" % (name, lang)), text]
    for name, args in rows(os.path.join(assets, "sounds", "recipes.tsv")):
        yield ["sox", "-n", "-r", "22050", "-c", "1", os.path.join(out, name + ".wav")] + shlex.split(args)


def main():
    assets, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        results = list(pool.map(lambda cmd: subprocess.run(cmd, capture_output=True), jobs(assets, out)))
    failed = [r for r in results if r.returncode != 0]
    for r in failed:
        sys.stderr.write("%s: %s\n" % (" ".join(r.args[:3]), r.stderr.decode(errors="replace")))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
