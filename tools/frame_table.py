#!/usr/bin/env python3
"""Per-screen frame costs from the files of `fortivo --frame-times`.

Each file gives one table: per screen, every frame it ran over all its visits, the median,
99th percentile and maximum of update plus drawing over its frames after the entering one, the
costliest entering frame (the frame on which the screen was built and first drawn), and the
longest wall time of any of its frames (waits included; "-" in files written before the
wall_ms column).

    frame_table.py [--first N] [--label TEXT] [--target MEDIAN P99 ENTERING [--best|--median]] FILE...

--first N counts only each screen's first N frames of the run; --label adds TEXT to each table's
title (the canvas size, say); --target fails (exit 3) naming every screen whose median, p99 or
costliest entering frame is over the given milliseconds in any file (the worst run counts); with
--best or --median, the files are runs of the same walk on a shared machine and each figure
counts at its best or its median over them. The last row of a table, "every screen", counts
every frame of the run."""
import math
import os
import sys


# Exit status of a run over the frame target (1: a file could not be read, 2: usage).
OVER_TARGET = 3

def nearest_rank(sorted_values, p):
    if not sorted_values:
        return float("nan")
    k = max(1, math.ceil(p / 100.0 * len(sorted_values)))
    return sorted_values[k - 1]


def read(path, first=None):
    screens = {}  # name -> {"steady": [...], "enter": [...], "wall": [...]}, in order of first visit
    previous = None
    with open(path, encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        if header[:3] != ["frame", "update_ms", "draw_ms"]:
            raise ValueError(f"{path}: not a frame-times file")
        wall = header.index("wall_ms") if "wall_ms" in header else None
        for line in f:
            cols = line.rstrip("\n").split("\t")
            if len(cols) < 4:
                continue
            cost = float(cols[1]) + float(cols[2])
            name = cols[3] or "-"
            s = screens.setdefault(name, {"steady": [], "enter": [], "wall": []})
            if first is None or len(s["steady"]) + len(s["enter"]) < first:
                (s["enter"] if name != previous else s["steady"]).append(cost)
                if wall is not None and len(cols) > wall:
                    s["wall"].append(float(cols[wall]))
            previous = name
    return screens


def every_screen(screens):
    out = {"steady": [], "enter": [], "wall": []}
    for s in screens.values():
        for k in out:
            out[k] += s[k]
    return out


def table(title, screens):
    rows = [("screen", "frames", "median", "p99", "max", "entering", "wall")]
    shown = list(screens.items())
    if shown:
        shown.append(("every screen", every_screen(screens)))
    for name, s in shown:
        steady = sorted(s["steady"])
        fmt = lambda v: "-" if math.isnan(v) else f"{v:.2f}"
        rows.append((name, str(len(steady) + len(s["enter"])),
                     fmt(nearest_rank(steady, 50)), fmt(nearest_rank(steady, 99)),
                     fmt(steady[-1] if steady else float("nan")), fmt(max(s["enter"])),
                     fmt(max(s["wall"]) if s["wall"] else float("nan"))))
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    out = [title + "  (ms of CPU per frame: update + drawing; wall: the longest frame's wall ms)"]
    for r in rows:
        out.append("  " + r[0].ljust(widths[0]) + "".join(
            "  " + c.rjust(w) for c, w in zip(r[1:], widths[1:])))
    return "\n".join(out)


def figures(s):
    steady = sorted(s["steady"])
    return {"median": nearest_rank(steady, 50), "p99": nearest_rank(steady, 99),
            "entering": max(s["enter"]) if s["enter"] else float("nan")}


def over_target(runs, target, pick=min):
    """Screens whose median, p99 or entering frame is over TARGET, each figure taken by PICK over
    the RUNS that visit the screen (min: over it in every one of them)."""
    limits = dict(zip(("median", "p99", "entering"), target))
    out = []
    names = list(dict.fromkeys(n for screens in runs for n in screens))
    for name in names:
        seen = [figures(screens[name]) for screens in runs if name in screens]
        for what, limit in limits.items():
            values = [f[what] for f in seen if not math.isnan(f[what])]
            if values and pick(values) > limit:
                out.append(f"{name}: {what} {pick(values):.2f} ms over {limit:g} ms")
    return out


def median_of(values):
    """The middle value; of an even count, the higher of the two middle ones."""
    return sorted(values)[len(values) // 2]


def main(args):
    first, target, pick, label, files = None, None, None, "", []
    try:
        while args:
            a = args.pop(0)
            if a == "--first":
                first = int(args.pop(0))
            elif a == "--target":
                target = tuple(float(args.pop(0)) for _ in range(3))
            elif a == "--best":
                pick = min
            elif a == "--median":
                pick = median_of
            elif a == "--label":
                label = "  " + args.pop(0)
            else:
                files.append(a)
    except (IndexError, ValueError):
        files = []
    if not files:
        print("usage: frame_table.py [--first N] [--label TEXT] "
              "[--target MEDIAN P99 ENTERING [--best|--median]] FILE...", file=sys.stderr)
        return 2
    runs = []
    for path in files:
        try:
            screens = read(path, first)
        except (OSError, ValueError) as e:
            print(f"frame_table: {e}", file=sys.stderr)
            return 1
        print(table(os.path.splitext(os.path.basename(path))[0] + label, screens))
        runs.append(screens)
    failed = []
    if target:
        failed = over_target(runs, target, pick) if pick else [
            f for screens in runs for f in over_target([screens], target)]
    for f in failed:
        print("OVER THE FRAME TARGET: " + f)
    return OVER_TARGET if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
