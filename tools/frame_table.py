#!/usr/bin/env python3
"""Per-screen frame costs from the files of `fortivo --frame-times`.

Each file gives one table: per screen, the frames it ran, the median, 99th percentile and
maximum of update plus drawing over its frames after the entering one, and the costliest
entering frame (the frame on which the screen was built and first drawn)."""
import math
import os
import sys


def nearest_rank(sorted_values, p):
    if not sorted_values:
        return float("nan")
    k = max(1, math.ceil(p / 100.0 * len(sorted_values)))
    return sorted_values[k - 1]


def read(path):
    screens = {}  # name -> {"steady": [...], "enter": [...]}, in order of first visit
    previous = None
    with open(path, encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        if header[:3] != ["frame", "update_ms", "draw_ms"]:
            raise ValueError(f"{path}: not a frame-times file")
        for line in f:
            cols = line.rstrip("\n").split("\t")
            if len(cols) < 4:
                continue
            cost = float(cols[1]) + float(cols[2])
            name = cols[3] or "-"
            s = screens.setdefault(name, {"steady": [], "enter": []})
            (s["enter"] if name != previous else s["steady"]).append(cost)
            previous = name
    return screens


def table(title, screens):
    rows = [("screen", "frames", "median", "p99", "max", "entering")]
    for name, s in screens.items():
        steady = sorted(s["steady"])
        fmt = lambda v: "-" if math.isnan(v) else f"{v:.2f}"
        rows.append((name, str(len(steady) + len(s["enter"])),
                     fmt(nearest_rank(steady, 50)), fmt(nearest_rank(steady, 99)),
                     fmt(steady[-1] if steady else float("nan")), fmt(max(s["enter"]))))
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    out = [title + "  (ms of CPU per frame: update + drawing)"]
    for r in rows:
        out.append("  " + r[0].ljust(widths[0]) + "".join(
            "  " + c.rjust(w) for c, w in zip(r[1:], widths[1:])))
    return "\n".join(out)


def main(args):
    if not args:
        print("usage: frame_table.py FILE...", file=sys.stderr)
        return 2
    for path in args:
        try:
            screens = read(path)
        except (OSError, ValueError) as e:
            print(f"frame_table: {e}", file=sys.stderr)
            return 1
        print(table(os.path.splitext(os.path.basename(path))[0], screens))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
